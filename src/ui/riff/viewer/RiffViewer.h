#pragma once

#include "ui/riff/canvas/grid/StringMap.h"
#include "ui/riff/common/RiffCanvasHost.h"
#include "ui/riff/panels/ControllerLeftPane.h"
#include "ui/riff/panels/ControllerMap.h"
#include "ui/riff/panels/PhrasorRightPane.h"
#include "ui/riff/panels/RiffScrollBars.h"
#include "ui/riff/viewer/ViewerParts.h"

namespace zevrin
{

/** The riff canvas: the timeline head over the string view, the top pane with the second bass, the scroll bar and the
    position line, with the selection and the edit tools that they share.

    It keeps every lane on one time axis, follows the play position, and turns keys and the wheel into commands. It
    owns no riff data: it reads the sequencer's riff and edits it through its controller. Message thread.
*/
class RiffViewer final : public juce::Component,
                         public RiffCanvasHost,
                         public juce::FileDragAndDropTarget,
                         private juce::ScrollBar::Listener
{
public:
    struct Callbacks
    {
        std::function<void()> toolChanged, edited, historyMoved;
        std::function<void (const juce::String& path)> loadRiffFile; // a dropped riff file, once the user agreed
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
    void valuesChanged() override { repaintControllerMap(); }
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
    // The controller lane, its headers and its shape buttons.

    /** Shows or hides them as the settings say; hiding them deselects every point. */
    void updateControllerLaneVisibility();

    /** After a velocity changed: the lane repaints if a shown slot has the velocity lane. */
    void repaintControllerMap();

    /** Writes one of the six shapes under the selected notes, or under all of them when none is selected. */
    void applyControllerPreset (int shape);

    ControllerMap& getControllerMap() noexcept { return controllerMap; }
    ControllerLeftPane& getControllerLeftPane() noexcept { return controllerLeftPane; }
    CCPresetComponent& getControllerPresets() noexcept { return ccPresets; }
    QAViewport& getControllerViewport() noexcept { return controllerViewport; }
    HorizontalResizer& getLaneResizer() noexcept { return laneResizer; }

    RiffViewContext& getContext() noexcept { return context; }
    SortedSelectedElements& getSelection() noexcept { return selection; }
    ScoreHeadComponent& getHead() noexcept { return head; }
    RiffThumbnailScrollBar& getTimeBar() noexcept { return horizontalBar; }

    /** Builds the right pane the first time that the settings show it, and shows or hides it. */
    void updateRightPane();
    PhrasorRightPane* getRightPane() noexcept { return rightPane.get(); }

    /** Quantizes the selected notes' begins to the grid, every second position of a beat later by the swing. */
    void quantizeWithSwing (int percent);
    StringMap& getCurrentMap() noexcept { return stringMap; }
    int getPositionMarkerX() const noexcept { return frame.getLayout().markerX; }

    //==============================================================================
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    /** A MIDI file dropped here becomes the riff; a riff file is loaded. Nothing is taken while the riff plays. */
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;
    void afterZoom();
    RiffScrollBar::Callbacks makeTimeBarCallbacks();
    void zoomToRange (juce::Range<float> thumb, bool startHandle);
    void onRiffChanged (int begin, int end);
    void afterHistoryMove();
    MidiWidgets::Callbacks makeMidiToolCallbacks();
    void selectAll();
    void deleteSelection();
    void moveHistory (bool forwards);
    void placeFrame();
    void onLaneSlotChanged();
    void dragLaneResizer (int dy);

    /** The lane's part of resized(): from the top of the grid area, returns where the grid area ends. */
    int layoutLanes (int gridTop, int gridWidth);

    SortedSelectedElements selection;
    RiffViewContext context;
    const Callbacks callbacks;

    NoteEditToolManager toolManager;
    RiffThumbnailScrollBar horizontalBar { context.phrasor, context.playing, &context.follow, makeTimeBarCallbacks() };

    ScoreHeadComponent head;
    QAViewport headViewport { &head, &horizontalBar, nullptr };

    StringViewLeftPane stringLeftPane;
    StringMap stringMap;
    QAViewport mapViewport { &stringMap, &horizontalBar, nullptr };

    ControllerMap controllerMap;
    QAViewport controllerViewport { &controllerMap, &horizontalBar, nullptr };
    ControllerLeftPane controllerLeftPane;
    CCPresetComponent ccPresets;
    HorizontalResizer laneResizer;
    int resizerDragStartY = 0;

    InstrumentBodyContainer bodyContainer;
    std::unique_ptr<PhrasorRightPane> rightPane;
    RiffViewerFrame frame;

    juce::Rectangle<int> chordArea;
    bool layoutEnabled = false, scrollRangesSet = false;

    JUCE_DECLARE_NON_COPYABLE (RiffViewer)
};

} // namespace zevrin
