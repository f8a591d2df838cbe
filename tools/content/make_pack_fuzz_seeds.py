#!/usr/bin/env python3
"""Writes the seed files of the resource-pack reader's fuzz target: small valid packs and the edge cases around them.

Run from the repository root: python3 tools/content/make_pack_fuzz_seeds.py
The output is the same on every run. The layout is the one AssetBundle.h documents.
"""

import pathlib
import struct

OUT = pathlib.Path("tests/fixtures/fuzz_resource_pack")
HEAD, ENTRY = 16, 16
TEXTURE, SPRITE = 1, 2


def texture(width, height, wrap=1, pixels=None):
    if pixels is None:
        pixels = bytes((i * 37) & 0xFF for i in range(width * height * 4))
    return struct.pack("<3I", width, height, wrap) + pixels


def sprite(index, rect, pivot=(0.5, 0.5), ppu=1.0):
    return struct.pack("<I7f", index, *rect, *pivot, ppu)


def pack(entries, version=1, signature=b"TXPAK"):
    """entries: (kind, name, data) in table order."""
    out = signature + bytes([version, 0, 0]) + struct.pack("<2I", len(entries), HEAD)
    at = HEAD + ENTRY * len(entries)
    table, blobs = b"", b""
    for kind, name, data in entries:
        name = name.encode("utf-8")
        table += struct.pack("<BBHIII", kind, 0, len(name), at, at + len(name), len(data))
        blobs += name + data
        at += len(name) + len(data)
    return out + table + blobs


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    atlas = (TEXTURE, "atlas", texture(4, 2))
    seeds = {
        "empty.bytes": pack([]),
        "one_texture.bytes": pack([atlas]),
        "texture_and_sprites.bytes": pack([atlas, (SPRITE, "walk0", sprite(0, (0, 0, 2, 2))),
                                           (SPRITE, "walk1", sprite(0, (2, 0, 2, 2), (0.5, 0.0), 16.0))]),
        "sprite_before_texture.bytes": pack([(SPRITE, "s", sprite(1, (0, 0, 1, 1))), atlas]),
        "chinese_name.bytes": pack([atlas, (SPRITE, "旗帜", sprite(0, (1, 0, 3, 2)))]),
        "sprite_outside.bytes": pack([atlas, (SPRITE, "s", sprite(0, (3, 0, 2, 2)))]),
        "sprite_of_sprite.bytes": pack([atlas, (SPRITE, "a", sprite(0, (0, 0, 1, 1))),
                                        (SPRITE, "b", sprite(1, (0, 0, 1, 1)))]),
        "texture_size_lies.bytes": pack([(TEXTURE, "t", texture(100, 100, 1, b"\0" * 16))]),
        "bad_version.bytes": pack([atlas], version=2),
        "bad_signature.bytes": pack([atlas], signature=b"TXPAQ"),
        "truncated.bytes": pack([atlas])[:40],
        "count_lies.bytes": pack([atlas])[:8] + struct.pack("<I", 0x10000000) + pack([atlas])[12:],
    }
    for name, data in seeds.items():
        (OUT / name).write_bytes(data)


if __name__ == "__main__":
    main()
