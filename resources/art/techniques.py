"""The playing techniques' symbols, on the main page's buttons and on the notes that sound on the neck."""
from indicators import lit_symbol, round_button
from style import ACCENT, AMBER, BLACK, GREEN, RED, TEXT, TEXT_DIM, WHITE
from svg import mix
from top_bar import ring


def note(x, y):
    """A note head: small enough that the stroke fills it."""
    return ring(x, y, 1.2) + ring(x, y, 0.4)


# For the buttons, around (0, 0) and within 8 of it.
SUSTAIN = "M-7.5 0 C-6 -7.5 -4 -7.5 -2.5 0 S1 7 2.5 0 S6 -6 7.5 0"
PALM_MUTE = "M-7.4 0 C-6.2 -8 -4.6 -8 -3.4 0 C-2.7 5 -1.3 5 -0.6 0 Q0.5 -3 1.6 0 H6 M6.2 -4 V4"
HARMONIC = "M0 -6 L4.6 0 L0 6 L-4.6 0 Z M-8 0 H-4.6 M4.6 0 H8"
SLIDE_IN_OUT = "M-7.4 3.6 L-3.4 -0.6 M3.4 -0.6 L7.4 3.6 " + note(0, -3)
LEGATO_SLIDE = "M-1.8 1.4 L1.8 -1.4 " + note(-5, 3.8) + note(5, -3.8)
HAMMER_PULL = "M-5 -1 Q0 -8.5 5 -1 " + note(-5, 3) + note(5, 3)
SLAP = "M0 -7 V1 M-3 -2 L0 1 L3 -2 M-7.4 2.4 L0 5.8 L7.4 2.4"
POP = "M0 -7.2 V-1.4 M-3 -4.4 L0 -7.4 L3 -4.4 M-6.6 5 L0 1.6 L6.6 5"
TAP = "M-2 7.4 V-1.4 a2 2 0 0 1 4 0 V7.4 M-4.8 1.2 a5.5 5.5 0 1 1 9.6 0"
REPEAT = ("M-6 0.6 V-0.6 Q-6 -3.6 -3 -3.6 H5 M2.8 -6 L5.2 -3.6 L2.8 -1.2 M6 -0.6 V0.6 Q6 3.6 3 3.6 H-5 "
          "M-2.8 6 L-5.2 3.6 L-2.8 1.2")

BUTTONS = {"Sus": SUSTAIN, "PM": PALM_MUTE, "NH": HARMONIC, "SliIBOD": SLIDE_IN_OUT, "SliDR": LEGATO_SLIDE,
           "HP": HAMMER_PULL, "Slap": SLAP, "Pop": POP, "Tap": TAP, "Repeat": REPEAT}

# For the neck, within 2.5 of (0, 0). At that size the colour tells the family and the mark the member.
PLUCKED, MUTED, SLID, SLURRED, STRUCK = ACCENT, "#7d8590", GREEN, mix(AMBER, RED, 0.15), RED
BADGES = {
    "Sus": (PLUCKED, ring(0, 0, 0.6)),
    "Acc": (PLUCKED, "M-1.7 -1.7 L2.1 0 L-1.7 1.7"),
    "NH": (PLUCKED, "M0 -2.3 L2.1 0 L0 2.3 L-2.1 0 Z"),
    "Repeat": (PLUCKED, "M-1.3 1.9 L1.3 -1.9 M-1.8 -1.2 h0.01 M1.8 1.2 h0.01"),
    "PM": (MUTED, "M-2.1 0 H2.1"),
    "DN": (MUTED, "M-1.6 -1.6 L1.6 1.6 M1.6 -1.6 L-1.6 1.6"),
    "SliIB": (SLID, "M-2 1.7 L0.4 -0.6 " + ring(1.1, -1.1, 0.5)),
    "SliOD": (SLID, "M2 1.7 L-0.4 -0.6 " + ring(-1.1, -1.1, 0.5)),
    "SliU": (SLID, "M-1.7 1.7 L1.5 -1.5 M-0.7 -1.6 H1.6 V0.7"),
    "SliD": (SLID, "M-1.7 -1.7 L1.5 1.5 M-0.7 1.6 H1.6 V-0.7"),
    "HO": (SLURRED, "M-2.2 1 Q0 -3.4 2.2 1"),
    "PO": (SLURRED, "M-2.2 -1 Q0 3.4 2.2 -1"),
    "Slap": (STRUCK, "M0 -2.2 V2 M-1.8 0.3 L0 2.1 L1.8 0.3"),
    "Pop": (STRUCK, "M0 2.2 V-2 M-1.8 -0.3 L0 -2.1 L1.8 -0.3"),
    "Tap": (STRUCK, "M0 -2.1 V2.1 M-2.1 0 H2.1"),
}


def button(outline):
    """Normal, hovered and on."""
    def draw(canvas, frame):
        round_button(canvas, frame == 2)
        with canvas.group(transform=f"translate({canvas.width / 2} {canvas.height / 2}) scale(0.95)"):
            if frame == 2:
                lit_symbol(canvas, outline, True)
            else:
                canvas.stroke(outline, WHITE if frame else mix(TEXT_DIM, TEXT, 0.5), 1.4)
    return draw


def badge(colour, outline):
    def draw(canvas, _):
        canvas.circle(5, 5, 5, BLACK, opacity=0.75)
        canvas.circle(5, 5, 4.2, colour, stroke=mix(colour, WHITE, 0.6), stroke_width=0.6)
        canvas.stroke(outline, WHITE, 1.1, transform="translate(5 5)")
    return draw
