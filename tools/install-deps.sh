#!/usr/bin/env bash
# Makes sure every Debian package the project builds, runs and tests with is installed.
# Checks with dpkg-query first, so a machine that has everything runs no package tool at all.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    liblua5.1-0-dev lua-lpeg lua-lpeg-dev lua-cjson lua-cjson-dev
    liblzma-dev xz-utils
    libpugixml-dev
    libssl-dev
    libicu-dev
    libpng-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    fonts-wqy-microhei
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    ccache
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
