#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** The name of an undo step that acts on several kinds of element: "Move Notes & CC", "Delete Chords".

    The verb comes first and the kinds follow in the order notes, chords, controller points; those that take no part
    are left out.
*/
inline juce::String makeStepName (const juce::String& verb, bool notes, bool chords, bool points)
{
    auto name = verb;
    auto separator = " ";

    for (const auto& [present, word] : { std::pair { notes, "Notes" }, { chords, "Chords" }, { points, "CC" } })
    {
        if (present)
        {
            name << separator << word;
            separator = " & ";
        }
    }

    return name;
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

} // namespace zevrin
