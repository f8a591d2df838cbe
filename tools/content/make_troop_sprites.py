#!/usr/bin/env python3
"""Draws the demo troop and its flag as PNG frames under content/kqmq2/Shape/Army/.

A troop is a spearman in the faction's colour, walking in six facings (LU, LM, LD, RD, RM, RU: left or right, up,
level or down), four frames each: Troop/<facing><frame>.png. The flag waves in four frames: Flag/flag<frame>.png.
Flat colours, a dark outline, readable at a glance. The same seed gives the same files, byte for byte.

Run from the repository root: python3 tools/content/make_troop_sprites.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random
import struct
import zlib

SIZE = 48
FLAG_W, FLAG_H = 28, 44
FACINGS = ["LU", "LM", "LD", "RD", "RM", "RU"]
FRAMES = 4

OUTLINE = (30, 24, 20, 255)
SKIN = (232, 190, 150, 255)
WOOD = (120, 80, 40, 255)
STEEL = (200, 205, 215, 255)
DARK = (60, 50, 45, 255)


class Canvas:
    """RGBA pixels, row 0 at the top as PNG stores them."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def put(self, x, y, color):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = color

    def disc(self, cx, cy, r, color):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, color)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.put(x, y, color)

    def line(self, x0, y0, x1, y1, color, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            if width <= 1:
                self.put(x, y, color)
            else:
                self.disc(x, y, width / 2, color)

    def outline(self, color):
        """A one-pixel dark edge around everything drawn."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if self.pixels[y][x][3] != 0:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < self.width and 0 <= ny < self.height and self.pixels[ny][nx][3] != 0 \
                            and self.pixels[ny][nx] != color:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.pixels[y][x] = color

    def mirrored(self):
        other = Canvas(self.width, self.height)
        other.pixels = [list(reversed(row)) for row in self.pixels]
        return other

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        head = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def shade(color, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in color[:3]) + (255,)


def soldier(facing, frame, coat):
    """A spearman facing right (RU, RM, RD); the left facings are their mirror images."""
    c = Canvas(SIZE, SIZE)
    tilt = {"RU": -1, "RM": 0, "RD": 1}[facing]
    phase = frame * math.pi / 2
    stride = math.sin(phase) * 4
    bob = abs(math.cos(phase)) * 1.5
    hip_x, hip_y = 22, 31 - bob
    # Legs, the far one darker, swinging against each other.
    for sign, tone in ((-1, 0.7), (1, 1.0)):
        foot_x = hip_x + sign * stride
        c.line(hip_x, hip_y, foot_x, 42, shade(DARK, tone), 3)
        c.rect(foot_x - 1, 42, foot_x + 2, 43, shade(DARK, tone * 0.8))
    # Body and belt.
    c.rect(hip_x - 5, hip_y - 11, hip_x + 5, hip_y, coat)
    c.rect(hip_x - 5, hip_y - 2, hip_x + 5, hip_y - 1, shade(coat, 0.55))
    # The head: a face seen from the front (down), the side (level) or the back (up), under a helmet.
    head_y = hip_y - 16
    c.disc(hip_x + 1, head_y, 4.5, SKIN if tilt >= 0 else shade(DARK, 1.3))
    if tilt >= 0:
        c.put(hip_x + 3, head_y - 1, OUTLINE)
        if tilt > 0:
            c.put(hip_x - 1, head_y - 1, OUTLINE)
    c.rect(hip_x - 4, head_y - 5, hip_x + 5, head_y - 3, shade(coat, 0.6))
    # The spear, held ahead and tilted with the facing, swinging a little with the stride.
    hand_x, hand_y = hip_x + 6, hip_y - 7
    tip_x, tip_y = hand_x + 15, hand_y - 4 + tilt * 9 + stride * 0.3
    c.line(hand_x - 8, hand_y + 6 - tilt * 4, tip_x, tip_y, WOOD, 1.5)
    c.line(tip_x - 3, tip_y + 2 - tilt, tip_x + 1, tip_y - 1, STEEL, 2)
    c.disc(hand_x, hand_y, 1.8, SKIN)
    # A round shield on the near side when seen from the front or the side.
    if tilt >= 0:
        c.disc(hip_x - 3, hip_y - 6, 4.5, shade(coat, 1.25))
        c.disc(hip_x - 3, hip_y - 6, 1.5, STEEL)
    c.outline(OUTLINE)
    return c


def flag(frame, cloth):
    c = Canvas(FLAG_W, FLAG_H)
    c.rect(2, 2, 3, FLAG_H - 1, WOOD)
    c.disc(2.5, 2, 2, STEEL)
    phase = frame * math.pi / 2
    for x in range(4, FLAG_W - 1):
        t = (x - 4) / (FLAG_W - 5)
        wave = math.sin(phase + t * 5) * 2.5 * t
        top, bottom = 5 + wave, 20 + wave - t * 2
        for y in range(int(top), int(bottom) + 1):
            light = 1.1 if math.cos(phase + t * 5) > 0 else 0.85
            c.put(x, y, shade(cloth, light))
    # A pale square with a mark, the banner's device.
    mid = 4 + (FLAG_W - 5) // 2
    wave = math.sin(phase + 0.5 * 5) * 1.2
    c.rect(mid - 3, 9 + wave, mid + 3, 15 + wave, (240, 230, 200, 255))
    c.rect(mid - 1, 10 + wave, mid, 14 + wave, shade(cloth, 0.5))
    c.outline(OUTLINE)
    return c


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--out", default="content/kqmq2/Shape/Army")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    # The faction colour: a strong red, varied a little by the seed.
    coat = (rng.randint(170, 210), rng.randint(40, 70), rng.randint(35, 60), 255)
    out = pathlib.Path(args.out)
    (out / "Troop").mkdir(parents=True, exist_ok=True)
    (out / "Flag").mkdir(parents=True, exist_ok=True)
    for facing in FACINGS:
        for frame in range(FRAMES):
            right = "R" + facing[1]
            picture = soldier(right, frame, coat)
            if facing[0] == "L":
                picture = picture.mirrored()
            (out / "Troop" / f"{facing}{frame}.png").write_bytes(picture.png())
    for frame in range(FRAMES):
        (out / "Flag" / f"flag{frame}.png").write_bytes(flag(frame, coat).png())


if __name__ == "__main__":
    main()
