/*
 * Moves notes and chord blocks from one key or chord to another and looks for strings on which the
 * result can be played. A key change works through the chord blocks first, then bar by bar through
 * the notes that no block took. Both paths meet in transposeChordNotes(), which adapts the scale,
 * then the root, then the bass. The steps below it search for strings and may fall back on the
 * octave in the other direction. All changes go through the edit controller, and only
 * transposeChordBlock() begins a transaction.
 */
#include "riff/tools/RiffTransposer.h"

#include "riff/edit/RiffStepNames.h"

namespace zevrin
{
namespace
{

constexpr int noString = -1, noBass = -1;
constexpr size_t numDegrees = MajorScaleSteps.size();

namespace ChordType
{
constexpr int major = 0, minor = 1, dominant7 = 2, major7 = 3, minor7 = 4, diminished = 11, diminished7 = 34;
}

/** A mode's scale is that of its tonic chord. */
struct Mode
{
    int tonicChord;
    // Indexed by degree, so one index finds the matching chords of two modes: triad 2 is minor in
    // the major mode and major in the minor mode.
    std::array<int, numDegrees> triads, sevenths;
};

// Keys 0 to 11 are major and those from 12 on minor; the pitch class of the key is its tonic, so
// 12 is C minor.
const Mode& getModeOfKey (int key) noexcept
{
    using namespace ChordType;

    static constexpr Mode majorMode { major,
                                      { major, minor, minor, major, major, minor, diminished },
                                      { major7, minor7, minor7, major7, dominant7, minor7, diminished7 } };
    static constexpr Mode minorMode { minor,
                                      { minor, diminished, major, minor, minor, major, major },
                                      { minor7, diminished7, major7, minor7, minor7, major7, dominant7 } };

    return key < numPitchClasses ? majorMode : minorMode;
}

/** Semitones above the root. */
int getScaleStep (int chordType, size_t degree) noexcept
{
    // In the minor row, degree 2 gives 4 - 1 = 3. The user row has no alterations and therefore
    // yields the major scale.
    return MajorScaleSteps[degree] + getChordRow (chordType).scaleAlterations[degree];
}

// Reaches the same pitch class from the other side: 7 becomes -5, but 3 becomes -9, so the result
// is smaller only beyond a tritone. A delta of 0 would turn into 12, which is why callers leave
// out zero moves.
int octaveNearer (int delta) noexcept
{
    return delta > 0 ? delta - numPitchClasses : delta + numPitchClasses;
}

/** The same move between pitch classes, as at most a tritone. */
int shortestMove (int delta) noexcept
{
    return std::abs (delta) > numPitchClasses / 2 ? octaveNearer (delta) : delta;
}

// The result holds pointers to the same notes in the same order, not copies of them.
RiffNoteList select (const RiffNoteList& notes, auto&& predicate)
{
    RiffNoteList selected;
    std::ranges::copy_if (notes, std::back_inserter (selected),
                          [&] (const NotePtr& note) { return predicate (*note); });
    return selected;
}

// Finds the degree of the old key on which the root stands and puts the chord on that degree of
// the new key. E minor in C major, taken to C minor: delta starts at 12, degree 2 goes from 4 to
// 3, so delta is 11 and the root 4 becomes 3. Minor is the old triad there and major the new one,
// which gives E flat major.
Chord chordInKey (const Chord& chord, int oldKey, int newKey)
{
    const auto &oldMode = getModeOfKey (oldKey), &newMode = getModeOfKey (newKey);
    auto delta = newKey - oldKey;
    auto type = chord.getType();

    for (size_t degree = 0; degree < numDegrees; ++degree)
    {
        const auto step = getScaleStep (oldMode.tonicChord, degree);

        // Scale steps differ within a mode, so at most one degree matches. A root outside the
        // scale matches none and moves by the plain key distance with its type unchanged.
        if (step != pitchClassOf (chord.getRoot() - oldKey))
            continue;

        delta += getScaleStep (newMode.tonicChord, degree) - step;

        // A type that is neither the triad nor the seventh of its degree, such as sus4, is kept.
        if (type == oldMode.triads[degree])
            type = newMode.triads[degree];
        else if (type == oldMode.sevenths[degree])
            type = newMode.sevenths[degree];
    }

    // A known type is voiced anew; a user's chord is nothing but its notes.
    std::vector<int> notes;

    if (type == userChordType)
        for (const auto pitch : chord.getNotes())
            notes.push_back (pitch + shortestMove (pitchClassOf (delta)));

    Chord moved (0, type);
    moved.set (pitchClassOf (chord.getRoot() + delta), type, pitchClassOf (chord.getBass() + delta), std::move (notes));
    return moved;
}

} // namespace

void RiffTransposer::transposeNotesToKey (int oldKey, int newKey)
{
    // Remembers notes by address, so that a note claimed by one block is not moved again by an
    // overlapping block or by the pass over the bars.
    std::unordered_set<const QARiffNote*> handled;

    const auto claimNotes = [&] (TickRange range)
    {
        return select (collectStringNotesInRange (range),
                       [&] (const QARiffNote& note) { return handled.insert (&note).second; });
    };

    // Loops over a copy of the list, since transposeBlock() updates blocks on the way.
    for (const auto& block : ChordBlockList (context.getRiff().getChordBlocks()))
        transposeBlock (block, claimNotes (block->getSpan()), oldKey, newKey);

    // Bar by bar, so that a phrase which must change strings does not take the whole riff with it.
    for (int bar = 0; bar < context.getMeasures(); ++bar)
        transposeChordNotes (claimNotes ({ bar * context.getTicksPerBar(), (bar + 1) * context.getTicksPerBar() }),
                             pitchClassOf (oldKey), pitchClassOf (newKey), getModeOfKey (oldKey).tonicChord,
                             getModeOfKey (newKey).tonicChord, noBass, noBass);
}

void RiffTransposer::transposeBlock (const ChordBlockPtr& block, const RiffNoteList& notes, int oldKey, int newKey)
{
    const auto from = block->chord;
    const auto to = chordInKey (from, oldKey, newKey);

    transposeChordNotes (notes, from.getRoot(), to.getRoot(), from.getType(), to.getType(), from.getBass(),
                         to.getBass());

    if (! to.isSameChord (from))
        edits.updateChordBlock (block, to);
}

void RiffTransposer::transposeChordNotes (
    const RiffNoteList& notes, int oldRoot, int newRoot, int oldType, int newType, int oldBass, int newBass)
{
    if (notes.empty())
        return;

    // This must precede the root change, as it finds each note's degree by its distance from the
    // old root.
    changeChordType (notes, oldRoot, oldType, newType);

    // Roots are pitch classes, so a change from 0 to 11 is a move of 1 down, not 11 up.
    if (newRoot != oldRoot)
        changeRoot (notes, shortestMove (newRoot - oldRoot));

    // If both chords have their root in the bass, the lowest note has already moved with the root.
    // A negative newBass leaves it alone as well.
    if (newBass >= 0 && (oldBass != oldRoot || newBass != newRoot))
        changeBass (notes, newBass);
}

RiffNoteList RiffTransposer::collectStringNotesInRange (TickRange range) const
{
    RiffNoteList notes;

    for (int string = 0; string < numRiffStrings; ++string)
        std::ranges::copy (context.getRiff().getStringTrack (string).getNotesBeginningIn (range),
                           std::back_inserter (notes));

    return notes;
}

//==============================================================================
void RiffTransposer::changeChordType (const RiffNoteList& notes, int root, int oldType, int newType)
{
    // All are picked before any moves, or a note could land on another degree and move again.
    std::vector<std::pair<RiffNoteList, int>> moves;

    for (size_t degree = 0; degree < numDegrees; ++degree)
    {
        const auto step = getScaleStep (oldType, degree);

        // From major to minor, degrees 2, 5 and 6 each get -1. Notes outside the old scale fall
        // into no group and stay.
        if (const auto delta = getScaleStep (newType, degree) - step; delta != 0)
            moves.emplace_back (
                select (notes, [&] (const QARiffNote& note) { return pitchClassOf (note.getPitch() - root) == step; }),
                delta);
    }

    for (const auto& [group, delta] : moves)
    {
        // Passed one at a time, so that a harmonic that has to change octave does not take the
        // others with it.
        for (const auto& harmonic : collectHarmonicNotes (group))
            moveHarmonicNotes ({ harmonic }, delta);

        moveNotesWithStrings (select (group, std::not_fn (&QARiffNote::isHarmonic)), delta);
    }
}

void RiffTransposer::changeRoot (const RiffNoteList& notes, int delta)
{
    const auto isFretted = [] (const QARiffNote& note) { return ! note.isHarmonic() && note.string > 0; };
    const auto fretted = select (notes, isFretted);

    // Harmonics and notes on string 0 take no part in the fingering that is kept below, and find
    // their places by themselves.
    moveNotes (select (notes, std::not_fn (isFretted)), delta);

    // The fingering is kept if at all possible: along the strings for a short move, else across them.
    if (fretted.empty() || (std::abs (delta) < semitonesPerString && moveNotesKeepingStrings (fretted, delta))
        || moveNotesByStringShift (fretted, delta))
        return;

    moveNotesWithStrings (fretted, delta, Restring::onlyIfNeeded);
}

// Needs at least one note, which transposeChordNotes() ensures. It moves all notes at the lowest
// pitch, wherever they lie in the list.
void RiffTransposer::changeBass (const RiffNoteList& notes, int bass)
{
    constexpr int ceilingOfALoneBass = 42;

    const auto lowest = std::ranges::min (notes, {}, &QARiffNote::row)->getPitch();
    const auto above = select (notes, [lowest] (const QARiffNote& note) { return note.getPitch() > lowest; });
    const auto ceiling =
        above.empty() ? ceilingOfALoneBass : std::ranges::min (above, {}, &QARiffNote::row)->getPitch();
    auto delta = shortestMove (bass - pitchClassOf (lowest));

    if (delta == 0)
        return;

    // Keeps the bass from rising above the next higher pitch. With 40 lowest, 43 above it and a
    // bass of 10, delta is 6 and would give 46; an octave less gives 34, taken if the key range
    // reaches that far.
    if (lowest + delta > ceiling && lowest + delta - numPitchClasses >= Key::lowestNote)
        delta -= numPitchClasses;

    moveNotes (select (notes, [lowest] (const QARiffNote& note) { return note.getPitch() == lowest; }), delta);
}

//==============================================================================
void RiffTransposer::moveNotes (const RiffNoteList& notes, int delta)
{
    moveHarmonicNotes (collectHarmonicNotes (notes), delta);
    moveNotesWithStrings (select (notes, std::not_fn (&QARiffNote::isHarmonic)), delta);
}

// The changed delta stays in force for the rest of the list: 3 becomes -9, and a later note with
// no harmonic there turns it back to 3.
void RiffTransposer::moveHarmonicNotes (const RiffNoteList& notes, int delta)
{
    for (const auto& note : notes)
    {
        // The notes that follow go to the other octave too, which keeps the line's shape.
        if (findNaturalHarmonic (note->row + delta) == nullptr)
            delta = octaveNearer (delta);

        edits.moveNotesToPitches ({ note }, {}, delta, 0);
    }
}

void RiffTransposer::moveNotesWithStrings (const RiffNoteList& notes, int delta, Restring restring)
{
    auto unplaced = notes;

    // Notes that find no string at delta get a second try in the other octave. Those that fail
    // there too are not moved.
    for (const auto attempt : { delta, octaveNearer (delta) })
    {
        RiffNoteList placed;
        std::vector<int> strings;

        // The exchange empties the list before the loop, which then refills it with the notes that
        // fail this attempt.
        for (const auto& note : std::exchange (unplaced, {}))
        {
            const auto pitch = note->getPitch() + attempt;
            const auto stays = restring == Restring::onlyIfNeeded && attempt == delta && canPlay (note->string, pitch);
            const auto string = stays ? note->string : findMovedString (context, note->string, pitch, attempt);

            (string != noString ? placed : unplaced).push_back (note);

            // Keeps strings parallel to placed, with one entry for each placed note.
            if (string != noString)
                strings.push_back (string);
        }

        edits.moveNotesToPitches (placed, strings, attempt, 0);
    }
}

bool RiffTransposer::moveNotesByStringShift (const RiffNoteList& notes, int delta)
{
    // The first note alone chooses the shift, and tryToMove() then tests it on all the others. The
    // list must not be empty.
    for (const auto attempt : { delta, octaveNearer (delta) })
        if (const auto shift = findStringShift (*notes.front(), attempt);
            shift != 0 && tryToMove (notes, attempt, shift))
            return true;

    return false;
}

// Tests every note before it moves any, so a failure leaves the riff as it was and the caller can
// try another fingering.
bool RiffTransposer::tryToMove (const RiffNoteList& notes, int delta, int stringShift)
{
    std::vector<int> strings;

    for (const auto& note : notes)
    {
        strings.push_back (note->string + stringShift);

        if (! canPlay (strings.back(), note->getPitch() + delta))
            return false;
    }

    edits.moveNotesToPitches (notes, strings, delta, 0);
    return true;
}

//==============================================================================
bool RiffTransposer::canTranspose (const RiffNoteList& notes, int semitones)
{
    // Notes of other kinds never prevent a move, as they have no pitch row to leave.
    return std::ranges::none_of (notes,
                                 [semitones] (const NotePtr& note) {
                                     return note->kind == NoteKind::tone
                                            && ! juce::isPositiveAndBelow (note->row + semitones, Row::numPitches);
                                 });
}

void RiffTransposer::transposeNotes (const RiffNoteList& notes, int semitones)
{
    const auto strings = computeMovedStrings (
        context, notes, semitones, [semitones] (const QARiffNote& note, size_t) { return note.getPitch() + semitones; },
        [] (const QARiffNote& note, size_t) { return note.string; });

    edits.moveNotesToPitches (notes, strings, semitones, 0);
}

// Looks towards higher strings for a move up and lower ones for a move down, and returns 0 if none
// can play the pitch. String 0 is left out.
int RiffTransposer::findStringShift (const QARiffNote& note, int delta) const
{
    const auto direction = delta > 0 ? 1 : -1;
    // How far the hand moves along the neck. With strings five semitones apart, a move of 7 costs
    // 2 frets on the next string and 3 on the one after, so the shift is 1.
    const auto fretChange = [&] (int shift) {
        return std::abs (delta
                         - (context.openStringPitch (note.string + shift) - context.openStringPitch (note.string)));
    };

    auto best = 0;

    for (auto shift = direction; note.string + shift >= 1 && note.string + shift <= highestRiffString;
         shift += direction)
        if (canPlay (note.string + shift, note.getPitch() + delta)
            && (best == 0 || fretChange (shift) < fretChange (best)))
            best = shift;

    return best;
}

bool RiffTransposer::canPlay (int string, int pitch) const
{
    return context.isValidPosition (string, pitch - context.openStringPitch (string));
}

//==============================================================================
bool transposeChordBlock (RiffEditController& edits, const ChordBlockPtr& block, const Chord& edited)
{
    const auto& blocks = edits.getContext().getRiff().getChordBlocks();

    // Tested before the transaction begins, so that a call without effect leaves no undo step. The
    // null test has to come first.
    if (block == nullptr || block->chord == edited || std::ranges::find (blocks, block) == blocks.end())
        return false;

    edits.beginNewTransaction (ChordStep::transpose, true);

    RiffTransposer transposer (edits);
    // A copy, because updateChordBlock() replaces the block's chord below.
    const auto old = block->chord;
    transposer.transposeChordNotes (transposer.collectStringNotesInRange (block->getSpan()), old.getRoot(),
                                    edited.getRoot(), old.getType(), edited.getType(), old.getBass(), edited.getBass());
    edits.updateChordBlock (block, edited);
    return true;
}

} // namespace zevrin
