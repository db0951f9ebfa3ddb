#include "ui/riff/viewer/RiffViewer.h"

#include "ui/controls/look/LookAndFeels.h"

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
    : selection ([this] { repaintNoteViews(); }, [] {}, [] {}),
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
      stringLeftPane (phrasor, [this] (int string) { stringMap.selectNotesOfString (string); }),
      stringMap (context, toolManager, head, stringLeftPane),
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
    horizontalBar.setAutoHide (false);
    horizontalBar.addListener (this);

    addAndMakeVisible (stringLeftPane);
    head.setOpaque (true);
    addAndMakeVisible (headViewport);
    addChildComponent (bodyContainer);
    bodyContainer.setVisible (settings.riffTopPanelVisible);

    stringMap.onWidthChanged = [this]
    {
        head.setSize (stringMap.getWidth(), MapHeadComponent::headHeight);
        head.updateBarMarks();
        updatePositionLine();
    };
    addAndMakeVisible (mapViewport);
    stringMap.updateZoom();

    addAndMakeVisible (frame);

    context.positionTick = phrasor.getCurrentTick();
    head.setLoopRange (phrasor.getLoopRange());
    setFollowTimerRunning (playing);
    setOpaque (true);
    setWantsKeyboardFocus (true);
}

RiffViewer::~RiffViewer()
{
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
    if (callbacks.edited != nullptr)
        callbacks.edited();
}

void RiffViewer::repaintNoteViews()
{
    stringMap.repaint();
    head.repaint();
}

void RiffViewer::setEditToolQuiet (int tool)
{
    toolManager.setTool (tool);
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
    updateZoomLimits();
    context.positionTick = context.phrasor.getCurrentTick();
    stringMap.updateZoom();
    head.ensureTickVisible (context.positionTick);
    head.setLoopRange (context.phrasor.getLoopRange());
    head.updateBarMarks();
    selection.deselectAll();
    updatePositionLine();
    repaintNoteViews();
}

void RiffViewer::updateLength()
{
    updateZoomLimits();
    stringMap.updateZoom();
    head.setLoopRange (context.phrasor.getLoopRange());
    head.updateBarMarks();
}

void RiffViewer::refreshGrid()
{
    head.updateGrid();
    stringMap.repaint();
}

void RiffViewer::setDarkMode (bool isDark)
{
    context.settings.riffInDark = isDark;
    stringMap.repaint();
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
}

void RiffViewer::placeFrame()
{
    RiffViewerFrame::Layout layout;
    layout.topPaneShown = context.settings.riffTopPanelVisible;
    layout.head = headViewport.getBounds();
    layout.grid = mapViewport.getBounds();
    layout.chord = chordArea;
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
    const auto right = w - 191 + 160; // the right pane's column is free
    const auto gridWidth = right - gridX;
    const auto topShown = settings.riffTopPanelVisible;
    const auto top = topShown ? headHeight + 290 : headHeight + 24;

    if (topShown)
        bodyContainer.setBounds (0, 4, std::max (w, minimumWidth), InstrumentBodyContainer::height);

    headViewport.setBounds (gridX, topShown ? 270 : 4, gridWidth, headHeight);
    chordArea = { gridX, headViewport.getBottom(), gridWidth, chordLaneHeight };
    horizontalBar.setBounds (gridX, h - 31, gridWidth, 26);

    const auto available = h - 40;
    const auto bottom = available - top > minimumGridHeight - 1 ? available : top + minimumGridHeight;
    settings.riffTabHeight = bottom - top;

    stringLeftPane.setBounds (leftPaneX, top, leftPaneWidth, settings.riffTabHeight);
    stringLeftPane.setScale (static_cast<float> (settings.riffTabHeight) / static_cast<float> (minimumGridHeight));
    mapViewport.setBounds (gridX, top, gridWidth, bottom - top);

    updateZoomLimits();
    stringMap.updateZoom();
    stringMap.repaint();

    if (! std::exchange (scrollRangesSet, true))
        horizontalBar.setCurrentRange (0.0, gridWidth, juce::dontSendNotification);
    else
        horizontalBar.setCurrentRange (horizontalBar.getCurrentRangeStart(), gridWidth, juce::dontSendNotification);

    scrollBarMoved (&horizontalBar, horizontalBar.getCurrentRangeStart());
    placeFrame();
    updatePositionLine();
}

void RiffViewer::scrollBarMoved (juce::ScrollBar* bar, double start)
{
    if (bar != &horizontalBar)
        return;

    headViewport.scrollBarMoved (bar, start);
    mapViewport.scrollBarMoved (bar, start);
    head.updateBarMarks();
    stringMap.repaint();
    updatePositionLine();
}

void RiffViewer::afterZoom()
{
    head.setSize (stringMap.getWidth(), MapHeadComponent::headHeight);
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

void RiffViewer::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const auto position = e.getEventRelativeTo (this).getPosition();

    if (horizontalBar.getBounds().contains (position) || e.mods.isShiftDown())
    {
        const auto delta = (std::abs (wheel.deltaX) > std::abs (wheel.deltaY) ? wheel.deltaX : wheel.deltaY);
        horizontalBar.moveScrollbarInSteps (delta < 0 ? 1 : -1);
        return;
    }

    if ((e.mods.isCtrlDown() || e.mods.isCommandDown()) && mapViewport.getBounds().contains (position))
    {
        if (wheel.deltaY == 0.0f)
            return;

        const auto inMap = e.getEventRelativeTo (&stringMap).getPosition();

        if (stringMap.zoomAtPoint (inMap.x, wheel.deltaY > 0.0f))
            afterZoom();
    }
}

void RiffViewer::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    toolManager.setModifiers (modifiers);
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
