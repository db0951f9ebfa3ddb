"""The pictures of the riff page's files, right pane and MIDI tools."""
import riff_files_art as art
from svg import Picture

MENU_ICONS = {"WhiteIconLoad": art.OPEN, "WhiteIconSave2": art.SAVE_DISK, "WhiteIconSaveAs": art.SAVE_AS,
              "WhiteIconImport": art.IMPORT, "WhiteIconExport": art.EXPORT}

PANE_SWITCHES = {"RiffSwitchHistory": art.HISTORY, "RiffSwitchMIDI": art.MIDI_TOOLS,
                 "RiffSwitchSettings": art.SETTINGS}

ROW_ICONS = {"RiffIconKey": art.KEY_NOTE, "RiffIconDensity": art.DENSITY, "RiffIconStyle": art.STYLE_WAVE,
             "RiffIconScale": art.SCALE_STEPS}

SETS = {"SharedImages": [
    *(Picture(name, 26, 26, 2, art.menu_icon(outline)) for name, outline in MENU_ICONS.items()),
    Picture("WhiteTitlePhrasor", 27, 27, 1, art.PHRASOR_BADGE),
    *(Picture(name, 26, 26, 2, art.pane_switch(outline)) for name, outline in PANE_SWITCHES.items()),
    Picture("PianoUndo", 26, 26, 2, art.history_key("M9 9.5 H15 a4.5 4.5 0 0 1 0 9 H10 M12 6.5 L9 9.5 L12 12.5")),
    Picture("PianoRedo", 26, 26, 2, art.history_key("M17 9.5 H11 a4.5 4.5 0 0 0 0 9 H16 M14 6.5 L17 9.5 L14 12.5")),
    *(Picture(name, 26, 26, 1, art.row_icon(outline)) for name, outline in ROW_ICONS.items()),
    Picture("RiffDiceChordBG", 148, 148, 1, art.dice_circle),
    Picture("RiffDiceNote", 148, 148, art.SECTORS, art.lit_sector),
    Picture("PhrasorDiceDice", 46, 46, 2, art.die),
]}
