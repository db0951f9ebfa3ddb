"""The neck's geometry, read from the header that the fretboard's code uses, so that picture and mouse agree."""
import ast
import re
from collections import namedtuple
from pathlib import Path

Area = namedtuple("Area", "x y width height")

_HEADER = (Path(__file__).resolve().parents[2] / "src/ui/pages/common/NeckGeometry.h").read_text()


def _constant(name):
    """The braces after that name as nested lists, without the extra pair that std::array needs."""
    braces = re.search(rf"\b{name}\s*(\{{.*?\}});", _HEADER, re.DOTALL)[1]
    value = ast.literal_eval(braces.replace("{", "[").replace("}", "]"))
    return value[0] if len(value) == 1 else value


LEFT, RIGHT = _constant("columnLeft"), _constant("columnRight")
STRINGS, PEGS, MARKERS = ([Area(*area) for area in _constant(name)]
                          for name in ("stringAreas", "pegAreas", "markerAreas"))
HEADSTOCK, HARMONICS = Area(*_constant("headstockArea")), Area(*_constant("harmonicsArea"))

NUT = (RIGHT[0], LEFT[1])
FRET_WIDTH = LEFT[2] - RIGHT[1]
FRETS = [right + FRET_WIDTH / 2 for right in RIGHT[1:]]
SADDLE = STRINGS[0].x + STRINGS[0].width


def _straightened(heights, offset=0):
    """The tables are rounded to whole pixels; the picture follows the straight line through their ends."""
    slope = (heights[-1] - heights[0]) / (RIGHT[-1] - RIGHT[0])
    return lambda x: heights[0] + offset + slope * (x - RIGHT[0])


# Each of these gives y for an x. The binding lies just outside the part that takes clicks.
top_edge = _straightened(_constant("bandLines")[0], -2)
bottom_edge = _straightened(_constant("bandLines")[-1], 0.5)
string_lines = [_straightened(centres) for centres in _constant("stringCentres")]
