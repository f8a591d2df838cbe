#!/usr/bin/env bash
# Makes the legacy-converter test fixtures and fuzz seeds: small legacy INI files written as UTF-8 text and encoded
# as Big5 (code page 950), then converted by a built tianxia-convert (first argument, default
# build/check/tianxia-convert) into the packs kept as seeds. The outputs are committed; run this again only to
# change them. Big5 holds traditional characters only.
set -euo pipefail
cd "$(dirname "$0")/.."
convert=${1:-build/check/tianxia-convert}
fixtures=tests/fixtures
legacy=$fixtures/converter/legacy
rm -rf "$legacy"
mkdir -p "$legacy/scenario"
rm -f tests/fixtures/fuzz_ini_reader/* tests/fixtures/fuzz_mod_pack/*

big5() { iconv -f UTF-8 -t CP950 > "$1"; }

big5 "$legacy/MAGIC.INI" <<'INI'
; general skills and strategies
[MAGIC]
Sequence=1
NAME=火計
MP=10
NOTE=燒毀敵軍 ; a comment
[MAGIC]
NAME=無序號
[magic]
sequence=2
NAME=落石
MP=
[WISE]
SEQUENCE=1
NAME=劉備之策
WiseLevel=3
INI

big5 "$legacy/THINGS.INI" <<'INI'
[OBJECT]
Sequence=600
Win=1
[OBJECT]
Sequence=650
Win=2
[OBJECT]
Sequence=700
Win=3
[OBJECT]
Sequence=800
Win=4
[OBJECT]
Sequence=52
Type=1
[OBJECT]
Sequence=0
Type=9
INI

big5 "$legacy/MESSAGE.INI" <<'INI'
[MESSAGE]
Hello=歡迎來到三國
Empty=
Bye=再會
INI

big5 "$legacy/DROLM.INI" <<'INI'
[SYSTEM]
Version=2
[TERRAIN]
Sequence=1
NAME=平原
[ITEM]
Sequence=1
NAME=青龍偃月刀
INI

big5 "$legacy/scenario/TIMES3.INI" <<'INI'
[SYSTEM]
TIME=184
YEAR=1
TotalKing=2
[KING1]
NAME=劉備
[KING2]
NAME=曹操
[KINGDOM]
NAME=孫權
[king1]
NAME=不算
[CITY1]
NAME=許昌
KING=曹操
[PATH1]
FROM=1
TO=2
[GENERAL]
NAME=模板
[GENERAL]
NAME=關羽
WISESKILL=2, 12
[GENERAL]
NAME=張飛
wiseskill=3
[GENERAL]
NAME=趙雲
INI

# Line ends of carriage return and line feed.
printf '[MESSAGE]\r\nLine=一\r\nOther=二\r\n' | big5 "$legacy/scenario/Message.txt"
# A byte pair that is no Big5 character (0xA3 0xFF) inside a value.
mkdir -p "$legacy/bad"
{ printf '[MAGIC]\nSequence=3\nNAME=A'; printf '\xa3\xff'; printf 'B\n'; } > "$legacy/bad/MAGIC.INI"
printf '[SOUND]\nA=1\n' > "$legacy/Sounds.ini"

# Fuzz seeds: the legacy files themselves, and the packs they convert into.
mkdir -p "$fixtures/fuzz_ini_reader" "$fixtures/fuzz_mod_pack"
find "$legacy" -type f | while read -r file; do
    cp "$file" "$fixtures/fuzz_ini_reader/$(echo "${file#"$legacy"/}" | tr '/' '_')"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$convert" convert "$legacy" "$work/out" > /dev/null 2>&1 || true
cp "$work"/out/*.modpack "$fixtures/fuzz_mod_pack/"
