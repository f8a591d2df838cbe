#!/usr/bin/env python3
"""Draws the frames of the general skills' effects: coloured bursts, water spouts and bubbles, tubs and their
splinters and fires. A few small frames each; the same seed gives the same files, byte for byte.

Files under content/kqmq2/Shape/Magic/: Water/w0..w3 and Water/p0..p1 (spout and bubble), Tub/t0..t1 and
Tub/s0..s1 (tub and splinter), Burst/x0..x2 (flash), Fire/f0..f2 (flames), Thunder/b0..b2 (bolts) and
Thunder/h0..h1 (the flash on a struck man), Dragon/d0..d1, Dragon/y0..y1 and Dragon/t0..t1 (head, body, tail),
Block/k0..k1, Light/l0..l2 (pillars of light) and Light/g0..g1 (ground strikes), Arrow/a0..a1, and the frames that
skills name directly: MAGIC/018/m018E074-2..5 (explosion), magic/010/M010swa1..3 (drops) and M010swb1..4
(stones). The blast ring KillCircle/k0..k3 is the battle generals' own (make_battle_generals.py).

Run from the repository root: python3 tools/content/make_magic_sprites.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

SIZE = 24
WOOD_ARROW = (120, 80, 40, 255)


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


def bolt(rng, frame):
    picture = Canvas(SIZE, SIZE)
    x = 12 + rng.randint(-3, 3)
    for y in range(0, SIZE, 4):
        nx = x + rng.randint(-3, 3)
        picture.line(x, y, nx, y + 4, (200, 210, 255, 255), width=2 if frame else 1)
        x = nx
    return picture


def dragon(part, frame):
    picture = Canvas(SIZE, SIZE)
    gold = (230, 180, 40, 255)
    body = 7 - part * 2
    picture.disc(12, 12 + (frame * 2 - 1), body, gold)
    if part == 0:
        picture.disc(16, 10, 2, (180, 30, 20, 255))
    picture.outline(OUTLINE)
    return picture


def block(frame):
    picture = Canvas(SIZE, SIZE)
    picture.rect(4, 6 - frame, 19, 19, (120, 110, 100, 255))
    picture.rect(6, 8 - frame, 17, 10 - frame, (160, 150, 140, 255))
    picture.outline(OUTLINE)
    return picture


def pillar(frame, color):
    picture = Canvas(SIZE, SIZE)
    width = 3 + frame * 2
    picture.rect(12 - width, 0, 12 + width, SIZE - 1, color)
    picture.rect(12 - 1, 0, 12 + 1, SIZE - 1, (255, 255, 240, 255))
    return picture


def arrow(frame):
    picture = Canvas(SIZE, SIZE)
    picture.line(2, 12, 20, 12, WOOD_ARROW, width=2)
    picture.line(20, 12, 16, 9 + frame, (200, 205, 215, 255), width=2)
    picture.line(20, 12, 16, 15 - frame, (200, 205, 215, 255), width=2)
    return picture


def stone(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 4 + frame * 5, 5 + min(frame, 2), (130, 125, 115, 255))
    picture.outline(OUTLINE)
    return picture


def drop(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 6 + frame * 6, 3 + frame, (90, 150, 230, 255))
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
        "Thunder": [(f"b{i}", bolt(rng, i % 2)) for i in range(3)]
        + [(f"h{i}", burst(rng, i, (220, 225, 255, 255))) for i in range(2)],
        "Dragon": [(f"{name}{i}", dragon(part, i)) for part, name in enumerate("dyt") for i in range(2)],
        "Block": [(f"k{i}", block(i)) for i in range(2)],
        "Light": [(f"l{i}", pillar(i, (250, 240, 150, 200))) for i in range(3)]
        + [(f"g{i}", burst(rng, i + 1, (255, 250, 190, 255))) for i in range(2)],
        "Arrow": [(f"a{i}", arrow(i)) for i in range(2)],
    }
    # Frames that skills name by their own paths, outside the Magic folder.
    direct = {
        "MAGIC/018": [(f"m018E074-{i}", burst(rng, 5 - i, (250, 120, 30, 255))) for i in range(2, 6)],
        "magic/010": [(f"M010swa{i}", drop(i - 1)) for i in range(1, 4)]
        + [(f"M010swb{i}", stone(i - 1)) for i in range(1, 5)],
    }
    for folder, pictures in direct.items():
        (pathlib.Path(args.out) / folder).mkdir(parents=True, exist_ok=True)
        for name, picture in pictures:
            (pathlib.Path(args.out) / folder / f"{name}.png").write_bytes(picture.png())
    for folder, pictures in frames.items():
        (magic / folder).mkdir(parents=True, exist_ok=True)
        for name, picture in pictures:
            (magic / folder / f"{name}.png").write_bytes(picture.png())


if __name__ == "__main__":
    main()
