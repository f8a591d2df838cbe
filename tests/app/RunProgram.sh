#!/usr/bin/env bash
# Runs the built program once and checks how it ends:
#   RunProgram.sh PROGRAM [--status N] [--expect TEXT]... [--no-data] [--content-copy DIR] [--content-file PATH TEXT]...
#                 [--log-expect TEXT]... [--term-after TEXT] -- ARGS...
# Each run gets a fresh data folder (--data) unless --no-data is given. --content-copy runs on a copy of DIR (passed
# as --content), into which each --content-file writes its text. --expect looks for a text in what the program
# printed, --log-expect in the log file it wrote. --term-after sends SIGTERM once the program printed TEXT, and the
# run must then end on its own within a few seconds.
set -uo pipefail

program=$1
shift
status=0
expects=()
log_expects=()
content_copy=""
content_files=()
data=1
term_after=""
while [[ $# -gt 0 && $1 != "--" ]]; do
    case $1 in
        --status) status=$2; shift 2 ;;
        --expect) expects+=("$2"); shift 2 ;;
        --log-expect) log_expects+=("$2"); shift 2 ;;
        --no-data) data=0; shift ;;
        --content-copy) content_copy=$2; shift 2 ;;
        --content-file) content_files+=("$2" "$3"); shift 3 ;;
        --term-after) term_after=$2; shift 2 ;;
        *) echo "RunProgram.sh: unknown option $1" >&2; exit 64 ;;
    esac
done
shift

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tianxia-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
args=("$@")
if [[ $data == 1 ]]; then
    args+=(--data "$scratch/data")
fi
if [[ -n $content_copy ]]; then
    cp -r "$content_copy" "$scratch/content"
    for ((i = 0; i < ${#content_files[@]}; i += 2)); do
        mkdir -p "$(dirname "$scratch/content/${content_files[i]}")"
        printf '%s\n' "${content_files[i + 1]}" > "$scratch/content/${content_files[i]}"
    done
    args+=(--content "$scratch/content")
fi

fail() {
    echo "FAILED: $*"
    echo "--- $program ${args[*]}"
    cat "$scratch/output"
    exit 1
}

"$program" "${args[@]}" > "$scratch/output" 2>&1 &
pid=$!
if [[ -n $term_after ]]; then
    # Waits for the text without a deadline of its own: CTest's timeout ends a run that never prints it.
    until grep -qF -- "$term_after" "$scratch/output"; do
        kill -0 "$pid" 2> /dev/null || fail "ended before printing: $term_after"
        sleep 0.05
    done
    kill -TERM "$pid"
    # A run that ignores the signal would go on for all its frames: after the grace time it is killed and fails.
    for ((tick = 0; tick < 100; ++tick)); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        kill -KILL "$pid"
        wait "$pid"
        fail "still running 10 s after SIGTERM"
    fi
fi
wait "$pid"
code=$?

[[ $code == "$status" ]] || fail "exit status $code, expected $status"
for text in "${expects[@]}"; do
    grep -qF -- "$text" "$scratch/output" || fail "no line with: $text"
done
if [[ ${#log_expects[@]} -gt 0 ]]; then
    logs=("$scratch"/data/Log/Log*.txt)
    [[ -f ${logs[0]} ]] || fail "no log file in $scratch/data/Log"
    for text in "${log_expects[@]}"; do
        grep -qF -- "$text" "${logs[@]}" || fail "no line in the log file with: $text"
    done
fi
echo "ok: exit status $code"
