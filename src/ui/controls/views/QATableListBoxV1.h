#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** The model of a QATableListBoxV1. */
class QATableListBoxModel : public juce::TableListBoxModel
{
public:
    /** A double click anywhere in a row, or Return while it alone is selected. */
    virtual void rowDoubleClicked (int row) = 0;
};

class QATableListBoxV1;

/** A striped row that lights up under the mouse, and holds the components that the model gives for its cells. */
class TableRowComp : public juce::Component, public juce::TooltipClient
{
public:
    explicit TableRowComp (QATableListBoxV1&);

    void update (int newRow, bool isNowSelected);
    int getRow() const noexcept { return row; }
    juce::Component* getCellComponent (int columnId) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    juce::String getTooltip() override;

private:
    bool showsRow() const;
    juce::Colour getBackgroundColour() const;
    juce::Rectangle<int> getCellBounds (int columnIndex) const;
    void select (const juce::MouseEvent&, bool isMouseUp);

    QATableListBoxV1& owner;
    std::map<int, std::unique_ptr<juce::Component>> cells; // by column ID
    int row = -1;
    bool isSelected = false, isDragging = false, selectsOnMouseUp = false;
};

/** The table of the white windows. Its users add the columns. */
class QATableListBoxV1 : public juce::TableListBox
{
public:
    QATableListBoxV1 (const juce::String& name, QATableListBoxModel*);

    /** The component of a cell that is on screen, or null. JUCE's function of this name knows only its own rows. */
    juce::Component* getCellComponent (int columnId, int row) const;

    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override;
    bool keyPressed (const juce::KeyPress&) override;
    void tableColumnsChanged (juce::TableHeaderComponent*) override;
    void tableColumnsResized (juce::TableHeaderComponent*) override;

protected:
    virtual std::unique_ptr<TableRowComp> createRow() { return std::make_unique<TableRowComp> (*this); }

private:
    friend class TableRowComp;

    void openRow (int row);
};

} // namespace zevrin
