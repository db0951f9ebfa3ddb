#pragma once

#include "core/app/Genres.h"

#include <juce_core/juce_core.h>

#include <array>
#include <span>

namespace zevrin
{

// The words of riff files, and the translation keys that show them. The model stores a row's index, so the order of
// every list is part of the format.

using NameList = std::span<const char* const>;

/** The first row that equals the text exactly, or `fallback`. */
int indexOfName (NameList, const juce::String& text, int fallback = -1);

/** Empty for an index outside the list. */
juce::String nameAt (NameList, int index);

inline constexpr const char* RiffFileExtension = ".ruvex";

inline constexpr std::array RiffTypeNames { "Riff", "Fill", "ARP", "Strum" };

inline constexpr std::array GridNames { "1/1",   "1/2",    "1/4",    "1/8",    "1/16",    "1/32",    "1/64",
                                        "1/128", "1/2Tri", "1/4Tri", "1/8Tri", "1/16Tri", "1/32Tri", "1/64Tri" };
inline constexpr std::array TimeSignatureNames { "2/4", "3/4", "4/4", "6/8", "4/4Tri", "3/4Tri",
                                                 "5/4", "6/4", "7/4", "8/4", "8/4Tri" };

inline constexpr std::array NoteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
inline constexpr std::array KeyNames { "C",  "C#",  "D",  "D#",  "E",  "F",  "F#",  "G",  "G#",  "A",  "A#",  "B",
                                       "Cm", "C#m", "Dm", "D#m", "Em", "Fm", "F#m", "Gm", "G#m", "Am", "A#m", "Bm" };

/** Shows InterfaceSettings::riffExportModeNames. */
inline constexpr std::array StringAssignmentModeKeys { "__RiffNone", "__RiffStrAss", "__RiffChannel" };

inline constexpr std::array ArticulationCodes { "Sus",  "Acc", "NH",  "PM",   "DN",  "SI",
                                                "Slap", "SXT", "Pop", "PopX", "Tap", "STA" };
inline constexpr std::array ArticulationKeys { "__RiffSus", "__RiffAcc",  "__RiffNH",   "__RiffPM",
                                               "__RiffDN",  "__RiffSI",   "__RiffSlap", "__RiffSlapXT",
                                               "__RiffPop", "__RiffPopX", "__RiffTap",  "__RiffSTA" };

inline constexpr std::array FxKindNames { "Scratch 1",  "Scratch 2",  "String Slap", "Slap Left", "Slap Right",
                                          "FX Slide 1", "FX Slide 2", "FX Slide 3",  "FX Slide 4" };
inline constexpr std::array FxKindCodes { "S1", "S2", "SS", "SL", "SR", "FX1", "FX2", "FX3", "FX4" };
inline constexpr std::array FxKindKeys { "__RiffFxS1",  "__RiffFxS2",  "__RiffFxSS",  "__RiffFxSL", "__RiffFxSR",
                                         "__RiffFxFX1", "__RiffFxFX2", "__RiffFxFX3", "__RiffFxFX4" };

/** The metronome's two sounds. */
inline constexpr std::array SlapFxNames { FxKindNames[3], FxKindNames[4] };
inline constexpr std::array SlapFxKeys { FxKindKeys[3], FxKindKeys[4] };

inline constexpr std::array LegatoKindNames { "No Legato", "Legato Slide", "Hammer-On/Pull-Off" };
inline constexpr std::array LegatoKindKeys { "__RiffNoLegato", "__RiffLegatoSlide", "__RiffLegatoHP" };

inline constexpr std::array LegatoTypeCodes { "SO", "BZ" };
inline constexpr std::array LegatoTypeKeys { "__RiffLegatoSO", "__RiffLegatoBZ" };

inline constexpr std::array ChordBasicTypeTags { "Maj", "minor", "sus2", "sus4", "aug", "dim", "5", "oct", "user" };
inline constexpr std::array ChordBasicTypeNames { "Maj", "min", "sus2", "sus4", "aug", "dim", "5", "oct", "user" };
inline constexpr std::array ChordExtensionNames { "7", "Maj7", "add9", "6", "null", "null" };
inline constexpr std::array ChordAlterationNames { "b5",    "b9",     "9",     "#9",   "11",
                                                   "add11", "add#11", "add13", "null", "null" };

/** The numbers of the controller lanes. */
namespace Lane
{
constexpr int velocity = -1;
constexpr int bend = 0;

constexpr int controller (int number) noexcept
{
    return number + 1;
}

constexpr int modulation = controller (1), volume = controller (7), pan = controller (10), hold = controller (64);

/** The lanes that hold points: all but the velocity lane. */
constexpr int count = 129;
} // namespace Lane

/** As the user sees it: "Velocity", "Bend", "65.Porta On/Off". */
juce::String getLaneName (int lane);

/** As files hold it: "65.PortaOnOff". Empty for the velocity lane. */
juce::String getLaneTag (int lane);

/** Lane::velocity for a text that is no lane's tag. */
int findLaneByTag (const juce::String& tag);

} // namespace zevrin
