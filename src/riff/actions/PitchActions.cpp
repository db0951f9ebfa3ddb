/*
 * Works out new pitches, strings and frets for groups of notes and packs the results as undoable
 * edits. Small helpers edit one NoteState at a time, and the action constructors wrap them in
 * lambdas for the base class to run over the list. The strings from computeMovedStrings() can
 * serve as the targets of GroupPitchNotesMoveAction, since both go by the index of the note. Pitch
 * or string is settled before the time shift, so a note that can't change its pitch still moves in
 * time.
 */
#include "riff/actions/PitchActions.h"

namespace zevrin
{
namespace
{

// Has to equal the -1 that the header promises to callers and that entryFor() returns for a
// missing entry.
constexpr int noString = -1;

void movePitch (const RiffContext& context, NoteState& note, int semitones, int string, int harmonicString)
{
    if (! note.isTone())
        return;

    // At either end of the rows a note moves less than asked: with 3 rows left above it, a move of
    // 5 becomes 3.
    const auto row = std::clamp (note.row + semitones, 0, Row::numPitches - 1);

    if (note.isHarmonic())
    {
        // A natural harmonic carries the same number as row and fret, so both change together; its
        // string is then chosen for the new row.
        note.row = note.fret = row;
        note.string = chooseHarmonicString (row, harmonicString);
    }
    else if (const auto fret = Row::toPitch (row) - context.openStringPitch (string);
             context.isValidPosition (string, fret))
    {
        // Reached only for a valid position. Otherwise nothing is written, and row, string and
        // fret go on matching each other.
        note.place (context, { string, fret });
    }
}

void moveAcrossStrings (const RiffContext& context, NoteState& note, int stringDelta)
{
    if (! note.isTone() || note.isHarmonic())
        return;

    // A step past the outermost string ends on it. A note that is already there gets its own fret
    // back, since the same string gives the same pitch.
    const auto string = std::clamp (note.string + stringDelta, 0, highestRiffString);
    note.place (context, { string, fretOnString (context, note.string, note.fret, string) });
}

void forceFingering (NoteState& note, int string, int fret)
{
    if (! note.isTone() || ! juce::isPositiveAndBelow (string, numRiffStrings))
        return;

    // The lookup runs for fretted notes too, but its result counts only for a harmonic, which must
    // lie on the new string or stay untouched.
    if (const auto* harmonic = findNaturalHarmonic (note.row);
        note.isHarmonic() && (harmonic == nullptr || ! harmonic->liesOn (string)))
        return;

    // Only string and fret are written from here on; the row stays as it was.
    note.string = string;

    if (fret >= 0)
        note.fret = fret;
}

// One entry serves every index. In longer lists an index past the end gives -1, as does any index
// into an empty list.
int entryFor (std::span<const int> entries, size_t index) noexcept
{
    return entries.size() == 1 ? entries.front() : index < entries.size() ? entries[index] : -1;
}

} // namespace

int findStringForPitch (const RiffContext& context, bool upward, int fromString, int pitch)
{
    // The start string is tested first, so a note may stay where it is. A start outside the
    // strings ends the loop at once and gives noString.
    for (auto string = fromString; juce::isPositiveAndBelow (string, numRiffStrings); string += upward ? 1 : -1)
        if (context.isValidPosition (string, pitch - context.openStringPitch (string)))
            return string;

    return noString;
}

int findMovedString (const RiffContext& context, int string, int pitch, int delta)
{
    // The division rounds towards 0: 12 semitones make 2 strings, -7 make -1, and 4 make 0, in
    // which case the nearest string is always taken.
    const auto shift = delta / semitonesPerString;
    const auto nearest = findStringForPitch (context, delta > 0, string, pitch);

    // With a shift of 2 from string 1, a nearest string of 3 or higher is taken at once, while 1
    // or 2 leads to the search below. If none was found, numRiffStrings stands in for it in the
    // distance.
    if (std::abs ((nearest != noString ? nearest : numRiffStrings) - string) >= std::abs (shift))
        return nearest;

    // From the string where the hand would stay in place, back towards the note's own.
    const auto shifted =
        findStringForPitch (context, shift < 0, std::clamp (string + shift, 0, highestRiffString), pitch);
    // The search back starts at string 3 in that example and tries 3, 2, 1, 0, so it prefers the
    // full shift to the nearest string.
    return shifted != noString ? shifted : nearest;
}

std::vector<int> computeMovedStrings (const RiffContext& context,
                                      const RiffNoteList& notes,
                                      int delta,
                                      const NoteQuery& newPitchOf,
                                      const NoteQuery& stringOf)
{
    std::vector<int> strings (notes.size(), noString);

    for (size_t index = 0; index < notes.size(); ++index)
        if (const auto& note = *notes[index]; note.kind == NoteKind::tone && ! note.isHarmonic())
            strings[index] = findMovedString (context, stringOf (note, index), newPitchOf (note, index), delta);

    return strings;
}

int fretOnString (const RiffContext& context, int fromString, int fret, int toString)
{
    // The same pitch counted in frets of the target string; it can be negative or lie beyond the
    // last fret.
    const auto samePitch = context.openStringPitch (fromString) + fret - context.openStringPitch (toString);
    const auto highest = context.maxFret (toString);

    if (context.isValidPosition (toString, samePitch))
        return samePitch;

    // Going to a higher string, the pitch usually lies below the open string. With strings 5
    // semitones apart, fret 2 becomes -3 on the next one, and the octave above that is fret 9.
    if (toString > fromString)
        return std::min (pitchClassOf (samePitch), highest);

    // Counts down from the last fret to the highest octave that fits: with 22 frets, 25 gives 22 -
    // 9 = 13, one octave lower. A short neck can push the result below 0, hence the limit.
    return std::max (highest - pitchClassOf (highest - samePitch), 0);
}

GroupPitchNotesMoveAction::GroupPitchNotesMoveAction (RiffContext& owner, RiffNoteList notes, const Edit& move)
    : NoteAction (owner, std::move (notes), move)
{
    // Lets absorb() merge this with the action before it, provided that both are of this class and
    // takeBeforeValues() accepts the earlier one.
    allowCoalescing();
    reportOldAndNewPlaces();
}

GroupPitchNotesMoveAction::GroupPitchNotesMoveAction (RiffContext& owner,
                                                      RiffNoteList notes,
                                                      int pitchDelta,
                                                      int tickDelta)
    : GroupPitchNotesMoveAction (owner,
                                 std::move (notes),
                                 [&] (NoteState& note, size_t)
                                 {
                                     movePitch (owner, note, pitchDelta, note.string, note.string);
                                     note.shift (tickDelta);
                                 })
{
}

GroupPitchNotesMoveAction::GroupPitchNotesMoveAction (
    RiffContext& owner, RiffNoteList notes, std::span<const int> targetStrings, int pitchDelta, int tickDelta)
    : GroupPitchNotesMoveAction (owner,
                                 std::move (notes),
                                 [&] (NoteState& note, size_t index)
                                 {
                                     // Harmonics have no entry of their own in a list from
                                     // computeMovedStrings(), so no string is proposed for them.
                                     movePitch (owner, note, pitchDelta, entryFor (targetStrings, index), noString);
                                     note.shift (tickDelta);
                                 })
{
}

GroupStringNotesMoveAction::GroupStringNotesMoveAction (RiffContext& owner,
                                                        RiffNoteList notes,
                                                        int stringDelta,
                                                        int tickDelta)
    : NoteAction (owner,
                  std::move (notes),
                  [&] (NoteState& note, size_t)
                  {
                      moveAcrossStrings (owner, note, stringDelta);
                      note.shift (tickDelta);
                  })
{
    allowCoalescing();
    reportOldAndNewPlaces();
}

GroupStringNotesChangeAction::GroupStringNotesChangeAction (RiffContext& owner,
                                                            RiffNoteList notes,
                                                            int stringDelta,
                                                            int harmonicString)
    : NoteAction (owner,
                  std::move (notes),
                  [&] (NoteState& note, size_t)
                  {
                      // Harmonics must branch off here because moveAcrossStrings() passes over
                      // them. The -1 keeps the fret.
                      if (note.isHarmonic())
                          forceFingering (note, harmonicString, -1);
                      else
                          moveAcrossStrings (owner, note, stringDelta);
                  })
{
    // Notes that come out as they were, such as a harmonic that `harmonicString` doesn't have,
    // shouldn't make a step in the history.
    dropUnchanged();
    allowCoalescing();
    reportOldAndNewPlaces();
}

// A missing entry in `strings` leaves the note untouched, while one in `frets` leaves only its
// fret.
GroupStringNotesForceChangeStringAndFret::GroupStringNotesForceChangeStringAndFret (RiffContext& owner,
                                                                                    RiffNoteList notes,
                                                                                    std::span<const int> strings,
                                                                                    std::span<const int> frets)
    : NoteAction (owner,
                  std::move (notes),
                  [&] (NoteState& note, size_t index)
                  { forceFingering (note, entryFor (strings, index), entryFor (frets, index)); })
{
    dropUnchanged();
    allowCoalescing();
    reportOldAndNewPlaces();
}

} // namespace zevrin
