#!/usr/bin/env bash
# Makes the archive test fixtures and fuzz seeds. Needs xz and a built tianxia-pack (first argument, default
# build/check/tianxia-pack). The outputs are committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."
pack=${1:-build/check/tianxia-pack}
fixtures=tests/fixtures

# A raw LZMA1 stream written by xz with the frame's coder settings; xz always ends it with an end marker.
xzdir=$fixtures/archive/xz_raw_lzma1
mkdir -p "$xzdir"
{
    echo '<GameRecord>'
    for i in $(seq 1 300); do
        echo "  <GeneralsInfo Name=\"将领$i\" King=\"君主$((i % 7))\" City=\"城$((i % 23))\" Level=\"$((i % 40))\" Loyal=\"$((i * 37 % 100))\" />"
    done
    echo '</GameRecord>'
} > "$xzdir/sample.xml"
xz --format=raw --lzma1=lc=3,lp=0,pb=2,dict=4MiB,nice=32,mf=bt4 -c "$xzdir/sample.xml" > "$xzdir/sample.xml.lzma"

# Fuzz seeds: a small archive, and the frames inside it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/folder/a"
printf 'top' > "$work/folder/top.txt"
head -c 2000 "$xzdir/sample.xml" > "$work/folder/a/b.xml"
: > "$work/folder/a/empty.txt"
"$pack" pack "$work/folder" "$work/seed.upk" > /dev/null
mkdir -p "$fixtures/fuzz_upk_table" "$fixtures/fuzz_lzma_frame"
cp "$work/seed.upk" "$fixtures/fuzz_upk_table/three_entries.upk"
printf '\0\0\0\0' > "$fixtures/fuzz_upk_table/empty.upk"

# Entry records: id, offset, size, path length, path; cut each entry's frame out of the archive.
python3 - "$work/seed.upk" "$fixtures/fuzz_lzma_frame" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
count, = struct.unpack_from("<i", data, 0)
pos = 4
for _ in range(count):
    ident, start, size, plen = struct.unpack_from("<iiii", data, pos)
    path = data[pos + 16:pos + 16 + plen].decode()
    pos += 16 + plen
    name = path.strip("/").replace("/", "_")
    open(f"{sys.argv[2]}/{name}.frame", "wb").write(data[start:start + size])
PY
