#pragma once

#include "ui/controls/buttons/FXButtons.h"
#include "ui/riff/canvas/chord/ChordComponent.h"
#include "ui/riff/canvas/chord/ChordSelector.h"
#include "ui/riff/canvas/grid/PianoRollMap.h"
#include "ui/riff/canvas/grid/StringMap.h"
#include "ui/riff/common/RiffCanvasHost.h"
#include "ui/riff/panels/ControllerLeftPane.h"
#include "ui/riff/panels/ControllerMap.h"
#include "ui/riff/panels/PhrasorRightPane.h"
#include "ui/riff/panels/RiffThumbnailScrollBar.h"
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
                         private juce::ScrollBar::Listener,
                         private juce::ChangeListener
{
public:
    struct Callbacks
    {
        std::function<void()> toolChanged, edited, historyMoved;
        std::function<void (const juce::String& path)>
            loadRiffFileCallback; // a dropped riff file, once the user agreed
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
    void closeSelector() override;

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
    void repaintNoteMap() { getCurrentMap().repaint(); }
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
    bool areNotesActive() const noexcept { return notesActive; }

    //==============================================================================
    // The controller lane, its headers and its shape buttons.

    /** Shows or hides them as the settings say; hiding them deselects every point. */
    void updateControllerLaneVisibility();

    /** After a velocity changed: the lane repaints if a shown slot has the velocity lane. */
    void repaintControllerMap();

    /** Writes one of the six shapes under the selected notes, or under all of them when none is selected. */
    void applyControllerPreset (int shape);

    /** After a riff was loaded: its slots, with nothing hovered. */
    void refreshLanes();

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

    /** The grid on show: the string view or the piano roll. */
    RiffMapBase& getCurrentMap() noexcept;
    const RiffMapBase& getCurrentMap() const noexcept;
    bool isPianoRollShown() const noexcept { return ! context.settings.riffStringView; }
    StringMap& getStringMap() noexcept { return stringMap; }
    PianoRollMap& getPianoRoll() noexcept { return pianoRollMap; }
    PianoRollViewLeftPane& getPianoRollPane() noexcept { return pianoLeftPane; }
    ChordComponent& getChordLane() noexcept { return chordLane; }

    /** The chord selector while it exists, shown or not. */
    ChordSelector* getChordSelector() noexcept { return chordSelector.has_value() ? &*chordSelector : nullptr; }
    void openChordSelector (const ChordBlockPtr&);

    /** Shows the piano roll, or the string view, at the same horizontal position. */
    void setViewMode (bool showPianoRoll);

    /** The piano roll's vertical zoom: to a part of its height, fractions of it, or back to the natural scale. */
    void setVerticalVisibleRange (double start, double end, bool alignStart);
    void resetVerticalZoom();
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

    /** The room that the right pane takes at the viewer's right edge, its border included. */
    static constexpr int rightPaneRoom = 160;

private:
    /** Where the lanes lie across the viewer, and the chord lane's and the note grid's least heights. */
    static constexpr int gridX = 94, leftPaneX = 4, leftPaneWidth = 89, chordLaneHeight = 20, minimumGridHeight = 222;

    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;
    void afterZoom();
    RiffScrollBar::Callbacks makeTimeBarCallbacks();
    void zoomToRange (juce::Range<float> thumb, bool startHandle);
    void onRiffChanged (int begin, int end);
    void afterHistoryMove();
    MidiWidgets::Callbacks makeMidiToolCallbacks();
    void moveHistory (bool forwards);

    /** While a button is down a gesture holds records of the riff and the selection, which commands must not pull from
        under it.
    */
    bool isGestureUnderWay() const;
    void afterSelectionEdit();
    int getLaneShown() const noexcept { return context.phrasor.getRiff().laneView.getSelectedLane(); }
    void placeFrame();
    void auditionKey (int note, int velocity, bool isOn);
    void onChordLanePressed (bool isDoubleClick);
    void closeChordSelectorFor (const ChordBlockPtr&);
    bool holdsChordBlock (const ChordBlockPtr&) const;
    void closeSelectorOfGoneBlock();

    /** A step of the history, done, undone or redone: whatever edit took the selector's block away, by any of the
        routes that can (a carry whose blocks leave nothing of one that stays among them), takes the selector too.
    */
    void changeListenerCallback (juce::ChangeBroadcaster*) override { closeSelectorOfGoneBlock(); }
    void applyChosenChord (const ChordBlockPtr&, bool transposeNotes);
    void placeGrids (int top, int bottom, int gridWidth);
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

    ChordComponent chordLane;
    QAViewport chordViewport { &chordLane, &horizontalBar, nullptr };
    std::optional<ChordSelector> chordSelector;

    RiffScrollBar verticalBar { true,
                                context.playing,
                                nullptr,
                                { [this] { resetVerticalZoom(); },
                                  [this] (juce::Range<float> thumb, bool startHandle)
                                  { setVerticalVisibleRange (thumb.getStart(), thumb.getEnd(), startHandle); },
                                  {} } };

    PianoRollViewLeftPane pianoLeftPane;
    QAViewport leftPaneViewport { &pianoLeftPane, nullptr, &verticalBar };
    StringViewLeftPane stringLeftPane;
    StringMap stringMap;
    PianoRollMap pianoRollMap;
    QAViewport mapViewport { &stringMap, &horizontalBar, &verticalBar };

    QASimpleStateButton connectNotesButton, stringColourButton;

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
    std::function<void (int)> measuresCallback;
    bool layoutEnabled = false, scrollRangesSet = false, pianoRollPlaced = false, notesActive = true;

    JUCE_DECLARE_NON_COPYABLE (RiffViewer)
};

} // namespace zevrin
