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

# Pictures of every PNG colour type the sprite conversion reads, with known pixels (top row first in the files).
pictures=$fixtures/converter/pictures
rm -rf "$pictures"
mkdir -p "$pictures"
python3 - "$pictures" <<'PY'
import struct, sys, zlib
out = sys.argv[1]
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
def png(name, w, h, depth, colour, rows, extra=b''):
    head = struct.pack('>IIBBBBB', w, h, depth, colour, 0, 0, 0)
    data = zlib.compress(b''.join(b'\x00' + row for row in rows))
    with open(out + '/' + name, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', head) + extra + chunk(b'IDAT', data) + chunk(b'IEND', b''))
png('grey8-2x1.png', 2, 1, 8, 0, [bytes([0x10, 0xF0])])
png('grey-alpha8-2x1.png', 2, 1, 8, 4, [bytes([0x20, 0x80, 0x40, 0xFF])])
# Two bits a pixel: red (made clear by tRNS), green, blue; top row [0, 1], bottom row [2, 1].
png('palette2-2x2.png', 2, 2, 2, 3, [bytes([0b00010000]), bytes([0b10010000])],
    chunk(b'PLTE', bytes([255, 0, 0, 0, 255, 0, 0, 0, 255])) + chunk(b'tRNS', bytes([0])))
png('rgba16-1x2.png', 1, 2, 16, 6, [struct.pack('>4H', 0xFFFF, 0x0100, 0x8000, 0xFFFF),
                                     struct.pack('>4H', 0, 0x00FF, 0x1234, 0x7FFF)])
PY

# Sprite conversion seeds: a first byte 0 and an SHP file (the worked 3 x 2 sprite and the SHP reader's seeds), or
# a first byte 1, a side file's text, a NUL byte and a picture.
seeds=$fixtures/fuzz_sprite_convert
rm -rf "$seeds"
mkdir -p "$seeds"
printf '\x00' > "$seeds/worked_62_bytes.bin"
{ head -c 20 /dev/zero; printf '\x03\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\0\0\x2c\0\0\0\x36\0\0\0'
  printf '\0\0\x02\0\0\xf8\xe0\x07\xff\xff\x01\0\x01\0\x1f\0\xff\xff'; } >> "$seeds/worked_62_bytes.bin"
for file in "$fixtures"/fuzz_shp_reader/*.shp; do
    { printf '\x00'; cat "$file"; } > "$seeds/shp_$(basename "$file" .shp).bin"
done
{ printf '\x01anchor\n1,1,2,2\n\x00'; cat "$fixtures/fuzz_png_loader/rgba-2x2.png"; } > "$seeds/png_2x2_with_side_file.bin"
{ printf '\x01only one line\x00'; cat "$fixtures/fuzz_png_loader/grey-1x1.png"; } > "$seeds/png_grey_without_side_line.bin"
