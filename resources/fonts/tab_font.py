"""Builds the staff's notation face from the outlines in tab_glyphs.py.

Each sign is drawn in the pixels of the height at which the staff sets it, with y growing downwards from the top of the
line of text; strokes are swept with a broad nib, as an engraver's or a pen's, so that they swell and thin as a printed
sign does. The face is a plain TrueType file whose em is the line's whole height.
"""
import math

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import parse_path

UNITS_PER_EM, ASCENT = 1000, 800
FAMILY = "QueltoAudioTab"


class Shape:
    """Closed outlines, in the pixels of one sign."""

    def __init__(self, origin=(0, 0)):
        self.contours = []
        self.origin = origin  # where the shape's (0, 0) lies on the line

    def polygon(self, points):
        if _area(points) < 0:
            points = points[::-1]
        self.contours.append(("polygon", points))

    def outline(self, svg_path):
        """A filled SVG outline, which must wind as the polygons do."""
        self.contours.append(("svg", svg_path))

    def ellipse(self, x, y, rx, ry, degrees=0, steps=24):
        turn = math.radians(degrees)
        points = []
        for i in range(steps):
            a = 2 * math.pi * i / steps
            px, py = rx * math.cos(a), ry * math.sin(a)
            points.append((x + px * math.cos(turn) - py * math.sin(turn), y + px * math.sin(turn) + py * math.cos(turn)))
        self.polygon(points)

    def sweep(self, skeleton, nib_width, nib_thickness, nib_degrees=0, taper=None, samples_per_px=3):
        """The track of an elliptical nib along a path of points and cubic curves.

        `skeleton` is a list: a point, then points or ("C", control1, control2, end) tuples. `taper` maps the position
        along the stroke (0 to 1) to a factor on the nib's size.
        """
        path = _flatten(skeleton, samples_per_px)
        nib = _ellipse_points(nib_width / 2, nib_thickness / 2, nib_degrees)
        lengths = _cumulative(path)
        total = lengths[-1] or 1
        placed = []
        for (x, y), along in zip(path, lengths):
            factor = taper(along / total) if taper else 1
            placed.append([(x + dx * factor, y + dy * factor) for dx, dy in nib])
        for first, second in zip(placed, placed[1:]):
            self.polygon(_hull(first + second))
        if len(placed) == 1:
            self.polygon(placed[0])

    def line(self, points, width):
        """A stroke of even width with square ends: a round nib without its rounding."""
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            length = math.hypot(x2 - x1, y2 - y1) or 1
            nx, ny = -(y2 - y1) / length * width / 2, (x2 - x1) / length * width / 2
            self.polygon([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])
        for x, y in points[1:-1]:
            self.ellipse(x, y, width / 2, width / 2, steps=12)


def _area(points):
    return sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1])) / 2


def _ellipse_points(rx, ry, degrees, steps=16):
    turn = math.radians(degrees)
    result = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        px, py = rx * math.cos(a), ry * math.sin(a)
        result.append((px * math.cos(turn) - py * math.sin(turn), px * math.sin(turn) + py * math.cos(turn)))
    return result


def _hull(points):
    points = sorted(set(points))
    if len(points) < 3:
        return points

    def half(sequence):
        chain = []
        for p in sequence:
            while len(chain) >= 2 and ((chain[-1][0] - chain[-2][0]) * (p[1] - chain[-2][1])
                                       - (chain[-1][1] - chain[-2][1]) * (p[0] - chain[-2][0])) <= 0:
                chain.pop()
            chain.append(p)
        return chain

    lower, upper = half(points), half(reversed(points))
    return lower[:-1] + upper[:-1]


def _flatten(skeleton, samples_per_px):
    points = [skeleton[0]]
    for item in skeleton[1:]:
        start = points[-1]
        if len(item) == 4 and item[0] == "C":
            _, c1, c2, end = item
            steps = max(4, int(_distance(start, c1) + _distance(c1, c2) + _distance(c2, end)) * samples_per_px)
            for i in range(1, steps + 1):
                t = i / steps
                u = 1 - t
                points.append(tuple(u ** 3 * s + 3 * u * u * t * a + 3 * u * t * t * b + t ** 3 * e
                                    for s, a, b, e in zip(start, c1, c2, item[3])))
        else:
            steps = max(1, int(_distance(start, item) * samples_per_px))
            points.extend(tuple(s + (e - s) * i / steps for s, e in zip(start, item)) for i in range(1, steps + 1))
    return points


def _distance(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def _cumulative(path):
    lengths = [0.0]
    for a, b in zip(path, path[1:]):
        lengths.append(lengths[-1] + _distance(a, b))
    return lengths


def _draw(shape, pen):
    for kind, data in shape.contours:
        if kind == "polygon":
            pen.moveTo(data[0])
            for point in data[1:]:
                pen.lineTo(point)
            pen.closePath()
        else:
            parse_path(data, pen)


def build(glyphs, output):
    """`glyphs` maps a character to (height in pixels, advance in pixels, Shape)."""
    names = {character: f"uni{ord(character):04X}" for character in glyphs}
    order = [".notdef", "space", *names.values()]
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({32: "space", **{ord(c): name for c, name in names.items()}})

    outlines, metrics = {}, {}
    for special in (".notdef", "space"):
        outlines[special] = TTGlyphPen(None).glyph()
        metrics[special] = (UNITS_PER_EM // 4, 0)

    for character, (height, advance, shape) in glyphs.items():
        scale = UNITS_PER_EM / height
        pen = TTGlyphPen(None)
        # Pixels, y downwards from the line's top, to font units, y upwards from the baseline.
        dx, dy = shape.origin
        transform = (scale, 0, 0, -scale, dx * scale, ASCENT - dy * scale)
        _draw(shape, TransformPen(Cu2QuPen(pen, 1.0, reverse_direction=True), transform))
        glyph = pen.glyph()
        glyph.recalcBounds(None)
        outlines[names[character]] = glyph
        metrics[names[character]] = (round(advance * scale), getattr(glyph, "xMin", 0))

    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ASCENT, descent=ASCENT - UNITS_PER_EM)
    builder.setupNameTable({"familyName": FAMILY, "styleName": "Regular", "uniqueFontIdentifier": f"{FAMILY}-Regular",
                            "fullName": f"{FAMILY} Regular", "psName": f"{FAMILY}-Regular", "version": "Version 1.0"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=ASCENT - UNITS_PER_EM, sTypoLineGap=0,
                     usWinAscent=ASCENT, usWinDescent=UNITS_PER_EM - ASCENT, fsSelection=0x40, achVendID="ZEVR")
    builder.setupPost()
    builder.save(str(output))
