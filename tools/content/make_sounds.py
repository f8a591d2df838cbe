#!/usr/bin/env python3
"""Writes the demo sounds: the click "kqmq2/Sound/ACCEPT", the skill effects "kqmq2/Sound/M026SND01" (a water
spout) and "kqmq2/Sound/M004SND01" (rolling tubs), and the music loop "kqmq2/Music/Theme01".

Run from the repository root: python3 tools/content/make_sounds.py
Both are 16-bit mono WAV files, synthesised from fixed numbers, so every run writes the same bytes.
"""

import math
import pathlib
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


def main():
    write_wav(CONTENT / "Sound" / "ACCEPT.wav", 22050, click())
    write_wav(CONTENT / "Sound" / "M026SND01.wav", 22050, splash())
    write_wav(CONTENT / "Sound" / "M004SND01.wav", 22050, rumble())
    write_wav(CONTENT / "Music" / "Theme01.wav", 11025, theme())


if __name__ == "__main__":
    main()
