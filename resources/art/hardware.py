"""The bass's metal and plastic parts, in the body's pixels."""
import numpy as np

import neck
from relief import Surface, chromed, colour, disc, lacquered, noise, rounded
from style import BLACK, RECESS, WHITE
from svg import linear, polar, polyline

GAUGES = (3.6, 3.1, 2.6, 2.1)  # lowest string first
STEEL, SILK = ("#1c1b1a", "#7a7873", "#c8c6bf", "#fffefa"), ("#03141c", "#0a4a66", "#1578a0", "#4fb0d4")
NICKEL = "#f4f0e6"


def contact_shadow(canvas, outline, lift):
    """Built up from faint strokes: a filter for each of so many small parts would take most of the rendering time."""
    for step in np.linspace(0.1, 1, 10):
        canvas.stroke(outline, BLACK, 2 * lift * step, stroke_opacity=0.16 - 0.13 * step, fill=BLACK,
                      fill_opacity=0.08, transform=f"translate(0 {lift * step})")
    canvas.stroke(outline, BLACK, 0.7, stroke_opacity=0.6)


def chrome(canvas, outline, edge, lift=1, tint="#f0f4fa", bow=0.12):
    """A polished part, `lift` above what it sits on. Its top is bowed a little, or it would mirror one flat tone."""
    part = Surface(outline, reach=edge + 1)
    across, down = (axis - axis.mean() for axis in (part.x, part.y))
    crown = -bow * (across ** 2 / np.ptp(across) + down ** 2 / np.ptp(down))
    contact_shadow(canvas, part.path, lift)
    part.paint(canvas, chromed(part.normals(part.round_over(edge) + crown), tint))


def screw(canvas, x, y, radius=2.8):
    canvas.circle(x, y + 0.2, radius + 0.7, BLACK, fill_opacity=0.55)
    chrome(canvas, disc(x, y, radius), 0.5, 0.5, bow=0.45)
    turn = 37 * x + 11 * y
    cross = "".join(polyline([polar(x, y, radius * 0.5, turn + quarter), polar(x, y, -radius * 0.5, turn + quarter)])
                    for quarter in (0, 90))
    canvas.stroke(cross, RECESS, radius * 0.22)


def wire(canvas, outline, gauge, shades=STEEL, **attributes):
    """A round-wound string along any path. The shades run from its shadowed side to its highlight."""
    with canvas.group(**attributes):
        for shade, width, drop in zip(shades, (1.1, 0.84, 0.52, 0.2), (0.05, -0.05, -0.15, -0.22)):
            canvas.path(outline, stroke=shade, stroke_width=gauge * width, transform=f"translate(0 {gauge * drop})")
        if shades == STEEL:
            canvas.path(outline, stroke=BLACK, stroke_width=gauge, stroke_dasharray="0.5 1",
                        stroke_opacity=0.04 + 0.07 * gauge)


def pickup(canvas, x, width, pole_offsets, pole_radius):
    """A black cover with a screw in each ear. The offsets are (x, y) of the pole pieces from each string."""
    top, bottom = neck.string_lines[-1](x) - 17, neck.string_lines[0](x) + 17
    for y in (top - 2, bottom + 2):
        canvas.circle(x, y, 6.2, BLACK, fill_opacity=0.8)
        canvas.circle(x, y, 5.2, linear("#303236", "#131416"))
        screw(canvas, x, y + (-1 if y < top else 1), 2.3)

    cover = Surface(rounded(x - width / 2, top + 2, width, bottom - top - 4, 6), reach=4)
    contact_shadow(canvas, cover.path, 4)
    canvas.path(cover.path, stroke=BLACK, stroke_width=2.4)
    satin = 1.1 - 0.007 * (cover.y - top) + 0.12 * noise(cover.x * 1.5, cover.y * 1.5, 71)
    cover.paint(canvas, lacquered(colour("#222326") * satin[..., None], cover.normals(cover.round_over(2.6)), 0.3))

    for line in neck.string_lines:
        for across, down in pole_offsets:
            canvas.circle(x + across, line(x) + down, pole_radius + 0.7, RECESS)
            chrome(canvas, disc(x + across, line(x) + down, pole_radius), 0.6, 0.4, NICKEL, bow=0.1)


def _saddle(canvas, string, anchor):
    """A block in its own channel, a roller that the string breaks over, and the ball end in the anchor's slot."""
    x, y = neck.SADDLE + 2 - 2.2 * string, neck.string_lines[string](neck.SADDLE)
    canvas.rect(neck.SADDLE - 17, y - 8.6, anchor - neck.SADDLE + 18, 17.2, linear("#030304", "#1d1f23"), 2)
    for side in (-5, 5):
        canvas.stroke(f"M{x} {y + side} H{anchor}", "#5d6167", 1.4)
        spring = "".join(f"M{coil} {y + side - 1.8} l0.8 3.6" for coil in np.arange(x + 8, anchor, 1.8))
        canvas.stroke(spring, "#c9cdd3", 0.7)

    chrome(canvas, rounded(x - 9, y - 7.8, 17, 15.6, 2), 1.6, 1.5, bow=0.3)
    canvas.rect(x - 9, y - 2.6, 17, 5.2, RECESS, 1, fill_opacity=0.85)
    chrome(canvas, rounded(x - 3, y - 4.2, 5, 8.4, 1.5), 2.4, 0.5, "#f2d391")
    for side in (-5.3, 5.3):
        canvas.circle(x - 5.2, y + side, 1.2, RECESS, stroke=WHITE, stroke_width=0.3, stroke_opacity=0.6)


def bridge(canvas):
    left, anchor, right = neck.SADDLE - 30, neck.SADDLE + 20, neck.MARKERS[0].x - 3
    heights = [line(neck.SADDLE) for line in neck.string_lines]
    top, bottom = heights[-1] - 15, heights[0] + 15
    chrome(canvas, rounded(left, top, right - left, bottom - top, 7), 2.6, 4, bow=0.2)
    for y in (top + 7, *np.convolve(heights, (0.5, 0.5), "valid"), bottom - 7):
        screw(canvas, left + 7, y)
    for string in range(len(heights)):
        _saddle(canvas, string, anchor)

    chrome(canvas, rounded(anchor, top + 1, right - anchor, bottom - top - 2, 4), 4, 2, bow=0.25)
    for y, gauge in zip(heights, GAUGES):
        canvas.rect(anchor - 0.5, y - 3.2, 10.5, 6.4, RECESS, 3)
        wire(canvas, f"M{neck.SADDLE - 1} {y} H{anchor + 5}", gauge)
        chrome(canvas, disc(anchor + 6.5, y, 2.7), 1.5, 0.4, "#f2c870")
        canvas.circle(anchor + 6.5, y, 0.9, RECESS)


def jack(canvas, x, y):
    chrome(canvas, disc(x, y, 10), 1.2, 1.2, bow=0.25)
    chrome(canvas, [polar(x, y, 7.6, 12 + 60 * corner) for corner in range(6)], 1, 1, bow=0.3)
    chrome(canvas, disc(x, y, 5), 1.2, 0.6)
    canvas.circle(x, y, 3.4, linear(BLACK, "#1b1c1f"))


def strap_button(canvas, x, y, degrees):
    """Seen from the side, standing out from (x, y) in that direction."""
    angle = np.radians(degrees)
    turn = np.array([[np.cos(angle), np.sin(angle)], [-np.sin(angle), np.cos(angle)]])
    for part in (rounded(-2.8, -7, 5.6, 8, 1), rounded(-5.5, -2, 11, 4, 1), rounded(-6, -9, 12, 3.6, 1.7)):
        chrome(canvas, part @ turn + (x, y), 1.7)


def tuning_post(canvas, x, y, gauge):
    """A bushing, the turns of string round the post, and the post's slotted top."""
    chrome(canvas, disc(x, y, 11), 2, 1.5, bow=0.12)
    contact_shadow(canvas, polyline(disc(x, y, 4.2 + gauge), closed=True), 1.6)
    wire(canvas, polyline(disc(x, y, 4.2 + gauge / 2), closed=True), gauge + 0.3, SILK)
    chrome(canvas, disc(x, y, 4.4), 1.2, 0.8, bow=0.35)
    canvas.stroke(polyline([polar(x, y, side * 3.8, 7 * x) for side in (-1, 1)]), RECESS, 1.3)
