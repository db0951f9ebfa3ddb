/*
 * Builds the riff canvas, wires its lanes together and keeps them in step with the riff. The parts
 * are joined by callbacks: a grid that changes width resizes the head, the chord lane and the
 * controller lane, a press on a grid gives the arrow keys to the notes, and finished edits reach
 * the page through notifyEdited(). Settings, selection and the position tick are shared through
 * context. The right pane is built only when the settings first show it, so code here tests it for
 * null before use.
 */
#include "ui/riff/viewer/RiffViewer.h"

#include "core/messaging/EngineEvent.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/riff/common/RiffColours.h"

namespace zevrin
{

namespace
{
// Height in pixels of the darker band that paint() fills along the bottom edge.
constexpr int bottomStrip = 36;
} // namespace

// Members are built in the order the header declares them, not the order written here. Several of
// these lambdas use members declared later, such as chordLane in one given to selection, so they
// may be stored during construction but not called until those members exist. selection has to
// precede context, which is handed it.
RiffViewer::RiffViewer (QAPhrasor& phrasor,
                        QAPluginController& controller,
                        QAParameterList& parameters,
                        InterfaceSettings& settings,
                        const bool& playing,
                        FollowSwitch& follow,
                        InstrumentBody& body,
                        juce::ChangeListener* selectionListener,
                        Callbacks pageCallbacks)
    : selection ([this] { repaintNoteViews(); }, [this] { chordLane.repaint(); }, [this] { controllerMap.repaint(); }),
      context (phrasor, controller, parameters, settings, playing, follow, selection),
      callbacks (std::move (pageCallbacks)),
      toolManager ([] {},
                   [this]
                   {
                       // A tool can change without the mouse moving, for instance by a digit key,
                       // so the cursor is refreshed explicitly.
                       juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
                       selection.sendChangeMessage();
                       repaint();
                   }),
      head (context, [this] { updatePositionLine(); }),
      chordLane (context, toolManager),
      pianoLeftPane (
          phrasor,
          context.verticalZoom,
          [this] (int note, int velocity, bool isOn) { auditionKey (note, velocity, isOn); },
          [this] (int row) { pianoRollMap.selectNotesOfTrack (row); }),
      stringLeftPane (phrasor, [this] (int string) { stringMap.selectNotesOfString (string); }),
      stringMap (context, toolManager, head, stringLeftPane),
      pianoRollMap (context, toolManager, head, pianoLeftPane),
      connectNotesButton (nullptr, Resources::RiffSwitchStrings_png, false),
      stringColourButton (nullptr, Resources::RiffSwitchColor_png, false),
      controllerMap (context,
                     head,
                     { [this] { repaintNoteViews(); }, [this] { notifyEdited(); }, [this] { notesActive = false; },
                       [this] (int velocity) { changeSelectedNotesVelocity (velocity); },
                       [this] (float value) { changeSelectedPointsValue (value); } }),
      controllerLeftPane (context, [this] { onLaneSlotChanged(); }),
      ccPresets ([this] (int shape) { applyControllerPreset (shape); }),
      laneResizer ([this] { resizerDragStartY = laneResizer.getY(); }, [this] (int dy) { dragLaneResizer (dy); }),
      bodyContainer (body)
{
    // A new canvas starts with nothing selected, whatever an earlier one left flagged.
    {
        // The selected flags live on the riff's own notes, blocks and points, while selection is
        // new and empty. Flags left set would mark elements that this selection does not hold.
        auto& riff = phrasor.getRiff();

        for (const auto& note : riff.collectNotes (true, false, false))
            note->selected = false;

        for (const auto& block : riff.getChordBlocks())
            block->selected = false;

        // getLane() may give null for a lane, which is then skipped.
        for (auto lane = 0; lane < Lane::count; ++lane)
            if (const auto* points = riff.getLane (lane))
                for (const auto& point : points->getPoints())
                    point->selected = false;
    }

    setLookAndFeel (&getSharedLookAndFeelV1());

    // The listener is optional. When given, it is registered only after the flags above are
    // cleared.
    if (selectionListener != nullptr)
        selection.addChangeListener (selectionListener);

    // Each history step reported here runs changeListenerCallback(), which hides the chord
    // selector if its block has left the riff.
    context.getEdits().addChangeListener (this);

    addAndMakeVisible (horizontalBar);
    horizontalBar.addListener (this);
    horizontalBar.updateBlockCount();
    horizontalBar.requestFullRender();
    // This callback captures the viewer, so the destructor has to replace it with an empty one.
    context.getEdits().setChangeCallback ([this] (int begin, int end) { onRiffChanged (begin, end); });

    addChildComponent (verticalBar);
    verticalBar.setAutoHide (false);
    verticalBar.addListener (this);
    addChildComponent (leftPaneViewport);
    addChildComponent (stringLeftPane);
    head.setOpaque (true);
    addAndMakeVisible (headViewport);
    addAndMakeVisible (chordViewport);
    chordLane.onPressed = [this] (bool isDoubleClick) { onChordLanePressed (isDoubleClick); };
    chordLane.closeChordSelectorFor = [this] (const ChordBlockPtr& block) { closeChordSelectorFor (block); };
    addChildComponent (bodyContainer);
    bodyContainer.setVisible (settings.riffTopPanelVisible);

    // Shared by both grids. It reads the width from getCurrentMap(), so the lanes follow the grid
    // on show, whichever grid reported the change.
    const auto widthChanged = [this]
    {
        horizontalBar.resized();
        // Every lane spans the riff: a riff that grows by bars, a paste or an undo widens them all.
        head.setSize (getCurrentMap().getWidth(), MapHeadComponent::headHeight);
        chordLane.setSize (getCurrentMap().getWidth(), chordLaneHeight);
        controllerMap.setSize (getCurrentMap().getWidth(), context.settings.riffLanesHeight);
        chordLane.repaint();
        head.updateBarMarks();
        updatePositionLine();
    };
    stringMap.onWidthChanged = widthChanged;
    // A press on either grid hands the arrow keys back to the notes. The controller map's callback
    // above clears the same flag, after which keyPressed() may step through points instead.
    stringMap.onPressed = pianoRollMap.onPressed = [this] { notesActive = true; };
    pianoRollMap.onWidthChanged = widthChanged;
    pianoRollMap.setDisplayFlag (settings.riffConnectNotesOfSameString);
    pianoRollMap.setColourByString (settings.riffNoteInStringColour);
    addAndMakeVisible (mapViewport);

    // Both switches are wired alike. flag points straight into settings, so the settings object
    // must outlive the buttons.
    for (const auto& [button, key, flag] :
         { std::tuple { &connectNotesButton, "__RiffConnectNoteInStr", &settings.riffConnectNotesOfSameString },
           std::tuple { &stringColourButton, "__RiffNoteInStrColour", &settings.riffNoteInStringColour } })
    {
        addChildComponent (*button);
        button->setClickingTogglesState (true);
        button->setToggleState (*flag, juce::dontSendNotification);
        button->setTooltip (TRANS (key));
        // button and flag are captured by value because the loop's bindings end with each pass.
        // The click stores its own flag, then passes both settings to the piano roll, so one
        // handler serves either switch.
        button->onClick = [this, button, flag]
        {
            *flag = button->getToggleState();
            pianoRollMap.setDisplayFlag (context.settings.riffConnectNotesOfSameString);
            pianoRollMap.setColourByString (context.settings.riffNoteInStringColour);
            pianoRollMap.repaint();
        };
    }

    setViewMode (isPianoRollShown());

    addChildComponent (controllerLeftPane);
    addChildComponent (controllerViewport);
    addChildComponent (ccPresets);
    addChildComponent (laneResizer);
    updateControllerLaneVisibility();

    // Added after the other children so that it lies on top of them; updateRightPane() restores
    // that order when it adds a pane later.
    addAndMakeVisible (frame);

    context.positionTick = phrasor.getCurrentTick();
    head.setLoopRange (phrasor.getLoopRange());
    // If playback is already under way the follow timer starts at once. Otherwise no timer is
    // running yet, and the call only refreshes the position line.
    setFollowTimerRunning (playing);
    // An opaque component must cover its whole area itself, which the two fills in paint() do.
    setOpaque (true);
    setWantsKeyboardFocus (true);
}

// Detaches from the edits while the members still exist. The change callback and the listener
// entry both refer to this object, and a notification after its destruction would reach freed
// memory.
RiffViewer::~RiffViewer()
{
    context.getEdits().removeChangeListener (this);
    context.getEdits().setChangeCallback ({});
    horizontalBar.removeListener (this);
    setLookAndFeel (nullptr);
}

void RiffViewer::setLayoutEnabled (bool isEnabled)
{
    layoutEnabled = isEnabled;
    resized();
}

//==============================================================================
void RiffViewer::notifyEdited()
{
    // Whatever took a chord block away, by deleting, cutting or pasting over it, takes its selector with it.
    closeSelectorOfGoneBlock();

    // The pane does not exist until the settings have shown it once.
    if (rightPane != nullptr)
        rightPane->getMidiPage().getWidgets().refreshRootNote (false);

    if (callbacks.edited != nullptr)
        callbacks.edited();
}

void RiffViewer::repaintNoteViews()
{
    getCurrentMap().repaint();
    head.repaint();
}

// The grids and the controller lane have separate tool managers, so both must be told or the same
// press would act differently in each.
void RiffViewer::setEditToolQuiet (int tool)
{
    toolManager.setTool (tool);
    controllerMap.setTool (tool);
}

// The page is told last, once both tool managers have been given the new tool.
void RiffViewer::setEditTool (int tool)
{
    setEditToolQuiet (tool);

    if (callbacks.toolChanged != nullptr)
        callbacks.toolChanged();
}

//==============================================================================
void RiffViewer::updateTopPaneVisibility()
{
    bodyContainer.setVisible (context.settings.riffTopPanelVisible);
    resized();
    repaint();
}

// Brings the whole view in line with the riff as it now stands. The selector goes first because it
// holds a block that may no longer belong to the riff. The zoom limits are renewed before the zoom
// is updated, and positionTick is read before the head scrolls to it.
void RiffViewer::refreshAll()
{
    chordSelector.reset();
    updateZoomLimits();
    context.positionTick = context.phrasor.getCurrentTick();
    getCurrentMap().updateZoom();
    head.ensureTickVisible (context.positionTick);
    head.setLoopRange (context.phrasor.getLoopRange());
    head.updateBarMarks();
    selection.deselectAll();
    refreshLanes();
    updatePositionLine();
    repaintNoteViews();
    horizontalBar.updateBlockCount();
    horizontalBar.resized();

    if (rightPane != nullptr)
    {
        rightPane->getOptionsPage().refreshMetronomeControls();
        rightPane->getMidiPage().getWidgets().refreshRootNote (false);
    }
}

// The lighter counterpart of refreshAll() for a changed length: the selection, the scroll position
// and the chord selector are left alone.
void RiffViewer::updateLength()
{
    horizontalBar.updateBlockCount();
    updateZoomLimits();
    getCurrentMap().updateZoom();
    head.setLoopRange (context.phrasor.getLoopRange());
    head.updateBarMarks();
}

void RiffViewer::refreshGrid()
{
    head.updateGrid();
    getCurrentMap().repaint();
}

// The choice is written to the shared settings, and only the grid on show is repainted.
void RiffViewer::setDarkMode (bool isDark)
{
    context.settings.riffInDark = isDark;
    getCurrentMap().repaint();
}

// Can be called repeatedly with the same value: a running timer is not started again, and a
// stopped one is not stopped twice. On a real stop updatePlayPosition() runs once more, since no
// further tick will do it.
void RiffViewer::setFollowTimerRunning (bool shouldRun)
{
    if (shouldRun)
    {
        if (! head.isTimerRunning (MapHeadComponent::followTimer))
            head.startTimer (MapHeadComponent::followTimer, MapHeadComponent::timerInterval);
    }
    else if (head.isTimerRunning (MapHeadComponent::followTimer))
    {
        head.stopTimer (MapHeadComponent::followTimer);
        head.updatePlayPosition();
    }

    // The notes under the line light up as playback starts and go out as it stops, wherever the line stands.
    updatePositionLine();
}

void RiffViewer::setHostSyncTimerRunning (bool shouldRun)
{
    if (shouldRun)
        head.startTimer (MapHeadComponent::hostTimer, MapHeadComponent::timerInterval);
    else
        head.stopTimer (MapHeadComponent::hostTimer);
}

// Hiding keeps the pane and only stops its root timer, so showing it again reuses the same object.
// The panel index from the settings is read only when the pane is built.
void RiffViewer::updateRightPane()
{
    if (context.settings.riffRightPanelVisible && rightPane == nullptr)
    {
        rightPane = std::make_unique<PhrasorRightPane> (
            context.settings.riffRightPanelIndex, context.phrasor, context.settings, [this] { afterHistoryMove(); },
            selection, makeMidiToolCallbacks(), context.positionTick);
        addChildComponent (*rightPane);
        // The new pane was added above the frame, so the frame is raised again; false leaves the
        // keyboard focus where it is.
        frame.toFront (false);
    }

    if (rightPane != nullptr)
    {
        auto& widgets = rightPane->getMidiPage().getWidgets();
        rightPane->setVisible (context.settings.riffRightPanelVisible);

        if (context.settings.riffRightPanelVisible)
            widgets.startRootTimer();
        else
            widgets.stopRootTimer();
    }

    // Needed on both paths, because the lanes gain or lose the pane's room.
    resized();
}

MidiWidgets::Callbacks RiffViewer::makeMidiToolCallbacks()
{
    MidiWidgets::Callbacks tools;

    // A bar count that an undo restores may come long after this canvas has gone.
    tools.onMeasuresChanged = [&controller = context.controller] (int)
    { controller.postCommand (UiCommand::riffSettingsChanged); };
    tools.onRiffEdited = [this]
    {
        repaintNoteViews();
        controllerMap.repaint();
    };
    // Generating may remove notes that were selected, so the selection is checked against the riff
    // before anything is repainted or reported.
    tools.onDiceGenerated = [this]
    {
        revalidateSelection();
        repaintNoteViews();
        controllerMap.repaint();
        notifyEdited();
    };
    tools.onQuantize = [this] (int percent) { quantizeWithSwing (percent); };
    // The return type is spelled out because the lambda returns either a block pointer or nullptr,
    // from which no single type could be deduced.
    tools.getChordAtPosition = [this]() -> ChordBlockPtr
    {
        // Begin is inside and end is outside: for a block from 480 to 960, tick 480 matches and
        // tick 960 does not. Where blocks overlap, the first in the riff's list wins.
        const auto tick = context.positionTick;

        for (const auto& block : context.getRiff().getChordBlocks())
            if (block->begin <= tick && tick < std::max (block->begin, block->end))
                return block;

        return nullptr;
    };
    // The length is brought up to date first, so the page hears of the edit when the bar and the
    // grid already fit it.
    tools.onStretched = [this]
    {
        updateLength();
        notifyEdited();
    };
    return tools;
}

// An empty range stands for the whole riff: (0, 0) asks for a full render, while (960, 1920)
// renews only the blocks within it.
void RiffViewer::onRiffChanged (int begin, int end)
{
    if (begin == end)
        horizontalBar.requestFullRender();
    else
        horizontalBar.requestBlocksInRange (begin, end);
}

// Goes to the engine's event queue and leaves the riff untouched, so trying a key makes no undo
// step.
void RiffViewer::auditionKey (int note, int velocity, bool isOn)
{
    context.controller.queueEngineEvent (
        EngineEvent::make (isOn ? EngineEvent::noteOn : EngineEvent::noteOff, note, velocity));
}

//==============================================================================
void RiffViewer::paint (juce::Graphics& g)
{
    // The two fills meet without a gap: at a height of 600 the first covers rows 0 to 563 and the
    // second rows 564 to 599.
    g.setColour (juce::Colour (0xff282828));
    g.fillRect (0, 0, getWidth(), getHeight() - bottomStrip);
    g.setColour (juce::Colour (0xff1e1e1e));
    g.fillRect (0, getHeight() - bottomStrip, getWidth(), bottomStrip);
}

void RiffViewer::paintOverChildren (juce::Graphics& g)
{
    // The frame of the page's bar count, which lies over this strip.
    g.setColour (juce::Colour (RiffColours::accent));
    // The half-pixel offsets centre the one-pixel line on whole pixels. At a height of 600 the
    // frame runs from 569.5 to 594.5, inside the strip that starts at 564.
    g.drawRoundedRectangle (19.5f, static_cast<float> (getHeight()) - 30.5f, 59.0f, 25.0f, 3.0f, 1.0f);
}

} // namespace zevrin
