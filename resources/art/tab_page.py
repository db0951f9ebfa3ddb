"""The tab page: a sheet of music paper over the console's dark metal, and the transport's round keys."""
from indicators import lit_symbol, round_button
from style import (BLACK, BRUSHED_METAL, HAIRLINE, PANEL, PANEL_DARK, PANEL_LIGHT, RAISED_EDGE, SUNK_EDGE, TEXT_DIM,
                   WHITE, recess, shadow)
from svg import linear, mix, radial

# The staff's own colour: fret numbers mask the lines behind them with it, so it must be exact and even.
PAPER = "#dedece"
SHEET = (42, 40, 1188, 207)
CONTROL_BAR = 274


def background(canvas, _):
    width, height = canvas.width, canvas.height
    lit = mix(PANEL_LIGHT, WHITE, 0.02)
    metal = radial(lit, mix(lit, PANEL, 0.6), PANEL, PANEL_DARK, centre=(0.5, -0.2), radius=1.2)
    canvas.rect(0, 0, width, height, metal, filter=BRUSHED_METAL)
    canvas.rect(0, 0, width, 4, linear((0, WHITE, 0.12), (1, WHITE, 0)))
    canvas.rect(0, 0, width, 1, linear((0, WHITE, 0.1), (0.6, WHITE, 0.4), (1, WHITE, 0.14), end=(1, 0)))

    # The sheet lies in a shallow tray, and throws a soft shadow into it.
    x, y, w, h = SHEET
    recess(canvas, x - 6.5, y - 6.5, w + 13, h + 13, 5)
    canvas.rect(x, y + 1.5, w, h, radius=1, **shadow(2.5, 0.7))
    canvas.rect(x, y, w, h, PAPER)

    # The control bar: a darker strip with a groove above it, wells under the value fields.
    bar_top = CONTROL_BAR - 10
    canvas.rect(0, bar_top, width, height - bar_top, linear((0, BLACK, 0.35), (1, BLACK, 0.55)))
    canvas.rect(0, bar_top, width, 1, BLACK, opacity=0.6)
    canvas.rect(0, bar_top + 1, width, 1, WHITE, opacity=0.07)
    for left in (195, 292, 955, 1052):
        recess(canvas, left + 0.5, CONTROL_BAR + 0.5, 59, 25, 4)
    recess(canvas, 362.5, CONTROL_BAR + 0.5, 119, 25, 4)
    for divider in (152, 500, 910):
        canvas.rect(divider, CONTROL_BAR + 2, 1, 22, BLACK, opacity=0.6)
        canvas.rect(divider + 1, CONTROL_BAR + 2, 1, 22, WHITE, opacity=0.06)


def key(outline, lights_when_on=True):
    """A round key whose symbol lights up while it is pressed or on."""
    def draw(canvas, frame):
        round_button(canvas, frame == 1 and lights_when_on)
        with canvas.group(transform="translate(13 13)"):
            lit_symbol(canvas, outline, frame == 1)
    return draw


def icon(outline):
    def draw(canvas, _):
        with canvas.group(transform="translate(13 13)"):
            canvas.stroke(outline, mix(TEXT_DIM, WHITE, 0.25), 1.3)
    return draw


# Outlines around (0, 0), within a circle of 6.
OPEN = "M-5.5 4.5 V-4 H-2 L-0.5 -2.5 H5 V4.5 Z M-1.5 1.5 H2.5 M0.5 -0.5 V3.5"
RELOAD = "M4.5 -1 A4.6 4.6 0 1 0 3.2 3.3 M4.8 -4.5 V-0.8 H1.2"
LAST = "M4.5 -4.5 V4.5 M-4.5 -4.5 L2 0 L-4.5 4.5 Z"
PHRASOR = ("M-6 -3.5 H-1 M-6 -0.5 H-1 M-6 2.5 H-1 M-6 5.5 H-1 "
           "M1.5 -5.5 H6 V-2.5 H1.5 Z M3 -1 H6 V2 H3 Z M1.5 3.5 H4.5 V5.5 H1.5 Z")
SWING = "M-6 3 C-4 -5 -2 -5 0 3 C1 6 3 -3 6 -3 M-6 5.5 H6"
VELOCITY_SPREAD = "M-5 5 V1 M-2 5 V-3 M1 5 V-1 M4 5 V-5 M-6 -5.5 L-3.5 -3 M-3.5 -5.5 L-6 -3"
VELOCITY = "M-5 5 V2 M-2 5 V0 M1 5 V-2 M4 5 V-4.5 M-6.5 5.5 H6"
LENGTH = "M-6 0 H6 M-6 -3.5 V3.5 M6 -3.5 V3.5 M-3.5 -2 L-6 0 L-3.5 2 M3.5 -2 L6 0 L3.5 2"

# The other keys of the transport are shared with the riff page and the preset bar, which draw them.
BUTTONS = {"TabButtonLoad": OPEN, "TabButtonRefresh": RELOAD, "TabButtonLast": LAST, "TabButtonPhrasor": PHRASOR}
ICONS = {"RiffIconTimeHum": SWING, "RiffIconVelHum": VELOCITY_SPREAD, "RiffIconVel": VELOCITY, "RiffIconDuration": LENGTH}
