"""The signs of the staff's notation face, as the source from which the build makes the face.

Every sign is drawn in pixels at the height at which the staff sets it, around an origin of its own; the staff's
layout decides where each lands, so the comments say where that is.
"""
from tab_font import Shape

# Numerals: heavy verticals and hairline joins, as engraved time signatures have. Drawn 14 px tall from y 0, around x 0.
NUMERAL_NIB = (3.0, 1.05, 0)
NUMERALS = {
    "0": [[(0, 0.6), ("C", (3.6, 0.6), (3.9, 4.5), (3.9, 7)), ("C", (3.9, 9.5), (3.6, 13.4), (0, 13.4)),
           ("C", (-3.6, 13.4), (-3.9, 9.5), (-3.9, 7)), ("C", (-3.9, 4.5), (-3.6, 0.6), (0, 0.6))]],
    "1": [[(0.6, 0.6), (0.6, 13.4)], [(0.6, 0.8), ("C", (-0.6, 2.6), (-1.8, 3.4), (-3.2, 3.8))]],
    "2": [[(-3.4, 3.4), ("C", (-3.4, 1.4), (-1.6, 0.6), (0.1, 0.6)), ("C", (2.5, 0.6), (3.7, 2.1), (3.7, 4.0)),
           ("C", (3.7, 7.0), (-0.6, 8.6), (-3.6, 12.9))]],
    "3": [[(-3.3, 2.4), ("C", (-2.3, 1.0), (-0.9, 0.6), (0.2, 0.6)), ("C", (2.4, 0.6), (3.3, 1.9), (3.3, 3.3)),
           ("C", (3.3, 5.1), (1.8, 6.4), (-0.8, 6.6))],
          [(-0.8, 6.6), ("C", (2.4, 6.6), (3.9, 8.2), (3.9, 9.9)), ("C", (3.9, 12.2), (2.1, 13.4), (-0.1, 13.4)),
           ("C", (-1.8, 13.4), (-3.1, 12.7), (-3.6, 11.4))]],
    "4": [[(2.3, 0.6), (2.3, 13.4)], [(2.0, 0.8), (-4.0, 9.6)]],
    "5": [[(-2.5, 0.6), (-2.8, 6.3)],
          [(-2.8, 6.3), ("C", (-1.6, 5.5), (-0.2, 5.2), (0.5, 5.2)), ("C", (2.9, 5.2), (3.9, 7.3), (3.9, 9.2)),
           ("C", (3.9, 11.8), (2.1, 13.4), (-0.3, 13.4)), ("C", (-1.9, 13.4), (-3.1, 12.7), (-3.6, 11.4))]],
    "6": [[(3.2, 2.4), ("C", (2.6, 1.1), (1.4, 0.6), (0.4, 0.6)), ("C", (-2.6, 0.6), (-3.9, 3.8), (-3.9, 7.6)),
           ("C", (-3.9, 11.4), (-2.2, 13.4), (0.1, 13.4)), ("C", (2.4, 13.4), (3.8, 11.6), (3.8, 9.4)),
           ("C", (3.8, 7.2), (2.4, 5.8), (0.3, 5.8)), ("C", (-1.6, 5.8), (-3.1, 6.8), (-3.8, 8.4))]],
    "7": [[(4.0, 1.2), ("C", (1.4, 4.6), (-0.5, 8.4), (-0.7, 13.4))]],
    "8": [[(0, 6.6), ("C", (-2.6, 5.8), (-3.5, 4.6), (-3.5, 3.4)), ("C", (-3.5, 1.6), (-1.9, 0.6), (0, 0.6)),
           ("C", (1.9, 0.6), (3.4, 1.6), (3.4, 3.3)), ("C", (3.4, 4.8), (2.0, 6.0), (0, 6.8)),
           ("C", (-2.4, 7.6), (-3.9, 8.8), (-3.9, 10.3)), ("C", (-3.9, 12.2), (-2.2, 13.4), (0, 13.4)),
           ("C", (2.2, 13.4), (3.9, 12.2), (3.9, 10.2)), ("C", (3.9, 8.6), (2.6, 7.4), (0, 6.6))]],
}
# Rules and terminals that a nib does not make.
NUMERAL_BARS = {"2": [((-3.9, 12.8), (4.1, 12.8), 2.2)], "4": [((-4.2, 9.6), (4.4, 9.6), 1.5)],
                "5": [((-2.5, 1.0), (3.6, 1.0), 1.9)], "7": [((-3.8, 1.2), (4.1, 1.2), 2.1)]}
NUMERAL_BALLS = {"2": [(-2.5, 3.4)], "3": [(-2.5, 2.9), (-2.7, 11.2)], "5": [(-2.7, 11.2)], "6": [(2.5, 2.5)]}


def _turned(strokes):
    """A numeral upside down: the nine from the six."""
    def turn(item):
        if len(item) == 4 and item[0] == "C":
            return ("C", *(turn(point) for point in item[1:]))
        return (-item[0], 14 - item[1])
    return [[turn(item) for item in stroke] for stroke in strokes]


NUMERALS["9"] = _turned(NUMERALS["6"])
NUMERAL_BALLS["9"] = [(-x, 14 - y) for x, y in NUMERAL_BALLS["6"]]


def _numeral(shape, digit, x, y, scale, nib):
    def place(point):
        return (x + point[0] * scale, y + point[1] * scale)

    def placed(item):
        return ("C", *(place(p) for p in item[1:])) if len(item) == 4 and item[0] == "C" else place(item)

    for stroke in NUMERALS[digit]:
        shape.sweep([placed(item) for item in stroke], nib[0] * scale, nib[1] * scale, nib[2])
    for start, end, width in NUMERAL_BARS.get(digit, []):
        shape.line([place(start), place(end)], width * scale)
    for ball in NUMERAL_BALLS.get(digit, []):
        bx, by = place(ball)
        shape.ellipse(bx, by, 1.75 * scale, 1.6 * scale)


def time_signature_numeral(digit):
    """Set at 30 and bottom-aligned in a 15 px box: its 14 px fill the lower half of the line."""
    shape = Shape(origin=(6.5, 15.5))
    _numeral(shape, digit, 0, 0, 1.0, NUMERAL_NIB)
    return 30, 13, shape


def fraction(numerator, denominator):
    """A quarter, a half or three quarters of a tone; set at 12, centred in a 10 px box, so 1 px above the line."""
    shape = Shape(origin=(4.5, 0))
    scale, nib = 0.33, (1.25 / 0.33, 0.62 / 0.33, 0)
    _numeral(shape, numerator, -2.5, 0.9, scale, nib)
    _numeral(shape, denominator, 2.5, 6.6, scale, nib)
    shape.line([(3.2, 0.7), (-3.2, 11.3)], 0.75)
    return 12, 9, shape


def rest(top, stem_top, stem_bottom_y, flags):
    """An eighth or shorter rest: a slanting stem with a flag and a head for each beam. `top` is where the staff sets
    the sign's line, and the other heights are the staff's too, so that a dot falls clear of the stem, beside it."""
    shape = Shape(origin=(6.5, -top))
    (sx, sy), slope = stem_top, -0.26
    stem_bottom = (sx + slope * (stem_bottom_y - sy), stem_bottom_y)
    shape.sweep([stem_top, stem_bottom], 1.25, 1.25, 0, taper=lambda t: 1.05 - 0.25 * t)
    for flag in range(flags):
        y = sy + 6 * flag
        x = sx + slope * (y - sy)
        head = (x - 5.3, y + 1.6)
        shape.ellipse(*head, 2.05, 1.75, -22)
        shape.sweep([(head[0] + 1.2, head[1] + 0.9), ("C", (head[0] + 2.8, head[1] + 2.0), (x - 1.2, y + 2.2), (x, y))],
                    1.15, 0.55, -35, taper=lambda t: 0.8 + 0.35 * t)
    return 26, 13, shape


def quarter_rest():
    """Set at 26 with its line from y 31: the sign hangs from 45 to 69, over the second line."""
    shape = Shape(origin=(6.5, 14))
    stroke = [(-1.6, 0.4), ("C", (-0.4, 2.2), (1.2, 4.2), (2.2, 6.0)),
              ("C", (0.4, 7.6), (-1.2, 9.0), (-1.3, 10.9)),
              ("C", (-0.2, 12.8), (1.2, 14.6), (2.3, 16.4)),
              ("C", (-0.8, 16.0), (-2.8, 17.4), (-2.6, 19.4)),
              ("C", (-2.5, 21.0), (-1.2, 22.4), (0.4, 23.6))]
    shape.sweep(stroke, 3.6, 0.75, 38)
    return 26, 13, shape


def tremolo_slashes(count):
    """Set at 30, top-aligned under the notes: thick rising strokes across the stem, 4.5 px apart."""
    shape = Shape(origin=(5, 0))
    first = 21 - 2.25 * (count - 1)
    for i in range(count):
        y = first + 4.5 * i
        shape.polygon([(-4.2, y + 1.6), (4.2, y - 1.4), (4.2, y + 1.2), (-4.2, y + 4.2)])
    return 30, 10, shape


def tremolo_bar(points):
    """Set at 10, centred in a 12 px box from y 27: the bar's movement drawn as a line from 28 to 37."""
    shape = Shape(origin=(8, 0))
    shape.line(points, 1.0)
    for x, y in (points[0], points[-1]):
        shape.ellipse(x, y, 0.5, 0.5, steps=10)
    return 10, 16, shape


def _arrow_head(shape, tip, pointing_down=False):
    x, y = tip
    depth = 3.0 if not pointing_down else -3.0
    shape.polygon([(x, y), (x + 1.7, y + depth), (x, y + depth * 0.75), (x - 1.7, y + depth)])


def bend(stroke, tip, pointing_down=False):
    """Set at 12 in a 12 px box whose bottom is the string's line: the pitch's path, with its arrow."""
    shape = Shape(origin=(6, 0))
    shape.sweep(stroke, 1.05, 0.9, 0)
    _arrow_head(shape, tip, pointing_down)
    return 12, 12, shape


def trill():
    """"tr", set at 20 and centred in a 12 px box from y 19: the letters stand from 18 to 29."""
    shape = Shape(origin=(5.5, 0))
    nib = (1.9, 0.6, 0)
    shape.sweep([(-2.2, 3.4), (-3.2, 12.0), ("C", (-3.4, 13.4), (-2.6, 14.0), (-1.2, 13.2))], *nib)
    shape.line([(-4.6, 6.6), (-0.9, 6.6)], 0.9)
    shape.sweep([(1.3, 6.4), (0.2, 14.0)], *nib)
    shape.sweep([(0.9, 8.9), ("C", (1.6, 7.2), (2.9, 6.3), (4.2, 6.5))], 1.0, 0.7, 0)
    shape.ellipse(4.0, 7.3, 1.1, 1.0)
    return 20, 11, shape


def wave(amplitude, nib_width, nib_thickness):
    """Set at 20 and centred in a 12 px box from y 9: one period, 5 px long, which the staff repeats every 5 px."""
    shape = Shape(origin=(2.5, 0))
    k = 0.5523  # a circle's quarter from cubic curves
    y = 10
    stroke = [(-2.5, y), ("C", (-2.5 + 1.25 * k, y - amplitude), (-1.25 - 1.25 * k * 0.3, y - amplitude),
                          (-1.25, y - amplitude)),
              ("C", (-1.25 + 1.25 * k * 0.3, y - amplitude), (0 - 1.25 * k, y), (0, y)),
              ("C", (1.25 * k, y + amplitude), (1.25 - 1.25 * k * 0.3, y + amplitude), (1.25, y + amplitude)),
              ("C", (1.25 + 1.25 * k * 0.3, y + amplitude), (2.5 - 1.25 * k, y), (2.5, y))]
    shape.sweep(stroke, nib_width, nib_thickness, -55, samples_per_px=8)
    return 20, 5, shape


def repeat_dot():
    """Set at 50, left-aligned in a 50 px box from y 30 and again from 40: the two dots at 62.5 and 72.5."""
    shape = Shape()
    shape.ellipse(2.9, 32.5, 1.9, 1.9)
    return 50, 5, shape


GLYPHS = {
    **{digit: time_signature_numeral(digit) for digit in "0123456789"},
    "F": quarter_rest(),
    "G": rest(31, (3.0, 53.6), 68, 1),
    "H": rest(28, (3.4, 50.0), 73, 2),
    "I": rest(28, (4.0, 48.0), 78.5, 3),
    "J": rest(22, (4.6, 42.0), 84.5, 4),
    "p": tremolo_slashes(1),
    "q": tremolo_slashes(2),
    "r": tremolo_slashes(3),
    "t": tremolo_bar([(-7, 2), (-3, 2), (0, 8), (3, 2), (7, 2)]),    # dip
    "u": tremolo_bar([(-7, 2), (-3, 2), (1, 8), (7, 8)]),            # dive, and hold
    "v": tremolo_bar([(-7, 8), (7, 2)]),                             # ramp up
    "w": tremolo_bar([(-7, 8), (-3, 8), (0, 2), (3, 8), (7, 8)]),    # inverted dip
    "x": tremolo_bar([(-7, 8), (-3, 8), (1, 2), (7, 2)]),            # rise, and hold
    "y": tremolo_bar([(-7, 2), (7, 8)]),                             # ramp down
    ":": fraction("1", "4"),
    ";": fraction("1", "2"),
    "<": fraction("3", "4"),
    "e": bend([(-4.5, 11.2), ("C", (-0.6, 11.2), (1.8, 8.0), (1.9, 3.0))], (1.9, 0.6)),
    "f": bend([(-5.5, 11.2), ("C", (-2.0, 11.2), (-1.6, 2.4), (0, 2.4)), ("C", (1.4, 2.4), (2.0, 6.0), (3.4, 8.4))],
              (3.9, 11.4), pointing_down=True),
    "g": bend([(-7.0, 11.2), ("C", (-5.0, 11.2), (-4.8, 2.6), (-3.6, 2.6)), ("C", (-2.4, 2.6), (-1.6, 9.8), (0.2, 9.8)),
               ("C", (2.0, 9.8), (3.2, 6.0), (3.4, 3.2))], (3.5, 0.6)),
    "h": bend([(-0.2, 11.6), (-0.2, 3.2)], (-0.2, 0.6)),
    "i": bend([(-2.8, 11.6), (-2.8, 3.0), ("C", (-2.8, 1.2), (1.0, 1.6), (2.8, 8.2))], (3.3, 11.4), pointing_down=True),
    "o": trill(),
    "m": wave(1.5, 1.55, 0.55),
    "n": wave(2.6, 2.1, 0.7),
    "s": repeat_dot(),
}
