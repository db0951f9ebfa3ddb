#include "ui/riff/canvas/chord/ChordComponent.h"

#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
constexpr int edgeDistance = 8;

namespace ChordStep
{
inline constexpr auto add = "Add Chord Block", remove = "Delete Chord Block", split = "Split Chord Block",
                      glue = "Glue Chord Blocks", move = "Move Chord Blocks", copyMove = "Copy Move Chord Blocks",
                      changeBegin = "Change Chord Block Begin", changeEnd = "Change Chord Block End",
                      update = "Update Chords";
} // namespace ChordStep

enum MenuItem
{
    selectSameChords = 1,
    applyToSelected = 2
};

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

ChordComponent::ChordComponent (RiffViewContext& sharedContext, NoteEditToolManager& tools)
    : RiffHorizontalComponent (sharedContext),
      toolManager (tools)
{
    setOpaque (true);
    setTitle (TRANS ("__chordLane"));
    contextMenu.setLookAndFeel (&getSharedLookAndFeelV1());
    contextMenu.addItem (selectSameChords, TRANS ("__RiffSelChords"));
    contextMenu.addItem (applyToSelected, TRANS ("__RiffApplyChordsToAllSelected"));
}

//==============================================================================
juce::Rectangle<float> ChordComponent::getBlockBox (const ChordBlock& block) const
{
    const auto x = tickToX (block.begin) + 1.0f;
    const auto width = static_cast<float> (block.end - block.begin) * getPixelsPerTick() - 2.0f;
    return { x, 1.0f, width, 18.0f };
}

ChordBlockPtr ChordComponent::findBlockAt (int tick) const
{
    for (const auto& block : context.getRiff().getChordBlocks())
        if (block->begin <= tick && tick < block->end)
            return block;

    return {};
}

void ChordComponent::refreshPlayingBlock()
{
    ChordBlockPtr playing;

    if (context.phrasor.isPlaying())
    {
        const auto tick = context.phrasor.getCurrentTick();

        for (const auto& block : context.getRiff().getChordBlocks())
        {
            if (block->begin > tick)
                break;

            if (tick < std::max (block->begin, block->end))
                playing = block;
        }
    }

    if (playing == playingBlock)
        return;

    for (const auto* block : { playingBlock.get(), playing.get() })
        if (block != nullptr)
            repaint (getBlockBox (*block).getSmallestIntegerContainer().expanded (2));

    playingBlock = playing;
}

void ChordComponent::afterChange()
{
    getSelection().sendChangeMessage();
    repaint();
}

//==============================================================================
void ChordComponent::paint (juce::Graphics& g)
{
    const auto x = getX();
    const auto parentWidth = getParentWidth() > 0 ? getParentWidth() : getWidth();
    const auto left = std::max (0, (-x / 10) * 10);
    const auto right = std::min (getWidth(), ((parentWidth - x) / 10 + 1) * 10);
    g.setColour (juce::Colours::black);
    g.fillRect (left, 0, right - left, getHeight());

    const auto t0 = tickAt (static_cast<float> (left));
    const auto t1 = std::max (t0, tickAt (static_cast<float> (right)));
    const auto playing = context.phrasor.isPlaying();
    const auto playTick = context.phrasor.getCurrentTick();
    const auto font = QAFontSpec ("DINPro", "Regular", 16.0f).getFont();
    g.setFont (font);

    for (const auto& block : context.getRiff().getChordBlocks())
    {
        if (block->begin >= t1)
            break;

        if (block->end <= t0)
            continue;

        const auto box = getBlockBox (*block);
        const auto highlighted =
            block == toolManager.hoveredChordBlock
            || (playing && block->begin <= playTick && playTick < std::max (block->begin, block->end));

        g.setColour (juce::Colour (block->selected || highlighted ? 0xff4b4b4b : 0xff323232));
        g.fillRoundedRectangle (box, 3.0f);
        g.setColour (juce::Colour (block->selected ? 0xffecb000 : highlighted ? 0xffb4b4b4 : 0xff787878));
        g.drawRoundedRectangle (box.getX() + 0.5f, 1.5f, std::max (box.getWidth() - 1.0f, 0.0f), 17.0f, 3.0f, 1.0f);

        const auto inset = std::min (box.getWidth(), 2.0f);
        g.setColour (juce::Colours::white);
        g.drawText (block->chord.getName(), box.withTrimmedLeft (inset), juce::Justification::centredLeft, true);
    }

    paintSelectionArea (g);
}

//==============================================================================
void ChordComponent::mouseMove (const juce::MouseEvent& e)
{
    toolManager.setModifiers (e.mods);
    const auto old = std::exchange (toolManager.hoveredChordBlock, nullptr);
    const auto mouseX = e.position.x;
    const auto hovered = findBlockAt (tickAt (mouseX));
    toolManager.hoveredChordBlock = hovered;

    const auto tool = getTool();

    if (hovered != nullptr && (tool == selectTool || tool == drawTool))
    {
        const auto wasOnEdge = isEdgeHovered();
        const auto dEnd = std::abs (mouseX - tickToX (hovered->end));
        const auto dBegin = std::abs (mouseX - tickToX (hovered->begin));
        hoverEndEdge = dEnd < edgeDistance && dEnd < dBegin;
        hoverBeginEdge = ! hoverEndEdge && dBegin < edgeDistance;

        if (wasOnEdge != isEdgeHovered())
            juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
    }
    else
    {
        hoverBeginEdge = hoverEndEdge = false;
    }

    if (hovered != old)
    {
        toolManager.updateTool();
        repaint();
    }
}

void ChordComponent::mouseExit (const juce::MouseEvent&)
{
    if (std::exchange (toolManager.hoveredChordBlock, nullptr) != nullptr)
        repaint();
}

juce::MouseCursor ChordComponent::getMouseCursor()
{
    switch (const auto tool = getTool())
    {
        case drawTool:
            return isEdgeHovered() ? juce::MouseCursor::LeftRightResizeCursor : cursorForTool (tool, cursorScale);
        case eraseTool:
        case copyMoveTool:
        case splitTool:
        case glueTool: return cursorForTool (tool, cursorScale);
        default: return isEdgeHovered() ? juce::MouseCursor::LeftRightResizeCursor : juce::MouseCursor::NormalCursor;
    }
}

//==============================================================================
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
        const auto targets = planChordBlockMove (context.phrasor, blocks, delta, edits);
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

TickRange ChordComponent::clearRangeForChordBlock (RiffData& riff, TickRange range, RiffEditController& edits)
{
    // Among the unselected blocks, the one that covers the begin is cut there, and one that begins inside ends it.
    for (const auto& block : riff.getChordBlocksInRange (range))
    {
        if (block->begin <= range.begin && range.begin < block->end)
        {
            edits.setChordBlockEnd (block, range.begin);

            if (block->end <= block->begin)
                edits.deleteChordBlock (block);

            break;
        }
    }

    for (const auto& block : riff.getChordBlocksInRange (range))
        if (block->begin >= range.begin && block->begin < range.end)
            range.end = std::min (range.end, block->begin);

    return range;
}

std::vector<TickRange> ChordComponent::planChordBlockMove (RiffContext& phrasor,
                                                           const ChordBlockList& selected,
                                                           int delta,
                                                           RiffEditController& edits)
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
        targets.push_back (target.end > target.begin ? clearRangeForChordBlock (riff, target, edits)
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
