#!/usr/bin/env python3
"""Draws the pictures of the battle's heads-up display: content/kqmq2/Shape/WarScene/HUD/*.png.

Panel backgrounds with a lacquer edge, the HP and MP bars with their masks, the two swords of the skill gauges
and their frames, the minimap's frame, its red, green and general dots, a face frame and the button faces. The
wood and lacquer tones vary a little with the seed; the same seed gives the same files, byte for byte.

Run from the repository root: python3 tools/content/make_battle_hud.py [--seed N] [--out DIR]
"""

import argparse
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

GOLD = (214, 176, 84, 255)
CLEAR = (0, 0, 0, 0)


def panel(width, height, body, edge):
    """A rounded panel: a body of one tone, a two-pixel edge and a lighter top band."""
    c = Canvas(width, height)
    c.rect(2, 0, width - 3, height - 1, edge)
    c.rect(0, 2, width - 1, height - 3, edge)
    c.rect(2, 2, width - 3, height - 3, body)
    c.rect(3, 3, width - 4, 3 + height // 6, shade(body, 1.15))
    return c


def bar(width, height, fill):
    """A bar's colour with a light line along its top."""
    c = Canvas(width, height)
    c.rect(0, 0, width - 1, height - 1, fill)
    c.rect(0, 0, width - 1, max(0, height // 4), shade(fill, 1.3))
    return c


def sword(width, height, blade, hilt, facing_right):
    """A straight sword lying flat, point to the centre of the screen."""
    c = Canvas(width, height)
    mid = height // 2
    grip = width // 7
    c.rect(0, mid - 2, grip, mid + 2, hilt)
    c.rect(grip, mid - height // 2 + 1, grip + 3, mid + height // 2 - 1, GOLD)
    c.rect(grip + 4, mid - 3, width - 8, mid + 3, blade)
    c.line(grip + 4, mid, width - 8, mid, shade(blade, 1.2))
    for i in range(8):
        c.line(width - 8 + i, mid - 3 + i * 3 / 8, width - 8 + i, mid + 3 - i * 3 / 8, blade)
    c.outline(OUTLINE)
    return c if facing_right else c.mirrored()


def frame(width, height, color, thickness):
    """An empty rectangle."""
    c = Canvas(width, height)
    c.rect(0, 0, width - 1, thickness - 1, color)
    c.rect(0, height - thickness, width - 1, height - 1, color)
    c.rect(0, 0, thickness - 1, height - 1, color)
    c.rect(width - thickness, 0, width - 1, height - 1, color)
    return c


def dot(size, color):
    c = Canvas(size, size)
    c.disc((size - 1) / 2, (size - 1) / 2, size / 2 - 0.5, color)
    return c


def marker(size, color):
    """A general's diamond on the minimap."""
    c = Canvas(size, size)
    half = (size - 1) / 2
    for y in range(size):
        for x in range(size):
            if abs(x - half) + abs(y - half) <= half:
                c.put(x, y, color)
    c.outline(OUTLINE)
    return c


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=30)
    parser.add_argument("--out", default="content/kqmq2/Shape/WarScene/HUD")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    wood = (rng.randint(70, 90), rng.randint(44, 58), rng.randint(28, 38), 255)
    lacquer = (rng.randint(150, 175), rng.randint(30, 45), rng.randint(25, 40), 255)
    steel = (rng.randint(196, 214), rng.randint(202, 218), rng.randint(214, 230), 255)
    pictures = {
        "Panel": panel(96, 64, wood, lacquer),
        "InfoPanel": panel(200, 56, shade(wood, 0.8), GOLD),
        "Button": panel(64, 24, shade(lacquer, 0.9), GOLD),
        "ButtonDisabled": panel(64, 24, (96, 90, 84, 255), (60, 56, 52, 255)),
        "HPBar": bar(100, 8, (200, 44, 36, 255)),
        "MPBar": bar(100, 8, (48, 96, 210, 255)),
        "BarMask": bar(100, 8, (24, 20, 18, 255)),
        "SwordLeft": sword(292, 20, steel, lacquer, True),
        "SwordRight": sword(292, 20, steel, lacquer, False),
        "SwordFrame": frame(296, 24, GOLD, 2),
        "MinimapFrame": frame(150, 32, GOLD, 2),
        "MinimapCamera": frame(12, 16, (240, 240, 240, 255), 1),
        "DotRed": dot(3, (230, 50, 40, 255)),
        "DotGreen": dot(3, (60, 210, 70, 255)),
        "DotGeneral": marker(7, (250, 220, 80, 255)),
        "FaceFrame": frame(48, 48, GOLD, 3),
    }
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        (out / f"{name}.png").write_bytes(picture.png())


if __name__ == "__main__":
    main()
