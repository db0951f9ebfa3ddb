"""The parts of the bass that move or come and go: pegs, knobs, strings, capo and markers."""
import numpy as np

import hardware
import neck
from knobs import SWEEP, travel
from relief import Surface, chromed, rounded, smooth
from style import ACCENT, ACCENT_LIGHT, BLACK, CHROME, RECESS, shadow, spun_metal
from svg import linear, polar, polyline

HARMONIC_FRETS = (3, 5, 7, 9, 12)

# A peg hangs from (0, 0), square to the edge of the head. This is the right half of its key.
PEG_ROOT, PEG_LEAN = (42.7, 0), np.radians(12)
KEY = [(4.2, 25), (4.6, 26), (5.5, 32), (13, 36), (20.5, 43), (20.5, 54), (13, 60), (4, 61)]


def peg(canvas, frame):
    """The key lies flat at standard pitch, and turns further on edge with each semitone down."""
    turn = np.radians((72, 46, 0)[frame])
    lean = np.array([[np.cos(PEG_LEAN), np.sin(PEG_LEAN)], [-np.sin(PEG_LEAN), np.cos(PEG_LEAN)]])

    def placed(outline):
        return outline @ lean + PEG_ROOT

    # Only what is not clear in the first frame takes clicks, so the key leaves an invisible trace of its full width.
    flat_key = smooth(KEY + [(-x, y) for x, y in reversed(KEY)])
    canvas.path(polyline(placed(flat_key), closed=True), BLACK, fill_opacity=0.02)

    for outline, radius in ((rounded(-2.8, 8, 5.6, 22, 1), 2.8), (rounded(-5.5, 10, 11, 10.5, 1.5), 4.5)):
        part = Surface(placed(outline))
        part.paint(canvas, chromed(part.normals(part.round_over(radius))))

    width = 0.12 + 0.88 * np.cos(turn)
    key = Surface(placed(flat_key * (width, 1)))
    across, along = np.moveaxis((np.dstack([key.x, key.y]) - PEG_ROOT) @ lean.T, -1, 0)
    bow = -(0.6 * across ** 2 + (along - 49) ** 2) / 130
    spine = 2.2 * np.exp(-(across / 3.4) ** 2) * np.clip((52 - along) / 24, 0, 1)
    key.paint(canvas, chromed(key.normals(0.8 * key.round_over(2.4) + bow + spine + 0.1 * np.sin(turn) * across)))


def knob(canvas, frame):
    """A knurled metal barrel. It sits high and to the left in its frame, over the value that is shown there."""
    x, y, radius = 15.5, 13.5, 12.5
    angle = SWEEP * (2 * travel(canvas, frame) - 1)
    canvas.circle(x, y, radius, **shadow(3, 0.8))
    canvas.circle(x, y + 1, radius + 0.4, BLACK, opacity=0.8)
    canvas.circle(x, y, radius, CHROME)
    knurl = "".join(polyline([polar(x, y, reach, angle + 7.5 * tooth) for reach in (radius - 2.2, radius)])
                    for tooth in range(48))
    canvas.path(knurl, stroke=BLACK, stroke_width=0.7, stroke_opacity=0.6)
    canvas.circle(x, y, radius - 2.2, CHROME, stroke=BLACK, stroke_width=0.4)
    spun_metal(canvas, x, y, radius - 3.4)
    pointer = polyline([polar(x, y, reach, angle) for reach in (4, radius - 4.4)])
    canvas.stroke(pointer, RECESS, 2.2)


def string(index):
    """At rest, then swung to either side, with a blur where it has just been."""
    area, line, gauge = neck.STRINGS[index], neck.string_lines[index], hardware.GAUGES[index]
    start, end = line(area.x) - area.y, line(neck.SADDLE) - area.y

    def bowed(swing):
        return f"M0 {start} Q{area.width / 2} {(start + end) / 2 + 2 * swing} {area.width} {end}"

    def draw(canvas, frame):
        swing = (0, -1, 1)[frame] * (1.9 + 0.3 * gauge)
        if swing:
            for trail in (-1, -0.5, 0, 0.5):
                canvas.path(bowed(swing * trail), stroke="#d9d7d0", stroke_width=gauge * 0.8, opacity=0.2)
        hardware.wire(canvas, bowed(swing), gauge, opacity=0.9 if swing else 1)
    return draw


def capo(canvas, _):
    canvas.rect(3, 3, 8, 70, **shadow(2, 0.8))
    canvas.rect(0.5, 3, 12, 70, linear("#3a3d42", "#17181a", "#050505", end=(1, 0)), 3)
    hardware.chrome(canvas, rounded(2.3, 0.5, 8.4, 75.5, 4), 3, 0.5, bow=0.2)
    canvas.rect(5.5, 18, 2, 41, ACCENT, 1, stroke=BLACK, stroke_width=0.5)
    for y in (8, 68.5):
        hardware.screw(canvas, 6.5, y, 2)


def marker(canvas, _):
    arrow = "M3 8 L11.5 3.5 V12.5 Z"
    canvas.stroke(arrow, BLACK, 4.5, opacity=0.7)
    canvas.stroke(arrow, ACCENT_LIGHT, 2)
    canvas.stroke(arrow, ACCENT, 0.6, fill=ACCENT)


def harmonics(canvas, _):
    """A chain of diamonds, the sign for a harmonic, across each fret that has one."""
    for fret in HARMONIC_FRETS:
        x = (neck.LEFT[fret] + neck.RIGHT[fret]) / 2
        for lower, upper in zip(neck.string_lines, neck.string_lines[1:]):
            y = (lower(x) + upper(x)) / 2 - neck.HARMONICS.y
            diamond = f"M{x - neck.HARMONICS.x} {y - 4} l3.3 4 l-3.3 4 l-3.3 -4 Z"
            canvas.stroke(diamond, RECESS, 1.4)
            canvas.path(diamond, linear(ACCENT_LIGHT, ACCENT, ACCENT))
