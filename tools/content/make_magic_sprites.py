#!/usr/bin/env python3
"""Draws the frames of the general skills' effects: coloured bursts, water spouts and bubbles, tubs and their
splinters, fires, and the pieces of the moving skills (orbs, stones, ice, swords, wings, oxen, carts, spears, the
hole and the figures). A few small frames each; the same seed gives the same files, byte for byte.

Files under content/kqmq2/Shape/Magic/: Water/w0..w3 and Water/p0..p1 (spout and bubble), Tub/t0..t1 and
Tub/s0..s1 (tub and splinter), Burst/x0..x2 (flash), Fire/f0..f2 (flames), Orb/o0..o1 (projectile), Stone/r0..r1,
Ice/i0..i1, Sword/d0..d15 (a sword pointing in each of 16 directions, 22.5 degrees apart from +x toward the
viewer), Wing/g0..g1 and Wing/b0 (wing and its base), Ox/c0..c1, Cart/a0..a1, Spear/p0..p2 (rising), Hole/h0..h1
(circle) and Hole/l0..l1 (thunder), Figure/m0..m15 (standing figures, one colour each). Beside the folder,
content/kqmq2/Shape/Shadow.png is the hole's shadow.
Thunder/b0..b2 (bolts) and Thunder/h0..h1 (the flash on a struck man), Dragon/d0..d1, Dragon/y0..y1 and
Dragon/t0..t1 (head, body, tail), Block/k0..k1, Light/l0..l2 (pillars of light) and Light/g0..g1 (ground
strikes), Arrow/a0..a1, and the frames that skills name directly: MAGIC/018/m018E074-2..5 (explosion),
magic/010/M010swa1..3 (drops) and M010swb1..4 (stones). The blast ring KillCircle/k0..k3 is the battle
generals' own (make_battle_generals.py). Bolt/b0..b1 (a flying bolt), Ring/r0..r2 (a spreading ring), Pillar/p0..p1
(a column of light), Strike/s0..s1 (a falling streak), Slash/a0..a4 (five sweeps), Fireball/b0..b1,
Wave/m012fans0001..0008 (a charging wave and its afterimages share these frames) and CircleSword/d00..d15 (a sword
pointing in sixteen directions, 22.5 degrees apart).

Run from the repository root: python3 tools/content/make_magic_sprites.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random

from make_troop_sprites import OUTLINE, Canvas, shade

SIZE = 24
WOOD_ARROW = (120, 80, 40, 255)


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


def orb(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 12, 6 + frame, (120, 200, 255, 200))
    picture.disc(12, 12, 3, (240, 250, 255, 255))
    return picture


def stone(rng, frame):
    picture = Canvas(SIZE, SIZE)
    grey = 110 + frame * 20
    picture.disc(12, 12, 7, (grey, grey - 10, grey - 25, 255))
    for _ in range(3):
        picture.disc(rng.randint(8, 16), rng.randint(8, 16), 1, (grey - 50, grey - 55, grey - 60, 255))
    picture.outline(OUTLINE)
    return picture


def ice(frame):
    picture = Canvas(SIZE, SIZE)
    for i in range(3):
        x = 6 + i * 6
        top = 4 + ((i + frame) % 2) * 4
        picture.line(x, SIZE - 2, x + 2, top, (190, 230, 255, 255), width=3)
    picture.outline((60, 120, 180, 255))
    return picture


def sword(direction):
    picture = Canvas(SIZE, SIZE)
    angle = direction * math.pi / 8
    dx, dy = math.cos(angle), math.sin(angle)
    c = SIZE / 2
    picture.line(c - dx * 9, c - dy * 9, c + dx * 9, c + dy * 9, (215, 225, 235, 255), width=2)
    picture.line(c - dx * 5 - dy * 3, c - dy * 5 + dx * 3, c - dx * 5 + dy * 3, c - dy * 5 - dx * 3,
                 (160, 120, 40, 255), width=2)
    return picture


def wing(frame):
    picture = Canvas(SIZE, SIZE)
    for i in range(4):
        picture.line(12, 12, 2 + i * 2, 4 + frame * 2 + i * 2, (250, 250, 240, 255), width=2)
        picture.line(12, 12, 22 - i * 2, 4 + frame * 2 + i * 2, (250, 250, 240, 255), width=2)
    return picture


def wing_base():
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 12, 8, (200, 220, 255, 120))
    return picture


def ox(frame):
    picture = Canvas(SIZE, SIZE)
    body = (120, 80, 50, 255)
    picture.rect(4, 8, 17, 15, body)
    picture.rect(17, 6, 21, 11, body)
    for x in (5, 9, 13, 16):
        picture.rect(x, 16, x + 1, 19 + (frame if x % 2 else 1 - frame), shade(body, 0.6))
    picture.outline(OUTLINE)
    return picture


def cart(frame, wood):
    picture = Canvas(SIZE, SIZE)
    picture.rect(3, 7, 20, 14, wood)
    for cx in (7, 16):
        picture.disc(cx, 17, 3, shade(wood, 0.5))
        picture.put(cx + (1 if frame else -1), 17, (230, 230, 230, 255))
    picture.outline(OUTLINE)
    return picture


def spear(frame):
    picture = Canvas(SIZE, SIZE)
    top = SIZE - 4 - frame * 8
    picture.line(12, SIZE - 1, 12, top, (130, 100, 60, 255), width=2)
    picture.line(10, top + 3, 12, top - 3, (220, 225, 235, 255), width=2)
    picture.line(14, top + 3, 12, top - 3, (220, 225, 235, 255), width=2)
    return picture


def hole_circle(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 12, 10, (60, 20, 90, 200))
    picture.disc(12, 12, 6 - frame * 2, (10, 0, 20, 255))
    return picture


def thunder(rng):
    picture = Canvas(SIZE, SIZE)
    x = 12
    for y in range(0, SIZE - 4, 4):
        nx = x + rng.randint(-3, 3)
        picture.line(x, y, nx, y + 4, (255, 255, 150, 255), width=2)
        x = nx
    return picture


def bolt(rng, frame):
    picture = Canvas(SIZE, SIZE)
    x = 12 + rng.randint(-3, 3)
    for y in range(0, SIZE, 4):
        nx = x + rng.randint(-3, 3)
        picture.line(x, y, nx, y + 4, (200, 210, 255, 255), width=2 if frame else 1)
        x = nx
    return picture


def figure(index):
    picture = Canvas(SIZE, SIZE)
    hue = index / 16 * 2 * math.pi
    color = (int(150 + 90 * math.cos(hue)), int(150 + 90 * math.cos(hue + 2.1)), int(150 + 90 * math.cos(hue + 4.2)),
             255)
    picture.disc(12, 5, 3, (240, 210, 170, 255))
    picture.rect(8, 9, 15, 18, color)
    picture.rect(8, 19, 10, 22, shade(color, 0.6))
    picture.rect(13, 19, 15, 22, shade(color, 0.6))
    picture.outline(OUTLINE)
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


def shadow():
    picture = Canvas(SIZE, SIZE)
    for y in range(6, 18):
        half = int(11 * math.sqrt(max(0.0, 1 - ((y - 12) / 6) ** 2)))
        picture.rect(12 - half, y, 11 + half, y, (0, 0, 0, 140))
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


def falling_stone(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 4 + frame * 5, 5 + min(frame, 2), (130, 125, 115, 255))
    picture.outline(OUTLINE)
    return picture


def drop(frame):
    picture = Canvas(SIZE, SIZE)
    picture.disc(12, 6 + frame * 6, 3 + frame, (90, 150, 230, 255))
    return picture


def flying_bolt(frame):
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


def light_column(frame, color):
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


def circle_sword(direction):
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
        "Orb": [(f"o{i}", orb(i)) for i in range(2)],
        "Stone": [(f"r{i}", stone(rng, i)) for i in range(2)],
        "Ice": [(f"i{i}", ice(i)) for i in range(2)],
        "Sword": [(f"d{i}", sword(i)) for i in range(16)],
        "Wing": [(f"g{i}", wing(i)) for i in range(2)] + [("b0", wing_base())],
        "Ox": [(f"c{i}", ox(i)) for i in range(2)],
        "Cart": [(f"a{i}", cart(i, wood)) for i in range(2)],
        "Spear": [(f"p{i}", spear(i)) for i in range(3)],
        "Hole": [(f"h{i}", hole_circle(i)) for i in range(2)] + [(f"l{i}", thunder(rng)) for i in range(2)],
        "Figure": [(f"m{i}", figure(i)) for i in range(16)],
        "Thunder": [(f"b{i}", bolt(rng, i % 2)) for i in range(3)]
        + [(f"h{i}", burst(rng, i, (220, 225, 255, 255))) for i in range(2)],
        "Dragon": [(f"{name}{i}", dragon(part, i)) for part, name in enumerate("dyt") for i in range(2)],
        "Block": [(f"k{i}", block(i)) for i in range(2)],
        "Light": [(f"l{i}", pillar(i, (250, 240, 150, 200))) for i in range(3)]
        + [(f"g{i}", burst(rng, i + 1, (255, 250, 190, 255))) for i in range(2)],
        "Arrow": [(f"a{i}", arrow(i)) for i in range(2)],
        "Bolt": [(f"b{i}", flying_bolt(i)) for i in range(2)],
        "Ring": [(f"r{i}", ring(i, (170, 220, 255, 220))) for i in range(3)],
        "Pillar": [(f"p{i}", light_column(i, (250, 210, 90, 220))) for i in range(2)],
        "Strike": [(f"s{i}", streak(i)) for i in range(2)],
        "Slash": [(f"a{i}", slash(i)) for i in range(5)],
        "Fireball": [(f"b{i}", fireball(i)) for i in range(2)],
        "Wave": [(f"m012fans{i + 1:04d}", wave(i)) for i in range(8)],
        "CircleSword": [(f"d{i:02d}", circle_sword(i)) for i in range(16)],
    }
    # Frames that skills name by their own paths, outside the Magic folder.
    direct = {
        "MAGIC/018": [(f"m018E074-{i}", burst(rng, 5 - i, (250, 120, 30, 255))) for i in range(2, 6)],
        "magic/010": [(f"M010swa{i}", drop(i - 1)) for i in range(1, 4)]
        + [(f"M010swb{i}", falling_stone(i - 1)) for i in range(1, 5)],
    }
    for folder, pictures in direct.items():
        (pathlib.Path(args.out) / folder).mkdir(parents=True, exist_ok=True)
        for name, picture in pictures:
            (pathlib.Path(args.out) / folder / f"{name}.png").write_bytes(picture.png())
    for folder, pictures in frames.items():
        (magic / folder).mkdir(parents=True, exist_ok=True)
        for name, picture in pictures:
            (magic / folder / f"{name}.png").write_bytes(picture.png())
    (pathlib.Path(args.out) / "Shadow.png").write_bytes(shadow().png())


if __name__ == "__main__":
    main()
