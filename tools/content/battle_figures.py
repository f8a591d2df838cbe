"""The battle's men as flat-coloured figures: a man on foot or in the saddle, a horse, and the weapons they hold.

Everything is drawn facing positive x in figure space (x ahead, y up, the feet or hooves at the origin) and put on a
canvas whose centre is the origin, since a sprite's pivot is the centre of its picture: a man's feet stand on the
spot where the battle places him. The six facings of the house style (LU, LM, LD, RD, RM, RU) come from the tilt
of the right-hand ones (up, level, down) and their mirror images.

A pose is a dict of the few numbers that move: where the feet and the hip are, how far the body leans, the angles
of the arms and of the weapon, and how far the whole figure has fallen over backward.
"""

import math

from make_troop_sprites import OUTLINE, Canvas, shade

FACINGS = ["LU", "LM", "LD", "RD", "RM", "RU"]
TILT = {"U": -1, "M": 0, "D": 1}

SKIN = (232, 190, 150, 255)
HAIR = (40, 30, 28, 255)
WOOD = (120, 80, 40, 255)
STEEL = (205, 210, 222, 255)
DARK = (60, 50, 45, 255)
GOLD = (225, 185, 60, 255)


class FigureCanvas(Canvas):
    """A canvas drawn in figure space: `scale` pixels a unit, the origin at the picture's centre, y up, and the
    whole drawing turned by `fall` radians about the origin (positive turns a right-facing man onto his back)."""

    def __init__(self, width, height, scale=1.0):
        super().__init__(width, height)
        self.scale = scale
        self.fall = 0.0
        self.lift = 0.0

    def at(self, x, y):
        c, s = math.cos(self.fall), math.sin(self.fall)
        rx, ry = x * c - y * s, x * s + y * c + self.lift
        return self.width / 2 + rx * self.scale, self.height / 2 - ry * self.scale

    def polygon(self, points, color):
        pts = [self.at(x, y) for x, y in points]
        top = max(0, int(math.floor(min(p[1] for p in pts))))
        bottom = min(self.height - 1, int(math.ceil(max(p[1] for p in pts))))
        for row in range(top, bottom + 1):
            yc = row + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    crossings.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for a, b in zip(crossings[::2], crossings[1::2]):
                for col in range(max(0, int(round(a))), min(self.width, int(round(b)))):
                    self.pixels[row][col] = color

    def dot(self, x, y, r, color):
        cx, cy = self.at(x, y)
        self.disc(cx - 0.5, cy - 0.5, r * self.scale, color)

    def bar(self, p0, p1, width, color):
        """A stroke of the given width with round ends."""
        (x0, y0), (x1, y1) = p0, p1
        length = math.hypot(x1 - x0, y1 - y0) or 1.0
        nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], color)
        self.dot(x0, y0, width / 2, color)
        self.dot(x1, y1, width / 2, color)

    def oval(self, cx, cy, rx, ry, color, angle=0.0):
        steps = 20
        ca, sa = math.cos(angle), math.sin(angle)
        pts = []
        for i in range(steps):
            t = 2 * math.pi * i / steps
            x, y = rx * math.cos(t), ry * math.sin(t)
            pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
        self.polygon(pts, color)

    def outline(self, color):
        """The house style's dark edge, looked for only around what has been drawn."""
        rows = [y for y in range(self.height) if any(p[3] for p in self.pixels[y])]
        if not rows:
            return
        cols = [x for x in range(self.width) if any(self.pixels[y][x][3] for y in rows)]
        y0, y1 = max(0, rows[0] - 1), min(self.height - 1, rows[-1] + 1)
        x0, x1 = max(0, cols[0] - 1), min(self.width - 1, cols[-1] + 1)
        edge = []
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if self.pixels[y][x][3]:
                    continue
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < self.width and 0 <= ny < self.height and self.pixels[ny][nx][3] \
                            and self.pixels[ny][nx] != color:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.pixels[y][x] = color


def point(origin, length, angle):
    return origin[0] + length * math.cos(angle), origin[1] + length * math.sin(angle)


def joints(pose):
    """The points of a man in figure space from his pose."""
    hip = (pose.get("hip_x", 0.0), pose.get("hip_y", 26.0))
    lean = pose.get("lean", 0.0)
    up = math.pi / 2 - lean
    shoulder = point(hip, 22, up)
    head = point(shoulder, 9, up)
    front_hand = point(shoulder, 17, pose.get("arm", -0.6))
    back_hand = point(shoulder, 15, pose.get("back_arm", -1.9))
    return hip, shoulder, head, front_hand, back_hand


def draw_man(c, pose, look, tilt, seated=False):
    """A man: legs, body, the far arm, head and headgear, the near arm. `look` holds his colours and kind."""
    hip, shoulder, head, front_hand, back_hand = joints(pose)
    coat = look["coat"]
    spread = 1 - 0.3 * abs(tilt)
    legs = look.get("legs", DARK)
    if seated:
        for side, tone in ((-1, 0.7), (1, 1.0)):
            knee = (hip[0] + 9, hip[1] - 6 + side * tilt)
            foot = (hip[0] + 6, hip[1] - 20 + side * tilt)
            c.bar(hip, knee, 6, shade(legs, tone))
            c.bar(knee, foot, 5, shade(legs, tone))
            c.bar(foot, (foot[0] + 4, foot[1]), 3, shade(DARK, tone * 0.8))
    else:
        for foot_x, tone, lift in ((pose.get("back_foot", -5.0), 0.7, -tilt), (pose.get("front_foot", 5.0), 1.0, 0)):
            foot = (hip[0] * 0.3 + foot_x * spread, lift * 1.5)
            knee = ((hip[0] + foot[0]) / 2 + 2, (hip[1] + foot[1]) / 2)
            c.bar(hip, knee, 6, shade(legs, tone))
            c.bar(knee, foot, 5, shade(legs, tone))
            c.bar(foot, (foot[0] + 4, foot[1]), 3, shade(DARK, tone * 0.8))
    # The far arm behind the body.
    c.bar(shoulder, back_hand, 5, shade(coat, 0.7))
    c.dot(*back_hand, 2.2, shade(SKIN, 0.85))
    # The body: a robe reaches the knees, a coat the hips.
    width = look.get("width", 1.0)
    skirt = look.get("robe", False) and not seated
    low = 10 if skirt else 0
    c.polygon([(hip[0] - 7 * width, hip[1] - low), (hip[0] + 7 * width, hip[1] - low),
               (shoulder[0] + 6 * width, shoulder[1]), (shoulder[0] - 6 * width, shoulder[1])], coat)
    c.bar((hip[0] - 6 * width, hip[1] + 2), (hip[0] + 6 * width, hip[1] + 2), 3, shade(coat, 0.55))
    if look.get("armour"):
        mid = ((hip[0] + shoulder[0]) / 2, (hip[1] + shoulder[1]) / 2 + 3)
        c.oval(mid[0], mid[1], 6 * width, 5, STEEL)
    c.dot(*head, 6.5, SKIN if tilt >= 0 else HAIR)
    if tilt >= 0:
        c.dot(head[0] + 3, head[1] + 1, 1, OUTLINE)
        if tilt > 0:
            c.dot(head[0] - 1, head[1] + 1, 1, OUTLINE)
    if look.get("beard"):
        c.oval(head[0] + 2, head[1] - 5, 4, 3, HAIR)
    draw_headgear(c, head, look, tilt)
    # The near arm in front of the body.
    c.bar(shoulder, front_hand, 5, shade(coat, 1.1))
    c.dot(*front_hand, 2.4, SKIN)


def draw_headgear(c, head, look, tilt):
    kind = look.get("head", "helmet")
    hx, hy = head
    trim = look.get("trim", shade(look["coat"], 0.6))
    if kind == "helmet":
        c.polygon([(hx - 7, hy + 2), (hx + 6, hy + 2), (hx + 4, hy + 7), (hx - 5, hy + 7)], trim)
    elif kind == "plume":
        c.polygon([(hx - 7, hy + 2), (hx + 6, hy + 2), (hx + 4, hy + 8), (hx - 5, hy + 8)], STEEL)
        c.bar((hx - 1, hy + 8), (hx - 6, hy + 15), 3, trim)
    elif kind == "cap":
        c.oval(hx - 1, hy + 4, 7, 3.5, trim)
    elif kind == "scholar":
        c.polygon([(hx - 5, hy + 3), (hx + 4, hy + 3), (hx + 3, hy + 12), (hx - 4, hy + 12)], HAIR)
        c.bar((hx - 6, hy + 11), (hx + 5, hy + 11), 2, trim)
    elif kind == "crown":
        c.polygon([(hx - 7, hy + 3), (hx + 6, hy + 3), (hx + 7, hy + 9), (hx - 8, hy + 9)], GOLD)
        c.bar((hx - 8, hy + 9), (hx + 7, hy + 9), 2, trim)
    elif kind == "bun":
        c.dot(hx, hy + 2, 6.5, HAIR)
        c.dot(hx - 5, hy + 7, 4, HAIR)
        c.bar((hx - 9, hy + 9), (hx - 1, hy + 5), 1.5, look.get("ornament", GOLD))
        if tilt >= 0:
            c.dot(hx + 1.5, hy - 1, 4.5, SKIN)
            c.dot(hx + 3, hy - 0.5, 1, OUTLINE)


def weapon_grip(pose, tilt):
    """The hand that holds the weapon and the weapon's direction."""
    front_hand = joints(pose)[3]
    return front_hand, pose.get("weapon", 0.2) - 0.25 * tilt


def draw_weapon(c, kind, hand, angle, size=1.0, string_hand=None, arrow=False):
    """A weapon held at `hand` and pointing along `angle`; a bow's string runs to `string_hand` when drawn."""
    if kind == "spear":
        butt, tip = point(hand, -12 * size, angle), point(hand, 32 * size, angle)
        c.bar(butt, tip, 2.2, WOOD)
        c.polygon([point(tip, 8 * size, angle), point(tip, 2, angle + 1.9), point(tip, 2, angle - 1.9)], STEEL)
    elif kind == "sword":
        tip = point(hand, 26 * size, angle)
        c.bar(point(hand, 3, angle), tip, 2.6, STEEL)
        c.bar(point(hand, 3, angle + 1.57), point(hand, 3, angle - 1.57), 2, GOLD)
    elif kind == "blade":
        butt, head = point(hand, -14 * size, angle), point(hand, 34 * size, angle)
        c.bar(butt, head, 2.4, WOOD)
        edge = point(head, 14 * size, angle)
        c.polygon([head, edge, point(edge, 5, angle - 1.9), point(head, 6, angle - 1.4)], STEEL)
    elif kind == "bow":
        top, bottom = point(hand, 16 * size, angle + 1.45), point(hand, 16 * size, angle - 1.45)
        bend = point(hand, 6, angle)
        c.bar(top, bend, 2, WOOD)
        c.bar(bend, bottom, 2, WOOD)
        nock = string_hand if string_hand is not None else point(hand, -3, angle)
        c.bar(top, nock, 0.8, (235, 230, 210, 255))
        c.bar(nock, bottom, 0.8, (235, 230, 210, 255))
        if arrow:
            c.bar(nock, point(hand, 10, angle), 1.2, WOOD)
            c.polygon([point(hand, 14, angle), point(hand, 10, angle + 0.3), point(hand, 10, angle - 0.3)], STEEL)


def draw_held(c, kind, pose, tilt, size=1.0):
    """The weapon of `kind` in the man's front hand as his pose holds it."""
    hand, angle = weapon_grip(pose, tilt)
    string_hand = joints(pose)[4] if pose.get("drawn") else None
    draw_weapon(c, kind, hand, angle, size, string_hand, pose.get("arrow", False))


def draw_shield(c, pose, look, tilt):
    if tilt < 0:
        return
    hip, shoulder = joints(pose)[0:2]
    x, y = (hip[0] + shoulder[0]) / 2 - 3 + pose.get("guard", 0), (hip[1] + shoulder[1]) / 2 + 1
    c.dot(x, y, 6, shade(look["coat"], 1.3))
    c.dot(x, y, 2, STEEL)


def draw_horse(c, pose, look, tilt):
    """A horse standing on the origin, its back at about 36 units."""
    length = 1 - 0.2 * abs(tilt)
    phase = pose.get("gait", 0.0)
    rear = pose.get("rear", 0.0)
    body = look.get("horse", (130, 85, 50, 255))
    far = shade(body, 0.75)
    c.fall += rear
    # Legs: a gallop swings the pairs against each other; the far pair darker.
    for (root_x, sign, tone) in ((-18, 1, far), (16, -1, far), (-14, -1, body), (20, 1, body)):
        swing = math.sin(phase + (0 if sign > 0 else math.pi)) * 6
        hip = (root_x * length, 30)
        knee = (root_x * length + swing * 0.6, 15)
        hoof = (root_x * length + swing, 0 if tone is body else 1.5)
        c.bar(hip, knee, 4.5, tone)
        c.bar(knee, hoof, 3.5, tone)
        c.bar(hoof, (hoof[0] + 2, hoof[1]), 3, DARK)
    c.bar((-24 * length, 36), (-32 * length, 20 + pose.get("tail", 0)), 4, shade(body, 0.5))
    c.oval(0, 34, 26 * length, 10, body)
    nod = pose.get("nod", 0.0)
    neck = (20 * length, 38)
    poll = (30 * length, 54 + nod)
    c.bar(neck, poll, 9, body)
    c.oval(34 * length, 50 + nod, 9 * length + 1, 4.5, body, angle=-0.6)
    c.bar((22 * length, 45), (28 * length, 56 + nod), 3, shade(body, 0.45))
    c.dot(32 * length, 54 + nod, 1, OUTLINE)
    if look.get("saddle"):
        c.polygon([(-10 * length, 45), (8 * length, 45), (10 * length, 28), (-12 * length, 28)], look["saddle"])
    c.fall -= rear


def picture(draw, facing, size, scale=1.0):
    """One facing of a figure: `draw(canvas, tilt)` draws it facing right; the left facings are its mirror."""
    c = FigureCanvas(size[0], size[1], scale)
    draw(c, TILT[facing[1]])
    c.outline(OUTLINE)
    return c.mirrored() if facing[0] == "L" else c


def fallen(pose, amount):
    """The pose turned over backward by `amount` (0 standing, 1 on his back), lifted so he lies on the ground."""
    out = dict(pose)
    out["fall"] = amount * math.pi / 2
    out["lift"] = math.sin(out["fall"]) * 4
    return out


# A man standing at ease, his weapon held forward.
STAND = {"hip_x": 0.0, "hip_y": 26.0, "lean": 0.05, "arm": -0.5, "back_arm": -1.9, "weapon": 0.15,
         "front_foot": 5.0, "back_foot": -5.0}


def posed(**changes):
    """The standing pose with some of its numbers changed."""
    out = dict(STAND)
    out.update(changes)
    return out


def walk():
    """Four steps of a walk; `gait` carries the phase to a horse's legs."""
    frames = []
    for i in range(4):
        phase = i * math.pi / 2
        stride = math.sin(phase) * 6
        frames.append(posed(front_foot=stride, back_foot=-stride, hip_y=26 - abs(math.sin(phase)) * 1.5,
                            arm=-0.5 + math.sin(phase) * 0.12, back_arm=-1.9 - math.sin(phase) * 0.2,
                            gait=phase))
    return frames


def write_frames(folder, name, frames, draw, size, facings, scale=1.0):
    """Writes <facing><name><i>.png for every pose of `frames` and facing; `draw(canvas, pose, tilt)`."""
    folder.mkdir(parents=True, exist_ok=True)
    for facing in facings:
        for i, pose in enumerate(frames):
            def one(c, tilt, pose=pose):
                c.fall, c.lift = pose.get("fall", 0.0), pose.get("lift", 0.0)
                draw(c, pose, tilt)
            (folder / f"{facing}{name}{i}.png").write_bytes(picture(one, facing, size, scale).png())


def write_table(path, rows):
    """A sprite table of RECORD rows, as the loaders read it."""
    text = '<?xml version="1.0" encoding="utf-8"?>\n<root>\n' + "\n".join(rows) + "\n</root>\n"
    path.write_text(text, encoding="utf-8")
