#!/usr/bin/env python3
"""Draws the generals of the battle as three layers, body, weapon and horse, and writes their sprite tables.

A general rides: his body (the rider) is drawn over his horse, his weapon over his body, each its own picture on the
same canvas and pivot (the hooves on the picture's centre), so any body wears any weapon on any horse.
- Bodies of the four general types in the two side colours (Green for the Right, Red for the Left), under
  content/kqmq2/Shape/Army/General/<Colour>/Type<n>/: walk, slash, thrust and death frames in the six facings
  (<facing>Walk0..3, Slash0..3, Thrust0..3, Death0..3) and in the level facing toward negative x the wait,
  spell, charge, shot, defence, pain and win frames (LMWait0..1, LMSpell10..12, LMSpell20..22, LMShot0..2,
  LMDefense0..1, LMPain0..1, LMWin0..2). The two weapon rows of a type share the type's folder.
- Weapons (Sword, Spear, Blade) under Army/Weapon/<Name>/ with the body's frame names (no shot or win frames of
  their own: the weapon is hidden while the body shoots) and LMSpin0..3, the weapon tumbling after a death.
- Horses (Plain, Fast) under Army/Horse/<Name>/: <facing>Walk0..3 and LMStand0..1, LMRear0..2, LMFlinch0; a horse
  whose rider fell gallops off, so its death clip is its walk.
- The circle of an instant kill under Magic/KillCircle/k0..3.

Tables written: content/kqmq2/Config/kq02/Things_General.xml, Things_Weapon.xml, Things_Horse.xml. The three
layers' clips of one name step through the same number of frames at the same frame time, so they stay together;
only the body's attacks carry the blow mark "@%OM_ATTACK", and every clip that hands over to the wait frames ends
with "SCROVER". The same seed gives the same files, byte for byte.

Run from the repository root: python3 tools/content/make_battle_generals.py [--seed N] [--content DIR]
"""

import argparse
import math
import pathlib
import random

from battle_figures import (FACINGS, GOLD, FigureCanvas, draw_held, draw_horse, draw_man, draw_weapon, fallen,
                            posed, walk, write_frames, write_table)
from make_troop_sprites import OUTLINE, shade

SIZE = (240, 440)
SCALE = 1.5
LEVEL = ["LM"]
BLOW = "@%OM_ATTACK"

# Type -> the rider's look; the key of a body row is the side's start + 10 * (type - 1) + the weapon's type.
TYPES = {
    1: {"head": "plume", "armour": True, "width": 1.1},
    2: {"head": "scholar", "robe": True},
    3: {"head": "crown", "armour": True, "beard": True, "width": 1.3},
    4: {"head": "bun", "robe": True, "width": 0.85},
}
SIDES = [("Green", 600), ("Red", 800)]
WEAPONS = [("Sword", 700, "sword", 1.0), ("Spear", 701, "spear", 1.15), ("Blade", 702, "blade", 1.05)]
HORSES = [("Plain", 900, (130, 85, 50, 255), (95, 65, 40, 255)), ("Fast", 901, (176, 62, 40, 255), GOLD)]


def rider(**changes):
    return posed(**dict({"hip_x": -3.0, "hip_y": 45.0, "weapon": 0.5}, **changes))


def riding():
    return [rider(hip_y=45.0 + abs(math.sin(p["gait"])) * 1.2, arm=p["arm"], gait=p["gait"]) for p in walk()]


# The blow of a slash or a thrust falls on its third frame (index 2).
POSES = {
    "Walk": riding(),
    "Slash": [rider(lean=-0.1, arm=1.7, weapon=2.5), rider(arm=1.0, weapon=1.4),
              rider(lean=0.2, arm=-0.1, weapon=-0.4), rider(lean=0.1, arm=-0.5, weapon=-0.7)],
    "Thrust": [rider(lean=-0.15, arm=-0.9, weapon=0.05), rider(arm=-0.6, weapon=0.0),
               rider(lean=0.3, arm=0.0, weapon=-0.05), rider(lean=0.1, arm=-0.4, weapon=0.1)],
    "Wait": [rider(), rider(hip_y=44.5, arm=-0.55)],
    "Spell1": [rider(arm=0.8, back_arm=1.2), rider(arm=1.4, back_arm=1.6), rider(lean=-0.1, arm=1.5, back_arm=1.8)],
    # The horse rears under the charge and flinches at a blow (its Rear and Flinch frames), and the rider with it.
    "Spell2": [rider(arm=0.6, weapon=0.8, fall=0.1), rider(arm=1.3, weapon=1.2, fall=0.25),
               rider(lean=0.2, arm=1.0, weapon=0.4, fall=0.15)],
    "Shot": [rider(arm=0.0, weapon=0.0, back_arm=-1.5, arrow=True), rider(arm=0.05, weapon=0.0, back_arm=3.0,
                                                                          drawn=True, arrow=True),
             rider(arm=0.05, weapon=0.0, back_arm=2.6)],
    "Defense": [rider(lean=-0.1, arm=0.4, weapon=1.45, fall=0.08), rider(arm=0.35, weapon=1.4)],
    "Pain": [rider(lean=-0.35, arm=0.7, weapon=1.0, back_arm=-2.6, fall=0.08), rider(lean=-0.2, arm=0.4, weapon=0.8)],
    "Win": [rider(arm=1.5, weapon=1.4), rider(arm=1.3, weapon=1.2), rider(arm=1.5, weapon=1.5, lean=-0.05)],
    "Death": [fallen(posed(lean=-0.3, arm=0.8, back_arm=-2.6), t) for t in (0.2, 0.5, 0.8, 1.0)],
}
SIX = {"Walk", "Slash", "Thrust", "Death"}
HORSE_POSES = {"Stand": [{"nod": 0.0}, {"nod": -1.5}], "Rear": [{"rear": 0.1}, {"rear": 0.25}, {"rear": 0.15}],
               "Flinch": [{"rear": 0.08, "nod": 3.0}]}

# Clip -> (frame time, tokens): a frame token names poses as "<poses><index>", marks stand as they are.
CLIPS = {
    "Wait": (3, ["Wait0", "Wait1"]),
    "Walk": (1, ["Walk0", "Walk1", "Walk2", "Walk3"]),
    "Attack": (1, ["Slash0", "Slash1", BLOW, "Slash2", "Slash3", "SCROVER"]),
    "Attack2": (1, ["Slash3", "Slash2", "Slash1", BLOW, "Slash0", "SCROVER"]),
    "Attack3": (1, ["Thrust0", "Thrust1", BLOW, "Thrust2", "Thrust3", "SCROVER"]),
    "Attack4": (1, ["Thrust0", "Thrust1", "Thrust2", "Slash1", BLOW, "Slash2", "Slash3", "SCROVER"]),
    "Attack5": (2, ["Slash0", "Slash1", BLOW, "Slash2", "Slash3", "SCROVER"]),
    "Attack6": (1, ["Slash0", "Slash0", "Slash1", BLOW, "Slash2", "Slash2", "Slash3", "SCROVER"]),
    "Attack7": (2, ["Thrust0", "Thrust1", BLOW, "Thrust2", "Thrust3", "SCROVER"]),
    "Attack8": (1, ["Thrust0", "Thrust0", "Thrust1", BLOW, "Thrust2", "Thrust2", "Thrust3", "SCROVER"]),
    "Spell1": (2, ["Spell10", "Spell11", "Spell12", "Spell12", "SCROVER"]),
    "Spell2": (2, ["Spell20", "Spell21", "Spell22", "Spell22", "SCROVER"]),
    "Shot1": (1, ["Shot0", "Shot1", "Shot2", "SCROVER"]),
    "Shot2": (2, ["Shot0", "Shot1", "Shot2", "SCROVER"]),
    "Shot3": (1, ["Shot0", "Shot1", "Shot2", "Shot1", "Shot2", "SCROVER"]),
    "Defense": (2, ["Defense0", "Defense1"]),
    "Pain": (2, ["Pain0", "Pain1"]),
    "Death": (2, ["Death0", "Death1", "Death2", "Death3"]),
    "Win": (3, ["Win0", "Win1", "Win2"]),
}
MARKS = {BLOW, "SCROVER"}


def weapon_frame(token, index):
    """The weapon's frame beside the body's: the same pose, the wait pose while the body shoots."""
    if token.startswith("Shot"):
        return f"Wait{index % 2}"
    return token


def horse_frame(token, index):
    """The horse's frame beside the body's: it walks with him, rears at his charge and flinches at a blow."""
    if token.startswith("Walk"):
        return token
    if token.startswith("Spell2"):
        return f"Rear{token[-1]}"
    if token.startswith("Defense") or token.startswith("Pain"):
        return "Flinch0" if token.endswith("0") else "Stand0"
    return f"Stand{index % 2}"


def clip(time, tokens, frame_of=None, blow=True):
    out = [f"#{time}"]
    for index, token in enumerate(tokens):
        if token in MARKS:
            if token != BLOW or blow:
                out.append(token)
        else:
            out.append("LM" + (frame_of(token, index) if frame_of else token))
    return ",".join(out)


def row(sequence, directory, clips):
    fields = " ".join(f'{name}="{text}"' for name, text in clips)
    return (f'  <RECORD Sequence="{sequence}" Type="5" Space="0" Flags="0" Process="0" Directory="{directory}" '
            f'First="0" {fields}/>')


def body_clips():
    return [(name, clip(*CLIPS[name])) for name in CLIPS]


def layer_clips(frame_of, death):
    clips = [(name, clip(*CLIPS[name], frame_of=frame_of, blow=False)) for name in CLIPS if name not in ("Win",)]
    return [(name, death if name == "Death" else text) for name, text in clips]


def poses_of(name):
    return name, POSES[name], FACINGS if name in SIX else LEVEL


def body_drawer(look, name):
    seated = name != "Death"

    def draw(c, pose, tilt):
        draw_man(c, pose, look, tilt, seated=seated)
        if name == "Shot":
            draw_held(c, "bow", pose, tilt)
    return draw


def weapon_drawer(kind, size):
    def draw(c, pose, tilt):
        draw_held(c, kind, pose, tilt, size)
    return draw


def spin(kind, size, frame):
    c = FigureCanvas(SIZE[0], SIZE[1], SCALE)
    c.fall, c.lift = frame * math.pi / 2, 22.0
    draw_weapon(c, kind, (-12.0 * size, 0.0), 0.0, size)
    c.outline(OUTLINE)
    return c.mirrored()


def kill_circle(frame, rng):
    c = FigureCanvas(128, 128)
    radius = 24 + frame * 9
    for k, (color, width) in enumerate((((250, 70, 40, 255), 7), ((255, 200, 80, 255), 3))):
        steps = 48
        for i in range(steps):
            a0, a1 = 2 * math.pi * i / steps, 2 * math.pi * (i + 1) / steps
            r = radius - k * 2
            c.bar((r * math.cos(a0), r * math.sin(a0)), (r * math.cos(a1), r * math.sin(a1)), width, color)
    for _ in range(6):
        a = rng.uniform(0, 2 * math.pi)
        c.dot((radius + 6) * math.cos(a), (radius + 6) * math.sin(a), 2, (255, 240, 160, 255))
    return c


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=13)
    parser.add_argument("--content", default="content/kqmq2")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    content = pathlib.Path(args.content)
    army = content / "Shape" / "Army"
    coats = {"Green": (rng.randint(50, 65), rng.randint(140, 155), rng.randint(60, 75), 255),
             "Red": (rng.randint(180, 195), rng.randint(45, 55), rng.randint(40, 50), 255)}

    rows = []
    for colour, start in SIDES:
        for general_type, extra in TYPES.items():
            look = dict(extra, coat=coats[colour], trim=GOLD if general_type != 2 else shade(coats[colour], 0.5),
                        legs=shade(coats[colour], 0.6))
            folder = f"Army/General/{colour}/Type{general_type}"
            for name in POSES:
                name, poses, facings = poses_of(name)
                write_frames(army / "General" / colour / f"Type{general_type}", name, poses,
                             body_drawer(look, name), SIZE, facings, SCALE)
            for weapon_type in (1, 2):
                rows.append(row(start + 10 * (general_type - 1) + weapon_type, folder, body_clips()))
    write_table(content / "Config" / "kq02" / "Things_General.xml", rows)

    rows = []
    for name, sequence, kind, size in WEAPONS:
        folder = army / "Weapon" / name
        for pose_name in POSES:
            if pose_name in ("Shot", "Win", "Death"):
                continue
            pose_name, poses, facings = poses_of(pose_name)
            write_frames(folder, pose_name, poses, weapon_drawer(kind, size), SIZE, facings, SCALE)
        for frame in range(4):
            (folder / f"LMSpin{frame}.png").write_bytes(spin(kind, size, frame).png())
        rows.append(row(sequence, f"Army/Weapon/{name}",
                        layer_clips(weapon_frame, "#1,LMSpin0,LMSpin1,LMSpin2,LMSpin3")))
    write_table(content / "Config" / "kq02" / "Things_Weapon.xml", rows)

    rows = []
    for name, sequence, coat, saddle in HORSES:
        folder = army / "Horse" / name
        look = {"horse": coat, "saddle": saddle}
        write_frames(folder, "Walk", walk(), lambda c, pose, tilt, look=look: draw_horse(c, pose, look, tilt),
                     SIZE, FACINGS, SCALE)
        for pose_name, poses in HORSE_POSES.items():
            write_frames(folder, pose_name, poses, lambda c, pose, tilt, look=look: draw_horse(c, pose, look, tilt),
                         SIZE, LEVEL, SCALE)
        rows.append(row(sequence, f"Army/Horse/{name}",
                        layer_clips(horse_frame, "#1,LMWalk0,LMWalk1,LMWalk2,LMWalk3")))
    write_table(content / "Config" / "kq02" / "Things_Horse.xml", rows)

    folder = content / "Shape" / "Magic" / "KillCircle"
    folder.mkdir(parents=True, exist_ok=True)
    for frame in range(4):
        (folder / f"k{frame}.png").write_bytes(kill_circle(frame, rng).png())


if __name__ == "__main__":
    main()
