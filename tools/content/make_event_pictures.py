#!/usr/bin/env python3
"""Paints the pictures of the historical events and the two event backgrounds: content/kqmq2/Shape/Events/.

Each event picture is a small landscape scene, 384 x 192 pixels (the popup shows it 256 units high): a sky in
bands, hills, and the motif of its event (a walled city, a battle, a fire, a throne, a rider, a hut in the
hills). The backgrounds BG01 and BG02 are plain painted skies over hills, 640 x 360. Flat colours and the dark
outline of the other sprites. The same seed gives the same files, byte for byte.

Run from the repository root: python3 tools/content/make_event_pictures.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

WIDTH, HEIGHT = 384, 192

# Picture name, motif, time of day.
EVENTS = [
    ("Plague", "city", "dusk"),
    ("Summons", "banners", "day"),
    ("HuLaoPass", "pass", "day"),
    ("WineDuel", "riders", "day"),
    ("Retreat", "riders", "dusk"),
    ("TyrantFalls", "fire", "night"),
    ("FallenTiger", "arrows", "dusk"),
    ("LittleConqueror", "boats", "day"),
    ("ThreeVisits", "hut", "day"),
    ("Relief", "city", "day"),
    ("Unity", "throne", "day"),
    ("Ruin", "fire", "night"),
]

SKIES = {
    "day": [(120, 170, 220, 255), (150, 190, 230, 255), (185, 210, 235, 255)],
    "dusk": [(90, 60, 110, 255), (190, 100, 80, 255), (235, 170, 90, 255)],
    "night": [(20, 25, 50, 255), (35, 40, 75, 255), (60, 55, 90, 255)],
}
WALL = (150, 135, 110, 255)
ROOF = (120, 45, 40, 255)
FLAME = (240, 130, 40, 255)


def sky(picture, time, horizon):
    bands = SKIES[time]
    # Below the horizon too, where the hills dip.
    for y in range(min(picture.height, horizon + 20)):
        band = bands[min(len(bands) - 1, y * len(bands) // horizon)]
        for x in range(picture.width):
            picture.pixels[y][x] = band


def hills(picture, rng, horizon, color):
    """Rolling hills from the horizon down, as a sum of two waves."""
    phase1, phase2 = rng.uniform(0, math.tau), rng.uniform(0, math.tau)
    for x in range(picture.width):
        top = horizon - 10 * math.sin(x / 37 + phase1) - 6 * math.sin(x / 17 + phase2)
        for y in range(int(top), picture.height):
            picture.put(x, y, color if y < horizon + 30 else shade(color, 0.85))


def city(picture, cx, base):
    picture.rect(cx - 80, base - 40, cx + 80, base, WALL)
    for x in range(int(cx - 80), int(cx + 81), 16):
        picture.rect(x, base - 48, x + 7, base - 40, WALL)
    picture.rect(cx - 20, base - 70, cx + 20, base - 40, shade(WALL, 0.9))
    for step in range(8):
        picture.rect(cx - 30 + step, base - 78 + step, cx + 30 - step, base - 78 + step, ROOF)
    picture.rect(cx - 10, base - 22, cx + 10, base, OUTLINE)


def banners(picture, rng, base):
    for k in range(6):
        x = 50 + k * 55 + rng.randint(-6, 6)
        picture.line(x, base, x, base - 70, OUTLINE, width=2)
        cloth = (rng.randint(150, 230), rng.randint(30, 90), rng.randint(30, 90), 255)
        picture.rect(x + 1, base - 70, x + 24, base - 52, cloth)


def mountain_pass(picture, base):
    for side, sign in ((60, 1), (324, -1)):
        for y in range(int(base) - 110, int(base)):
            width = (y - (base - 110)) * 0.9
            picture.rect(side - width * (1 if sign > 0 else 0), y, side + width * (0 if sign > 0 else 1), y,
                         (110, 100, 90, 255))
    picture.rect(170, base - 36, 214, base, WALL)
    picture.rect(164, base - 44, 220, base - 36, ROOF)


def rider(picture, x, base, coat, facing):
    picture.rect(x - 18, base - 26, x + 18, base - 12, (110, 70, 40, 255))
    picture.rect(x + 14 * facing, base - 34, x + 24 * facing, base - 20, (110, 70, 40, 255))
    for leg in (-14, -6, 8, 14):
        picture.rect(x + leg, base - 12, x + leg + 2, base, (90, 55, 30, 255))
    picture.rect(x - 5, base - 46, x + 5, base - 26, coat)
    picture.disc(x, base - 51, 5, (232, 190, 150, 255))
    picture.line(x, base - 44, x + 34 * facing, base - 66, (200, 205, 215, 255), width=2)


def riders(picture, rng, base):
    rider(picture, 130, base, (rng.randint(40, 80), rng.randint(120, 160), rng.randint(60, 90), 255), 1)
    rider(picture, 254, base, (rng.randint(150, 200), rng.randint(30, 60), rng.randint(30, 60), 255), -1)


def fire(picture, rng, base):
    city(picture, 192, base)
    for _ in range(14):
        x, r = rng.randint(110, 274), rng.randint(6, 14)
        picture.disc(x, base - 60 - rng.randint(0, 30), r, FLAME)
        picture.disc(x, base - 66 - rng.randint(0, 30), r * 0.5, (250, 210, 90, 255))


def arrows(picture, rng, base):
    rider(picture, 192, base, (180, 50, 40, 255), 1)
    for _ in range(10):
        x, y = rng.randint(20, 360), rng.randint(20, int(base) - 60)
        picture.line(x, y, x + 18, y + 10, OUTLINE, width=1)


def boats(picture, rng, base):
    for y in range(int(base) - 20, picture.height):
        for x in range(picture.width):
            picture.put(x, y, (70, 110, 160, 255))
    for k in range(4):
        x = 60 + k * 85 + rng.randint(-8, 8)
        picture.rect(x - 24, base - 14, x + 24, base - 4, (110, 70, 40, 255))
        picture.line(x, base - 14, x, base - 56, OUTLINE, width=2)
        picture.rect(x + 1, base - 54, x + 20, base - 24, (230, 220, 190, 255))


def hut(picture, base):
    picture.rect(160, base - 36, 224, base, (170, 140, 90, 255))
    for step in range(22):
        picture.rect(150 + step, base - 58 + step, 234 - step, base - 58 + step, (150, 120, 60, 255))
    picture.rect(186, base - 20, 198, base, OUTLINE)
    for x in (90, 110, 280, 300):
        picture.rect(x - 2, base - 60, x + 2, base, (60, 110, 60, 255))
        picture.disc(x, base - 64, 12, (70, 140, 70, 255))


def throne(picture, base):
    picture.rect(150, base - 24, 234, base, (160, 40, 40, 255))
    picture.rect(166, base - 90, 218, base - 24, (200, 160, 60, 255))
    picture.rect(176, base - 80, 208, base - 34, (170, 40, 40, 255))
    picture.disc(192, base - 100, 10, (240, 210, 90, 255))


def event_picture(rng, motif, time):
    picture = Canvas(WIDTH, HEIGHT)
    horizon = 120
    sky(picture, time, horizon)
    if time == "night":
        picture.disc(320, 36, 14, (235, 230, 200, 255))
    else:
        picture.disc(320, 36, 16, (250, 230, 160, 255))
    hills(picture, rng, horizon, (95, 140, 80, 255) if time == "day" else (70, 90, 70, 255))
    base = HEIGHT - 24
    if motif == "city":
        city(picture, 192, base)
    elif motif == "banners":
        banners(picture, rng, base)
    elif motif == "pass":
        mountain_pass(picture, base)
    elif motif == "riders":
        riders(picture, rng, base)
    elif motif == "fire":
        fire(picture, rng, base)
    elif motif == "arrows":
        arrows(picture, rng, base)
    elif motif == "boats":
        boats(picture, rng, base)
    elif motif == "hut":
        hut(picture, base)
    elif motif == "throne":
        throne(picture, base)
    # A frame, dark like the outlines.
    for x in range(WIDTH):
        for y in (0, 1, HEIGHT - 2, HEIGHT - 1):
            picture.pixels[y][x] = OUTLINE
    for y in range(HEIGHT):
        for x in (0, 1, WIDTH - 2, WIDTH - 1):
            picture.pixels[y][x] = OUTLINE
    return picture


def background(rng, time):
    picture = Canvas(640, 360)
    sky(picture, time, 220)
    hills(picture, rng, 220, (80, 110, 75, 255))
    return picture


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--out", default="content/kqmq2/Shape/Events")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, motif, time in EVENTS:
        (out / (name + ".png")).write_bytes(event_picture(rng, motif, time).png())
    (out / "BG01.png").write_bytes(background(rng, "day").png())
    (out / "BG02.png").write_bytes(background(rng, "dusk").png())


if __name__ == "__main__":
    main()
