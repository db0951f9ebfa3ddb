#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** The name of an undo step that acts on several kinds of element: the verb, then the word of each kind that takes
    part, in the order given, the first after " " and the others after " & ": "Paste Notes & Chord".
*/
inline juce::String makeStepName (const juce::String& verb, std::initializer_list<std::pair<bool, const char*>> kinds)
{
    auto name = verb;
    auto separator = " ";

    for (const auto& [present, word] : kinds)
    {
        if (present)
        {
            name << separator << word;
            separator = " & ";
        }
    }

    return name;
}

/** "Move Notes & CC", "Delete Chords": the kinds in the order notes, chords, controller points. */
inline juce::String makeStepName (const juce::String& verb, bool notes, bool chords, bool points)
{
    return makeStepName (verb, { { notes, "Notes" }, { chords, "Chords" }, { points, "CC" } });
}

/** The names that the canvas gives its steps. */
namespace StepName
{
inline constexpr auto addNote = "Add Note", muteNote = "Mute Note", splitNotes = "Split Notes",
                      glueNotes = "Glue Notes", deleteSelectedNotes = "Delete Selected Notes",
                      changeBegins = "Change Notes' Begin", changeEnds = "Change Notes' End", move = "Move",
                      copyMove = "Copy-Move", deleteVerb = "Delete", moveNote = "Move Note's Position",
                      moveNotes = "Move Group Notes' Position";
} // namespace StepName

/** The names that the chord lane gives its steps. */
namespace ChordStep
{
inline constexpr auto add = "Add Chord Block", remove = "Delete Chord Block", split = "Split Chord Block",
                      glue = "Glue Chord Blocks", move = "Move Chord Blocks", copyMove = "Copy Move Chord Blocks",
                      changeBegin = "Change Chord Block Begin", changeEnd = "Change Chord Block End",
                      update = "Update Chords";
} // namespace ChordStep

} // namespace zevrin
