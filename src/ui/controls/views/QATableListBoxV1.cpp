/*
 * Draws a table whose rows are built here instead of by JUCE, so that a row can stripe itself,
 * follow the mouse and own the components of its cells. The list calls refreshComponentForRow(),
 * which reuses or creates a TableRowComp and calls its update(); that asks the model for cell
 * components and lays them out, and paint() draws the cells that have none. Clicks travel the
 * other way: the row changes the list's selection, then tells the model. A double click and Return
 * both end in openRow().
 */
#include "ui/controls/views/QATableListBoxV1.h"

#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

namespace
{
// Column indices count shown columns alone. getColumnPosition() expects that kind of index, so the
// lookups here must ask for it too.
constexpr bool onlyVisible = true;
// JUCE's header answers 0 when no column lies at a position, so a column must not use 0 as its ID.
constexpr int noColumn = 0;
} // namespace

TableRowComp::TableRowComp (QATableListBoxV1& table) : owner (table)
{
    setRepaintsOnMouseActivity (true);
}

/** The list also makes rows to fill the space below the last one. */
bool TableRowComp::showsRow() const
{
    // Without a model the list counts 0 rows, so true also means that getModel() is not null, and
    // callers rely on that. With 5 rows, 0 to 4 pass, while 5 and the initial -1 fail.
    return row >= 0 && row < owner.getNumRows();
}

// The list recycles its rows while it scrolls, so whatever depends on the row number has to be
// renewed here.
void TableRowComp::update (int newRow, bool isNowSelected)
{
    if (newRow != row || isNowSelected != isSelected)
        repaint();

    row = newRow;
    isSelected = isNowSelected;

    // What is left in `previous` belonged to columns that have gone.
    auto previous = std::exchange (cells, {});
    // A row below the last one gets no columns, so the components of its former cells are deleted
    // on return.
    const auto numColumns = showsRow() ? owner.getHeader().getNumColumns (onlyVisible) : 0;

    for (int i = 0; i < numColumns; ++i)
    {
        const auto columnId = owner.getHeader().getColumnIdOfIndex (i, onlyVisible);

        // release() hands the old component to the model, and the row owns whatever comes back. A
        // model that returns a different one must delete the one it was given. For a new column,
        // previous[columnId] creates an empty entry, so the model gets null.
        if (auto* cell =
                owner.getModel()->refreshComponentForCell (row, columnId, isSelected, previous[columnId].release()))
        {
            cells[columnId].reset (cell);
            addAndMakeVisible (cell);
        }
    }

    // Columns may have moved while the row kept its size, and then JUCE would not call this by
    // itself.
    resized();
}

juce::Component* TableRowComp::getCellComponent (int columnId) const
{
    const auto found = cells.find (columnId);
    return found != cells.end() ? found->second.get() : nullptr;
}

juce::Rectangle<int> TableRowComp::getCellBounds (int columnIndex) const
{
    return owner.getHeader().getColumnPosition (columnIndex).withY (0).withHeight (getHeight());
}

void TableRowComp::resized()
{
    for (const auto& [columnId, cell] : cells)
        cell->setBounds (getCellBounds (owner.getHeader().getIndexOfColumnId (columnId, onlyVisible)));
}

juce::Colour TableRowComp::getBackgroundColour() const
{
    if (isMouseOver())
        return isSelected ? juce::Colour (0xff66d0f4) : Palette::accentTint;

    if (isSelected)
        return juce::Colour (0xffa2e2f6);

    return row % 2 != 0 ? juce::Colour (0xfffafafa) : juce::Colours::white;
}

void TableRowComp::paint (juce::Graphics& g)
{
    auto* model = owner.getModel();

    if (model == nullptr)
        return;

    g.setColour (getBackgroundColour());
    g.fillRect (getLocalBounds().withTrimmedBottom (1));

    if (! showsRow())
        return;

    model->paintRowBackground (g, row, getWidth(), getHeight(), isSelected);

    for (int i = 0; i < owner.getHeader().getNumColumns (onlyVisible); ++i)
    {
        // Undoes the clip and the origin after each cell. Otherwise the next cell's bounds would
        // be measured from this cell's corner.
        const juce::Graphics::ScopedSaveState state (g);
        const auto columnId = owner.getHeader().getColumnIdOfIndex (i, onlyVisible);
        const auto cell = getCellBounds (i);

        if (! cells.contains (columnId) && g.reduceClipRegion (cell))
        {
            g.setOrigin (cell.getPosition());
            model->paintCell (g, row, columnId, cell.getWidth(), cell.getHeight(), isSelected);
        }
    }
}

void TableRowComp::select (const juce::MouseEvent& e, bool isMouseUp)
{
    // The selection changes first, so that cellClicked() already finds the new one.
    owner.selectRowsBasedOnModifierKeys (row, e.mods, isMouseUp);

    if (const auto columnId = owner.getHeader().getColumnIdAtX (e.x); columnId != noColumn && showsRow())
        owner.getModel()->cellClicked (row, columnId, e);
}

void TableRowComp::mouseDown (const juce::MouseEvent& e)
{
    // A press on a selected row may be the start of dragging the selection, so it must not change it yet.
    isDragging = false;
    selectsOnMouseUp = isEnabled() && isSelected;

    if (isEnabled() && ! isSelected)
        select (e, false);
}

void TableRowComp::mouseDrag (const juce::MouseEvent& e)
{
    if (isDragging || ! isEnabled() || ! showsRow() || ! e.mouseWasDraggedSinceMouseDown())
        return;

    auto rows = owner.getSelectedRows();

    // A drag from an unselected row carries that row alone. The end of a range is exclusive, so
    // row 4 becomes { 4, 5 }.
    if (! rows.contains (row))
    {
        rows.clear();
        rows.addRange ({ row, row + 1 });
    }

    const auto description = owner.getModel()->getDragSourceDescription (rows);
    // A void value or an empty string means that the model offers nothing to drag, and it is asked
    // again at the next movement. Once true, the flag keeps the same gesture from starting a
    // second drag.
    isDragging = ! description.isVoid() && ! (description.isString() && description.toString().isEmpty());

    if (isDragging)
        owner.startDragAndDrop (e, rows, description, /* allowDraggingToOtherWindows */ true);
}

void TableRowComp::mouseUp (const juce::MouseEvent& e)
{
    // Completes the press that mouseDown() held back. With rows 2 to 5 selected, a press on 3
    // leaves all four ready to drag, and only a release without movement counts as a click on 3.
    if (selectsOnMouseUp && isEnabled() && ! e.mouseWasDraggedSinceMouseDown())
        select (e, true);
}

void TableRowComp::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (! showsRow())
        return;

    // Opening a row may rebuild the table.
    const SafePointer self (this);
    owner.openRow (row);

    // Even if this component survived, it may now show another row or none, so the row number is
    // checked and read afresh.
    if (self == nullptr || ! showsRow())
        return;

    if (const auto columnId = owner.getHeader().getColumnIdAtX (e.x); columnId != noColumn)
        owner.getModel()->cellDoubleClicked (row, columnId, e);
}

juce::String TableRowComp::getTooltip()
{
    const auto columnId = owner.getHeader().getColumnIdAtX (getMouseXYRelative().x);
    return columnId != noColumn && showsRow() ? owner.getModel()->getCellTooltip (row, columnId) : juce::String();
}

QATableListBoxV1::QATableListBoxV1 (const juce::String& name, QATableListBoxModel* tableModel)
    : juce::TableListBox (name, tableModel)
{
    constexpr int lineHeight = 26;

    setColour (backgroundColourId, juce::Colours::transparentWhite);
    setRowHeight (lineHeight);
    setHeaderHeight (lineHeight);
    setAutoSizeMenuOptionShown (false);
    getViewport()->setScrollBarsShown (/* vertical */ true, /* horizontal */ false, /* scrollsWithoutVertical */ true);
    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

juce::Component* QATableListBoxV1::getCellComponent (int columnId, int row) const
{
    // A row that is scrolled out of view has no component, and the cast passes that null on.
    const auto* rowComponent = dynamic_cast<TableRowComp*> (getComponentForRowNumber (row));
    return rowComponent != nullptr ? rowComponent->getCellComponent (columnId) : nullptr;
}

juce::Component* QATableListBoxV1::refreshComponentForRow (int row, bool isSelected, juce::Component* existing)
{
    // The static_cast holds only while every row comes from createRow(), which subclasses may
    // override with a row derived from TableRowComp. The list takes ownership of the result.
    auto* rowComponent = existing != nullptr ? static_cast<TableRowComp*> (existing) : createRow().release();
    rowComponent->update (row, isSelected);
    return rowComponent;
}

bool QATableListBoxV1::keyPressed (const juce::KeyPress& key)
{
    // With no row or several rows selected, Return is left to the base class.
    if (! key.isKeyCode (juce::KeyPress::returnKey) || getNumSelectedRows() != 1)
        return juce::TableListBox::keyPressed (key);

    openRow (getSelectedRow());
    return true;
}

void QATableListBoxV1::openRow (int row)
{
    if (auto* rows = dynamic_cast<QATableListBoxModel*> (getModel()))
        rows->rowDoubleClicked (row);
}

// JUCE lays out only rows of its own kind after these two.
void QATableListBoxV1::tableColumnsChanged (juce::TableHeaderComponent* columns)
{
    juce::TableListBox::tableColumnsChanged (columns);
    // Leads back through refreshComponentForRow() to TableRowComp::update(), which makes cells for
    // added columns and drops those of hidden ones.
    updateContent();
}

void QATableListBoxV1::tableColumnsResized (juce::TableHeaderComponent* columns)
{
    juce::TableListBox::tableColumnsResized (columns);
    updateContent();
}

} // namespace zevrin
