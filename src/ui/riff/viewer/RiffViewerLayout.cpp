// The riff viewer's layout and scrolling: where each lane and pane lies, the grid on show, the zoom, and the scroll
// bars that move every lane along one time axis.

#include "ui/controls/common/ControlSizes.h"
#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

namespace
{
// Below either of these sizes resized() does nothing, and the parts keep the bounds they had.
constexpr int minimumWidth = 1280, minimumHeight = 608;

// The panes keep a border from the viewer's edges and from one another. With the right pane shown the grid ends this
// far from the right edge; without it, it runs on over the pane's room.
constexpr int border = 4, gridEndFromRight = 191;

// The time bar runs under the grid, a little above the viewer's foot; the pitch bar stands its own width right of the
// grid. The left pane's two buttons sit side by side, a little below the top of the time axis.
constexpr int timeBarFromBottom = 31, timeBarHeight = 26, pitchBarWidth = 9;
constexpr int firstButtonX = 13, buttonStep = 36, buttonsBelowHead = 38;
} // namespace

// Works from the top down: the head and chord lane give the grid's top, layoutLanes its bottom,
// and placeGrids fills the space between. The scroll ranges follow once the maps have their sizes,
// and the frame comes last because it copies the finished bounds.
void RiffViewer::resized()
{
    if (! layoutEnabled || getWidth() < minimumWidth || getHeight() < minimumHeight)
        return;

    auto& settings = context.settings;
    const auto w = getWidth(), h = getHeight();
    const auto headHeight = MapHeadComponent::headHeight;
    const auto paneShown = settings.riffRightPanelVisible && rightPane != nullptr;
    // At a width of 1280 the grid ends at 1089 with the right pane shown, and rightPaneRoom
    // further right without it.
    const auto right = paneShown ? w - gridEndFromRight : w - gridEndFromRight + rightPaneRoom;

    if (paneShown)
        rightPane->setBounds (w - rightPaneRoom, border, rightPaneRoom - border, h - 2 * border);
    const auto gridWidth = right - gridX;
    const auto topShown = settings.riffTopPanelVisible;

    // The time axis lies under the top pane, when that is shown, and the chord lane under the time axis.
    const auto headY = topShown ? border + InstrumentBodyContainer::height + border : border;
    const auto top = headY + headHeight + chordLaneHeight;

    if (topShown)
        bodyContainer.setBounds (0, border, std::max (w, minimumWidth), InstrumentBodyContainer::height);

    headViewport.setBounds (gridX, headY, gridWidth, headHeight);
    chordArea = { gridX, headViewport.getBottom(), gridWidth, chordLaneHeight };
    chordViewport.setBounds (chordArea);
    horizontalBar.setBounds (gridX, h - timeBarFromBottom, gridWidth, timeBarHeight);

    const auto buttonY = headViewport.getY() + buttonsBelowHead;
    connectNotesButton.setBounds (firstButtonX, buttonY, ControlSize::row, ControlSize::row);
    stringColourButton.setBounds (firstButtonX + buttonStep, buttonY, ControlSize::row, ControlSize::row);

    const auto bottom = layoutLanes (top, gridWidth);
    verticalBar.setBounds (right + pitchBarWidth, top, pitchBarWidth, bottom - top);
    placeGrids (top, bottom, gridWidth);

    // Read after placeGrids, which updates the zoom of the map shown.
    const auto mapHeight = getCurrentMap().getHeight();

    // The exchange lets this branch run on the first real layout alone. It opens the riff at its
    // start and on its lowest rows: a map 1500 high behind a bar of 400 shows 1100 to 1500. Later
    // layouts keep the scroll position and change only the length on show.
    if (! std::exchange (scrollRangesSet, true))
    {
        horizontalBar.setCurrentRange (0.0, gridWidth, juce::dontSendNotification);

        verticalBar.setRangeLimits (0.0, std::max (mapHeight, verticalBar.getHeight()), juce::dontSendNotification);
        verticalBar.setCurrentRange (mapHeight - verticalBar.getHeight(), verticalBar.getHeight(),
                                     juce::dontSendNotification);
        // If the string view came first, this stays false and setViewMode places the roll when it
        // is first shown.
        pianoRollPlaced = isPianoRollShown();
    }
    else
    {
        horizontalBar.setCurrentRange (horizontalBar.getCurrentRangeStart(), gridWidth, juce::dontSendNotification);

        if (isPianoRollShown())
            verticalBar.setCurrentRange (verticalBar.getCurrentRangeStart(), verticalBar.getHeight(),
                                         juce::dontSendNotification);
    }

    // The ranges above were set without notification, so both moves are passed on by hand;
    // otherwise the lanes would stay where they were while the bars showed something else.
    scrollBarMoved (&verticalBar, verticalBar.getCurrentRangeStart());

    scrollBarMoved (&horizontalBar, horizontalBar.getCurrentRangeStart());
    placeFrame();
    updatePositionLine();
}

// Hands the frame a copy of the bounds, so it has to run again after any change to them.
void RiffViewer::placeFrame()
{
    RiffViewerFrame::Layout layout;
    layout.topPaneShown = context.settings.riffTopPanelVisible;
    layout.rightPaneShown = context.settings.riffRightPanelVisible && rightPane != nullptr;
    layout.head = headViewport.getBounds();
    layout.grid = mapViewport.getBounds();
    layout.chord = chordArea;
    // An empty rectangle tells the frame to leave out the outline of the lanes.
    layout.lanes = controllerViewport.isVisible() ? controllerViewport.getBounds() : juce::Rectangle<int> {};
    // Carried over from the old layout, since a fresh one would lose the marker;
    // updatePositionLine is what moves it.
    layout.markerX = frame.getLayout().markerX;
    frame.setBounds (getLocalBounds());
    frame.setLayout (layout);
}

void RiffViewer::placeGrids (int top, int bottom, int gridWidth)
{
    auto& settings = context.settings;
    // The bounds come first, because updateZoomLimits fits the riff to the width of this viewport.
    mapViewport.setBounds (gridX, top, gridWidth, bottom - top);
    updateZoomLimits();

    if (isPianoRollShown())
    {
        settings.riffPianoHeight = bottom - top;
        leftPaneViewport.setBounds (leftPaneX, top, leftPaneWidth, bottom - top);
        // The left pane takes its new height before the map updates its zoom, the same order as in
        // setVerticalVisibleRange and resetVerticalZoom.
        pianoLeftPane.updateHeight();
        pianoRollMap.updateZoom();
        // The limits are at least as long as the bar, so a roll lower than the view still gives a
        // valid range.
        verticalBar.setRangeLimits (0.0, std::max (pianoRollMap.getHeight(), verticalBar.getHeight()),
                                    juce::sendNotificationSync);

        // A view that has grown since the roll was last seen shows as many more rows, never space past the lowest.
        verticalBar.setCurrentRange (verticalBar.getCurrentRangeStart(), verticalBar.getHeight(),
                                     juce::sendNotificationSync);
    }
    else
    {
        settings.riffTabHeight = bottom - top;
        stringLeftPane.setBounds (leftPaneX, top, leftPaneWidth, settings.riffTabHeight);
        // The scale is 1 at the grid's minimum height and grows in proportion: a grid half as high
        // again gives 1.5.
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

// Swaps the map in the viewport while keeping the place in time, then lays out the grid again
// within its present bounds. It can run before the first layout, when the viewport has no height
// yet; then only the zoom is updated.
void RiffViewer::setViewMode (bool showPianoRoll)
{
    auto& settings = context.settings;
    // Taken from the outgoing map: once riffStringView changes below, getCurrentMap() returns the
    // other one.
    const auto x = getCurrentMap().getX();

    // The view about to be shown takes over the height of the one being left.
    if (showPianoRoll)
        settings.riffPianoHeight = settings.riffTabHeight;
    else
        settings.riffTabHeight = settings.riffPianoHeight;

    settings.riffStringView = ! showPianoRoll;
    mapViewport.setViewedComponent (&getCurrentMap());
    // The new map gets the old one's x, so the same time stays on show. The roll also takes the
    // left pane's y, to keep its rows level with the pane.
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

    // The exchange stands last, so the flag is not used up while the viewport has no height to
    // place the roll in.
    if (showPianoRoll && mapViewport.getHeight() > 0 && ! std::exchange (pianoRollPlaced, true))
    {
        // The piano roll opens on its lowest rows, where a bass plays most.
        verticalBar.setCurrentRange (pianoRollMap.getHeight() - verticalBar.getHeight(), verticalBar.getHeight(),
                                     juce::dontSendNotification);
    }

    // Brings the left pane and the map to the bar's position, which may have been set just above
    // without notification.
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

// Keeps a short riff from leaving empty room on the right. At 0.25 pixels per tick, 3840 ticks
// take 960 and with the 20 added 980, so a view 1000 wide has the zoom fitted, while one 900 wide
// keeps it. The fitting zoom is also the lower limit for later zooming.
void RiffViewer::updateZoomLimits()
{
    auto& axis = context.axis;
    const auto length = context.getRiffLength();
    const auto width = mapViewport.getWidth();

    if (width > 0 && static_cast<float> (length) * axis.pixelsPerTick + 20.0f < static_cast<float> (width))
        axis.zoom = RiffTimeAxis::fittingZoom (width, length);

    axis.setMinZoom (RiffTimeAxis::fittingZoom (width, length));
}

// To be called once the current map has its new width, which the head and the controller map copy
// so that they scroll over the same distance.
void RiffViewer::afterZoom()
{
    controllerMap.setSize (getCurrentMap().getWidth(), context.settings.riffLanesHeight);
    head.setSize (getCurrentMap().getWidth(), MapHeadComponent::headHeight);
    head.updateBarMarks();
    updatePositionLine();
}

// The thumb is given as fractions of the whole content. One 0.25 long in a view 1000 wide asks for
// content 4000 wide, and the zoom is worked out back from that width, less the margin at both
// ends.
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

    // An unchanged zoom ends it here, without scrolling either.
    if (axis.zoom == oldZoom)
        return;

    getCurrentMap().updateZoom();
    // The map's real width is used from here on, as it may differ from the one asked for.
    const auto width = static_cast<float> (getCurrentMap().getWidth());
    // The dragged end is the one that follows the thumb. For the end handle at 0.75 of 4000 in a
    // view of 1000, the view starts at 2000, so that its right edge lies at 3000.
    const auto start = startHandle ? thumb.getStart() * width : thumb.getEnd() * width - viewWidth;
    horizontalBar.setCurrentRange (juce::jlimit (0.0f, std::max (0.0f, width - viewWidth), start), viewWidth,
                                   juce::sendNotificationSync);
    afterZoom();
}

// The callbacks capture the viewer and so must not outlive it. The last one works out the width of
// a bar in pixels at every call, and so follows the zoom.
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

// Also called directly, by resized() and setViewMode, after they set a bar without notification. A
// bar that is neither of the two is ignored.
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
    // Comes after the head has been scrolled, since the line's x is worked out from the head's
    // position.
    updatePositionLine();
}

//==============================================================================
void RiffViewer::updatePositionLine()
{
    const auto tickX = static_cast<int> (std::nearbyint (context.axis.tickToX (context.positionTick)));
    // This is the marker's left edge; the line itself lies 5 pixels further right. With the
    // viewport at 150, the head scrolled to -400 and the tick at 500, x is 245 and the line is
    // drawn at 250.
    auto x = headViewport.getX() + head.getX() + tickX - 5;

    // A negative x tells the frame to draw no marker, so a line scrolled out of the grid does not
    // cross the panes.
    if (x < headViewport.getX() || x >= headViewport.getRight())
        x = -1;

    auto layout = frame.getLayout();
    layout.markerX = x;
    frame.setLayout (layout);
    chordLane.refreshPlayingBlock();
    getCurrentMap().refreshSoundingNotes();
}

// Does nothing while the phrasor is held. Otherwise the start is scrolled into view before the
// line is worked out again.
void RiffViewer::jumpToStart()
{
    if (context.phrasor.isHeld())
        return;

    head.ensureTickVisible (0);
    head.setPosition (0);
    updatePositionLine();
}

} // namespace zevrin
