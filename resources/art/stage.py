"""The dark stage that the bass lies on."""
import math

from style import BLACK, STAGE
from svg import effect, element, linear, mix, radial

LIGHT = "#3f4653"

# A fine texture also hides the steps of so slow a gradient.
CLOTH = effect(element("feTurbulence", type="fractalNoise", baseFrequency=0.9),
               element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0.2 0 0 0 0"))


def _floor(canvas, light_x, light_y):
    """A long pool of light, bright enough for the dark rim of the sunburst to stand out against it."""
    canvas.rect(0, 0, canvas.width, canvas.height, STAGE)
    falloff = (mix(STAGE, LIGHT, math.cos(step / 8 * math.pi / 2) ** 2) for step in range(9))
    canvas.ellipse(light_x, light_y, 1400, 480, radial(*falloff))
    canvas.rect(0, 0, canvas.width, canvas.height, BLACK, filter=CLOTH)


def window(canvas, _):
    _floor(canvas, 880, 190)
    canvas.rect(0, 0, canvas.width, 110, linear((0, BLACK, 0.6), (0.45, BLACK, 0.25), (1, BLACK, 0)))


def riff_strip(canvas, _):
    """Twice the window's width, with the bass in the middle. It is read at two heights, so it has no level edges."""
    _floor(canvas, canvas.width / 2 + 240, 140)
