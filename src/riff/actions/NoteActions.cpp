/*
 * Turns edits of notes into new states: single fields, velocity lines, shifts, stretches and
 * random offsets. The helpers work on a NoteState copy while the action is being constructed and
 * look at the riff as it stands then, so later redos repeat the same result. Setting one field can
 * change others, since pitch, string and fret move together and velocity can choose the
 * articulation.
 */
#include "riff/actions/NoteActions.h"

#include "engine/SharedRandom.h"
#include "riff/actions/PitchActions.h"

namespace zevrin
{
namespace
{

/** On its own string if that has the pitch, else on the nearest that has. */
void setPitchRow (const RiffContext& context, NoteState& note, int row)
{
    // A negative result means that no string was found, and highestRiffString stands in. The fret
    // is the distance from the open string: pitch 45 on a string open at 40 is fret 5. place()
    // still has the last word and may leave the note as it was.
    const auto pitch = Row::toPitch (row);
    const auto found = findStringForPitch (context, pitch >= context.openStringPitch (note.string), note.string, pitch);
    const auto string = found >= 0 ? found : highestRiffString;

    note.place (context, { string, pitch - context.openStringPitch (string) });
}

void setLegato (const RiffData& riff, NoteState& note, int legatoKind)
{
    constexpr int leadIn = 20; // ticks by which a note overlaps the one that it leads into

    note.legato = legatoKind;
    // Searching from one tick after the note's own begin skips the note itself. The neighbour is
    // read from the riff, so it shows its old position even if the same action edits it.
    const auto next = riff.getStringTrack (note.string).lowerBound (note.begin + 1);

    if (next == nullptr)
        return;

    // With the next note at 480, removing the legato trims an end of 500 to 480 but leaves one of
    // 300 alone. Setting a legato moves the end to 500, unless it already reaches legatoTolerance
    // or more past 480. Without a next note, only the kind is stored.
    if (legatoKind == LegatoKind::none)
        note.end = std::min (note.end, next->begin);
    else if (legatoKind > LegatoKind::none && note.end < next->begin + QARiffNote::legatoTolerance)
        note.end = next->begin + leadIn;
}

void setArticulation (const RiffContext& context, NoteState& note, int articulation)
{
    // Read before the articulation is overwritten, because isHarmonic() looks at that field. A
    // note that stops being a natural harmonic gets its string and fret worked out anew from its
    // row.
    const auto wasHarmonic = note.isHarmonic();
    note.articulation = articulation;

    if (wasHarmonic && ! note.isHarmonic())
        setPitchRow (context, note, note.row);
}

/** A tone note's articulation follows its velocity where two of them share a key; see articulationForVelocity(). */
void setVelocity (const RiffContext& context, NoteState& note, int velocity)
{
    note.velocity = velocity;

    if (note.isTone())
        note.articulation = context.articulationForVelocity (note.articulation, velocity);
}

int getField (NoteState& note, NoteField field)
{
    switch (field)
    {
        case NoteField::mute: return note.muted ? 1 : 0;
        case NoteField::pitchRow: return note.row;
        // Mute and pitch row are not properties. The other NoteField values are cast, so they must
        // match those of NoteProperty.
        default: return note[static_cast<NoteProperty> (field)];
    }
}

// Fields that drag others along go through their helpers, and the rest are stored as given. A new
// fret keeps the string and moves the row; a new pitch row may change the string as well.
void setField (const RiffContext& context, NoteState& note, NoteField field, int value)
{
    if (field == NoteField::mute)
        note.muted = value != 0;
    else if (field == NoteField::pitchRow)
        setPitchRow (context, note, value);
    else if (field == NoteField::fret)
        note.place (context, { note.string, value });
    else if (field == NoteField::legato && note.isTone())
        setLegato (context.getRiff(), note, value);
    else if (field == NoteField::articulation)
        setArticulation (context, note, value);
    else if (field == NoteField::velocity)
        setVelocity (context, note, value);
    else
        note[static_cast<NoteProperty> (field)] = value;
}

int velocityOnLine (int tick, TickRange line, int startVelocity, int endVelocity) noexcept
{
    // A line from tick 0 to 100 and velocity 40 to 100 gives 70 at tick 50. A line of no length
    // gives the start velocity instead of dividing by zero, and ticks beyond its ends follow the
    // slope until the clamp stops them.
    const auto along =
        line.getLength() != 0 ? static_cast<float> (tick - line.begin) / static_cast<float> (line.getLength()) : 0.0f;
    const auto velocity = along * static_cast<float> (endVelocity - startVelocity) + static_cast<float> (startVelocity);
    return static_cast<int> (std::clamp (velocity, 0.0f, static_cast<float> (maxNoteVelocity)));
}

// The length survives unless a limit cuts it, and one tick always remains. With lastTick 959, a
// note at 940 to 1000 shifted by 30 ends up at 959 to 960. lastTick must not be negative, as
// std::clamp needs ordered bounds.
void humanizePosition (NoteState& note, RandomOffset offset, int lastTick) noexcept
{
    note.shift (nextSharedRandomOffset (offset.limit));
    note.begin = std::clamp (note.begin, 0, lastTick);
    note.end = std::max (std::min (note.end, lastTick), note.begin + 1);
}

} // namespace

int velocityLayerFor (int velocity) noexcept
{
    struct Layer
    {
        int lowest, highest, velocity;
    };

    // The ranges are inclusive, so 50 becomes 60 and 126 becomes 127. Values outside them, such as
    // 0 and 127, are returned unchanged.
    constexpr Layer layers[] { { 1, 31, 30 }, { 32, 63, 60 }, { 64, 95, 80 }, { 96, 125, 100 }, { 126, 126, 127 } };

    for (const auto& layer : layers)
        if (velocity >= layer.lowest && velocity <= layer.highest)
            return layer.velocity;

    return velocity;
}

int roundVelocityToTens (int velocity) noexcept
{
    return juce::roundToInt (static_cast<float> (velocity) * 0.1f) * 10;
}

// Only velocity is limited here; a value for another field passes through as it is.
int limitFieldValue (NoteField field, int value) noexcept
{
    return field == NoteField::velocity ? std::clamp (value, 0, maxNoteVelocity) : value;
}

int offsetFieldValue (NoteField field, int value, int delta) noexcept
{
    return limitFieldValue (field, value + delta);
}

// The lower bound is 1, not the 0 of limitFieldValue(), so a random offset cannot bring a note
// down to zero.
int humanizeVelocity (int velocity, RandomOffset offset) noexcept
{
    return std::clamp (velocity + nextSharedRandomOffset (offset.limit), 1, maxNoteVelocity);
}

GroupNotesRuleAction::GroupNotesRuleAction (RiffContext& owner, RiffNoteList notes, const Edit& rule)
    : NoteAction (owner, std::move (notes), rule)
{
    // Dropping comes first so that the reported range covers just the notes that the rule changed.
    dropUnchanged();
    reportOldAndNewPlaces();
}

// The callback gets the note's present value and its index in the list, once per note and only
// during construction, which is why capturing it by reference is enough. Its result is not limited
// here.
NoteFieldAction::NoteFieldAction (RiffContext& owner,
                                  const RiffNoteList& notes,
                                  NoteField field,
                                  const ValueFor& valueFor)
    : NoteAction (owner,
                  notes,
                  [&] (NoteState& note, size_t index)
                  { setField (owner, note, field, valueFor (getField (note, field), index)); })
{
    allowCoalescing();

    // The reported range depends on the field: begin and end cover all the notes, old and new,
    // while mute covers the tones alone, or { 0, 0 } where there are none. Other fields report
    // nothing here.
    if (field == NoteField::begin || field == NoteField::end)
        reportOldAndNewPlaces();
    else if (field == NoteField::mute)
        setChangedRange (getToneRange().isEmpty() ? TickRange { 0, 0 } : getToneRange());
}

GroupElementsVelocityChangeAction::GroupElementsVelocityChangeAction (
    RiffContext& owner, RiffNoteList notes, TickRange line, int startVelocity, int endVelocity, bool snapToLayers)
    : NoteAction (owner,
                  std::move (notes),
                  [=, &owner] (NoteState& note, size_t)
                  {
                      // Each note takes the line's value at its begin, however long it is.
                      // Snapping comes after that, so a 70 on the line becomes 80.
                      const auto velocity = velocityOnLine (note.begin, line, startVelocity, endVelocity);
                      setVelocity (owner, note, snapToLayers ? velocityLayerFor (velocity) : velocity);
                  })
{
    allowCoalescing();
}

NoteMoveXAction::NoteMoveXAction (RiffContext& owner, NotePtr note, int delta)
    : NoteAction (owner, { std::move (note) }, [delta] (NoteState& state, size_t) { state.shift (delta); })
{
    allowCoalescing();
    reportOldAndNewPlaces();
}

GroupNotesMoveXAction::GroupNotesMoveXAction (RiffContext& owner, const Edit& move, RiffNoteList notes)
    : NoteAction (owner, std::move (notes), move)
{
    allowCoalescing();
    reportOldAndNewPlaces();
}

GroupNotesMoveXAction::GroupNotesMoveXAction (RiffContext& owner, RiffNoteList notes, int delta)
    : GroupNotesMoveXAction (
        owner, [delta] (NoteState& note, size_t) { note.shift (delta); }, std::move (notes))
{
}

// The offset is drawn separately for each note, so their spacing changes. It is drawn during
// construction and kept in the states, so redo does not roll again. Passing the length less one
// lets an end reach the riff's length at most.
GroupNotesMoveXAction::GroupNotesMoveXAction (RiffContext& owner, RiffNoteList notes, RandomOffset offset)
    : GroupNotesMoveXAction (
        owner,
        [&] (NoteState& note, size_t) { humanizePosition (note, offset, owner.getLength() - 1); },
        std::move (notes))
{
}

// Absolute ticks are scaled, so a selection that starts later than tick 0 moves as well as
// stretches.
GroupNotesMoveXAction::GroupNotesMoveXAction (RiffContext& owner, RiffNoteList notes, StretchRatio ratio)
    : GroupNotesMoveXAction (
        owner,
        [ratio] (NoteState& note, size_t)
        {
            note.begin = ratio.scale (note.begin);
            note.end = ratio.scale (note.end);
        },
        std::move (notes))
{
}

} // namespace zevrin
