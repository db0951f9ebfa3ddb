"""Rooms, halls and a plate, heard through a spaced pair of microphones without the direct sound."""
import itertools
from dataclasses import dataclass

import numpy as np

from cabinets import SPEED_OF_SOUND
from shapes import fade_out, frequencies, high_pass, low_pass, minimum_phase, random_for, rise, to_gain

# Places as fractions of the room, off every axis of symmetry so that no two reflections arrive together.
SOURCE = np.array([0.27, 0.46, 0.21])
LISTENER = np.array([0.63, 0.53, 0.29])
MICROPHONE_SPACING = 0.6  # metres

REFLECTION_ORDER = 5
DECAY_BANDS = 63 * 2 ** np.arange(0, 8.5, 0.5)  # Hz


@dataclass(frozen=True)
class Space:
    frames: int  # at 44100 Hz
    size: tuple  # metres
    decay: float  # seconds that the mids take to fall by 60 dB
    bass_ratio: float  # how much longer the bass takes
    damping: float  # Hz at which the decay takes half as long
    brightness: float  # Hz above which the walls return less
    early_share: float  # of the energy, in distinct reflections


ROOMS = {
    "Room03": Space(8820, (5.2, 4.1, 2.7), 0.21, 1.05, 5000, 1900, 0.5),
    "RoomRecto87": Space(8820, (4.3, 3.4, 2.5), 0.18, 1.0, 6500, 4500, 0.55),
}

REVERBS = {
    "Room01F": Space(41895, (8.3, 6.1, 3.4), 0.72, 1.0, 6000, 6500, 0.35),
    "SmallHall01SMS": Space(70560, (17.0, 11.5, 7.2), 1.25, 1.1, 5500, 6000, 0.25),
    "Hall01QAS": Space(88201, (29.0, 18.5, 12.0), 1.65, 1.15, 5000, 5500, 0.2),
    "LargeHall01L": Space(185220, (47.0, 27.0, 17.5), 3.3, 1.2, 4000, 5000, 0.12),
}

# A plate is dense from its first instant, like a very small room with a very long decay.
PLATE = Space(110250, (2.0, 1.0, 1.3), 2.1, 0.8, 9000, 10000, 0.02)


def filtered(signal, curve, rate):
    """`signal` through the minimum-phase filter whose decibels are `curve(hertz)`."""
    size = 1 << int(np.ceil(np.log2(len(signal) + rate / 4)))
    response = np.fft.rfft(minimum_phase(curve(frequencies(size, rate))))
    return np.fft.irfft(np.fft.rfft(signal, size) * response)[: len(signal)]


def unit_energy(signal):
    return signal / np.sqrt(np.sum(signal**2))


def mirror_images(space, side):
    """The distance and the number of bounces of each reflection that reaches the microphone on `side` (-1 or 1)."""
    size = np.array(space.size)
    cells = np.array(list(itertools.product(range(-REFLECTION_ORDER, REFLECTION_ORDER + 1), repeat=3)))
    bounces = abs(cells).sum(axis=1)
    images = (cells + np.where(cells % 2 == 0, SOURCE, 1 - SOURCE)) * size
    microphone = LISTENER * size + [0, side * MICROPHONE_SPACING / 2, 0]
    heard = (bounces > 0) & (bounces <= REFLECTION_ORDER)
    return np.linalg.norm(images - microphone, axis=1)[heard], bounces[heard]


def early_reflections(space, side, frames, rate, random):
    distances, bounces = mirror_images(space, side)
    seconds = (distances - distances.min()) / SPEED_OF_SOUND
    gains = to_gain(-60 * seconds / space.decay) / distances

    # Walls scatter: each bounce dulls a reflection and smears it, and after the first its polarity is lost.
    result = np.zeros(frames)
    for count in range(1, REFLECTION_ORDER + 1):
        chosen = (bounces == count) & (seconds * rate < frames)
        signs = random.choice((-1, 1), chosen.sum()) if count > 1 else 1
        train = np.bincount((seconds[chosen] * rate).astype(int), gains[chosen] * signs, frames)
        scatter = random.standard_normal(rate * count // 700)
        scatter = 0.6 * unit_energy(scatter * np.linspace(1, 0, len(scatter)) ** 2)
        scatter[0] = 0.8
        smeared = np.convolve(train, scatter)[:frames]
        result += filtered(smeared, lambda hertz: low_pass(hertz, 14000 / count**0.6, 0.5), rate)
    return unit_energy(result)


def decay_time(space, hertz):
    return space.decay * (1 + (space.bass_ratio - 1) * (1 - rise(hertz, 300, 2))) / (1 + (hertz / space.damping) ** 1.5)


def diffuse_tail(space, frames, rate, random):
    """Noise in half-octave bands, each dying at its own speed, that swells as the reflections grow dense."""
    seconds = np.arange(frames) / rate
    size = 1 << int(np.ceil(np.log2(frames)))
    spectrum = np.fft.rfft(random.standard_normal(size))
    octaves = np.log2(frequencies(size, rate))

    tail = np.zeros(frames)
    for centre, own in zip(DECAY_BANDS, np.eye(len(DECAY_BANDS))):
        band = np.fft.irfft(spectrum * np.interp(octaves, np.log2(DECAY_BANDS), own))[:frames]
        tail += band * to_gain(-60 * seconds / decay_time(space, centre))

    mixing_time = np.sqrt(np.prod(space.size)) / 1000
    return unit_energy(tail * (1 - np.exp(-2 * seconds / mixing_time)))


def render(name, space, rate):
    frames = round(space.frames * rate / 44100)
    random = random_for(name)

    def tone(hertz):
        # The low cut keeps the lowest notes of a bass from turning to mud.
        return high_pass(hertz, 60) + low_pass(hertz, space.brightness, 0.5)

    def channel(side):
        early = np.sqrt(space.early_share) * early_reflections(space, side, frames, rate, random)
        late = np.sqrt(1 - space.early_share) * diffuse_tail(space, frames, rate, random)
        return unit_energy(fade_out(filtered(early + late, tone, rate), 0.15))

    return np.array([channel(-1), channel(1)])


def responses():
    """Yields the name, rate and samples of every stereo response."""
    for name, space in {**ROOMS, **REVERBS, "TwinGuitar_Plate": PLATE}.items():
        yield name, 44100, render(name, space, 44100)

    for name, space in REVERBS.items():
        yield f"{name}_48k", 48000, render(name, space, 48000)
