#pragma once

#include <juce_core/juce_core.h>

#include <array>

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

// The names of the riff's undo steps, as its history lists them. They are the user's words and stay as they are, odd
// spellings included: a step is found again by its name.

/** The steps of the note grids: the mouse, the keys and the grid menu. */
namespace StepName
{
inline constexpr auto addNote = "Add Note", muteNote = "Mute Note", splitNotes = "Split Notes",
                      glueNotes = "Glue Notes", deleteSelectedNotes = "Delete Selected Notes",
                      changeBegins = "Change Notes' Begin", changeEnds = "Change Notes' End", move = "Move",
                      copyMove = "Copy-Move", deleteVerb = "Delete", moveNote = "Move Note's Position",
                      moveNotes = "Move Group Notes' Position";

// A step of the arrow keys, the velocity keys, and the transposing keys, whose presses within two seconds are one step.
inline constexpr auto stepNote = "Move Note", stepNotes = "Move Notes", changeVelocity = "Change Note's Velocity",
                      changeGroupVelocity = "Change Group Notes' Velocity", transpose = "Change Notes' Pitch";

// The grid menu.
inline constexpr auto expandSelected = "Expand Selected Notes", restrictSelected = "Restrict Selected Notes",
                      deoverlapAll = "Deoverlap All", roundVelocities = "Rounding All Note's Velocity",
                      fixVelocities = "Fixing All Note's Velocity", roundNoteOns = "Rounding All Note's Note On",
                      roundNoteOffs = "Rounding All Note's Note Off";
} // namespace StepName

/** The steps of the controller lanes; most of them name the lane. */
namespace LaneStep
{
inline constexpr auto noteVelocity = "Change Note Velocity", selectedNoteVelocity = "Update Selected Note's Velocity",
                      deleteNote = "Delete Note", deletePoint = "Delete CC", moveWithNotes = "Move Notes & CC Points",
                      copyMoveWithNotes = "Copy-Move Notes & CC Points";

/** The steps of the shapes that a lane lays over the selected notes, by index. */
inline constexpr std::array<const char*, 6> shapes { "CC - Auto Mod", "CC - Hold", "CC - Exp1",
                                                     "CC - Exp2",     "CC - Bend", "CC - Release" };

/** A step on one lane's points, named by its verb, the lane, and what the verb acted on: "Move 1.Mod CC Points". */
struct PointsStep
{
    const char* verb;
    const char* object; ///< what follows the lane's name, with its leading space

    juce::String operator() (const juce::String& lane) const { return juce::String (verb) + " " + lane + object; }
};

inline constexpr PointsStep addPoint { "Add", " CC Point" }, addPoints { "Add", " CC" },
    drawCurve { "Draw", " CC Curve" }, movePoint { "Move", " CC Point" }, movePoints { "Move", " CC Points" },
    copyMovePoints { "Copy-Move", " CC Points" }, changeValue { "Change", " CC Value" },
    changePointValue { "Change", " CC Point Value" }, changeCurve { "Change", " CC Curve" },
    changeCurveType { "Change", " CC Curve Type" };
} // namespace LaneStep

/** The steps of the detail bar's controls. The articulation box changes the notes' articulation, the FX box the FX
    note's kind, which the user knows as its articulation.
*/
namespace DetailStep
{
inline constexpr auto pitch = "Change Note's Pitch", articulation = "Change Notes Articulation",
                      fxKind = "Change Note's Articulation", legatoType = "Change Note's Legato Type",
                      legatoNoteType = "Change Legato Note's Type", string = "Change Note's String",
                      velocity = LaneStep::noteVelocity, offVelocity = "Change Note Off-Velocity",
                      notesVelocity = "Change Notes' Velocity", moveNotes = StepName::stepNotes,
                      moveNotesAndPoints = "Move Notes & CC", end = "Change Note's End",
                      movePointsWithNotes = LaneStep::moveWithNotes, movePoints = "Move CC Points",
                      update = "Update Note";
} // namespace DetailStep

/** The steps of the chord lane, its selector and the chord commands. */
namespace ChordStep
{
inline constexpr auto add = "Add Chord Block", remove = "Delete Chord Block", split = "Split Chord Block",
                      glue = "Glue Chord Blocks", move = "Move Chord Blocks", copyMove = "Copy Move Chord Blocks",
                      changeBegin = "Change Chord Block Begin", changeEnd = "Change Chord Block End",
                      update = "Update Chords", change = "Change Chord", transpose = "Transpose Chord";
} // namespace ChordStep

/** The steps that act on the riff as a whole or on the selection of every lane: the viewer's commands, the transport,
    the tools and the files. The verbs go to makeStepName().
*/
namespace RiffStep
{
/** A command of the selection of every lane: its verb, the word of each kind of element that takes part (notes, then
    controller points, then chord blocks; none for a kind that it never touches) and what always ends its name.
*/
struct Command
{
    const char* verb;
    const char* notes;
    const char* points;
    const char* chords;
    const char* tail = "";
};

// "Chords" is plural on a cut alone, and a quantise names its notes in the singular and ends in " Note Off" even when
// only points take part.
inline constexpr Command cut { "Cut", "Notes", "CC", "Chords" };
inline constexpr Command paste { "Paste", "Notes", "CC", "Chord" };
inline constexpr Command duplicate { "Duplicate", "Notes", "CC", "Chord" };
inline constexpr Command quantize { "Quantize", "Note", "CC", nullptr, " Note Off" };

/** "Paste Notes & Chord", "Cut CC", "Quantize Note & CC Note Off". */
inline juce::String makeName (const Command& command, bool notes, bool points, bool chords)
{
    return makeStepName (command.verb, { { notes && command.notes != nullptr, command.notes },
                                         { points && command.points != nullptr, command.points },
                                         { chords && command.chords != nullptr, command.chords } })
           + command.tail;
}

inline constexpr auto quantizeNoteOffs = "Quantize Notes Note Off", clear = "Clear Riff", newRiff = "New Riff",
                      loadMidi = "Load New Riff From Midi", dice = "Dice Generation", tuner = "Change Tuner",
                      timeStretch = "Time-Stretch", humanize = "Humanize Positions & Velocities",
                      humanizePositions = "Humanize Positions", humanizeVelocities = "Humanize Velocities",
                      tempo = "Change Phrasor's Tempo", bars = "Change Number Of Bars", key = "Change Key",
                      transposeKey = "Transpose Key";

inline juce::String syncState (bool on)
{
    return juce::String ("Change Sync State to ") + (on ? "true" : "false");
}

inline juce::String timeSignature (const juce::String& meter)
{
    return "Change Timesignature to " + meter;
}
} // namespace RiffStep

} // namespace zevrin
