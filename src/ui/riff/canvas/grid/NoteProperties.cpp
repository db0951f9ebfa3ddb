// Property edits of the selected notes, as the note detail editors and the velocity control make them. Which notes
// take the value, and how, is the edit controller's rule; the grid puts the selection back in order and shows it.

#include "ui/riff/canvas/grid/RiffMapBase.h"

namespace zevrin
{

void RiffMapBase::setSelectedNotesProperty (int propertyId, int value, bool absoluteVelocity)
{
    const auto& selected = context.selection.getNotes();

    if (selected.empty())
        return;

    getEdits().setNotesProperty (selected, static_cast<NoteField> (propertyId), value, absoluteVelocity);
    context.selection.resort();
    afterEdit (propertyId == static_cast<int> (NoteProperty::velocity));
}

} // namespace zevrin
