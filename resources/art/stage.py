"""The dark stage that the bass lies on."""
from style import BLACK, STAGE, grain
from svg import linear, radial

CLOTH = grain(0.9, 0.9, 0.16)


def _floor(canvas, light_x, light_y):
    pool = radial((0, "#3a414c"), (0.35, "#272c34"), (0.7, "#181a1f"), (1, STAGE), centre=(light_x, light_y), radius=820,
                  absolute=True)
    canvas.rect(0, 0, canvas.width, canvas.height, pool, filter=CLOTH)


def window(canvas, _):
    _floor(canvas, 760, 190)
    canvas.rect(0, 0, canvas.width, 110, linear((0, BLACK, 0.6), (0.45, BLACK, 0.25), (1, BLACK, 0)))


def riff_strip(canvas, _):
    """Twice the window's width, with the bass in the middle. It is read at two heights, so it has no level edges."""
    _floor(canvas, canvas.width / 2 + 120, 140)
