"""The pictures of the compressor's and the echo's pages."""
import fx_dynamics as fx
from fx_rack import CHINESE, ENGLISH
from svg import Picture

SETS = {
    "SharedImages": [
        Picture("FXBGCompressor", 1280, 310, 1, fx.compressor_background),
        Picture("FXBGEcho", 1280, 310, 1, fx.echo_background),
        *(Picture(f"FXText{page}{suffix}", 1280, 310, 1, fx.captions(page, language))
          for page in fx.CAPTIONS for suffix, language in (("EN", ENGLISH), ("CN", CHINESE))),
        Picture("FXSwitchAuto", 26, 26, 2, fx.round_switch(fx.AUTO)),
        Picture("FXSwitchKnee", 26, 26, 2, fx.round_switch(fx.KNEE)),
        Picture("FXSwitchLocut", 26, 26, 2, fx.round_switch(fx.LOW_CUT)),
        Picture("FXSwitchHicut", 26, 26, 2, fx.round_switch(fx.HIGH_CUT)),
        Picture("FXSwitchRMS", 60, 26, 2, fx.mode_key),
        Picture("FXSwitchPan", 26, 26, 1, fx.icon(fx.PAN)),
        Picture("FXSwitchFeedback", 26, 26, 1, fx.icon(fx.FEEDBACK)),
    ],
}
