"""The look that all pictures share: palette, light, materials and stroke weights.

There is one light, above the instrument and a little in front of it. Upper edges catch it, lower edges are dark,
shadows fall straight down, and a recess is the other way round.
"""
import math

from svg import blur, effect, element, linear, mix, polar, polyline, radial

BLACK, WHITE = "#000000", "#ffffff"

# The dark pages.
STAGE = "#121315"
PANEL_DARK, PANEL, PANEL_LIGHT = "#1b1d20", "#26292d", "#373b41"
RECESS = "#08090a"
TEXT, TEXT_DIM, UNLIT = "#dcdcdc", "#8d939b", "#585b5c"

# The white windows.
PAPER, PAPER_SHADE, PAPER_EDGE = "#f6f6f6", "#e2e3e5", "#acacac"
INK, INK_SOFT = "#3c3c3c", "#787878"

ACCENT, ACCENT_LIGHT, ACCENT_DARK = "#00b0ec", "#9fe6ff", "#006088"
GREEN, AMBER, RED = "#039a50", "#daa503", "#d93a03"

# One colour for each equaliser band or echo tap.
EFFECT_COLOURS = (ACCENT, "#ecb400", "#00ecb4", "#b0ec00", "#ec0038", "#7800ec", "#003aec", "#ec00b0", "#ec3c00")

HAIRLINE, ICON_STROKE, BOLD_STROKE = 0.5, 1.5, 2
TYPEFACE, CHINESE_TYPEFACE = "Roboto", "WenQuanYi Micro Hei"

# Strokes for the edge of something raised and of something sunk.
RAISED_EDGE = linear((0, WHITE, 0.4), (0.35, WHITE, 0.05), (0.65, BLACK, 0.1), (1, BLACK, 0.7))
SUNK_EDGE = linear((0, BLACK, 0.7), (0.6, BLACK, 0.1), (0.7, WHITE, 0.02), (1, WHITE, 0.2))

RUBBER = linear("#44484e", "#24262a", "#0e0f11")
CHROME = linear((0, "#ffffff"), (0.3, "#c3c8ce"), (0.55, "#6c7178"), (0.8, "#3b3f44"), (1, "#8b9097"))
ALUMINIUM = ("#747a82", "#f4f6f8")  # in shade and in full light
GUNMETAL = ("#17191c", "#666c75")

# Laid over a surface, it reads as a coat of clear lacquer.
LACQUER = linear((0, WHITE, 0.22), (0.3, WHITE, 0.04), (0.7, BLACK, 0.0), (1, BLACK, 0.3))


def grain(along, across, strength, colour=BLACK, seed=1):
    """A filter that streaks a shape. The first two are how many marks a pixel holds along x and along y."""
    return effect(
        element("feTurbulence", type="fractalNoise", baseFrequency=f"{along} {across}", numOctaves=3, seed=seed),
        element("feColorMatrix", values=f"0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {3 * strength} 0 0 0 {-strength}",
                result="marks"),
        element("feFlood", flood_color=colour),
        element("feComposite", in2="marks", operator="in"),
        element("feComposite", in2="SourceGraphic", operator="atop"))


BRUSHED_METAL = grain(0.004, 1.2, 0.12)
WOOD_GRAIN = grain(0.006, 0.22, 0.45, colour="#1d0c03")


def shadow(height, opacity=0.6):
    """Attributes that turn a shape into the shadow it would cast from that far above the surface."""
    return {"fill": BLACK, "opacity": opacity, "filter": blur(height * 0.55), "transform": f"translate(0 {height})"}


def glow(spread, opacity=0.8):
    """Attributes that turn a shape into the halo of a lamp."""
    return {"opacity": opacity, "filter": blur(spread, margin=3)}


def recess(canvas, x, y, width, height, radius):
    """A slot or well cut into a panel."""
    canvas.rect(x, y, width, height, RECESS, radius, stroke=SUNK_EDGE, stroke_width=1)


def spun_metal(canvas, x, y, radius, metal=ALUMINIUM):
    """A disc finished on a lathe: fine rings, and two fans of light that stay put however the disc turns."""
    step = 3
    for degrees in range(0, 360, step):
        towards_light = math.cos(math.radians(degrees + 12))
        shine = 0.3 + 0.52 * towards_light ** 6 + 0.16 * towards_light + 0.14 * (1 - towards_light ** 2) ** 8
        wedge = [(x, y), polar(x, y, radius, degrees - step / 2), polar(x, y, radius, degrees + step * 1.5)]
        canvas.path(polyline(wedge, closed=True), mix(*metal, shine))

    for ring in range(1, int(radius / 0.7)):
        canvas.circle(x, y, ring * 0.7, stroke=WHITE if ring % 2 else BLACK, stroke_width=0.35,
                      opacity=0.03 + 0.04 * math.sin(ring * 2.4) ** 2)


def bead(canvas, x, y, radius, colour):
    """A glossy coloured dome, such as a lamp's lens."""
    shades = (mix(colour, WHITE, 0.45), colour, mix(colour, BLACK, 0.35))
    canvas.circle(x, y, radius, radial(*shades, centre=(0.5, 0.3), radius=0.75))
