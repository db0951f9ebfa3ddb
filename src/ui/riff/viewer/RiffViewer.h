#pragma once

#include "ui/riff/canvas/grid/StringMap.h"
#include "ui/riff/common/RiffCanvasHost.h"
#include "ui/riff/viewer/ViewerParts.h"

namespace zevrin
{

/** The riff canvas: the timeline head over the string view, the top pane with the second bass, the scroll bar and the
    position line, with the selection and the edit tools that they share.

    It keeps every lane on one time axis, follows the play position, and turns keys and the wheel into commands. It
    owns no riff data: it reads the sequencer's riff and edits it through its controller. Message thread.
*/
class RiffViewer final : public juce::Component, public RiffCanvasHost, private juce::ScrollBar::Listener
{
public:
    struct Callbacks
    {
        std::function<void()> toolChanged, edited, historyMoved;
    };

    RiffViewer (QAPhrasor&,
                QAPluginController&,
                QAParameterList&,
                InterfaceSettings&,
                const bool& playing,
                FollowSwitch&,
                InstrumentBody&,
                juce::ChangeListener* selectionListener,
                Callbacks);
    ~RiffViewer() override;

    /** Until the editor sets it, the viewer lays nothing out. */
    void setLayoutEnabled (bool isEnabled);

    //==============================================================================
    void notifyEdited() override;
    void repaintNoteViews() override;
    bool runCommand (int command) override;
    int getEditTool() const override { return toolManager.getCurrentTool(); }
    void setEditTool (int tool) override;
    void valuesChanged() override {}
    void closeSelector() override {}

    /** As setEditTool(), without telling the page. */
    void setEditToolQuiet (int tool);
    int getRequestedTool() const noexcept { return toolManager.getRequestedTool(); }

    //==============================================================================
    void updateTopPaneVisibility();
    void refreshAll();
    void updateLength();
    void updateZoomLimits();
    void updatePositionLine();
    void refreshGrid();
    void repaintHead() { head.repaint(); }
    void repaintNoteMap() { stringMap.repaint(); }
    void setDarkMode (bool isDark);
    void jumpToStart();
    void setFollowTimerRunning (bool);
    void setHostSyncTimerRunning (bool);

    void setLoopRange (TickRange range) { head.setLoopRange (range); }
    TickRange getLoopRange() const { return head.getLoopRange(); }

    /** After undo and redo: drops from the selection what the riff no longer holds. */
    void revalidateSelection();

    //==============================================================================
    // The commands of the whole selection or the whole riff. Each that changes the riff is one named undo step.

    void copySelection();
    void cutSelection();

    /** Inserts the clipboard at the play position, lengthening the riff if it reaches past the end. */
    void pasteClipboard();

    /** A copy of the selection right after it, which becomes the selection. */
    void duplicateSelection();
    void deleteSelection();
    void selectAll();
    void clearRiff();

    /** Note begins and controller points to the grid, or to the groove's positions within each beat. */
    void quantizeSelection (std::span<const int> groovePositions = {});
    void quantizeSelectedNoteEnds();
    void quantizeWithSwing (int percent);

    /** The point before the first selected one, or after the last, of the lane shown becomes the selection. */
    void stepPointSelection (bool left);
    void changeSelectedPointsValue (float value);
    void changeSelectedNotesVelocity (int velocity);
    void transposeToKey (int oldKey, int newKey);

    /** What the chord selector gives back: the block that it edits and the chord that it has made of it. */
    void changeChord (const ChordBlockPtr&, const Chord& edited);
    void transposeChord (const ChordBlockPtr&, const Chord& edited);

    /** While a value control is dragged its changes join one step. */
    void beginControllerValueTransaction();
    void beginVelocityTransaction();

    /** What puts a new number of bars in force, undo and redo included; the history keeps copies of it. */
    void setMeasuresCallback (std::function<void (int)> callback) { measuresCallback = std::move (callback); }

    /** Whether the arrow keys go to the notes (after a press on a grid) or to the points of the lane shown. */
    void setNotesActive (bool active) noexcept { notesActive = active; }

    RiffViewContext& getContext() noexcept { return context; }
    SortedSelectedElements& getSelection() noexcept { return selection; }
    ScoreHeadComponent& getHead() noexcept { return head; }
    StringMap& getCurrentMap() noexcept { return stringMap; }
    int getPositionMarkerX() const noexcept { return frame.getLayout().markerX; }

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;
    void afterZoom();
    void moveHistory (bool forwards);
    void lengthenTo (int lastTick);

    /** While a button is down a gesture holds records of the riff and the selection, which commands must not pull from
        under it.
    */
    bool isGestureUnderWay() const;
    void afterSelectionEdit();
    int getLaneShown() const noexcept { return context.phrasor.getRiff().laneView.getSelectedLane(); }
    void placeFrame();

    SortedSelectedElements selection;
    RiffViewContext context;
    const Callbacks callbacks;

    NoteEditToolManager toolManager;
    juce::ScrollBar horizontalBar { false };

    ScoreHeadComponent head;
    QAViewport headViewport { &head, &horizontalBar, nullptr };

    StringViewLeftPane stringLeftPane;
    StringMap stringMap;
    QAViewport mapViewport { &stringMap, &horizontalBar, nullptr };

    InstrumentBodyContainer bodyContainer;
    RiffViewerFrame frame;

    juce::Rectangle<int> chordArea;
    std::function<void (int)> measuresCallback;
    bool layoutEnabled = false, scrollRangesSet = false, notesActive = true;

    JUCE_DECLARE_NON_COPYABLE (RiffViewer)
};

} // namespace zevrin
