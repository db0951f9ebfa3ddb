"""The cabinet view: the four cabinets, the microphones on their stands, and the mixer with its parts."""
import math

import hardware
import top_bar
from amp_parts import CONDENSED, knurled_knob
from knobs import SWEEP, fader_cap, travel
from style import (ACCENT, AMBER, BLACK, CHROME, GREEN, HAIRLINE, ICON_STROKE, PANEL, PANEL_DARK, PANEL_LIGHT,
                   RAISED_EDGE, RECESS, RED, RUBBER, SUNK_EDGE, TEXT, TEXT_DIM, UNLIT, WHITE, glow, grain, recess,
                   shadow)
from svg import arc, clip, effect, element, linear, mix, polar, polyline, radial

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
    "1x15": dict(box=(106, 118, 360, 417), grid=(1, 1), speaker=136, cloth="#8d9097", badge=(286, 150),
                 vinyl="#3a4a5c", piping=True),
    "2x10": dict(box=(96, 140, 380, 267), grid=(2, 1), speaker=78, cloth=None, badge=(286, 168), vinyl="#17181a",
                 stand=True),
    "4x10": dict(box=(86, 96, 400, 439), grid=(2, 2), speaker=82, cloth="#2b2c30", badge=(286, 124),
                 vinyl="#141517"),
    "8x10": dict(box=(106, 6, 360, 529), grid=(2, 4), speaker=54, cloth="#26272a", badge=(286, 30),
                 vinyl="#141517", divider=True),
}


def _speaker(canvas, x, y, radius):
    """A speaker as it shows through the cloth: the frame of its basket, its surround, its cone and its dust cap."""
    canvas.circle(x, y, radius + 5, "#050506")
    canvas.circle(x, y, radius + 3.5, stroke="#55595f", stroke_width=1.4, stroke_opacity=0.8)
    for bolt in range(8):
        canvas.circle(*polar(x, y, radius + 1.5, 22.5 + 45 * bolt), 1.4, "#6b7076")
    canvas.circle(x, y, radius, radial((0, "#5a5d62"), (0.28, "#2a2c30"), (0.34, "#1a1b1e"), (0.8, "#34363a"),
                                       (0.88, "#17181a"), (0.95, "#4a4d52"), (1, "#1a1b1d"), centre=(0.5, 0.45)))
    canvas.circle(x, y, radius * 0.9, stroke=WHITE, stroke_width=radius * 0.04, stroke_opacity=0.08)
    canvas.circle(x, y, radius * 0.3, radial("#7a7e84", "#3a3c40", "#1a1b1d", centre=(0.45, 0.3)))
    canvas.ellipse(x - radius * 0.2, y - radius * 0.45, radius * 0.35, radius * 0.16, WHITE, opacity=0.06)


def cabinet(name):
    look = CABINETS[name]

    def draw(canvas, _):
        x, y, width, height = look["box"]
        floor = 535
        # The floor under it, then the box in black vinyl with steel corners.
        canvas.ellipse(x + width / 2, floor, width * 0.62, 14, BLACK, opacity=0.65,
                       filter=effect(element("feGaussianBlur", stdDeviation=8), margin=1))
        if look.get("stand"):
            _amp_stand(canvas, x + 30, x + width - 30, y + height, floor)
        vinyl = look["vinyl"]
        canvas.rect(x, y, width, height, vinyl, 10)
        canvas.rect(x, y, width, height, mix(vinyl, WHITE, 0.04), 10, filter=TOLEX)
        canvas.rect(x, y, width, height, linear((0, WHITE, 0.08), (0.1, WHITE, 0.02), (0.92, BLACK, 0.1),
                                                (1, BLACK, 0.45)), 10)
        canvas.rect(x + 0.5, y + 0.5, width - 1, height - 1, radius=10, stroke=RAISED_EDGE, stroke_width=1)

        # The grille: its frame, then cloth over the speakers.
        inset = 20
        gx, gy, gw, gh = x + inset, y + inset + 22, width - 2 * inset, height - 2 * inset - 22
        canvas.rect(gx - 3, gy - 3, gw + 6, gh + 6, RECESS, 6)
        columns, rows = look["grid"]
        radius = look["speaker"]
        canvas.rect(gx, gy, gw, gh, "#0b0b0c", 4)
        with canvas.group(clip_path=clip("rect", x=gx, y=gy, width=gw, height=gh)):
            for row in range(rows):
                for column in range(columns):
                    sx = gx + gw * (column + 0.5) / columns
                    sy = gy + gh * (row + 0.5) / rows
                    _speaker(canvas, sx, sy, radius)
        cloth = look["cloth"]
        if cloth is None:
            _perforated_steel(canvas, gx, gy, gw, gh)
        else:
            canvas.rect(gx, gy, gw, gh, cloth, 4, opacity=0.32)
            canvas.rect(gx, gy, gw, gh, cloth, 4, filter=WEAVE, opacity=0.55)
            canvas.rect(gx, gy, gw, gh, linear((0, WHITE, 0.12), (0.5, WHITE, 0.03), (1, BLACK, 0.3)), 4)
        if look.get("divider"):
            canvas.rect(gx - 3, gy + gh / 2 - 5, gw + 6, 10, vinyl)
            canvas.rect(gx - 3, gy + gh / 2 - 5, gw + 6, 10, mix(vinyl, WHITE, 0.04), filter=TOLEX)
            canvas.rect(gx - 3, gy + gh / 2 - 5, gw + 6, 1, WHITE, opacity=0.1)
        canvas.rect(gx, gy, gw, gh, radius=4, stroke=BLACK, stroke_width=2, stroke_opacity=0.7)
        if look.get("piping"):
            canvas.rect(gx - 6, gy - 6, gw + 12, gh + 12, radius=7, stroke="#e4e8ec", stroke_width=1.6,
                        stroke_opacity=0.8)

        # The badge, on the strip above the grille, and the handles on the sides.
        bx, by = look["badge"]
        canvas.rect(bx - 48, by - 9, 96, 18, BLACK, 3, opacity=0.5, transform="translate(0 1)")
        canvas.rect(bx - 48, by - 9, 96, 18, CHROME, 3)
        canvas.rect(bx - 46, by - 7, 92, 14, "#15161a", 2)
        with canvas.group(transform=f"translate({bx - 40} {by - 3}) scale(0.62)"):
            top_bar.wordmark(canvas, 0, 0, "#e4e7ea", 1.5, gap=4)
        canvas.rect(bx + 17, by - 5, 0.8, 10, "#8a9098")
        canvas.text(bx + 32, by + 3.3, name, "#e4e7ea", 8.5, CONDENSED, font_weight=700)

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


def _amp_stand(canvas, left, right, top, floor):
    """A stand of steel tube that lifts a small cabinet to the height of the player's ears."""
    tube = linear("#1a1b1e", "#6a6f76", "#1a1b1e", start=(0, 0), end=(1, 0))
    for x, lean in ((left, -18), (right, 18)):
        for offset in (0, 1):
            leg = polyline([(x, top), (x + lean * (1 if offset else -0.3), floor)])
            canvas.stroke(leg, "#08090a", 7)
            canvas.stroke(leg, tube, 4.5)
        canvas.ellipse(x + lean, floor, 9, 3, RUBBER)
        canvas.ellipse(x - lean * 0.3, floor, 9, 3, RUBBER)
    for y in (top + 6, floor - 40):
        canvas.stroke(polyline([(left, y), (right, y)]), "#08090a", 6)
        canvas.stroke(polyline([(left, y), (right, y)]), linear("#7a7f86", "#2a2d31"), 3.5)


def _perforated_steel(canvas, x, y, width, height, pitch=6.5):
    """A grille of painted steel punched with round holes, through which the speakers show plainly."""
    canvas.rect(x, y, width, height, BLACK, 4, opacity=0.2)
    holes = []
    for row in range(int(height / (pitch * 0.866)) + 1):
        py = y + 3 + row * pitch * 0.866
        for column in range(int(width / pitch) + 1):
            px = x + 3 + column * pitch + (row % 2) * pitch / 2
            if px < x + width - 2 and py < y + height - 2:
                holes.append(f"M{px + 2.1} {py} a2.1 2.1 0 1 0 -4.2 0 a2.1 2.1 0 1 0 4.2 0 ")
    steel = f"M{x} {y} h{width} v{height} h{-width} Z " + "".join(holes)
    canvas.path(steel, linear("#3a3d42", "#25272b", "#151619"), fill_rule="evenodd")
    canvas.path(steel, WHITE, opacity=0.05, fill_rule="evenodd", transform="translate(0 -0.5)")


def _corner(canvas, x, y, flip_x, flip_y, size=26):
    with canvas.group(transform=f"translate({x} {y}) scale({flip_x} {flip_y})"):
        outline = f"M0 {size} V7 Q0 0 7 0 H{size} Q{size * 0.5} {size * 0.3} {size * 0.42} {size * 0.42} " \
                  f"Q{size * 0.3} {size * 0.5} 0 {size} Z"
        canvas.path(outline, BLACK, opacity=0.5, transform="translate(0.8 1.2)")
        canvas.path(outline, linear("#f6f8fa", "#9aa0a8", "#4a4e54", start=(0, 0), end=(1, 1)))
        canvas.circle(size * 0.28, size * 0.28, 2.2, radial("#ffffff", "#8d939b", "#34373b", centre=(0.35, 0.3)))


# ---------------------------------------------------------------- microphones
def _stand(canvas, foot_x, clip, facing):
    """A tripod stand on the floor, its mast, and a boom through the pivot at the mast's top to the microphone's clip,
    with its counterweight at the other end."""
    floor = 352
    pivot = (foot_x, 206)
    canvas.ellipse(foot_x, floor + 1, 50, 5, BLACK, opacity=0.55,
                   filter=effect(element("feGaussianBlur", stdDeviation=2), margin=0.5))
    for spread in (-44, 44, -14):
        leg = polyline([(foot_x, floor - 40), (foot_x + spread, floor)])
        canvas.stroke(leg, "#0b0c0d", 4.2)
        canvas.stroke(leg, "#5a5f66", 1.2, transform="translate(-0.5 -0.8)")
    canvas.circle(foot_x, floor - 40, 4.5, linear("#5a5f66", "#141517"))
    mast = polyline([(foot_x, floor - 40), pivot])
    canvas.stroke(mast, "#0d0e10", 6)
    canvas.stroke(mast, linear("#23262a", "#9aa0a7", "#23262a", start=(0, 0), end=(1, 0)), 3.6)
    canvas.rect(foot_x - 4.5, 262, 9, 16, linear("#3d4147", "#111214"), 2)  # the clutch

    along = (clip[0] - pivot[0], clip[1] - pivot[1])
    weight = (pivot[0] - 0.32 * along[0], pivot[1] - 0.32 * along[1])
    boom = polyline([weight, clip])
    canvas.stroke(boom, "#0d0e10", 5)
    canvas.stroke(boom, linear("#9aa0a7", "#2a2d31"), 2.2, transform="translate(0 -0.6)")
    canvas.circle(*weight, 9.5, radial("#5a5f66", "#1a1b1e", "#08090a", centre=(0.4, 0.3)))
    canvas.circle(*pivot, 6, radial("#6a6f76", "#1c1d20", centre=(0.4, 0.3)))
    canvas.circle(*pivot, 2, "#08090a")


def _cable(canvas, start, foot_x):
    canvas.stroke(f"M{start[0]} {start[1]} C{start[0] - 30} {start[1] + 90} {foot_x + 30} {start[1] + 100} "
                  f"{foot_x + 12} 300 S{foot_x + 40} 352 {foot_x + 70} 352", "#050506", 2.4, fill="none")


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
    with canvas.group(transform=f"rotate({angle / 2} {x} {y})"):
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
    with canvas.group(transform=f"rotate({angle / 2} {x} {y})"):
        canvas.circle(x, y + 38, 26, stroke="#16171a", stroke_width=3)
        canvas.circle(x, y + 38, 26, stroke="#575c63", stroke_width=0.9, transform="translate(-0.5 -0.5)")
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


# Each drawing, where its clip and the end of its cable lie from the head before it is turned, and whether it is
# turned by the whole angle (a microphone that points at the speaker) or by half (one that stands in a cradle).
MICROPHONES = {
    "Dyn57": (_dynamic_slim, (-60, 0), (-96, 0), 1),
    "Dyn421": (_dynamic_broad, (-64, 13), (-104, 0), 1),
    "Con87": (_condenser_oval, (0, 38), (0, 82), 0.5),
    "Con414": (_condenser_square, (0, 38), (0, 94), 0.5),
}


def _placed(head, offset, degrees, scale):
    turn = math.radians(degrees)
    dx, dy = offset
    return (head[0] + scale * (dx * math.cos(turn) - dy * math.sin(turn)),
            head[1] + scale * (dx * math.sin(turn) + dy * math.cos(turn)))


def microphone(name, side):
    """The left microphone leans in from the left towards the cabinet; the right one is its mirror image."""
    draw_mic, clip, back, turning = MICROPHONES[name]
    head, angle, scale = (262, 150), 14, 1.45

    def draw(canvas, _frame):
        with canvas.group(transform=None if side == 0 else f"translate({canvas.width} 0) scale(-1 1)"):
            _stand(canvas, 78, _placed(head, clip, angle * turning, scale), 1)
            _cable(canvas, _placed(head, back, angle * turning, scale), 78)
            with canvas.group(transform=f"translate({head[0]} {head[1]}) scale({scale}) "
                                        f"translate({-head[0]} {-head[1]})"):
                draw_mic(canvas, *head, angle)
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
    for tick in range(11):
        degrees = SWEEP * (tick / 5 - 1)
        canvas.stroke(polyline([polar(x, y, 20, degrees), polar(x, y, 22, degrees)]),
                      TEXT_DIM if tick in (0, 5, 10) else UNLIT, 0.8)
    tip = polar(x, y, 21, angle)
    canvas.circle(*tip, 2, ACCENT, **glow(1, 0.8))
    canvas.circle(*tip, 1.3, mix(ACCENT, WHITE, 0.4))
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
    draw_mic = MICROPHONES[name][0]

    def draw(canvas, is_highlighted):
        _item_frame(canvas, is_highlighted)
        is_dynamic = name.startswith("Dyn")
        placing = "translate(28 9) scale(0.3)" if is_dynamic else "translate(28 17) scale(0.26)"
        with canvas.group(transform=f"{placing} translate(-236 -150)"):
            draw_mic(canvas, 236, 150, -90 if is_dynamic else 0)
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
