"""Every picture: its name, the size of one frame in interface pixels, its number of frames and what draws it."""
import indicators
import knobs
import white
from style import ACCENT, AMBER, EFFECT_COLOURS, GREEN, INK_SOFT, RED
from svg import Picture

CONTROLS = [
    Picture("Knob01", 54, 58, 31, knobs.mixer_knob),
    Picture("Knob02", 54, 58, 61, knobs.effect_knob),
    Picture("Slider02", 13, 74, 31, knobs.mixer_fader),
    Picture("Wheel01", 11, 66, 31, knobs.wheel),
    Picture("FXSlider01", 14, 26, 1, knobs.fader_thumb),
    Picture("FXSwitch01", 26, 26, 2, indicators.power_switch),
    Picture("IconSelection", 16, 26, 2, indicators.menu_arrow),
    Picture("RiffButtonResize", 26, 26, 2, indicators.resize_grip),
    Picture("Meter02", 10, 225, 1, indicators.meter_bar(indicators.LEVEL_COLOURS)),
    Picture("Meter03", 10, 225, 1, indicators.meter_bar(indicators.REDUCTION_COLOURS)),
    Picture("Meter04", 10, 225, 1, indicators.meter_bar(indicators.SEND_COLOURS)),
    *(Picture(f"FXPoint{number:02}", 19, 19, 2, indicators.handle(colour))
      for number, colour in enumerate(EFFECT_COLOURS, 1)),
]

WHITE_WINDOWS = [
    Picture("PresetSelect", 22, 22, 1, white.menu_tick),
    Picture("WhiteTitleInfor", 27, 27, 1, white.information_badge),
    Picture("WhiteTitleCPC", 27, 27, 1, white.midi_socket),
    Picture("WhiteIconClose", 26, 26, 2, white.icon(white.CROSS)),
    Picture("WhiteIconMax1", 26, 26, 2, white.icon(white.WINDOW)),
    Picture("WhiteIconMax2", 26, 26, 2, white.icon(white.TWO_WINDOWS)),
    Picture("WhiteIconOK", 26, 26, 2, white.icon(white.TICK)),
    Picture("WhiteIconLearn", 26, 26, 2, white.icon(white.MORTARBOARD)),
    Picture("WhiteIconDelete", 26, 26, 2, white.icon(white.BIN)),
    Picture("WhiteIconSelection", 20, 26, 3, white.menu_arrow),
    Picture("WhiteIconSStar2", 75, 26, 6, white.stars),
    Picture("WhiteControlButton01", 90, 20, 3, white.text_button),
    Picture("WhiteControlCheckbox", 15, 15, 2, white.check_box),
    Picture("WhiteControlRatio", 15, 15, 2, white.radio_button),
    *(Picture(f"WhitePoint{number:02}", 15, 15, 2, white.handle(colour))
      for number, colour in enumerate((RED, AMBER, GREEN, ACCENT, INK_SOFT), 1)),
]

# Only the shared pictures can be looked up by name at run time.
SETS = {
    "SharedImages": [*CONTROLS, *WHITE_WINDOWS],
    "InstrumentImages": [],
}
