/*
 * Paints the chord lane and finds out which block, and which of its edges, lies under the pointer.
 * The hovered block is kept in the tool manager and the edge flags in the lane; a later press acts
 * on what the last mouse move left there. During a drag the riff's blocks keep their ticks, and
 * painting asks shownSpan where each one should appear. Playback follows a separate path that
 * repaints only the blocks whose state changes.
 */
#include "ui/riff/canvas/chord/ChordComponent.h"

#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
// In pixels: how near the pointer must be to an edge to take hold of it.
constexpr int edgeDistance = 8;
} // namespace

ChordComponent::ChordComponent (RiffViewContext& sharedContext, NoteEditToolManager& tools)
    : RiffHorizontalComponent (sharedContext),
      toolManager (tools)
{
    // An opaque component has to cover its own background; the black fill at the start of paint
    // does so.
    setOpaque (true);
    setTitle (TRANS ("__chordLane"));
    contextMenu.setLookAndFeel (&getSharedLookAndFeelV1());
    contextMenu.addItem (selectSameChords, TRANS ("__RiffSelChords"));
    contextMenu.addItem (applyToSelected, TRANS ("__RiffApplyChordsToAllSelected"));
}

//==============================================================================
juce::Rectangle<float> ChordComponent::getBlockBox (TickRange span) const
{
    // One pixel comes off each side, so blocks that touch show a gap of two. At 0.1 pixels per
    // tick, a block of 480 ticks takes up 48 pixels and is drawn 46 wide.
    const auto x = tickToX (span.begin) + 1.0f;
    const auto width = static_cast<float> (span.end - span.begin) * getPixelsPerTick() - 2.0f;
    return { x, 1.0f, width, 18.0f };
}

// A resize alters one side of the pressed block only; a move shifts every selected block. With the
// end of a block at 960 to 1920 dragged to 1440, the result is 960 to 1440, while the block itself
// still says 1920.
TickRange ChordComponent::shownSpan (const ChordBlock& block) const
{
    if ((resizingBegin || resizingEnd) && pressedBlock.get() == &block)
        return resizingBegin ? TickRange { edgeTarget, block.end } : TickRange { block.begin, edgeTarget };

    if (isMoveShown() && block.selected)
        return { block.begin + moveDelta, block.end + moveDelta };

    return { block.begin, block.end };
}

ChordBlockPtr ChordComponent::findBlockAt (int tick) const
{
    // The end is exclusive: with blocks at 0 to 480 and 480 to 960, tick 480 belongs to the
    // second.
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
            // Stopping here relies on the riff keeping its blocks in order of their begin. The
            // loop doesn't stop at a match, so where blocks overlap the later one counts as
            // playing.
            if (block->begin > tick)
                break;

            if (tick < std::max (block->begin, block->end))
                playing = block;
        }
    }

    if (playing == playingBlock)
        return;

    // Both the block that falls silent and the one that starts need painting. Either is null when
    // playback starts, stops or crosses a gap.
    for (const auto* block : { playingBlock.get(), playing.get() })
        if (block != nullptr)
            repaint (getBlockBox (*block).getSmallestIntegerContainer().expanded (2));

    playingBlock = playing;
}

// Used after a bare change of selection as well as after edits, so that whoever listens to the
// shared selection hears of both.
void ChordComponent::afterChange()
{
    getSelection().sendChangeMessage();
    repaint();
}

//==============================================================================
void ChordComponent::paint (juce::Graphics& g)
{
    // A negative x is how far the lane is scrolled, and only the part in view is painted, widened
    // to multiples of ten. With x at -137 and a parent 500 wide, left is 130 and right is 640,
    // unless the lane ends sooner.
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

    // Tests the play position itself; playingBlock only serves refreshPlayingBlock in deciding
    // what to repaint.
    const auto isHighlighted = [&] (const ChordBlockPtr& block)
    {
        return block == toolManager.hoveredChordBlock
               || (playing && block->begin <= playTick && playTick < std::max (block->begin, block->end));
    };

    // The blocks that a drag moves are painted last, over those where they would land; a copy's blocks stay too.
    const auto moving = isMoveShown();

    for (const auto& block : context.getRiff().getChordBlocks())
    {
        if (moving && block->selected && ! copyMove)
            continue;

        // A copy's originals stay where they are, no longer selected, as the copies will be.
        const auto span = moving ? block->getSpan() : shownSpan (*block);

        if (span.begin < t1 && span.end > t0)
            paintBlock (g, *block, span, block->selected && ! moving, isHighlighted (block));
    }

    // The shifted span is tested against the view, so a block dragged in from outside it is
    // painted too.
    if (moving)
        for (const auto& block : getSelection().getChordBlocks())
            if (const auto span = shownSpan (*block); span.begin < t1 && span.end > t0)
                paintBlock (g, *block, span, true, false);

    paintSelectionArea (g);
}

void ChordComponent::paintBlock (
    juce::Graphics& g, const ChordBlock& block, TickRange span, bool selected, bool highlighted)
{
    const auto box = getBlockBox (span);
    g.setColour (juce::Colour (selected || highlighted ? 0xff4b4b4b : 0xff323232));
    g.fillRoundedRectangle (box, 3.0f);
    g.setColour (juce::Colour (selected ? 0xffecb000 : highlighted ? 0xffb4b4b4 : 0xff787878));
    // The half pixel puts the one-pixel outline on whole pixels. The lower limit of zero keeps a
    // very narrow block from getting a negative width.
    g.drawRoundedRectangle (box.getX() + 0.5f, 1.5f, std::max (box.getWidth() - 1.0f, 0.0f), 17.0f, 3.0f, 1.0f);

    const auto inset = std::min (box.getWidth(), 2.0f);
    g.setColour (juce::Colours::white);
    g.drawText (block.chord.getName(), box.withTrimmedLeft (inset), juce::Justification::centredLeft, true);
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
        // On a narrow block both edges can be in reach: the nearer one wins, and a tie goes to the
        // begin. At 3 pixels from each, the begin is taken; at exactly 8 pixels from the nearer
        // one, neither is.
        hoverEndEdge = dEnd < edgeDistance && dEnd < dBegin;
        hoverBeginEdge = ! hoverEndEdge && dBegin < edgeDistance;

        // The edge flags decide the cursor, so it is refreshed by hand when they change while the
        // pointer stays on a block.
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
    // Tools with a case of their own, apart from the pencil, never show the resize cursor.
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

} // namespace zevrin
