"""The pictures of the riff page's controller lanes."""
import riff_lanes as lanes
from svg import Picture

SHAPES = {"CCAuto01": lanes.AUTO_MOD, "CCHold01": lanes.HOLD, "CCExp02": lanes.EXP_1, "CCExp01": lanes.EXP_2,
          "CCBend02": lanes.BEND, "CCBend03": lanes.RELEASE}

SETS = {"SharedImages": [
    *(Picture(name, 26, 26, 2, lanes.shape_key(outline)) for name, outline in SHAPES.items()),
    Picture("RiffButtonEye", 13, 20, 2, lanes.eye),
]}
