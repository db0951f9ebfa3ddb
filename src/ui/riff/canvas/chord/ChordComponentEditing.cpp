// The part of ChordComponent that follows the mouse: what each tool does on a press, the drags that resize and move
// blocks, the rubber band, and the release that makes a move one step.

#include "riff/edit/RiffStepNames.h"
#include "ui/riff/canvas/chord/ChordComponent.h"

namespace zevrin
{

// Clears what the last gesture left, then takes one course: a double click, a press on a block or
// with a modifier, the pencil on empty space, or dropping the selection. onPressed runs last
// because it may ask for the selector request and the pressed block that these courses set.
void ChordComponent::mouseDown (const juce::MouseEvent& e)
{
    toolManager.setModifiers (e.mods);
    pressPoint = e.position.roundToInt();
    openSelectorRequested = false;
    resizingBegin = resizingEnd = false;
    pressedBlock = nullptr;
    moveOrigins.clear();
    moveDelta = 0;
    copyMoveFixed = false;

    const auto hovered = toolManager.hoveredChordBlock;
    const auto tool = getTool();
    const auto pressTick = tickAt (static_cast<float> (pressPoint.x));
    const auto isDouble = e.getNumberOfClicks() >= 2;

    if (isDouble)
    {
        // A double click on an edge asks for nothing, since an edge is there to be dragged. The
        // second press doesn't go through handleBlockClick, so it starts no resize.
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
        // Only a press without Ctrl or Shift gets here. With either held the selection stays, and
        // a rubber band can then add to it.
        getSelection().deselectAll();
        afterChange();
    }

    if (onPressed != nullptr)
        onPressed (isDouble);
}

// Needs a hovered block, which mouseDown checks. The selection is settled first, then the block is
// noted for dragging and for the menu, and the tool acts last.
void ChordComponent::handleBlockClick (const juce::MouseEvent& e)
{
    auto& selection = getSelection();
    const auto block = toolManager.hoveredChordBlock;
    const auto tool = getTool();

    if (toolManager.isShiftDown())
    {
        if (tool == selectTool && ! block->selected)
        {
            // The range starts inside out, so with nothing selected it shrinks to the clicked
            // block. With 480 to 960 selected and a Shift click on 1920 to 2400, it becomes 480 to
            // 2400 and takes in the blocks between.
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
            // Leaves before pressedBlock is set, so a drag that follows draws a rubber band and
            // moves no block.
            return;
        }
    }
    else if (toolManager.isCtrlOrShiftDown())
    {
        // Ctrl adds a block or takes it out again. Only the select tool takes out, and never the
        // last one selected.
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

            // An unselected block gets here only with Shift held, since the other presses have
            // selected it above. Then it alone is deleted; otherwise the whole selection goes.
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

            // The block is no longer in the riff, so a drag must not find it as the pressed one.
            pressedBlock = nullptr;
            afterChange();
            break;

        case splitTool: splitChordBlockAt (tickAt (static_cast<float> (juce::roundToInt (e.position.x)))); break;

        case glueTool: glueWithNextChordBlock(); break;

        default:
            // The menu answers later, and the lane may be gone by then; hence the safe pointer.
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

// The begin wins if both edges are flagged. The target starts at the edge's own tick, so a press
// without a drag leaves nothing for finishEdgeResize to do.
void ChordComponent::prepareEdgeResize (const ChordBlockPtr& block)
{
    resizingBegin = hoverBeginEdge;
    resizingEnd = ! hoverBeginEdge && hoverEndEdge;
    pressEdgeTick = resizingBegin ? block->begin : block->end;
    edgeTarget = pressEdgeTick;
}

//==============================================================================
void ChordComponent::mouseDrag (const juce::MouseEvent& e)
{
    // Keeps the slight movement of an ordinary click from starting a resize, a move or a rubber
    // band.
    if (! e.mouseWasDraggedSinceMouseDown())
        return;

    const auto mouseX = e.position.x;

    if (pressedBlock != nullptr && (resizingBegin || resizingEnd))
    {
        dragEdge (mouseX);
    }
    else if (pressedBlock != nullptr)
    {
        // If dragMove changes nothing, the lane doesn't scroll either.
        if ((getTool() == selectTool || toolManager.getRequestedTool() == selectTool) && ! dragMove (mouseX))
            return;
    }
    else
    {
        // The corners are sorted, so the band can be drawn in any direction from the press, and it
        // is cut to the lane's bounds.
        const auto area =
            juce::Rectangle<int>::leftTopRightBottom (std::min (pressPoint.x, e.x), std::min (pressPoint.y, e.y),
                                                      std::max (pressPoint.x, e.x), std::max (pressPoint.y, e.y));
        setSelectionArea (area.getIntersection (getLocalBounds()));
        repaint();
    }

    // The pointer is relative to the lane; adding the lane's x makes it relative to its parent,
    // where scrolling has to be judged.
    if (auto* viewport = getViewport())
        viewport->autoScrollHorizontally (e.x + getX());
}

void ChordComponent::dragEdge (float mouseX)
{
    // Measured from the press and added to the edge's first tick, so an edge caught a few pixels
    // off doesn't jump to the pointer. At 0.1 pixels per tick, a drag of 24 pixels from an edge at
    // 960 asks for 1200, which the edit controller may then limit.
    const auto d = (mouseX - static_cast<float> (pressPoint.x)) / getPixelsPerTick();
    const auto wanted = static_cast<int> (static_cast<float> (pressEdgeTick) + d);
    const auto target = getEdits().limitChordBlockEdge (pressedBlock, getResizedEdge(), wanted);

    if (std::exchange (edgeTarget, target) != target)
        repaint();
}

bool ChordComponent::dragMove (float mouseX)
{
    auto& selection = getSelection();

    if (selection.getChordBlocks().empty())
        return false;

    // The blocks stay in the riff where they were; the lane shows them moved until the release.
    if (moveOrigins.empty())
        for (const auto& block : selection.getChordBlocks())
            moveOrigins.push_back (block->getSpan());

    const auto d = static_cast<double> ((mouseX - static_cast<float> (pressPoint.x)) / getPixelsPerTick());
    const auto delta = getEdits().limitChordBlockDrag (moveOrigins, d);

    if (delta == moveDelta)
        return false;

    // Alt at the first step that moves makes the whole drag a copy.
    if (moveDelta == 0 && ! copyMoveFixed)
    {
        copyMove = toolManager.isAltDown();
        // Settles the choice for the rest of the drag, even if Alt changes or the blocks come back
        // to where they began.
        copyMoveFixed = true;
    }

    moveDelta = delta;
    repaint();
    return true;
}

// The order matters: the resize needs pressedBlock before it is cleared, the rubber band needs its
// area before that is emptied, and the move needs moveDelta before it returns to zero.
void ChordComponent::mouseUp (const juce::MouseEvent& e)
{
    if (pressedBlock != nullptr && (resizingBegin || resizingEnd))
        finishEdgeResize();

    pressedBlock = nullptr;
    openSelectorRequested = false;
    selectInArea();
    setSelectionArea ({});

    if (! moveOrigins.empty())
        finishMove();

    moveOrigins.clear();
    moveDelta = 0;
    copyMoveFixed = false;
    resizingBegin = resizingEnd = false;

    // What lies under the mouse now, after a drag that moved or added blocks under it.
    mouseMove (e);
    repaint();
}

void ChordComponent::finishEdgeResize()
{
    const auto edge = getResizedEdge();

    // An edge that ends where it began opens no transaction, so no empty step is added.
    if (edgeTarget == (edge == ChordBlockEdge::begin ? pressedBlock->begin : pressedBlock->end))
        return;

    auto& edits = getEdits();
    edits.beginNewTransaction (edge == ChordBlockEdge::begin ? ChordStep::changeBegin : ChordStep::changeEnd, true);
    edits.dragChordBlockEdge (pressedBlock, edge, edgeTarget);
    afterChange();
}

void ChordComponent::finishMove()
{
    // A drag that came back to its start, like a click, adds no step either.
    if (moveDelta == 0 || getSelection().getChordBlocks().empty())
        return;

    // Opened here because moveSelectedChordBlocks works inside its caller's step.
    getEdits().beginNewTransaction (copyMove ? ChordStep::copyMove : ChordStep::move, true);
    moveSelectedChordBlocks (moveDelta, copyMove);
    afterChange();
}

void ChordComponent::moveSelectedChordBlocks (int delta, bool copy)
{
    auto& selection = getSelection();
    // The selection is rebuilt from the blocks that landed. For a copy these are the copies, so
    // the originals end up unselected.
    const auto moved = getEdits().moveChordBlocks (selection.getChordBlocks(), delta, copy);

    for (const auto& gone : moved.removed)
        if (closeChordSelectorFor != nullptr)
            closeChordSelectorFor (gone);

    selection.clearChordBlocks();

    for (const auto& block : moved.landed)
        selection.addChordBlock (block);
}

//==============================================================================
void ChordComponent::selectInArea()
{
    const auto area = getSelectionArea();

    // A release without a rubber band has an empty area and ends here, and so does a band with no
    // height.
    if (area.getWidth() <= 0 || area.getHeight() <= 0)
        return;

    const auto t0 = context.axis.xToTick (area.getX());
    const auto t1 = std::max (static_cast<int> (t0), tickAt (static_cast<float> (area.getRight())));

    // A block needs only to overlap the band: from tick 400 to 500 it takes both 0 to 480 and 480
    // to 960. Blocks are added and none is dropped, so an earlier selection is extended.
    for (const auto& block : context.getRiff().getChordBlocks())
        if (block->begin < t1 && block->end > static_cast<int> (t0))
            getSelection().addChordBlock (block);

    afterChange();
}

} // namespace zevrin
