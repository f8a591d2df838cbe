#!/usr/bin/env python3
"""Draws a flag in its own colour for every flag number the kings of the demo carry, under
content/kqmq2/Shape/Army/Flags/<number>/flag0..3.png: the troop flag of make_troop_sprites.py in a faction's cloth,
so that cities and armies of different kings tell apart at a glance on the map. Number 27 is the dungeon king's.
The general troop flag (Army/Flag) stays as make_troop_sprites.py draws it. The same seed gives the same files.

Run from the repository root: python3 tools/content/make_faction_flags.py [--seed N] [--out DIR]
"""

import argparse
import colorsys
import pathlib
import random

from make_troop_sprites import FRAMES, flag

FLAG_NUMBERS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 27]


def cloth(index, count, rng):
    """Hues spread round the wheel, strong and mid-dark so the pale device stands out."""
    hue = (index / count + rng.uniform(-0.02, 0.02)) % 1.0
    r, g, b = colorsys.hsv_to_rgb(hue, 0.75, 0.8)
    return (int(r * 255), int(g * 255), int(b * 255), 255)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=5)
    parser.add_argument("--out", default="content/kqmq2/Shape/Army/Flags")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    out = pathlib.Path(args.out)
    for index, number in enumerate(FLAG_NUMBERS):
        colour = cloth(index, len(FLAG_NUMBERS), rng)
        folder = out / str(number)
        folder.mkdir(parents=True, exist_ok=True)
        for frame in range(FRAMES):
            (folder / f"flag{frame}.png").write_bytes(flag(frame, colour).png())


if __name__ == "__main__":
    main()
