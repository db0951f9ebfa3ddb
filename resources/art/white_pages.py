"""The icons of the settings panel and the sample editor: flat ink on paper, in the accent colour when active."""
import top_bar
from style import ACCENT, ACCENT_DARK, ICON_STROKE, INK, INK_SOFT, PAPER_EDGE, TYPEFACE, WHITE
from svg import linear, mix

# Outlines around (0, 0) on a tab of 27 by 27.
SLIDERS = "M-7.5 -5 H7.5 M-7.5 0 H7.5 M-7.5 5 H7.5 " + top_bar.ring(-3, -5, 1.7) + top_bar.ring(4, 0, 1.7) + \
    top_bar.ring(-1, 5, 1.7)
MIDI_SOCKET = top_bar.ring(0, 0, 8.5) + "M-1.6 8.5 V6 H1.6 V8.5 M-5 0 h0.1 M5 0 h0.1 M-3.5 -3.5 h0.1 M3.5 -3.5 h0.1 " \
    "M0 -5 h0.1"
WAVE = "M-8.5 0 H-6 L-4.5 -6 L-2 6 L0.5 -8 L3 7 L5 -3 L6.5 0 H8.5"
SCREEN = "M-8 -6.5 H8 V4 H-8 Z M-3 7.5 H3 M0 4 V7.5"
INFORMATION = top_bar.ring(0, 0, 8.5) + "M0 -1 V5 M0 -4.4 h0.1"

# Outlines on a button of 26 by 26.
ALL_ROWS = "M7 8.5 H19 M7 13 H19 M7 17.5 H19 M4.5 8.5 h0.1 M4.5 13 h0.1 M4.5 17.5 h0.1"
NO_ROWS = "M7 8.5 H19 M7 13 H19 M7 17.5 H19 M4 5 L22 21"
PEOPLE = top_bar.ring(10, 9, 3) + "M4.5 20 Q4.5 14 10 14 Q15.5 14 15.5 20 " + top_bar.ring(17, 10, 2.2) + \
    "M17 15 Q21.5 15 21.5 19.5"
SOUND = "M5 16 V12 M8 18 V10 M11 19 V7 M14 17 V9 M17 15 V11 M20 14 V12"
PLAY = "M6 7 H20 Q21.5 7 21.5 8.5 V17.5 Q21.5 19 20 19 H6 Q4.5 19 4.5 17.5 V8.5 Q4.5 7 6 7 Z M11 10 L16.5 13 L11 16 Z"
SPEECH = "M5.5 7 H20.5 Q21.5 7 21.5 8 V16 Q21.5 17 20.5 17 H11 L7.5 20.5 V17 H5.5 Q4.5 17 4.5 16 V8 Q4.5 7 5.5 7 Z " \
    "M8.5 11 H17.5 M8.5 13.8 H14.5"
FORUM = "M4.5 6.5 H15.5 V13.5 H9 L6.5 16 V13.5 H4.5 Z M17.5 10 H21.5 V17 H19.5 V19.5 L17 17 H11 V15.5"


def tab(outline):
    """A tab of the settings panel, off above on."""
    def draw(canvas, is_on):
        if is_on:
            canvas.rect(0.5, 0.5, 26, 26, linear((0, ACCENT, 0.08), (1, ACCENT, 0.26)), 5, stroke=ACCENT,
                        stroke_opacity=0.6)
        with canvas.group(transform="translate(13.5 13.5)"):
            canvas.stroke(outline, ACCENT_DARK if is_on else INK_SOFT, ICON_STROKE)
    return draw


def title(outline):
    """The badge at a window's top left."""
    def draw(canvas, _):
        canvas.rect(0.5, 0.5, 26, 26, linear(ACCENT, mix(ACCENT, ACCENT_DARK, 0.5)), 6)
        with canvas.group(transform="translate(13.5 13.5)"):
            canvas.stroke(outline, WHITE, ICON_STROKE)
    return draw


def button(outline):
    """A push button, normal above pressed."""
    def draw(canvas, is_pressed):
        canvas.rect(0.5, 0.5, 25, 25, mix(ACCENT, WHITE, 0.85) if is_pressed else "none", 5,
                    stroke=ACCENT if is_pressed else "none")
        canvas.stroke(outline, ACCENT if is_pressed else INK, ICON_STROKE)
    return draw


def logo(canvas, is_pressed):
    """The maker's mark: a ring cut by four strings, and the name."""
    colour = ACCENT_DARK if is_pressed else INK
    canvas.circle(15.5, 15.5, 11, "none", stroke=ACCENT, stroke_width=2.2)
    for row in range(4):
        canvas.stroke(f"M7 {11 + row * 3} H24", colour, 0.9)
    canvas.text(31, 18, "QUELTO", colour, 12.5, TYPEFACE, anchor="start", font_weight="bold", letter_spacing=1.1)
    canvas.text(31.5, 26.5, "AUDIO", ACCENT, 6.5, TYPEFACE, anchor="start", letter_spacing=3.2)
