"""The pictures of the effects rack."""
import fx_rack
from svg import Picture

SETS = {
    "SharedImages": [
        Picture("FXBGEQ", 1280, 310, 1, fx_rack.eq_background),
        Picture("FXBGReverb", 1280, 310, 1, fx_rack.reverb_background),
        *(Picture(f"FXText{page}{suffix}", 1280, 310, 1, fx_rack.captions(page, language))
          for page in fx_rack.CAPTIONS for suffix, language in (("EN", fx_rack.ENGLISH), ("CN", fx_rack.CHINESE))),
        *(Picture(f"FXMenu{name}", 35, 35, 2, fx_rack.page_key(symbol))
          for name, symbol in (("Comp", fx_rack.COMPRESSOR), ("EQ", fx_rack.EQUALISER), ("Delay", fx_rack.ECHO),
                               ("Reverb", fx_rack.REVERB))),
        *(Picture(f"FXFilter{name}", 50, 26, 2, fx_rack.filter_key(shape)) for name, shape in fx_rack.FILTERS.items()),
        *(Picture(f"FXRev{name}", 60, 60, 2, fx_rack.room_key(outline)) for name, outline in fx_rack.ROOMS.items()),
        Picture("FXSwitch02", 26, 26, 2, fx_rack.round_switch(fx_rack.SMALL_POWER)),
        Picture("FXSwitch03", 26, 26, 2, fx_rack.round_switch(fx_rack.CHAIN)),
        Picture("FXSwitchSolo", 26, 26, 2, fx_rack.round_switch(fx_rack.SOLO)),
        Picture("FXSwitchBass", 26, 26, 2, fx_rack.round_switch(fx_rack.BASS)),
        Picture("FXSwitchTreble", 26, 26, 2, fx_rack.round_switch(fx_rack.TREBLE)),
        Picture("FXSwitchLock", 18, 18, 2, fx_rack.round_switch(fx_rack.LOCK)),
        Picture("FXSwitchX", 26, 26, 2, fx_rack.push_key(fx_rack.CROSS)),
        Picture("FXSwitchPredelay", 26, 26, 1, fx_rack.icon(fx_rack.PRE_DELAY)),
        Picture("FXSwitchvolume", 26, 26, 1, fx_rack.icon(fx_rack.VOLUME)),
    ],
}
