// The riff viewer's chord selector: opened from the chord lane beside its block, and closed when the block goes.

#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

// A double click may open the selector; a single click only moves one that is already showing to
// another block. A press on empty lane leaves it as it is.
void RiffViewer::onChordLanePressed (bool isDoubleClick)
{
    // The callback carries no mouse event, so the button is read from the current global
    // modifiers.
    if (juce::ModifierKeys::currentModifiers.isRightButtonDown())
        return;

    const auto block = chordLane.getPressedBlock();
    auto* selector = getChordSelector();
    const auto selectorShown = selector != nullptr && selector->isVisible();

    if (isDoubleClick)
    {
        // The request is taken before the null test, so a double click that hit no block still
        // takes it.
        if (! chordLane.takeOpenSelectorRequest() || block == nullptr)
            return;

        if (selectorShown)
            selector->setChordBlock (block);
        else
            openChordSelector (block);
    }
    else if (selectorShown && block != nullptr && block != selector->getBlock())
    {
        selector->setChordBlock (block);
    }
}

// The block must not be null, as its begin is read for the placement. An earlier selector is
// destroyed, so pointers from getChordSelector() do not survive this call.
void RiffViewer::openChordSelector (const ChordBlockPtr& block)
{
    chordSelector.reset();
    chordSelector.emplace (
        context.phrasor, block, [this] (const ChordBlockPtr& b) { applyChosenChord (b, false); },
        [this] (const ChordBlockPtr& b) { applyChosenChord (b, true); });
    auto& selector = *chordSelector;
    addAndMakeVisible (selector);

    // Beside the block, inside the lane's width, with its top over the lane.
    auto x = juce::roundToInt (context.axis.tickToX (block->begin)) + chordViewport.getX() + chordLane.getX();

    // With a selector 300 wide and the lane ending at 800, a block at 600 would reach 900, so x
    // becomes 300; a block at 400 fits and gives 420.
    if (x + selector.getWidth() > chordViewport.getRight())
        x -= selector.getWidth();
    else
        x += 20;

    x = std::max (x, chordViewport.getX());
    // A lane at 100 and a selector 160 high give 100 - 80 + 10 = 30; a negative result is held at
    // 0.
    const auto y = std::max (0, chordViewport.getY() - selector.getHeight() / 2 + 10);
    selector.setTopLeftPosition (x, y);
    selector.toFront (true);
    // Focus can be taken only by a component that is showing, so this follows addAndMakeVisible().
    selector.grabKeyboardFocus();
}

// Blocks are compared by pointer. The selector is hidden, not destroyed, so getChordSelector()
// still returns it.
void RiffViewer::closeChordSelectorFor (const ChordBlockPtr& block)
{
    if (auto* selector = getChordSelector();
        selector != nullptr && selector->isVisible() && selector->getBlock() == block)
        selector->setVisible (false);
}

// Looks for the same object, not an equal chord; null is never held.
bool RiffViewer::holdsChordBlock (const ChordBlockPtr& block) const
{
    const auto& blocks = context.phrasor.getRiff().getChordBlocks();
    return block != nullptr && std::find (blocks.begin(), blocks.end(), block) != blocks.end();
}

// Runs after edits and after history steps alike, so it must be harmless when the selector is
// absent, hidden or still valid.
void RiffViewer::closeSelectorOfGoneBlock()
{
    if (auto* selector = getChordSelector();
        selector != nullptr && selector->isVisible() && ! holdsChordBlock (selector->getBlock()))
        selector->setVisible (false);
}

void RiffViewer::closeSelector()
{
    if (auto* selector = getChordSelector())
        selector->setVisible (false);
}

// Called from the selector's two callbacks; the flag chooses between changing the chord alone and
// going through transposeChord().
void RiffViewer::applyChosenChord (const ChordBlockPtr& block, bool transposeNotes)
{
    const auto* selector = getChordSelector();

    if (selector == nullptr)
        return;

    // A copy: the selector may be gone by the time the edit is over.
    const auto chord = selector->getWorkingChord();

    if (transposeNotes)
        transposeChord (block, chord);
    else
        changeChord (block, chord);

    chordLane.repaint();
    repaintNoteViews();
}

} // namespace zevrin
