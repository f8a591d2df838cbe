#!/usr/bin/env python3
"""Draws the battle's soldiers, their riderless horses and the arrow, and writes the sprite tables that show them.

Four kinds of soldier (foot with spear and shield, cavalry, archers, women with swords), each in the two side
colours (Blue for the Right, Red for the Left), under content/kqmq2/Shape/Army/Soldier/<Kind><Colour>/:
walk, attack, pain and death frames in the six facings (<facing>Walk0..3, Attack0..3, Pain0..1, Death0..3) and the
wait, win and defence frames in the level facing that looks toward negative x (LMWait0..1, LMWin0..1,
LMDefense0..1). The feet stand on the picture's centre, the sprite's pivot. A Right man's positive scale shows the
LM frames as drawn and a Left man's negative scale mirrors them, so the tables name only LM frames.

The riderless horse gallops in the six facings under Army/DeadHorse/<Colour>/<facing>Walk0..3; the arrow flies and
breaks under Army/Arrow/fly0..1 and hit0..1.

Tables written: content/kqmq2/Config/kq02/Things_Soldier.xml, Things_DeadHorse.xml, Things_ThrownWeapon.xml.
An attack's frame string marks its blow with "@%OM_ATTACK" and ends with "SCROVER", so the wait frames follow it.
The same seed gives the same files, byte for byte.

Run from the repository root: python3 tools/content/make_battle_soldiers.py [--seed N] [--content DIR]
"""

import argparse
import pathlib
import random

from battle_figures import (DARK, FACINGS, STEEL, WOOD, FigureCanvas, draw_held, draw_horse, draw_man, draw_shield,
                            fallen, posed, walk, write_frames, write_table)
from make_troop_sprites import OUTLINE, shade

SIZE = (208, 288)
SCALE = 1.25
LEVEL = ["LM"]

# (kind, Things_Soldier sequence of the Blue row, weapon, the look beyond the coat)
KINDS = [
    ("Foot", 100, "spear", {"head": "helmet", "shield": True}),
    ("Horse", 110, "spear", {"head": "helmet", "mounted": True}),
    ("Archer", 120, "bow", {"head": "cap"}),
    ("Woman", 130, "sword", {"head": "bun", "robe": True, "width": 0.85}),
]
HORSE_ROWS = [("Blue", 180), ("Red", 181)]
ARROW_ROW = 500

# The blow is the third frame of every attack (index 2).
ATTACKS = {
    "spear": [posed(lean=-0.1, arm=-0.9, weapon=0.1, hip_x=-2.0, front_foot=3.0, back_foot=-6.0),
              posed(lean=0.0, arm=-0.5, weapon=0.05, front_foot=6.0),
              posed(lean=0.3, arm=-0.05, weapon=0.0, hip_x=3.0, front_foot=10.0, back_foot=-7.0),
              posed(lean=0.1, arm=-0.4, weapon=0.1, front_foot=6.0)],
    "sword": [posed(lean=-0.1, arm=1.6, weapon=2.4),
              posed(lean=0.0, arm=0.9, weapon=1.5, front_foot=7.0),
              posed(lean=0.25, arm=-0.2, weapon=-0.5, hip_x=2.0, front_foot=9.0, back_foot=-7.0),
              posed(lean=0.1, arm=-0.6, weapon=-0.9, front_foot=7.0)],
    "bow": [posed(arm=-0.3, weapon=0.0, back_arm=-1.5, arrow=True),
            posed(arm=0.05, weapon=0.0, back_arm=3.0, drawn=True, arrow=True),
            posed(arm=0.05, weapon=0.0, back_arm=2.6),
            posed(arm=-0.3, weapon=0.0, back_arm=-1.9)],
}

PAIN = [posed(lean=-0.3, arm=0.6, weapon=0.8, back_arm=-2.6, hip_x=-2.0),
        posed(lean=-0.15, arm=0.2, weapon=0.5, back_arm=-2.3)]
DEATH = [fallen(posed(lean=-0.3, arm=0.8, weapon=1.0, back_arm=-2.6), t) for t in (0.15, 0.45, 0.8, 1.0)]
WAIT = [posed(), posed(hip_y=25.4, arm=-0.55)]
WIN = [posed(arm=1.4, weapon=1.2, lift=3.0), posed(arm=1.2, weapon=1.0)]
DEFENSE = [posed(lean=-0.05, hip_y=23.0, arm=0.3, weapon=1.3, guard=6.0),
           posed(hip_y=24.0, arm=0.3, weapon=1.25, guard=5.0)]

# What the horse under a cavalryman does in each animation.
HORSE_MOTION = {"Attack": {"nod": -2.0}, "Pain": {"rear": 0.12}, "Defense": {"rear": 0.08},
                "Win": {"rear": 0.2}, "Wait": {"nod": 0.0}}


def soldier_drawer(weapon, look, animation):
    mounted = look.get("mounted", False) and animation != "Death"

    def draw(c, pose, tilt):
        if mounted:
            motion = dict(HORSE_MOTION.get(animation, {}))
            motion.setdefault("gait", pose.get("gait", 0.0))
            # A rearing horse lifts its rider with it.
            rear = motion.pop("rear", 0.0)
            c.fall += rear
            draw_horse(c, motion, look, tilt)
            rider = dict(pose)
            rider["hip_x"], rider["hip_y"] = pose["hip_x"] - 3, pose["hip_y"] + 18
            draw_man(c, rider, look, tilt, seated=True)
            draw_held(c, weapon, rider, tilt)
            c.fall -= rear
            return
        if look.get("shield") and animation != "Death":
            draw_man(c, pose, look, tilt)
            draw_shield(c, pose, look, tilt)
        else:
            draw_man(c, pose, look, tilt)
        draw_held(c, weapon, pose, tilt)
    return draw


def animations(weapon):
    """(file name, poses, facings) of every animation a soldier's folder holds."""
    return [("Walk", walk(), FACINGS), ("Attack", ATTACKS[weapon], FACINGS), ("Pain", PAIN, FACINGS),
            ("Death", DEATH, FACINGS), ("Wait", WAIT, LEVEL), ("Win", WIN, LEVEL), ("Defense", DEFENSE, LEVEL)]


def frames(name, count, time):
    return ",".join([f"#{time}"] + [f"LM{name}{i}" for i in range(count)])


def soldier_row(sequence, directory):
    attack = "#2,LMAttack0,LMAttack1,@%OM_ATTACK,LMAttack2,LMAttack3,SCROVER"
    return (f'  <RECORD Sequence="{sequence}" Type="2" Space="0" Flags="0" Process="0" Directory="{directory}" '
            f'Wait="{frames("Wait", 2, 3)}" Walk="{frames("Walk", 4, 1)}" Attack="{attack}" '
            f'Win="{frames("Win", 2, 3)}" Defense="{frames("Defense", 2, 2)}" Death="{frames("Death", 4, 2)}" '
            f'Pain="{frames("Pain", 2, 2)}"/>')


def horse_row(sequence, directory):
    return (f'  <RECORD Sequence="{sequence}" Type="3" Space="0" Life="60" Flags="0" Process="0" '
            f'Directory="{directory}" Wait="#2,LMWalk0,LMWalk2" Walk="{frames("Walk", 4, 1)}"/>')


def arrow(frame, broken):
    c = FigureCanvas(48, 16)
    if broken:
        c.bar((-14, 1 + frame), (-2, -1), 1.5, WOOD)
        c.bar((2, -1 - frame), (12, 2), 1.5, WOOD)
        c.polygon([(13, 3), (17, 2 + frame), (14, 0)], STEEL)
    else:
        c.bar((-16, 0), (12, 0), 1.5, WOOD)
        c.polygon([(18, 0), (12, 3), (12, -3)], STEEL)
        for dx in (-16, -12):
            c.bar((dx, 0), (dx - 4, 3 - frame), 1, (235, 235, 225, 255))
            c.bar((dx, 0), (dx - 4, -3 + frame), 1, (235, 235, 225, 255))
    c.outline(OUTLINE)
    return c.mirrored()


def side_colours(rng):
    blue = (rng.randint(45, 60), rng.randint(85, 100), rng.randint(180, 200), 255)
    red = (rng.randint(180, 200), rng.randint(45, 60), rng.randint(40, 55), 255)
    return {"Blue": blue, "Red": red}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--content", default="content/kqmq2")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    content = pathlib.Path(args.content)
    shape = content / "Shape" / "Army"
    colours = side_colours(rng)
    horse_coat = (rng.randint(120, 140), rng.randint(80, 95), rng.randint(45, 60), 255)

    rows = []
    for kind, blue_sequence, weapon, extra in KINDS:
        for offset, colour in enumerate(("Blue", "Red")):
            look = dict(extra, coat=colours[colour], horse=horse_coat, saddle=shade(colours[colour], 0.8),
                        legs=DARK if not extra.get("robe") else shade(colours[colour], 0.8))
            directory = f"Army/Soldier/{kind}{colour}"
            for name, poses, facings in animations(weapon):
                write_frames(shape / "Soldier" / f"{kind}{colour}", name, poses,
                             soldier_drawer(weapon, look, name), SIZE, facings, SCALE)
            rows.append(soldier_row(blue_sequence + offset, directory))
    write_table(content / "Config" / "kq02" / "Things_Soldier.xml", rows)

    rows = []
    for colour, sequence in HORSE_ROWS:
        look = {"horse": horse_coat, "saddle": shade(colours[colour], 0.8), "coat": colours[colour]}
        write_frames(shape / "DeadHorse" / colour, "Walk", walk(),
                     lambda c, pose, tilt, look=look: draw_horse(c, {"gait": pose["gait"], "nod": 2.0}, look, tilt),
                     SIZE, FACINGS, SCALE)
        rows.append(horse_row(sequence, f"Army/DeadHorse/{colour}"))
    write_table(content / "Config" / "kq02" / "Things_DeadHorse.xml", rows)

    folder = shape / "Arrow"
    folder.mkdir(parents=True, exist_ok=True)
    for frame in range(2):
        (folder / f"fly{frame}.png").write_bytes(arrow(frame, False).png())
        (folder / f"hit{frame}.png").write_bytes(arrow(frame, True).png())
    write_table(content / "Config" / "kq02" / "Things_ThrownWeapon.xml",
                [f'  <RECORD Sequence="{ARROW_ROW}" Type="4" Space="0" Life="30" Flags="0" Process="0" '
                 f'Directory="Army/Arrow" Wait="#1,fly0,fly1" Death="#1,hit0,hit1,@%OM_REMOVE"/>'])


if __name__ == "__main__":
    main()
