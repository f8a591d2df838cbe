#!/usr/bin/env python3
"""Writes the demo sounds: the click "kqmq2/Sound/ACCEPT", the music loop "kqmq2/Music/Theme01", the skill effects
"kqmq2/Sound/M026SND01" (a water spout), "kqmq2/Sound/M004SND01" (rolling tubs) and "kqmq2/Sound/M016SND01"
(reinforcements marching in), and the battle's
sounds under "kqmq2/Sound/": the blow that lands ("HIT01"), the parry ("DEFENSE"), a general's fall ("YELL03"),
the won duel ("VICTORY"), a death ("DEATH3"), the charge ("CHARGE-00"), the rush ("RUSH01"), and the sounds the
general-type table names (its rush, yield, victory and death sounds).

Run from the repository root: python3 tools/content/make_sounds.py
All are 16-bit mono WAV files, synthesised from fixed numbers and a seeded noise source, so every run writes the
same bytes.
"""

import math
import pathlib
import random
import struct
import wave

CONTENT = pathlib.Path("content/kqmq2")


def write_wav(path, rate, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


def click(rate=22050, seconds=0.06):
    """A short wooden tap: two damped partials with a fast attack."""
    count = int(rate * seconds)
    out = []
    for i in range(count):
        t = i / rate
        attack = min(1.0, t / 0.002)
        decay = math.exp(-t * 70)
        tone = 0.6 * math.sin(2 * math.pi * 1750 * t) + 0.3 * math.sin(2 * math.pi * 2630 * t)
        out.append(0.7 * attack * decay * tone)
    return out


def noise(seed):
    """A small fixed-seed generator of white noise, so the effects do not depend on Python's random module."""
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield state / 0x3FFFFFFF - 1.0


def splash(rate=22050, seconds=0.5):
    """A water spout: noise that swells and falls away, low-passed more and more as it dies."""
    count = int(rate * seconds)
    source = noise(26)
    out = []
    smooth = 0.0
    for i in range(count):
        t = i / rate
        envelope = min(1.0, t / 0.05) * math.exp(-t * 7)
        alpha = 0.5 * math.exp(-t * 3) + 0.05
        smooth += alpha * (next(source) - smooth)
        out.append(0.8 * envelope * smooth)
    return out


def rumble(rate=22050, seconds=0.8):
    """Rolling tubs: a low beating drone with knocks four times a second."""
    count = int(rate * seconds)
    out = []
    for i in range(count):
        t = i / rate
        envelope = min(1.0, t / 0.05) * min(1.0, (seconds - t) / 0.1)
        knock = math.exp(-((t * 4) % 1.0) * 18)
        tone = 0.5 * math.sin(2 * math.pi * 70 * t) + 0.3 * math.sin(2 * math.pi * 93 * t)
        out.append(0.7 * envelope * (0.6 * tone + 0.4 * knock * math.sin(2 * math.pi * 180 * t)))
    return out


# A pentatonic tune over four bars of four beats at 96 beats a minute, a drone under it.
BPM = 96
MELODY = [  # (semitones above D4, beats)
    (0, 1), (3, 1), (5, 1), (7, 1),
    (10, 2), (7, 1), (5, 1),
    (3, 1), (5, 1), (3, 1), (0, 1),
    (-2, 2), (0, 2),
]
D4 = 293.66


def pluck(frequency, t, length):
    """A plucked-string note: a bright attack that mellows as it decays."""
    if t >= length:
        return 0.0
    decay = math.exp(-t * 4.0)
    release = min(1.0, (length - t) / 0.02)
    return decay * release * (math.sin(2 * math.pi * frequency * t)
                              + 0.35 * math.exp(-t * 6) * math.sin(4 * math.pi * frequency * t))


def theme(rate=11025):
    beat = 60.0 / BPM
    total_beats = sum(b for _, b in MELODY)
    count = int(round(rate * beat * total_beats))
    out = [0.0] * count
    start = 0.0
    for semitones, beats in MELODY:
        length = beats * beat
        frequency = D4 * 2 ** (semitones / 12)
        first = int(round(start * rate))
        for i in range(first, min(count, first + int(length * rate))):
            out[i] += 0.45 * pluck(frequency, i / rate - start, length)
        start += length
    # The drone's periods fit the loop exactly, so the loop joins without a click.
    cycles = round(73.42 * count / rate)
    for i in range(count):
        phase = 2 * math.pi * cycles * i / count
        out[i] += 0.12 * math.sin(phase) + 0.05 * math.sin(2 * phase)
    return out


RATE = 22050


def envelope(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t * decay)


def white_noise(seed):
    """White noise of Python's seeded generator for the battle's sounds; a different stream from noise()."""
    rng = random.Random(seed)
    return lambda: rng.uniform(-1.0, 1.0)


def blow(seconds=0.25, seed=1):
    """A blow that lands: a low thump under a short burst of noise, darkened by a one-pole filter."""
    white, out, low = white_noise(seed), [], 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        low += 0.25 * (white() - low)
        thump = math.sin(2 * math.pi * (90 - 120 * t) * t) * envelope(t, 0.002, 18)
        out.append(0.7 * thump + 0.5 * low * envelope(t, 0.001, 30))
    return out


def clang(seconds=0.6, base=620.0):
    """Steel on steel: inharmonic partials that ring and die away."""
    partials = [(1.0, 1.0, 7), (2.76, 0.6, 9), (5.4, 0.4, 12), (8.93, 0.25, 16)]
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        out.append(0.5 * sum(level * math.sin(2 * math.pi * base * ratio * t) * envelope(t, 0.001, decay)
                             for ratio, level, decay in partials))
    return out


def voice(seconds, start, end, vowel, seed, vibrato=5.0):
    """A shout or a groan: a buzzing pitch gliding from `start` to `end` Hz through two vowel resonances."""
    white, out = white_noise(seed), []
    phase = 0.0
    first, second = vowel
    states = [[0.0, 0.0], [0.0, 0.0]]
    for i in range(int(RATE * seconds)):
        t = i / RATE
        pitch = start + (end - start) * t / seconds + 4 * math.sin(2 * math.pi * vibrato * t)
        phase = (phase + pitch / RATE) % 1.0
        source = (2 * phase - 1) + 0.15 * white()
        mixed = 0.0
        for state, centre in zip(states, (first, second)):
            # A two-pole resonance at the vowel's formant.
            r, w = 0.97, 2 * math.pi * centre / RATE
            value = source + 2 * r * math.cos(w) * state[0] - r * r * state[1]
            state[1], state[0] = state[0], value
            mixed += value * (1 - r)
        shape = min(1.0, t / 0.04) * min(1.0, (seconds - t) / 0.15)
        out.append(0.9 * mixed * shape)
    return out


def fanfare(notes, beat=0.16, base=392.0):
    """A brass-like call: each note a few harmonics with a soft attack."""
    out = []
    for step, beats in notes:
        frequency = base * 2 ** (step / 12)
        length = beats * beat
        for i in range(int(RATE * length)):
            t = i / RATE
            shape = min(1.0, t / 0.02) * min(1.0, (length - t) / 0.03)
            out.append(0.35 * shape * sum(math.sin(2 * math.pi * frequency * k * t) / k for k in (1, 2, 3, 4)))
    return out


def drums(seconds, hits, seed):
    """War drums: a falling low tone at each hit time, with a little skin noise."""
    white, out = white_noise(seed), [0.0] * int(RATE * seconds)
    for when, level in hits:
        first = int(when * RATE)
        for i in range(first, min(len(out), first + int(RATE * 0.35))):
            t = (i - first) / RATE
            out[i] += level * (math.sin(2 * math.pi * (70 + 60 * math.exp(-t * 20)) * t) + 0.2 * white()) \
                * envelope(t, 0.002, 9)
    return out


def normalised(samples, peak=0.8):
    """The sound scaled so that its loudest sample reaches `peak`: the synthesised shapes vary widely in level."""
    top = max(abs(sample) for sample in samples) or 1.0
    return [sample * peak / top for sample in samples]


def mix(*tracks):
    length = max(len(track) for track in tracks)
    return [sum(track[i] for track in tracks if i < len(track)) for i in range(length)]


def rush(seconds=1.2, seed=5):
    """Many feet and hooves: noise swelling and fading, drummed under."""
    white, out, low = white_noise(seed), [], 0.0
    for i in range(int(RATE * seconds)):
        t = i / RATE
        low += 0.08 * (white() - low)
        swell = math.sin(math.pi * t / seconds)
        out.append(1.2 * low * swell * (0.7 + 0.3 * math.sin(2 * math.pi * 9 * t)))
    return mix(out, drums(seconds, [(k * 0.15, 0.35) for k in range(8)], seed + 1))


# Name -> samples: the fixed names the battle plays and the ones of the general-type table.
BATTLE_SOUNDS = {
    "HIT01": lambda: blow(),
    "DEFENSE": lambda: clang(),
    "YELL03": lambda: voice(0.7, 260, 170, (700, 1200), 3),
    "VICTORY": lambda: fanfare([(0, 1), (4, 1), (7, 1), (12, 3)]),
    "DEATH3": lambda: voice(0.9, 190, 90, (500, 900), 4, vibrato=3.0),
    "CHARGE-00": lambda: mix(voice(0.8, 420, 520, (800, 1500), 6), drums(0.8, [(0.0, 0.5), (0.3, 0.5)], 7)),
    "CHARGE-01": lambda: mix(voice(0.8, 200, 260, (650, 1100), 8), drums(0.8, [(0.0, 0.6), (0.3, 0.6)], 9)),
    "RUSH01": lambda: rush(),
    "YIELD-01": lambda: voice(0.6, 230, 140, (600, 1000), 10),
    "VICTORY-01": lambda: fanfare([(0, 1), (7, 1), (5, 1), (12, 3)], base=330.0),
    "DEATH-01": lambda: voice(0.8, 170, 80, (450, 850), 12, vibrato=2.5),
    "M016SND01": lambda: mix(voice(0.9, 300, 360, (700, 1300), 13), drums(0.9, [(0.0, 0.6), (0.2, 0.4), (0.4, 0.6)], 14)),
}


def main():
    write_wav(CONTENT / "Sound" / "ACCEPT.wav", 22050, click())
    write_wav(CONTENT / "Sound" / "M026SND01.wav", 22050, splash())
    write_wav(CONTENT / "Sound" / "M004SND01.wav", 22050, rumble())
    write_wav(CONTENT / "Music" / "Theme01.wav", 11025, theme())
    for name, make in BATTLE_SOUNDS.items():
        write_wav(CONTENT / "Sound" / f"{name}.wav", RATE, normalised(make()))


if __name__ == "__main__":
    main()
