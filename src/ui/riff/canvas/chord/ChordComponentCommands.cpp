// The part of ChordComponent that changes the blocks: adding, splitting, gluing and deleting them, the plan and the
// steps of a move, and the commands of the context menu.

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
    rightNeighbour = riff.findChordBlockFrom (begin);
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
    const auto grid = context.phrasor.getGridTicks();

    if (block == nullptr || tick < block->begin || tick >= block->end || tick - block->begin < grid
        || block->end - tick < grid)
        return;

    auto& edits = getEdits();
    const auto oldEnd = block->end;
    edits.beginNewTransaction (ChordStep::split, true);
    edits.setChordBlockEnd (block, tick);

    auto copy = block->duplicate (context.phrasor.getPools());
    copy->begin = tick;
    copy->end = oldEnd;
    edits.addChordBlock (copy);

    auto& selection = getSelection();
    selection.clearChordBlocks();
    selection.addChordBlock (copy);
    toolManager.hoveredChordBlock = copy;
    pressedBlock = copy;
    afterChange();
}

void ChordComponent::glueWithNextChordBlock()
{
    const auto block = toolManager.hoveredChordBlock;

    if (block == nullptr)
        return;

    const auto next = context.getRiff().findChordBlockFrom (block->end);

    if (next == nullptr)
        return;

    auto& edits = getEdits();
    edits.beginNewTransaction (ChordStep::glue, true);

    if (closeChordSelectorFor != nullptr)
        closeChordSelectorFor (next);

    const auto nextEnd = next->end;
    edits.deleteChordBlock (next);
    edits.setChordBlockEnd (block, nextEnd);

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

TickRange ChordComponent::clearRangeForChordBlock (RiffData& riff,
                                                   TickRange range,
                                                   RiffEditController& edits,
                                                   const std::function<void (const ChordBlockPtr&)>& closeSelector)
{
    // Among the unselected blocks, the one that covers the begin is cut there, and one that begins inside ends it.
    for (const auto& block : riff.getChordBlocksInRange (range))
    {
        if (block->begin <= range.begin && range.begin < block->end)
        {
            edits.setChordBlockEnd (block, range.begin);

            if (block->end <= block->begin)
            {
                if (closeSelector != nullptr)
                    closeSelector (block);

                edits.deleteChordBlock (block);
            }

            break;
        }
    }

    for (const auto& block : riff.getChordBlocksInRange (range))
        if (block->begin >= range.begin && block->begin < range.end)
            range.end = std::min (range.end, block->begin);

    return range;
}

std::vector<TickRange>
ChordComponent::planChordBlockMove (RiffContext& phrasor,
                                    const ChordBlockList& selected,
                                    int delta,
                                    RiffEditController& edits,
                                    const std::function<void (const ChordBlockPtr&)>& closeSelector)
{
    const auto grid = std::max (1, phrasor.getGridTicks());
    const auto length = phrasor.getLength();
    auto& riff = phrasor.getRiff();
    std::vector<TickRange> targets;

    for (const auto& block : selected)
    {
        const auto b = block->begin, e = std::max (b, block->end), len = e - b;
        const auto t = delta + b - (delta + b) % grid;
        const auto begin = t < 0 ? 0 : std::min (t, length - len);
        const TickRange target { begin, begin + len };
        targets.push_back (target.end > target.begin ? clearRangeForChordBlock (riff, target, edits, closeSelector)
                                                     : TickRange { 0, 0 });
    }

    return targets;
}

void ChordComponent::applyChordBlockMove (SortedSelectedElements& selection,
                                          const ChordBlockList& selected,
                                          const std::vector<TickRange>& targets,
                                          RiffEditController& edits,
                                          const std::function<void (const ChordBlockPtr&)>& closeSelector)
{
    for (size_t i = 0; i < selected.size() && i < targets.size(); ++i)
    {
        const auto& block = selected[i];
        const auto [b, e] = targets[i];

        if (e - b == block->end - block->begin)
        {
            edits.moveChordBlock (block, b - block->begin);
        }
        else if (e - b <= 0)
        {
            if (closeSelector != nullptr)
                closeSelector (block);

            edits.deleteChordBlock (block);
            selection.deselectChordBlock (block);
        }
        else
        {
            edits.setChordBlockBegin (block, b);
            edits.setChordBlockEnd (block, e);
        }
    }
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
