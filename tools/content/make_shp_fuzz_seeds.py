#!/usr/bin/env python3
"""Writes the seed files of the SHP reader's fuzz target: tiny valid pictures and the edge cases around them.

Run from the repository root: python3 tools/content/make_shp_fuzz_seeds.py
The output is the same on every run.
"""

import pathlib
import struct

OUT = pathlib.Path("tests/fixtures/fuzz_shp_reader")
END = 0xFFFF
RED, GREEN, BLUE, WHITE = 0xF800, 0x07E0, 0x001F, 0xFFFF


def word(value):
    return value & 0xFFFF


def run(column, pixels):
    return [word(column), word(len(pixels))] + list(pixels)


def row(*runs):
    words = []
    for r in runs:
        words += r
    return words + [END]


def shp(width, height, rows, x=0, y=0, offsets=None):
    """20 unread bytes, the head, one offset per row (or the given offsets), then the rows' words."""
    head = bytes(20) + struct.pack("<4i", width, height, x, y)
    at = len(head) + 4 * (len(rows) if offsets is None else len(offsets))
    table, data = [], b""
    for words in rows:
        table.append(at + len(data))
        data += struct.pack("<%dH" % len(words), *words)
    if offsets is not None:
        table = offsets
    return head + struct.pack("<%di" % len(table), *table) + data


SEEDS = {
    "valid_small": shp(3, 2, [row(run(0, [RED, GREEN, BLUE])), row(run(1, [WHITE, 0x0000]))]),
    "hot_spot_empty_rows": shp(4, 8, [row()] * 8, x=1, y=2),
    "zero_and_negative_counts": shp(4, 1, [[word(-300), 0, word(1), word(-2), 2, 1, RED, END]]),
    "end_word_00ff": shp(300, 1, [row(run(0, [RED]), [0x00FF, 1, GREEN])]),
    "end_word_high_byte": shp(3, 1, [[0xFF00, 1, BLUE]]),
    "pixels_with_ff_bytes": shp(3, 1, [row(run(0, [0xFFFF, 0x00FF, 0xFF00]))]),
    "shared_rows": shp(2, 3, [row(run(1, [GREEN]))], offsets=[48, 48, 48]),
    "truncated_head": bytes(20) + struct.pack("<2i", 3, 2),
    "offset_past_end": shp(3, 1, [row()], offsets=[1000]),
    "run_past_row": shp(3, 1, [row(run(2, [RED, RED]))]),
    "run_negative_column": shp(3, 1, [row(run(-300, [RED]))]),
    "row_without_end": shp(3, 1, [run(0, [RED])]),
    "negative_size": shp(-3, 1, [row()]),
    "huge_size": shp(16384, 16384, [row()]),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (OUT / (name + ".shp")).write_bytes(data)


if __name__ == "__main__":
    main()
