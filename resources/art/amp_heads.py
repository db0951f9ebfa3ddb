"""The fronts of the three amp heads, in the faceplate's own pixels, and the parts that come and go on them.

Every caption, scale and slot is printed here; the controls laid over the picture draw only themselves, at the places
that the page's tables give. A knob's centre is the centre of its bounds there.
"""
import math

import hardware
import top_bar
from amp_parts import CONDENSED
from knobs import SWEEP
from style import (BLACK, BRUSHED_METAL, CHROME, HAIRLINE, RAISED_EDGE, RECESS, SUNK_EDGE, TYPEFACE, WHITE, glow,
                   grain, recess, shadow)
from svg import effect, element, linear, mix, polar, polyline, radial

TOLEX = grain(0.55, 0.55, 0.55, seed=7)
FINE_TOLEX = grain(0.9, 0.9, 0.45, seed=3)
SATIN = grain(0.003, 0.9, 0.08, colour=WHITE, seed=5)

BASS_PRO_BANDS = ("33", "80", "150", "300", "600", "900", "2K", "5K", "8K")
BASS_500_BANDS = ("40", "80", "150", "300", "600", "900", "2K", "5K", "9K")


def _text(canvas, x, y, words, colour, size, anchor="middle", weight=600, spacing=0.8, family=CONDENSED):
    canvas.text(x, y, words, colour, size, family, anchor, font_weight=weight, letter_spacing=spacing)


def _case(canvas, x, y, width, height, radius, colour, texture=TOLEX):
    """A box covered in vinyl, with the shadow it throws on the floor."""
    canvas.rect(x + 8, y + height - 6, width - 16, 14, BLACK, 8, opacity=0.7,
                filter=effect(element("feGaussianBlur", stdDeviation=7), margin=1))
    canvas.rect(x, y, width, height, colour, radius)
    canvas.rect(x, y, width, height, colour, radius, filter=texture)
    canvas.rect(x, y, width, height, linear((0, WHITE, 0.1), (0.08, WHITE, 0.03), (0.9, BLACK, 0.05),
                                            (1, BLACK, 0.4)), radius)
    canvas.rect(x + 0.5, y + 0.5, width - 1, height - 1, radius=radius, stroke=RAISED_EDGE, stroke_width=1)


def _corner(canvas, x, y, flip_x, flip_y, size=22):
    """A pressed steel corner protector, with its rivet."""
    with canvas.group(transform=f"translate({x} {y}) scale({flip_x} {flip_y})"):
        outline = f"M0 {size} V6 Q0 0 6 0 H{size} Q{size * 0.55} {size * 0.3} {size * 0.45} {size * 0.45} " \
                  f"Q{size * 0.3} {size * 0.55} 0 {size} Z"
        canvas.path(outline, BLACK, opacity=0.5, transform="translate(0.8 1.2)")
        canvas.path(outline, linear("#f6f8fa", "#9aa0a8", "#4a4e54", start=(0, 0), end=(1, 1)))
        canvas.path(outline, stroke=BLACK, stroke_width=0.5, stroke_opacity=0.5)
        canvas.circle(size * 0.3, size * 0.3, 2, radial("#ffffff", "#8d939b", "#34373b", centre=(0.35, 0.3)))


def _scale(canvas, x, y, radius, colour, numbers=range(11), ticks=21, size=6.5, sweep=SWEEP, number_radius=None):
    """Ticks round a knob, and its numbers outside them."""
    for tick in range(ticks):
        degrees = sweep * (2 * tick / (ticks - 1) - 1)
        major = tick % 2 == 0
        canvas.stroke(polyline([polar(x, y, radius, degrees), polar(x, y, radius + (3 if major else 1.8), degrees)]),
                      colour, 0.9 if major else 0.6)
    reach = number_radius or radius + 8
    for index, number in enumerate(numbers):
        degrees = sweep * (2 * index / (len(numbers) - 1) - 1)
        px, py = polar(x, y, reach, degrees)
        _text(canvas, px, py + size * 0.36, str(number), colour, size, weight=500, spacing=0)


def _slot_bank(canvas, left, pitch, count, top, height, thumb, labels, colour, slot_colour=RECESS, level_x=None):
    """The slots of a graphic equaliser, with their frequencies below and the scale of ±12 dB beside."""
    travel_top, travel_bottom = top + thumb / 2, top + height - thumb / 2
    middle = (travel_top + travel_bottom) / 2
    positions = [left + pitch * band + 5 for band in range(count)]
    if level_x is not None:
        positions.append(level_x + 5)

    for db in range(-12, 13, 3):
        y = middle - db / 12 * (middle - travel_top)
        for x in positions:
            canvas.rect(x - 5, y - 0.3, 2.5, 0.6, colour, opacity=0.8 if db % 6 == 0 else 0.45)
            canvas.rect(x + 2.5, y - 0.3, 2.5, 0.6, colour, opacity=0.8 if db % 6 == 0 else 0.45)
    for x in positions:
        canvas.rect(x - 1.5, top + 2, 3, height - 4, slot_colour, 1.5, stroke=SUNK_EDGE, stroke_width=0.8)

    for db, words in ((12, "+12"), (0, "0"), (-12, "-12")):
        y = middle - db / 12 * (middle - travel_top)
        _text(canvas, positions[0] - 9, y + 2.2, words, colour, 6, "end", 500, 0)

    for x, words in zip(positions, labels):
        _text(canvas, x, top + height + 9, words, colour, 6.3, weight=600, spacing=0)


def _jack(canvas, x, y, caption, colour):
    canvas.circle(x, y, 9.5, **shadow(1.5, 0.6))
    canvas.path(polyline([polar(x, y, 9.5, 30 + 60 * corner) for corner in range(6)], closed=True), CHROME)
    canvas.circle(x, y, 6.8, linear("#eef1f4", "#80868e", "#2c2f33"))
    canvas.circle(x, y, 4.2, RECESS)
    canvas.circle(x, y, 4.2, stroke=WHITE, stroke_width=0.4, stroke_opacity=0.2)
    _text(canvas, x, y + 21, caption, colour, 7)


def _vents(canvas, x, y, width, height, count, colour=RECESS):
    for index in range(count):
        vx = x + index * width / count
        canvas.rect(vx, y, width / count * 0.45, height, colour, 2, stroke=SUNK_EDGE, stroke_width=0.8)


# ---------------------------------------------------------------- the big head with the graphic equaliser
BP_PRINT, BP_DIM, BP_ACCENT = "#eef1f4", "#8e959e", "#35b6f0"
BP_KNOBS = ((283.5, "GAIN"), (349.5, "COMP"), (462.5, "BASS"), (528.5, "MIDRANGE"), (660.5, "TREBLE"),
            (877.5, "MASTER"))


def _rack_handle(canvas, x, top, bottom):
    """A chrome handle standing off a rack ear."""
    for y in (top, bottom):
        canvas.rect(x - 7, y - 6, 14, 12, linear("#2a2c30", "#111214"), 3)
        hardware.screw(canvas, x, y, 2.4)
    outline = f"M{x - 4} {top + 4} Q{x - 4} {top - 4} {x + 5} {top - 2} V{bottom + 2} Q{x - 4} {bottom + 4} " \
              f"{x - 4} {bottom - 4}"
    canvas.stroke(outline, BLACK, 7, opacity=0.45, transform="translate(3 4)", fill="none")
    canvas.stroke(outline, "#5c6168", 6.4, fill="none")
    canvas.stroke(outline, linear("#ffffff", "#b3b9c0", "#5f646b", start=(0, 0), end=(1, 0)), 4.6, fill="none")
    canvas.stroke(outline, WHITE, 1, opacity=0.6, fill="none", transform="translate(-1 0)")


def bass_pro_face(canvas, _):
    _case(canvas, 146, 66, 836, 312, 12, "#17181a")
    for x, y, fx, fy in ((146, 66, 1, 1), (982, 66, -1, 1), (146, 378, 1, -1), (982, 378, -1, -1)):
        _corner(canvas, x, y, fx, fy, 26)

    # The front panel: satin black below, brushed aluminium above, in one plate between the rack ears.
    left, right, top, bottom = 172, 956, 90, 356
    canvas.rect(left, top + 2, right - left, bottom - top, BLACK, 5, opacity=0.6)
    canvas.rect(left, top, right - left, bottom - top, linear("#2b2d31", "#1b1c1f", "#101113"), 5)
    canvas.rect(left, top, right - left, bottom - top, "#222428", 5, filter=SATIN, opacity=0.8)
    metal = linear((0, "#e9ecef"), (0.5, "#c5cad0"), (1, "#9aa1a9"))
    canvas.rect(left, top, right - left, 148, metal, 5)
    canvas.rect(left, top, right - left, 148, "#c8cdd3", 5, filter=BRUSHED_METAL)
    canvas.rect(left, top + 147, right - left, 1.5, BLACK, opacity=0.7)
    canvas.rect(left, top + 148.5, right - left, 1, WHITE, opacity=0.12)
    canvas.rect(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1, radius=5, stroke=RAISED_EDGE,
                stroke_width=1)
    for x in (left + 10, right - 10):
        for y in (top + 10, bottom - 10):
            hardware.screw(canvas, x, y, 3)
    _rack_handle(canvas, 192, 130, 316)
    _rack_handle(canvas, 936, 130, 316)

    # The name, in the top left.
    ink = "#17191c"
    top_bar.wordmark(canvas, 218, 112, ink, 2.2, gap=6)
    canvas.text(218, 158, "BASSPRO", ink, 30, f"{TYPEFACE} Condensed", "start", font_weight=800,
                letter_spacing=1.5, font_style="italic")
    canvas.rect(218, 166, 178, 2.4, BP_ACCENT)
    _text(canvas, 218, 181, "VALVE PREAMP · BASS HEAD", "#3d4248", 8, "start", 600, 1.6)
    _text(canvas, 218, 206, "TWO-STAGE OVERDRIVE · COMPRESSOR", "#5a6068", 6.5, "start", 600, 1.2)

    # The graphic equaliser, in a black window of its own.
    recess(canvas, 400, 112, 276, 120, 5)
    canvas.rect(401, 113, 274, 118, linear("#16171a", "#0d0e10"), 4.5)
    _text(canvas, 520, 123, "GRAPHIC EQUALIZER", BP_DIM, 6.5, spacing=2)
    _slot_bank(canvas, 419, 21, 9, 126, 93, 18, (*BASS_PRO_BANDS, "LEVEL"), BP_PRINT, level_x=622)
    _text(canvas, 661.5, 132, "PWR", BP_DIM, 6)
    _text(canvas, 661.5, 194, "EQ", BP_DIM, 6)

    # Between the equaliser and the power switch: the vents of the output stage.
    _vents(canvas, 694, 116, 138, 100, 14, "#2a2d31")
    _text(canvas, 882.5, 128, "POWER", ink, 7, spacing=1.4)

    # The lower half: knobs with their scales and captions, and the switches in pairs.
    for x, caption in BP_KNOBS:
        _scale(canvas, x, 296, 22.5, BP_PRINT, numbers=range(0, 11, 2), size=5.6, number_radius=29.5)
        _text(canvas, x, 260.5, caption, BP_PRINT, 7.5, spacing=1.2)
    _scale(canvas, 594.5, 304, 25, BP_PRINT, numbers=(), ticks=0)
    for position, number in enumerate(range(1, 6)):
        degrees = SWEEP * (2 * (9 + 3 * position) / 30 - 1)
        inner, outer = polar(594.5, 304, 25, degrees), polar(594.5, 304, 28.5, degrees)
        canvas.stroke(polyline([inner, outer]), BP_PRINT, 1)
        px, py = polar(594.5, 304, 34, degrees)
        _text(canvas, px, py + 2.3, str(number), BP_PRINT, 6.5, weight=600, spacing=0)
    _text(canvas, 594.5, 340, "FREQUENCY", BP_PRINT, 7, spacing=1.2)

    for x, upper, lower in ((405, "ULTRA HI", "ULTRA LO"), (726, "GRAPHIC EQ", "LIMITER"), (798, "FX BYPASS",
                                                                                           "COMP ON")):
        _text(canvas, x, 262, upper, BP_PRINT, 6.3, spacing=0.8)
        _text(canvas, x, 331, lower, BP_PRINT, 6.3, spacing=0.8)
    _text(canvas, 313.5, 327, "CLIP", BP_DIM, 6)
    _text(canvas, 907.5, 327, "LIMIT", BP_DIM, 6)
    canvas.rect(754, 250, 1, 86, WHITE, opacity=0.12)
    canvas.rect(441, 250, 1, 86, WHITE, opacity=0.12)
    _jack(canvas, 222, 291, "INPUT", BP_PRINT)


# ---------------------------------------------------------------- the compact head
B5_PRINT, B5_DIM, B5_ACCENT = "#f0ede6", "#8f8a80", "#f28a1e"
B5_KNOBS = ((282.5, "GAIN"), (327.5, "BASS"), (372.5, "MID"), (417.5, "TREBLE"), (462.5, "MASTER"))


def _perforated(canvas, x, y, width, height, pitch=5.5):
    canvas.rect(x, y, width, height, "#1d1e20")
    for row in range(int(height / pitch * 1.15)):
        py = y + 2.5 + row * pitch * 0.87
        offset = (row % 2) * pitch / 2
        for column in range(int(width / pitch)):
            px = x + 2.5 + column * pitch + offset
            if px < x + width - 2:
                canvas.circle(px, py, 1.4, "#050506")


def bass_500_face(canvas, _):
    # The lid, seen a little from above, and the sleeve of painted steel.
    left, right = 118, 988
    canvas.path(f"M{left + 14} 92 L{left + 40} 70 H{right - 40} L{right - 14} 92 Z", "#202124")
    with canvas.group(clip_path=None):
        _perforated(canvas, left + 60, 73, right - left - 120, 16)
    canvas.path(f"M{left + 14} 92 L{left + 40} 70 H{right - 40} L{right - 14} 92 Z",
                linear((0, WHITE, 0.12), (1, BLACK, 0.3)))
    _case(canvas, left, 90, right - left, 142, 9, "#1c1d20", FINE_TOLEX)

    # The front panel: anodised graphite with a stripe of the accent colour along its foot.
    top, bottom = 100, 222
    canvas.rect(left + 10, top, right - left - 20, bottom - top, linear("#3a3d42", "#2a2c30", "#1e2023"), 4)
    canvas.rect(left + 10, top, right - left - 20, bottom - top, "#303338", 4, filter=BRUSHED_METAL, opacity=0.7)
    canvas.rect(left + 10.5, top + 0.5, right - left - 21, bottom - top - 1, radius=4, stroke=RAISED_EDGE,
                stroke_width=1)
    canvas.rect(left + 10, bottom - 6, right - left - 20, 2, B5_ACCENT, opacity=0.9)
    for x in (left + 20, right - 20):
        for y in (top + 10, bottom - 14):
            hardware.screw(canvas, x, y, 2.6)
    # Rubber bumpers at the ends of the sleeve.
    for x in (left - 4, right - 10):
        canvas.rect(x, 96, 14, 130, linear("#2c2e31", "#0f1011", start=(0, 0), end=(1, 0)), 5)
        canvas.rect(x, 96, 14, 130, radius=5, stroke=RAISED_EDGE, stroke_width=0.8)

    _jack(canvas, 152, 165, "INPUT", B5_PRINT)
    for x, caption in ((194, "HIGH"), (224, "LOW")):
        _text(canvas, x, 155, caption, B5_PRINT, 6.5, spacing=1)
    _text(canvas, 209, 200, "CONTOUR", B5_DIM, 5.5, spacing=1.5)
    _text(canvas, 252.5, 194, "CLIP", B5_DIM, 5.5)

    for x, caption in B5_KNOBS:
        _scale(canvas, x, 162.5, 17, B5_PRINT, numbers=(0, 5, 10), ticks=11, size=5.5, number_radius=22.5)
        _text(canvas, x, 135, caption, B5_PRINT, 6.8, spacing=1)

    for x, caption in ((500, "LIMITER"), (551, "EQ")):
        _text(canvas, x, 155, caption, B5_PRINT, 6.5, spacing=1)
    _text(canvas, 515.5, 194, "LIM", B5_DIM, 5.5)
    _text(canvas, 566.5, 194, "ON", B5_DIM, 5.5)

    recess(canvas, 593, 110, 200, 104, 4)
    canvas.rect(594, 111, 198, 102, linear("#141518", "#0c0d0f"), 3.5)
    _slot_bank(canvas, 615, 20, 9, 122, 73, 18, BASS_500_BANDS, B5_PRINT)

    top_bar.wordmark(canvas, 826, 128, B5_PRINT, 1.3, gap=3.6)
    canvas.text(826, 161, "BASS", B5_PRINT, 19, f"{TYPEFACE} Condensed", "start", font_weight=800,
                letter_spacing=0.5)
    canvas.text(877, 161, "500", B5_ACCENT, 19, f"{TYPEFACE} Condensed", "start", font_weight=800)
    _text(canvas, 826, 173, "CLASS D · 500 W", B5_DIM, 5.5, "start", 600, 1.2)
    _text(canvas, 813.5, 194, "POWER", B5_DIM, 5.5)
    _text(canvas, 929.5, 126, "ON", B5_PRINT, 6.5, spacing=1.2)


# ---------------------------------------------------------------- the valve combo's top
V_PRINT, V_CHROME = "#202226", "#d9dde2"
V_KNOBS = ((353.5, "VOLUME"), (423.5, "BASS"), (493.5, "TREBLE"), (563.5, "VOLUME"), (633.5, "BASS"),
           (703.5, "TREBLE"))
V_TUBES = ((392, 15, 86), (438, 15, 86), (484, 15, 86), (556, 25, 142), (622, 25, 142))  # x, half width, height
V_TUBE_FLOOR = 212


def _tube(canvas, x, half, height, floor):
    """A glass valve on its socket: the plates and the getter show through the glass."""
    top = floor - height
    canvas.ellipse(x, floor + 2, half + 8, 5, BLACK, opacity=0.55)
    canvas.rect(x - half - 3, floor - 8, 2 * half + 6, 10, linear("#3a2a1c", "#140e09"), 3)
    if half > 16:
        glass = f"M{x - half * 0.7} {floor - 8} C{x - half * 0.7} {floor - 24} {x - half} {floor - 30} " \
                f"{x - half} {top + height * 0.45} C{x - half} {top + 10} {x - half * 0.45} {top} {x} {top} " \
                f"C{x + half * 0.45} {top} {x + half} {top + 10} {x + half} {top + height * 0.45} " \
                f"C{x + half} {floor - 30} {x + half * 0.7} {floor - 24} {x + half * 0.7} {floor - 8} Z"
    else:
        glass = f"M{x - half} {floor - 8} V{top + 8} Q{x - half} {top} {x} {top} Q{x + half} {top} " \
                f"{x + half} {top + 8} V{floor - 8} Z"
    canvas.path(glass, "#2a2620", opacity=0.85)
    # The plates inside: dark grey boxes with their mica spacers.
    plate_top, plate_bottom = top + height * 0.28, floor - 16
    canvas.rect(x - half * 0.55, plate_top, half * 1.1, plate_bottom - plate_top, linear("#1b1c1e", "#3d3f43",
                                                                                         "#1b1c1e", start=(0, 0),
                                                                                         end=(1, 0)), 1)
    canvas.rect(x - half * 0.7, plate_top - 3, half * 1.4, 2, "#b9b4a6", opacity=0.7)
    canvas.rect(x - half * 0.7, plate_bottom + 1, half * 1.4, 2, "#b9b4a6", opacity=0.7)
    # The silvered getter flash at the top of the bulb.
    canvas.ellipse(x, top + height * 0.12, half * 0.75, height * 0.09, radial("#d8d9dc", "#6c6e72", "#2a2b2e"),
                   opacity=0.9)
    canvas.path(glass, linear((0, WHITE, 0.35), (0.2, WHITE, 0.05), (0.8, WHITE, 0), (1, WHITE, 0.2), start=(0, 0),
                              end=(1, 0)))
    canvas.path(glass, stroke=WHITE, stroke_width=0.6, stroke_opacity=0.35)
    canvas.rect(x - half * 0.55, top + 8, 2, height * 0.6, WHITE, 1, opacity=0.35)


def vintage_face(canvas, _):
    # The combo's top: blue-grey vinyl with a white piping, round corners and a chrome strip.
    _case(canvas, 196, 18, 730, 392, 22, "#3a4a5c")
    canvas.rect(208, 30, 706, 368, radius=16, stroke="#dfe4ea", stroke_width=1.6, stroke_opacity=0.7)

    # A vent for the rectifier's heat, beside the valves.
    recess(canvas, 226, 40, 108, 186, 10)
    canvas.rect(228, 42, 104, 182, linear("#15130f", "#0a0908"), 9)
    for x in range(236, 330, 10):
        canvas.rect(x, 48, 3, 170, linear("#5d6268", "#e8ebee", "#6b7077", start=(0, 0), end=(1, 0)), 1.5,
                    opacity=0.7)

    # Through the open back of the chassis: the valves, standing on their plate.
    recess(canvas, 350, 40, 360, 186, 10)
    canvas.rect(352, 42, 356, 182, radial("#1c1a18", "#0c0b0a", centre=(0.5, 0.85), radius=0.8), 9)
    canvas.rect(352, V_TUBE_FLOOR, 356, 12, linear("#9aa0a7", "#5a5f66", "#2c2f33"))
    for x, half, height in V_TUBES:
        _tube(canvas, x, half, height, V_TUBE_FLOOR)
    # The output transformer, black iron with its bells.
    canvas.rect(662, 142, 40, 70, linear("#2a2b2e", "#121314", start=(0, 0), end=(1, 0)), 3)
    for y in (142, 196):
        canvas.rect(658, y, 48, 16, linear("#3a3c40", "#151618"), 4)
        hardware.screw(canvas, 664, y + 8, 1.8)
        hardware.screw(canvas, 700, y + 8, 1.8)
    # A grille of chrome bars in front of the valves.
    for x in range(366, 700, 16):
        canvas.rect(x, 44, 1.8, 176, linear("#5d6268", "#e8ebee", "#6b7077", start=(0, 0), end=(1, 0)),
                    opacity=0.45)
    canvas.rect(352, 42, 356, 182, radius=9, stroke=BLACK, stroke_width=2, stroke_opacity=0.6)

    # The maker's plate, beside the valves.
    canvas.rect(728, 58, 168, 150, BLACK, 8, opacity=0.5, transform="translate(0 2)")
    canvas.rect(728, 58, 168, 150, CHROME, 8)
    canvas.rect(733, 63, 158, 140, linear("#1f2a36", "#141c25"), 6)
    canvas.circle(812, 106, 26, stroke="#d9dde2", stroke_width=2)
    canvas.circle(812, 106, 21, stroke="#d9dde2", stroke_width=0.8, stroke_opacity=0.6)
    canvas.stroke("M801 95 H823 L801 117 H823", "#e9edf1", 3.2)
    _text(canvas, 812, 154, "VINTAGE 15", "#e9edf1", 11, weight=800, spacing=3)
    _text(canvas, 812, 170, "VALVE BASS AMPLIFIER", "#9fb0c2", 6.5, spacing=1.6)
    _text(canvas, 812, 188, "TWO CHANNELS · ONE FIFTEEN", "#7f90a2", 5.8, spacing=1.2)

    # The badge, above the controls.
    canvas.rect(220, 232, 684, 4, CHROME)
    canvas.text(600, 258, "Zevrin", "#e9edf1", 20, "DejaVu Serif", font_style="italic", font_weight=700)
    _text(canvas, 232, 256, "VINTAGE 15", "#c8d0d9", 8, "start", 700, 2.4)
    _text(canvas, 880, 256, "FLIP TOP", "#c8d0d9", 8, "end", 700, 2.4)

    # The control panel: polished steel with black print.
    left, top, right, bottom = 222, 266, 900, 388
    canvas.rect(left, top + 2, right - left, bottom - top, BLACK, 4, opacity=0.5)
    canvas.rect(left, top, right - left, bottom - top, linear("#f2f4f6", "#c9ced4", "#a9afb6"), 4)
    canvas.rect(left, top, right - left, bottom - top, "#d2d6db", 4, filter=BRUSHED_METAL, opacity=0.9)
    canvas.rect(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1, radius=4, stroke=RAISED_EDGE,
                stroke_width=1)
    for x in (left + 9, right - 9):
        for y in (top + 9, bottom - 9):
            hardware.screw(canvas, x, y, 2.5)

    for x, caption in V_KNOBS:
        _scale(canvas, x, 326, 25, V_PRINT, numbers=range(0, 11, 2), ticks=11, size=5.8, number_radius=31.5)
        _text(canvas, x, 283, caption, V_PRINT, 7, spacing=1.3)
    canvas.rect(528, 282, 1, 92, V_PRINT, opacity=0.45)
    # The channels' plates, unlit; the lit one lies over its own.
    for x, year in ((335, "1966"), (544, "1964")):
        canvas.rect(x, 356, 177, 13, "#1e2024", 2)
        _text(canvas, x + 88.5, 365.5, f"CHANNEL {year}", "#5c6066", 7, spacing=2)

    _text(canvas, 766, 301, "ULTRA", V_PRINT, 6.5, spacing=1)
    _text(canvas, 766, 352, "LOW", V_PRINT, 6.5, spacing=1)
    _text(canvas, 813, 301, "'66", V_PRINT, 6.5, spacing=1)
    _text(canvas, 813, 352, "'64", V_PRINT, 6.5, spacing=1)
    _text(canvas, 860, 301, "ON", V_PRINT, 6.5, spacing=1)
    _text(canvas, 860, 352, "POWER", V_PRINT, 6.5, spacing=1)
    for x, caption in ((254, "HIGH"), (292, "LOW")):
        _jack(canvas, x, 318, "", V_PRINT)
        _text(canvas, x, 345, caption, V_PRINT, 6.5)
    _text(canvas, 273, 290, "INPUTS", V_PRINT, 6.5, spacing=1.3)


def vintage_glow(canvas, _):
    """The light of the valves' heaters and the warm haze around them, drawn over the valves where they stand."""
    left, top = 363, 53
    canvas.rect(0, 0, canvas.width, canvas.height, radial((0, "#ff8a2a", 0.22), (0.6, "#ff6a10", 0.08),
                                                          (1, "#ff5a00", 0), centre=(0.5, 0.85), radius=0.7))
    for x, half, height in V_TUBES:
        cx, floor = x - left, V_TUBE_FLOOR - top
        filament_top = floor - height * 0.62
        canvas.ellipse(cx, (filament_top + floor - 14) / 2, half * 1.6, height * 0.42,
                       radial((0, "#ffb050", 0.55), (0.5, "#ff7a18", 0.22), (1, "#ff6000", 0)))
        canvas.rect(cx - half * 0.18, filament_top, half * 0.36, floor - 16 - filament_top, "#ffd27a", 1,
                    **glow(1.6, 0.9))
        canvas.rect(cx - half * 0.08, filament_top + 2, half * 0.16, floor - 20 - filament_top, "#fff1c8", 0.5)


def vintage_plate(year):
    def draw(canvas, _):
        canvas.rect(0, 0, canvas.width, canvas.height, "#1c0a04", 2)
        canvas.rect(0, 0, canvas.width, canvas.height, radial((0, "#ff8c2a", 0.55), (1, "#ff5a00", 0.05)), 2)
        _text(canvas, canvas.width / 2, 9.5, f"CHANNEL {year}", "#ffd9a0", 7, spacing=2)
        canvas.rect(0.3, 0.3, canvas.width - 0.6, canvas.height - 0.6, radius=2, stroke="#ffb060",
                    stroke_width=0.6, stroke_opacity=0.6)
    return draw
