#!/usr/bin/env python3
"""Draws the frames of the general skills' effects: coloured bursts, water spouts and bubbles, tubs and their
splinters and fires. A few small frames each; the same seed gives the same files, byte for byte.

Files under content/kqmq2/Shape/Magic/: Water/w0..w3 and Water/p0..p1 (spout and bubble), Tub/t0..t1 and
Tub/s0..s1 (tub and splinter), Burst/x0..x2 (flash), Fire/f0..f2 (flames). The blast ring
KillCircle/k0..k3 is the battle generals' own (make_battle_generals.py).

Run from the repository root: python3 tools/content/make_magic_sprites.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

SIZE = 24


def burst(rng, frame, color, size=SIZE):
    picture = Canvas(size, size)
    c = size // 2
    radius = 3 + frame * 3
    for _ in range(6 + frame * 2):
        angle = rng.uniform(0, 2 * math.pi)
        length = rng.uniform(radius * 0.8, radius * 1.3)
        picture.line(c, c, c + math.cos(angle) * length, c + math.sin(angle) * length, shade(color, 0.9))
    picture.disc(c, c, radius, color)
    picture.disc(c, c, max(1, radius // 2), (255, 250, 220, 255))
    return picture


def spout(rng, frame):
    picture = Canvas(SIZE, SIZE)
    top = SIZE - 6 - frame * 5
    for x in range(8, 16):
        wobble = round(math.sin(x + frame) * 1.5)
        picture.rect(x, max(0, top + wobble), x, SIZE - 1, (70, 130, 220, 255))
    picture.disc(12, max(2, top), 3, (200, 230, 255, 255))
    return picture


def bubble(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 12, 7 + frame, (120, 190, 240, 160))
    picture.disc(9, 9, 2, (240, 250, 255, 255))
    return picture


def tub(frame, wood):
    picture = Canvas(SIZE, SIZE)
    picture.rect(6, 5, 17, 19, wood)
    for y in (7 + frame, 13 + frame):
        picture.rect(5, y, 18, y + 1, shade(wood, 0.6))
    picture.outline(OUTLINE)
    return picture


def splinter(rng, wood):
    picture = Canvas(SIZE, SIZE)
    x0, y0 = rng.randint(4, 10), rng.randint(4, 10)
    picture.line(x0, y0, x0 + rng.randint(6, 10), y0 + rng.randint(6, 10), wood, width=3)
    return picture


def flame(rng, frame):
    picture = Canvas(SIZE, SIZE)
    for i in range(3):
        cx = 8 + i * 4 + rng.randint(-1, 1)
        height = 10 + ((frame + i) % 3) * 3
        picture.disc(cx, SIZE - height // 2 - 2, height // 3, (230, 90 + i * 30, 30, 255))
    picture.disc(12, SIZE - 6, 3, (255, 230, 120, 255))
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--out", default="content/kqmq2/Shape")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    magic = pathlib.Path(args.out) / "Magic"
    wood = (rng.randint(140, 160), rng.randint(95, 110), rng.randint(50, 65), 255)
    frames = {
        "Water": [(f"w{i}", spout(rng, i)) for i in range(4)] + [(f"p{i}", bubble(i)) for i in range(2)],
        "Tub": [(f"t{i}", tub(i, wood)) for i in range(2)] + [(f"s{i}", splinter(rng, wood)) for i in range(2)],
        "Burst": [(f"x{i}", burst(rng, i, (250, 150, 40, 255))) for i in range(3)],
        "Fire": [(f"f{i}", flame(rng, i)) for i in range(3)],
    }
    for folder, pictures in frames.items():
        (magic / folder).mkdir(parents=True, exist_ok=True)
        for name, picture in pictures:
            (magic / folder / f"{name}.png").write_bytes(picture.png())


if __name__ == "__main__":
    main()
