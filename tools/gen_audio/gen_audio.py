#!/usr/bin/env python3
"""Writes the game's sound clips into assets/audio/ as 16-bit mono WAV files.

Every clip is synthesised from tones and noise with a fixed random seed, so running this again
gives the same files byte for byte. Music beds are rendered into a ring buffer: note tails that
run past the end wrap round to the start, so the beds loop without a click.

    python3 tools/gen_audio/gen_audio.py [output-folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(i, n, attack, release):
    """Linear attack, exponential-ish release over the last `release` samples."""
    a = int(attack * RATE)
    r = int(release * RATE)
    if a > 0 and i < a:
        return i / a
    if r > 0 and i > n - r:
        x = (n - i) / r
        return x * x
    return 1.0


def tone(buf, start, seconds, freq, volume, wave_kind="sine", attack=0.005, release=0.05,
         glide_to=None, ring=False):
    """Adds a note to `buf` from sample `start`; with ring, samples past the end wrap round."""
    n = int(seconds * RATE)
    phase = 0.0
    for i in range(n):
        f = freq if glide_to is None else freq + (glide_to - freq) * (i / n)
        phase += 2 * math.pi * f / RATE
        if wave_kind == "sine":
            s = math.sin(phase)
        elif wave_kind == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        elif wave_kind == "square":
            s = 0.6 if math.sin(phase) >= 0 else -0.6
        else:  # soft pluck: a sine with a quick second harmonic
            s = math.sin(phase) + 0.3 * math.sin(2 * phase) * math.exp(-i / (0.05 * RATE))
        j = start + i
        if ring:
            j %= len(buf)
        elif j >= len(buf):
            break
        buf[j] += s * volume * envelope(i, n, attack, release)


def noise(buf, start, seconds, volume, rng, lowpass_from=0.9, lowpass_to=0.1, attack=0.01, release=0.1):
    """Filtered white noise whose brightness sweeps from `lowpass_from` to `lowpass_to`."""
    n = int(seconds * RATE)
    y = 0.0
    for i in range(n):
        k = lowpass_from + (lowpass_to - lowpass_from) * (i / n)
        y += k * (rng.uniform(-1, 1) - y)
        j = start + i
        if j >= len(buf):
            break
        buf[j] += y * volume * envelope(i, n, attack, release)


def note(name):
    """Frequency of a note such as "A4" or "C#5"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def write(folder, name, buf, peak=0.85):
    top = max(1e-9, max(abs(s) for s in buf))
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * scale)) * 32767)) for s in buf)
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{path}: {len(buf) / RATE:.2f} s")


def coin():
    buf = silence(0.35)
    tone(buf, 0, 0.08, note("B5"), 0.6, "square", release=0.02)
    tone(buf, int(0.07 * RATE), 0.28, note("E6"), 0.6, "square", release=0.22)
    return buf


def buy():
    buf = silence(0.3)
    for k, n in enumerate(["C5", "E5", "G5"]):
        tone(buf, int(k * 0.06 * RATE), 0.16, note(n), 0.5, "triangle", release=0.1)
    return buf


def click():
    buf = silence(0.06)
    tone(buf, 0, 0.05, 1800, 0.7, "sine", attack=0.001, release=0.045, glide_to=900)
    return buf


def whoosh(rng):
    buf = silence(0.5)
    noise(buf, 0, 0.5, 0.9, rng, lowpass_from=0.05, lowpass_to=0.6, attack=0.2, release=0.25)
    return buf


def level_up():
    buf = silence(0.9)
    for k, n in enumerate(["C5", "E5", "G5", "C6"]):
        tone(buf, int(k * 0.1 * RATE), 0.45, note(n), 0.45, "pluck", release=0.3)
    tone(buf, int(0.4 * RATE), 0.5, note("E6"), 0.25, "sine", release=0.4)
    return buf


def music_bed(chords, bpm, bass_octave, lead, rng):
    """Four bars of chords (one a bar) with a bass, a soft pad and a plucked arpeggio."""
    beat = 60.0 / bpm
    bar = 4 * beat
    buf = silence(bar * len(chords))
    for b, chord in enumerate(chords):
        t0 = int(b * bar * RATE)
        root = chord[0][:-1] + str(bass_octave)
        for beat_i in range(4):  # bass on every beat, root and fifth
            freq = note(root) * (1.5 if beat_i == 2 else 1.0)
            tone(buf, t0 + int(beat_i * beat * RATE), beat * 0.9, freq, 0.35, "triangle", release=0.15, ring=True)
        for n in chord:  # pad
            tone(buf, t0, bar, note(n), 0.08, "sine", attack=0.3, release=0.6, ring=True)
        steps = 8  # eighth-note arpeggio
        for s in range(steps):
            n = chord[s % len(chord)] if lead else chord[(s * 2) % len(chord)]
            freq = note(n) * 2
            vol = 0.12 + 0.04 * rng.random()
            tone(buf, t0 + int(s * beat / 2 * RATE), beat * 0.8, freq, vol, "pluck", release=0.3, ring=True)
    return buf


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "audio")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20260101)
    write(folder, "coin", coin())
    write(folder, "buy", buy())
    write(folder, "click", click())
    write(folder, "whoosh", whoosh(rng))
    write(folder, "levelup", level_up())
    # The game's main theme: a light major loop; the rebirth bed is slower and in minor.
    write(folder, "music_main", music_bed([["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"],
                                           ["G3", "B3", "D4"]], 120, 2, True, rng), peak=0.6)
    write(folder, "music_rebirth", music_bed([["A3", "C4", "E4"], ["F3", "A3", "C4"], ["D4", "F4", "A4"],
                                              ["E3", "G#3", "B3"]], 96, 2, False, rng), peak=0.6)
    # The end comic's bed: slow and warm, a rising major progression that resolves home.
    write(folder, "music_end", music_bed([["F3", "A3", "C4"], ["G3", "B3", "D4"], ["E3", "G3", "C4"],
                                          ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"],
                                          ["C4", "E4", "G4"], ["C4", "E4", "G4"]], 84, 2, False, rng), peak=0.6)


if __name__ == "__main__":
    main()
