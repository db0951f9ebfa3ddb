#include "ui/riff/viewer/RiffViewer.h"

#include "core/messaging/EngineEvent.h"
#include "resources/SharedImages.h"
#include "riff/tools/RiffTransposer.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/riff/common/RiffColours.h"

namespace zevrin
{

namespace
{
constexpr int minimumWidth = 1280, minimumHeight = 608;
constexpr int gridX = 94, leftPaneX = 4, leftPaneWidth = 89, chordLaneHeight = 20, minimumGridHeight = 222;
constexpr int bottomStrip = 36;
} // namespace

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
        auto& riff = phrasor.getRiff();

        for (const auto& note : riff.collectNotes (true, false, false))
            note->selected = false;

        for (const auto& block : riff.getChordBlocks())
            block->selected = false;

        for (auto lane = 0; lane < Lane::count; ++lane)
            if (const auto* points = riff.getLane (lane))
                for (const auto& point : points->getPoints())
                    point->selected = false;
    }

    setLookAndFeel (&getSharedLookAndFeelV1());

    if (selectionListener != nullptr)
        selection.addChangeListener (selectionListener);

    addAndMakeVisible (horizontalBar);
    horizontalBar.addListener (this);
    horizontalBar.updateBlockCount();
    horizontalBar.requestFullRender();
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

    const auto widthChanged = [this]
    {
        horizontalBar.resized();
        head.setSize (getCurrentMap().getWidth(), MapHeadComponent::headHeight);
        chordLane.setSize (getCurrentMap().getWidth(), chordLaneHeight);
        chordLane.repaint();
        head.updateBarMarks();
        updatePositionLine();
    };
    stringMap.onWidthChanged = widthChanged;
    stringMap.onPressed = pianoRollMap.onPressed = [this] { notesActive = true; };
    pianoRollMap.onWidthChanged = widthChanged;
    pianoRollMap.setDisplayFlag (settings.riffConnectNotesOfSameString);
    pianoRollMap.setColourByString (settings.riffNoteInStringColour);
    addAndMakeVisible (mapViewport);

    for (const auto& [button, key, flag] :
         { std::tuple { &connectNotesButton, "__RiffConnectNoteInStr", &settings.riffConnectNotesOfSameString },
           std::tuple { &stringColourButton, "__RiffNoteInStrColour", &settings.riffNoteInStringColour } })
    {
        addChildComponent (*button);
        button->setClickingTogglesState (true);
        button->setToggleState (*flag, juce::dontSendNotification);
        button->setTooltip (TRANS (key));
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

    addAndMakeVisible (frame);

    context.positionTick = phrasor.getCurrentTick();
    head.setLoopRange (phrasor.getLoopRange());
    setFollowTimerRunning (playing);
    setOpaque (true);
    setWantsKeyboardFocus (true);
}

RiffViewer::~RiffViewer()
{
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

void RiffViewer::setEditToolQuiet (int tool)
{
    toolManager.setTool (tool);
    controllerMap.setTool (tool);
}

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

void RiffViewer::updateZoomLimits()
{
    auto& axis = context.axis;
    const auto length = context.getRiffLength();
    const auto width = mapViewport.getWidth();

    if (width > 0 && static_cast<float> (length) * axis.pixelsPerTick + 20.0f < static_cast<float> (width))
        axis.zoom = RiffTimeAxis::fittingZoom (width, length);

    axis.setMinZoom (RiffTimeAxis::fittingZoom (width, length));
}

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

void RiffViewer::setDarkMode (bool isDark)
{
    context.settings.riffInDark = isDark;
    getCurrentMap().repaint();
}

void RiffViewer::jumpToStart()
{
    if (context.phrasor.isHeld())
        return;

    head.ensureTickVisible (0);
    head.setPosition (0);
    updatePositionLine();
}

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
}

void RiffViewer::setHostSyncTimerRunning (bool shouldRun)
{
    if (shouldRun)
        head.startTimer (MapHeadComponent::hostTimer, MapHeadComponent::timerInterval);
    else
        head.stopTimer (MapHeadComponent::hostTimer);
}

//==============================================================================
void RiffViewer::updatePositionLine()
{
    const auto tickX = static_cast<int> (std::nearbyint (context.axis.tickToX (context.positionTick)));
    auto x = headViewport.getX() + head.getX() + tickX - 5;

    if (x < headViewport.getX() || x >= headViewport.getRight())
        x = -1;

    auto layout = frame.getLayout();
    layout.markerX = x;
    frame.setLayout (layout);
    chordLane.refreshPlayingBlock();
}

void RiffViewer::placeFrame()
{
    RiffViewerFrame::Layout layout;
    layout.topPaneShown = context.settings.riffTopPanelVisible;
    layout.rightPaneShown = context.settings.riffRightPanelVisible && rightPane != nullptr;
    layout.head = headViewport.getBounds();
    layout.grid = mapViewport.getBounds();
    layout.chord = chordArea;
    layout.lanes = controllerViewport.isVisible() ? controllerViewport.getBounds() : juce::Rectangle<int> {};
    layout.markerX = frame.getLayout().markerX;
    frame.setBounds (getLocalBounds());
    frame.setLayout (layout);
}

void RiffViewer::resized()
{
    if (! layoutEnabled || getWidth() < minimumWidth || getHeight() < minimumHeight)
        return;

    auto& settings = context.settings;
    const auto w = getWidth(), h = getHeight();
    const auto headHeight = MapHeadComponent::headHeight;
    const auto paneShown = settings.riffRightPanelVisible && rightPane != nullptr;
    const auto right = paneShown ? w - 191 : w - 191 + 160;

    if (paneShown)
        rightPane->setBounds (w - 160, 4, 156, h - 8);
    const auto gridWidth = right - gridX;
    const auto topShown = settings.riffTopPanelVisible;
    const auto top = topShown ? headHeight + 290 : headHeight + 24;

    if (topShown)
        bodyContainer.setBounds (0, 4, std::max (w, minimumWidth), InstrumentBodyContainer::height);

    headViewport.setBounds (gridX, topShown ? 270 : 4, gridWidth, headHeight);
    chordArea = { gridX, headViewport.getBottom(), gridWidth, chordLaneHeight };
    chordViewport.setBounds (chordArea);
    horizontalBar.setBounds (gridX, h - 31, gridWidth, 26);

    const auto buttonY = headViewport.getY() + 38;
    connectNotesButton.setBounds (13, buttonY, 26, 26);
    stringColourButton.setBounds (49, buttonY, 26, 26);

    const auto bottom = layoutLanes (top, gridWidth);
    verticalBar.setBounds (right + 9, top, 9, bottom - top);
    placeGrids (top, bottom, gridWidth);

    const auto mapHeight = getCurrentMap().getHeight();

    if (! std::exchange (scrollRangesSet, true))
    {
        horizontalBar.setCurrentRange (0.0, gridWidth, juce::dontSendNotification);

        verticalBar.setRangeLimits (0.0, std::max (mapHeight, verticalBar.getHeight()), juce::dontSendNotification);
        verticalBar.setCurrentRange (mapHeight - verticalBar.getHeight(), verticalBar.getHeight(),
                                     juce::dontSendNotification);
        pianoRollPlaced = isPianoRollShown();
    }
    else
    {
        horizontalBar.setCurrentRange (horizontalBar.getCurrentRangeStart(), gridWidth, juce::dontSendNotification);

        if (isPianoRollShown())
            verticalBar.setCurrentRange (verticalBar.getCurrentRangeStart(), verticalBar.getHeight(),
                                         juce::dontSendNotification);
    }

    scrollBarMoved (&verticalBar, verticalBar.getCurrentRangeStart());

    scrollBarMoved (&horizontalBar, horizontalBar.getCurrentRangeStart());
    placeFrame();
    updatePositionLine();
}

void RiffViewer::placeGrids (int top, int bottom, int gridWidth)
{
    auto& settings = context.settings;
    mapViewport.setBounds (gridX, top, gridWidth, bottom - top);
    updateZoomLimits();

    if (isPianoRollShown())
    {
        settings.riffPianoHeight = bottom - top;
        leftPaneViewport.setBounds (leftPaneX, top, leftPaneWidth, bottom - top);
        pianoLeftPane.updateHeight();
        pianoRollMap.updateZoom();
        verticalBar.setRangeLimits (0.0, std::max (pianoRollMap.getHeight(), verticalBar.getHeight()),
                                    juce::sendNotificationSync);
    }
    else
    {
        settings.riffTabHeight = bottom - top;
        stringLeftPane.setBounds (leftPaneX, top, leftPaneWidth, settings.riffTabHeight);
        stringLeftPane.setScale (static_cast<float> (settings.riffTabHeight) / static_cast<float> (minimumGridHeight));
        stringMap.updateZoom();
    }

    getCurrentMap().repaint();
}

const RiffMapBase& RiffViewer::getCurrentMap() const noexcept
{
    if (isPianoRollShown())
        return pianoRollMap;

    return stringMap;
}

RiffMapBase& RiffViewer::getCurrentMap() noexcept
{
    if (isPianoRollShown())
        return pianoRollMap;

    return stringMap;
}

void RiffViewer::setViewMode (bool showPianoRoll)
{
    auto& settings = context.settings;
    const auto x = getCurrentMap().getX();

    if (showPianoRoll)
        settings.riffPianoHeight = settings.riffTabHeight;
    else
        settings.riffTabHeight = settings.riffPianoHeight;

    settings.riffStringView = ! showPianoRoll;
    mapViewport.setViewedComponent (&getCurrentMap());
    getCurrentMap().setTopLeftPosition (x, showPianoRoll ? pianoLeftPane.getY() : 0);
    leftPaneViewport.setVisible (showPianoRoll);
    stringLeftPane.setVisible (! showPianoRoll);
    verticalBar.setVisible (showPianoRoll);
    connectNotesButton.setVisible (showPianoRoll);
    stringColourButton.setVisible (showPianoRoll);

    if (mapViewport.getHeight() > 0)
        placeGrids (mapViewport.getY(), mapViewport.getBottom(), mapViewport.getWidth());
    else
        getCurrentMap().updateZoom();

    if (showPianoRoll && mapViewport.getHeight() > 0 && ! std::exchange (pianoRollPlaced, true))
    {
        // The piano roll opens on its lowest rows, where a bass plays most.
        verticalBar.setCurrentRange (pianoRollMap.getHeight() - verticalBar.getHeight(), verticalBar.getHeight(),
                                     juce::dontSendNotification);
    }

    if (showPianoRoll)
        scrollBarMoved (&verticalBar, verticalBar.getCurrentRangeStart());

    selection.sendChangeMessage();
    repaint();
}

void RiffViewer::setVerticalVisibleRange (double start, double end, bool alignStart)
{
    if (! isPianoRollShown())
        return;

    pianoLeftPane.setVisibleRange (start, end, alignStart);
    pianoRollMap.updateZoom();
    pianoRollMap.repaint();
}

void RiffViewer::resetVerticalZoom()
{
    if (! isPianoRollShown())
        return;

    pianoLeftPane.resetScale();
    pianoRollMap.updateZoom();
    pianoRollMap.repaint();
}

void RiffViewer::onChordLanePressed (bool isDoubleClick)
{
    if (juce::ModifierKeys::currentModifiers.isRightButtonDown())
        return;

    const auto block = chordLane.getPressedBlock();
    auto* selector = getChordSelector();
    const auto selectorShown = selector != nullptr && selector->isVisible();

    if (isDoubleClick)
    {
        if (! chordLane.takeOpenSelectorRequest() || block == nullptr)
            return;

        if (selectorShown)
            selector->setChordBlock (block);
        else
            openChordSelector (block);
    }
    else if (selectorShown && block != nullptr && block != selector->getBlock())
    {
        selector->setChordBlock (block);
    }
}

void RiffViewer::openChordSelector (const ChordBlockPtr& block)
{
    chordSelector.reset();
    chordSelector.emplace (
        context.phrasor, block, [this] (const ChordBlockPtr& b) { applyChosenChord (b, false); },
        [this] (const ChordBlockPtr& b) { applyChosenChord (b, true); });
    auto& selector = *chordSelector;
    addAndMakeVisible (selector);

    // Beside the block, inside the lane's width, with its top over the lane.
    auto x = juce::roundToInt (context.axis.tickToX (block->begin)) + chordViewport.getX() + chordLane.getX();

    if (x + selector.getWidth() > chordViewport.getRight())
        x -= selector.getWidth();
    else
        x += 20;

    x = std::max (x, chordViewport.getX());
    const auto y = std::max (0, chordViewport.getY() - selector.getHeight() / 2 + 10);
    selector.setTopLeftPosition (x, y);
    selector.toFront (true);
    selector.grabKeyboardFocus();
}

void RiffViewer::closeChordSelectorFor (const ChordBlockPtr& block)
{
    if (auto* selector = getChordSelector();
        selector != nullptr && selector->isVisible() && selector->getBlock() == block)
        selector->setVisible (false);
}

void RiffViewer::closeSelector()
{
    if (auto* selector = getChordSelector())
        selector->setVisible (false);
}

void RiffViewer::applyChosenChord (const ChordBlockPtr& block, bool transposeNotes)
{
    const auto* selector = getChordSelector();

    if (selector == nullptr)
        return;

    // A copy: the selector may be gone by the time the edit is over.
    const auto chord = selector->getWorkingChord();

    if (transposeNotes)
        transposeChord (block, chord);
    else
        changeChord (block, chord);

    chordLane.repaint();
    repaintNoteViews();
}

void RiffViewer::auditionKey (int note, int velocity, bool isOn)
{
    context.controller.queueEngineEvent (
        EngineEvent::make (isOn ? EngineEvent::noteOn : EngineEvent::noteOff, note, velocity));
}

void RiffViewer::scrollBarMoved (juce::ScrollBar* bar, double start)
{
    if (bar == &verticalBar)
    {
        // The string view fits its height: only the piano roll scrolls up and down.
        if (isPianoRollShown())
        {
            leftPaneViewport.scrollBarMoved (bar, start);
            mapViewport.scrollBarMoved (bar, start);
        }

        return;
    }

    if (bar != &horizontalBar)
        return;

    headViewport.scrollBarMoved (bar, start);
    chordViewport.scrollBarMoved (bar, start);
    chordLane.repaint();
    mapViewport.scrollBarMoved (bar, start);
    controllerViewport.scrollBarMoved (bar, start);
    head.updateBarMarks();
    getCurrentMap().repaint();
    updatePositionLine();
}

RiffScrollBar::Callbacks RiffViewer::makeTimeBarCallbacks()
{
    return { [this]
             {
                 getCurrentMap().resetZoom();
                 afterZoom();
             },
             [this] (juce::Range<float> thumb, bool startHandle) { zoomToRange (thumb, startHandle); },
             [this] { return static_cast<float> (context.phrasor.getTicksPerBar()) * context.axis.pixelsPerTick; } };
}

void RiffViewer::zoomToRange (juce::Range<float> thumb, bool startHandle)
{
    // The dragged thumb is the part of the riff that the view is to show.
    const auto viewWidth = static_cast<float> (mapViewport.getWidth());
    const auto length = static_cast<float> (std::max (1, context.getRiffLength()));

    if (thumb.getLength() <= 0.0f || viewWidth <= 0.0f)
        return;

    const auto contentWidth = viewWidth / thumb.getLength();
    auto& axis = context.axis;
    const auto oldZoom = axis.zoom;
    axis.setZoom ((contentWidth - 2.0f * RiffTimeAxis::margin) / length / RiffTimeAxis::pixelsPerTickAtZoomOne);

    if (axis.zoom == oldZoom)
        return;

    getCurrentMap().updateZoom();
    const auto width = static_cast<float> (getCurrentMap().getWidth());
    const auto start = startHandle ? thumb.getStart() * width : thumb.getEnd() * width - viewWidth;
    horizontalBar.setCurrentRange (juce::jlimit (0.0f, std::max (0.0f, width - viewWidth), start), viewWidth,
                                   juce::sendNotificationSync);
    afterZoom();
}

void RiffViewer::updateRightPane()
{
    if (context.settings.riffRightPanelVisible && rightPane == nullptr)
    {
        rightPane = std::make_unique<PhrasorRightPane> (
            context.settings.riffRightPanelIndex, context.phrasor, context.settings, [this] { afterHistoryMove(); },
            selection, makeMidiToolCallbacks(), context.positionTick);
        addChildComponent (*rightPane);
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

    resized();
}

MidiWidgets::Callbacks RiffViewer::makeMidiToolCallbacks()
{
    MidiWidgets::Callbacks tools;

    // A bar count that an undo restores may come long after this canvas has gone.
    tools.onMeasuresChanged = [&phrasor = context.phrasor, &controller = context.controller] (int bars)
    {
        phrasor.setMeasures (bars);
        controller.postCommand (UiCommand::riffSettingsChanged);
    };
    tools.onRiffEdited = [this]
    {
        repaintNoteViews();
        controllerMap.repaint();
    };
    tools.onDiceGenerated = [this]
    {
        revalidateSelection();
        repaintNoteViews();
        controllerMap.repaint();
        notifyEdited();
    };
    tools.onQuantize = [this] (int percent) { quantizeWithSwing (percent); };
    tools.getChordAtPosition = [this]() -> ChordBlockPtr
    {
        const auto tick = context.positionTick;

        for (const auto& block : context.getRiff().getChordBlocks())
            if (block->begin <= tick && tick < std::max (block->begin, block->end))
                return block;

        return nullptr;
    };
    tools.onStretched = [this]
    {
        updateLength();
        notifyEdited();
    };
    return tools;
}

void RiffViewer::onRiffChanged (int begin, int end)
{
    if (begin == end)
        horizontalBar.requestFullRender();
    else
        horizontalBar.requestBlocksInRange (begin, end);
}

void RiffViewer::afterZoom()
{
    controllerMap.setSize (getCurrentMap().getWidth(), context.settings.riffLanesHeight);
    head.setSize (getCurrentMap().getWidth(), MapHeadComponent::headHeight);
    head.updateBarMarks();
    updatePositionLine();
}

//==============================================================================
void RiffViewer::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff282828));
    g.fillRect (0, 0, getWidth(), getHeight() - bottomStrip);
    g.setColour (juce::Colour (0xff1e1e1e));
    g.fillRect (0, getHeight() - bottomStrip, getWidth(), bottomStrip);
}

void RiffViewer::paintOverChildren (juce::Graphics& g)
{
    // The frame of the page's bar count, which lies over this strip.
    g.setColour (juce::Colour (RiffColours::accent));
    g.drawRoundedRectangle (19.5f, static_cast<float> (getHeight()) - 30.5f, 59.0f, 25.0f, 3.0f, 1.0f);
}

void RiffViewer::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const auto position = e.getEventRelativeTo (this).getPosition();

    if (horizontalBar.getBounds().contains (position) || e.mods.isShiftDown())
    {
        const auto delta = (std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? wheel.deltaX : wheel.deltaY);
        horizontalBar.moveScrollbarInSteps (delta < 0 ? 1 : -1);
        return;
    }

    const auto overLanes = controllerViewport.isVisible() && controllerViewport.getBounds().contains (position);

    if (overLanes && ! (e.mods.isCtrlDown() || e.mods.isCommandDown()))
    {
        controllerMap.nudgeSelectedValue (wheel.deltaY);
        return;
    }

    if (isPianoRollShown() && ! overLanes && ! (e.mods.isCtrlDown() || e.mods.isCommandDown()))
    {
        verticalBar.mouseWheelMove (e.getEventRelativeTo (&verticalBar), wheel);
        return;
    }

    if ((e.mods.isCtrlDown() || e.mods.isCommandDown()) && (mapViewport.getBounds().contains (position) || overLanes))
    {
        if (wheel.deltaY == 0.0f)
            return;

        const auto inMap = e.getEventRelativeTo (&getCurrentMap()).getPosition();

        if (getCurrentMap().zoomAtPoint (inMap.x, wheel.deltaY > 0.0f))
            afterZoom();
    }
}

void RiffViewer::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    chordLane.repaint();
    toolManager.setModifiers (modifiers);

    auto& laneTools = controllerMap.getToolManager();
    const auto wasShift = laneTools.isShiftDown();
    laneTools.setModifiers (modifiers);

    if (wasShift != laneTools.isShiftDown())
        controllerMap.repaint();
}

bool RiffViewer::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    const auto ctrl = mods.isCtrlDown() || mods.isCommandDown();
    const auto code = key.getKeyCode();
    const auto letter = juce::CharacterFunctions::toUpperCase (static_cast<juce::juce_wchar> (code));

    if (ctrl)
    {
        switch (letter)
        {
            case 'A': runCommand (RiffCommand::selectAll); return true;
            case 'C': runCommand (RiffCommand::copy); return true;
            case 'D': runCommand (RiffCommand::duplicate); return true;
            case 'V': runCommand (RiffCommand::paste); return true;
            case 'X': runCommand (RiffCommand::cut); return true;
            case 'Z': runCommand (mods.isShiftDown() ? RiffCommand::redo : RiffCommand::undo); return true;
            default: break;
        }
    }

    if (letter == 'Q' && ! ctrl)
    {
        if (! isGestureUnderWay())
        {
            if (mods.isAltDown())
                quantizeSelectedNoteEnds();
            else
                quantizeSelection();
        }

        return true;
    }

    if (code == juce::KeyPress::deleteKey || code == juce::KeyPress::backspaceKey)
    {
        if (ctrl)
            runCommand (RiffCommand::clearRiff);
        else if (! selection.isEmpty())
            runCommand (RiffCommand::deleteSelection);

        return true;
    }

    const auto digit = [code]
    {
        if (code >= '0' && code <= '9')
            return code - '0';

        if (code >= juce::KeyPress::numberPad0 && code <= juce::KeyPress::numberPad9)
            return code - juce::KeyPress::numberPad0;

        return -1;
    }();

    if (! ctrl && ! mods.isAltDown())
    {
        static constexpr std::array<int, 10> toolOfDigit { selectTool, selectTool, selectTool, splitTool,  glueTool,
                                                           eraseTool,  drawTool,   muteTool,   selectTool, selectTool };

        if (digit == 1 || (digit >= 3 && digit <= 7))
        {
            setEditTool (toolOfDigit[static_cast<size_t> (digit)]);
            return true;
        }

        if (digit >= 0)
            setEditTool (selectTool); // and the key goes on
    }

    const auto isArrow = code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey;

    if (isArrow && ! notesActive && ! selection.getLane (getLaneShown()).empty())
    {
        if (! isGestureUnderWay())
            stepPointSelection (code == juce::KeyPress::leftKey);

        return true;
    }

    if (getCurrentMap().keyPressed (key))
        return true;

    if (mods.isAltDown() && isArrow)
    {
        if (context.phrasor.isHeld())
            return false;

        const auto tick = code == juce::KeyPress::leftKey ? 0 : context.getRiffLength() - 1;
        head.ensureTickVisible (tick);
        head.setPosition (tick);
        updatePositionLine();
        return true;
    }

    return false;
}

} // namespace zevrin
