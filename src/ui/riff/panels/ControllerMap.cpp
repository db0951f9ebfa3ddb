/*
 * Converts between ticks, lane values and pixels for the current lane, paints it and works out
 * what the pointer is over. A mouse move goes through refreshHover(), which finds a note's knob on
 * the velocity lane, or a point and a curve's handle on a point lane, and stores them for
 * painting, the cursor and the mouse presses. An edit or undo can take a stored item away, so
 * updateHoverPoint() has to run after a change. Lane and slot are read from the riff at each call,
 * and no controller pointer is kept in between.
 */
#include "ui/riff/panels/ControllerMap.h"

namespace zevrin
{

namespace
{
constexpr float hitRadius = 8.0f;

/** The hover looks this far each way from the pointer for the points whose markers it may be over: as ticks for the
    first one to visit, as pixels for the last.
*/
constexpr int hoverReach = 4;

/** The strip that a paint fills is the view widened to these steps. */
constexpr int stripStep = 10;
} // namespace

juce::String getControllerLaneName (int lane)
{
    // The lower bound is Lane::velocity rather than 0: the velocity lane has a name too, though it
    // is no point lane.
    if (lane < Lane::velocity || lane >= Lane::count)
        return {};

    return getLaneName (lane);
}

juce::Colour withLaneAlpha (juce::Colour colour, float alpha) noexcept
{
    // The ends are settled before rounding: an opacity of 2 would otherwise give 510, which wraps
    // to 254 in a byte. Between them, 0.5 gives 127.5 and so 128.
    const auto byte = alpha <= 0.0f ? 0 : alpha >= 1.0f ? 255 : juce::roundToInt (alpha * 255.0f);
    return colour.withAlpha (static_cast<juce::uint8> (byte));
}

ControllerMap::ControllerMap (RiffViewContext& sharedContext, MapHeadComponent& timeline, Callbacks canvasCallbacks)
    : RiffHorizontalComponent (sharedContext),
      head (timeline),
      callbacks (std::move (canvasCallbacks)),
      toolManager ([this] { finishPointDrag(); },
                   [] { juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate(); }),
      painter (*this, timeline)
{
    // The two conversions look up the current lane when they are called, not when they are made,
    // so they follow a change of lane or riff.
    strokeRecorder = std::make_unique<CCStrokeRecorder> (
        [this] (int tick) { return context.getEdits().snapStrokeTick (tick); },
        [this] (juce::Point<float> p) {
            return PointPosition { tickAtX (p.x), valueAtY (getCurrentLane(), static_cast<int> (p.y)) };
        },
        [this] (PointPosition p)
        { return juce::Point<float> (xForTick (p.tick), static_cast<float> (yForValue (getCurrentLane(), p.value))); });

    setOpaque (true);
    setWantsKeyboardFocus (true);
}

// Finishing the drag uses the context and can run the repaintNoteGrid and edited callbacks, so the
// context and whatever those functions touch must outlive this component.
ControllerMap::~ControllerMap()
{
    // A drag that the closing editor cuts short still lands, as one undo step, rather than leaving the lane half moved.
    finishPointDrag();
}

//==============================================================================
int ControllerMap::getCurrentSlot() const noexcept
{
    // A stored slot outside 0 to LaneView::numSlots - 1 becomes -1, which the mouse code takes as
    // no lane to edit.
    const auto slot = context.getRiff().laneView.selectedLaneSlot;
    return juce::isPositiveAndBelow (slot, LaneView::numSlots) ? slot : -1;
}

int ControllerMap::getCurrentLane() const noexcept
{
    return context.getRiff().laneView.getSelectedLane();
}

MidiController* ControllerMap::getLane (int lane) const
{
    return context.getRiff().getLane (lane);
}

QAViewport* ControllerMap::getViewport() const
{
    return dynamic_cast<QAViewport*> (getParentComponent());
}

void ControllerMap::setTool (int tool)
{
    toolManager.setTool (tool);
}

float ControllerMap::valueAtY (int lane, int y) const
{
    const auto* controller = lane == Lane::velocity ? &context.getRiff().getVelocityLane() : getLane (lane);

    if (controller == nullptr)
        return 0.0f;

    const auto low = controller->getMinValue(), high = controller->getMaxValue();
    const auto usable = getValueSpan();
    // Counts whole units down from the top. On a lane of 0 to 127 with a height of 112, usable is
    // 100, and y = 56 gives 127 * 50 / 100 = 63.5, rounded to 64 steps, so the value is 63. A y in
    // the margins or beyond is clamped to the nearer end.
    const auto steps = std::round ((high - low) * static_cast<float> (y - valueMargin) / static_cast<float> (usable));
    return juce::jlimit (low, high, high - steps);
}

int ControllerMap::yForValue (int lane, float value) const
{
    const auto* controller = lane == Lane::velocity ? &context.getRiff().getVelocityLane() : getLane (lane);

    if (controller == nullptr)
        return valueMargin;

    const auto low = controller->getMinValue(), high = controller->getMaxValue();
    const auto usable = static_cast<float> (getHeight() - 2 * valueMargin);
    // The inverse of valueAtY(), with y growing downwards. On the same lane of 0 to 127 and height
    // of 112, the value 63 gives 100 - 49.6, rounded to 50, and with the margin y = 56. The lane's
    // maximum must differ from its minimum, as their difference divides.
    return static_cast<int> (std::round (usable - (value - low) / (high - low) * usable)) + valueMargin;
}

ControllerLaneStrip ControllerMap::computeStrip() const
{
    ControllerLaneStrip s;
    const auto x = getX();
    const auto viewWidth = getViewport() != nullptr ? getViewport()->getWidth() : getWidth();
    // Scrolling makes x negative, so -x is the view's left edge in this component's coordinates.
    // With x = -203 and a view 500 wide, the view spans 203 to 703 and the strip 200 to 710, cut
    // to the component's width.
    s.viewLeft = -x;
    s.viewRight = viewWidth - x;
    s.left = std::max (0, (s.viewLeft / stripStep) * stripStep);
    s.right = std::min (getWidth(), ((s.viewRight / stripStep) + 1) * stripStep);

    const auto ticksPerBar = context.phrasor.getTicksPerBar();
    const auto barWidth = static_cast<double> (ticksPerBar) * getPixelsPerTick();
    const auto firstBar = static_cast<int> ((RiffTimeAxis::margin - x) / barWidth);
    s.firstTick = firstBar < 1 ? 0 : ticksPerBar * firstBar;
    s.endTick = ticksPerBar
                * std::min (context.phrasor.getMeasures(),
                            static_cast<int> (std::ceil ((viewWidth - x - 2 * RiffTimeAxis::margin) / barWidth) + 1));
    return s;
}

//==============================================================================
void ControllerMap::paint (juce::Graphics& g)
{
    strip = computeStrip();
    static const PointList none;
    ControllerLaneScene scene { pointDrag != nullptr ? pointDrag->getFloatingPoints() : none,
                                pointDrag != nullptr ? pointDrag->getHiddenPoints() : none };
    scene.draggedPointIndex = draggedPointIndex;
    scene.hoveredPoint = toolManager.hoveredPoint;
    scene.handleSegment = dragging ? nullptr : hoverSegment;
    scene.hoveredNote = hoveredElement.lock();
    scene.valueDivisions = toolManager.isShiftDown() ? MidiController::snapSteps : valueQuarters;

    if (! isDraggingPoints() && toolManager.getCurrentTool() == drawTool && ! strokeRecorder->isEmpty())
        scene.stroke = &strokeRecorder->getStrokeScreenPoints();

    painter.paint (g, scene, strip);
    paintSelectionArea (g);
}

//==============================================================================
NotePtr ControllerMap::pickVelocityElement (juce::Point<int> at) const
{
    const auto ppt = static_cast<double> (getPixelsPerTick());
    const auto tick = (at.x - RiffTimeAxis::margin) / ppt;
    // The reach is in pixels but the lane is searched in ticks and values, so it is converted at
    // the present zoom: at 0.5 pixels per tick, 5 pixels are 10 ticks.
    const auto reach = pickReach / ppt;
    const auto value = valueAtY (Lane::velocity, at.y);
    const auto& lane = context.getRiff().getVelocityLane();
    const auto valueReach = static_cast<float> (pickReach) * (lane.getMaxValue() - lane.getMinValue())
                            / static_cast<float> (getValueSpan());
    const auto found = lane.getElementsInArea (
        { static_cast<int> (std::floor (tick - reach)), static_cast<int> (std::ceil (tick + reach)) },
        { value - valueReach, value + valueReach });

    if (found.empty())
        return nullptr;

    // Among crowded knobs a selected note wins over a nearer unselected one. A press there then
    // keeps the whole selection, where one on an unselected note would replace it.
    const auto anySelected = std::ranges::any_of (found, [] (const NotePtr& n) { return n->selected; });
    NotePtr best;
    auto bestDistance = std::numeric_limits<float>::max();

    for (const auto& note : found)
    {
        if (anySelected && ! note->selected)
            continue;

        const juce::Point<float> knob (
            xForTick (note->begin),
            static_cast<float> (yForValue (Lane::velocity, static_cast<float> (note->velocity))));

        if (const auto distance = knob.getDistanceFrom (at.toFloat()); distance < bestDistance)
        {
            best = note;
            bestDistance = distance;
        }
    }

    return best;
}

float ControllerMap::screenSpan (int lane, const ControlPoint& from) const
{
    // The next point is followed unchecked, so the caller must first make sure that there is one,
    // as refreshHover() does.
    const auto& to = *from.next;
    const juce::Point<float> a (xForTick (from.tick), static_cast<float> (yForValue (lane, from.value)));
    const juce::Point<float> b (xForTick (to.tick), static_cast<float> (yForValue (lane, to.value)));
    return a.getDistanceFrom (b);
}

void ControllerMap::mouseMove (const juce::MouseEvent& e)
{
    refreshHover (e.getPosition());
}

void ControllerMap::refreshHover (juce::Point<int> at)
{
    // Kept for updateHoverPoint(), which runs without a mouse event of its own.
    pointer = at;
    const auto lane = getCurrentLane();

    if (getCurrentSlot() < 0 || lane == Lane::velocity)
    {
        // Read before the state is cleared, since afterwards nothing would show that the tool
        // manager needs an update.
        const auto hadPoint = toolManager.hoveredPoint != nullptr || overPoint || overAnchor;
        overPoint = overAnchor = false;
        toolManager.hoveredPoint = nullptr;
        hoverSegment = nullptr;

        if (hadPoint)
            toolManager.updateTool();

        if (getCurrentSlot() >= 0)
        {
            const auto before = hoveredElement.lock();
            const auto now = pickVelocityElement (at);

            if (before != now)
            {
                hoveredElement = now;
                repaint();

                // Passing from one note to another leaves the same hand cursor, so only gaining or
                // losing a note refreshes it.
                if ((before == nullptr) != (now == nullptr))
                    juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
            }
        }

        return;
    }

    hoveredElement.reset();
    const auto* controller = getLane (lane);

    if (controller == nullptr)
        return;

    const auto& points = controller->getPoints();
    const auto pointerTick = (at.x - RiffTimeAxis::margin) / static_cast<double> (getPixelsPerTick());
    auto index = controller->findFirstPointAt (static_cast<int> (pointerTick - hoverReach));
    const auto fx = static_cast<float> (at.x);

    // Back to the first point that lies wholly left of the pointer's reach, which can still carry its segment.
    while (index > 0)
        if (xForTick (points[static_cast<size_t> (--index)]->tick) + hoverReach < fx)
            break;

    PointPtr hovered, segment;
    auto anchorHit = false;

    // The points lie in order of tick, so the walk ends at the first one past the reach on the
    // right. The first point hit wins, while each later curve that begins at or before the pointer
    // overwrites segment and anchorHit, which leaves the last such curve.
    for (auto i = static_cast<size_t> (std::max (0, index)); i < points.size(); ++i)
    {
        const auto& point = points[i];
        const auto x = xForTick (point->tick);

        if (x > fx + static_cast<float> (hoverReach))
            break;

        const juce::Point<float> centre (x, static_cast<float> (yForValue (lane, point->value)));

        if (hovered == nullptr && centre.getDistanceFrom (at.toFloat()) < hitRadius)
            hovered = point;

        // The next point is tested first because the calls after it dereference it. A segment no
        // longer on screen than anchorReach offers no handle.
        if (point->next != nullptr && isCurvedSegment (*point, *point->next) && point->tick <= pointerTick
            && screenSpan (lane, *point) > anchorReach)
        {
            segment = point;
            const auto handle = point->getAnchorPoint();
            const juce::Point<float> h (xForTick (handle.tick), static_cast<float> (yForValue (lane, handle.value)));
            anchorHit = h.getDistanceFrom (at.toFloat()) <= hitRadius;
        }
    }

    if ((hovered != nullptr) != overPoint || hovered != toolManager.hoveredPoint)
    {
        overPoint = hovered != nullptr;
        toolManager.hoveredPoint = hovered;

        if (hovered != nullptr)
            hitPointAtHover = hovered->getPosition();

        toolManager.updateTool();
        juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
        repaint();
    }

    if (anchorHit != overAnchor)
    {
        overAnchor = anchorHit;
        juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
        repaint();
    }

    if (segment != hoverSegment)
    {
        hoverSegment = segment;
        repaint();
    }
}

void ControllerMap::updateHoverPoint()
{
    const auto* controller = getLane (getCurrentLane());
    // A pointer that is not null does not show that the point still belongs here: it must be found
    // in the current lane, which also drops a point hovered before a change of lane.
    const auto inLane = [controller] (const PointPtr& point)
    { return point != nullptr && controller != nullptr && controller->findPoint (*point) >= 0; };

    if (! inLane (toolManager.hoveredPoint))
    {
        toolManager.hoveredPoint = nullptr;
        overPoint = false;
    }

    if (! inLane (hoverSegment))
        hoverSegment = nullptr;

    const auto lane = getCurrentLane();
    auto keep = false;

    // A handle already shown stays while the pointer is within anchorReach, 25 pixels, though
    // hitting it takes hitRadius, 8 pixels. After mouseExit() the pointer is (-1, -1), outside the
    // bounds, so the handle goes.
    if (hoverSegment != nullptr && getLocalBounds().contains (pointer) && hoverSegment->next != nullptr
        && isCurvedSegment (*hoverSegment, *hoverSegment->next))
    {
        const auto handle = hoverSegment->getAnchorPoint();
        const juce::Point<float> h (xForTick (handle.tick), static_cast<float> (yForValue (lane, handle.value)));
        keep = h.getDistanceFrom (pointer.toFloat()) <= anchorReach;
    }

    if (! keep)
    {
        overAnchor = false;
        hoverSegment = nullptr;
    }

    // A note that undo, a delete or a new riff took away is no longer under the pointer.
    if (const auto element = hoveredElement.lock())
    {
        // The weak pointer still locks while anything else holds the note, so only a search tells
        // whether the riff has it.
        const auto& lanes = context.getRiff().getVelocityLane().getElements();

        if (std::ranges::find (lanes, element) == lanes.end())
            hoveredElement.reset();
    }

    repaint();
}

void ControllerMap::clearHover()
{
    overPoint = overAnchor = false;
    hoverSegment = nullptr;
    toolManager.hoveredPoint = nullptr;
    hoveredElement.reset();
    repaint();
}

juce::MouseCursor ControllerMap::getMouseCursor()
{
    const auto tool = toolManager.getCurrentTool();

    // The pencil and the eraser keep their own cursors whatever lies under them, so they are
    // settled before the hover.
    if (tool == drawTool || tool == eraseTool)
        return cursorForTool (tool, 2.0f / cursorImageScale);

    const auto overSomething =
        getCurrentLane() == Lane::velocity ? hoveredElement.lock() != nullptr : overPoint || overAnchor;

    if (middleButton || (getCurrentSlot() >= 0 && overSomething))
        return juce::MouseCursor::PointingHandCursor;

    return juce::MouseCursor::NormalCursor;
}

} // namespace zevrin
