#pragma once

#include "riff/edit/RiffEditController.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/riff/panels/RiffScrollBars.h"

namespace zevrin
{

/** The riff's undo history, one row a step, oldest at the top: the steps that are undone are grey, the first of them
    blue. A click on a row undoes or redoes as many steps as it takes to make it the first undone one; the empty row
    below the last redoes them all. It keeps the steps' names between changes of the history.
*/
class UndoRedoEditor final : public QAViewPortContentComponent, private juce::ChangeListener
{
public:
    static constexpr int rowHeight = 26, width = 136;

    UndoRedoEditor (RiffEditController&, std::function<void()> afterJump);
    ~UndoRedoEditor() override;

    /** Reads the history again, and sizes the list when its length changed. */
    void refresh();
    void updateSize();

    int getHoveredRow() const noexcept { return hoveredRow; }
    const juce::StringArray& getNames() const noexcept { return names; }

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { refresh(); }

    /** Scrolls the least that brings the row into view. */
    void scrollToRow (int row);

    RiffEditController& edits;
    int cachedCount = 0;
    juce::StringArray names;
    const std::function<void()> afterJump;
    int hoveredRow = -1;
};

/** The first page of the right pane: the history list with its slim bar, and an undo and a redo button below. */
class HistoryPanel final : public juce::Component, private juce::ScrollBar::Listener
{
public:
    HistoryPanel (RiffEditController&, std::function<void()> afterJump);
    ~HistoryPanel() override;

    UndoRedoEditor& getList() noexcept { return list; }
    RightPanelScrollBar& getScrollBar() noexcept { return scrollBar; }
    juce::Button& getUndoButton() noexcept { return undoButton; }
    juce::Button& getRedoButton() noexcept { return redoButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;
    void step (bool forwards);

    RiffEditController& edits;
    const std::function<void()> afterJump;
    RightPanelScrollBar scrollBar;
    UndoRedoEditor list;
    QAViewport viewport { &list, nullptr, &scrollBar };
    FXClickButton undoButton, redoButton;
};

} // namespace zevrin
