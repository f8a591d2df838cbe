#!/usr/bin/env python3
"""Draws the badge laid over the faces of generals who have won a dungeon: content/kqmq2/Shape/AwardIcon.png.

A gold medal on a red ribbon with a five-pointed star, flat colours and the dark outline of the other sprites.
The same seed gives the same file, byte for byte.

Run from the repository root: python3 tools/content/make_award_icon.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

SIZE = 32


def star_contains(cx, cy, outer, inner, x, y):
    """Whether (x, y) lies inside the upright five-pointed star centred on (cx, cy)."""
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    inside = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def award_icon(gold, ribbon):
    picture = Canvas(SIZE, SIZE)
    # The ribbon: two tails hanging from the top edge behind the medal.
    picture.line(11, 1, 14, 14, ribbon, width=5)
    picture.line(21, 1, 18, 14, shade(ribbon, 0.8), width=5)
    cx, cy = SIZE / 2, 19
    picture.disc(cx, cy, 11, shade(gold, 0.75))
    picture.disc(cx, cy, 9, gold)
    for y in range(SIZE):
        for x in range(SIZE):
            if star_contains(cx, cy, 7, 3, x, y):
                picture.put(x, y, shade(gold, 1.25))
    picture.outline(OUTLINE)
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--out", default="content/kqmq2/Shape")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    # Gold and red, varied a little by the seed.
    gold = (rng.randint(215, 235), rng.randint(165, 185), rng.randint(40, 60), 255)
    ribbon = (rng.randint(170, 200), rng.randint(30, 50), rng.randint(35, 55), 255)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    (out / "AwardIcon.png").write_bytes(award_icon(gold, ribbon).png())


if __name__ == "__main__":
    main()
