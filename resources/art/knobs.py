"""Knobs, faders and wheels: strips with a frame for each position, lowest value first."""
import math

from style import (ACCENT, ACCENT_LIGHT, ALUMINIUM, BLACK, CHROME, GUNMETAL, HAIRLINE, RAISED_EDGE, RECESS, RUBBER,
                   SUNK_EDGE, TEXT_DIM, UNLIT, WHITE, glow, recess, shadow, spun_metal)
from svg import arc, clip, linear, mix, polar, polyline

SWEEP = 135  # degrees to each side of twelve o'clock
FLUTES = 18


def travel(canvas, frame):
    """How far along its range a frame is, from 0 to 1."""
    return frame / (canvas.frames - 1)


def fluted_grip(canvas, x, y, radius, angle):
    """A rubber skirt whose flutes turn with the knob while the light on them does not."""
    def rim(degrees):
        return polar(x, y, radius - 0.75 * max(0, math.cos(math.radians((degrees - angle) * FLUTES + 180))), degrees)

    outline = polyline(map(rim, range(0, 360, 2)), closed=True)
    canvas.circle(x, y, radius, **shadow(radius * 0.22, 0.8))
    canvas.circle(x, y + 0.6, radius + 0.5, BLACK, opacity=0.85)
    canvas.path(outline, RUBBER)

    for flute in range(FLUTES):
        middle = angle + (flute + 0.5) * 360 / FLUTES
        for side in (-1, 1):
            light = 0.3 * math.cos(math.radians(middle)) + 0.7 * side * math.sin(math.radians(middle))
            wall = [polar(x, y, radius * 0.76, middle), rim(middle), rim(middle + side * 5.5)]
            canvas.path(polyline(wall, closed=True), WHITE if light > 0.25 else BLACK,
                        opacity=0.16 * light if light > 0.25 else 0.4 - 0.3 * light)

    canvas.path(outline, stroke=RAISED_EDGE, stroke_width=HAIRLINE)


def capped_knob(canvas, x, y, radius, angle, metal=ALUMINIUM, pointer=ACCENT):
    """A fluted knob with a metal cap and an inlaid pointer."""
    cap = radius * 0.74
    fluted_grip(canvas, x, y, radius, angle)
    canvas.circle(x, y + 0.4, cap + 0.8, BLACK, opacity=0.8)
    canvas.circle(x, y, cap, CHROME)
    spun_metal(canvas, x, y, cap - 1.1, metal)
    canvas.circle(x, y, cap - 1.1, stroke=BLACK, stroke_width=0.3, opacity=0.25)

    with canvas.group(transform=f"rotate({angle} {x} {y})"):
        top, length = y - radius + 0.9, radius * 0.66
        canvas.rect(x - 1.8, top - 0.5, 3.6, length + 1.3, RECESS, 1.8)
        canvas.rect(x - 1, top + 0.3, 2, length - 0.3, pointer, 1, **glow(1.1, 0.55))
        canvas.rect(x - 1, top + 0.3, 2, length - 0.3, mix(pointer, WHITE, 0.3), 1)


def mixer_knob(canvas, frame):
    """Its scale has no lit trail, so that it suits a pan control as well as an amount."""
    x, y = canvas.width / 2, canvas.height / 2
    for tick in range(11):
        degrees, is_major = SWEEP * (tick / 5 - 1), tick % 5 == 0
        mark = polyline([polar(x, y, 23.4, degrees), polar(x, y, 26 if is_major else 24.8, degrees)])
        canvas.stroke(mark, TEXT_DIM if is_major else UNLIT, 1.2)

    capped_knob(canvas, x, y, 20, SWEEP * (2 * travel(canvas, frame) - 1))


def effect_knob(canvas, frame):
    """A dark knob inside a ring that lights up as far as the pointer."""
    x, y = canvas.width / 2, canvas.height / 2
    angle = SWEEP * (2 * travel(canvas, frame) - 1)
    track, lit = arc(x, y, 23.6, -SWEEP, SWEEP), arc(x, y, 23.6, -SWEEP, angle + 0.5)

    canvas.stroke(track, WHITE, 3.6, opacity=0.1, transform="translate(0 0.6)")
    canvas.stroke(track, RECESS, 3.6)
    capped_knob(canvas, x, y, 18.5, angle, GUNMETAL, WHITE)
    canvas.stroke(lit, ACCENT, 2.2, **glow(1.1, 0.7))
    canvas.stroke(lit, mix(ACCENT, WHITE, 0.15), 1.8)


def fader_cap(canvas, x, y, width, height):
    """A metal cap, dished for a fingertip, with an index line across its middle."""
    shade, light = ALUMINIUM
    dish = linear((0, light), (0.13, mix(shade, light, 0.8)), (0.15, shade), (0.5, mix(shade, light, 0.5)),
                  (0.82, light), (0.85, mix(shade, BLACK, 0.15)), (1, mix(shade, BLACK, 0.55)))
    canvas.rect(x, y, width, height, dish, 1.6, stroke=BLACK, stroke_width=HAIRLINE, stroke_opacity=0.8)

    middle = y + height / 2
    for offset in (-0.26, -0.16, 0.16, 0.26):
        canvas.rect(x + 1.5, middle + offset * height - 0.25, width - 3, 0.5, BLACK, opacity=0.22)
        canvas.rect(x + 1.5, middle + offset * height + 0.25, width - 3, 0.5, WHITE, opacity=0.3)

    canvas.rect(x + 0.25, middle - 1.25, width - 0.5, 2.5, RECESS)
    canvas.rect(x + 1, middle - 0.6, width - 2, 1.2, mix(ACCENT, WHITE, 0.3), 0.6)


def mixer_fader(canvas, frame):
    width, height, cap = canvas.width, canvas.height, 20
    top = round(2 * (height - cap - 3.5) * (1 - travel(canvas, frame))) / 2 + 0.5

    for tick in range(5):
        y = round(0.5 + cap / 2 + tick * (height - cap - 3.5) / 4)
        for x in (0, width - 2.5):
            canvas.rect(x, y - 0.5, 2.5, 1, TEXT_DIM if tick == 2 else UNLIT)

    recess(canvas, width / 2 - 2, 2, 4, height - 4, 2)
    level = (width / 2 - 0.75, top + cap / 2, 1.5, height - 3.5 - top - cap / 2)
    canvas.rect(*level, ACCENT, 0.75, **glow(1, 0.6))
    canvas.rect(*level, ACCENT, 0.75)
    canvas.rect(2, top + 4, width - 4, cap - 4, **shadow(2.5, 0.95))
    fader_cap(canvas, 0.25, top, width - 0.5, cap)


def fader_thumb(canvas, _):
    """The cap alone, for faders whose track is part of their page."""
    canvas.rect(2, 4, canvas.width - 4, canvas.height - 8, **shadow(2, 0.9))
    fader_cap(canvas, 0.25, 1.5, canvas.width - 0.5, canvas.height - 4)


def wheel(canvas, frame):
    """The rim of a ribbed wheel, seen from above: the ribs crowd together as they turn away."""
    width, height = canvas.width, canvas.height
    turn = 40 * (1 - 2 * travel(canvas, frame))

    def band(from_degrees, to_degrees, inset=0):
        top, bottom = (height / 2 + height * 0.56 * math.sin(math.radians(max(-90, min(90, turn + degrees))))
                       for degrees in (from_degrees, to_degrees))
        return inset, top, width - 2 * inset, bottom - top

    with canvas.group(clip_path=clip("rect", width=width, height=height, rx=2)):
        canvas.rect(0, 0, width, height, linear((0, "#1a1c1f"), (0.33, "#676c74"), (0.6, "#33363b"), (1, "#0c0d0e")))

        for rib in (*range(-114, -11, 6), *range(12, 115, 6)):
            canvas.rect(*band(rib - 1.1, rib + 1.1), BLACK, opacity=0.62)
            canvas.rect(*band(rib + 1.1, rib + 2), WHITE, opacity=0.14)

        canvas.rect(*band(-8, 8), linear("#08090a", "#1d1f23", "#555a62"))
        canvas.rect(*band(-1.6, 1.6, 1), ACCENT, **glow(1.3))
        canvas.rect(*band(-1.4, 1.4, 1), mix(ACCENT, ACCENT_LIGHT, 0.5), 0.7)

        sides = linear((0, BLACK, 0.7), (0.2, BLACK, 0), (0.8, BLACK, 0), (1, BLACK, 0.7), end=(1, 0))
        canvas.rect(0, 0, width, height, sides)
        canvas.rect(0, 0, width, height, linear((0, BLACK, 0.9), (0.14, BLACK, 0), (0.82, BLACK, 0), (1, BLACK, 0.9)))

    canvas.rect(0.25, 0.25, width - 0.5, height - 0.5, radius=2, stroke=SUNK_EDGE, stroke_width=HAIRLINE)
