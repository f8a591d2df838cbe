#!/usr/bin/env python3
"""Draws the frames of the special kills: for each kind a gathering ring at the releasing general, a bolt flying
between the two generals and a burst at the enemy, in the kind's colour. A few small frames each; the same seed
gives the same files, byte for byte.

Files under content/kqmq2/Shape/Magic/Kill/<Kind>/: r0..r2 (release ring), f0..f2 (flight), h0..h3 (hit), for the
kinds Strike, Thunder, Mend, Spirit, Rend and Drain.

Run from the repository root: python3 tools/content/make_special_kill_sprites.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_magic_sprites import burst
from make_troop_sprites import Canvas, shade

SIZE = 32

# The kinds in the order of their effects: a blow on the general, a blow on his men, a heal, a mana gain,
# a blow that heals, a drain.
KINDS = [
    ("Strike", (230, 60, 40, 255)),
    ("Thunder", (250, 230, 90, 255)),
    ("Mend", (90, 220, 110, 255)),
    ("Spirit", (90, 150, 250, 255)),
    ("Rend", (200, 70, 200, 255)),
    ("Drain", (120, 60, 160, 255)),
]


def ring(frame, color):
    picture = Canvas(SIZE, SIZE)
    c = SIZE // 2
    radius = 13 - frame * 4
    for step in range(48):
        angle = step * 2 * math.pi / 48
        picture.disc(c + math.cos(angle) * radius, c + math.sin(angle) * radius, 1, color)
    picture.disc(c, c, 2 + frame, shade(color, 1.2))
    return picture


def bolt(rng, frame, color):
    picture = Canvas(SIZE, SIZE)
    y = SIZE // 2
    tail = 4 + frame * 2
    picture.line(tail, y, SIZE - 6, y + rng.randint(-1, 1), shade(color, 0.7), width=3)
    picture.disc(SIZE - 7, y, 4, color)
    picture.disc(SIZE - 7, y, 2, (255, 255, 240, 255))
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=23)
    parser.add_argument("--out", default="content/kqmq2/Shape")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    root = pathlib.Path(args.out) / "Magic" / "Kill"
    for kind, color in KINDS:
        folder = root / kind
        folder.mkdir(parents=True, exist_ok=True)
        pictures = [(f"r{i}", ring(i, color)) for i in range(3)]
        pictures += [(f"f{i}", bolt(rng, i, color)) for i in range(3)]
        pictures += [(f"h{i}", burst(rng, i, color, SIZE)) for i in range(4)]
        for name, picture in pictures:
            (folder / f"{name}.png").write_bytes(picture.png())


if __name__ == "__main__":
    main()
