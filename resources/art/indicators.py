"""The small parts of the dark pages: switches, handles and meter bars."""
from style import (ACCENT, AMBER, BLACK, GREEN, HAIRLINE, ICON_STROKE, RAISED_EDGE, RECESS, RED, RUBBER, SUNK_EDGE,
                   TEXT, TEXT_DIM, WHITE, bead, glow, shadow)
from svg import arc, linear, mix, polyline

LEVEL_COLOURS = ((0, RED), (0.06, RED), (0.14, AMBER), (0.26, AMBER), (0.4, GREEN), (1, mix(GREEN, BLACK, 0.25)))
REDUCTION_COLOURS = ((0, AMBER), (0.5, RED), (1, RED))
SEND_COLOURS = ((0, mix(ACCENT, WHITE, 0.5)), (0.3, ACCENT), (1, mix(ACCENT, BLACK, 0.35)))


def round_button(canvas, is_on):
    """The blank of a round switch: a rubber key in a well, which glows while the switch is on."""
    x, y, radius = canvas.width / 2, canvas.height / 2, canvas.width / 2 - 1.5
    canvas.circle(x, y, radius, RECESS, stroke=SUNK_EDGE, stroke_width=1)
    if is_on:
        canvas.circle(x, y, radius - 1.2, stroke=ACCENT, stroke_width=1.2, **glow(0.9, 0.9))
        canvas.circle(x, y, radius - 1.3, stroke=ACCENT, stroke_width=0.8)
    canvas.circle(x, y, radius - 2, RUBBER)
    canvas.circle(x, y, radius - 2.25, stroke=RAISED_EDGE, stroke_width=HAIRLINE)


def lit_symbol(canvas, outline, is_on):
    """A symbol on a switch, lit from behind while the switch is on."""
    if is_on:
        canvas.stroke(outline, ACCENT, ICON_STROKE + 0.6, **glow(1.3))
    canvas.stroke(outline, mix(ACCENT, WHITE, 0.55) if is_on else TEXT_DIM, ICON_STROKE)


def power_switch(canvas, is_on):
    x, y = canvas.width / 2, canvas.height / 2
    round_button(canvas, is_on)
    lit_symbol(canvas, arc(x, y + 0.3, 4.4, 42, 318) + polyline([(x, y - 5.2), (x, y - 0.4)]), is_on)


def handle(colour):
    """A point to drag on a curve: a ring, which fills when it is chosen."""
    def draw(canvas, is_chosen):
        x, radius = canvas.width / 2, canvas.width / 2 - 3.5
        bright = mix(colour, WHITE, 0.15)
        canvas.circle(x, x, radius + 0.5, **shadow(1))
        if is_chosen:
            canvas.circle(x, x, radius + 0.8, bright, **glow(1.2, 0.9))
            bead(canvas, x, x, radius, colour)
            canvas.circle(x, x, radius, stroke=WHITE, stroke_width=ICON_STROKE)
        else:
            canvas.circle(x, x, radius - 0.3, mix(colour, BLACK, 0.7), stroke=bright, stroke_width=1.8)
            canvas.circle(x, x, 1.5, bright)
    return draw


def meter_bar(colours):
    """A ladder of lamps, all lit. The meter shows as much of it as the level asks for."""
    def draw(canvas, _):
        fill = linear(*colours, end=(0, canvas.height), absolute=True)
        for y in range(0, canvas.height, 3):
            canvas.rect(0, y, canvas.width, 2, fill, 0.5)
            canvas.rect(0.5, y, canvas.width - 1, 0.5, WHITE, opacity=0.25)
    return draw


def menu_arrow(canvas, is_open):
    x, y, dip = canvas.width / 2, canvas.height / 2, -1.5 if is_open else 1.5
    canvas.stroke(polyline([(x - 3, y - dip), (x, y + dip), (x + 3, y - dip)]), ACCENT if is_open else TEXT, ICON_STROKE)


def resize_grip(canvas, is_hovered):
    corner = canvas.width - 4
    for reach in (3, 7.5, 12):
        ridge = polyline([(corner - reach, corner), (corner, corner - reach)])
        canvas.stroke(ridge, BLACK, 1.2, opacity=0.6, transform="translate(0 1)")
        canvas.stroke(ridge, ACCENT if is_hovered else TEXT_DIM, 1.2)
