#!/usr/bin/env python3
"""Writes every impulse response as a 24-bit WAV file into the folder given as the only argument."""
import itertools
import sys
import wave
from pathlib import Path

import numpy as np

import cabinets
import spaces

PEAK = 0.9 * 2**23


def write_wav(path, rate, samples):
    frames = np.atleast_2d(samples).T
    whole = np.ascontiguousarray(np.round(frames * PEAK / abs(frames).max()), "<i4")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(frames.shape[1])
        file.setsampwidth(3)
        file.setframerate(rate)
        file.writeframes(whole.view("u1").reshape(-1, 4)[:, :3].tobytes())


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate.py <output folder>")
    for name, rate, samples in itertools.chain(cabinets.responses(), spaces.responses()):
        write_wav(Path(sys.argv[1]) / f"{name}.wav", rate, samples)


if __name__ == "__main__":
    main()
