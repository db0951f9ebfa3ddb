"""The small parts of the amp page: its knobs, switches, lamps, arrows and meters, and the bar along its bottom."""
import math

import stage
import top_bar
from knobs import SWEEP, travel
from style import (ACCENT, AMBER, BLACK, BRUSHED_METAL, CHROME, GREEN, HAIRLINE, ICON_STROKE, PANEL, PANEL_DARK,
                   PANEL_LIGHT, RAISED_EDGE, RECESS, RED, RUBBER, SUNK_EDGE, TEXT, TEXT_DIM, TYPEFACE, UNLIT, WHITE,
                   bead, glow, recess, shadow)
from svg import arc, linear, mix, polar, polyline, radial

LAMP_COLOURS = {"Red": RED, "Green": "#2fd05a", "Yellow": "#f2c21a"}
CONDENSED = f"{TYPEFACE} Condensed"

# The wells of the two meters in the bottom bar, and the caption beside each.
METER_WELLS = ((10, "IN", 171), (1117, "OUT", 1109))


def knurled_knob(canvas, x, y, radius, angle, body="#1a1b1d", skirt=None, pointer=WHITE, knurls=40, cap_metal=None):
    """A knob with a knurled grip, and perhaps a skirt below it that carries the pointer out to the scale.

    The knurls turn with the knob; the light on them does not.
    """
    if skirt is not None:
        skirt_radius, skirt_colour = skirt
        canvas.circle(x, y, skirt_radius, **shadow(radius * 0.18, 0.7))
        canvas.circle(x, y, skirt_radius, radial(mix(skirt_colour, WHITE, 0.25), skirt_colour,
                                                  mix(skirt_colour, BLACK, 0.5), centre=(0.45, 0.3), radius=0.8))
        canvas.circle(x, y, skirt_radius - 0.4, stroke=RAISED_EDGE, stroke_width=0.8)
        tip = polar(x, y, skirt_radius - 1.2, angle)
        canvas.stroke(polyline([polar(x, y, radius + 0.5, angle), tip]), pointer, 1.6)
    else:
        canvas.circle(x, y, radius, **shadow(radius * 0.25, 0.8))

    canvas.circle(x, y + 0.6, radius + 0.4, BLACK, opacity=0.85)
    canvas.circle(x, y, radius, radial(mix(body, WHITE, 0.2), body, mix(body, BLACK, 0.6), centre=(0.4, 0.25),
                                       radius=0.85))
    for knurl in range(knurls):
        degrees = angle + knurl * 360 / knurls
        light = math.cos(math.radians(degrees - 300))
        ridge = polyline([polar(x, y, radius * 0.8, degrees), polar(x, y, radius - 0.2, degrees)])
        canvas.stroke(ridge, WHITE if light > 0 else BLACK, 0.7, opacity=0.05 + 0.22 * abs(light))

    top = radius * 0.74
    canvas.circle(x, y, top + 0.6, BLACK, opacity=0.5)
    if cap_metal is not None:
        canvas.circle(x, y, top, CHROME)
        canvas.circle(x, y, top * 0.9, radial(mix(cap_metal, WHITE, 0.5), cap_metal, mix(cap_metal, BLACK, 0.4),
                                              centre=(0.4, 0.3), radius=0.8))
        for ring in range(1, int(top * 0.9 / 0.8)):
            canvas.circle(x, y, ring * 0.8, stroke=WHITE if ring % 2 else BLACK, stroke_width=0.3, opacity=0.06)
    else:
        canvas.circle(x, y, top, radial(mix(body, WHITE, 0.3), mix(body, WHITE, 0.08), body, centre=(0.45, 0.25),
                                        radius=0.9))
    canvas.circle(x, y, top, stroke=RAISED_EDGE, stroke_width=HAIRLINE)

    # The pointer: a line engraved across the top, filled with paint.
    start, end = polar(x, y, top * 0.25, angle), polar(x, y, radius - 0.6, angle)
    canvas.stroke(polyline([start, end]), RECESS, 2.2)
    canvas.stroke(polyline([start, end]), pointer, 1.2)


def knob_strip(radius, body, skirt=None, pointer=WHITE, knurls=40, cap_metal=None, sweep=SWEEP, frames=None):
    """A strip of a knob, lowest value first. `frames`, if given, maps a frame to the travel that it shows."""
    def draw(canvas, frame):
        x, y = canvas.width / 2, canvas.height / 2
        amount = travel(canvas, frame) if frames is None else frames(frame)
        skirt_parts = None if skirt is None else (skirt[0], skirt[1])
        knurled_knob(canvas, x, y, radius, sweep * (2 * amount - 1), body, skirt_parts, pointer, knurls, cap_metal)
    return draw


def lamp(colour):
    """A jewel lamp: dark glass when off, lit from inside when on."""
    def draw(canvas, is_lit):
        x, y, radius = canvas.width / 2, canvas.height / 2, canvas.width / 2 - 1.2
        canvas.circle(x, y, radius + 1, CHROME)
        canvas.circle(x, y, radius + 0.2, RECESS)
        if is_lit:
            canvas.circle(x, y, radius, colour, **glow(1.4, 0.9))
            bead(canvas, x, y, radius - 0.4, mix(colour, WHITE, 0.15))
            canvas.circle(x - 1, y - 1.2, radius * 0.35, WHITE, opacity=0.8)
        else:
            bead(canvas, x, y, radius - 0.4, mix(colour, BLACK, 0.72))
            canvas.circle(x - 1, y - 1.2, radius * 0.3, WHITE, opacity=0.25)
    return draw


def push_button(face, cap_light, print_colour=None, lit_colour=ACCENT):
    """A square push button in a bezel, lower when latched in, with a light in its cap that is lit while it is."""
    def draw(canvas, is_in):
        width, height = canvas.width, canvas.height
        bezel = (width / 2 - 12, height / 2 - 9.5, 24, 19)
        canvas.rect(*bezel, RECESS, 3, stroke=SUNK_EDGE, stroke_width=1)
        press = 1.2 if is_in else 0
        cap = (bezel[0] + 2, bezel[1] + 1.5 + press, 20, 15 - press)
        canvas.rect(cap[0], cap[1] + 1.5, cap[2], cap[3], BLACK, 2, opacity=0.7 if not is_in else 0.3)
        canvas.rect(*cap, linear(mix(face, WHITE, cap_light), face, mix(face, BLACK, 0.35)), 2)
        canvas.rect(*cap, radius=2, stroke=RAISED_EDGE, stroke_width=HAIRLINE)
        canvas.rect(cap[0] + 3, cap[1] + 2, cap[2] - 6, 1.2, WHITE, 0.6, opacity=0.2)
        window = (cap[0] + 5, cap[1] + cap[3] / 2 - 1.1, cap[2] - 10, 2.2)
        if is_in:
            canvas.rect(*window, lit_colour, 1.1, **glow(1.4, 0.9))
            canvas.rect(*window, mix(lit_colour, WHITE, 0.45), 1.1)
        else:
            canvas.rect(*window, print_colour or mix(face, BLACK, 0.5), 1.1, opacity=0.55)
    return draw


def rocker(face="#121315", lit_colour=RED):
    """A rocker switch in a chrome bezel: the upper half pressed in when on, and a red window lit behind it."""
    def draw(canvas, is_on):
        width, height = canvas.width, canvas.height
        margin_x, margin_y = width * 0.16, height * 0.1
        outer = (margin_x, margin_y, width - 2 * margin_x, height - 2 * margin_y)
        canvas.rect(outer[0], outer[1] + 2, outer[2], outer[3], **shadow(2, 0.8))
        canvas.rect(*outer, CHROME, 4)
        inner = (outer[0] + 3, outer[1] + 3, outer[2] - 6, outer[3] - 6)
        canvas.rect(*inner, RECESS, 3)
        half = inner[3] / 2
        top = (inner[0] + 1.5, inner[1] + 1.5, inner[2] - 3, half - 1.5)
        bottom = (inner[0] + 1.5, inner[1] + half, inner[2] - 3, half - 1.5)
        pressed, raised = (top, bottom) if is_on else (bottom, top)
        canvas.rect(*pressed, linear(mix(face, BLACK, 0.6), face), 2)
        canvas.rect(*raised, linear(mix(face, WHITE, 0.3), mix(face, WHITE, 0.08), face), 2)
        canvas.rect(*raised, radius=2, stroke=RAISED_EDGE, stroke_width=HAIRLINE)
        # The lens in the rocker: on for the upper half.
        lens = (top[0] + top[2] * 0.25, top[1] + top[3] * 0.3, top[2] * 0.5, top[3] * 0.4)
        if is_on:
            canvas.rect(*lens, lit_colour, 1.5, **glow(2, 0.9))
            canvas.rect(*lens, mix(lit_colour, WHITE, 0.35), 1.5)
        else:
            canvas.rect(*lens, mix(lit_colour, BLACK, 0.75), 1.5)
        # The marks of the two positions.
        x = inner[0] + inner[2] / 2
        canvas.stroke(polyline([(x, bottom[1] + bottom[3] * 0.35), (x, bottom[1] + bottom[3] * 0.65)]),
                      TEXT_DIM, 1.2)
        canvas.circle(x, top[1] + top[3] * 0.85, 1.2, stroke=TEXT_DIM, stroke_width=0.8)
    return draw


def toggle(canvas, is_on):
    """A chrome bat-handle toggle in a hex nut, up when on."""
    x, y = canvas.width / 2, canvas.height / 2
    canvas.circle(x, y + 1, 9.5, **shadow(1.5, 0.7))
    canvas.path(polyline([polar(x, y, 9, 30 + 60 * corner) for corner in range(6)], closed=True), CHROME)
    canvas.path(polyline([polar(x, y, 9, 30 + 60 * corner) for corner in range(6)], closed=True),
                stroke=BLACK, stroke_width=0.4, stroke_opacity=0.6)
    canvas.circle(x, y, 6, linear("#f4f6f8", "#8a9098", "#3b3f44"))
    canvas.circle(x, y, 3.4, RECESS)
    tip_y = y - 12.5 if is_on else y + 12.5
    bat = polyline([(x - 1.7, y), (x - 2.6, tip_y), (x + 2.6, tip_y), (x + 1.7, y)], closed=True)
    canvas.path(bat, BLACK, opacity=0.5, transform="translate(1 1.5)")
    canvas.path(bat, linear("#5a5f66", "#ffffff", "#70757c", start=(0, 0), end=(1, 0)))
    canvas.circle(x, tip_y, 2.8, radial("#ffffff", "#b9bec5", "#50555c", centre=(0.4, 0.35)))


def arrow(pointing):
    """A chevron to page through the heads or cabinets; it brightens while pressed."""
    def draw(canvas, is_pressed):
        x, y = canvas.width / 2, canvas.height / 2
        reach = 5.5 * pointing
        outline = polyline([(x - reach, y - 12), (x + reach, y), (x - reach, y + 12)])
        canvas.stroke(outline, BLACK, 4.6, opacity=0.6, transform="translate(0 1.5)")
        if is_pressed:
            canvas.stroke(outline, ACCENT, 4.2, **glow(2, 0.8))
        canvas.stroke(outline, mix(ACCENT, WHITE, 0.5) if is_pressed else mix(TEXT_DIM, TEXT, 0.6), 3.2)
    return draw


def view_button(outline):
    """The icons at the top right that switch between the head and the cabinet."""
    def draw(canvas, is_on):
        if is_on:
            canvas.rect(0.5, 0.5, 25, 25, linear((0, ACCENT, 0.05), (1, ACCENT, 0.24)), 5, stroke=ACCENT,
                        stroke_opacity=0.55)
        with canvas.group(transform="translate(13 13)"):
            if is_on:
                canvas.stroke(outline, ACCENT, 2, **glow(1.3, 0.6))
            canvas.stroke(outline, mix(ACCENT, WHITE, 0.65) if is_on else mix(TEXT_DIM, TEXT, 0.45), 1.3)
    return draw


HEAD_ICON = ("M-9 -3.5 H9 V5.5 H-9 Z M-4 -3.5 V-6.5 H4 V-3.5 " + top_bar.ring(-5, 1, 1.4) + top_bar.ring(-0.5, 1, 1.4)
             + top_bar.ring(4, 1, 1.4))
CABINET_ICON = ("M-7.5 -9 H7.5 V9 H-7.5 Z " + top_bar.ring(-3.3, -4.3, 2.6) + top_bar.ring(3.3, -4.3, 2.6)
                + top_bar.ring(-3.3, 4.3, 2.6) + top_bar.ring(3.3, 4.3, 2.6))


def meter_ladder(vertical):
    """Segments of light, green to red towards 0 dB, for meters that show as much of it as the level asks."""
    stops = ((0, GREEN), (0.62, mix(GREEN, AMBER, 0.4)), (0.8, AMBER), (0.9, RED), (1, RED))

    def draw(canvas, _):
        if vertical:
            fill = linear(*((1 - at, colour) for at, colour in reversed(stops)), end=(0, canvas.height),
                          absolute=True)
            for y in range(0, canvas.height, 3):
                canvas.rect(0, y, canvas.width, 2, fill, 0.4)
        else:
            fill = linear(*stops, start=(0, 0), end=(canvas.width, 0), absolute=True)
            for x in range(0, canvas.width, 3):
                canvas.rect(x, 0, 2, canvas.height, fill, 0.5)
                canvas.rect(x, 0, 2, 1, WHITE, opacity=0.3)
    return draw


def _meter_well(canvas, x, caption, caption_x):
    recess(canvas, x, 10, 153, 30, 3)
    for step in range(7):
        tick_x = x + step * 152 / 6 + 0.5
        canvas.rect(tick_x - 0.5, 13.5, 1, 2 if step % 3 else 3, UNLIT)
        canvas.rect(tick_x - 0.5, 34.5 - (0 if step % 3 else 1), 1, 2 if step % 3 else 3, UNLIT)
    for step, words in ((0, "-60"), (3, "-30"), (6, "0")):
        canvas.text(x + step * 152 / 6 + (6 if step == 0 else -6 if step == 6 else 0), 27.2, words, UNLIT, 5.5, CONDENSED)
    canvas.text(caption_x, 29, caption, TEXT_DIM, 9, CONDENSED, "start" if caption == "IN" else "end",
                letter_spacing=1.2, font_weight=600)


def bottom_bar(canvas, _):
    width, height = canvas.width, canvas.height
    lit = mix(PANEL_LIGHT, WHITE, 0.02)
    canvas.rect(0, 0, width, height, radial(lit, PANEL, PANEL_DARK, centre=(0.5, -0.4), radius=1.2),
                filter=BRUSHED_METAL)
    canvas.rect(0, 0, width, 1, WHITE, opacity=0.16)
    canvas.rect(0, 1, width, 3, linear((0, BLACK, 0.25), (1, BLACK, 0)))
    for well_x, caption, caption_x in METER_WELLS:
        _meter_well(canvas, well_x, caption, caption_x)

    # The amp's switch, the preset bar and the value label sit in a tray of their own.
    recess(canvas, 385.5, 7.5, 510, 35, 8)
    canvas.text(425, 29, "AMP", TEXT_DIM, 8.5, CONDENSED, "start", letter_spacing=0.6, font_weight=600)
    for x in (445.5, 742.5):
        canvas.rect(x, 13, 1, 24, BLACK, opacity=0.6)
        canvas.rect(x + 1, 13, 1, 24, WHITE, opacity=0.05)


def page_background(canvas, _):
    """A studio floor under a light hung over the middle of the page, and the top bar's shade along the top."""
    stage._floor(canvas, 640, 290)
    canvas.rect(0, 0, canvas.width, 110, linear((0, BLACK, 0.6), (0.45, BLACK, 0.25), (1, BLACK, 0)))
    # Where the wall meets the floor, far behind whatever stands there.
    canvas.rect(0, 470, canvas.width, 170, linear((0, BLACK, 0), (0.05, BLACK, 0.22), (1, BLACK, 0.45)))
    canvas.rect(0, 470, canvas.width, 1, WHITE, opacity=0.03)


def eq_thumb(canvas, is_pressed):
    """The cap of a graphic equaliser's slider, with a white index line."""
    width, height = canvas.width, canvas.height
    canvas.rect(1, 2.5, width - 2, height - 3, **shadow(1.5, 0.9))
    body = linear("#f4f5f6", "#b9bdc2", "#6d7277") if not is_pressed else linear("#ffffff", "#cfd3d7", "#80858a")
    canvas.rect(0.5, 1, width - 1, height - 3, body, 1.5)
    canvas.rect(0.5, 1, width - 1, height - 3, radius=1.5, stroke=BLACK, stroke_width=HAIRLINE, stroke_opacity=0.7)
    for offset in (-4, -2.5, 2.5, 4):
        canvas.rect(1.5, height / 2 - 1 + offset, width - 3, 0.5, BLACK, opacity=0.25)
    canvas.rect(0.5, height / 2 - 1.5, width - 1, 1.6, "#101113")
