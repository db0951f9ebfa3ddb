"""The icons and controls of the white windows: flat ink on paper, with the accent colour for what is active."""
from style import (ACCENT, ACCENT_DARK, AMBER, BOLD_STROKE, ICON_STROKE, INK, INK_SOFT, PAPER, PAPER_EDGE, PAPER_SHADE,
                   RED, WHITE, bead, shadow)
from svg import linear, mix, polar, polyline

# Outlines on a grid of 26 by 26.
CROSS = "M8.5 8.5 L17.5 17.5 M17.5 8.5 L8.5 17.5"
TICK = "M6.5 13.5 L11 18 L19.5 8"
WINDOW = "M8.25 8.25 H17.75 V17.75 H8.25 Z"
TWO_WINDOWS = "M7.75 10.75 H15.25 V18.25 H7.75 Z M10.75 10.5 V7.75 H18.25 V15.25 H15.5"
BIN = "M6.5 8.25 H19.5 M10.75 8 V5.75 H15.25 V8 M8.25 8.5 L9 20.25 H17 L17.75 8.5 M11.5 11.5 V17 M14.5 11.5 V17"
MORTARBOARD = "M13 6.5 L22 11 L13 15.5 L4 11 Z M8 13.5 V17.5 Q13 21.5 18 17.5 V13.5 M22 11 V16.5"


def icon(outline):
    """A line icon whose second frame is in the accent colour."""
    return lambda canvas, is_active: canvas.stroke(outline, ACCENT if is_active else INK, ICON_STROKE)


def menu_tick(canvas, _):
    canvas.stroke("M6.5 11.5 L9.75 14.75 L15.5 7.5", ACCENT_DARK, BOLD_STROKE)


def information_badge(canvas, _):
    middle = canvas.width / 2
    canvas.circle(middle, middle, 11, linear(ACCENT, mix(ACCENT, ACCENT_DARK, 0.5)))
    canvas.circle(middle, 8.4, 1.6, WHITE)
    canvas.stroke(f"M{middle} 13 V19", WHITE, 2.6)


def warning_badge(canvas, _):
    """The counterpart of the information badge for warnings: an amber triangle with an exclamation mark."""
    middle = canvas.width / 2
    canvas.path("M12.2 4.2 Q13.5 2 14.8 4.2 L24.4 20.8 Q25.6 23 23.1 23 H3.9 Q1.4 23 2.6 20.8 Z",
                linear(AMBER, mix(AMBER, RED, 0.35)))
    canvas.stroke(f"M{middle} 9 V15.6", WHITE, 2.6)
    canvas.circle(middle, 19.2, 1.6, WHITE)


def midi_socket(canvas, _):
    middle = canvas.width / 2
    canvas.circle(middle, middle, 10.25, PAPER, stroke=INK, stroke_width=ICON_STROKE)
    canvas.rect(middle - 2, 19.5, 4, 4, INK, 1)
    for degrees in range(-90, 91, 45):
        canvas.circle(*polar(middle, middle, 6, degrees), 1.5, ACCENT_DARK)


def text_button(canvas, frame):
    """Normal, hovered and pressed. The button writes its own text."""
    face = (linear(WHITE, PAPER_SHADE), linear(WHITE, mix(WHITE, ACCENT, 0.14)), ACCENT)[frame]
    edge = (PAPER_EDGE, ACCENT, mix(ACCENT, ACCENT_DARK, 0.4))[frame]
    canvas.rect(0.5, 0.5, canvas.width - 1, canvas.height - 1, face, 4, stroke=edge)


def menu_arrow(canvas, frame):
    """Normal, hovered and open."""
    x, y, dip = canvas.width / 2, canvas.height / 2, -1.75 if frame == 2 else 1.75
    chevron = polyline([(x - 3.5, y - dip), (x, y + dip), (x + 3.5, y - dip)])
    canvas.stroke(chevron, (INK_SOFT, INK, ACCENT)[frame], ICON_STROKE)


def check_box(canvas, is_on):
    canvas.rect(0.5, 0.5, 14, 14, ACCENT if is_on else WHITE, 3, stroke=ACCENT if is_on else PAPER_EDGE)
    if is_on:
        canvas.stroke("M3.8 7.8 L6.4 10.4 L11.2 4.8", WHITE, 1.8)


def radio_button(canvas, is_on):
    canvas.circle(7.5, 7.5, 7, ACCENT if is_on else WHITE, stroke=ACCENT if is_on else PAPER_EDGE)
    if is_on:
        canvas.circle(7.5, 7.5, 2.8, WHITE)


def stars(canvas, rating):
    for star in range(5):
        points = [polar(7.5 + 15 * star, 13.5, 2.8 if point % 2 else 6, 36 * point) for point in range(10)]
        fill = linear(mix(AMBER, "#ffe066", 0.8), AMBER) if star < rating else "none"
        canvas.stroke(polyline(points, closed=True), AMBER if star < rating else PAPER_EDGE, 0.8, fill=fill)


def handle(colour):
    """A point to drag: a ring, which fills under the mouse."""
    def draw(canvas, is_hovered):
        middle = canvas.width / 2
        canvas.circle(middle, middle, 5.5, **shadow(0.8, 0.35))
        if is_hovered:
            canvas.circle(middle, middle, middle, colour, opacity=0.3)
            bead(canvas, middle, middle, 5.6, colour)
        else:
            canvas.circle(middle, middle, 4.6, WHITE, stroke=colour, stroke_width=BOLD_STROKE)
    return draw
