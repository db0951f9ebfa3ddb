"""The cabinet view: the four cabinets, the microphones on their stands, and the mixer with its parts."""
import math

import hardware
import top_bar
from amp_parts import CONDENSED, knurled_knob
from knobs import SWEEP, fader_cap, travel
from style import (ACCENT, AMBER, BLACK, CHROME, GREEN, HAIRLINE, ICON_STROKE, PANEL, PANEL_DARK, PANEL_LIGHT,
                   RAISED_EDGE, RECESS, RED, RUBBER, SUNK_EDGE, TEXT, TEXT_DIM, UNLIT, WHITE, glow, grain, recess,
                   shadow)
from svg import arc, effect, element, linear, mix, polar, polyline, radial

TOLEX = grain(0.5, 0.5, 0.55, seed=11)
# Grille cloth: a weave of fine threads, lit from above.
WEAVE = effect(
    element("feTurbulence", type="turbulence", baseFrequency="0.9 0.9", numOctaves=1, seed=4),
    element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -1.4 1.1", result="threads"),
    element("feFlood", flood_color=BLACK),
    element("feComposite", in2="threads", operator="in"),
    element("feComposite", in2="SourceGraphic", operator="atop"))

# Each cabinet within its 572 x 545 picture: the box, the rows and columns of speakers, their size, and its cloth.
CABINETS = {
    "1x15": dict(box=(106, 118, 360, 417), grid=(1, 1), speaker=136, cloth="#2a2b2e", badge=(286, 150)),
    "2x10": dict(box=(96, 248, 380, 287), grid=(2, 1), speaker=82, cloth="#2c2a27", badge=(286, 276)),
    "4x10": dict(box=(86, 96, 400, 439), grid=(2, 2), speaker=86, cloth="#25272a", badge=(286, 124)),
    "8x10": dict(box=(106, 6, 360, 529), grid=(2, 4), speaker=68, cloth="#232427", badge=(286, 30)),
}


def _speaker(canvas, x, y, radius):
    """A speaker as it shows through the cloth: its basket, its cone and its dust cap, all in shadow."""
    canvas.circle(x, y, radius + 4, BLACK, opacity=0.35)
    canvas.circle(x, y, radius, radial((0, "#303236"), (0.3, "#141517"), (0.75, "#1d1e21"), (0.92, "#0a0a0b"),
                                       (1, "#1c1d20")))
    canvas.circle(x, y, radius * 0.93, stroke="#000000", stroke_width=radius * 0.06, stroke_opacity=0.5)
    canvas.circle(x, y, radius * 0.32, radial("#3a3c40", "#1a1b1d", centre=(0.45, 0.35)))
    canvas.circle(x, y - radius * 0.05, radius * 0.6, stroke=WHITE, stroke_width=0.7, stroke_opacity=0.05)


def cabinet(name):
    spec = CABINETS[name]

    def draw(canvas, _):
        x, y, width, height = spec["box"]
        # The floor under it, then the box in black vinyl with steel corners.
        canvas.ellipse(x + width / 2, y + height, width * 0.62, 14, BLACK, opacity=0.65,
                       filter=effect(element("feGaussianBlur", stdDeviation=8), margin=1))
        canvas.rect(x, y, width, height, "#141517", 10)
        canvas.rect(x, y, width, height, "#17181a", 10, filter=TOLEX)
        canvas.rect(x, y, width, height, linear((0, WHITE, 0.08), (0.1, WHITE, 0.02), (0.92, BLACK, 0.1),
                                                (1, BLACK, 0.45)), 10)
        canvas.rect(x + 0.5, y + 0.5, width - 1, height - 1, radius=10, stroke=RAISED_EDGE, stroke_width=1)

        # The grille: its frame, then cloth over the speakers.
        inset = 20
        gx, gy, gw, gh = x + inset, y + inset + 22, width - 2 * inset, height - 2 * inset - 22
        canvas.rect(gx - 3, gy - 3, gw + 6, gh + 6, RECESS, 6)
        columns, rows = spec["grid"]
        radius = spec["speaker"]
        canvas.rect(gx, gy, gw, gh, "#0b0b0c", 4)
        for row in range(rows):
            for column in range(columns):
                sx = gx + gw * (column + 0.5) / columns
                sy = gy + gh * (row + 0.5) / rows
                _speaker(canvas, sx, sy, radius)
        cloth = spec["cloth"]
        canvas.rect(gx, gy, gw, gh, cloth, 4, opacity=0.62)
        canvas.rect(gx, gy, gw, gh, cloth, 4, filter=WEAVE, opacity=0.75)
        canvas.rect(gx, gy, gw, gh, linear((0, WHITE, 0.1), (0.5, WHITE, 0.02), (1, BLACK, 0.3)), 4)
        for row in range(rows):
            for column in range(columns):
                sx = gx + gw * (column + 0.5) / columns
                sy = gy + gh * (row + 0.5) / rows
                canvas.circle(sx, sy - radius * 0.35, radius * 0.5, WHITE, opacity=0.025)
        canvas.rect(gx, gy, gw, gh, radius=4, stroke=BLACK, stroke_width=2, stroke_opacity=0.7)

        # The badge, on the strip above the grille, and the handles on the sides.
        bx, by = spec["badge"]
        canvas.rect(bx - 48, by - 9, 96, 18, BLACK, 3, opacity=0.5, transform="translate(0 1)")
        canvas.rect(bx - 48, by - 9, 96, 18, CHROME, 3)
        canvas.rect(bx - 46, by - 7, 92, 14, "#15161a", 2)
        top_bar.wordmark(canvas, bx - 38, by - 3.5, "#e4e7ea", 1.1, gap=3.6)
        canvas.text(bx + 33, by + 3.3, name, "#e4e7ea", 8, CONDENSED, font_weight=700)

        for corner_x, corner_y, fx, fy in ((x, y, 1, 1), (x + width, y, -1, 1), (x, y + height, 1, -1),
                                           (x + width, y + height, -1, -1)):
            _corner(canvas, corner_x, corner_y, fx, fy)
        if height > 350:
            for hx in (x + 4, x + width - 4):
                canvas.rect(hx - 4, y + height * 0.42, 8, 46, BLACK, 2, opacity=0.7)
                canvas.rect(hx - 3, y + height * 0.42 + 2, 6, 42, linear("#6a6f76", "#dfe3e7", "#575b61",
                                                                         start=(0, 0), end=(1, 0)), 2)
        if name == "8x10":
            # Casters under the tallest one, since nobody lifts it.
            for wx in (x + 40, x + width - 40):
                canvas.rect(wx - 8, y + height - 2, 16, 8, "#2a2b2e")
        for sx in (x + width * 0.25, x + width * 0.75):
            canvas.rect(sx - 14, y + height - 4, 28, 6, RUBBER, 2)
    return draw


def _corner(canvas, x, y, flip_x, flip_y, size=26):
    with canvas.group(transform=f"translate({x} {y}) scale({flip_x} {flip_y})"):
        outline = f"M0 {size} V7 Q0 0 7 0 H{size} Q{size * 0.5} {size * 0.3} {size * 0.42} {size * 0.42} " \
                  f"Q{size * 0.3} {size * 0.5} 0 {size} Z"
        canvas.path(outline, BLACK, opacity=0.5, transform="translate(0.8 1.2)")
        canvas.path(outline, linear("#f6f8fa", "#9aa0a8", "#4a4e54", start=(0, 0), end=(1, 1)))
        canvas.circle(size * 0.28, size * 0.28, 2.2, radial("#ffffff", "#8d939b", "#34373b", centre=(0.35, 0.3)))


# ---------------------------------------------------------------- microphones
def _stand(canvas, base_x, mic_x, mic_y, facing):
    """A tripod stand from the floor, with a boom that reaches to the microphone."""
    floor = 352
    mast_x, mast_top = base_x, 218
    for spread in (-36, 0, 36):
        canvas.stroke(polyline([(mast_x, floor - 34), (mast_x + spread, floor)]), "#0d0e10", 4)
        canvas.stroke(polyline([(mast_x, floor - 34), (mast_x + spread, floor)]), "#4a4e54", 1.4,
                      transform="translate(-0.6 -0.8)")
    canvas.ellipse(mast_x, floor + 2, 46, 5, BLACK, opacity=0.5)
    canvas.stroke(polyline([(mast_x, floor - 34), (mast_x, mast_top)]), "#111214", 5.5)
    canvas.stroke(polyline([(mast_x, floor - 34), (mast_x, mast_top)]), linear("#2c2f33", "#8f959c", "#2c2f33",
                                                                               start=(0, 0), end=(1, 0)), 3.4)
    canvas.circle(mast_x, mast_top, 5.5, linear("#44484e", "#141517"))
    # The boom leans up and towards the cabinet, with a counterweight behind.
    back = (mast_x - facing * 60, mast_top + 26)
    canvas.stroke(polyline([back, (mic_x, mic_y)]), "#0f1012", 4.5)
    canvas.stroke(polyline([back, (mic_x, mic_y)]), "#6a6f76", 1.5, transform="translate(0 -0.8)")
    canvas.circle(*back, 8, radial("#4a4e54", "#16171a", centre=(0.4, 0.3)))


def _dynamic_slim(canvas, x, y, angle):
    """A slim dynamic: a tapering body and a rounded grille of fine mesh."""
    with canvas.group(transform=f"rotate({angle} {x} {y})"):
        canvas.path(f"M{x - 84} {y - 7} L{x - 24} {y - 9.5} L{x - 24} {y + 9.5} L{x - 84} {y + 7} Z",
                    linear("#5c6066", "#1b1c1f", "#0b0c0d"))
        canvas.rect(x - 96, y - 6, 14, 12, linear("#9aa0a7", "#3e4247"), 2)
        canvas.rect(x - 30, y - 10.5, 8, 21, linear("#777c83", "#2a2c30"), 1.5)
        canvas.path(f"M{x - 22} {y - 12} H{x - 4} Q{x + 6} {y - 12} {x + 6} {y} Q{x + 6} {y + 12} {x - 4} {y + 12} "
                    f"H{x - 22} Z", radial("#d6dadf", "#7d838a", "#3a3e43", centre=(0.4, 0.3)))
        for line in range(-10, 11, 2):
            canvas.stroke(polyline([(x - 21, y + line), (x + 4, y + line)]), BLACK, 0.35, opacity=0.35)
        canvas.rect(x - 48, y - 8.8, 18, 2, WHITE, opacity=0.18)


def _dynamic_broad(canvas, x, y, angle):
    """A broad dynamic: a long flat body with slots along its head and a clip at its waist."""
    with canvas.group(transform=f"rotate({angle} {x} {y})"):
        canvas.path(f"M{x - 96} {y - 8} L{x - 40} {y - 12} L{x - 40} {y + 12} L{x - 96} {y + 8} Z",
                    linear("#3a3d42", "#151618", "#060607"))
        canvas.rect(x - 104, y - 6, 10, 12, linear("#8a9097", "#353a3f"), 2)
        canvas.path(f"M{x - 42} {y - 16} H{x + 2} Q{x + 12} {y - 16} {x + 12} {y - 6} V{y + 6} "
                    f"Q{x + 12} {y + 16} {x + 2} {y + 16} H{x - 42} Z", linear("#2a2c30", "#0d0e10"))
        for slot in range(6):
            sx = x - 36 + slot * 7.5
            canvas.rect(sx, y - 12, 3.5, 24, linear("#4b4f55", "#0a0a0b"), 1.5)
        canvas.rect(x - 3, y - 12, 10, 24, linear("#b5bbc1", "#5a5f66"), 3)  # the light face of its grille
        canvas.rect(x - 70, y + 8, 12, 10, "#111214", 2)
        canvas.rect(x - 42, y - 15, 52, 2, WHITE, opacity=0.12)


def _condenser_oval(canvas, x, y, angle):
    """A large-diaphragm condenser in a cradle: a tall body with an oval head of double mesh."""
    with canvas.group(transform=f"rotate({angle - 90} {x} {y})"):
        # The cradle of elastic.
        canvas.circle(x, y + 38, 30, stroke="#16171a", stroke_width=3.2)
        canvas.circle(x, y + 38, 30, stroke="#575c63", stroke_width=1, transform="translate(-0.5 -0.5)")
        for degrees in range(0, 360, 45):
            px, py = polar(x, y + 38, 30, degrees)
            canvas.stroke(polyline([(px, py), polar(x, y + 38, 14, degrees + 20)]), "#c05a20", 1, opacity=0.8)
        canvas.rect(x - 14, y + 6, 28, 76, linear("#e8e9e6", "#b8bab6", "#7b7d7a", start=(0, 0), end=(1, 0)), 6)
        canvas.rect(x - 14, y + 6, 28, 76, radius=6, stroke=BLACK, stroke_width=0.6, stroke_opacity=0.5)
        canvas.circle(x, y + 26, 3, "#2a2c30")
        canvas.rect(x - 15, y + 2, 30, 6, "#8a8d8a", 2)
        canvas.ellipse(x, y - 22, 18, 28, radial("#dcdfe2", "#8b9096", "#3b3e43", centre=(0.4, 0.35)))
        for row in range(-26, 27, 3):
            half = 18 * math.sqrt(max(0, 1 - (row / 28) ** 2))
            canvas.stroke(polyline([(x - half, y - 22 + row), (x + half, y - 22 + row)]), BLACK, 0.35, opacity=0.4)
        canvas.ellipse(x, y - 22, 18, 28, stroke="#cfd3d7", stroke_width=1.6)


def _condenser_square(canvas, x, y, angle):
    """A large-diaphragm condenser with a broad, flat-topped head and a slim square body."""
    with canvas.group(transform=f"rotate({angle - 90} {x} {y})"):
        canvas.rect(x - 11, y + 10, 22, 70, linear("#4a4d52", "#23252a", "#101113", start=(0, 0), end=(1, 0)), 3)
        canvas.rect(x - 11, y + 10, 22, 70, radius=3, stroke=WHITE, stroke_width=0.5, stroke_opacity=0.15)
        canvas.circle(x, y + 30, 2.4, "#ffbf3a", **glow(1.2, 0.8))
        canvas.rect(x - 6, y + 80, 12, 14, linear("#4a4d52", "#1a1b1e"), 2)
        outline = f"M{x - 22} {y + 10} V{y - 30} Q{x - 22} {y - 46} {x} {y - 46} Q{x + 22} {y - 46} {x + 22} " \
                  f"{y - 30} V{y + 10} Z"
        canvas.path(outline, linear("#c6cace", "#7f858b", "#3c3f44", start=(0, 0), end=(1, 0)))
        for column in range(-20, 21, 3):
            canvas.stroke(polyline([(x + column, y - 44), (x + column, y + 9)]), BLACK, 0.35, opacity=0.4)
        canvas.path(outline, stroke="#d9dde1", stroke_width=1.6)
        canvas.rect(x - 23, y - 12, 46, 4, "#2a2c30", 1)


MICROPHONES = {
    "Dyn57": (_dynamic_slim, 0),
    "Dyn421": (_dynamic_broad, 0),
    "Con87": (_condenser_oval, 0),
    "Con414": (_condenser_square, 0),
}


def microphone(name, side):
    """The left microphone faces right, towards the middle of the cabinet; the right one is its mirror image."""
    draw_mic, _ = MICROPHONES[name]

    def draw(canvas, _frame):
        facing = 1
        with canvas.group(transform=None if side == 0 else f"translate({canvas.width} 0) scale(-1 1)"):
            mic_x, mic_y = 236, 150
            _stand(canvas, 92, mic_x - 70, mic_y + 26, facing)
            # Its cable, hanging from the back of the body to the floor.
            canvas.stroke(f"M{mic_x - 92} {mic_y + 30} C{mic_x - 140} {mic_y + 120} {mic_x - 190} {mic_y + 160} "
                          f"{mic_x - 150} 350", "#070708", 2.2, fill="none")
            draw_mic(canvas, mic_x, mic_y, -8)
    return draw


# ---------------------------------------------------------------- the mixer and its parts
def mixer(canvas, _):
    """Five strips of dark anodised metal, each with its wells for a meter and for the fader's slot."""
    width, height = canvas.width, canvas.height
    canvas.rect(0, 0, width, height, BLACK, 8, opacity=0.5, filter=effect(element("feGaussianBlur", stdDeviation=4),
                                                                          margin=0.1))
    canvas.rect(4, 4, width - 8, height - 8, linear("#2a2d31", "#1c1e21", "#141517"), 7)
    canvas.rect(4.5, 4.5, width - 9, height - 9, radius=7, stroke=RAISED_EDGE, stroke_width=1)
    for strip in range(5):
        left = 16 + 65 * strip
        canvas.rect(left - 3, 13, 62, height - 24, BLACK, 5, opacity=0.25)
        canvas.rect(left - 3, 13, 62, height - 24, radius=5, stroke=SUNK_EDGE, stroke_width=0.8)
        # The meter's two wells, either side of the fader's slot.
        recess(canvas, left + 5, 177, 5, 131, 1.5)
        recess(canvas, left + 45, 177, 5, 131, 1.5)
        recess(canvas, left + 25, 174, 6, 136, 3)
        for step in range(5):
            y = 179 + step * 127 / 4
            canvas.rect(left + 13, y - 0.4, 4, 0.8, UNLIT)
            canvas.rect(left + 39, y - 0.4, 4, 0.8, UNLIT)
    canvas.rect(16 + 65 * 4 - 6, 13, 1, height - 24, ACCENT, opacity=0.35)
    # The cabinet's own combo box sits apart, over the master strip.
    canvas.text(16 + 65 * 4 + 28, 318 + 44, "MASTER", TEXT_DIM, 6.5, CONDENSED, font_weight=600, letter_spacing=1)


def pan_knob(canvas, frame):
    x, y = canvas.width / 2, canvas.height / 2 - 2
    angle = SWEEP * (2 * travel(canvas, frame) - 1)
    canvas.stroke(arc(x, y, 21, -SWEEP, SWEEP), RECESS, 3)
    lit = arc(x, y, 21, min(0, angle), max(0, angle) + 0.01)
    canvas.stroke(lit, ACCENT, 2, **glow(1, 0.7))
    canvas.stroke(lit, mix(ACCENT, WHITE, 0.2), 1.6)
    canvas.circle(*polar(x, y, 21, 0), 1, TEXT_DIM)
    knurled_knob(canvas, x, y, 15, angle, "#1c1d20", pointer=mix(ACCENT, WHITE, 0.4), knurls=28)


def gain_fader(canvas, frame):
    """A long-throw fader: its cap alone, over the slot in the mixer's picture."""
    width, height, cap = canvas.width, canvas.height, 22
    top = round(2 * (height - cap - 4) * (1 - travel(canvas, frame))) / 2 + 2
    canvas.rect(1.5, top + 4, width - 3, cap - 4, **shadow(2.5, 0.95))
    fader_cap(canvas, 0.25, top, width - 0.5, cap)


def letter_button(letter, colour):
    """A square key with a letter, grey when off and lit in its colour when on."""
    def draw(canvas, is_on):
        canvas.rect(2, 2, 22, 22, RECESS, 4, stroke=SUNK_EDGE, stroke_width=1)
        canvas.rect(3.5, 3.5, 19, 19, linear("#4a4d52", "#2a2c30", "#1c1d20") if not is_on else
                    linear(mix(colour, WHITE, 0.35), colour, mix(colour, BLACK, 0.3)), 3)
        canvas.rect(3.5, 3.5, 19, 19, radius=3, stroke=RAISED_EDGE, stroke_width=HAIRLINE)
        if is_on:
            canvas.rect(3.5, 3.5, 19, 19, colour, 3, **glow(1.5, 0.55))
        ink = "#16171a" if is_on else TEXT
        if letter in ("M", "S"):
            canvas.text(13, 17.5, letter, ink, 12, CONDENSED, font_weight=800)
        elif letter == "phase":
            canvas.circle(13, 13, 5, stroke=ink, stroke_width=1.5)
            canvas.stroke(polyline([(17.5, 7.5), (8.5, 18.5)]), ink, 1.5)
        else:
            canvas.path("M8.5 11 a3 3 0 0 1 0 -4.2 l1.4 -1.4 a3 3 0 0 1 4.2 4.2 M17.5 15 a3 3 0 0 1 0 4.2 l-1.4 1.4 "
                        "a3 3 0 0 1 -4.2 -4.2 M10.5 15.5 l5 -5", stroke=ink, stroke_width=1.5, stroke_linecap="round")
    return draw


def _item_frame(canvas, is_highlighted):
    canvas.rect(2, 2, 52, 52, RECESS, 6, stroke=SUNK_EDGE, stroke_width=1)
    canvas.rect(3.5, 3.5, 49, 49, linear("#34373c", "#1f2124"), 5)
    if is_highlighted:
        canvas.rect(3.5, 3.5, 49, 49, radius=5, stroke=ACCENT, stroke_width=1.4, **glow(1.2, 0.6))
        canvas.rect(3.5, 3.5, 49, 49, radius=5, stroke=mix(ACCENT, WHITE, 0.3), stroke_width=1)
    else:
        canvas.rect(3.5, 3.5, 49, 49, radius=5, stroke=RAISED_EDGE, stroke_width=HAIRLINE)


def microphone_item(name):
    """The chosen microphone as its combo box shows it: a small drawing of it standing up, and its name."""
    draw_mic, _ = MICROPHONES[name]

    def draw(canvas, is_highlighted):
        _item_frame(canvas, is_highlighted)
        with canvas.group(transform="translate(28 23) scale(0.27) translate(-236 -150)"):
            draw_mic(canvas, 236 + 40, 150, -90 if name.startswith("Dyn") else 0)
        canvas.text(28, 49, name, TEXT if not is_highlighted else WHITE, 7.5, CONDENSED, font_weight=600)
    return draw


def cabinet_item(name):
    def draw(canvas, is_highlighted):
        _item_frame(canvas, is_highlighted)
        columns, rows = CABINETS[name]["grid"]
        box_w, box_h = 10 + 9 * columns, 6 + 9 * rows
        left, top = 28 - box_w / 2, 26 - box_h / 2 - 3
        canvas.rect(left, top, box_w, box_h, "#0d0e10", 2, stroke=TEXT_DIM, stroke_width=0.8)
        for row in range(rows):
            for column in range(columns):
                canvas.circle(left + 5 + 4.5 + 9 * column, top + 3 + 4.5 + 9 * row, 3.6, stroke=TEXT,
                              stroke_width=0.8)
        canvas.text(28, 49, name, TEXT if not is_highlighted else WHITE, 8, CONDENSED, font_weight=600)
    return draw


def room_icon(canvas, _):
    _item_frame(canvas, False)
    canvas.stroke("M14 40 V20 L28 12 L42 20 V40 Z M22 40 V30 H34 V40", TEXT, ICON_STROKE, fill="none")
    for radius in (5, 9):
        canvas.stroke(arc(28, 26, radius, 40, 140), ACCENT, 1.1, fill="none", opacity=0.8)
    canvas.text(28, 50, "ROOM", TEXT_DIM, 6.5, CONDENSED, font_weight=600)


def di_icon(canvas, _):
    _item_frame(canvas, False)
    canvas.rect(16, 16, 24, 18, "#101113", 2.5, stroke=TEXT, stroke_width=ICON_STROKE)
    for x in (22, 34):
        canvas.circle(x, 25, 3.2, stroke=TEXT, stroke_width=1)
    canvas.stroke("M28 34 V40 M20 40 H36", ACCENT, 1.2)
    canvas.text(28, 50, "DI", TEXT_DIM, 6.5, CONDENSED, font_weight=600)
