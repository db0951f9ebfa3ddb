/*
 * Works out the bar, beat and grid marks of the timeline head and turns presses on it into changes
 * of the play position and the loop. updateBarMarks finds the bars in view and then calls
 * updateGrid, which depends on the range and label spacing it has just stored. A press picks the
 * position strip or the loop strip, and mouseDrag, the scroll timer and mouseUp all go by that
 * choice. During a drag the new values stay in the context and in loopRange; mouseUp passes them
 * on to setPosition and the phrasor. In the other direction, the timers fetch the phrasor's tick
 * during playback and scroll the view after it.
 */
#include "ui/riff/canvas/head/MapHeadComponent.h"

#include "ui/riff/common/EditTools.h"

namespace zevrin
{

MapHeadComponent::MapHeadComponent (RiffViewContext& sharedContext, std::function<void()> positionChanged)
    : RiffHorizontalComponent (sharedContext),
      onPositionChanged (std::move (positionChanged))
{
    setSize (getContentWidth(), headHeight);
}

int MapHeadComponent::getViewWidth() const
{
    auto* viewport = getViewport();
    return viewport != nullptr ? viewport->getWidth() : getWidth();
}

// The rounded tick can lie beyond the range the caller wants, so the loop setters limit it after
// snapping.
int MapHeadComponent::snapped (int tick) const
{
    return context.phrasor.getTools().snapEnabled ? context.phrasor.snapToGrid (tick) : tick;
}

void MapHeadComponent::firePositionChanged()
{
    onPositionChanged();
    repaint();
}

//==============================================================================
void MapHeadComponent::setPosition (int tick, bool silent)
{
    context.positionTick = tick;
    onPositionChanged();

    // A silent change ends here: the tick is stored and reported, but the player doesn't seek.
    if (silent)
        return;

    // Turns following back on, which dragging the loop past the view's edge during playback turns
    // off.
    if (context.playing)
        context.follow.set (true);

    // The player seeks under its own lock, which the audio thread takes too.
    context.phrasor.getPlayer().setPosition (tick);
}

void MapHeadComponent::scrollViewTo (double start)
{
    auto* viewport = getViewport();
    auto* bar = viewport != nullptr ? viewport->getHorizontalScrollBar() : nullptr;

    if (bar == nullptr)
        return;

    const auto range = bar->getCurrentRange();
    // The scroll goes through the bar and is notified synchronously, so its listeners have moved
    // the view by the time this returns.
    bar->setCurrentRange (start, range.getLength(), juce::sendNotificationSync);
}

// Leaves the view alone while the tick is at least 40 px inside both edges, and otherwise centres
// it where there is room. With a view of 800 px and the tick at x 1000, of which 780 px are in
// view, the new start is 1000 - 400 = 600. Near the start of the content it scrolls to 0.
void MapHeadComponent::ensureTickVisible (int tick)
{
    const auto x = static_cast<double> (tickToX (tick));
    const auto inView = x + getViewX();
    const auto width = static_cast<double> (getViewWidth());

    if (width - inView < 40.0)
        scrollViewTo (width / 2 + 40.0 > getWidth() - x ? x - 40.0 : x - width / 2);
    else if (inView < 40.0)
        scrollViewTo (x < width / 2 + 40.0 ? 0.0 : x - width / 2);
}

void MapHeadComponent::updatePlayPosition()
{
    const auto tick = context.phrasor.getCurrentTick();

    // An unchanged tick costs no scroll and no callback, so the timers can call this as often as
    // they like.
    if (tick == context.positionTick)
        return;

    context.positionTick = tick;

    // While playing with following off, the position still moves but the view stays where the user
    // left it.
    if (! context.phrasor.isPlaying() || context.follow.isOn)
        ensureTickVisible (tick);

    onPositionChanged();
}

//==============================================================================
void MapHeadComponent::updateBarMarks()
{
    const auto& phrasor = context.phrasor;
    const auto bar = phrasor.getTicksPerBar();
    const auto measures = phrasor.getMeasures();

    // In floating point: a truncated bar width drifts further from the bars' real places with every bar.
    auto barPx = static_cast<double> (bar) * getPixelsPerTick();
    const auto x = static_cast<double> (getViewX());
    // x is 0 or negative: the content's offset in the view. With bars of 100 px, x -450 and a view
    // of 800, the last bar is ceil (1230 / 100) = 13 and the first 460 / 100 = 4, so the range
    // runs from bar 4 to the end of bar 13, or of the riff if that comes first.
    const auto lastInView = static_cast<int> (std::ceil ((getViewWidth() - x - 20.0) / barPx));
    const auto firstInView = static_cast<int> ((10.0 - x) / barPx);

    visibleTickRange = { firstInView > 0 ? firstInView * bar : 0, bar * std::min (measures, lastInView + 1) };

    const auto limit = std::min (30, 14 * phrasor.getTimeSignature().numerator);
    auto step = 1;

    // Doubles the step until labelled bars are far enough apart. Bars of 5 px in 4/4 have a limit
    // of 30 and go 10, 20, 40, so every 8th bar is marked. From here on barPx is the width of a
    // step, not of a bar.
    while (barPx < limit)
    {
        barPx *= 2.0;
        step *= 2;
    }

    barLabelStepPx = static_cast<int> (barPx);
    barLineXs.clear();
    barLabelIndices.clear();

    // Starts on a multiple of the step, so that the same bars keep their marks while the view
    // scrolls. With a step of 8 and a view from bar 13, it starts at bar 8.
    for (auto t = visibleTickRange.begin - visibleTickRange.begin % (bar * step); t < visibleTickRange.end;
         t += bar * step)
    {
        barLabelIndices.push_back (t / bar);
        barLineXs.push_back (tickToX (t));
    }

    // The riff's end gets its line even when the step would pass over it: 20 bars with a step of 8
    // give lines at 0, 8 and 16, and then 20.
    if (visibleTickRange.end >= bar * (measures - 1))
    {
        const auto endX = tickToX (static_cast<double> (measures) * bar);

        if (barLineXs.empty() || barLineXs.back() != endX)
            barLineXs.push_back (endX);
    }

    updateGrid();
}

void MapHeadComponent::updateGrid()
{
    const auto& phrasor = context.phrasor;
    const auto ticksPerBeat = phrasor.getTicksPerBeat();
    auto grid = phrasor.getGridTicks();
    auto gridPx = grid * getPixelsPerTick();
    auto perBar = static_cast<float> (ticksPerBeat) / static_cast<float> (grid)
                  * static_cast<float> (phrasor.getTimeSignature().numerator);

    // Coarsens the grid until its lines are 14 px apart or a bar holds no more than one step. With
    // 480 ticks to a beat, a grid of 120 ticks at 5 px in 4/4 becomes 240 at 10 px, then 480 at 20
    // px, and perBar falls from 16 to 4.
    while (gridPx < 14.0f && perBar > 1.0f)
    {
        grid *= 2;
        gridPx *= 2.0f;
        perBar /= 2.0f;
    }

    gridLineTicks.clear();
    gridLineXs.clear();

    // Both tests are needed. In 3/4, perBar can go 3, 1.5, 0.75, and a step longer than the bar
    // gets no lines; nor does one that is still too narrow.
    if (perBar >= 1.0f && gridPx >= 14.0f)
    {
        for (auto t = visibleTickRange.begin + grid; t <= visibleTickRange.end; t += grid)
        {
            gridLineTicks.push_back (t);
            gridLineXs.push_back (tickToX (t));
        }
    }

    beatLineXs.clear();
    beatLabelIndices.clear();

    if (! gridLineTicks.empty())
    {
        const auto minimumSteps = phrasor.isGridTriplet() ? 3 : 1;
        auto beat = ticksPerBeat;

        // Whole-number division: a beat shorter than the grid step gives 0 and is doubled. A
        // triplet grid needs three steps in a beat, so 480 ticks over a grid of 320 becomes 960.
        while (beat / grid < minimumSteps)
            beat *= 2;

        const auto beatPx = beat * getPixelsPerTick();
        showBeatLabels = beatPx >= 36.0f && static_cast<float> (barLabelStepPx) > beatPx;
        const auto bar = phrasor.getTicksPerBar();

        for (auto t = visibleTickRange.begin - visibleTickRange.begin % beat; t < visibleTickRange.end; t += beat)
        {
            // Ticks on a bar belong to the bar marks. The beat numbers below count from the riff's
            // start, not from the bar's.
            if (t % bar == 0)
                continue;

            beatLineXs.push_back (tickToX (t));

            if (showBeatLabels)
                beatLabelIndices.push_back (t / ticksPerBeat);
        }
    }

    repaint();
}

//==============================================================================
void MapHeadComponent::setLoopBegin (int tick)
{
    tick = snapped (tick);
    // The beginning stops at the loop's end and doesn't push it along. Moving it to 2400 in a loop
    // of 960 to 1920 leaves an empty loop at 1920.
    loopRange.begin = tick < 0 ? 0 : std::min (tick, loopRange.end);
    loopRange.end = std::max (loopRange.end, loopRange.begin);
}

void MapHeadComponent::setLoopEnd (int tick)
{
    tick = snapped (tick);
    loopRange.end = tick < loopRange.begin ? loopRange.begin : std::min (tick, context.getRiffLength());
    // Matters when the riff is shorter than the loop's beginning: the end is cut to the riff's
    // length, and the beginning must follow it to keep the range in order.
    loopRange.begin = std::min (loopRange.begin, loopRange.end);
}

int MapHeadComponent::positionTickAt (int x) const
{
    const auto tick = static_cast<int> ((x - RiffTimeAxis::margin) / getPixelsPerTick());
    return snapped (juce::jlimit (0, context.getRiffLength() - 1, tick));
}

void MapHeadComponent::mouseMove (const juce::MouseEvent& e)
{
    if (isLocked())
        return;

    const auto y = e.y;
    const auto wasInLoopStrip = inLoopStrip, wasInPositionStrip = inPositionStrip;
    const auto wereOverEdges = std::pair { overLoopBegin, overLoopEnd };

    inPositionStrip = getPositionStripRange().contains (y);
    inLoopStrip = getLoopStripRange().contains (y);

    if (inLoopStrip && loopRange.getLength() > 0)
    {
        // Limited to the last pixel, so that a loop end lying beyond the component can still be
        // grabbed at its edge.
        const auto end = std::min (static_cast<float> (getWidth() - 1), tickToX (loopRange.end));
        const auto m = static_cast<float> (e.x);
        // The beginning is tested first, but only left of the end, so both edges of a very short
        // loop can be reached. With edges at 100 and 104, the mouse at 102 takes the beginning and
        // at 104 the end.
        overLoopBegin = m < end && std::abs (tickToX (loopRange.begin) - m) <= 5.0f;
        overLoopEnd = ! overLoopBegin && std::abs (end - m) <= 5.0f;
    }
    else
    {
        overLoopBegin = overLoopEnd = false;
    }

    if (inLoopStrip != loopStripHighlighted)
    {
        loopStripHighlighted = inLoopStrip;
        repaint();
    }

    if (wasInLoopStrip != inLoopStrip || wasInPositionStrip != inPositionStrip
        || wereOverEdges != std::pair { overLoopBegin, overLoopEnd })
        updateMouseCursor();
}

void MapHeadComponent::mouseExit (const juce::MouseEvent&)
{
    // While a drag or a position press is under way the strip flags must survive, because
    // mouseDrag and the scroll timer choose by them what to move.
    if (dragInProgress || positionPressed)
        return;

    inLoopStrip = inPositionStrip = false;

    if (std::exchange (loopStripHighlighted, false))
        repaint();
}

void MapHeadComponent::mouseDown (const juce::MouseEvent& e)
{
    if (isLocked())
        return;

    // Brings the strip and edge flags up to this point first, since the choice of loopDrag and of
    // the strip below reads them.
    mouseMove (e);
    pressPoint = e.getPosition();
    loopDrag = overLoopBegin ? LoopDrag::begin : overLoopEnd ? LoopDrag::end : LoopDrag::fromPress;

    if (inPositionStrip)
    {
        // Keeps the follow timer from overwriting the held position during playback. The new tick
        // is shown at once, but setPosition waits for mouseUp.
        positionPressed = true;
        const auto tick = static_cast<int> ((pressPoint.x - RiffTimeAxis::margin) / getPixelsPerTick());
        context.positionTick = juce::jlimit (0, context.getRiffLength() - 1, snapped (tick));
        onPositionChanged();
        repaint();
    }
}

void MapHeadComponent::dragLoopTo (int tick)
{
    if (loopDrag == LoopDrag::begin)
    {
        setLoopBegin (tick);
    }
    else if (loopDrag == LoopDrag::end)
    {
        setLoopEnd (tick);
    }
    else
    {
        // A new range between the press and the mouse, whichever is left. Setting its edges one after the other would
        // clamp the first to the old range, so that a range dragged out of an empty loop would begin at 0.
        const auto pressTick = static_cast<int> ((pressPoint.x - RiffTimeAxis::margin) / getPixelsPerTick());
        const auto length = context.getRiffLength();
        const auto begin = juce::jlimit (0, length, snapped (std::min (tick, pressTick)));
        // The end is limited from the new beginning up, so the range can't be inverted. Without
        // snapping, a press at 1000 dragged to 400 gives 400 to 1000, and dragged to -50 gives 0
        // to 1000.
        loopRange = { begin, juce::jlimit (begin, length, snapped (std::max (tick, pressTick))) };
    }

    repaint();
}

void MapHeadComponent::mouseDrag (const juce::MouseEvent& e)
{
    // A press that hasn't moved far enough to count as a drag changes no loop.
    if (isLocked() || ! e.mouseWasDraggedSinceMouseDown())
        return;

    dragInProgress = true;
    // Kept in the viewport's coordinates, which stay comparable with the view's width while the
    // component scrolls underneath and no mouse event arrives.
    mouseInViewport = e.getPosition() + getPosition();

    if (mouseInViewport.x >= 0 && mouseInViewport.x <= getViewWidth())
    {
        stopTimer (dragScrollTimer);

        if (inPositionStrip)
        {
            context.positionTick = positionTickAt (e.x);
            onPositionChanged();
            repaint();
        }
        else if (inLoopStrip)
        {
            dragLoopTo (static_cast<int> ((e.x - RiffTimeAxis::margin) / getPixelsPerTick()));
        }
    }
    else if (! isTimerRunning (dragScrollTimer))
    {
        // A mouse held still outside the view sends no drag events, so the timer carries the
        // movement on.
        startTimer (dragScrollTimer, timerInterval);
    }
}

void MapHeadComponent::mouseUp (const juce::MouseEvent&)
{
    if (isLocked())
        return;

    stopTimer (dragScrollTimer);

    if (inPositionStrip && positionPressed)
        setPosition (context.positionTick);

    // A drag that ended beyond the view leaves what it moved in view, with 10 px to spare.
    if (std::exchange (dragInProgress, false))
    {
        const auto endOfLoop = std::min (loopRange.end, context.getRiffLength());
        const auto width = static_cast<float> (getViewWidth());

        // A mark at x 1500 in a view of 800 px gives a start of 1500 + 10 - 800 = 710, which shows
        // it at 790.
        if (mouseInViewport.x > getViewWidth())
            scrollViewTo (std::max (0.0f, tickToX (inLoopStrip ? endOfLoop : context.positionTick) + 10.0f - width));
        else if (mouseInViewport.x < 0)
            scrollViewTo (std::max (0.0f, tickToX (inLoopStrip ? loopRange.begin : context.positionTick) - 10.0f));
    }

    auto& phrasor = context.phrasor;

    // The loop is the player's and the riff's at once, and no undo step.
    if (loopRange != phrasor.getLoopRange())
        phrasor.setLoopRange (loopRange);

    // Cleared last, as the steps above still read the strip flags to know what was dragged.
    inLoopStrip = inPositionStrip = positionPressed = overLoopBegin = overLoopEnd = false;
    loopDrag = LoopDrag::none;

    if (std::exchange (loopStripHighlighted, false))
        repaint();
}

juce::MouseCursor MapHeadComponent::getMouseCursor()
{
    if (isLocked())
        return juce::MouseCursor::NormalCursor;

    if (inPositionStrip)
        return cursorForTool (moveTool);

    if (inLoopStrip)
        return overLoopBegin || overLoopEnd ? juce::MouseCursor::LeftRightResizeCursor : cursorForTool (drawTool);

    return juce::MouseCursor::NormalCursor;
}

//==============================================================================
void MapHeadComponent::timerCallback (int timerId)
{
    if (timerId == followTimer)
    {
        if (! positionPressed && context.phrasor.isPlaying())
            updatePlayPosition();

        return;
    }

    if (timerId == hostTimer)
    {
        if (context.phrasor.getPlayer().consumeHostPositionChanged())
        {
            updatePlayPosition();

            if (context.playing)
                context.follow.set (true);
        }

        return;
    }

    // What remains is the drag scroll timer. It does nothing once the mouse is back inside the
    // view, where mouseDrag takes over.
    if (! dragInProgress || (mouseInViewport.x >= 0 && mouseInViewport.x < getViewWidth()))
        return;

    // At least 25 px, or one grid step and a pixel more, so that cutting delta to whole ticks
    // doesn't leave it short of a grid step. A grid of 120 ticks at 0.5 px each gives 61 px, or
    // 122 ticks.
    const auto stepPx = std::max (25.0f, context.phrasor.getGridTicks() * getPixelsPerTick() + 1.0f);
    const auto towardsRight = mouseInViewport.x >= getViewWidth();
    const auto delta = static_cast<int> ((towardsRight ? stepPx : -stepPx) / getPixelsPerTick());
    const auto viewStart = static_cast<float> (-getViewX()), viewEnd = viewStart + static_cast<float> (getViewWidth());
    // Scrolls only when the moved mark has passed the edge on the side of the drag, and leaves 10
    // px beyond it.
    const auto follow = [&] (float x)
    {
        if (towardsRight && x > viewEnd)
            scrollViewTo (x - static_cast<float> (getViewWidth()) + 10.0f);
        else if (! towardsRight && x < viewStart)
            scrollViewTo (std::max (0.0f, x - 10.0f));
    };

    if (inPositionStrip)
    {
        const auto moved = juce::jlimit (0, context.getRiffLength() - 1, context.positionTick + delta);

        // At either end of the riff the limited tick stays the same, and the scrolling stops with
        // it.
        if (moved != context.positionTick)
        {
            context.positionTick = moved;
            onPositionChanged();
            follow (tickToX (moved));
            repaint();
        }
    }
    else if (inLoopStrip)
    {
        // Otherwise the view would follow playback and the dragged loop edge by turns.
        if (context.playing)
            context.follow.set (false);

        // A range being drawn from the press grows on the side where the mouse is: its beginning
        // to the left, its end to the right.
        if (loopDrag == LoopDrag::begin || (loopDrag == LoopDrag::fromPress && ! towardsRight))
        {
            setLoopBegin (loopRange.begin + delta);
            follow (tickToX (loopRange.begin));
        }
        else
        {
            setLoopEnd (loopRange.end + delta);
            follow (tickToX (loopRange.end));
        }

        repaint();
    }
}

} // namespace zevrin
