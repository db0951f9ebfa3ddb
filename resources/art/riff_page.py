"""The riff page: its transport and tool keys, the view toggles, the pointers of the edit tools, and the small marks
that the canvas draws on notes. Keys are flat and quiet, so that the notes stay the brightest thing on the page.
"""
from indicators import lit_symbol
from style import ACCENT, BLACK, ICON_STROKE, PANEL, PANEL_LIGHT, RECESS, TEXT, TEXT_DIM, WHITE
from svg import linear, mix
from techniques import BADGES

# Outlines on a grid of 26 by 26, centred on (13, 13).
ARROW = "M9 6.5 V19 L12.2 15.8 L14.6 20.6 L16.6 19.6 L14.2 14.9 H18.6 Z"
PENCIL = "M7 19 L8 15 L16.5 6.5 L19.5 9.5 L11 18 Z M15 8 L18 11 M8 15 L11 18"
ERASER = "M6.5 15.5 L13.5 8.5 L19.5 14.5 L14.5 19.5 H9.5 Z M10.5 11.5 L16.5 17.5 M14.5 19.5 H20"
MUTE = "M6.5 10.5 H9.5 L13.5 7 V19 L9.5 15.5 H6.5 Z M16 10.5 L20 15.5 M20 10.5 L16 15.5"
SPLIT = "M13 5.5 V20.5 M6 10 H10.5 V16 H6 M20 10 H15.5 V16 H20"
GLUE = "M5.5 10 H11 V16 H5.5 M20.5 10 H15 V16 H20.5 M11.5 13 H14.5 M12.5 11.5 L14.5 13 L12.5 14.5"
MOVE = "M13 6 V20 M6 13 H20 M13 6 L11 8 M13 6 L15 8 M13 20 L11 18 M13 20 L15 18 M6 13 L8 11 M6 13 L8 15 M20 13 L18 11 M20 13 L18 15"
DUPLICATE = "M9.5 9.5 H17.5 V17.5 H9.5 Z M7 15 V7 H15"
LOOP = ("M7 12.5 V11.5 Q7 9 9.5 9 H17.5 M15.5 6.8 L17.8 9 L15.5 11.2 M19 13.5 V14.5 Q19 17 16.5 17 H8.5 "
        "M10.5 19.2 L8.2 17 L10.5 14.8")
FIRST_BAR = "M8 7.5 V18.5 M18.5 7.5 L11 13 L18.5 18.5 Z"
HOST = "M6 8 H20 V16.5 H6 Z M10 19.5 H16 M13 16.5 V19.5 M9.5 12.5 L12 14.5 L16.5 10"
# Two links of a chain: the riff takes its tempo from the host.
TEMPO = ("M11.5 10.5 L13.5 8.5 a3 3 0 0 1 4.2 4.2 L15.7 14.7 M14.5 15.5 L12.5 17.5 a3 3 0 0 1 -4.2 -4.2 L10.3 11.3 "
         "M11 15 L15 11")
METRONOME = "M8.5 19.5 L11.5 6.5 H14.5 L17.5 19.5 Z M13 16 L18.5 9 M18.5 9 h0.01"
GRID = "M6.5 8.5 H19.5 M6.5 13 H19.5 M6.5 17.5 H19.5 M9 6.5 V19.5 M13 6.5 V19.5 M17 6.5 V19.5"
ACOUSTIC = "M7 11 H9.5 L13 8 V18 L9.5 15 H7 Z M15.5 10.5 Q17.5 13 15.5 15.5 M17.5 8.5 Q21 13 17.5 17.5"
SCROLL = "M6.5 13 H19.5 M16.5 10 L19.5 13 L16.5 16 M8.5 7.5 V18.5"
DRAG_OUT = "M8 6.5 H15 L18.5 10 V19.5 H8 Z M15 6.5 V10 H18.5 M13 12 V17 M11 15 L13 17 L15 15"
STYLE = "M13 6.5 A6.5 6.5 0 1 0 13 19.5 Z M13 6.5 A6.5 6.5 0 0 1 13 19.5"
FULL_SIZE = "M7 11 V7 H11 M15 7 H19 V11 M19 15 V19 H15 M11 19 H7 V15"
TOP_PANE = "M6.5 7 H19.5 V19 H6.5 Z M6.5 11.5 H19.5"
INSERT = "M6.5 19.5 H19.5 M9.5 17 V12 M13 17 V8 M16.5 17 V10.5"


def key(outline, filled=False):
    """A flat key of the riff page: off above on. On, the symbol is lit and the key's floor takes the accent."""
    def draw(canvas, is_on):
        canvas.rect(1.5, 1.5, 23, 23, linear(PANEL_LIGHT, PANEL) if not is_on else linear(mix(PANEL, ACCENT, 0.22),
                                                                                           mix(PANEL, ACCENT, 0.1)),
                    4, stroke=mix(BLACK, ACCENT, 0.45) if is_on else RECESS, stroke_width=1)
        canvas.rect(2.5, 2.5, 21, 10, WHITE, 3, opacity=0.04)
        if filled:
            canvas.path(outline, mix(ACCENT, WHITE, 0.45) if is_on else TEXT_DIM)
        lit_symbol(canvas, outline, is_on)
    return draw


def push_key(outline):
    """A key that is pressed rather than switched: normal above pressed."""
    def draw(canvas, is_pressed):
        canvas.rect(1.5, 1.5 + is_pressed * 0.5, 23, 23, linear(PANEL_LIGHT, PANEL), 4, stroke=RECESS, stroke_width=1)
        canvas.stroke(outline, WHITE if is_pressed else TEXT, ICON_STROKE)
    return draw


def toggle(outline):
    """A view toggle of the top row: a bare symbol, dim while off."""
    def draw(canvas, is_on):
        if is_on:
            canvas.rect(1.5, 1.5, 23, 23, ACCENT, 4, opacity=0.16)
        canvas.stroke(outline, ACCENT if is_on else TEXT_DIM, ICON_STROKE)
    return draw


def cursor(outline, fill=WHITE):
    """A tool's pointer: a white shape with a dark edge, which shows on the dark grid and on the light one alike."""
    def draw(canvas, _):
        canvas.stroke(outline, BLACK, 3.4, opacity=0.85)
        canvas.stroke(outline, fill, 1.5)
    return draw


def pointer_with(outline):
    """The arrow, with the tool's symbol beside it."""
    def draw(canvas, _):
        with canvas.group(transform="translate(-3 -3) scale(0.8)"):
            canvas.path(ARROW, WHITE, stroke=BLACK, stroke_width=1.2, stroke_linejoin="round")
        with canvas.group(transform="translate(7 7) scale(0.6)"):
            canvas.stroke(outline, BLACK, 4, opacity=0.85)
            canvas.stroke(outline, WHITE, 1.8)
    return draw


def mark(colour, outline, scale=1.0):
    """A mark drawn over a note's head: a tinted disc with the symbol in white."""
    def draw(canvas, _):
        middle = canvas.width / 2
        canvas.circle(middle, middle, middle, BLACK, opacity=0.6)
        canvas.circle(middle, middle, middle - 0.8, colour, stroke=mix(colour, WHITE, 0.5), stroke_width=0.5)
        canvas.stroke(outline, WHITE, 1.0 / scale, transform=f"translate({middle} {middle}) scale({scale})")
    return draw


def icon(outline):
    """A quiet symbol beside a control."""
    return lambda canvas, _: canvas.stroke(outline, mix(TEXT, ACCENT, 0.3), ICON_STROKE)


def row_label(outline, colour):
    """The symbol of a row under the strings."""
    def draw(canvas, _):
        with canvas.group(transform=f"translate({canvas.width / 2} {canvas.height / 2}) scale(0.9)"):
            canvas.stroke(outline, colour, 1.4)
    return draw


AUX = "M-6 -3 H6 M-6 3 H6 M-3 -6 V6 M3 -6 V6"
FX = "M-5 5 L5 -5 M-1 -5 H5 V1"
LEGATO = "M-6 3 Q0 -7 6 3"

SLIDE_IN_BELOW = BADGES["SliIB"][1]
SLIDE_IN_ABOVE = "M-2 -1.7 L0.4 0.6 M0.2 1.6 h0.01"
SLIDE_OUT = BADGES["SliU"][1]
BUZZ = "M-2.2 0 L-1.1 -1.4 L0 1.4 L1.1 -1.4 L2.2 0"
DEAD = BADGES["DN"][1]
ACCENT_MARK = BADGES["Acc"][1]

# The grid menu's icons, drawn as the white windows' are.
UNDO = "M9 9.5 H15 a4.5 4.5 0 0 1 0 9 H10 M12 6.5 L9 9.5 L12 12.5"
REDO = "M17 9.5 H11 a4.5 4.5 0 0 0 0 9 H16 M14 6.5 L17 9.5 L14 12.5"
CUT = ("M8 17.5 a2.3 2.3 0 1 0 4.6 0 a2.3 2.3 0 1 0 -4.6 0 M13.4 17.5 a2.3 2.3 0 1 0 4.6 0 a2.3 2.3 0 1 0 -4.6 0 "
       "M11.4 15.4 L16.5 6.5 M14.6 15.4 L9.5 6.5")
COPY = "M7.75 10.75 H15.25 V18.25 H7.75 Z M10.75 10.5 V7.75 H18.25 V15.25 H15.5"
DUPLICATE_NOTES = "M7 10 H14 V17 H7 Z M12 7 H19 V14 H16.5 M10.5 11.5 V15.5 M8.5 13.5 H12.5"
PASTE = "M8.5 8 H17.5 V20 H8.5 Z M11 6.5 H15 V9 H11 Z M11 13 H15 M11 16 H15"
REMOVE = "M6 13 a7 7 0 1 0 14 0 a7 7 0 1 0 -14 0 M9.5 13 H16.5"
NEW = "M8.5 6.5 H14.5 L17.5 9.5 V19.5 H8.5 Z M13 11.5 V17.5 M10 14.5 H16"
DEOVERLAP = "M6 10 H12.5 M13.5 16 H20 M13 7.5 V18.5"
ROUNDING = "M7 18.5 H19 M9 18.5 V15.5 M13 18.5 V12.5 M17 18.5 V15.5 M8 10 Q13 5 18 10 M15.8 9.6 L18 10 L18.4 7.8"
LEGATO_MENU = "M7.5 15.5 Q13 7 18.5 15.5 M7.5 17.5 h0.01 M18.5 17.5 h0.01"
RESTRICT = "M6.5 13 H15.5 M17.5 8 V18 M12.5 10 L15.5 13 L12.5 16"

# The other view toggles, the file and quantise keys, and the marks of the detail bar.
LANES_BELOW = "M6.5 7 H19.5 V19 H6.5 Z M6.5 14.5 H19.5"
PANE_RIGHT = "M6.5 7 H19.5 V19 H6.5 Z M15 7 V19"
STRINGS_VIEW = "M6.5 9 H19.5 M6.5 13 H19.5 M6.5 17 H19.5 M9.5 7.5 V10.5 M14 11.5 V14.5 M11.5 15.5 V18.5"
SAME_STRING = "M7 17.5 L11 12 L15 14.5 L19 8.5 M7 17.5 h0.01 M11 12 h0.01 M15 14.5 h0.01 M19 8.5 h0.01"
STRING_COLOURS = "M7 8.5 H12 M14 8.5 H19 M7 13 H10 M12 13 H19 M7 17.5 H15 M17 17.5 H19"
FILE = "M8.5 6.5 H14.5 L17.5 9.5 V19.5 H8.5 Z M14.5 6.5 V9.5 H17.5 M10.5 13 H15.5 M10.5 16 H15.5"
FIXED_VELOCITY = "M7 19 H19 M9.5 16.5 V10 M13 16.5 V10 M16.5 16.5 V10 M7.5 8 H18.5"
QUANTIZE_ON = "M8 6.5 V19.5 M8 9 H17 V13 H8 M12.5 16 L8.5 16 M10 14.5 L8.5 16 L10 17.5"
QUANTIZE_OFF = "M18 6.5 V19.5 M18 9 H9 V13 H18 M13.5 16 L17.5 16 M16 14.5 L17.5 16 L16 17.5"
NOTE_ON = "M8 7 V19 M8 13 H18 M15 10 L18 13 L15 16"
NOTE_OFF = "M18 7 V19 M8 13 H18 M11 10 L8 13 L11 16"
PITCH = "M9 17.5 a2.5 2 0 1 0 5 0 a2.5 2 0 1 0 -5 0 M14 17.5 V7 L18 9"
VELOCITY_OFF = "M7 19 H19 M9.5 11 V17 M13 13 V17 M16.5 15 V17"
STRING_MARK = "M7 8 H19 M7 11.5 H19 M7 15 H19 M7 18.5 H19 M13 6.5 V20"


def text_key(canvas, frame):
    """A dark key that its owner writes on: normal, hovered and pressed."""
    face = (PANEL, PANEL_LIGHT, mix(PANEL, ACCENT, 0.3))[frame]
    canvas.rect(0.5, 0.5, canvas.width - 1, canvas.height - 1, face, 3, stroke=RECESS if frame < 2 else ACCENT)
