/*
 * Shows the riff's undo history as a scrolling list of rows, and steps through it by clicks on the
 * rows or by two buttons. Both routes call the edit controller's undo and redo, refresh the list
 * and then run the callback given at construction. The step names are cached in the list, while
 * the position in the history is read from the controller when it is needed. Scrolling runs
 * through the slim bar: it takes the wheel, and its listener callback moves the viewport.
 */
#include "ui/riff/panels/HistoryPanel.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/ControlSizes.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
const juce::Colour background (0xff282828), buttonStrip (0xff1e1e1e), hoverFill (0xff3c3c3c), currentFill (0xff006088),
    doneText (0xffffffff), undoneText (0xff808080);

// The list, with its scroll bar a little way in from the right edge, over a strip that holds the undo and redo buttons
// a button's step apart, the redo at the strip's right end.
constexpr int buttonStripHeight = 32, listRoomRight = 20, barFromRight = 13, barWidth = 6, buttonInset = 3,
              buttonStep = 36;

/** Keeps a bar's visible range within its total, and as long as the bar. */
void fitVisibleRange (juce::ScrollBar& bar, double contentLength)
{
    const auto barLength = static_cast<double> (bar.getHeight());
    // Contents shorter than the bar still get limits as long as the bar: 100 of contents under a
    // bar of 200 gives 0 to 200, which leaves nothing to scroll.
    bar.setRangeLimits (0.0, std::max (contentLength, barLength), juce::sendNotificationSync);
    const auto visible = bar.getCurrentRange();

    if (visible.getEnd() > contentLength)
    {
        // The furthest start that still fills the bar, or 0 when the contents are shorter than it.
        const auto start = std::max (0.0, contentLength - barLength);

        if (start != visible.getStart())
            bar.setCurrentRange (start, visible.getLength(), juce::sendNotificationSync);
    }
    else
    {
        bar.setCurrentRange (visible.getStart(), barLength, juce::sendNotificationSync);
    }
}
} // namespace

UndoRedoEditor::UndoRedoEditor (RiffEditController& controller, std::function<void()> callback)
    : edits (controller),
      afterJump (std::move (callback))
{
    // The controller is held by reference and must outlive the list, which listens to it from here
    // until its destructor.
    edits.addChangeListener (this);
    // Reading the names now keeps the first refresh from taking the existing history for a new
    // step and scrolling to it.
    names = edits.getTransactionNames();
    cachedCount = names.size();
}

UndoRedoEditor::~UndoRedoEditor()
{
    // Without this the controller would go on notifying a destroyed list.
    edits.removeChangeListener (this);
}

// Runs on the controller's change messages and directly after a click or a button. A second run
// for the same change finds equal names, so it does not scroll again.
void UndoRedoEditor::refresh()
{
    // Names change only with the history itself: a new step drops the undone ones, and the oldest go at the limit.
    auto latest = edits.getTransactionNames();
    // Compared before the move below, which overwrites the old names.
    const auto stepTaken = latest != names;
    names = std::move (latest);
    const auto count = names.size();

    if (count != cachedCount)
    {
        cachedCount = count;
        updateSize();
    }

    // A new step comes into view, as the last one done; an undo or a redo keeps the list where the user put it.
    if (stepTaken)
        scrollToRow (edits.getHistoryPosition() - 1);

    // An undo changes the colours of the rows without changing a name, so the list is redrawn in
    // either case.
    repaint();
}

void UndoRedoEditor::scrollToRow (int row)
{
    auto* bar = getViewport() != nullptr ? getViewport()->getVerticalScrollBar() : nullptr;

    if (bar == nullptr)
        return;

    const auto visible = bar->getCurrentRange();
    // Row -1, which comes from an empty history, counts as row 0. Row 10 spans 260 to 286, so a
    // view of 0 to 200 moves down to start at 86.
    const auto top = static_cast<double> (std::max (0, row) * rowHeight), bottom = top + rowHeight;

    if (top < visible.getStart())
        bar->setCurrentRangeStart (top, juce::sendNotificationSync);
    else if (bottom > visible.getEnd())
        bar->setCurrentRangeStart (bottom - visible.getLength(), juce::sendNotificationSync);
}

// Makes room for one row more than there are names, the empty one that redoes everything: 5 names
// need 6 * 26 = 156 pixels. A taller viewport stretches the list, so its background fills the
// view.
void UndoRedoEditor::updateSize()
{
    const auto* viewport = getViewport();
    const auto viewHeight = viewport != nullptr ? viewport->getHeight() : 0;
    setBounds (getX(), getY(), width, std::max (viewHeight, (cachedCount + 1) * rowHeight));

    if (viewport != nullptr)
        if (auto* bar = viewport->getVerticalScrollBar())
            fitVisibleRange (*bar, getHeight());
}

void UndoRedoEditor::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setFont (getLocalisedTextFont());

    // The list's y is negative once scrolled, and only the rows near the view are drawn. At y -100
    // in a view of 200, first is 100 / 26 = 3 and last is 300 / 26 + 2 = 13, or the number of
    // names if that is less.
    const auto y0 = getY();
    const auto viewHeight = getViewport() != nullptr ? getViewport()->getHeight() : getHeight();
    const auto first = std::max (0, -y0 / rowHeight);
    const auto last = std::min (names.size(), (viewHeight - y0) / rowHeight + 2);
    const auto next = edits.getHistoryPosition();

    for (auto row = first; row < last; ++row)
    {
        const juce::Rectangle<int> area (0, row * rowHeight, getWidth(), rowHeight);

        // The hover colour wins over the blue when the mouse is on the first undone row.
        if (row == hoveredRow)
        {
            g.setColour (hoverFill);
            g.fillRect (area);
        }
        else if (row == next)
        {
            g.setColour (currentFill);
            g.fillRect (area);
        }

        g.setColour (row < next ? doneText : undoneText);
        // Long names are narrowed a little before they lose their ends.
        g.drawFittedText (names[row], area.withTrimmedLeft (9), juce::Justification::centredLeft, 1, 0.7f);
    }
}

void UndoRedoEditor::mouseMove (const juce::MouseEvent& e)
{
    if (const auto row = e.y / rowHeight; row != hoveredRow)
    {
        hoveredRow = row;
        repaint();
    }
}

void UndoRedoEditor::mouseDown (const juce::MouseEvent& e)
{
    // A row's index is also the history position that a click on it leads to. With five steps
    // done, a click on row 2 undoes three, and rows 0 and 1 stay done.
    const auto target = e.y / rowHeight;
    const auto next = edits.getHistoryPosition();

    if (target == next)
        return;

    // Beyond the last step, the redos that there are not do nothing.
    for (auto steps = std::abs (target - next); steps > 0; --steps)
        if (! (target > next ? edits.redo() : edits.undo()))
            break;

    refresh();
    afterJump();
}

//==============================================================================
HistoryPanel::HistoryPanel (RiffEditController& controller, std::function<void()> callback)
    : edits (controller),
      afterJump (callback),
      list (controller, callback),
      undoButton (nullptr, Resources::PianoUndo_png),
      redoButton (nullptr, Resources::PianoRedo_png)
{
    // The panel may call itself opaque because paint fills the list area and the button strip,
    // which together cover it.
    setOpaque (true);
    setInterceptsMouseClicks (false, true);

    undoButton.setTooltip (juce::translate ("__RiffUndo"));
    undoButton.onClick = [this] { step (false); };
    redoButton.setTooltip (juce::translate ("__RiffRedo"));
    redoButton.onClick = [this] { step (true); };

    scrollBar.addListener (this);

    for (auto* child : std::initializer_list<juce::Component*> { &viewport, &scrollBar, &undoButton, &redoButton })
        addAndMakeVisible (child);
}

HistoryPanel::~HistoryPanel()
{
    scrollBar.removeListener (this);
}

void HistoryPanel::step (bool forwards)
{
    // The position runs from 0, nothing done, to the number of transactions, nothing left to redo.
    // A button pressed at its end of that range returns without running the callback.
    const auto next = edits.getHistoryPosition();

    if (forwards ? next >= edits.getNumTransactions() : next <= 0)
        return;

    if (forwards)
        edits.redo();
    else
        edits.undo();

    list.refresh();
    afterJump();
}

void HistoryPanel::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto stripY = h - buttonStripHeight, buttonY = stripY + buttonInset;
    const auto redoX = w - buttonInset - ControlSize::row;
    viewport.setBounds (0, 0, w - listRoomRight, stripY);
    scrollBar.setBounds (w - barFromRight, 0, barWidth, stripY);
    undoButton.setBounds (redoX - buttonStep, buttonY, ControlSize::row, ControlSize::row);
    redoButton.setBounds (redoX, buttonY, ControlSize::row, ControlSize::row);
    // Comes after the viewport and the bar have their bounds, since the list's height and the
    // bar's range are worked out from them.
    list.updateSize();
}

void HistoryPanel::paint (juce::Graphics& g)
{
    g.setColour (background);
    g.fillRect (0, 0, getWidth(), getHeight() - buttonStripHeight);
    g.setColour (buttonStrip);
    g.fillRect (0, getHeight() - buttonStripHeight, getWidth(), buttonStripHeight);
}

void HistoryPanel::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    scrollBar.mouseWheelMove (e, wheel);
}

void HistoryPanel::scrollBarMoved (juce::ScrollBar* bar, double start)
{
    if (bar == &scrollBar)
        viewport.scrollBarMoved (bar, start);
}

} // namespace zevrin
