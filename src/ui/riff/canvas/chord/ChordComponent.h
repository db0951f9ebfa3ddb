#pragma once

#include "ui/controls/views/QAViewport.h"
#include "ui/riff/common/EditTools.h"
#include "ui/riff/common/RiffHorizontalComponent.h"

namespace zevrin
{

/** The chord lane: the riff's chord blocks on the time line, added, split, glued, resized, moved, copied and deleted
    with the edit tools, each change one named step. A double click asks for the chord selector; the viewer opens it.
    Message thread.
*/
class ChordComponent final : public QAViewPortContentComponent,
                             public DragToSelectFeature,
                             public RiffHorizontalComponent
{
public:
    ChordComponent (RiffViewContext&, NoteEditToolManager&);

    /** Whether the last press asked for the selector; asking clears it. */
    bool takeOpenSelectorRequest() noexcept { return std::exchange (openSelectorRequested, false); }
    const ChordBlockPtr& getPressedBlock() const noexcept { return pressedBlock; }

    /** Runs after each press, once the lane has handled it, with whether it was the second of a double click. */
    std::function<void (bool isDoubleClick)> onPressed;

    /** Before a block leaves the riff: its selector, if it shows that block, closes. */
    std::function<void (const ChordBlockPtr&)> closeChordSelectorFor;

    /** As the play position moves: the block that plays is lit, and only the blocks that change are painted again. */
    void refreshPlayingBlock();

    /** Deletes every selected block in one action, inside the caller's step. */
    void deleteSelectedChordBlocks();

    /** Moves the selected blocks by a delta, or copies them there, inside the caller's step; the edit controller puts
        them on the grid and in the riff and makes their room. A block that leaves the riff closes its selector first.
    */
    void moveSelectedChordBlocks (int delta, bool copy);

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    juce::MouseCursor getMouseCursor() override;

private:
    enum MenuItem
    {
        selectSameChords = 1,
        applyToSelected = 2
    };

    void selectElementsInArea() override { selectInArea(); }
    void applyToolInArea() override { finishAreaSelection(); }
    void selectInArea();
    void finishAreaSelection() {}

    juce::Rectangle<float> getBlockBox (const ChordBlock& block) const { return getBlockBox (block.getSpan()); }
    juce::Rectangle<float> getBlockBox (TickRange) const;

    /** Where a block shows while a drag is in progress: the riff keeps it where it was until the release. */
    TickRange shownSpan (const ChordBlock&) const;
    bool isMoveShown() const noexcept { return ! moveOrigins.empty() && moveDelta != 0; }
    void paintBlock (juce::Graphics&, const ChordBlock&, TickRange, bool selected, bool highlighted);
    int tickAt (float x) const noexcept { return static_cast<int> ((x - RiffTimeAxis::margin) / getPixelsPerTick()); }
    ChordBlockPtr findBlockAt (int tick) const;
    bool isEdgeHovered() const noexcept { return hoverBeginEdge || hoverEndEdge; }
    int getTool() const noexcept { return toolManager.getCurrentTool(); }

    void handleBlockClick (const juce::MouseEvent&);
    void insertChordBlockAt (int tick);
    void splitChordBlockAt (int tick);
    void glueWithNextChordBlock();
    void prepareEdgeResize (const ChordBlockPtr&);
    ChordBlockEdge getResizedEdge() const noexcept
    {
        return resizingBegin ? ChordBlockEdge::begin : ChordBlockEdge::end;
    }
    void dragEdge (float mouseX);
    bool dragMove (float mouseX);
    void finishMove();
    void finishEdgeResize();
    void onMenuResult (int result);
    void afterChange();

    RiffEditController& getEdits() const noexcept { return context.getEdits(); }
    SortedSelectedElements& getSelection() const noexcept { return context.selection; }

    bool copyMove = false, copyMoveFixed = false;
    bool hoverBeginEdge = false, hoverEndEdge = false;
    bool openSelectorRequested = false;
    juce::Point<int> pressPoint;
    ChordBlockPtr pressedBlock, menuBlock, playingBlock;
    bool resizingBegin = false, resizingEnd = false;
    float cursorScale = 1.0f;
    int pressEdgeTick = 0;
    int edgeTarget = 0; // where a dragged edge shows: the edit controller's answer to the pointer
    int moveDelta = 0;  // how far a drag shows the selected blocks moved, from their origins
    NoteEditToolManager& toolManager;
    std::vector<TickRange> moveOrigins;
    juce::PopupMenu contextMenu;

    JUCE_DECLARE_NON_COPYABLE (ChordComponent)
};

} // namespace zevrin
