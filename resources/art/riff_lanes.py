"""The controller lanes of the riff page: the six shape keys beside the lane and the eye of each lane slot.

A shape key shows the curve that it writes over a note, in the amber of the first lane slot, rising from a floor line
that stands for the note: the picture is the promise of what a click does.
"""
from style import ACCENT, BLACK, ICON_STROKE, PANEL, PANEL_LIGHT, RECESS, TEXT, TEXT_DIM, WHITE
from svg import linear, mix

LANE = "#ecb000"  # the first slot's colour; the shapes write into the current lane

# Curves on the 26 by 26 key: the note runs from x 6 to x 20 along the floor at y 19, the lane's top is y 7.
AUTO_MOD = "M6 19 C8 19 8.5 12 10 12 S11.5 16 13 16 S14.5 10 16 10 S18 19 20 19"
HOLD = "M6 19 V10.5 H20 V19"
EXP_1 = "M6 19 C10 18 11 7.5 13 7.5 C15 7.5 16 18 20 19"
EXP_2 = "M6 19 C8 17.5 8.5 7.5 9.5 7.5 H16.5 C17.5 7.5 18 17.5 20 19"
BEND = "M6 7.5 H8 C9 7.5 9 19 11 19 H20"
RELEASE = "M6 19 C7.5 18 7.5 7.5 8 7.5 H10 C10.5 7.5 11 19 12.5 19 H20"


def shape_key(outline):
    """A key that writes a shape: normal above pressed. The shape is filled faintly down to the note, as the lane
    fills its curves."""
    def draw(canvas, is_pressed):
        lift = is_pressed * 0.5
        canvas.rect(1.5, 1.5 + lift, 23, 23, linear(PANEL_LIGHT, PANEL), 4, stroke=RECESS, stroke_width=1)
        canvas.rect(2.5, 2.5 + lift, 21, 10, WHITE, 3, opacity=0.04)
        with canvas.group(transform=f"translate(0 {lift})"):
            canvas.path(outline + " V19 H6 Z", LANE, opacity=0.16)
            canvas.stroke("M5 19.5 H21", TEXT_DIM, 1)
            canvas.stroke(outline, mix(LANE, WHITE, 0.25) if is_pressed else LANE, ICON_STROKE)
    return draw


def eye(canvas, is_on):
    """Off above on: a closed lid while the slot is hidden, an open eye in the accent while it shows."""
    middle = 10
    if is_on:
        canvas.path(f"M1 {middle} Q6.5 {middle - 6} 12 {middle} Q6.5 {middle + 6} 1 {middle} Z",
                    mix(BLACK, ACCENT, 0.35), stroke=ACCENT, stroke_width=1.1)
        canvas.circle(6.5, middle, 2.2, mix(ACCENT, WHITE, 0.35))
        canvas.circle(6.5, middle, 0.9, BLACK)
    else:
        canvas.stroke(f"M1 {middle - 1} Q6.5 {middle + 4} 12 {middle - 1}", TEXT_DIM, 1.1)
        for x, dx in ((3.2, -0.8), (6.5, 0), (9.8, 0.8)):
            canvas.stroke(f"M{x} {middle + 1.6} l{dx} 1.6", TEXT_DIM, 0.9)
