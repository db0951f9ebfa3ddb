"""The effects rack: its two plates, the page keys down its left side and the small switches of its pages.

The plates read as one strip of a studio console: brushed metal, black glass wells with their scales printed round
them, and a column of meters and faders at the right. The coordinates are the page's pixels, as the code places the
controls.
"""
import math

from indicators import lit_symbol, round_button
from style import (ACCENT, BLACK, CHINESE_TYPEFACE, BRUSHED_METAL, HAIRLINE, PANEL, PANEL_DARK, PANEL_LIGHT, RAISED_EDGE, RECESS,
                   RUBBER, SUNK_EDGE, TEXT_DIM, TYPEFACE, UNLIT, WHITE, glow, recess)
from svg import arc, linear, mix, polar, polyline, radial

TOP, BOTTOM = 17, 310
PRINT = mix(TEXT_DIM, WHITE, 0.2)
GLASS = linear((0, "#0b0d10"), (0.5, "#06080a"), (1, "#020304"))

EQ_WELL = (130, 44, 1032, 211)
REVERB_WELL = (385, 50, 479, 180)
EQ_LABELS = ((20, "20"), (50, "50"), (100, "100"), (200, "200"), (500, "500"), (1000, "1k"), (2000, "2k"),
             (5000, "5k"), (10000, "10k"), (20000, "20k"))
METER_COLUMNS = (1150, 1196, 1242)


def _plate(canvas):
    """The metal strip, with the bass's shadow falling on its top edge."""
    width = canvas.width
    canvas.rect(0, 0, width, TOP, linear((0, BLACK, 0), (0.55, BLACK, 0.15), (1, BLACK, 0.65)))
    lit = mix(PANEL_LIGHT, WHITE, 0.02)
    metal = radial(lit, mix(lit, PANEL, 0.6), PANEL, PANEL_DARK, centre=(0.45, -0.1), radius=1.1)
    canvas.rect(0, TOP, width, BOTTOM - TOP, metal, filter=BRUSHED_METAL)
    canvas.rect(0, TOP, width, 4, linear((0, WHITE, 0.12), (1, WHITE, 0)))
    canvas.rect(0, TOP, width, 1, linear((0, WHITE, 0.1), (0.6, WHITE, 0.4), (1, WHITE, 0.14), end=(1, 0)))
    canvas.rect(0, BOTTOM - 3, width, 3, linear((0, BLACK, 0), (1, BLACK, 0.5)))


def _screw(canvas, x, y):
    canvas.circle(x, y, 4.5, RECESS, stroke=SUNK_EDGE, stroke_width=1)
    canvas.circle(x, y, 3.3, radial("#9aa0a8", "#4a4f56", centre=(0.4, 0.3)), stroke=BLACK, stroke_width=HAIRLINE)
    canvas.stroke(polyline([polar(x, y, 2.4, 30), polar(x, y, 2.4, 210)]), BLACK, 0.9, opacity=0.8)


def _groove(canvas, x, y, height):
    canvas.rect(x, y, 1, height, BLACK, opacity=0.6)
    canvas.rect(x + 1, y, 1, height, WHITE, opacity=0.06)


def _page_keys(canvas, corner_screw=True):
    """The tray of the four page keys, and the bay of the two switches that every page has.

    The screw of the lower right corner is left out where the value of the last meter column sits over it.
    """
    canvas.rect(6.5, 42.5, 48, 222, BLACK, 8, fill_opacity=0.28, stroke=SUNK_EDGE, stroke_width=1)
    for y in (52, 107, 162, 218):
        recess(canvas, 12.5, y - 0.5, 37, 37, 18.5)
    _groove(canvas, 67, 36, 236)
    for y in (109, 161):
        recess(canvas, 83.5, y - 1.5, 30, 30, 15)
    canvas.stroke("M98 140 V156", UNLIT, 1)
    for x, y in ((16, 28), (16, 294)) + (((canvas.width - 16, 294),) if corner_screw else ()):
        _screw(canvas, x, y)


def _display_well(canvas, x, y, width, height):
    """A pane of black glass set into the metal, with a faint reflection across its top."""
    canvas.rect(x - 3.5, y - 3.5, width + 7, height + 7, BLACK, 5, fill_opacity=0.35, stroke=SUNK_EDGE,
                stroke_width=1)
    canvas.rect(x, y, width, height, GLASS, 2)
    canvas.rect(x, y, width, height * 0.45, linear((0, WHITE, 0.035), (1, WHITE, 0)), 2)
    canvas.rect(x + 0.5, y + 0.5, width - 1, height - 1, stroke=BLACK, stroke_width=1, radius=2)


def _meter_column(canvas, x, top, bottom, with_fader, with_labels=True):
    """Two lamp slots for a stereo meter, a fader track between them and a scale from 0 dB at the top to -60."""
    for slot in (x, x + 30):
        canvas.rect(slot - 0.5, top - 1.5, 6, bottom - top + 3, RECESS, 1.5, stroke=SUNK_EDGE, stroke_width=1)
        for lamp in range(top, bottom, 3):
            canvas.rect(slot, lamp, 5, 2, UNLIT, 0.5, opacity=0.35)
    if with_fader:
        recess(canvas, x + 15, top - 1, 5, bottom - top + 2, 2.5)
        canvas.rect(x + 17, top + 2, 1, bottom - top - 4, BLACK)
    for step in range(7):
        y = top + (bottom - top) * step / 6
        canvas.rect(x + 7, y - 0.5, 3 if step % 3 else 5, 1, PRINT if step % 3 == 0 else UNLIT)
        canvas.rect(x + 25 - (0 if step % 3 else 2), y - 0.5, 3 if step % 3 else 5, 1,
                    PRINT if step % 3 == 0 else UNLIT)
        if with_labels and step % 2 == 0:
            canvas.text(x - 3, y + 3, str(-10 * step), TEXT_DIM, 7.5, TYPEFACE, "end")


def _value_row(canvas, x, width):
    """The recessed strip that the text sliders of a page sit on."""
    canvas.rect(x + 0.5, 267.5, width - 1, 30, BLACK, 5, fill_opacity=0.3, stroke=SUNK_EDGE, stroke_width=1)


def _eq_scales(canvas):
    x, y, width, height = EQ_WELL
    _display_well(canvas, *EQ_WELL)
    for decibels in range(18, -19, -6):
        line_y = y + (18 - decibels) / 36 * height
        canvas.rect(x + 1, line_y - 0.5, width - 2, 1, WHITE, opacity=0.1 if decibels == 0 else 0.04)
        label = f"+{decibels}" if decibels > 0 else str(decibels)
        label_y = min(max(line_y + 3, y + 10), y + height - 16)
        canvas.text(x + 5, label_y, label, TEXT_DIM if decibels % 18 else PRINT, 7.5, TYPEFACE, "start")
    for hertz, label in EQ_LABELS:
        label_x = x + 344 * math.log10(hertz / 20)
        anchor = "start" if hertz == 20 else ("end" if hertz == 20000 else "middle")
        canvas.rect(label_x - 0.5, y + height - 4, 1, 3, PRINT, opacity=0.6)
        if 20 < hertz < 20000:
            canvas.text(label_x, y + height - 7, label, TEXT_DIM, 7.5, TYPEFACE, anchor)


def eq_background(canvas, _):
    _plate(canvas)
    _page_keys(canvas, corner_screw=False)
    _eq_scales(canvas)
    _value_row(canvas, 458, 366)
    _groove(canvas, 1186, 36, 236)
    _meter_column(canvas, METER_COLUMNS[2], 40, 265, True)


def _knob_seat(canvas, x, y):
    """The dished ring that an effect knob stands in, with its travel printed round it."""
    cx, cy = x + 27, y + 29
    canvas.circle(cx, cy, 31, BLACK, opacity=0.25)
    canvas.circle(cx, cy, 29.5, stroke=SUNK_EDGE, stroke_width=1)
    for tick in range(11):
        degrees = 135 * (tick / 5 - 1)
        canvas.stroke(polyline([polar(cx, cy, 32.5, degrees), polar(cx, cy, 34.5 if tick % 5 == 0 else 33.6,
                                                                      degrees)]),
                      PRINT if tick % 5 == 0 else UNLIT, 1)


def reverb_background(canvas, _):
    _plate(canvas)
    _page_keys(canvas)
    canvas.rect(186.5, 66.5, 168, 168, BLACK, 9, fill_opacity=0.24, stroke=SUNK_EDGE, stroke_width=1)
    _display_well(canvas, *REVERB_WELL)
    for row in range(12):
        canvas.rect(REVERB_WELL[0] + 11 - row, REVERB_WELL[1] + 124 + 5 * row, 357 + 11, 0.5, WHITE, opacity=0.03)
    for x, y in ((945, 88), (945, 176), (1031, 88), (1031, 176)):
        _knob_seat(canvas, x, y)
    _groove(canvas, 910, 60, 180)
    _value_row(canvas, 372, 536)
    _groove(canvas, 1140, 36, 236)
    _meter_column(canvas, METER_COLUMNS[1], 64, 265, False)
    _meter_column(canvas, METER_COLUMNS[2], 64, 265, False, False)
    recess(canvas, 1232, 36, 10, 233, 3)
    canvas.rect(1236.5, 40, 1, 225, BLACK)


# Symbols around (0, 0), about 16 pixels across.
PRE_DELAY = "M-7 4 H-3 V-4 M-3 4 H7 M-1 4 V-2 M2 4 V0 M5 4 V2"
BASS = "M-7 -3 C-3 -3 -3 4 1 4 H7"
TREBLE = "M-7 4 H-1 C3 4 3 -3 7 -3"
VOLUME = "M-6 -2 H-3 L1 -5 V5 L-3 2 H-6 Z M3.5 -2.5 C5 -1 5 1 3.5 2.5 M5.5 -4.5 C8 -2 8 2 5.5 4.5"
LOCK = "M-4 -1 H4 V5 H-4 Z M-2.5 -1 V-3.5 C-2.5 -6 2.5 -6 2.5 -3.5 V-1"
CROSS = "M-3.5 -3.5 L3.5 3.5 M3.5 -3.5 L-3.5 3.5"
SOLO = "M-5.5 2 V0 C-5.5 -6.5 5.5 -6.5 5.5 0 V2 M-6 1 H-3.5 V5 H-6 Z M6 1 H3.5 V5 H6 Z"
CHAIN = "M-7 0 H-3.5 M3.5 0 H7 M-3.5 -3.5 H3.5 V3.5 H-3.5 Z M-1.5 -1.5 L1.5 1.5"
SMALL_POWER = arc(0, 0.3, 3.8, 42, 318) + polyline([(0, -4.6), (0, -0.3)])


def round_switch(symbol):
    def draw(canvas, is_on):
        round_button(canvas, is_on)
        with canvas.group(transform=f"translate({canvas.width / 2} {canvas.height / 2})"):
            lit_symbol(canvas, symbol, is_on)
    return draw


def push_key(symbol):
    """A key that acts on a press: it sinks while pressed."""
    def draw(canvas, is_pressed):
        x, y, radius = canvas.width / 2, canvas.height / 2, canvas.width / 2 - 1.5
        canvas.circle(x, y, radius, RECESS, stroke=SUNK_EDGE, stroke_width=1)
        canvas.circle(x, y + (0.6 if is_pressed else 0), radius - 2, RUBBER, opacity=0.8 if is_pressed else 1)
        with canvas.group(transform=f"translate({x} {y})"):
            canvas.stroke(symbol, mix(ACCENT, WHITE, 0.55) if is_pressed else mix(TEXT_DIM, WHITE, 0.25), 1.5)
    return draw


def icon(symbol):
    """A printed symbol, which a text slider's value stands beside."""
    def draw(canvas, _):
        with canvas.group(transform=f"translate({canvas.width / 2} {canvas.height / 2})"):
            canvas.stroke(symbol, PRINT, 1.2)
    return draw


def _key(canvas, is_on, radius):
    """A square rubber key in its well, whose edge lights while it is chosen."""
    width, height = canvas.width, canvas.height
    canvas.rect(1, 1, width - 2, height - 2, RECESS, radius, stroke=SUNK_EDGE, stroke_width=1)
    if is_on:
        canvas.rect(2.4, 2.4, width - 4.8, height - 4.8, stroke=ACCENT, stroke_width=1.2, radius=radius - 1,
                    **glow(1.1, 0.9))
    canvas.rect(3, 3, width - 6, height - 6, RUBBER, radius - 1.5)
    canvas.rect(3.3, 3.3, width - 6.6, height - 6.6, stroke=RAISED_EDGE, stroke_width=HAIRLINE, radius=radius - 1.5)


def page_key(symbol):
    def draw(canvas, is_on):
        _key(canvas, is_on, 17)
        with canvas.group(transform=f"translate({canvas.width / 2} {canvas.height / 2})"):
            lit_symbol(canvas, symbol, is_on)
    return draw


# The page keys: what each effect does to a signal.
COMPRESSOR = "M-8 7 L0 -1 C2 -3 4 -4 8 -5 M-8 -7 V7 H8"
EQUALISER = "M-9 3 C-6 3 -5 -2 -3 -2 C-1 -2 0 6 3 6 C5 6 6 0 9 0"
ECHO = "M-8 -5 V5 M-3 -3.5 V3.5 M1.5 -2.2 V2.2 M5.5 -1 V1"
REVERB = "M-7 6 A4 4 0 0 1 -3 2 M-7 1 A9 9 0 0 1 2 -4 M-7 -4 A14 14 0 0 1 7 -8"


def filter_key(shape):
    """The band-type keys: the curve of the filter on a little screen."""
    def draw(canvas, is_hovered):
        width, height = canvas.width, canvas.height
        canvas.rect(0.5, 0.5, width - 1, height - 1, RECESS, 4, stroke=SUNK_EDGE, stroke_width=1)
        canvas.rect(2, 2, width - 4, height - 4, GLASS, 3)
        canvas.rect(8, height - 7.5, width - 16, 0.5, WHITE, opacity=0.15)
        colour = mix(ACCENT, WHITE, 0.35 if is_hovered else 0.1)
        if is_hovered:
            canvas.stroke(shape, ACCENT, 2.4, **glow(1.2), transform="translate(25 13)")
        canvas.stroke(shape, colour, 1.5, transform="translate(25 13)")
    return draw


FILTERS = {
    "Locut": "M-15 7 C-10 7 -9 -4 -4 -4 H15",
    "Loshelf": "M-15 5 H-6 C-2 5 -2 -3 2 -3 H15",
    "Peak": "M-15 4 H-8 C-3 4 -3 -6 0 -6 C3 -6 3 4 8 4 H15",
    "Hishelf": "M-15 -3 H-2 C2 -3 2 5 6 5 H15",
    "Hicut": "M-15 -4 H4 C9 -4 10 7 15 7",
    "Bandpass": "M-15 7 C-9 7 -7 -5 0 -5 C7 -5 9 7 15 7",
}


def _room_lines(back, depth_lines, extras):
    """A space seen from its open front: the back wall, the edges that run to the viewer, and its furnishings."""
    left, top, right, bottom = back
    outline = f"M{left} {top} H{right} V{bottom} H{left} Z "
    outline += f"M{left} {top} L-21 -21 M{right} {top} L21 -21 M{left} {bottom} L-21 21 M{right} {bottom} L21 21 "
    return outline + depth_lines + extras


ROOMS = {
    # a box of a room with a door in its back wall
    "Room": _room_lines((-7, -6, 7, 7), "", "M-2 7 V1 H2 V7"),
    # a wider, lower hall with two windows
    "Smallhall": _room_lines((-11, -5, 11, 7), "", "M-8 -2 H-4 V2 H-8 Z M4 -2 H8 V2 H4 Z"),
    # a hall on columns, with a stage
    "Hall": _room_lines((-12, -8, 12, 8), "", "M-8 -8 V8 M-3 -8 V8 M3 -8 V8 M8 -8 V8 M-12 4 H12"),
    # a great vaulted hall: the arch of its ceiling, its galleries and its stage
    "Largehall": "M-14 9 V-3 A14 11 0 0 1 14 -3 V9 Z M-14 9 L-22 20 M14 9 L22 20 M-14 -3 L-22 -14 "
                 "M14 -3 L22 -14 M-22 -14 A22 14 0 0 1 22 -14 M-14 2 H14 M-9 9 V-7 M-4.5 9 V-9 M0 9 V-10 "
                 "M4.5 9 V-9 M9 9 V-7 M-10 6 H10",
}


def room_key(outline):
    """A room button: a key that shows the space it stands for, lit while it is chosen."""
    def draw(canvas, is_on):
        _key(canvas, is_on, 8)
        with canvas.group(transform=f"translate({canvas.width / 2} {canvas.height / 2}) scale(0.95)"):
            if is_on:
                canvas.stroke(outline, ACCENT, 2, **glow(1.4, 0.8))
            canvas.stroke(outline, mix(ACCENT, WHITE, 0.5) if is_on else TEXT_DIM, 1.1)
    return draw


# What the plates print, in English and in Chinese, at the centre of each caption's baseline.
ENGLISH, CHINESE = 0, 1
SWITCH_CAPTIONS = ((98, 104, "FX", "效果"), (98, 156, "ON", "开关"))
CAPTIONS = {
    "EQ": (*SWITCH_CAPTIONS, (1259, 33, "OUT", "输出")),
    "Reverb": (*SWITCH_CAPTIONS, (972, 83, "SIZE", "尺寸"), (972, 171, "PRE-DELAY", "预延迟"),
               (1058, 83, "BASS", "低音"), (1058, 171, "TREBLE", "高音"), (230, 151, "ROOM", "房间"),
               (310, 151, "SMALL HALL", "小厅"), (230, 231, "HALL", "大厅"), (310, 231, "LARGE HALL", "音乐厅"),
               (1213, 58, "IN", "输入"), (1259, 58, "OUT", "输出")),
}


def captions(page, language):
    """The words of a plate, printed over it as the main page prints its own."""
    size, family = ((8.5, f"{TYPEFACE} Condensed"), (9, CHINESE_TYPEFACE))[language]

    def draw(canvas, _):
        for x, baseline, *words in CAPTIONS[page]:
            for drop, colour in ((1, RECESS), (0, PRINT)):
                canvas.text(x, baseline + drop, words[language], colour, size, family, font_weight=500)
    return draw
