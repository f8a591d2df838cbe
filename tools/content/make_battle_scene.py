#!/usr/bin/env python3
"""Draws the battlefield and the burn effect: the ground and the sky that move with the battle camera, three
scenery layers (far hills, mid trees, near grass, each wider than the 640-unit design screen and of a different
width so that they scroll at different speeds), and four frames of flames.

The battle template lays the ground flat and stands the sky and the layers up behind it (or, for the grass, in
front of the men), each layer scaled so that 640 of its pixels span the view at its distance; the pictures'
heights are chosen for that scale, so the hills and trees stay low under a wide sky.

Files: content/kqmq2/Shape/WarScene/{Floor,Sky,Background,Midground,Foreground}.png and
content/kqmq2/Shape/Magic/Burn/b0..b3.png. Flat colours with small seeded variations; the same seed gives the
same files, byte for byte.

Run from the repository root: python3 tools/content/make_battle_scene.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

# (name, width, height): the layers' widths differ and all exceed the design width of 640.
LAYERS = (("Background", 1440, 80), ("Midground", 1120, 70), ("Foreground", 800, 60))
# The ground from the bottom of the view to the hills, drawn at half the size it is laid at.
FLOOR = (900, 360)
# A narrow strip, stretched across the view: only its rows differ.
SKY = (16, 128)
FLAME_SIZE = (32, 48)


def floor(rng, grass):
    w, h = FLOOR
    picture = Canvas(w, h)
    # The far rows (the top of the picture) a little paler, as the ground fades toward the hills.
    for y in range(h):
        picture.rect(0, y, w - 1, y, shade(grass, 1.1 - 0.15 * y / (h - 1)))
    # Tufts and bare patches, so the ground reads as ground and not as a flat colour.
    for _ in range(420):
        x, y = rng.randrange(w), rng.randrange(h)
        picture.disc(x, y, rng.randint(2, 6), shade(grass, rng.choice((0.85, 1.12))))
    return picture


def sky(top, horizon):
    w, h = SKY
    picture = Canvas(w, h)
    for y in range(h):
        t = y / (h - 1)
        color = tuple(round(a + (b - a) * t) for a, b in zip(top, horizon))
        picture.rect(0, y, w - 1, y, color)
    return picture


def hills(rng, width, height, color):
    picture = Canvas(width, height)
    phase = rng.uniform(0, math.pi)
    for x in range(width):
        top = height * (0.35 + 0.2 * math.sin(x / 90 + phase) + 0.1 * math.sin(x / 37))
        picture.rect(x, top, x, height - 1, color)
    return picture


def trees(rng, width, height, leaf, trunk):
    picture = Canvas(width, height)
    x = rng.randint(10, 40)
    while x < width - 20:
        h = rng.randint(height // 2, height - 10)
        picture.rect(x - 2, height - 20, x + 2, height - 1, trunk)
        picture.disc(x, height - h // 2 - 10, h // 3, shade(leaf, rng.uniform(0.85, 1.1)))
        x += rng.randint(40, 90)
    picture.outline(OUTLINE)
    return picture


def grass_line(rng, width, height, color):
    picture = Canvas(width, height)
    for x in range(0, width, 3):
        h = rng.randint(height // 3, height - 1)
        picture.line(x, height - 1, x + rng.randint(-3, 3), height - h, shade(color, rng.uniform(0.8, 1.15)))
    return picture


def flame(frame, rng):
    w, h = FLAME_SIZE
    picture = Canvas(w, h)
    for k, (color, scale) in enumerate((((220, 60, 20, 255), 1.0), ((250, 150, 30, 255), 0.7),
                                          ((255, 230, 120, 255), 0.4))):
        for y in range(h):
            t = y / (h - 1)
            sway = math.sin(t * 6 + frame * math.pi / 2 + k) * 3
            half = (w / 2 - 2) * scale * math.sin(math.pi * min(1.0, t * 1.2)) * (0.6 + 0.4 * t)
            picture.rect(w / 2 - half + sway * (1 - t), y, w / 2 + half + sway * (1 - t), y, color)
    for _ in range(3):
        picture.disc(rng.randrange(8, w - 8), rng.randrange(2, h // 3), 1.5, (255, 200, 80, 255))
    picture.outline(OUTLINE)
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--out", default="content/kqmq2/Shape")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    out = pathlib.Path(args.out)
    scene = out / "WarScene"
    burn = out / "Magic" / "Burn"
    scene.mkdir(parents=True, exist_ok=True)
    burn.mkdir(parents=True, exist_ok=True)

    grass = (rng.randint(95, 115), rng.randint(140, 160), rng.randint(60, 80), 255)
    (scene / "Floor.png").write_bytes(floor(rng, grass).png())
    (scene / "Sky.png").write_bytes(sky((96, 140, 205, 255), (205, 225, 240, 255)).png())
    (name, width, height) = LAYERS[0]
    (scene / f"{name}.png").write_bytes(hills(rng, width, height, (120, 140, 170, 255)).png())
    (name, width, height) = LAYERS[1]
    (scene / f"{name}.png").write_bytes(trees(rng, width, height, (50, 110, 60, 255), (100, 70, 40, 255)).png())
    (name, width, height) = LAYERS[2]
    (scene / f"{name}.png").write_bytes(grass_line(rng, width, height, shade(grass, 0.8)).png())
    for frame in range(4):
        (burn / f"b{frame}.png").write_bytes(flame(frame, rng).png())


if __name__ == "__main__":
    main()
