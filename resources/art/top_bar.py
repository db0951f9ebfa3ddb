"""The page tabs, the library selector and the title."""
from style import ACCENT, BLACK, TEXT, TEXT_DIM, TYPEFACE, WHITE, glow
from svg import linear, mix, polar, polyline


def ring(x, y, radius):
    return f"M{x - radius} {y} a{radius} {radius} 0 1 0 {2 * radius} 0 a{radius} {radius} 0 1 0 {-2 * radius} 0 "


def _cog(teeth=8):
    profile = ((-15, 5.7), (-9, 7.9), (9, 7.9), (15, 5.7))
    points = [polar(0, 0, radius, 360 * tooth / teeth + degrees)
              for tooth in range(teeth) for degrees, radius in profile]
    return polyline(points, closed=True) + ring(0, 0, 2.3)


# Outlines around (0, 0).
BASS = ("M-0.6 0.6 L6 -6 M5.6 -5.6 L7.8 -8.2 L8.4 -7.4 Z M0.2 -3.6 C-2.4 -3.6 -2 -0.6 -4.6 -0.2 C-9 0.6 "
        "-8.6 4 -6.2 6.2 C-4 8.6 -0.6 8.8 0 4.8 C0.3 2.8 2.6 3.2 3 1.2 C1 1.6 -1.4 -1 0.2 -3.6 M-5 3 L-3 5")
PIANO_ROLL = "M-8.5 -7.5 V7.5 M-5 -7 H1.5 V-4 H-5 Z M2.5 -1.5 H8.5 V1.5 H2.5 Z M-3 4 H4.5 V7 H-3 Z"
TABLATURE = ("M-9 -4.5 H-8 M1 -4.5 H9 M-9 4.5 H-1 M8 4.5 H9 "
             "M-1.8 -7.8 H-5.2 V-5 C-0.6 -6 -0.6 0.2 -5.4 -1 M1.8 1 H5.6 L3 7.8")
AMPLIFIER = ("M-7.5 -5 H7.5 Q9 -5 9 -3.5 V6 Q9 7.5 7.5 7.5 H-7.5 Q-9 7.5 -9 6 V-3.5 Q-9 -5 -7.5 -5 M-9 -0.4 H9 "
             "M-3.5 -5 Q-3.5 -7.6 -2 -7.6 H2 Q3.5 -7.6 3.5 -5 M-6 -2.7 h0.1 M0 -2.7 h0.1 M3 -2.7 h0.1 M6 -2.7 h0.1 "
             "M-6 5 l2.4 -3 M-2.8 5 l2.4 -3 M0.4 5 l2.4 -3 M3.6 5 l2.4 -3")
STOMP_BOX = ("M-4 -8 H4 Q5.5 -8 5.5 -6.5 V6.5 Q5.5 8 4 8 H-4 Q-5.5 8 -5.5 6.5 V-6.5 Q-5.5 -8 -4 -8 M-5.5 -0.5 H5.5 "
             "M-8 1.5 H-5.5 M5.5 1.5 H8 " + ring(-2.2, -4.3, 0.5) + ring(2.2, -4.3, 0.5) + ring(0, 3.8, 1.4))
WAVEFORM = "M-7.5 -1 V1 M-4.5 -4.5 V4.5 M-1.5 -7.5 V7.5 M1.5 -3 V3 M4.5 -5 V5 M7.5 -1.5 V1.5"
COG = _cog()
TWO_FINGERS = ("M-3.4 8 C-5 6 -6.8 4 -6.8 2 Q-5.6 0 -3.4 2.4 V-5 a1.7 1.7 0 0 1 3.4 0 V0 V-6.4 a1.7 1.7 0 0 1 "
               "3.4 0 V0.4 Q6.4 -1 6.4 2 Q6.4 6 4.6 8 Z")
PLECTRUM = ("M0 7.6 C-2.4 7 -6.6 0.6 -6.6 -3.4 C-6.6 -8.4 6.6 -8.4 6.6 -3.4 C6.6 0.6 2.4 7 0 7.6 "
            "M-2.2 -3.2 H2.2 M-1.2 -0.4 H1.2")

PAGES = {"Main": BASS, "Phrasor": PIANO_ROLL, "Tab": TABLATURE, "AMP": AMPLIFIER, "FX": STOMP_BOX, "Edit": WAVEFORM,
         "Settings": COG}

# The name's letters, drawn with a pen on a grid 9 high: (outline, width).
WORDMARK = (("M0 0 H11 L0 9 H11", 11), ("M10 0 H0 V9 H10 M0 4.5 H8", 10), ("M0 0 L6 9 L12 0", 12),
            ("M0 9 V0 H7.5 a2.6 2.6 0 0 1 0 5.2 H4.5 L10.5 9", 10.5), ("M0 0 V9", 0), ("M0 9 V0 L11 9 V0", 11))


def wordmark(canvas, x, y, colour, weight, gap=6):
    for outline, width in WORDMARK:
        canvas.stroke(outline, colour, weight, transform=f"translate({x} {y})")
        x += width + gap


def title(canvas, _):
    middle = canvas.width / 2
    wordmark(canvas, middle - 101, 2, linear(WHITE, TEXT_DIM, start=(0, 0), end=(0, 16), absolute=True), 1.7, gap=7)
    canvas.rect(middle + 1, 1, 1, 11, ACCENT)
    canvas.text(middle + 13, 10, "ELECTRIC BASS", TEXT_DIM, 9.5, TYPEFACE, "start", letter_spacing=1.7, font_weight=500)


def page_tab(outline):
    def draw(canvas, is_on):
        if is_on:
            pool = linear((0, ACCENT, 0.05), (1, ACCENT, 0.24))
            canvas.rect(0.5, 0.5, 26, 26, pool, 5, stroke=ACCENT, stroke_opacity=0.55)
        with canvas.group(transform="translate(13.5 13.5)"):
            if is_on:
                canvas.stroke(outline, ACCENT, 2, **glow(1.3, 0.6))
            canvas.stroke(outline, mix(ACCENT, WHITE, 0.65) if is_on else mix(TEXT_DIM, TEXT, 0.45), 1.3)
    return draw


def library_button(outline):
    def draw(canvas, is_hovered):
        colour = WHITE if is_hovered else TEXT
        canvas.rect(0.5, 0.5, 43, 26, BLACK, 5, fill_opacity=0.35, stroke=ACCENT if is_hovered else WHITE,
                    stroke_opacity=0.7 if is_hovered else 0.14)
        canvas.stroke(outline, colour, 1.3, transform="translate(15.5 13.5)")
        canvas.stroke("M30.5 12 l3 3 l3 -3", colour, 1.3)
    return draw
