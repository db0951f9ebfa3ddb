#pragma once

namespace zevrin
{

/** Tells the editor that something it shows has changed. The editor reads the new state itself. */
enum class UiCommand
{
    tempoChanged = 0,
    keyboardSkinChanged = 1,
    riffSettingsChanged = 7,
    riffPlayStateChanged = 9,
    tabPositionChanged = 10,
    tabLoaded = 11,
    alwaysOnTopChanged = 12,
    tooltipsChanged = 13,
    samplePlayed = 14,
    soundingNotesChanged = 15,
    articulationChanged = 16,
    handPositionChanged = 17,
    forcedStringChanged = 18,
    keyswitchModeChanged = 19,
    libraryChanged = 20,
    riffDisplayChanged = 24
};

} // namespace zevrin
