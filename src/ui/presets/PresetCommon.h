#pragma once

#include "presets/QAPresetManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** The names that the global presets' boxes offer, in their order. Files store them as they stand. */
inline constexpr std::array presetTypeNames { "Lead", "Rhythm", "Strum", "Ambience", "Slap", "Other" };
inline constexpr std::array presetDistNames { "Clean", "Overdrive", "Distortion", "Metal" };

/** What the browsers call a library by its tag, the part of its name after the product code ("fg" of "ZVRFg"). */
inline constexpr std::array<std::pair<const char*, const char*>, 15> libraryTagNames { {
    { "nk", "Neck" },
    { "bg", "Bridge" },
    { "md", "Middle" },
    { "nm", "Neck+Middle" },
    { "mb", "Middle+Bridge" },
    { "pk", "Pick" },
    { "fg", "Finger" },
    { "th", "Thumb" },
    { "st", "Strum" },
    { "hi", "High G" },
    { "lo", "Low G" },
    { "exp", "Modern" },
    { "mas", "Classical" },
    { "bt", "Both" },
    { "sl", "Slide" },
} };

/** The name of a library's tag, ignoring its case; empty for a tag without a name. */
juce::String getLibraryTagName (const juce::String& libraryName);

//==============================================================================
/** The questions and warnings of the preset windows. Each answers 1 for OK and 0 for Cancel. */
juce::MessageBoxOptions makeUnsavedWarningOptions (juce::Component* associatedComponent);
juce::MessageBoxOptions makeFileExistsWarningOptions (juce::Component* associatedComponent);

/** The failures say why, as far as the file tells. */
juce::MessageBoxOptions makeSaveFailedOptions (juce::Component* associatedComponent, const juce::File& target);
juce::MessageBoxOptions makeLoadFailedOptions (juce::Component* associatedComponent, const juce::File&);

/** Shows one of the two failures. */
void showFailure (const juce::MessageBoxOptions&);

/** Asks with these options, and calls `onOK` only if the answer is OK and `owner` still exists by then. */
void askThen (const juce::MessageBoxOptions&, juce::Component& owner, std::function<void()> onOK);

/** An information box with one OK button, whose message is the translation of `messageKey`. */
void showInformation (const juce::String& messageKey, juce::Component* associatedComponent);

//==============================================================================
/** Where a bar puts the mark of unsaved changes: presets carry it after their names, tunings before theirs. */
enum class ModifiedMark
{
    after,
    before
};

juce::String withModifiedMark (const juce::String& name, bool isModified, ModifiedMark = ModifiedMark::after);

/** One step through a list of `count` entries from `index`, wrapping at both ends. With no index (-1), forwards goes
    to the first entry and backwards to the last. -1 for an empty list.
*/
int wrapStep (int index, int count, bool forwards) noexcept;

/** What stepping through a manager's presets came to. */
struct PresetStep
{
    bool loaded = false;
    juce::StringArray skipped; // the names of the files that would not load, in the order in which they were tried
};

/** Loads the next or previous preset of the manager's flat list, passing over files that do not load, so that a
    damaged file cannot hold the bar in place. Gives up after one round.
*/
PresetStep stepThroughPresets (QAPresetManager&, bool forwards);

//==============================================================================
/** Preset paths are written with the system's separator: these split and join them as text, since a name such as "~x"
    would mean the home folder to juce::File::getChildFile.
*/
juce::String getFolderOfPath (const juce::String& path);
juce::String joinPath (const juce::String& folder, const juce::String& name);

/** Whether the path names an existing file rather than a folder or nothing. */
bool isExistingFile (const juce::String& path);

} // namespace zevrin
