#!/usr/bin/env python3
"""Draws the demo world map and what goes with it under content/kqmq2/Shape/.

- MAP/CHINAMAP.png: the map picture, a land of plains, forests, hills, dry steppe and two great rivers with the
  roads of the first era drawn on it. It is half the map's size in pixels; its .meta gives two map units a pixel,
  so the sprite covers the whole map (2400 x 1800 units, the map size of the global config).
- Map/CHINAMAP1..4.png: the terrain pictures of the four seasons, 640 x 480, the same land in the flat colours of
  the terrain colour table (Config/Extend/TerrainColor), each season shifted a little. The battle set-up reads
  the terrain of a battle's place from them, so every colour must still be read as its own terrain.
- Map/City01..04.png: the city sprites of the four city sizes, a walled town that grows towers and a keep.

Map coordinates have their origin at the top-left corner of the picture, y growing downward; PNG rows run the
same way. The same seed gives the same files, byte for byte.

Run from the repository root: python3 tools/content/make_map_pictures.py [--seed N] [--out DIR]
"""

import argparse
import math
import pathlib
import random
import re
import struct
import zlib

from make_troop_sprites import Canvas, OUTLINE, shade

MAP_W, MAP_H = 2400, 1800
PICTURE_SCALE = 0.5
TERRAIN_W, TERRAIN_H = 640, 480
CONFIG = pathlib.Path("content/kqmq2/Config")

PLAIN, FOREST, HILLS, RIVER, STEPPE = "0", "2", "3", "4", "5"
# How each season moves the terrain colours (spring, summer, autumn, winter), per channel.
SEASON_SHIFT = [(0, 0, 0), (-10, 0, -8), (14, -6, -10), (16, 0, 18)]
ROAD = (150, 108, 62, 255)
ROAD_CLOSED = (110, 90, 80, 255)


def terrain_colours():
    """The terrain table's rows in order: (Sequence, (r, g, b))."""
    text = (CONFIG / "Extend" / "TerrainColor.xml").read_text(encoding="utf-8")
    rows = re.findall(r'Sequence="([^"]*)"[^>]*Color="(\d+),(\d+),(\d+)"', text)
    return [(seq, (int(r), int(g), int(b))) for seq, r, g, b in rows]


def read_of(colours, pixel):
    """The terrain the battle set-up reads for a pixel: the first row within 50 on every channel."""
    for seq, colour in colours:
        if all(abs(a - b) < 50 for a, b in zip(colour, pixel)):
            return seq
    return None


class Noise:
    """Value noise on a lattice, smoothly interpolated, summed over octaves into 0..1."""

    def __init__(self, rng, cell, octaves=4):
        self.cell, self.octaves = cell, octaves
        self.lattice = [rng.random() for _ in range(256 * 256)]

    def _value(self, x, y):
        x0, y0 = math.floor(x), math.floor(y)
        tx, ty = x - x0, y - y0
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        at = lambda i, j: self.lattice[(j & 255) * 256 + (i & 255)]
        top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx
        bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx
        return top + (bottom - top) * ty

    def __call__(self, x, y):
        total, weight, amplitude, scale = 0.0, 0.0, 1.0, 1.0 / self.cell
        for _ in range(self.octaves):
            total += self._value(x * scale, y * scale) * amplitude
            weight += amplitude
            amplitude *= 0.5
            scale *= 2
        return total / weight


def river_distance(x, y, course):
    """Distance from (x, y) to a river running west to east along course(x)."""
    return abs(y - course(x))


def land(rng):
    """The terrain class and a shading value in 0..1 at every cell of the terrain grid."""
    height = Noise(rng, 420)
    wet = Noise(rng, 520)
    north = lambda x: 600 + 90 * math.sin(x / 330.0 + 0.6) + 40 * math.sin(x / 97.0)
    south = lambda x: 1250 + 110 * math.sin(x / 410.0 + 2.1) + 45 * math.sin(x / 131.0)
    grid = []
    for row in range(TERRAIN_H):
        y = (row + 0.5) * MAP_H / TERRAIN_H
        cells = []
        for column in range(TERRAIN_W):
            x = (column + 0.5) * MAP_W / TERRAIN_W
            h, m = height(x, y), wet(x, y)
            # The west rises into hills, the north-west dries into steppe.
            h += 0.18 * max(0.0, 1 - x / 900)
            dry = max(0.0, 1 - x / 1100) * max(0.0, 1 - y / 1100)
            if river_distance(x, y, north) < 22 or river_distance(x, y, south) < 28:
                kind = RIVER
            elif h > 0.64:
                kind = HILLS
            elif dry - m * 0.5 > 0.25:
                kind = STEPPE
            elif m > 0.58:
                kind = FOREST
            else:
                kind = PLAIN
            cells.append((kind, h))
        grid.append(cells)
    return grid


def terrain_picture(grid, colours, season):
    table = dict(colours)
    shift = SEASON_SHIFT[season]
    canvas = Canvas(TERRAIN_W, TERRAIN_H)
    for row, cells in enumerate(grid):
        for column, (kind, _) in enumerate(cells):
            colour = tuple(max(0, min(255, c + s)) for c, s in zip(table[kind], shift))
            canvas.pixels[row][column] = colour + (255,)
    return canvas


def map_picture(grid, colours, roads):
    table = dict(colours)
    width, height = int(MAP_W * PICTURE_SCALE), int(MAP_H * PICTURE_SCALE)
    canvas = Canvas(width, height)
    for y in range(height):
        cells = grid[y * TERRAIN_H // height]
        line = canvas.pixels[y]
        for x in range(width):
            kind, h = cells[x * TERRAIN_W // width]
            # Light from the north-west: higher ground lighter, in a few steps so the picture stays flat.
            factor = 0.86 + round(h * 6) / 6 * 0.26
            line[x] = shade(table[kind] + (255,), factor)
    for start, end, closed, points in roads:
        scaled = [(px * PICTURE_SCALE, py * PICTURE_SCALE) for px, py in points]
        for (x0, y0), (x1, y1) in zip(scaled, scaled[1:]):
            if closed:
                steps = max(1, int(math.hypot(x1 - x0, y1 - y0) / 6))
                for i in range(0, steps, 2):
                    a, b = i / steps, (i + 1) / steps
                    canvas.line(x0 + (x1 - x0) * a, y0 + (y1 - y0) * a, x0 + (x1 - x0) * b, y0 + (y1 - y0) * b,
                                ROAD_CLOSED, 2)
            else:
                canvas.line(x0, y0, x1, y1, ROAD, 2)
    return canvas


def first_era_roads():
    text = (CONFIG / "kq02" / "Times1_Path.xml").read_text(encoding="utf-8")
    roads = []
    for start, end, length, point in re.findall(
            r'Start="([^"]*)" End="([^"]*)" Length="([^"]*)" Point="([^"]*)"', text):
        points = [tuple(float(v) for v in piece.split(",")[:2]) for piece in point.split(" ") if "," in piece]
        roads.append((start, end, length == "30000", points))
    return roads


def city(level, rng):
    """A walled town: the wall grows with the level, towers at its corners from level 2, a keep at level 4."""
    side = 14 + level * 5
    size = side + 8
    canvas = Canvas(size, size)
    stone = (rng.randint(176, 188), rng.randint(164, 174), rng.randint(140, 150), 255)
    roof = (168, 52, 40, 255)
    lo, hi = 4, 4 + side - 1
    canvas.rect(lo, lo + 3, hi, hi, stone)
    canvas.rect(lo + 2, lo + 5, hi - 2, hi - 2, shade(stone, 0.8))
    for x in range(lo, hi + 1, 3):
        canvas.put(x, lo + 2, stone)
    gate = (lo + hi) / 2
    canvas.rect(gate - 2, hi - 4, gate + 2, hi, (70, 50, 36, 255))
    if level >= 2:
        for cx, cy in ((lo, lo + 3), (hi, lo + 3), (lo, hi), (hi, hi)):
            canvas.rect(cx - 2, cy - 2, cx + 2, cy + 2, shade(stone, 1.08))
    if level >= 3:
        canvas.rect(gate - 5, lo + 6, gate + 5, lo + 11, shade(stone, 1.1))
        canvas.rect(gate - 6, lo + 4, gate + 6, lo + 6, roof)
    if level >= 4:
        canvas.rect(gate - 3, lo, gate + 3, lo + 4, roof)
        canvas.rect(gate - 1, lo - 3, gate + 1, lo, shade(roof, 0.8))
    canvas.outline(OUTLINE)
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--out", default="content/kqmq2/Shape")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    out = pathlib.Path(args.out)
    (out / "MAP").mkdir(parents=True, exist_ok=True)
    (out / "Map").mkdir(parents=True, exist_ok=True)
    colours = terrain_colours()
    grid = land(rng)
    for season in range(4):
        picture = terrain_picture(grid, colours, season)
        for row in picture.pixels:
            for pixel in set(row):
                wanted = next(kind for kind, colour in colours
                              if tuple(max(0, min(255, c + s)) for c, s in zip(colour, SEASON_SHIFT[season]))
                              == pixel[:3])
                assert read_of(colours, pixel[:3]) == wanted, (season, pixel, wanted)
        (out / "Map" / f"CHINAMAP{season + 1}.png").write_bytes(picture.png())
    (out / "MAP" / "CHINAMAP.png").write_bytes(map_picture(grid, colours, first_era_roads()).png())
    (out / "MAP" / "CHINAMAP.png.meta").write_text(f'<Sprite pixelsPerUnit="{PICTURE_SCALE}"/>\n')
    for level in range(1, 5):
        (out / "Map" / f"City{level:02d}.png").write_bytes(city(level, rng).png())


if __name__ == "__main__":
    main()
