"""Surfaces that are computed rather than drawn: a height for every pixel, lit by a photographer's studio.

Gradients cannot make a reflection bend round a carved edge, so lacquer and chrome are shaded here and go into the SVG
as embedded pictures. Colours are in linear light until they are written. x runs right, y down, z towards the viewer.
"""
import base64
import struct
import zlib

import numpy as np

from svg import polyline

GAMMA = 2.2
KEY_LIGHT = np.array([-0.2, -0.6, 0.77], np.float32)


def colour(text):
    return (np.frombuffer(bytes.fromhex(text[1:]), np.uint8) / np.float32(255)) ** GAMMA


def ramp(values, *stops):
    """Colours for the values, from stops of (value, "#rrggbb")."""
    positions, colours = zip(*((position, colour(text) ** (1 / GAMMA)) for position, text in stops))
    channels = [np.interp(values, positions, channel) for channel in zip(*colours)]
    return np.stack(channels, -1).astype(np.float32) ** GAMMA


def ease(values, start, end):
    """Goes smoothly from 0 at `start` to 1 at `end`."""
    t = np.clip((values - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def blend(first, second, amount):
    return first + (second - first) * amount[..., None]


def noise(x, y, seed, octaves=1):
    """Smooth noise of about -1 to 1, with one feature to a unit."""
    lattice = np.random.RandomState(seed).uniform(-1, 1, 1 << 16).astype(np.float32)
    column, row = np.floor(x), np.floor(y)
    across, down = ease(x - column, 0, 1), ease(y - row, 0, 1)
    corner = row.astype(np.int32) * 509 + column.astype(np.int32)
    upper, lower = (lattice[start & 0xffff] * (1 - across) + lattice[(start + 1) & 0xffff] * across
                    for start in (corner, corner + 509))
    finer = 0.5 * noise(2.1 * x, 2.1 * y, seed + 1, octaves - 1) if octaves > 1 else 0
    return upper + (lower - upper) * down + finer


def smooth(cage, passes=4):
    """The closed curve that a cage of points pulls into shape: a cubic B-spline. Repeat a point to sharpen it."""
    points = np.array(cage, float)
    for _ in range(passes):
        before, after = np.roll(points, 1, 0), np.roll(points, -1, 0)
        points = np.stack([(before + 6 * points + after) / 8, (points + after) / 2], 1).reshape(-1, 2)
    return points


def rounded(x, y, width, height, radius):
    """The outline of a rectangle with round corners."""
    corners = ((x + width - radius, y + height - radius), (x + radius, y + height - radius), (x + radius, y + radius),
               (x + width - radius, y + radius))
    return np.array([(centre_x + radius * np.cos(angle), centre_y + radius * np.sin(angle))
                     for quarter, (centre_x, centre_y) in enumerate(corners)
                     for angle in np.linspace(quarter, quarter + 1, 12) * np.pi / 2])


def disc(x, y, radius):
    return rounded(x - radius, y - radius, 2 * radius, 2 * radius, radius)


def _png(pixels):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    height, width, _ = pixels.shape
    rows = np.pad(pixels.reshape(height, -1), ((0, 0), (1, 0)))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows.tobytes(), 1)) + chunk(b"IEND", b""))


class Surface:
    """The pixels under an outline: their `x` and `y`, and their `inset` from the edge, known as far in as `reach`."""

    def __init__(self, outline, density=4, reach=12):
        self.path = polyline(outline, closed=True)
        self._density = density
        self._origin = np.floor(np.min(outline, 0)) - 1
        self._size = np.ceil(np.max(outline, 0)) + 1 - self._origin
        self.x, self.y = np.meshgrid(*((start + (np.arange(length * density) + 0.5) / density).astype(np.float32)
                                       for start, length in zip(self._origin, self._size)))
        self.inset = self._measure(np.asarray(outline, np.float32), reach)
        self.coverage = np.clip(self.inset * density + 0.5, 0, 1)

    def _measure(self, outline, reach):
        squared, crossings = np.full_like(self.x, reach ** 2), np.zeros(self.x.shape, np.int8)
        columns, rows = self.x[0], self.y[:, 0]
        for (x1, y1), (x2, y2) in zip(outline, np.roll(outline, -1, 0)):
            near = (slice(*np.searchsorted(rows, (min(y1, y2) - reach, max(y1, y2) + reach))),
                    slice(*np.searchsorted(columns, (min(x1, x2) - reach, max(x1, x2) + reach))))
            x, y, run, rise = self.x[near] - x1, self.y[near] - y1, x2 - x1, y2 - y1
            along = np.clip((x * run + y * rise) / max(run ** 2 + rise ** 2, 1e-9), 0, 1)
            squared[near] = np.minimum(squared[near], (x - along * run) ** 2 + (y - along * rise) ** 2)

            crossed = np.nonzero((rows >= y1) != (rows >= y2))[0]
            crossings[crossed, np.searchsorted(columns, x1 + (rows[crossed] - y1) / rise * run)] ^= 1

        return np.sqrt(squared) * np.where(np.bitwise_xor.accumulate(crossings, 1), np.float32(1), np.float32(-1))

    def soften(self, values, deviation):
        """A Gaussian blur, taking everything beyond the picture as zero."""
        for axis, length in enumerate(values.shape):
            padded = 256 * (int(length + 4 * deviation * self._density) // 256 + 1)
            response = np.exp(-2 * (np.pi * deviation * self._density * np.fft.rfftfreq(padded)) ** 2)
            spectrum = np.fft.rfft(values, padded, axis) * np.expand_dims(response, 1 - axis)
            values = np.fft.irfft(spectrum, padded, axis).take(range(length), axis)
        return values.astype(np.float32)

    def round_over(self, radius):
        """The heights of a flat top whose edge is a quarter circle."""
        within = np.sqrt(radius ** 2 * 1.02 - (radius - np.clip(self.inset, 0, radius)) ** 2)
        return within + 6 * np.clip(self.inset, -1.5, 0)

    def normals(self, heights):
        down, across = np.gradient(heights, 1 / self._density)
        return np.stack([-across, -down, np.ones_like(down)], -1) / np.sqrt(across ** 2 + down ** 2 + 1)[..., None]

    def paint(self, canvas, light):
        """Highlights roll off softly into white, as they do on film."""
        exposed = np.clip(light, 0, None)
        exposed = (exposed / (1 + exposed ** 3) ** (1 / 3)) ** (1 / GAMMA)
        pixels = np.round(255 * np.dstack([exposed, self.coverage])).astype(np.uint8)
        canvas.add("image", x=self._origin[0], y=self._origin[1], width=self._size[0], height=self._size[1],
                   href="data:image/png;base64," + base64.b64encode(_png(pixels)).decode())


def _mirrored(normals):
    """Where in the studio each pixel looks: x and y of the reflected ray, and its z."""
    x, y, z = np.moveaxis(normals, -1, 0)
    return 2 * z * x, 2 * z * y, 2 * z * z - 1


def matt(albedo, normals):
    return albedo * (0.22 + 0.98 * np.clip(np.einsum("...i,i", normals, KEY_LIGHT), 0, 1))[..., None]


def lacquered(albedo, normals, gloss=1):
    """A clear coat. It mirrors a dim softbox and a bright tube above the instrument, and a cool light below it."""
    x, y, z = _mirrored(normals)
    elevation = -y - 0.45 * x
    softbox = ease(elevation, 0.15, 0.162) * (0.12 + ease(elevation, 0.45, 0.15)) * ease(z, 0.3, 0.7)
    tube = ease(z, 0.66, 0.56) * ease(z, 0.2, 0.45) * ease(elevation, 0.5, 1.05) ** 2
    rim = ease(z, 0.3, -0.1) * ease(z, -0.6, -0.2) * (0.02 + ease(0.5 * y + 0.85 * x, 0.55, 1) ** 2)
    warm, cool = 0.042 * softbox + 1.1 * tube, 0.2 * rim
    return matt(albedo, normals) + gloss * (warm[..., None] * colour("#fff6ec") + cool[..., None] * colour("#c0d6ff"))


def chromed(normals, tint="#f0f4fa"):
    x, y, z = _mirrored(normals)
    studio = np.interp(y + 0.35 * x, (-1, -0.75, -0.42, -0.3, -0.16, 0.04, 0.1, 0.2, 0.42, 0.62, 0.85, 1.05),
                       (0.6, 2.2, 1.6, 0.5, 1.1, 0.55, 0.1, 0.03, 0.07, 0.3, 0.8, 0.3))
    flags = 1 - 0.8 * ease(np.abs(x), 0.55, 0.75) * ease(np.abs(x), 1, 0.85)
    return (studio * flags * (0.15 + 0.85 * ease(z, -0.7, 0.1)))[..., None] * colour(tint)
