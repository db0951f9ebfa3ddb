// The part of ChordComponent that changes the blocks: adding, splitting, gluing and deleting them, and the commands
// of the context menu.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/canvas/chord/ChordComponent.h"

namespace zevrin
{

void ChordComponent::insertChordBlockAt (int tick)
{
    // Null means that nothing was added, and the selection then stays as it is.
    const auto block = getEdits().insertChordBlock (tick);

    if (block == nullptr)
        return;

    auto& selection = getSelection();
    selection.deselectAll();
    pressedBlock = block;
    selection.addChordBlock (block);
    // mouseDown runs onPressed after this, so its handler can take the request and find the new
    // block through getPressedBlock. A request not taken is dropped by mouseUp.
    openSelectorRequested = true;
    afterChange();
}

void ChordComponent::splitChordBlockAt (int tick)
{
    const auto block = toolManager.hoveredChordBlock;
    // The hovered block is the one split. With none there, or when the edit controller returns
    // null, the selection is untouched.
    const auto tail = block != nullptr ? getEdits().splitChordBlock (block, tick) : nullptr;

    if (tail == nullptr)
        return;

    auto& selection = getSelection();
    selection.clearChordBlocks();
    selection.addChordBlock (tail);
    // The pointer's block and the pressed block both change to the new part, so that what follows
    // in this press acts on it and not on the old one.
    toolManager.hoveredChordBlock = tail;
    pressedBlock = tail;
    afterChange();
}

void ChordComponent::glueWithNextChordBlock()
{
    const auto block = toolManager.hoveredChordBlock;

    if (block == nullptr)
        return;

    // The selector of the block that goes closes before the step takes it away.
    if (const auto next = context.getRiff().findChordBlockFrom (block->end);
        next != nullptr && closeChordSelectorFor != nullptr)
        closeChordSelectorFor (next);

    // The hovered block is the one that survives and takes the selection. If nothing was glued,
    // the selection stays.
    if (! getEdits().glueChordBlocks (block))
        return;

    auto& selection = getSelection();
    selection.clearChordBlocks();
    selection.addChordBlock (block);
    afterChange();
}

void ChordComponent::deleteSelectedChordBlocks()
{
    auto& selection = getSelection();
    // Held in a local of its own, because the selection is emptied before the blocks are deleted.
    const auto blocks = selection.getChordBlocks();

    if (blocks.empty())
        return;

    // The selectors close while their blocks are still in the riff, which is what the callback
    // promises.
    for (const auto& block : blocks)
        if (closeChordSelectorFor != nullptr)
            closeChordSelectorFor (block);

    selection.clearChordBlocks();
    getEdits().deleteChordBlocks (blocks);
    repaint();
}

void ChordComponent::onMenuResult (int result)
{
    // The menu answers after the mouse is released, when pressedBlock is already null; menuBlock
    // is kept for this. A dismissed menu gives 0, which matches neither command.
    if (menuBlock == nullptr)
        return;

    auto& selection = getSelection();

    if (result == selectSameChords)
    {
        selection.deselectAll();

        for (const auto& block : context.getRiff().getChordBlocks())
            if (block->isSameChord (*menuBlock))
                selection.addChordBlock (block);

        afterChange();
    }
    else if (result == applyToSelected)
    {
        // Opened once before the loop, so that all the changed blocks make one step. The clicked
        // block is skipped, as its chord is the source.
        getEdits().beginNewTransaction (ChordStep::update, true);

        for (const auto& block : selection.getChordBlocks())
            if (block != menuBlock)
                getEdits().updateChordBlock (block, menuBlock->chord);

        repaint();
    }
}

} // namespace zevrin
