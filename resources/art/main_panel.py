"""The console under the bass: its plate, its captions and the switches that only it has."""
import techniques
import top_bar
from indicators import lit_symbol, round_button
from style import (ACCENT, BLACK, BRUSHED_METAL, CHINESE_TYPEFACE, HAIRLINE, PANEL, PANEL_DARK, PANEL_LIGHT,
                   RAISED_EDGE, RECESS, RUBBER, SUNK_EDGE, TEXT, TEXT_DIM, TYPEFACE, UNLIT, WHITE, glow, recess)
from svg import linear, mix, polar, polyline, radial
from top_bar import ring

# In the page's pixels.
TOP, KEY_BED = 17, 161
DIVIDERS = (493, 776, 1038, 1120)
VALUE_WELLS = (*((367 + 40 * i, 35) for i in range(3)), *((x + 5, 40) for x in (503, 569, 671)),
               *((790 + 40 * i, 35) for i in range(5)))
CAPTIONS_ORIGIN, CAPTION_BASELINE = (364, 25), 40
CAPTIONS = ((384.5, "DI", "直入"), (424.5, "STEREO", "立体声"), (464.5, "MASTER", "主音量"), (528, "PAN", "声像"),
            (594, "BUZZ", "打品"), (696, "CAPO", "变调夹"), (806.5, "REL", "释音"), (846.5, "FX", "效果"),
            (886.5, "BUZZ", "打品"), (926.5, "TOUCH", "触弦"), (966.5, "LIFT", "离弦"))
ENGLISH, CHINESE = 0, 1
PRINT = mix(TEXT_DIM, TEXT, 0.45)
BRASS = linear((0, "#241a0a"), (0.2, "#8a6c30"), (0.5, "#dcbc72"), (0.68, "#fff4d2"), (0.74, "#a88640"), (1, "#4a3814"))

# Outlines around (0, 0).
STEREO, MONO = ring(-2.3, 0, 3.7) + ring(2.3, 0, 3.7), ring(0, 0, 4) + ring(0, 0, 0.5)
WIDE_WINDOW = "M-5.5 -3.5 V3.5 M5.5 -3.5 V3.5 M-2.8 0 H2.8"
NARROW_WINDOW = "M-2 -3.5 V3.5 M2 -3.5 V3.5 M-6 0 H-4.4 M4.4 0 H6"
KEYBOARD = "M-9 -6 H9 V6 H-9 Z M-4.5 -6 V6 M0 -6 V6 M4.5 -6 V6 M-5 -5 V0.5 H-4 V-5 M-0.5 -5 V0.5 H0.5 V-5"
SINGLE_NOTE = "M0.6 4.4 V-7 C1.2 -4 5.4 -4 4.4 0 " + ring(-1.6, 4.6, 2.1) + ring(-1.6, 4.6, 0.8)
DETACHED = techniques.note(-5, 3) + techniques.note(5, 3) + "M0 -5 V5"
FINGER_NOISE = "M-8 4 H8 M-4.5 2 V6 M4.5 2 V6 M-6 -2 l2 -2.5 l2 3.5 l2 -5 l2 5 l2 -3.5 l2 2.5"
BEND, VIBRATO = "M-3 -2 L0 -5 L3 -2 M-3 2 L0 5 L3 2", "M-6 0 q1.5 -5 3 0 t3 0 t3 0 t3 0"
PEDAL_MARK = "M-7 -2.5 V2.5 H-2.5 L0 -2.5 L2.5 2.5 H7 V-2.5"


def _groove(canvas, x, y, width, height):
    canvas.rect(x, y, width, height, BLACK, opacity=0.6)
    canvas.rect(x + (width == 1), y + (height == 1), width, height, WHITE, opacity=0.06)


def _bolt(canvas, x, y):
    canvas.circle(x, y, 5, RECESS, stroke=SUNK_EDGE, stroke_width=1)
    canvas.circle(x, y, 3.7, RUBBER, stroke=RAISED_EDGE, stroke_width=HAIRLINE)
    canvas.path(polyline([polar(x, y, 1.9, x + y + 60 * corner) for corner in range(6)], closed=True), BLACK)


def _technique_tray(canvas):
    """The buttons lie like the keys that switch the same techniques, and carry those keys' names."""
    canvas.rect(66.5, 29.5, 233, 110, BLACK, 9, fill_opacity=0.24, stroke=SUNK_EDGE, stroke_width=1)
    for step, name in enumerate("CDEFGA"):
        x = 93 + 36 * step
        canvas.text(x, 129, name, TEXT_DIM, 9.5, TYPEFACE, font_weight=500)
        if name in "CDFG":
            canvas.text(x + 18, 45, f"{name}#", TEXT_DIM, 9.5, TYPEFACE, font_weight=500)


def _mixer_strip(canvas):
    width = canvas.width
    canvas.rect(0, 0, width, TOP, linear((0, BLACK, 0), (0.55, BLACK, 0.15), (1, BLACK, 0.65)))
    lit = mix(PANEL_LIGHT, WHITE, 0.02)
    metal = radial(lit, mix(lit, PANEL, 0.6), PANEL, PANEL_DARK, centre=(0.58, -0.1), radius=1.15)
    canvas.rect(0, TOP, width, KEY_BED - TOP, metal, filter=BRUSHED_METAL)
    canvas.rect(0, TOP, width, 4, linear((0, WHITE, 0.12), (1, WHITE, 0)))
    canvas.rect(0, TOP, width, 1, linear((0, WHITE, 0.1), (0.6, WHITE, 0.4), (1, WHITE, 0.14), end=(1, 0)))
    for x in (16, width - 16):
        for y in (TOP + 16, KEY_BED - 16):
            _bolt(canvas, x, y)

    for x in DIVIDERS:
        _groove(canvas, x, TOP + 14, 1, KEY_BED - TOP - 26)
    for x, well_width in VALUE_WELLS:
        recess(canvas, x + 0.5, 129.5, well_width - 1, 17, 3)
    canvas.stroke(FINGER_NOISE, PRINT, 1, transform="translate(1010 57)")


def _meter_well(canvas):
    recess(canvas, 1183.5, 29.5, 43, 110, 4)
    for step in range(5):
        y = 36.5 + 24 * step
        canvas.rect(1177, y - 0.5, 3, 1, UNLIT)
        canvas.text(1173, y + 3, str(-15 * step), TEXT_DIM, 8.5, TYPEFACE, "end")


def _key_bed(canvas):
    width, height = canvas.width, canvas.height - KEY_BED
    canvas.rect(0, KEY_BED, width, height, linear((0, BLACK), (0.05, "#141517"), (0.6, PANEL_DARK), (1, "#111214")))
    canvas.rect(0, KEY_BED - 1, width, 1, WHITE, opacity=0.08)
    recess(canvas, 176.5, 165.5, 986, 108, 3)
    canvas.rect(179, 166.5, 981, 2.5, linear("#3c0b0b", "#8e1f1c"))

    for x, symbol in ((59.5, BEND), (100.5, VIBRATO)):
        canvas.rect(x - 14, 190, 28, 90, RUBBER, 6, opacity=0.55, stroke=RAISED_EDGE, stroke_width=1)
        recess(canvas, x - 8, 199.5, 16, 71, 3.5)
        canvas.stroke(symbol, PRINT, 1.1, transform=f"translate({x} 178)")
    for x in (47, 69):
        canvas.rect(x, 234.5, 3, 1, TEXT_DIM)
    canvas.rect(1211, 190, 38, 90, RUBBER, 6, opacity=0.55, stroke=RAISED_EDGE, stroke_width=1)
    canvas.stroke(PEDAL_MARK, PRINT, 1.1, transform="translate(1230 178)")


def plate(canvas, _):
    _mixer_strip(canvas)
    _technique_tray(canvas)
    _meter_well(canvas)
    _key_bed(canvas)


def captions(language):
    size, family = ((10, f"{TYPEFACE} Condensed"), (10.5, CHINESE_TYPEFACE))[language]
    left, top = CAPTIONS_ORIGIN

    def draw(canvas, _):
        for x, *words in CAPTIONS:
            for drop, colour in ((1, RECESS), (0, PRINT)):
                canvas.text(x - left, CAPTION_BASELINE - top + drop, words[language], colour, size, family,
                            font_weight=500)
    return draw


def _round_switch(canvas, outline, is_lit):
    round_button(canvas, False)
    with canvas.group(transform="translate(13 13)"):
        lit_symbol(canvas, outline, is_lit)


def sound_mode(outline):
    return lambda canvas, _: _round_switch(canvas, outline, True)


def capo_logic(canvas, frame):
    _round_switch(canvas, (WIDE_WINDOW, NARROW_WINDOW)[frame], True)


def _selector(outlines, unlit=None):
    """A key that shows the present choice, with a lamp for each of the choices."""
    def draw(canvas, choice):
        recess(canvas, 0.5, 2.5, 51, 29, 6)
        canvas.rect(2, 4, 48, 26, RUBBER, 4.6, stroke=RAISED_EDGE, stroke_width=HAIRLINE)
        with canvas.group(transform="translate(21 17)"):
            lit_symbol(canvas, outlines[choice], choice != unlit)
        for lamp in range(len(outlines)):
            if lamp == choice:
                canvas.circle(41, 11 + 6 * lamp, 2, ACCENT, **glow(1.2))
            canvas.circle(41, 11 + 6 * lamp, 1.5, mix(ACCENT, WHITE, 0.4) if lamp == choice else RECESS)
    return draw


play_mode = _selector((top_bar.BASS, KEYBOARD, SINGLE_NOTE))
auto_legato = _selector((DETACHED, techniques.HAMMER_PULL, techniques.LEGATO_SLIDE), unlit=0)


def hold_pedal(canvas, is_down):
    """A piano's pedal, coming out of its slot towards the player."""
    toe = 60 if is_down else 62.5
    outline = f"M6.5 11 H15.5 C15.5 30 21 38 21 {toe - 10} C21 {toe + 2} 1 {toe + 2} 1 {toe - 10} C1 38 6.5 30 6.5 11 Z"
    recess(canvas, 4, 8.5, 14, 6, 1.5)
    canvas.path(outline, BLACK, opacity=0.7, transform=f"translate(0 {1 if is_down else 3})")
    canvas.path(outline, BRASS)
    canvas.path(outline, linear((0, BLACK, 0.55), (0.3, BLACK, 0), (0.7, BLACK, 0), (1, BLACK, 0.55), end=(1, 0)))
    if is_down:
        canvas.path(outline, BLACK, opacity=0.3)
        canvas.rect(6, 2.5, 10, 2, ACCENT, 1, **glow(1.3, 1))
    canvas.rect(6, 2.5, 10, 2, mix(ACCENT, WHITE, 0.4) if is_down else RECESS, 1)
