"""The preset bars, browsers and dialogs: the dark bars' round buttons, and the white windows' line icons."""
import top_bar
from style import (ACCENT, ACCENT_DARK, BLACK, ICON_STROKE, INK, INK_SOFT, PAPER_EDGE, TEXT, WHITE, glow)
from svg import linear, mix

# Outlines on a grid of 26 by 26.
PREVIOUS = "M15 8.5 L10.5 13 L15 17.5"
NEXT = "M11 8.5 L15.5 13 L11 17.5"
SAVE = "M13 6.5 V15 M9.25 11.5 L13 15.25 L16.75 11.5 M7 16.5 V19.5 H19 V16.5"
PLAY = "M10.5 8.25 L17.5 13 L10.5 17.75 Z"
SEARCH = "M15.6 15.6 L19.5 19.5 M17 11.75 a5.25 5.25 0 1 1 -10.5 0 a5.25 5.25 0 1 1 10.5 0"
REFRESH = "M18.6 10.2 A6.25 6.25 0 1 0 19.25 13.5 M19 6.75 V10.5 H15.25"
CLOSED_ARROW = "M11.5 9.5 L15 13 L11.5 16.5"
OPEN_ARROW = "M9.5 11.5 L13 15 L16.5 11.5"
FOLDER = "M5.5 8.5 Q5.5 7 7 7 H10.5 L12.5 9 H19 Q20.5 9 20.5 10.5 V17.5 Q20.5 19 19 19 H7 Q5.5 19 5.5 17.5 Z"


def dark_button(outline, filled=False):
    """A round well in the bar, normal above pressed; the symbol lights up when pressed."""
    def draw(canvas, is_pressed):
        canvas.circle(13, 13, 12.5, BLACK, fill_opacity=0.25, stroke=WHITE, stroke_opacity=0.12)
        colour = ACCENT if is_pressed else TEXT
        if is_pressed:
            canvas.stroke(outline, ACCENT, 2.4, **glow(1.2, 0.5))
        canvas.stroke(outline, colour, ICON_STROKE, fill=colour if filled else "none")
    return draw


def riff_play(canvas, is_on):
    """Off above on: while a riff plays, the button is lit."""
    canvas.circle(13, 13, 12.5, BLACK, fill_opacity=0.25,
                  stroke=ACCENT if is_on else WHITE, stroke_opacity=0.7 if is_on else 0.12)
    if is_on:
        canvas.circle(13, 13, 12, linear((0, ACCENT, 0.05), (1, ACCENT, 0.28)))
        canvas.stroke(PLAY, ACCENT, 2.4, **glow(1.3, 0.6))
    colour = mix(ACCENT, WHITE, 0.6) if is_on else TEXT
    canvas.stroke(PLAY, colour, ICON_STROKE, fill=colour)


def line_icon(outline):
    """Ink on paper, accent when pressed or hovered."""
    return lambda canvas, is_active: canvas.stroke(outline, ACCENT if is_active else INK, ICON_STROKE)


def tree_arrow(outline):
    """Normal above hovered."""
    return lambda canvas, is_hovered: canvas.stroke(outline, ACCENT if is_hovered else INK_SOFT, ICON_STROKE)


def folder(canvas, _):
    canvas.path(FOLDER, linear(mix(ACCENT, WHITE, 0.55), mix(ACCENT, WHITE, 0.25)), stroke=ACCENT_DARK,
                stroke_width=1, stroke_linejoin="round")
    canvas.stroke("M5.75 11 H20.25", WHITE, 0.8, opacity=0.7)


def title_badge(outline):
    """The title icon of a browser: the page's own symbol, white in an accent disc."""
    def draw(canvas, _):
        middle = canvas.width / 2
        canvas.circle(middle, middle, 12, linear(ACCENT, mix(ACCENT, ACCENT_DARK, 0.5)), stroke=PAPER_EDGE,
                      stroke_width=0.5)
        canvas.stroke(outline, WHITE, 1.3, transform=f"translate({middle} {middle}) scale(0.92)")
    return draw


AMP_BADGE = title_badge(top_bar.AMPLIFIER)
FX_BADGE = title_badge(top_bar.STOMP_BOX)
