"""The compressor's and the echo's plates of the effects rack, and the small switches that only they have.

They are drawn with the rack's own parts, so that the four pages read as one console: the same metal, the same black
glass, the same meter columns. Coordinates are the page's pixels, as the code places the controls.
"""
import math

import fx_rack
from fx_rack import METER_COLUMNS, PRINT, GLASS, icon, round_switch
from indicators import lit_symbol
from style import (ACCENT, BLACK, CHINESE_TYPEFACE, HAIRLINE, RECESS, RUBBER, RAISED_EDGE, SUNK_EDGE, TEXT_DIM,
                   TYPEFACE, UNLIT, WHITE, glow, recess)
from svg import arc, linear, mix, polar, polyline

# The compressor: the curve's square, -60 to 0 dB on both axes, and the history that runs on to its right.
CURVE_SQUARE = (132, 45, 209, 209)
HISTORY = (341, 45, 666, 209)
COMP_KNOBS = ((1062, 69), (1062, 157))

# The echo: the arena of the taps' rings, and the two half-discs of the send levels.
ARENA_CENTRE = (626, 242)
RING_RADII = (24, 49, 74, 100, 125, 150, 175, 200)
SEND_CENTRES = ((344, 30), (909, 30))
SEND_INNER, SEND_OUTER = 24, 176


def _grid_line(canvas, x1, y1, x2, y2, strength):
    canvas.stroke(polyline([(x1, y1), (x2, y2)]), WHITE, 1, opacity=strength)


def _comp_display(canvas):
    x, y, width, height = CURVE_SQUARE
    right = HISTORY[0] + HISTORY[2]
    fx_rack._display_well(canvas, x, y, right - x, height)
    for decibels in range(0, -61, -10):
        offset = -decibels / 60 * height
        strength = 0.1 if decibels in (0, -60) else 0.045
        # the same level on both axes of the square, and across the history
        _grid_line(canvas, x + 1, y + offset, right - 1, y + offset, strength)
        _grid_line(canvas, x + width - offset, y + 1, x + width - offset, y + height - 1, strength)
        if decibels > -60:
            canvas.text(x + 4, y + offset + (10 if decibels == 0 else 3), str(decibels), TEXT_DIM, 7.5, TYPEFACE,
                        "start")
        if -60 < decibels < 0:
            canvas.text(x + width - offset, y + height - 4, str(decibels), TEXT_DIM, 7.5, TYPEFACE)
    # no compression at all: output follows input
    canvas.stroke(polyline([(x, y + height), (x + width, y)]), WHITE, 1, opacity=0.09, stroke_dasharray="2 3")
    # where the curve ends and time begins
    canvas.rect(x + width - 0.5, y + 1, 1, height - 2, BLACK, opacity=0.8)
    canvas.rect(x + width + 0.5, y + 1, 1, height - 2, WHITE, opacity=0.07)
    for step in range(1, 6):
        tick_x = HISTORY[0] + HISTORY[2] * step / 6
        canvas.rect(tick_x - 0.5, y + height - 5, 1, 4, PRINT, opacity=0.35)


def compressor_background(canvas, _):
    fx_rack._plate(canvas)
    fx_rack._page_keys(canvas, corner_screw=False)
    _comp_display(canvas)
    for x, y in COMP_KNOBS:
        fx_rack._knob_seat(canvas, x, y)
    recess(canvas, 1074.5, 217.5, 30, 30, 15)
    recess(canvas, 1153.5, 276.5, 30, 30, 15)
    fx_rack._value_row(canvas, 463, 353)
    fx_rack._groove(canvas, 1134, 36, 236)
    fx_rack._meter_column(canvas, METER_COLUMNS[0], 40, 265, False)
    fx_rack._meter_column(canvas, METER_COLUMNS[1], 40, 265, False, False)
    fx_rack._meter_column(canvas, METER_COLUMNS[2], 40, 265, True, False)


def _echo_glass(canvas):
    """One pane for the send discs and the arena, which reaches down between the tempo and the grid."""
    outline = "M164 22 H1089 V226 H846 V258 H406 V226 H164 Z"
    canvas.path(outline, BLACK, opacity=0.35, stroke=SUNK_EDGE, stroke_width=1)
    canvas.path("M167.5 25.5 H1085.5 V222.5 H842.5 V254.5 H409.5 V222.5 H167.5 Z", GLASS)
    canvas.path("M167.5 25.5 H1085.5 V100 H167.5 Z", linear((0, WHITE, 0.03), (1, WHITE, 0)))
    canvas.path("M168 26 H1085 V222 H842 V254 H410 V222 H168 Z", stroke=BLACK, stroke_width=1)


def _send_disc(canvas, cx, cy, side):
    """A lower half-disc whose outer edge the level sweeps round; its rings mark quarters of the full swing."""
    for quarter in range(5):
        radius = SEND_INNER + (SEND_OUTER - SEND_INNER) * quarter / 4
        canvas.stroke(arc(cx, cy, radius, 90, 270), WHITE, 1, opacity=0.1 if quarter in (0, 4) else 0.04)
    for degrees in (90, 135, 180, 225, 270):
        canvas.stroke(polyline([polar(cx, cy, SEND_INNER, degrees), polar(cx, cy, SEND_OUTER, degrees)]), WHITE,
                      1, opacity=0.035)
    canvas.stroke(polyline([(cx - SEND_OUTER - 4, cy), (cx + SEND_OUTER + 4, cy)]), WHITE, 1, opacity=0.06)
    canvas.path(arc(cx, cy, SEND_INNER - 5, 90, 270) + " Z", RECESS, stroke=SUNK_EDGE, stroke_width=1)
    canvas.text(cx, cy + 13, side, PRINT, 10, f"{TYPEFACE} Condensed", font_weight=500)
    # the newest level enters on the right, the oldest leaves on the left
    for end, label in ((-1, "-2 s"), (1, "0 s")):
        canvas.text(cx + end * (SEND_OUTER - 3), cy + 12, label, TEXT_DIM, 7, TYPEFACE,
                    "start" if end < 0 else "end")


def _arena(canvas):
    cx, cy = ARENA_CENTRE
    for slaps, radius in enumerate(RING_RADII, 1):
        canvas.stroke(arc(cx, cy, radius, -90, 90), WHITE, 1, opacity=0.13 if slaps % 4 == 0 else 0.07)
        for side in (-1, 1):
            canvas.text(cx + side * radius, cy + 10, str(slaps), TEXT_DIM, 7.5, TYPEFACE)
    # pan: hard left, half, centre, half, hard right
    for degrees, label in ((-90, "L"), (-45, ""), (0, "C"), (45, ""), (90, "R")):
        inner, outer = polar(cx, cy, RING_RADII[0] - 4, degrees), polar(cx, cy, RING_RADII[-1] + 6, degrees)
        canvas.stroke(polyline([inner, outer]), WHITE, 1, opacity=0.05, stroke_dasharray="1 3")
        if label:
            tx, ty = polar(cx, cy, RING_RADII[-1] + 13, degrees)
            canvas.text(tx, ty + 3, label, PRINT, 8, f"{TYPEFACE} Condensed", font_weight=500)
    canvas.circle(cx, cy, 4, RECESS, stroke=SUNK_EDGE, stroke_width=1)
    canvas.stroke(polyline([(cx - RING_RADII[-1] - 8, cy), (cx + RING_RADII[-1] + 8, cy)]), WHITE, 1,
                  opacity=0.08)


def echo_background(canvas, _):
    fx_rack._plate(canvas)
    fx_rack._page_keys(canvas, corner_screw=False)
    _echo_glass(canvas)
    for (cx, cy), side in zip(SEND_CENTRES, ("L", "R")):
        _send_disc(canvas, cx, cy, side)
    _arena(canvas)
    fx_rack._value_row(canvas, 326, 639)
    for x in (250, 932):
        canvas.rect(x + 0.5, 229.5, 100 if x == 250 else 68, 31, BLACK, 5, fill_opacity=0.3, stroke=SUNK_EDGE,
                    stroke_width=1)
    fx_rack._groove(canvas, 1134, 36, 236)
    # each send's fader stands on the meter of what it sends, and the lock of both under the input
    fx_rack._meter_column(canvas, METER_COLUMNS[0], 40, 265, False)
    fx_rack._meter_column(canvas, METER_COLUMNS[1], 40, 265, True, False)
    fx_rack._meter_column(canvas, METER_COLUMNS[2], 40, 265, True, False)
    recess(canvas, 1157, 281, 22, 22, 11)


# What the two plates print, in the rack's manner.
CAPTIONS = {
    "Compressor": (*fx_rack.SWITCH_CAPTIONS, (1089, 64, "ATTACK", "启动"), (1089, 152, "RELEASE", "释放"),
                   (1124, 236, "AUTO", "自动"), (1211, 296, "AUTO", "自动"), (1167, 33, "IN", "输入"),
                   (1213, 33, "GR", "压缩"), (1259, 33, "OUT", "输出"), (236, 40, "CURVE", "曲线"),
                   (674, 40, "HISTORY", "历史")),
    "Echo": (*fx_rack.SWITCH_CAPTIONS, (1167, 33, "IN", "输入"), (1213, 33, "REV", "混响"),
             (1259, 33, "SEND", "发送"), (300, 226, "TEMPO", "速度"), (966, 226, "GRID", "网格")),
}


def captions(page, language):
    size, family = ((8.5, f"{TYPEFACE} Condensed"), (9, CHINESE_TYPEFACE))[language]

    def draw(canvas, _):
        for x, baseline, *words in CAPTIONS[page]:
            for drop, colour in ((1, RECESS), (0, PRINT)):
                canvas.text(x, baseline + drop, words[language], colour, size, family, font_weight=500)
    return draw


# Symbols around (0, 0), about 16 pixels across.
AUTO = "M-5 5 L-1.5 -5 H1.5 L5 5 M-3.3 1 H3.3"
KNEE = "M-6 5 L-2 1 C0 -1 2 -2.5 6 -3.5"
PAN = "M-6 4 A7 7 0 0 1 6 4 M0 4 L3 -2"
FEEDBACK = "M-5 -1 A5 5 0 1 0 0 -5 H3 M1 -7.5 L3.5 -5 L1 -2.5"
LOW_CUT = "M-7 5 C-4 5 -4 -3 -1 -3 H7"
HIGH_CUT = "M-7 -3 H1 C4 -3 4 5 7 5"


def mode_key(canvas, is_rms):
    """The detector's key: a wide rubber key whose lamp reads PEAK, or RMS while it is on."""
    width, height = canvas.width, canvas.height
    canvas.rect(1, 1, width - 2, height - 2, RECESS, 6, stroke=SUNK_EDGE, stroke_width=1)
    if is_rms:
        canvas.rect(2.4, 2.4, width - 4.8, height - 4.8, stroke=ACCENT, stroke_width=1.2, radius=5, **glow(1.1, 0.9))
    canvas.rect(3, 3, width - 6, height - 6, RUBBER, 4.5)
    canvas.rect(3.3, 3.3, width - 6.6, height - 6.6, stroke=RAISED_EDGE, stroke_width=HAIRLINE, radius=4.5)
    for x, word, lit in ((17, "PEAK", not is_rms), (43, "RMS", is_rms)):
        colour = mix(ACCENT, WHITE, 0.55) if lit else UNLIT
        if lit:
            canvas.text(x, 16.5, word, ACCENT, 8, f"{TYPEFACE} Condensed", font_weight=600, **glow(1.2, 0.7))
        canvas.text(x, 16.5, word, colour, 8, f"{TYPEFACE} Condensed", font_weight=600)
    canvas.rect(29.5, 8, 1, 10, BLACK, opacity=0.5)
