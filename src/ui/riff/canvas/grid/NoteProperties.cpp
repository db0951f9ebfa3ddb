// Property edits of the selected notes, as the note detail editors and the velocity control make them: the value is
// meant for the first selected note, and the others change by as much, so that a group keeps its spread.

#include "ui/riff/canvas/grid/RiffMapBase.h"

namespace zevrin
{

namespace
{
/** The properties that change relative to the first note; the others are set as they are given. */
bool isRelative (NoteProperty property) noexcept
{
    return property == NoteProperty::velocity || property == NoteProperty::fret
           || property == NoteProperty::offVelocity;
}

/** Only tone notes have a pitch row of their own, a fret, an off-velocity, a slide-out and an articulation. */
bool appliesTo (int propertyId, const QARiffNote& note) noexcept
{
    switch (propertyId)
    {
        case NotePropertyId::pitchRow:
        case static_cast<int> (NoteProperty::fret):
        case static_cast<int> (NoteProperty::offVelocity):
        case static_cast<int> (NoteProperty::legato):
        case static_cast<int> (NoteProperty::articulation): return note.kind == NoteKind::tone;
        case static_cast<int> (NoteProperty::velocity): return true;
        case static_cast<int> (NoteProperty::fxKind): return note.kind == NoteKind::fx;
        case static_cast<int> (NoteProperty::legatoType): return note.kind == NoteKind::legato;
        default: return false;
    }
}

int readProperty (int propertyId, const QARiffNote& note) noexcept
{
    return propertyId == NotePropertyId::pitchRow ? note.row
                                                  : note.getProperty (static_cast<NoteProperty> (propertyId));
}
} // namespace

void RiffMapBase::setSelectedNotesProperty (int propertyId, int value, bool absoluteVelocity)
{
    const auto& selected = context.selection.getNotes();

    if (selected.empty())
        return;

    // The reference is the first note that has the property, which is the first selected note unless kinds are mixed.
    const auto reference = std::find_if (selected.begin(), selected.end(),
                                         [propertyId] (const NotePtr& note) { return appliesTo (propertyId, *note); });

    if (reference == selected.end())
    {
        afterEdit (false);
        return;
    }

    const auto relative = propertyId == NotePropertyId::pitchRow || isRelative (static_cast<NoteProperty> (propertyId));
    const auto delta = relative ? value - readProperty (propertyId, **reference) : 0;
    const auto notes = selected; // the setters move notes, and the selection is sorted again afterwards
    auto& edits = getEdits();

    for (const auto& note : notes)
    {
        if (! appliesTo (propertyId, *note))
            continue;

        switch (propertyId)
        {
            case NotePropertyId::pitchRow: edits.setNotePitch (note, note->row + delta); break;

            case static_cast<int> (NoteProperty::velocity):
                edits.setNoteVelocity (note, absoluteVelocity ? value : note->velocity + delta);
                break;

            case static_cast<int> (NoteProperty::fxKind): edits.setFxType (note, value); break;
            case static_cast<int> (NoteProperty::legatoType): edits.setLegatoType (note, value); break;
            case static_cast<int> (NoteProperty::fret): edits.shiftNoteFret (note, delta); break;

            case static_cast<int> (NoteProperty::offVelocity):
                edits.setNoteOffVelocity (note, note->asTone()->offVelocity + delta);
                break;

            case static_cast<int> (NoteProperty::legato): edits.setSlideOut (note, value); break;
            case static_cast<int> (NoteProperty::articulation): edits.pickArticulation (note, value); break;
            default: break;
        }
    }

    context.selection.resort();
    afterEdit (propertyId == static_cast<int> (NoteProperty::velocity));
}

} // namespace zevrin
