"""The riff page's file commands, its right pane and its dice: menu icons of the white menus, the page switches of the
right pane, the symbols beside the dice settings, the key circle with its lit sectors and the die itself.
"""
from preset_icons import title_badge
from riff_page import key, push_key, toggle
from style import (ACCENT, ACCENT_DARK, BLACK, ICON_STROKE, PANEL, PANEL_DARK, PANEL_LIGHT, RECESS, TEXT, TEXT_DIM,
                   WHITE, shadow)
from svg import linear, mix, polar, polyline, radial

# Outlines on a grid of 26 by 26.
OPEN = "M5.5 9 Q5.5 7.5 7 7.5 H10.5 L12.5 9.5 H18 Q19.5 9.5 19.5 11 V12 M5.5 9 V18.5 H17.5 L20.5 12.5 H8.5 L5.5 18.5"
SAVE_DISK = "M7 6.5 H17 L19.5 9 V19.5 H6.5 V7 Z M9.5 6.5 V10.5 H15.5 V6.5 M9 19.5 V14.5 H17 V19.5"
SAVE_AS = "M7 6.5 H15 L17.5 9 V12 M6.5 7 V19.5 H11 M9.5 6.5 V10.5 H14 V6.5 M13.5 19.5 L14 17 L19 12 L21 14 L16 19 Z"
IMPORT = "M8 6.5 H15 L18.5 10 V19.5 H8 Z M15 6.5 V10 H18.5 M4.5 14.5 H12.5 M10 12 L12.5 14.5 L10 17"
EXPORT = "M8 6.5 H15 L18.5 10 V19.5 H8 Z M15 6.5 V10 H18.5 M11 14.5 H21.5 M19 12 L21.5 14.5 L19 17"

# The right pane's three pages.
HISTORY = "M13 6.5 a6.5 6.5 0 1 1 -6.2 4.5 M6.5 7 V11.2 H10.7 M13 9.5 V13 L15.5 15"
MIDI_TOOLS = ("M6.5 6.5 H19.5 V19.5 H6.5 Z M10 6.5 V14 M13 6.5 V14 M16 6.5 V14 M8.5 14 H11.5 V19.5 "
              "M14.5 14 H17.5 V19.5")
SETTINGS = ("M13 9.75 a3.25 3.25 0 1 1 0 6.5 a3.25 3.25 0 1 1 0 -6.5 M13 5.5 V8 M13 18 V20.5 M5.5 13 H8 M18 13 H20.5 "
            "M7.7 7.7 L9.5 9.5 M16.5 16.5 L18.3 18.3 M18.3 7.7 L16.5 9.5 M9.5 16.5 L7.7 18.3")

# Beside the dice settings.
KEY_NOTE = "M9 17.5 a2.5 2 0 1 0 5 0 a2.5 2 0 1 0 -5 0 M14 17.5 V7 M17 6.5 V11 M15.5 8 H18.5 M15.5 9.75 H18.5"
DENSITY = ("M6 18.5 H20 M7.5 16 V12 M10.5 16 V12 M13.5 16 V12 M16.5 16 V12 M7.5 12 h0.01 M10.5 12 h0.01 "
           "M13.5 12 h0.01 M16.5 12 h0.01 M6.5 8 H19.5")
STYLE_WAVE = "M5.5 13 Q8 7 10.5 13 T15.5 13 T20.5 13 M5.5 18.5 H20.5"
SCALE_STEPS = "M6 19.5 H9 V16.5 H12 V13.5 H15 V10.5 H18 V7.5 H20.5"

# Two notes joined: the riff page's title badge.
RIFF = "M-5 4 a1.8 1.5 0 1 0 3.6 0 a1.8 1.5 0 1 0 -3.6 0 M2 2 a1.8 1.5 0 1 0 3.6 0 a1.8 1.5 0 1 0 -3.6 0 M-1.4 4 V-5 L5.6 -7 V2"

# Sector i is pitch class i, clockwise from C at the top.
SECTORS = 12
NOTE_NAMES = ("C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B")


def menu_icon(outline):
    """A menu item's symbol: ink, and the accent while the item is highlighted."""
    def draw(canvas, is_active):
        canvas.stroke(outline, ACCENT if is_active else "#3c3c3c", ICON_STROKE)
    return draw


def pane_switch(outline):
    """A page switch of the right pane: a dim symbol, lit on an accent floor while its page shows."""
    return toggle(outline)


def row_icon(outline):
    """A quiet symbol at the left of a row of the MIDI tools."""
    return lambda canvas, _: canvas.stroke(outline, mix(TEXT, ACCENT, 0.3), ICON_STROKE)


def history_key(outline):
    return push_key(outline)


def dice_circle(canvas, _):
    """The key circle: twelve sectors round a well for the die, the root's sector at the top."""
    middle = canvas.width / 2
    outer, inner = middle - 4, 34
    canvas.circle(middle, middle + 1.5, outer + 1, **shadow(2.5, 0.5))
    canvas.circle(middle, middle, outer, radial((0, PANEL_LIGHT), (1, PANEL_DARK)), stroke=RECESS, stroke_width=1.5)
    for sector in range(SECTORS):
        start = sector * 30 - 15
        canvas.stroke(polyline([polar(middle, middle, inner + 2, start), polar(middle, middle, outer - 1, start)]),
                      RECESS, 1.2)
        label = NOTE_NAMES[sector]
        x, y = polar(middle, middle, (outer + inner) / 2, sector * 30)
        canvas.text(x, y + 3.5, label, TEXT_DIM, 10, "Roboto")
    canvas.circle(middle, middle, inner, linear(PANEL, PANEL_DARK), stroke=RECESS, stroke_width=1.5)
    canvas.circle(middle, middle, inner - 3, "none", stroke=WHITE, stroke_width=0.6, opacity=0.08)


def lit_sector(canvas, frame):
    """One frame a sector: the sector that sounds, lit in the accent, its number in white."""
    middle = canvas.width / 2
    outer, inner = middle - 5, 35.5
    start, end = frame * 30 - 14, frame * 30 + 14
    a, b = polar(middle, middle, outer, start), polar(middle, middle, outer, end)
    c, d = polar(middle, middle, inner, end), polar(middle, middle, inner, start)
    outline = (f"M{a[0]:.2f} {a[1]:.2f} A{outer} {outer} 0 0 1 {b[0]:.2f} {b[1]:.2f} L{c[0]:.2f} {c[1]:.2f} "
               f"A{inner} {inner} 0 0 0 {d[0]:.2f} {d[1]:.2f} Z")
    colour = ACCENT
    canvas.path(outline, radial((0, colour), (1, mix(colour, ACCENT_DARK, 0.55)), centre=(0.5, 0.5), radius=0.5),
                opacity=0.85)
    canvas.path(outline, "none", stroke=mix(ACCENT, WHITE, 0.5), stroke_width=0.8)
    label = NOTE_NAMES[frame]
    x, y = polar(middle, middle, (outer + inner) / 2, frame * 30)
    canvas.text(x, y + 3.5, label, WHITE, 10, "Roboto", font_weight="bold")


def die(canvas, is_pressed):
    """The die in the circle's well: ivory with dark pips, pressed a little into the well."""
    middle, drop = canvas.width / 2, 0.8 if is_pressed else 0
    size = 30
    canvas.rect(middle - size / 2, middle - size / 2 + 2 + drop, size, size, BLACK, 6, opacity=0.45)
    canvas.rect(middle - size / 2, middle - size / 2 + drop, size, size, linear("#fbfaf5", "#cfcbbf"), 6,
                stroke=mix("#cfcbbf", BLACK, 0.4), stroke_width=0.8)
    canvas.rect(middle - size / 2 + 2, middle - size / 2 + 1.5 + drop, size - 4, size / 2 - 2, WHITE, 5, opacity=0.35)
    pip = 2.6
    for dx, dy in ((-8, -8), (8, -8), (0, 0), (-8, 8), (8, 8)):
        canvas.circle(middle + dx, middle + dy + drop, pip, radial((0, "#3a3d42"), (1, "#0c0d0e")))
    if is_pressed:
        canvas.rect(middle - size / 2, middle - size / 2 + drop, size, size, ACCENT, 6, opacity=0.12)


PHRASOR_BADGE = title_badge(RIFF)
