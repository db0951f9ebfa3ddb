"""The pictures of the preset bars, browsers and dialogs."""
import preset_icons as icons
from svg import Picture

SETS = {
    "SharedImages": [
        Picture("RiffButtonPre", 26, 26, 2, icons.dark_button(icons.PREVIOUS)),
        Picture("RiffButtonNext", 26, 26, 2, icons.dark_button(icons.NEXT)),
        Picture("RiffButtonPlay", 26, 26, 2, icons.riff_play),
        Picture("PresetSave2", 26, 26, 2, icons.dark_button(icons.SAVE)),
        Picture("WhiteIconPrev", 26, 26, 2, icons.line_icon(icons.PREVIOUS)),
        Picture("WhiteIconNext", 26, 26, 2, icons.line_icon(icons.NEXT)),
        Picture("WhiteIconSave", 26, 26, 2, icons.line_icon(icons.SAVE)),
        Picture("WhiteIconSearch", 26, 26, 2, icons.line_icon(icons.SEARCH)),
        Picture("WhiteIconRefresh", 26, 26, 2, icons.line_icon(icons.REFRESH)),
        Picture("WhiteIconSArrow1", 26, 26, 2, icons.tree_arrow(icons.OPEN_ARROW)),
        Picture("WhiteIconSArrow2", 26, 26, 2, icons.tree_arrow(icons.CLOSED_ARROW)),
        Picture("WhiteIconSFolder02", 26, 26, 1, icons.folder),
        Picture("WhiteTitleAMP", 27, 27, 1, icons.AMP_BADGE),
        Picture("WhiteTitleFX", 27, 27, 1, icons.FX_BADGE),
    ],
}
