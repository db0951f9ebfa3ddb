#pragma once

#include "core/params/Param.h"

#include <juce_core/juce_core.h>

#include <array>

namespace zevrin
{

/** The preferences of section "info" that an instance reads once, when it is built.

    The MIDI options are atomics, since the audio thread reads them. The rest belongs to the message thread.
*/
struct InterfaceSettings
{
    static constexpr std::array keyboardSkinNames { "Control Keys", "Zazuzoro Keys", "Dark Keys" };
    static constexpr std::array scalePercentages { 50, 75, 100, 125, 150, 175, 200 };
    static constexpr std::array riffExportModeNames { "None", "StringAssignment", "Channel" };
    static constexpr std::array riffNoteLabelNames { "__RiffFret",   "__RiffPitch",   "__RiffPitchFret", "__RiffVel",
                                                     "__RiffOffVel", "__RiffDispPos", "__RiffDispNone" };

    /** Replaces the defaults below with what the settings file holds. */
    void load();

    /** Writes the riff page's layout back. Every other option is written by the page that changes it. */
    void saveRiffLayout() const;

    bool dialogsAlwaysOnTop = true;
    bool animationsEnabled = true;
    bool tooltipsEnabled = true;
    int keyboardSkin = 2; // into keyboardSkinNames
    int scaleIndex = 2;   // into scalePercentages

    int riffExportMode = 1; // into riffExportModeNames, or -1, which exports as 0 does
    int riffNoteLabel = 1;  // into riffNoteLabelNames
    bool riffAutoBackToStart = true;
    bool riffInDark = true;
    bool riffInfoBarFeedback = false;

    bool riffFullSize = false;
    bool riffLanesVisible = false;
    bool riffRightPanelVisible = false;
    bool riffTopPanelVisible = true;
    bool riffStringView = false;
    bool riffConnectNotesOfSameString = true;
    bool riffNoteInStringColour = false;
    int riffLanesHeight = 160;
    int riffTabHeight = 222;
    int riffPianoHeight = 308;
    int riffPanelHeight = 748;
    int riffPanelWidth = 1280;
    int riffRightPanelIndex = 0;

    std::atomic<bool> midiOut { false };
    std::atomic<bool> midiGuitarMode { false };    // an incoming note's channel chooses its string
    std::atomic<bool> perStringChannels { false }; // an outgoing note's string chooses its channel

    /** Counted from 0, lowest string first. */
    std::array<std::atomic<int>, numStrings> stringChannels { 3, 2, 1, 0 };
};

} // namespace zevrin
