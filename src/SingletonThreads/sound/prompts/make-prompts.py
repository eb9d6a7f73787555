#!/usr/bin/env python3
"""Writes the analyser's sound prompts (16-bit mono PCM WAV, 22050 Hz) into this folder.

The prompts are synthesised tones and chimes made for this program:
  python3 make-prompts.py
Each note is a sine with a few harmonics, a 5 ms attack and an exponential decay.
"""
import math
import os
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def note(freq, seconds, level=0.6, decay=6.0, harmonics=(1.0, 0.35, 0.12)):
    samples = []
    count = int(RATE * seconds)
    attack = int(RATE * 0.005)
    for i in range(count):
        t = i / RATE
        env = min(1.0, i / attack) if attack else 1.0
        env *= math.exp(-decay * t)
        # A short fade at the end avoids a click.
        tail = count - i
        if tail < attack:
            env *= tail / attack
        v = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        samples.append(level * env * v / sum(harmonics))
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def click():
    # A short filtered noise burst (deterministic), like a key press.
    samples = []
    state = 12345
    prev = 0.0
    count = int(RATE * 0.025)
    for i in range(count):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        noise = state / 0x3FFFFFFF - 1.0
        prev = 0.6 * prev + 0.4 * noise
        samples.append(0.7 * prev * math.exp(-180.0 * i / RATE))
    return samples + note(2400, 0.02, level=0.25, decay=120.0)


def write(name, samples):
    path = os.path.join(HERE, name)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        out.writeframes(frames)


def main():
    write("beep.wav", note(1000, 0.15, decay=4.0, harmonics=(1.0,)))
    write("error.wav", note(330, 0.25, decay=3.0) + silence(0.05) + note(262, 0.35, decay=3.0))
    write("faultWarning.WAV", (note(880, 0.15, decay=2.0) + note(660, 0.15, decay=2.0)) * 3)
    write("information.wav", note(784, 0.18) + note(1047, 0.4))
    write("AddSample.wav", note(659, 0.16) + note(784, 0.16) + note(1047, 0.5))
    write("AddSample_ES.wav", note(523, 0.16) + note(659, 0.16) + note(784, 0.16) + note(1047, 0.5))
    write("Keyboard.wav", click())


if __name__ == "__main__":
    main()
