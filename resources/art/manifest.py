"""Every picture: its name, the size of one frame in interface pixels, its number of frames and what draws it."""
import importlib
from pathlib import Path

import bass
import fittings
import indicators
import keys
import knobs
import main_panel
import neck
import stage
import techniques
import top_bar
import white
from style import ACCENT, AMBER, EFFECT_COLOURS, GREEN, INK_SOFT, RED
from svg import Picture

CONTROLS = [
    Picture("Knob01", 54, 58, 31, knobs.mixer_knob),
    Picture("Knob02", 54, 58, 62, knobs.effect_knob),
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
    Picture("WhiteTitleWarn", 27, 27, 1, white.warning_badge),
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

TOP_BAR = [
    *(Picture(f"Menu{name}", 27, 27, 2, top_bar.page_tab(outline)) for name, outline in top_bar.PAGES.items()),
    Picture("MenuLibraryFinger01", 44, 27, 2, top_bar.library_button(top_bar.TWO_FINGERS)),
    Picture("MenuLibraryPick01", 44, 27, 2, top_bar.library_button(top_bar.PLECTRUM)),
]

MAIN_PAGE = [
    Picture("MainBG01", 1280, 310, 1, main_panel.plate),
    Picture("PhrasorInsBG01", 2560, 270, 1, stage.riff_strip),
    Picture("MicModeMS", 26, 26, 2, main_panel.sound_mode(main_panel.STEREO)),
    Picture("MicModeDI", 26, 26, 2, main_panel.sound_mode(main_panel.MONO)),
    Picture("Scale01", 26, 26, 2, main_panel.capo_logic),
    Picture("ButtonModes", 52, 34, 3, main_panel.play_mode),
    Picture("ButtonLegato", 52, 34, 3, main_panel.auto_legato),
    Picture("ButtonHoldpedal", 22, 65, 2, main_panel.hold_pedal),
    Picture("StringAssignment", neck.MARKERS[0].width, neck.MARKERS[0].height, 1, fittings.marker),
    *(Picture(f"Art{name}", 30, 30, 3, techniques.button(outline)) for name, outline in techniques.BUTTONS.items()),
    *(Picture(f"Articulation2{name}", 10, 10, 1, techniques.badge(*look)) for name, look in techniques.BADGES.items()),
    *keys.skin("KB2", keys.NEIGHBOURS, (19, 102), keys.piano_white, (11, 67), keys.piano_black),
    *keys.skin("KB3", ["W1"], (19, 99), keys.flat_white, (19, 63), keys.flat_black),
    *keys.skin("KB4", keys.NEIGHBOURS, (18, 98), keys.dark_white, (10, 63), keys.dark_black),
]

BASS = [
    Picture("GlobalBGZV01", 1280, 640, 1, stage.window),
    Picture("TitleZVR", 260, 13, 1, top_bar.title),
    Picture("MainTextEB01EN", 623, 88, 1, main_panel.captions(main_panel.ENGLISH)),
    Picture("MainTextEB01CN", 623, 88, 1, main_panel.captions(main_panel.CHINESE)),
    Picture("ZVRBody01", 1280, 420, 1, bass.instrument),
    Picture("HeadZVR", neck.HEADSTOCK.width, neck.HEADSTOCK.height, 1, bass.headstock),
    Picture("BassTuner01", neck.PEGS[0].width, neck.PEGS[0].height, 3, fittings.peg),
    Picture("KnobZVR", 40, 40, 31, fittings.knob),
    Picture("CapoBass", 13, 77, 1, fittings.capo),
    Picture("ZVRNHbg", neck.HARMONICS.width, neck.HARMONICS.height, 1, fittings.harmonics),
    # Strings are numbered from the highest, as players number them.
    *(Picture(f"ZVRStr{4 - index}", area.width, area.height, 3, fittings.string(index))
      for index, area in enumerate(neck.STRINGS)),
]

# Only the shared pictures can be looked up by name at run time.
SETS = {
    "SharedImages": [*CONTROLS, *WHITE_WINDOWS, *TOP_BAR, *MAIN_PAGE],
    "InstrumentImages": [*BASS],
}

# Each page keeps its pictures in a module of its own, pictures_<page>.py, whose SETS adds to these.
for module_path in sorted(Path(__file__).resolve().parent.glob("pictures_*.py")):
    for set_name, pictures in importlib.import_module(module_path.stem).SETS.items():
        SETS.setdefault(set_name, []).extend(pictures)
