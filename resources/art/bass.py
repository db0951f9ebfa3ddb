"""The bass."""
import neck
from style import ACCENT, CHROME


def instrument(canvas, _):
    canvas.rect(860, 40, 400, 345, "#8a4516", 130)
    canvas.path(f"M216 {neck.top_edge(216)} L935 {neck.top_edge(935)} V{neck.bottom_edge(935)} L216 {neck.bottom_edge(216)}", "#2a1a12")
    for x in neck.FRETS:
        canvas.stroke(f"M{x} {neck.top_edge(x)} V{neck.bottom_edge(x)}", "#cccccc", 2)


def headstock(canvas, _):
    canvas.path("M10 25 L228 33 V78 L180 98 L10 62 Z", "#8a4516")
