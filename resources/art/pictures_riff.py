"""The riff page's pictures."""
import riff_page as riff
import white
from style import AMBER, GREEN, TEXT
from svg import Picture
from techniques import BADGES, MUTED, PLUCKED, SLID, SLURRED

KEYS = {
    "RiffButtonSelect": riff.ARROW, "RiffButtonMove": riff.MOVE, "RiffButtonMute": riff.MUTE,
    "RiffButtonDraw": riff.PENCIL, "RiffButtonErase": riff.ERASER, "RiffButtonSplit": riff.SPLIT,
    "RiffButtonGlue": riff.GLUE, "RiffButtonAcoustic": riff.ACOUSTIC, "RiffButtonMetro": riff.METRONOME,
    # The play key is drawn with the preset bars' keys.
    "RiffButtonGrid": riff.GRID, "RiffButtonTempo": riff.TEMPO,
    "RiffButtonScroll": riff.SCROLL, "TabButtonLoop": riff.LOOP, "TabButtonHost": riff.HOST,
}

PUSH_KEYS_LATER = {"RiffButtonFile": riff.FILE, "RiffButtonFixed": riff.FIXED_VELOCITY, "RiffButtonQon": riff.QUANTIZE_ON,
                   "RiffButtonQoff": riff.QUANTIZE_OFF}

ICONS = {"RiffIconNoteOn": riff.NOTE_ON, "RiffIconNoteOff": riff.NOTE_OFF, "RiffIconPitch": riff.PITCH,
         "RiffIconVelOff": riff.VELOCITY_OFF, "RiffIconString": riff.STRING_MARK}

PUSH_KEYS = {"TabButtonFirst": riff.FIRST_BAR, "TabButtonDrag": riff.DRAG_OUT}

TOGGLES = {"PianoStyle": riff.STYLE, "PianoFullsize": riff.FULL_SIZE, "PianoWinTop": riff.TOP_PANE,
           "PianoWinbottom": riff.LANES_BELOW, "PianoWinright": riff.PANE_RIGHT, "RiffSwitchTab": riff.STRINGS_VIEW,
           "RiffSwitchStrings": riff.SAME_STRING, "RiffSwitchColor": riff.STRING_COLOURS}

CURSORS = {
    "CursorMove": riff.cursor(riff.MOVE), "CursorMute": riff.pointer_with(riff.MUTE),
    "CursorDraw": riff.cursor(riff.PENCIL), "CursorErase": riff.cursor(riff.ERASER),
    "CursorDuplicate": riff.pointer_with(riff.DUPLICATE), "CursorSplit": riff.cursor(riff.SPLIT),
    "CursorGlue": riff.cursor(riff.GLUE),
}

# Drawn at 10 by 10 over a note's head in the timeline.
MARKS = {
    "ArticulationSus": (PLUCKED, BADGES["Sus"][1]), "ArticulationAcc": (PLUCKED, riff.ACCENT_MARK),
    "ArticulationNH": BADGES["NH"], "ArticulationPM": BADGES["PM"], "ArticulationDN": (MUTED, riff.DEAD),
    "ArticulationSliIB": (SLID, riff.SLIDE_IN_BELOW), "ArticulationSliIA": (SLID, riff.SLIDE_IN_ABOVE),
    "ArticulationSliU": (SLID, riff.SLIDE_OUT), "ArticulationSlap": BADGES["Slap"], "ArticulationPop": BADGES["Pop"],
    "ArticulationTap": BADGES["Tap"], "ArticulationRepeat": BADGES["Repeat"], "ArticulationBuzz": (SLURRED, riff.BUZZ),
    "ArticulationHO": BADGES["HO"],
}

MENU_ICONS = {
    "WhiteIconUndo": riff.UNDO, "WhiteIconRedo": riff.REDO, "WhiteIconCut": riff.CUT, "WhiteIconCopy": riff.COPY,
    "WhiteIconDuplicate": riff.DUPLICATE_NOTES, "WhiteIconPaste": riff.PASTE, "WhiteIconRemove": riff.REMOVE,
    "WhiteIconNew": riff.NEW, "WhiteIconDeoverlap": riff.DEOVERLAP,
    "WhiteIconRounding": riff.ROUNDING, "WhiteIconLegato": riff.LEGATO_MENU, "WhiteIconRestrict": riff.RESTRICT,
}

SETS = {"SharedImages": [
    *(Picture(name, 26, 26, 2, riff.key(outline)) for name, outline in KEYS.items()),
    *(Picture(name, 26, 26, 2, riff.push_key(outline)) for name, outline in {**PUSH_KEYS, **PUSH_KEYS_LATER}.items()),
    *(Picture(name, 26, 26, 1, riff.icon(outline)) for name, outline in ICONS.items()),
    Picture("BlackControlButton01", 90, 20, 3, riff.text_key),
    *(Picture(name, 26, 26, 2, riff.toggle(outline)) for name, outline in TOGGLES.items()),
    *(Picture(name, 26, 26, 1, draw) for name, draw in CURSORS.items()),
    *(Picture(name, 10, 10, 1, riff.mark(*look)) for name, look in MARKS.items()),
    Picture("RiffIconInsert", 26, 26, 1, riff.icon(riff.INSERT)),
    Picture("AuxAux", 19, 19, 1, riff.row_label(riff.AUX, TEXT)),
    Picture("AuxFX", 19, 19, 1, riff.row_label(riff.FX, AMBER)),
    Picture("AuxLegato", 19, 19, 1, riff.row_label(riff.LEGATO, GREEN)),
    *(Picture(name, 26, 26, 2, white.icon(outline)) for name, outline in MENU_ICONS.items()),
]}
