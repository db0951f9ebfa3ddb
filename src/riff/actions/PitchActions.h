#pragma once

#include "riff/actions/NoteAction.h"

#include <functional>

namespace zevrin
{

/** A string is tuned this many semitones above the one below it. */
inline constexpr int semitonesPerString = 5;

/** The first string that has the pitch, counting up or down from `fromString` itself; -1 if there is none. */
int findStringForPitch (const RiffContext&, bool upward, int fromString, int pitch);

/** The string for a note that moves `delta` semitones from `string` to `pitch`: about one further for every five
    semitones, so that the hand follows the pitch, else the nearest that has it; -1 if no string has the pitch.
*/
int findMovedString (const RiffContext&, int string, int pitch, int delta);

/** Tells something of the note at an index of a list. */
using NoteQuery = std::function<int (const QARiffNote&, size_t index)>;

/** The string that each note should move to by findMovedString(). -1 for a note that no string has room for, for a
    natural harmonic and for other kinds of note.
*/
std::vector<int> computeMovedStrings (
    const RiffContext&, const RiffNoteList&, int delta, const NoteQuery& newPitchOf, const NoteQuery& stringOf);

/** The fret of the same pitch on another string or, where that has none, of the nearest octave of it. */
int fretOnString (const RiffContext&, int fromString, int fret, int toString);

/** Moves tone notes by semitones, and notes of any kind in time.

    A tone note whose string has no fret for its new pitch keeps the old one. A natural harmonic finds its own string.
*/
class GroupPitchNotesMoveAction final : public NoteAction
{
public:
    /** The notes stay on their strings. */
    GroupPitchNotesMoveAction (RiffContext&, RiffNoteList, int pitchDelta, int tickDelta);

    /** One string for each note; -1 where there is none. */
    GroupPitchNotesMoveAction (
        RiffContext&, RiffNoteList, std::span<const int> targetStrings, int pitchDelta, int tickDelta);

private:
    GroupPitchNotesMoveAction (RiffContext&, RiffNoteList, const Edit&);
};

/** Moves fretted notes across strings, see fretOnString(), and notes of any kind in time. */
struct GroupStringNotesMoveAction final : NoteAction
{
    GroupStringNotesMoveAction (RiffContext&, RiffNoteList, int stringDelta, int tickDelta);
};

/** Takes notes to another string: fretted notes step across the strings as GroupStringNotesMoveAction moves them, and a
    natural harmonic goes to `harmonicString` where it has it there. The action is empty if nothing would change.
*/
struct GroupStringNotesChangeAction final : NoteAction
{
    GroupStringNotesChangeAction (RiffContext&, RiffNoteList, int stringDelta, int harmonicString);
};

/** Sets the fingering of tone notes; the caller sees to it that it plays their pitches.

    A list of one entry holds for every note, and a negative fret means the note's own. A natural harmonic only takes a
    string that has it. The action is empty if nothing would change.
*/
struct GroupStringNotesForceChangeStringAndFret final : NoteAction
{
    GroupStringNotesForceChangeStringAndFret (RiffContext&,
                                              RiffNoteList,
                                              std::span<const int> strings,
                                              std::span<const int> frets);
};

} // namespace zevrin
