"""The bass as its player sees it: headstock to the left, lowest string at the bottom. All in the body's pixels."""
import numpy as np

import hardware
import neck
import woods
from relief import Surface, blend, colour, ease, lacquered, matt, rounded, smooth
from style import BLACK, WHITE
from svg import blur, clip, linear, polyline
from top_bar import wordmark

SEAM = 211.5
NECK_END = neck.FRETS[-1] + 17
INLAID_FRETS = (3, 5, 7, 9, 12, 15, 17, 19, 21)
POSTS = [(peg.x + 44, peg.y - 6) for peg in neck.PEGS]
IVORY = "#e6dabb"

# Clockwise, from under the neck.
BODY = smooth([(850, 205), (858, 180), (888, 172), (899, 146), (880, 125), (846, 124), (814, 123), (802, 101),
               (836, 76), (894, 74), (946, 97), (992, 104), (1034, 76), (1084, 38), (1160, 26), (1232, 50), (1265, 124),
               (1269, 220), (1254, 316), (1200, 378), (1110, 390), (1036, 358), (980, 316), (924, 312), (864, 336),
               (798, 345), (744, 334), (718, 310), (734, 290), (776, 301), (820, 295), (842, 271), (830, 246),
               (820, 225)])
PICKGUARD = smooth([(905, 200), (901, 182), (911, 165), (912, 137), (887, 113), (852, 112), (832, 112), (828, 100),
                    (853, 88), (894, 87), (942, 110), (990, 118), (1030, 124), (1052, 160), (1050, 222), (1030, 274),
                    (984, 290), (928, 288), (880, 304), (848, 313), (842, 304), (860, 281), (853, 250), (856, 230)])
PICKGUARD_SCREWS = ((846, 101.5), (905, 103), (968, 123), (1031, 146), (1026, 256), (985, 279), (925, 281), (866, 296))
HEAD = smooth([(262, 190), (262, 190), (238, 189.5), (218, 188), (202, 177), (184, 168), (150, 172), (104, 176),
               (60, 168), (26, 158), (10, 166), (13, 190), (17, 212), (28, 221), (60, 228), (150, 247), (184, 256),
               (200, 254), (210, 240), (224, 234), (240, 234.5), (262, 235), (262, 235)])


def _board_outline(start, end, inset=0):
    return [(start, neck.top_edge(start) + inset), (end, neck.top_edge(end) + inset),
            (end, neck.bottom_edge(end) - inset), (start, neck.bottom_edge(start) - inset)]


def _lens(surface):
    """Heights that stand in for perspective: a flat top mirrors more of the softbox the nearer it lies to it."""
    return -((surface.x - 1060) ** 2 + (surface.y - 250) ** 2) / 2800


def _floor_shadows(canvas):
    with canvas.group(opacity=0.6, filter=blur(10, 0.1), transform="translate(0 18)"):
        for outline in (BODY, HEAD, _board_outline(neck.NUT[0], NECK_END)):
            canvas.path(polyline(outline, closed=True), BLACK)
    canvas.path(polyline(BODY, closed=True), BLACK, opacity=0.8, filter=blur(3, 0.05), transform="translate(0 5)")


def _body(canvas):
    body = Surface(BODY, density=2, reach=16)
    near, far = (2 * body.soften(body.coverage, deviation) - 1 for deviation in (15, 38))
    heights = body.soften(0.85 * body.round_over(13), 1) + 3 * near + 3.5 * far + _lens(body)
    depth = ease(0.36 * near + 0.64 * far, -0.2, 1.08)
    body.paint(canvas, lacquered(woods.flamed_maple(body, SEAM, depth), body.normals(heights)))


def _pickguard(canvas):
    guard = Surface(PICKGUARD, density=2, reach=4)
    hardware.contact_shadow(canvas, guard.path, 1.5)
    bevel = 0.6 * guard.soften(np.minimum(guard.inset, 2.6), 0.3)
    guard.paint(canvas, lacquered(woods.tortoiseshell(guard), guard.normals(bevel + _lens(guard)), 0.34))
    for x, y in PICKGUARD_SCREWS:
        hardware.screw(canvas, x, y)


def _inlay(canvas, fret):
    """A bar of pearl that leans like the stroke of a Z. The octave's is the broadest."""
    left, right = neck.LEFT[fret], neck.RIGHT[fret]
    middle, half = (left + right) / 2, (0.3 if fret == 12 else 0.17) * (right - left) + 0.5
    top, bottom, lean = neck.top_edge(middle) + 9, neck.bottom_edge(middle) - 9, 0.1 * (right - left)
    inlay = Surface([(middle - half + lean, top), (middle + half + lean, top), (middle + half - lean, bottom),
                     (middle - half - lean, bottom)], reach=1)
    canvas.path(inlay.path, stroke=BLACK, stroke_width=0.8, stroke_opacity=0.6)
    inlay.paint(canvas, woods.pearl(inlay))


def _fret(canvas, x):
    top, length = neck.top_edge(x) + 0.3, neck.bottom_edge(x) - neck.top_edge(x) - 0.6
    crown = linear((0, "#55524c"), (0.22, "#dcd9d0"), (0.4, WHITE), (0.62, "#a19d93"), (1, "#2f2d2a"), end=(1, 0))
    canvas.rect(x - 2, top, 6, length, linear((0, BLACK, 0.3), (0.55, BLACK, 0.7), (1, BLACK, 0), end=(1, 0)))
    canvas.rect(x - 1.5, top, 3, length, crown, 1.4)
    camber = linear((0, WHITE, 0.3), (0.3, WHITE, 0), (0.6, BLACK, 0), (1, BLACK, 0.35))
    canvas.rect(x - 1.5, top, 3, length, camber, 1.4)


def _fretboard(canvas):
    outline = _board_outline(neck.NUT[0], NECK_END)
    board = Surface(outline, density=2, reach=4)
    with canvas.group(clip_path=clip("path", d=polyline(BODY, closed=True))):
        canvas.path(board.path, BLACK, opacity=0.85, filter=blur(3, 0.3), transform="translate(2 4)")

    across = (board.y - neck.top_edge(board.x)) / (neck.bottom_edge(board.x) - neck.top_edge(board.x))
    normals = board.normals(0.6 * board.round_over(1.6) - 14 * (across - 0.5) ** 2)
    albedo = blend(0.7 * colour(IVORY), woods.rosewood(board), ease(board.inset, 1.4, 1.9))
    oil_sheen = 0.007 * np.exp(-((across - 0.22) / 0.22) ** 2)[..., None]
    board.paint(canvas, matt(albedo, normals) + oil_sheen)

    for fret in INLAID_FRETS:
        _inlay(canvas, fret)
    for x in neck.FRETS:
        _fret(canvas, x)


def _string_shadows(canvas):
    """The strings are pictures of their own, with no room for these. They stand higher towards the bridge."""
    with canvas.group(filter=blur(0.9, 0.1), opacity=0.55):
        for line, gauge in zip(neck.string_lines, hardware.GAUGES):
            for start, end, first, last in ((neck.NUT[1], NECK_END, 1.6, 3.2), (NECK_END, neck.SADDLE - 12, 6, 4.5)):
                canvas.path(polyline([(start, line(start) + first), (end, line(end) + last)]), stroke=BLACK,
                            stroke_width=gauge)


def _head(canvas):
    head = Surface(HEAD, density=2, reach=6)
    inward = 2 * head.soften(head.coverage, 11) - 1
    bow = -((head.y - 215) ** 2 + 0.1 * head.x ** 2) / 700
    heights = head.soften(0.8 * head.round_over(4.5), 0.4) + 0.6 * inward + bow
    head.paint(canvas, lacquered(woods.flamed_maple(head, 120, 0.85 * ease(inward, -0.15, 1.2)), head.normals(heights)))

    for drop, shade in ((0.7, "#1a0803"), (0, "#fff1cf")):
        with canvas.group(transform=f"translate(112 {181.5 + drop}) rotate(-1) skewX(-12) scale(0.78)"):
            wordmark(canvas, 0, 0, shade, 1.7, gap=5)

    for (x, y), gauge in zip(POSTS, hardware.GAUGES):
        hardware.tuning_post(canvas, x, y, gauge)
    for (x, y), line, gauge in zip(POSTS, neck.string_lines, hardware.GAUGES):
        run = polyline([(x, y - 4.2 - gauge / 2), (neck.NUT[0], line(neck.NUT[0]))])
        for spread in (-0.8, 0.6, 2):
            canvas.stroke(run, BLACK, gauge + spread, stroke_opacity=0.17, transform="translate(0 3.2)")
        hardware.wire(canvas, run, gauge)
        hardware.wire(canvas, run, gauge + 0.3, hardware.SILK, stroke_dasharray="22 400")


def _nut(canvas):
    left, right = neck.NUT
    top, bottom = neck.top_edge(left) - 0.3, neck.bottom_edge(left) + 0.3
    nut = Surface(rounded(left, top, right - left - 2, bottom - top, 1.5), reach=4)
    hardware.contact_shadow(canvas, nut.path, 1.2)
    nut.paint(canvas, lacquered(colour(IVORY) * 0.85, nut.normals(0.7 * nut.round_over(3)), 0.6))
    for line, gauge in zip(neck.string_lines, hardware.GAUGES):
        canvas.rect(left, line(left) - gauge / 2 - 0.4, right - left - 2, gauge + 1.6, BLACK, fill_opacity=0.45)
        hardware.wire(canvas, polyline([(left - 0.5, line(left)), (right + 0.5, line(right))]), gauge)


def instrument(canvas, _):
    _floor_shadows(canvas)
    hardware.strap_button(canvas, 725.5, 312, -100)
    hardware.strap_button(canvas, 1264, SEAM, 93)
    _body(canvas)
    _pickguard(canvas)
    hardware.pickup(canvas, 998, 27, ((0, -4.7), (0, 4.7)), 2.7)
    hardware.pickup(canvas, 1098, 46, ((-11, 0), (11, 0)), 4.8)
    hardware.bridge(canvas)
    hardware.jack(canvas, 1220, 112)
    _head(canvas)
    _fretboard(canvas)
    _string_shadows(canvas)
    _nut(canvas)


def headstock(canvas, _):
    """The same head once more, to lie over the stems of the pegs."""
    with canvas.group(transform=f"translate({-neck.HEADSTOCK.x} {-neck.HEADSTOCK.y})"):
        _head(canvas)
