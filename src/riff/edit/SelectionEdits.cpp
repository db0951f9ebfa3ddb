// The part of RiffEditController that takes a selection whole, as the pages send it: a duplicate of the notes and of
// what travels with them, their removal and their quantise, and a property that a group of notes takes from its
// first.

#include "riff/edit/RiffEditController.h"
#include "riff/edit/RiffStepNames.h"

namespace zevrin
{
namespace
{
/** The fields that change by the difference from the first note's; the others are set as they are given. */
bool isRelative (NoteField field) noexcept
{
    return field == NoteField::pitchRow || field == NoteField::velocity || field == NoteField::fret
           || field == NoteField::offVelocity;
}

// Decides which kinds of note a field reaches. Velocity is the one field that all kinds take; a
// field not listed reaches none, so setNotesProperty() then finds no leader and returns false.
bool appliesTo (NoteField field, const QARiffNote& note) noexcept
{
    switch (field)
    {
        case NoteField::pitchRow:
        case NoteField::fret:
        case NoteField::offVelocity:
        case NoteField::legato:
        case NoteField::articulation: return note.kind == NoteKind::tone;
        case NoteField::velocity: return true;
        case NoteField::fxKind: return note.kind == NoteKind::fx;
        case NoteField::legatoType: return note.kind == NoteKind::legato;
        default: return false;
    }
}

bool hasPoints (const RiffEditController::CarriedElements& carried) noexcept
{
    // A lane may be listed with no points, so the presence of lanes alone proves nothing.
    return std::ranges::any_of (carried.lanes, [] (const auto& lane) { return ! lane.second.empty(); });
}

int readField (NoteField field, const QARiffNote& note) noexcept
{
    // The row is read directly. Every other field is cast, so the values of NoteField must agree
    // with those of NoteProperty.
    return field == NoteField::pitchRow ? note.row : note.getProperty (static_cast<NoteProperty> (field));
}
} // namespace

bool RiffEditController::setNotesProperty (RiffNoteList notes, NoteField field, int value, bool absoluteVelocity)
{
    // The first note that has the property leads, which is the first note unless kinds are mixed.
    const auto leader =
        std::ranges::find_if (notes, [field] (const NotePtr& note) { return appliesTo (field, *note); });

    if (leader == notes.end())
        return false;

    // Worked out once, before the loop changes the leader. If the leader's row is 60 and the value
    // 64, the delta is 4, and a note at 55 goes to 59, which keeps the intervals of the group.
    const auto delta = isRelative (field) ? value - readField (field, **leader) : 0;
    // Each performed action gives a new revision, so comparing it at the end tells whether any of
    // the setters below did something.
    const auto before = getRevision();

    for (const auto& note : notes)
    {
        if (! appliesTo (field, *note))
            continue;

        switch (field)
        {
            case NoteField::pitchRow: setNotePitch (note, note->row + delta); break;
            // With the absolute flag each note gets the value itself. Without it, a leader raised
            // from 80 to 90 takes a note at 60 to 70.
            case NoteField::velocity: setNoteVelocity (note, absoluteVelocity ? value : note->velocity + delta); break;
            case NoteField::fxKind: setFxType (note, value); break;
            case NoteField::legatoType: setLegatoType (note, value); break;
            // This setter takes the difference, whereas the other relative fields are given the
            // finished value.
            case NoteField::fret: shiftNoteFret (note, delta); break;
            // asTone() is used without a check because appliesTo() lets only tones through for
            // this field.
            case NoteField::offVelocity: setNoteOffVelocity (note, note->asTone()->offVelocity + delta); break;
            case NoteField::legato: setSlideOut (note, value); break;
            case NoteField::articulation: pickArticulation (note, value); break;
            default: break;
        }
    }

    return getRevision() != before;
}

RiffEditController::MovedElements RiffEditController::duplicateElements (const RiffNoteList& notes,
                                                                         const CarriedElements& carried,
                                                                         std::function<void (int)> applyMeasures)
{
    const auto distance = duplicateDistance (notes, carried);

    // Leaves before anything is cloned or a transaction is begun.
    if (distance == 0)
        return {};

    auto& pools = context.getPools();
    MovedElements copies;

    for (const auto& note : notes)
        copies.notes.push_back (note->clone (pools));

    for (const auto& [lane, points] : carried.lanes)
    {
        // An empty lane must not reach the copies: the step name below counts lanes, not points,
        // and would gain "CC" for nothing.
        if (points.empty())
            continue;

        // The reference stays valid through the inner loop, since the next lane is added only
        // after it.
        auto& copied = copies.carried.lanes.emplace_back (lane, PointList {}).second;

        for (const auto& point : points)
            copied.push_back (point->clone (pools));
    }

    for (const auto& block : carried.chordBlocks)
        copies.carried.chordBlocks.push_back (block->duplicate (pools));

    // Begun before the copies are added, so that they are recorded under this name. Notes and
    // points without chord blocks give "Duplicate Notes & CC".
    beginNewTransaction (RiffStep::makeName (RiffStep::duplicate, ! copies.notes.empty(),
                                             ! copies.carried.lanes.empty(), ! copies.carried.chordBlocks.empty()),
                         true);
    addCopies (copies.notes, copies.carried, distance, std::move (applyMeasures));
    return copies;
}

TickRange RiffEditController::deleteElements (const RiffNoteList& notes, const CarriedElements& carried)
{
    // Chords come before points here, as in "Delete Notes & Chords & CC", while cutElements()
    // names them the other way round: "Cut Notes & CC & Chords".
    return removeElements (
        makeStepName (StepName::deleteVerb, ! notes.empty(), ! carried.chordBlocks.empty(), hasPoints (carried)), notes,
        carried);
}

TickRange RiffEditController::cutElements (const RiffNoteList& notes, const CarriedElements& carried)
{
    return removeElements (
        RiffStep::makeName (RiffStep::cut, ! notes.empty(), hasPoints (carried), ! carried.chordBlocks.empty()), notes,
        carried);
}

TickRange RiffEditController::quantizeElements (const RiffNoteList& notes,
                                                const CarriedElements& carried,
                                                std::span<const int> groovePositions)
{
    const auto withPoints = hasPoints (carried);

    // Chord blocks are not quantised, so a selection of nothing else ends here without a
    // transaction.
    if (notes.empty() && ! withPoints)
        return {};

    beginNewTransaction (RiffStep::makeName (RiffStep::quantize, ! notes.empty(), withPoints, false), true);

    for (const auto& [lane, points] : carried.lanes)
        quantizeControlPoints (points, groovePositions);

    // The range covers the notes alone. With only points selected it is empty although their
    // quantise has been called, so an empty result does not mean that nothing was done.
    return notes.empty() ? TickRange {} : quantizeNotes (notes, true, groovePositions);
}

TickRange RiffEditController::removeElements (const juce::String& stepName,
                                              const RiffNoteList& notes,
                                              const CarriedElements& carried)
{
    if (notes.empty() && carried.isEmpty())
        return {};

    // One transaction is opened ahead of the three kinds of removal, so that they can be taken
    // back together. It is forced, since two deletes in a row may carry the same name and would
    // otherwise run into one step.
    beginNewTransaction (stepName, true);
    TickRange removed;

    if (! notes.empty())
        removed = deleteNotes (notes);

    for (const auto& [lane, points] : carried.lanes)
        if (! points.empty())
            deleteControlPoints (lane, points);

    if (! carried.chordBlocks.empty())
        deleteChordBlocks (carried.chordBlocks);

    // Only deleteNotes() contributes to this range; removed points and chord blocks do not widen
    // it.
    return removed;
}

} // namespace zevrin
