// The part of ChordComponent that follows the mouse: what each tool does on a press, the drags that resize and move
// blocks, the rubber band, and the release that makes a move one step.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/canvas/chord/ChordComponent.h"

namespace zevrin
{

namespace
{
/** Down to the grid line at or before the tick, towards zero as the sequencer counts. */
int floorTowardsZero (int tick, int grid) noexcept
{
    return grid > 0 ? tick - tick % grid : tick;
}

/** To the nearest grid line, a tick halfway between two going to the later one. */
int roundToGrid (int tick, int grid) noexcept
{
    return static_cast<int> (std::round (static_cast<float> (tick) / static_cast<float> (grid))) * grid;
}
} // namespace

void ChordComponent::mouseDown (const juce::MouseEvent& e)
{
    toolManager.setModifiers (e.mods);
    pressPoint = e.position.roundToInt();
    openSelectorRequested = false;
    resizingBegin = resizingEnd = false;
    pressedBlock = nullptr;
    moveOrigins.clear();

    const auto hovered = toolManager.hoveredChordBlock;
    const auto tool = getTool();
    const auto pressTick = tickAt (static_cast<float> (pressPoint.x));
    const auto isDouble = e.getNumberOfClicks() >= 2;

    if (isDouble)
    {
        if (hovered != nullptr && ! isEdgeHovered())
        {
            pressedBlock = hovered;
            openSelectorRequested = true;
        }
        else if (hovered == nullptr && (tool == selectTool || tool == drawTool))
        {
            insertChordBlockAt (pressTick);
        }
    }
    else if (toolManager.isCtrlOrShiftDown() || hovered != nullptr)
    {
        // With the pencil an edge is taken to resize its block, as the pointer there shows; elsewhere it draws.
        if (tool == drawTool && ! (hovered != nullptr && isEdgeHovered()))
            insertChordBlockAt (pressTick);
        else if (hovered != nullptr)
            handleBlockClick (e);
    }
    else if (tool == drawTool)
    {
        insertChordBlockAt (pressTick);
    }
    else if (! getSelection().isEmpty())
    {
        getSelection().deselectAll();
        afterChange();
    }

    if (onPressed != nullptr)
        onPressed (isDouble);
}

void ChordComponent::handleBlockClick (const juce::MouseEvent& e)
{
    auto& selection = getSelection();
    const auto block = toolManager.hoveredChordBlock;
    const auto tool = getTool();

    if (toolManager.isShiftDown())
    {
        if (tool == selectTool && ! block->selected)
        {
            auto lo = context.getRiffLength(), hi = 0;

            for (const auto& selected : selection.getChordBlocks())
            {
                lo = std::min (lo, selected->begin);
                hi = std::max (hi, selected->end);
            }

            lo = std::min (lo, block->begin);
            hi = std::max ({ hi, block->end, lo });

            for (const auto& inRange : context.getRiff().getChordBlocksInRange ({ lo, hi }))
                selection.addChordBlock (inRange);

            selection.addChordBlock (block);
            afterChange();
            return;
        }
    }
    else if (toolManager.isCtrlOrShiftDown())
    {
        if (! block->selected)
            selection.addChordBlock (block);
        else if (tool == selectTool && selection.getChordBlocks().size() >= 2)
            selection.deselectChordBlock (block);

        afterChange();
    }
    else if (! block->selected)
    {
        selection.deselectAll();
        selection.addChordBlock (block);
        afterChange();
    }

    pressedBlock = block;
    menuBlock = pressedBlock;

    if ((tool == selectTool || tool == drawTool) && isEdgeHovered())
        prepareEdgeResize (block);

    auto& edits = getEdits();

    switch (tool)
    {
        case eraseTool:
            edits.beginNewTransaction (ChordStep::remove, true);

            if (block->selected)
            {
                deleteSelectedChordBlocks();
            }
            else
            {
                if (closeChordSelectorFor != nullptr)
                    closeChordSelectorFor (block);

                edits.deleteChordBlock (block);
                toolManager.hoveredChordBlock = nullptr;
                selection.clearChordBlocks();
            }

            pressedBlock = nullptr;
            afterChange();
            break;

        case splitTool:
        {
            const auto tick = tickAt (static_cast<float> (juce::roundToInt (e.position.x)));
            const auto grid = std::max (1, context.phrasor.getGridTicks());
            splitChordBlockAt (roundToGrid (tick, grid));
            break;
        }

        case glueTool: glueWithNextChordBlock(); break;

        default:
            if (e.mods.isRightButtonDown())
                contextMenu.showMenuAsync (juce::PopupMenu::Options().withStandardItemHeight (27),
                                           [safe = juce::Component::SafePointer (this)] (int result)
                                           {
                                               if (safe != nullptr)
                                                   safe->onMenuResult (result);
                                           });
            break;
    }
}

void ChordComponent::prepareEdgeResize (const ChordBlockPtr& block)
{
    const auto& riff = context.getRiff();

    if (hoverBeginEdge)
    {
        resizingBegin = true;
        pressEdgeTick = block->begin;
        const auto& blocks = riff.getChordBlocks();
        const auto first = std::find_if (blocks.begin(), blocks.end(),
                                         [this] (const ChordBlockPtr& b) { return b->begin >= pressEdgeTick; });
        leftNeighbour = first != blocks.begin() ? *std::prev (first) : nullptr;
    }
    else if (hoverEndEdge)
    {
        resizingEnd = true;
        pressEdgeTick = block->end;
        rightNeighbour = riff.findChordBlockFrom (block->end);
    }
}

//==============================================================================
void ChordComponent::mouseDrag (const juce::MouseEvent& e)
{
    if (! e.mouseWasDraggedSinceMouseDown())
        return;

    const auto mouseX = e.position.x;

    if (pressedBlock != nullptr && (resizingBegin || resizingEnd))
    {
        dragEdge (mouseX);
    }
    else if (pressedBlock != nullptr)
    {
        if ((getTool() == selectTool || toolManager.getRequestedTool() == selectTool) && ! dragMove (mouseX))
            return;
    }
    else
    {
        const auto area =
            juce::Rectangle<int>::leftTopRightBottom (std::min (pressPoint.x, e.x), std::min (pressPoint.y, e.y),
                                                      std::max (pressPoint.x, e.x), std::max (pressPoint.y, e.y));
        setSelectionArea (area.getIntersection (getLocalBounds()));
        repaint();
    }

    if (auto* viewport = getViewport())
        viewport->autoScrollHorizontally (e.x + getX());
}

void ChordComponent::dragEdge (float mouseX)
{
    const auto d = (mouseX - static_cast<float> (pressPoint.x)) / getPixelsPerTick();
    const auto grid = std::max (1, context.phrasor.getGridTicks());
    auto& edits = getEdits();
    const auto& block = pressedBlock;

    if (resizingBegin)
    {
        const auto t = floorTowardsZero (static_cast<int> (static_cast<float> (pressEdgeTick) + d), grid);
        const auto limit = leftNeighbour != nullptr ? leftNeighbour->end : 0;
        const auto begin = t >= limit ? std::min (t, block->end - grid) : limit;

        if (begin != block->begin)
        {
            edits.beginNewTransaction (ChordStep::changeBegin, false);
            edits.setChordBlockBegin (block, begin);
            repaint();
        }
    }
    else
    {
        const auto e = roundToGrid (static_cast<int> (static_cast<float> (pressEdgeTick) + d), grid);
        const auto limit = rightNeighbour != nullptr ? rightNeighbour->begin : context.getRiffLength();
        const auto end = e >= block->begin + grid ? std::min (e, limit) : block->begin + grid;

        if (end != block->end)
        {
            edits.beginNewTransaction (ChordStep::changeEnd, false);
            edits.setChordBlockEnd (block, end);
            repaint();
        }
    }
}

bool ChordComponent::dragMove (float mouseX)
{
    auto& selection = getSelection();
    // The distance stays fractional until a block has been placed on the grid with it.
    auto d = static_cast<double> ((mouseX - static_cast<float> (pressPoint.x)) / getPixelsPerTick());
    const auto grid = std::max (1, context.phrasor.getGridTicks());
    const auto length = context.getRiffLength();
    const auto target = [&] (int begin, int end)
    {
        const auto t = floorTowardsZero (static_cast<int> (begin + d), grid);
        return juce::jlimit (0, std::max (0, length - (end - begin)), t);
    };

    if (selection.getChordBlocks().empty())
        return false;

    if (moveOrigins.empty())
    {
        for (const auto& block : selection.getChordBlocks())
        {
            const auto t = target (block->begin, block->end);

            if (t == block->begin)
                return false;

            d = t - block->begin;
        }

        for (const auto& block : selection.getChordBlocks())
            moveOrigins.push_back ({ block->begin, std::max (block->begin, block->end) });

        const auto shift = static_cast<int> (d);

        copyMove = toolManager.isAltDown();
        auto& edits = getEdits();

        if (copyMove)
        {
            ChordBlockList copies;

            for (const auto& block : selection.getChordBlocks())
                copies.push_back (block->duplicate (context.phrasor.getPools()));

            selection.clearChordBlocks();
            edits.beginNewTransaction (ChordStep::copyMove, true);

            for (const auto& copy : copies)
            {
                copy->begin += shift;
                copy->end += shift;
                selection.addChordBlock (copy);
                edits.addChordBlock (copy);
            }
        }
        else
        {
            edits.beginNewTransaction (ChordStep::move, true);

            for (const auto& block : selection.getChordBlocks())
            {
                block->begin += shift;
                block->end += shift;
            }
        }
    }
    else
    {
        const auto& blocks = selection.getChordBlocks();

        for (size_t i = 0; i < moveOrigins.size() && i < blocks.size(); ++i)
        {
            const auto t = target (moveOrigins[i].begin, moveOrigins[i].end);

            if (t == blocks[i]->begin)
                return false;

            d = t - moveOrigins[i].begin;
        }

        const auto shift = static_cast<int> (d);

        for (size_t i = 0; i < moveOrigins.size() && i < blocks.size(); ++i)
        {
            blocks[i]->begin = moveOrigins[i].begin + shift;
            blocks[i]->end = moveOrigins[i].end + shift;
        }
    }

    repaint();
    return true;
}

void ChordComponent::mouseUp (const juce::MouseEvent& e)
{
    pressedBlock = nullptr;
    openSelectorRequested = false;
    selectInArea();
    setSelectionArea ({});

    if (! moveOrigins.empty())
        finishMove();

    moveOrigins.clear();
    resizingBegin = resizingEnd = false;

    // What lies under the mouse now, after a drag that moved or added blocks under it.
    mouseMove (e);
    repaint();
}

void ChordComponent::finishMove()
{
    auto& selection = getSelection();
    const auto blocks = selection.getChordBlocks();
    auto& edits = getEdits();

    if (blocks.empty())
        return;

    const auto delta = blocks.front()->begin - moveOrigins.front().begin;

    if (delta != 0)
    {
        // The blocks go back where they were, so that the move itself is the undoable step.
        for (size_t i = 0; i < moveOrigins.size() && i < blocks.size(); ++i)
        {
            blocks[i]->begin = moveOrigins[i].begin;
            blocks[i]->end = moveOrigins[i].end;
        }

        context.getRiff().sortChordBlocks();
        const auto targets = planChordBlockMove (context.phrasor, blocks, delta, edits, closeChordSelectorFor);
        applyChordBlockMove (selection, blocks, targets, edits, closeChordSelectorFor);
    }
    else if (copyMove)
    {
        for (const auto& copy : blocks)
            if (closeChordSelectorFor != nullptr)
                closeChordSelectorFor (copy);

        selection.clearChordBlocks();
        edits.deleteChordBlocks (blocks);
    }

    afterChange();
}

//==============================================================================
void ChordComponent::selectInArea()
{
    const auto area = getSelectionArea();

    if (area.getWidth() <= 0 || area.getHeight() <= 0)
        return;

    const auto t0 = context.axis.xToTick (area.getX());
    const auto t1 = std::max (static_cast<int> (t0), tickAt (static_cast<float> (area.getRight())));

    for (const auto& block : context.getRiff().getChordBlocks())
        if (block->begin < t1 && block->end > static_cast<int> (t0))
            getSelection().addChordBlock (block);

    afterChange();
}

} // namespace zevrin
