"""Loudspeaker cabinets heard through a microphone."""
from dataclasses import dataclass

import numpy as np

from shapes import bell, fade_out, frequencies, high_pass, low_pass, minimum_phase, random_for, rise, to_gain

RATE = 44100
SIZE = 1 << 15
HERTZ = frequencies(SIZE, RATE)
SPEED_OF_SOUND = 343.0

# The convolution scales every response to this sum of squares before the amp adds the response's own level.
NORMALISED_ENERGY = 1 / 64

# Every bass response has this gain over this band, so that changing cabinet or microphone keeps the bass in place.
# Normalising fixes the level of the highs, so less bass than this would only make the cabinets sound thin.
BASS_BAND = (80, 200)
BASS_GAIN_DB = 2.0


@dataclass(frozen=True)
class Cabinet:
    name: str
    resonance: tuple  # Hz and Q of the drivers in their box
    port: float  # Hz; a vented box falls twice as fast below it. 0 for a sealed or open one
    depth: float  # metres from baffle to back wall, which set the standing waves
    voicing: tuple  # bells: Hz, octaves, dB
    break_up: tuple  # Hz at which the cone stops moving as a piston, and the dB of its modes
    roll_off: float  # Hz
    tweeter: float = None  # dB of a horn above the cones


@dataclass(frozen=True)
class Microphone:
    low_cut: float  # Hz
    proximity: float  # dB of bass lift at its working distance
    colour: tuple  # bells: Hz, octaves, dB
    high_cut: float  # Hz
    floor: tuple  # milliseconds and gain of the reflection from the floor


MICROPHONES = {
    "57": Microphone(38, 1.0, ((420, 1.2, -2.0), (3200, 1.0, 2.5), (5800, 0.8, 5.0)), 14000, (2.9, 0.05)),
    "421": Microphone(28, 2.5, ((330, 1.2, -2.5), (1700, 0.8, 1.5), (4300, 1.0, 5.0)), 16000, (2.6, 0.06)),
    "87": Microphone(22, 1.5, ((600, 2.0, 1.5), (9500, 1.2, 3.0)), 18000, (2.1, 0.12)),
    "414": Microphone(16, 3.0, ((1500, 1.0, -1.5), (6500, 1.0, 2.0), (12000, 1.0, 3.0)), 20000, (1.8, 0.14)),
    "414s": Microphone(16, 1.0, ((1500, 1.0, -1.0), (9000, 1.5, 4.0)), 20000, (1.3, 0.22)),
    "121": Microphone(25, 5.0, ((3500, 1.5, 1.0),), 11000, (2.4, 0.15)),
    "160": Microphone(35, 3.5, ((4000, 1.2, 2.5),), 13000, (2.7, 0.07)),
    "609": Microphone(50, 1.0, ((4500, 0.9, 6.5),), 15000, (3.0, 0.04)),
}

ONE_15 = Cabinet("1x15", (52, 1.0), 30, 0.36, ((190, 1.5, 1.5), (780, 1.0, -1.0), (2100, 1.0, 1.0)), (900, 2.5), 4200)
TWO_10 = Cabinet("2x10", (66, 0.95), 42, 0.33, ((480, 1.2, -1.5), (1100, 0.9, 3.0)), (1500, 2.5), 4600, -13.0)
FOUR_10 = Cabinet("4x10", (50, 1.15), 28, 0.48, ((520, 1.5, -5.0), (2700, 1.0, 3.0)), (1400, 2.5), 4300, -9.0)
EIGHT_10 = Cabinet("8x10", (74, 1.1), 0, 0.40, ((330, 1.0, -1.5), (850, 1.2, 3.0), (2400, 0.8, 3.0)), (1300, 3.5), 4400)

# Resource name, cabinet, microphone, frames, and the level in dB that the amp's table gives the response.
BASS_RESPONSES = (
    ("B15LC6572", ONE_15, "57", 2205, 18),
    ("B15LC64212", ONE_15, "421", 2205, 14),
    ("B15LC6872", ONE_15, "87", 2205, 13),
    ("B15LC64142", ONE_15, "414", 2205, 11),
    ("BA500LC05572", TWO_10, "57", 4410, 15),
    ("BA500LC054212", TWO_10, "421", 4410, 11),
    ("BA500LC05872", TWO_10, "87", 4410, 12),
    ("BA500LC054142", TWO_10, "414", 2205, 7),
    ("SVT410HLC0572", FOUR_10, "57", 2205, 17),
    ("SVT410HLC04212", FOUR_10, "421", 2205, 15),
    ("SVT410HLC0872", FOUR_10, "87", 2205, 14),
    ("SVT410HLC04142", FOUR_10, "414", 2205, 11),
    ("SVT810ELC0_6572", EIGHT_10, "57", 2205, 12),
    ("SVT810ELC0_64212", EIGHT_10, "421", 2205, 7),
    ("SVT810ELC0872", EIGHT_10, "87", 2205, 10),
    ("SVT810ELC04142", EIGHT_10, "414", 2205, 7),
)

GUITAR_CABINETS = (
    Cabinet("1960A", (112, 1.4), 0, 0.33, ((450, 1.2, -4.0), (2600, 1.0, 5.0)), (1200, 4.0), 5200),
    Cabinet("1960B", (104, 1.5), 0, 0.36, ((500, 1.2, -3.0), (2400, 1.0, 4.0)), (1200, 4.0), 5000),
    Cabinet("57Deluxe", (105, 0.9), 0, 0.24, ((700, 1.5, 2.0), (2200, 1.0, 3.0)), (1100, 4.5), 4600),
    Cabinet("65Deluxe", (98, 0.9), 0, 0.24, ((500, 1.5, -2.0), (2900, 1.0, 4.0)), (1200, 4.0), 5400),
    Cabinet("65Twin", (90, 1.0), 0, 0.27, ((450, 1.5, -3.0), (3200, 1.0, 5.0)), (1300, 3.5), 5800),
    Cabinet("JC120", (88, 0.9), 0, 0.28, ((600, 1.5, -2.0), (3800, 1.0, 5.0)), (1400, 3.0), 6500),
    Cabinet("Rectifier", (100, 1.6), 0, 0.37, ((420, 1.2, -5.0), (2300, 1.2, 5.0)), (1100, 4.0), 5000),
    Cabinet("Recto", (115, 1.4), 0, 0.35, ((400, 1.2, -3.0), (2100, 1.2, 5.0)), (1100, 4.0), 4900),
)


def bells(table):
    return sum(bell(HERTZ, *row) for row in table)


def cabinet_curve(cabinet):
    curve = high_pass(HERTZ, *cabinet.resonance) + bells(cabinet.voicing)
    if cabinet.port:
        curve += high_pass(HERTZ, cabinet.port)

    # Standing waves behind the cone, which the lining damps more as they get shorter.
    for mode in (1, 2, 3):
        curve += bell(HERTZ, mode * SPEED_OF_SOUND / (2 * cabinet.depth), 0.16 / mode, -2.5 / mode)

    # The cone's own modes: alternating peaks and dips that crowd together and grow towards the roll-off.
    random = random_for(cabinet.name)
    onset, strength = cabinet.break_up
    for index, place in enumerate(np.sqrt(np.linspace(0.02, 1, 22))):
        centre = onset * (2 * cabinet.roll_off / onset) ** (place + random.uniform(-0.015, 0.015))
        gain = (-1) ** index * strength * (0.5 + place) * random.uniform(0.5, 1.3)
        curve += bell(HERTZ, centre, random.uniform(0.06, 0.14), gain)

    cones = to_gain(low_pass(HERTZ, cabinet.roll_off, 1.1) + low_pass(HERTZ, 1.25 * cabinet.roll_off, 0.6))
    horn = 0 if cabinet.tweeter is None else to_gain(cabinet.tweeter + high_pass(HERTZ, 4000) + low_pass(HERTZ, 11000))
    return curve + 20 * np.log10(np.hypot(cones, horn))


def microphone_curve(microphone):
    milliseconds, gain = microphone.floor
    reflection = gain * to_gain(low_pass(HERTZ, 1500, 0.5)) * np.exp(-2j * np.pi * HERTZ * milliseconds / 1000)
    return (
        high_pass(HERTZ, microphone.low_cut, 0.6)
        + microphone.proximity * (1 - rise(HERTZ, 160, 2))
        + bells(microphone.colour)
        + low_pass(HERTZ, microphone.high_cut)
        + 20 * np.log10(abs(1 + reflection))
    )


def render(curve, frames):
    response = fade_out(minimum_phase(curve)[:frames], 0.5)

    # Cutting the low resonance short leaves an offset, which no loudspeaker passes.
    window = np.hanning(frames)
    return response - window * response.sum() / window.sum()


def bass_gain(response, level):
    """The gain in dB over the bass band once the response is normalised and given its level."""
    power = abs(np.fft.rfft(response, SIZE)) ** 2 * NORMALISED_ENERGY / np.sum(response**2)
    return 10 * np.log10(power[(HERTZ >= BASS_BAND[0]) & (HERTZ <= BASS_BAND[1])].mean()) + level


def place_microphone(curve, frames, level):
    """Slides the microphone between the cone's dull edge and its bright centre until the bass has the common gain.

    Normalising fixes a response's energy, so the less of it lies in the highs, the louder the bass comes out.
    """
    beaming = rise(HERTZ, 700, 3.5)
    edge, centre = -24.0, 24.0
    for _ in range(14):
        brightness = (edge + centre) / 2
        response = render(curve + brightness * beaming, frames)
        if bass_gain(response, level) > BASS_GAIN_DB:
            edge = brightness
        else:
            centre = brightness
    return response


def responses():
    """Yields the name, rate and samples of every cabinet response."""
    for name, cabinet, microphone, frames, level in BASS_RESPONSES:
        curve = cabinet_curve(cabinet) + microphone_curve(MICROPHONES[microphone])
        yield name, RATE, place_microphone(curve, frames, level)

    for cabinet in GUITAR_CABINETS:
        for code, microphone in MICROPHONES.items():
            yield f"{cabinet.name}{code}2", RATE, render(cabinet_curve(cabinet) + microphone_curve(microphone), 2205)
