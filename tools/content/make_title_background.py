#!/usr/bin/env python3
"""Draws the background of the menu screens: content/kqmq2/Shape/MENU/TITLEBG2.png.

A dusk sky over layered hills in the flat colours of the other pictures, small enough to stay light; the screens
stretch it over the whole view. The same seed gives the same file, byte for byte.

Run from the repository root: python3 tools/content/make_title_background.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import Canvas

WIDTH, HEIGHT = 320, 180


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--out", default="content/kqmq2/Shape/MENU")
    args = parser.parse_args()
    rng = random.Random(args.seed)

    canvas = Canvas(WIDTH, HEIGHT)
    top, bottom = (52, 40, 70), (214, 150, 92)
    for y in range(HEIGHT):
        row = mix(top, bottom, y / (HEIGHT - 1))
        for x in range(WIDTH):
            canvas.put(x, y, row)
    canvas.disc(232, 70, 18, (246, 214, 150, 255))
    # Three ridges, farther ones paler, each a sum of two waves with a random phase.
    for layer, (base, colour) in enumerate([(104, (120, 92, 104)), (124, (84, 66, 82)), (146, (46, 38, 52))]):
        phase_a, phase_b = rng.uniform(0, math.tau), rng.uniform(0, math.tau)
        for x in range(WIDTH):
            ridge = base + 10 * math.sin(x / (38 + 9 * layer) + phase_a) + 5 * math.sin(x / 13 + phase_b)
            for y in range(max(0, int(ridge)), HEIGHT):
                canvas.put(x, y, colour + (255,))

    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    (out / "TITLEBG2.png").write_bytes(canvas.png())


if __name__ == "__main__":
    main()
