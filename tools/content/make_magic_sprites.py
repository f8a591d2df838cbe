#!/usr/bin/env python3
"""Draws the frames of the general skills' effects: coloured bursts, water spouts and bubbles, tubs and their
splinters and fires. A few small frames each; the same seed gives the same files, byte for byte.

Files under content/kqmq2/Shape/Magic/: Water/w0..w3 and Water/p0..p1 (spout and bubble), Tub/t0..t1 and
Tub/s0..s1 (tub and splinter), Burst/x0..x2 (flash), Fire/f0..f2 (flames), Bolt/b0..b1 (a flying bolt), Ring/r0..r2
(a spreading ring), Pillar/p0..p1 (a column of light), Strike/s0..s1 (a falling streak), Slash/a0..a4 (five sweeps),
Fireball/b0..b1, Wave/m012fans0001..0008 (a charging wave and its afterimages share these frames) and
CircleSword/d00..d15 (a sword pointing in sixteen directions, 22.5 degrees apart). The blast ring KillCircle/k0..k3
is the battle generals' own (make_battle_generals.py).

Run from the repository root: python3 tools/content/make_magic_sprites.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

SIZE = 24


def burst(rng, frame, color):
    picture = Canvas(SIZE, SIZE)
    c = SIZE // 2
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


def bolt(frame):
    picture = Canvas(SIZE, SIZE)
    tail = 4 + frame * 2
    picture.line(4, 12, 4 + tail + 8, 12, (150, 200, 255, 200), width=3)
    picture.disc(18, 12, 4, (210, 235, 255, 255))
    picture.disc(19, 12, 2, (255, 255, 255, 255))
    return picture


def ring(frame, color):
    picture = Canvas(SIZE, SIZE)
    outer = 5 + frame * 3
    picture.disc(12, 12, outer, color)
    picture.disc(12, 12, max(0, outer - 2), (0, 0, 0, 0))
    return picture


def pillar(frame, color):
    picture = Canvas(SIZE, SIZE)
    half = 3 + frame
    picture.rect(12 - half, 0, 12 + half, SIZE - 1, color)
    picture.rect(12 - 1, 0, 12 + 1, SIZE - 1, (255, 255, 240, 255))
    return picture


def streak(frame):
    picture = Canvas(SIZE, SIZE)
    picture.line(12, 0, 12, 14 + frame * 4, (255, 240, 160, 220), width=2)
    picture.disc(12, 16 + frame * 4, 3, (255, 250, 220, 255))
    return picture


def slash(index):
    picture = Canvas(SIZE, SIZE)
    start = -1.2 + index * 0.5
    for step in range(12):
        angle = start + step * 0.12
        r = 9
        picture.disc(12 + math.cos(angle) * r, 12 + math.sin(angle) * r, 1 + step // 4, (235, 240, 255, 255))
    return picture


def fireball(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 12, 7 + frame, (235, 110, 30, 255))
    picture.disc(12, 12, 4, (255, 220, 120, 255))
    return picture


def wave(frame):
    picture = Canvas(SIZE, SIZE)
    for i in range(4):
        x = 6 + i * 3 + (frame % 4)
        picture.line(x, 4 + i, x + 6, 12, (120, 200, 255, 230), width=2)
        picture.line(x + 6, 12, x, 20 - i, (120, 200, 255, 230), width=2)
    return picture


def sword(direction):
    picture = Canvas(SIZE, SIZE)
    angle = math.radians(90 - 22.5 * direction)
    dx, dy = math.cos(angle), -math.sin(angle)
    picture.line(12 - dx * 9, 12 - dy * 9, 12 + dx * 10, 12 + dy * 10, (215, 225, 240, 255), width=2)
    picture.line(12 - dx * 5 - dy * 3, 12 - dy * 5 + dx * 3, 12 - dx * 5 + dy * 3, 12 - dy * 5 - dx * 3,
                 (190, 150, 60, 255), width=2)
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
        "Bolt": [(f"b{i}", bolt(i)) for i in range(2)],
        "Ring": [(f"r{i}", ring(i, (170, 220, 255, 220))) for i in range(3)],
        "Pillar": [(f"p{i}", pillar(i, (250, 210, 90, 220))) for i in range(2)],
        "Strike": [(f"s{i}", streak(i)) for i in range(2)],
        "Slash": [(f"a{i}", slash(i)) for i in range(5)],
        "Fireball": [(f"b{i}", fireball(i)) for i in range(2)],
        "Wave": [(f"m012fans{i + 1:04d}", wave(i)) for i in range(8)],
        "CircleSword": [(f"d{i:02d}", sword(i)) for i in range(16)],
    }
    for folder, pictures in frames.items():
        (magic / folder).mkdir(parents=True, exist_ok=True)
        for name, picture in pictures:
            (magic / folder / f"{name}.png").write_bytes(picture.png())


if __name__ == "__main__":
    main()
