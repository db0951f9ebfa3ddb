// The part of ChordComponent that changes the blocks: adding, splitting, gluing and deleting them, and the commands
// of the context menu.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/canvas/chord/ChordComponent.h"

namespace zevrin
{

void ChordComponent::insertChordBlockAt (int tick)
{
    const auto length = context.getRiffLength();

    // Right of the riff's end there is nowhere for a block to begin; the margin left of its start is the first bar.
    if (tick >= length)
        return;

    auto& riff = context.getRiff();
    const auto barTicks = context.phrasor.getTicksPerBar();
    const auto bar = tick / barTicks;
    const auto start = bar * barTicks;
    const auto previous = riff.getChordBlockBefore (tick);
    const auto begin = previous != nullptr && start < previous->end ? previous->end : start;
    const auto rightNeighbour = riff.findChordBlockFrom (begin);
    auto end = std::min (std::max (begin, (bar + 1) * barTicks), length);

    if (rightNeighbour != nullptr)
        end = std::min (end, rightNeighbour->begin);

    if (end <= begin)
        return;

    auto& selection = getSelection();
    selection.deselectAll();

    const auto key = riff.key;
    auto block = context.phrasor.createChordBlock (key / numPitchClasses, key % numPitchClasses, { begin, end });
    pressedBlock = block;
    selection.addChordBlock (block);
    getEdits().beginNewTransaction (ChordStep::add, true);
    getEdits().addChordBlock (block);
    openSelectorRequested = true;
    afterChange();
}

void ChordComponent::splitChordBlockAt (int tick)
{
    const auto block = toolManager.hoveredChordBlock;
    const auto tail = block != nullptr ? getEdits().splitChordBlock (block, tick) : nullptr;

    if (tail == nullptr)
        return;

    auto& selection = getSelection();
    selection.clearChordBlocks();
    selection.addChordBlock (tail);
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
    const auto blocks = selection.getChordBlocks();

    if (blocks.empty())
        return;

    for (const auto& block : blocks)
        if (closeChordSelectorFor != nullptr)
            closeChordSelectorFor (block);

    selection.clearChordBlocks();
    getEdits().deleteChordBlocks (blocks);
    repaint();
}

void ChordComponent::onMenuResult (int result)
{
    if (menuBlock == nullptr)
        return;

    auto& selection = getSelection();

    if (result == selectSameChords)
    {
        const auto& chord = menuBlock->chord;
        selection.deselectAll();

        for (const auto& block : context.getRiff().getChordBlocks())
            if (block->chord.getRoot() == chord.getRoot() && block->chord.getBass() == chord.getBass()
                && block->chord.getType() == chord.getType())
                selection.addChordBlock (block);

        afterChange();
    }
    else if (result == applyToSelected)
    {
        getEdits().beginNewTransaction (ChordStep::update, true);

        for (const auto& block : selection.getChordBlocks())
            if (block != menuBlock)
                getEdits().updateChordBlock (block, menuBlock->chord);

        repaint();
    }
}

} // namespace zevrin
