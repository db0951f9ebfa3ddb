// The part of RiffEditController that adds, removes, moves and changes the notes that it is given.

#include "riff/edit/RiffEditController.h"

namespace zevrin
{

TickRange RiffEditController::addNote (NotePtr note)
{
    return editNotes<NoteAddAction> (std::move (note));
}

TickRange RiffEditController::deleteNote (NotePtr note)
{
    return editNotes<NoteDelAction> (std::move (note));
}

TickRange RiffEditController::deleteNotes (const RiffNoteList& notes)
{
    return editNotes<GroupNoteDelAction> (notes);
}

TickRange RiffEditController::addNotes (RiffNoteList notes)
{
    return perform<GroupNoteAddAction> (std::move (notes));
}

NotePtr RiffEditController::insertNote (int row, int tick)
{
    return insertCreatedNote (tick,
                              [&] (int begin, int velocity) { return context.createNoteAtRow (begin, velocity, row); });
}

NotePtr RiffEditController::insertNoteOnString (int string, int fret, int tick)
{
    if (! context.isValidPosition (string, fret))
        return nullptr;

    return insertCreatedNote (tick, [&] (int begin, int velocity)
                              { return context.createToneNote (begin, velocity, string, fret); });
}

// Does the work shared by both inserts. A tick at or past the riff's end is refused, and a null
// from `create` is passed on with nothing added. With a grid of 120 and snapping on, a tick of 310
// makes a note from 240 to 360; with snapping off, one from 310 to 430.
NotePtr RiffEditController::insertCreatedNote (int tick, const std::function<NotePtr (int, int)>& create)
{
    if (tick >= context.getLength())
        return nullptr;

    const auto& tools = context.getTools();
    auto note = create (tools.snapEnabled ? context.floorToGrid (tick) : tick, tools.defaultInsertVelocity);

    if (note != nullptr)
    {
        // The length comes from the grid and not from `create`, so the end has to be set before
        // the note is handed to its action.
        note->end = note->begin + context.getGridTicks();
        addNote (note);
    }

    return note;
}

NotePtr RiffEditController::drawNote (int row, int tick)
{
    auto note = insertNote (row, tick);
    reachSlideInto (note);
    return note;
}

NotePtr RiffEditController::drawNoteOnString (int string, int tick)
{
    // The new note repeats the fret of the note found before it on the string, or takes the open
    // string when there is none or it is not a tone note.
    const auto earlier = riff.getStringTrack (string).findNoteBefore (tick, true);
    const auto* earlierTone = earlier != nullptr ? earlier->asTone() : nullptr;
    auto note = insertNoteOnString (string, earlierTone != nullptr ? earlierTone->fret : 0, tick);
    // The insert can return null for a refused position or tick, which reachSlideInto() accepts.
    reachSlideInto (note);
    return note;
}

// Lengthens the tone note before this one on the same string when it has a legato, so that it ends
// `slideReach` ticks after the new note's begin. This also closes a gap between the two. A note
// that already ends more than `slideTouch` ticks past that begin is left as it is.
void RiffEditController::reachSlideInto (const NotePtr& note)
{
    if (note == nullptr || note->kind != NoteKind::tone)
        return;

    const auto previous = riff.getStringTrack (note->string).findNoteBefore (note->begin, false, note.get());
    const auto* previousTone = previous != nullptr ? previous->asTone() : nullptr;

    if (previousTone != nullptr && previousTone->legato != LegatoKind::none
        && previous->end <= note->begin + slideTouch)
        setNoteEnd (previous, note->begin + slideReach);
}

// The velocity is set in any case, the end only if it still lies after the begin once snapped. The
// returned range tells of the end alone, so a default range does not mean that the velocity stayed
// the same.
TickRange RiffEditController::drawNoteOut (const NotePtr& note, int end, int velocity)
{
    setNoteVelocity (note, limitFieldValue (NoteField::velocity, velocity));
    end = snapNoteEdge (false, end);
    return end > note->begin ? setNoteEnd (note, end) : TickRange {};
}

// Moves the given notes themselves before adding them, so they must be notes that the caller can
// give away, not ones that already lie in the riff. The first note of the list lands on `tick` and
// the others keep their distance from it: begins at 480 and 720, pasted at 1920, become 1920 and
// 2160. A note that began before the first one would land before `tick`.
RiffEditController::PlacedNotes RiffEditController::pasteNotes (const RiffNoteList& notes, int tick)
{
    if (notes.empty())
        return {};

    const auto offset = tick - notes.front()->begin;
    auto lastEnd = 0;

    for (const auto& note : notes)
    {
        note->begin += offset;
        note->end += offset;
        // The latest end is not always that of the last note, since an earlier one may ring
        // longer.
        lastEnd = std::max (lastEnd, note->end);
    }

    return { lastEnd, editNotes<GroupNoteAddAction> (notes) };
}

//==============================================================================
TickRange RiffEditController::moveNote (const NotePtr& note, int delta)
{
    return reportChangedRange (perform<NoteMoveXAction> (note, delta));
}

TickRange RiffEditController::moveNotes (const RiffNoteList& notes, int delta)
{
    return reportChangedRange (perform<GroupNotesMoveXAction> (notes, delta));
}

// Runs two actions, the move in time for all the notes and the change of kind for the FX notes
// among them. Without a change of kind the second gets an empty list. The range reported is that
// of the move.
TickRange RiffEditController::moveNotesAndFxKinds (const RiffNoteList& notes, int fxKindDelta, int tickDelta)
{
    RiffNoteList fxNotes;

    if (fxKindDelta != 0)
        std::ranges::copy_if (notes, std::back_inserter (fxNotes),
                              [] (const NotePtr& note) { return note->kind == NoteKind::fx; });

    const auto range = perform<GroupNotesMoveXAction> (notes, tickDelta);
    perform<GroupNotesPropertyChangeAction<NoteField::fxKind>> (fxNotes, fxKindDelta);
    return reportChangedRange (range);
}

// Without a change of pitch this is a plain move in time, which leaves strings and frets out of
// it.
TickRange RiffEditController::moveNotesPitchAndTime (const RiffNoteList& notes, int pitchDelta, int tickDelta)
{
    return pitchDelta == 0 ? moveNotes (notes, tickDelta)
                           : reportChangedRange (perform<GroupPitchNotesMoveAction> (notes, pitchDelta, tickDelta));
}

TickRange RiffEditController::moveNotesToPitches (const RiffNoteList& notes,
                                                  std::span<const int> targetStrings,
                                                  int pitchDelta,
                                                  int tickDelta)
{
    return reportChangedRange (perform<GroupPitchNotesMoveAction> (notes, targetStrings, pitchDelta, tickDelta));
}

TickRange RiffEditController::resizeNotes (const RiffNoteList& notes, int endDelta)
{
    return endDelta == 0
               ? TickRange {}
               : reportChangedRange (perform<GroupNotesPropertyChangeAction<NoteField::end>> (notes, endDelta));
}

TickRange RiffEditController::moveNotesBegin (const RiffNoteList& notes, int beginDelta)
{
    return beginDelta == 0
               ? TickRange {}
               : reportChangedRange (perform<GroupNotesPropertyChangeAction<NoteField::begin>> (notes, beginDelta));
}

// Uses the same action as moveNotes(), with a random offset in place of a fixed delta.
TickRange RiffEditController::humanizeNotePositions (const RiffNoteList& notes, int maxTicks)
{
    return reportChangedRange (perform<GroupNotesMoveXAction> (notes, RandomOffset { maxTicks }));
}

// Needs at least one tone note, and every tone note must stay on a string; notes of other kinds
// have no say. With four strings, a single tone note on string 3 is enough to refuse a delta of 1
// for the whole group.
bool RiffEditController::canMoveAcrossStrings (const RiffNoteList& notes, int stringDelta)
{
    const auto isTone = [] (const NotePtr& note) { return note->kind == NoteKind::tone; };
    const auto staysOnTheStrings = [stringDelta] (const NotePtr& note)
    { return juce::isPositiveAndBelow (note->string + stringDelta, numRiffStrings); };

    return std::ranges::any_of (notes, isTone)
           && std::ranges::all_of (notes,
                                   [&] (const NotePtr& note) { return ! isTone (note) || staysOnTheStrings (note); });
}

// Passes the delta on without checking it against the strings. NoteDrag gives it a shift that has
// been limited already, and canMoveAcrossStrings() answers the question for a delta of any other
// origin.
TickRange RiffEditController::moveNotesToString (const RiffNoteList& notes, int stringDelta, int tickDelta)
{
    return perform<GroupStringNotesMoveAction> (notes, stringDelta, tickDelta);
}

TickRange RiffEditController::forceNotesToStringAndFret (const RiffNoteList& notes,
                                                         std::span<const int> strings,
                                                         std::span<const int> frets)
{
    return perform<GroupStringNotesForceChangeStringAndFret> (notes, strings, frets);
}

// The first note sets the distance: the delta that brings it to `string` is the one asked of the
// others too. Every check comes before the edit, so a refusal leaves all the notes where they
// were. False can also mean that the edit itself gave an empty range.
bool RiffEditController::moveNotesToStringOf (const RiffNoteList& notes, int string)
{
    if (notes.empty() || notes.front()->kind != NoteKind::tone || ! juce::isPositiveAndBelow (string, numRiffStrings))
        return false;

    const auto& first = notes.front();
    const auto delta = string - first->string;
    const auto* sounded = findNaturalHarmonic (first->row);

    // A harmonic needs a string on which its pitch can be sounded, so a string number in range is
    // not enough for it.
    if (first->isHarmonic() && (sounded == nullptr || ! sounded->liesOn (string)))
        return false;

    const auto fretted = [] (const NotePtr& note) { return note->kind == NoteKind::tone && ! note->isHarmonic(); };
    const auto staysOnTheStrings = [delta] (const NotePtr& note)
    { return juce::isPositiveAndBelow (note->string + delta, numRiffStrings); };

    // Only fretted notes are held to the delta here. Harmonics are left out, and the action is
    // given `string` besides the delta.
    if (! std::ranges::all_of (notes,
                               [&] (const NotePtr& note) { return ! fretted (note) || staysOnTheStrings (note); }))
        return false;

    return ! editNotes<GroupStringNotesChangeAction> (notes, delta, string).isEmpty();
}

bool RiffEditController::fingerNote (const NotePtr& note, StringAndFret press)
{
    const auto* tone = note->asTone();

    if (tone == nullptr || ! juce::isPositiveAndBelow (press.string, numRiffStrings))
        return false;

    // Both branches below only prepare the rule, and return before any action exists if the press
    // does not fit the note. A refused fingering therefore changes nothing.
    GroupNotesRuleAction::Edit finger;

    if (tone->isHarmonic())
    {
        // The press is turned into the row that it would sound, and then the harmonic of that row
        // is asked whether it sounds at this very press. A place on the neck without a natural
        // harmonic fails one of the two tests.
        const auto row = Row::ofPitch (context.getHarmonicPitch (press.string, press.fret));

        if (const auto* sounded = findNaturalHarmonic (row); sounded == nullptr || ! sounded->soundsAt (press))
            return false;

        // A harmonic keeps its row as its fret.
        finger = [row, press] (NoteState& state, size_t)
        {
            state.row = state.fret = row;
            state.string = press.string;
        };
    }
    else
    {
        if (! context.isValidPosition (press.string, press.fret))
            return false;

        finger = [this, press] (NoteState& state, size_t) { state.place (context, press); };
    }

    return ! editNotes<GroupNotesRuleAction> (RiffNoteList { note }, finger).isEmpty();
}

//==============================================================================
TickRange RiffEditController::setNoteBegin (const NotePtr& note, int tick)
{
    // An unchanged tick returns before an action is made, so that it adds nothing to the history.
    // setNoteEnd() keeps to the same rule.
    return tick == note->begin ? TickRange {} : editNotes<NotePropertyChangeAction<NoteField::begin>> (note, tick);
}

TickRange RiffEditController::setNoteEnd (const NotePtr& note, int tick)
{
    return tick == note->end ? TickRange {} : editNotes<NotePropertyChangeAction<NoteField::end>> (note, tick);
}

// Limits a value to the range of its field, with both ends included: a pitch row of -3 becomes 0.
// Fields without a case, such as begin and end, come back as they are, so their limits have to be
// kept by the callers.
int RiffEditController::keepInRange (NoteField field, int value) noexcept
{
    switch (field)
    {
        case NoteField::pitchRow: return std::clamp (value, 0, Row::numPitches - 1);
        case NoteField::velocity:
        case NoteField::offVelocity: return std::clamp (value, 0, maxNoteVelocity);
        case NoteField::fxKind: return std::clamp (value, 0, FxKind::count - 1);
        case NoteField::legatoType: return std::clamp (value, 0, LegatoType::buzz);
        case NoteField::articulation: return std::clamp (value, 0, RiffArticulation::count - 1);
        default: return value;
    }
}

TickRange RiffEditController::setNotePitch (NotePtr note, int row)
{
    // The limit comes before the comparison, so that a note on the last row that is asked to go
    // higher counts as unchanged and makes no step.
    row = keepInRange (NoteField::pitchRow, row);

    if (row == note->row
        || ! perform (std::make_unique<NotePropertyChangeAction<NoteField::pitchRow>> (context, note, row)))
        return {};

    return reportChangedRange (note->getSpan());
}

TickRange RiffEditController::setNoteMute (const NotePtr& note, bool muted)
{
    if (muted == note->muted)
        return {};

    // Notes of every kind are muted, but only a tone note gives back the range of the change; for
    // others the caller gets a default range.
    const auto isTone = note->kind == NoteKind::tone;
    const auto range = perform<NotePropertyChangeAction<NoteField::mute>> (note, muted ? 1 : 0);
    return isTone ? range : TickRange {};
}

TickRange RiffEditController::toggleMuteNotes (const RiffNoteList& notes)
{
    // Each note is flipped by itself, so a group of muted and sounding notes stays mixed, with the
    // roles exchanged.
    auto action = std::make_unique<GroupNotesRuleAction> (context, notes,
                                                          [] (NoteState& note, size_t) { note.muted = ! note.muted; });
    // The range has to be read here, because the next line gives the action away.
    const auto range = action->getToneRange();
    return perform (std::move (action)) ? range : TickRange {};
}

bool RiffEditController::changeNotesVelocity (const RiffNoteList& notes, int delta)
{
    // Compares the velocities that would result and not the delta, so a group that is already at
    // the limit performs no action.
    const auto changes = [delta] (const NotePtr& note)
    { return offsetFieldValue (NoteField::velocity, note->velocity, delta) != note->velocity; };

    return std::ranges::any_of (notes, changes)
           && perform (std::make_unique<GroupNotesPropertyChangeAction<NoteField::velocity>> (context, notes, delta));
}

bool RiffEditController::setNotesVelocities (const RiffNoteList& notes, std::span<const int> velocities)
{
    auto changes = false;

    // Notes and velocities are paired by index as far as the shorter list goes. Values are limited
    // before they are compared, so one beyond the range does not count as a change for a note that
    // is at the limit already.
    for (size_t index = 0; index < std::min (notes.size(), velocities.size()); ++index)
        changes = changes || limitFieldValue (NoteField::velocity, velocities[index]) != notes[index]->velocity;

    return changes
           && perform (
               std::make_unique<GroupNotesPropertyChangeAction<NoteField::velocity>> (context, notes, velocities));
}

bool RiffEditController::dragNotesVelocities (const RiffNoteList& notes,
                                              std::span<const int> startVelocities,
                                              int delta,
                                              bool toTens)
{
    std::vector<int> velocities;

    // Every step is worked out from the velocities at the drag's start, not from the present ones,
    // so that steps and roundings do not add up. From 64, deltas of 5 and then 9 give 69 and then
    // 73, not 78. Values may leave the range here, as setNotesVelocities() limits them when it
    // compares.
    for (const auto start : startVelocities)
        velocities.push_back (toTens ? roundVelocityToTens (start + delta) : start + delta);

    return setNotesVelocities (notes, velocities);
}

void RiffEditController::changeElementsVelocity (
    const RiffNoteList& notes, TickRange line, int startVelocity, int endVelocity, bool snapToLayers)
{
    perform<GroupElementsVelocityChangeAction> (notes, line, startVelocity, endVelocity, snapToLayers);
}

void RiffEditController::humanizeNoteVelocities (const RiffNoteList& notes, int amount)
{
    if (amount != 0)
        perform<GroupNotesPropertyChangeAction<NoteField::velocity>> (notes, RandomOffset { amount });
}

// A fretted note stays on its string, and a shift to a position that is not valid does nothing. A
// harmonic moves by rows instead and may change its string on the way.
void RiffEditController::shiftNoteFret (const NotePtr& note, int delta)
{
    const auto* tone = note->asTone();

    if (tone == nullptr)
        return;

    if (tone->isHarmonic())
    {
        // Kept within the rows; at their end a harmonic that would stay on its string changes nothing.
        const auto row = std::clamp (tone->row + delta, 0, Row::numPitches - 1);
        const std::array strings { -1 }; // the harmonic finds its own string

        // The string counts as well as the row: a harmonic held at the last row still moves if it
        // does not lie on the string chosen for that row.
        if (row != tone->row || chooseHarmonicString (row) != tone->string)
            moveNotesToPitches ({ note }, strings, delta, 0);
    }
    else if (context.isValidPosition (tone->string, tone->fret + delta))
    {
        setNoteFret (note, tone->fret + delta);
    }
}

void RiffEditController::pickArticulation (const NotePtr& note, int articulation)
{
    if (note->kind != NoteKind::tone)
        return;

    // The value is limited first, so that the articulation set, the test for a harmonic and the
    // velocity below all go by the same one.
    const auto chosen = keepInRange (NoteField::articulation, articulation);
    setArticulation (note, chosen);

    // A note that stops being a harmonic is fretted again by its field's action.
    if (chosen == RiffArticulation::naturalHarmonic)
    {
        // A natural harmonic keeps its row as its fret, so the row is passed where a fretted note
        // would give its fret.
        const std::array strings { chooseHarmonicString (note->row) }, frets { note->row };
        forceNotesToStringAndFret ({ note }, strings, frets);
        setSlideOut (note, LegatoKind::none);
    }

    // This runs for every articulation, harmonic or not, and starts from the velocity that the
    // note has now.
    setNoteVelocity (note, velocityForArticulation (chosen, note->velocity, context.getVelocitySplit()));
}

} // namespace zevrin
