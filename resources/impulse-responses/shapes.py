"""Magnitude curves in decibels, and the steps that turn a curve into an impulse response."""
import zlib

import numpy as np


def random_for(name):
    """A generator seeded by a name. RandomState's stream is frozen, so every build makes the same files."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def frequencies(size, rate):
    """The bins of a real transform, with DC moved off zero so that it has a logarithm."""
    hertz = np.fft.rfftfreq(size, 1 / rate)
    hertz[0] = hertz[1] / 2
    return hertz


def to_gain(decibels):
    return 10 ** (decibels / 20)


def low_pass(hertz, corner, q=0.707):
    """A second-order resonant low pass."""
    x = hertz / corner
    return -10 * np.log10((1 - x * x) ** 2 + (x / q) ** 2)


def high_pass(hertz, corner, q=0.707):
    return low_pass(corner, hertz, q)


def bell(hertz, centre, octaves, gain):
    """A resonance that is `octaves` wide at half its height."""
    return gain / (1 + (2 * np.log2(hertz / centre) / octaves) ** 2)


def rise(hertz, centre, octaves):
    """A smooth step from 0 to 1 that takes about `octaves`."""
    return 0.5 + 0.5 * np.tanh(2 * np.log2(hertz / centre) / octaves)


def minimum_phase(decibels):
    """The most compact response with these magnitudes, by folding the cepstrum."""
    cepstrum = np.fft.irfft(np.log(to_gain(np.maximum(decibels, -110))))
    half = len(cepstrum) // 2
    cepstrum[1:half] *= 2
    cepstrum[half + 1 :] = 0
    return np.fft.irfft(np.exp(np.fft.rfft(cepstrum)))


def fade_out(response, fraction):
    """Closes the last `fraction` of a response with half a cosine."""
    length = response.shape[-1]
    progress = np.clip((np.arange(length) / (length - 1) - 1) / fraction + 1, 0, 1)
    return response * (0.5 + 0.5 * np.cos(np.pi * progress))
