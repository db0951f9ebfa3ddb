"""Just enough SVG. Keyword arguments become attributes, with hyphens for underscores: stroke_width=2."""
import hashlib
import math
from contextlib import contextmanager
from dataclasses import dataclass
from typing import Callable
from xml.sax.saxutils import escape


def _format(value):
    return f"{round(value, 4):g}" if isinstance(value, float) else str(value)


def element(tag, content="", /, **attributes):
    """The markup of one element. Attributes that are None are left out; write `in_` for `in`."""
    pairs = "".join(f' {name.rstrip("_").replace("_", "-")}="{_format(value)}"'
                    for name, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{content}</{tag}>"


class Definition:
    """A gradient, filter or clip. Pass it as an attribute's value and the canvas defines it, once."""

    def __init__(self, tag, content, /, **attributes):
        self.id = "d" + hashlib.sha256(element(tag, content, **attributes).encode()).hexdigest()[:12]
        self.markup = element(tag, content, id=self.id, **attributes)

    def __str__(self):
        return f"url(#{self.id})"


def _stops(stops):
    """A stop is a colour, spaced evenly, or (offset, colour), or (offset, colour, opacity)."""
    full = [(index / (len(stops) - 1), stop) if isinstance(stop, str) else stop for index, stop in enumerate(stops)]
    return "".join(element("stop", **dict(zip(("offset", "stop_color", "stop_opacity"), stop))) for stop in full)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """From the top of the shape to its bottom, unless told otherwise. `absolute` takes canvas coordinates."""
    return Definition("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                      gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return Definition("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                      gradientUnits="userSpaceOnUse" if absolute else None)


def effect(*primitives, margin=0):
    """A filter made of element()s. It reaches `margin` times the shape's size beyond each side."""
    return Definition("filter", "".join(primitives), x=-margin, y=-margin, width=1 + 2 * margin,
                      height=1 + 2 * margin, color_interpolation_filters="sRGB")


def blur(deviation, margin=1):
    return effect(element("feGaussianBlur", stdDeviation=deviation), margin=margin)


def clip(tag, /, **attributes):
    """For `clip_path=`: clip("path", d=outline)."""
    return Definition("clipPath", element(tag, **attributes))


def polar(x, y, radius, degrees):
    """The point at that distance from (x, y), clockwise from twelve o'clock."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polyline(points, closed=False):
    return "M" + " L".join(f"{x:.3f} {y:.3f}" for x, y in points) + (" Z" if closed else "")


def arc(x, y, radius, from_degrees, to_degrees):
    (x1, y1), (x2, y2) = polar(x, y, radius, from_degrees), polar(x, y, radius, to_degrees)
    return f"M{x1:.3f} {y1:.3f} A{radius} {radius} 0 {int(to_degrees - from_degrees > 180)} 1 {x2:.3f} {y2:.3f}"


def mix(first, second, amount):
    """Blends two colours written as #rrggbb."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * min(1, max(0, amount))) for a, b in pairs).hex()


class Canvas:
    """Collects shapes, later ones on top. `width` and `height` are those of one of the `frames`."""

    def __init__(self, width, height, frames):
        self.width, self.height, self.frames = width, height, frames
        self._definitions = {}
        self._shapes = []

    def add(self, tag, content="", /, **attributes):
        for value in attributes.values():
            if isinstance(value, Definition):
                self._definitions[value.id] = value.markup
        self._shapes.append(element(tag, content, **attributes))

    @contextmanager
    def group(self, **attributes):
        outer, self._shapes = self._shapes, []
        yield
        inner, self._shapes = self._shapes, outer
        self.add("g", "\n".join(inner), **attributes)

    def rect(self, x, y, width, height, fill="none", radius=0, **attributes):
        self.add("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)

    def circle(self, x, y, radius, fill="none", **attributes):
        self.add("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)

    def ellipse(self, x, y, radius_x, radius_y, fill="none", **attributes):
        self.add("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)

    def path(self, outline, fill="none", **attributes):
        self.add("path", d=outline, fill=fill, **attributes)

    def stroke(self, outline, colour, width, **attributes):
        """A line with round ends and corners."""
        defaults = {"stroke_linecap": "round", "stroke_linejoin": "round"}
        self.path(outline, stroke=colour, stroke_width=width, **{**defaults, **attributes})

    def text(self, x, baseline, words, fill, size, family, anchor="middle", **attributes):
        self.add("text", escape(words), x=x, y=baseline, fill=fill, font_size=size, font_family=family,
                 text_anchor=anchor, **attributes)

    def to_svg(self):
        content = element("defs", "\n".join(self._definitions.values())) + "\n".join(self._shapes)
        return element("svg", content, xmlns="http://www.w3.org/2000/svg", width=self.width,
                       height=self.height * self.frames)


@dataclass(frozen=True)
class Picture:
    """A row of the manifest. `draw(canvas, frame)` is called for each frame, clipped to it."""

    name: str
    width: int
    height: int
    frames: int
    draw: Callable[[Canvas, int], None]

    def to_svg(self):
        canvas = Canvas(self.width, self.height, self.frames)
        bounds = clip("rect", width=self.width, height=self.height)
        for frame in range(self.frames):
            with canvas.group(transform=f"translate(0 {frame * self.height})", clip_path=bounds):
                self.draw(canvas, frame)
        return canvas.to_svg()
