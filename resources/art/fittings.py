"""The parts of the bass that move."""
import neck
from style import ACCENT, CHROME


def plain(canvas, _):
    canvas.ellipse(canvas.width / 2, canvas.height / 2, canvas.width / 3, canvas.height / 3, CHROME)


peg = knob = capo = marker = harmonics = plain


def string(index):
    area, line = neck.STRINGS[index], neck.string_lines[index]
    return lambda canvas, frame: canvas.stroke(f"M0 {line(area.x) - area.y} L{area.width} {line(neck.SADDLE) - area.y}", "#cccccc", 2 + frame)
