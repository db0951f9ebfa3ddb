#pragma once

#include "riff/actions/NoteAction.h"

namespace zevrin
{

constexpr int maxNoteVelocity = 127;

/** The velocity that stands for the sample layer of `velocity`; 0 and 127 stand for themselves. */
int velocityLayerFor (int velocity) noexcept;

/** The nearest multiple of ten, to which a drag of velocities keeps with Shift held; the pencil keeps to the sample
    layers instead (see velocityLayerFor()). Not kept within the velocity range: 127 goes to 130.
*/
int roundVelocityToTens (int velocity) noexcept;

/** What NotePropertyChangeAction and GroupNotesPropertyChangeAction change: a NoteProperty, or one of two more. */
enum class NoteField
{
    mute,
    pitchRow,
    begin = static_cast<int> (NoteProperty::begin),
    end = static_cast<int> (NoteProperty::end),
    velocity = static_cast<int> (NoteProperty::velocity),
    fxKind = static_cast<int> (NoteProperty::fxKind),
    legatoType = static_cast<int> (NoteProperty::legatoType),
    fret = static_cast<int> (NoteProperty::fret),
    offVelocity = static_cast<int> (NoteProperty::offVelocity),
    legato = static_cast<int> (NoteProperty::legato),
    articulation = static_cast<int> (NoteProperty::articulation)
};

/** Marks an amount as the limit of a random offset that is drawn for each note. */
struct RandomOffset
{
    int limit;
};

struct NoteAddAction final : NoteAction
{
    NoteAddAction (RiffContext& owner, NotePtr note) : NoteAction (owner, { std::move (note) }, Membership::add) {}
};

struct NoteDelAction final : NoteAction
{
    NoteDelAction (RiffContext& owner, NotePtr note) : NoteAction (owner, { std::move (note) }, Membership::remove) {}
};

struct GroupNoteAddAction final : NoteAction
{
    GroupNoteAddAction (RiffContext& owner, RiffNoteList notes) : NoteAction (owner, std::move (notes), Membership::add)
    {
    }
};

struct GroupNoteDelAction final : NoteAction
{
    GroupNoteDelAction (RiffContext& owner, RiffNoteList notes)
        : NoteAction (owner, std::move (notes), Membership::remove)
    {
    }
};

/** Applies any rule to a group, and keeps the notes that it changes. */
struct GroupNotesRuleAction final : NoteAction
{
    GroupNotesRuleAction (RiffContext&, RiffNoteList, const Edit&);
};

/** Sets one field of some notes, and whatever must follow it:

    - a pitch row finds a string that has it, and a fret moves the note to the row of its new pitch;
    - legato lengthens a note into the next on its string, and no legato shortens it to that note's begin;
    - a note that stops being a natural harmonic is fretted again;
    - a tone note's new velocity brings the articulation that sounds at it, where two share a key.
*/
class NoteFieldAction : public NoteAction
{
protected:
    using ValueFor = std::function<int (int present, size_t index)>;
    NoteFieldAction (RiffContext&, const RiffNoteList&, NoteField, const ValueFor&);
};

template <NoteField field>
struct NotePropertyChangeAction final : NoteFieldAction
{
    NotePropertyChangeAction (RiffContext& owner, NotePtr note, int value)
        : NoteFieldAction (owner, { std::move (note) }, field, [value] (int, size_t) { return value; })
    {
    }
};

/** The value as the field can hold it: a velocity within 0..127, anything else as it is. */
int limitFieldValue (NoteField, int value) noexcept;
int offsetFieldValue (NoteField, int value, int delta) noexcept;
int humanizeVelocity (int velocity, RandomOffset) noexcept;

template <NoteField field>
struct GroupNotesPropertyChangeAction final : NoteFieldAction
{
    /** Velocities stay within 0..127. */
    GroupNotesPropertyChangeAction (RiffContext& owner, const RiffNoteList& notes, int delta)
        : NoteFieldAction (
            owner, notes, field, [delta] (int value, size_t) { return offsetFieldValue (field, value, delta); })
    {
    }

    /** One value for each note; velocities kept within 0..127. */
    GroupNotesPropertyChangeAction (RiffContext& owner, const RiffNoteList& notes, std::span<const int> values)
        : NoteFieldAction (owner,
                           notes,
                           field,
                           [values] (int value, size_t index)
                           { return index < values.size() ? limitFieldValue (field, values[index]) : value; })
    {
    }

    /** Never silences a note. */
    GroupNotesPropertyChangeAction (RiffContext& owner,
                                    const RiffNoteList& notes,
                                    RandomOffset offset) requires (field == NoteField::velocity)
        : NoteFieldAction (
            owner, notes, field, [offset] (int value, size_t) { return humanizeVelocity (value, offset); })
    {
    }
};

/** Gives each note the velocity that a straight line has at its begin, and a tone note the articulation that sounds at
    it, as NoteFieldAction does.
*/
struct GroupElementsVelocityChangeAction final : NoteAction
{
    GroupElementsVelocityChangeAction (
        RiffContext&, RiffNoteList, TickRange line, int startVelocity, int endVelocity, bool snapToLayers);
};

/** The caller keeps the note inside the riff. */
struct NoteMoveXAction final : NoteAction
{
    NoteMoveXAction (RiffContext&, NotePtr, int delta);
};

class GroupNotesMoveXAction final : public NoteAction
{
public:
    /** The caller keeps the notes inside the riff. */
    GroupNotesMoveXAction (RiffContext&, RiffNoteList, int delta);

    /** The notes stay inside the riff, and at least one tick long. */
    GroupNotesMoveXAction (RiffContext&, RiffNoteList, RandomOffset);

    GroupNotesMoveXAction (RiffContext&, RiffNoteList, StretchRatio);

private:
    GroupNotesMoveXAction (RiffContext&, const Edit&, RiffNoteList);
};

} // namespace zevrin
