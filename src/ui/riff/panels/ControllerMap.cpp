#include "ui/riff/panels/ControllerMap.h"

#include "ui/controls/look/QAFontSpec.h"
#include "ui/riff/common/RiffColours.h"

#include <optional>

namespace zevrin
{

namespace
{
constexpr juce::uint32 background = 0xff282828;
constexpr float hitRadius = 8.0f, anchorReach = 25.0f, labelSpacing = 30.0f;
constexpr int pickRadius = 5;

juce::Colour slotColour (int slot)
{
    return juce::Colour (RiffColours::laneSlots[static_cast<size_t> (juce::jlimit (0, 4, slot))]);
}

const juce::Font& laneFont()
{
    static const auto font = QAFontSpec ("DINPro", "Medium", 14.0f).getFont();
    return font;
}

/** Whether the segment that leaves a node is drawn as a curve, and so has a handle. */
bool isCurvedSegment (const CurveNode& from, const CurveNode& to) noexcept
{
    return to.tick >= from.tick + 4 && std::abs (from.value - to.value) > 2.0f;
}
} // namespace

juce::String getControllerLaneName (int lane)
{
    if (lane < Lane::velocity || lane >= Lane::count)
        return {};

    return getLaneName (lane);
}

juce::Colour withLaneAlpha (juce::Colour colour, float alpha) noexcept
{
    const auto byte = alpha <= 0.0f ? 0 : alpha >= 1.0f ? 255 : juce::roundToInt (alpha * 255.0f);
    return colour.withAlpha (static_cast<juce::uint8> (byte));
}

ControllerMap::ControllerMap (RiffViewContext& sharedContext, MapHeadComponent& timeline, Callbacks canvasCallbacks)
    : RiffHorizontalComponent (sharedContext),
      head (timeline),
      callbacks (std::move (canvasCallbacks)),
      toolManager ([this] { finishPointDrag(); },
                   [] { juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate(); })
{
    strokeRecorder = std::make_unique<CCStrokeRecorder> (
        [this] { return context.phrasor.getGridTicks(); }, [this] { return context.getRiffLength(); },
        [this] (juce::Point<float> p) {
            return PointPosition { tickAtX (p.x), valueAtY (getCurrentLane(), static_cast<int> (p.y)) };
        },
        [this] (PointPosition p)
        { return juce::Point<float> (xForTick (p.tick), static_cast<float> (yForValue (getCurrentLane(), p.value))); });

    setOpaque (true);
    setWantsKeyboardFocus (true);
}

ControllerMap::~ControllerMap()
{
    // A drag that the closing editor cuts short still lands, as one undo step, rather than leaving the lane half moved.
    finishPointDrag();
}

//==============================================================================
int ControllerMap::getCurrentSlot() const noexcept
{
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
    const auto usable = std::max (1, static_cast<int> (getHeight() - 2 * valueMargin));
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
    return static_cast<int> (std::round (usable - (value - low) / (high - low) * usable)) + valueMargin;
}

ControllerMap::Strip ControllerMap::computeStrip() const
{
    Strip s;
    const auto x = getX();
    const auto viewWidth = getViewport() != nullptr ? getViewport()->getWidth() : getWidth();
    s.viewLeft = -x;
    s.viewRight = viewWidth - x;
    s.left = std::max (0, (s.viewLeft / 10) * 10);
    s.right = std::min (getWidth(), ((s.viewRight / 10) + 1) * 10);

    const auto ticksPerBar = context.phrasor.getTicksPerBar();
    const auto barWidth = static_cast<double> (ticksPerBar) * getPixelsPerTick();
    const auto firstBar = static_cast<int> ((10 - x) / barWidth);
    s.firstTick = firstBar < 1 ? 0 : ticksPerBar * firstBar;
    s.endTick =
        ticksPerBar
        * std::min (context.phrasor.getMeasures(), static_cast<int> (std::ceil ((viewWidth - x - 20) / barWidth) + 1));
    return s;
}

//==============================================================================
void ControllerMap::paint (juce::Graphics& g)
{
    strip = computeStrip();
    const auto h = getHeight();
    g.setColour (juce::Colour (background));
    g.fillRect (strip.left, 0, strip.right - strip.left, h);

    const auto drawLines = [&] (const std::vector<float>& xs, juce::uint32 colour)
    {
        g.setColour (juce::Colour (colour));

        for (const auto x : xs)
            g.fillRect (static_cast<int> (x), 0, 1, h);
    };

    const auto& theme = RiffColours::getTheme (true);
    drawLines (head.getGridLineXs(), theme.gridLine.getARGB());
    drawLines (head.getBeatLineXs(), theme.beatLine.getARGB());
    drawLines (head.getBarLineXs(), theme.barLine.getARGB());

    g.setColour (theme.beatLine);
    const auto divisions = toolManager.isShiftDown() ? 8 : 4;

    for (auto k = 0; k <= divisions; ++k)
        g.fillRect (static_cast<float> (strip.left),
                    static_cast<float> (valueMargin)
                        + static_cast<float> (k * (h - 12)) / static_cast<float> (divisions),
                    static_cast<float> (strip.right - strip.left), 1.0f);

    g.setFont (laneFont());
    const auto& view = context.getRiff().laneView;
    const auto current = getCurrentSlot();

    for (auto slot = 0; slot < LaneView::numSlots; ++slot)
        if (slot != current && view.laneVisible[static_cast<size_t> (slot)])
            paintLane (g, slot, false, strip);

    if (current >= 0 && view.laneVisible[static_cast<size_t> (current)])
        paintLane (g, current, true, strip);

    const auto lane = getCurrentLane();

    if (current >= 0 && isPointLane (lane))
    {
        if (! dragging && hoverSegment != nullptr && hoverSegment->next != nullptr
            && isCurvedSegment (*hoverSegment, *hoverSegment->next) && screenSpan (lane, *hoverSegment) > anchorReach)
        {
            const auto handle = hoverSegment->getAnchorPoint();
            const juce::Point<float> centre (xForTick (handle.tick),
                                             static_cast<float> (yForValue (lane, handle.value)));
            g.setColour (juce::Colour (background));
            g.fillEllipse (juce::Rectangle<float> (4.0f, 4.0f).withCentre (centre));
            g.setColour (slotColour (current));
            g.drawEllipse (juce::Rectangle<float> (6.0f, 6.0f).withCentre (centre), 2.0f);
        }

        paintLabels (g, lane, strip);
    }

    paintSelectionArea (g);
}

std::vector<ControllerMap::DrawnPoint>
ControllerMap::collectDrawnPoints (const MidiController& controller, bool isCurrent, const Strip& s)
{
    const auto& points = controller.getPoints();
    std::vector<DrawnPoint> drawn;

    // The visible ones, with one on each side so that the lines into and out of the view are drawn too.
    auto first = controller.findFirstPointAt (s.firstTick);

    if (first > 0
        && (first == static_cast<int> (points.size()) || points[static_cast<size_t> (first)]->tick > s.firstTick))
        --first;

    auto last = controller.findFirstPointAt (s.endTick + 1);
    last = std::min (last + 1, static_cast<int> (points.size()));

    const auto addLanePoints = [&] (auto&& keep)
    {
        for (auto i = first; i < last; ++i)
            if (const auto& point = points[static_cast<size_t> (i)]; keep (*point))
                drawn.push_back ({ *point, point->selected && isCurrent, true });
    };

    if (isCurrent && ! floatingPoints.empty())
    {
        // The dragged points take the place of whatever lies under them; the sources of a move are hidden.
        const auto from = floatingPoints.front()->tick, to = floatingPoints.back()->tick;
        const auto isSource = [this] (const ControlPoint& p)
        { return std::ranges::any_of (dragSources, [&p] (const PointPtr& s) { return s.get() == &p; }); };

        addLanePoints ([&] (const ControlPoint& p) { return p.tick < from && ! isSource (p); });

        for (const auto& point : floatingPoints)
            drawn.push_back ({ *point, true, true });

        addLanePoints ([&] (const ControlPoint& p) { return p.tick > to && ! isSource (p); });
    }
    else if (isCurrent && toolManager.getCurrentTool() == drawTool && ! strokeRecorder->isEmpty())
    {
        const auto& stroke = strokeRecorder->getStrokeScreenPoints();

        if (stroke.size() >= 2)
        {
            const auto from = stroke.front().x, to = stroke.back().x;
            addLanePoints ([&] (const ControlPoint& p) { return xForTick (p.tick) < from; });

            for (const auto& screen : stroke)
            {
                CurveNode node;
                node.tick = tickAtX (screen.x);
                node.value = valueAtY (controller.getLaneNumber(), static_cast<int> (screen.y));
                drawn.push_back ({ node, false, false });
            }

            addLanePoints ([&] (const ControlPoint& p) { return xForTick (p.tick) > to; });
        }
        else
        {
            addLanePoints ([] (const ControlPoint&) { return true; });
        }
    }
    else
    {
        addLanePoints ([] (const ControlPoint&) { return true; });
    }

    return drawn;
}

void ControllerMap::paintLane (juce::Graphics& g, int slot, bool isCurrent, const Strip& s)
{
    const auto lane = context.getRiff().laneView.shownLanes[static_cast<size_t> (slot)];

    if (lane == Lane::velocity)
    {
        paintVelocityLane (g, isCurrent, s);
        return;
    }

    const auto* controller = getLane (lane);

    if (controller == nullptr)
        return;

    const auto drawn = collectDrawnPoints (*controller, isCurrent, s);

    if (drawn.empty())
        return;

    const auto colour = withLaneAlpha (slotColour (slot), isCurrent ? 1.0f : 0.2f);
    const auto baseline = static_cast<float> (yForValue (lane, 0.0f));
    const auto pointAt = [&] (const CurveNode& node)
    { return juce::Point<float> (xForTick (node.tick), static_cast<float> (yForValue (lane, node.value))); };

    lanePath.clear();
    const auto start = pointAt (drawn.front().node);
    lanePath.startNewSubPath (start);

    for (size_t i = 0; i < drawn.size(); ++i)
    {
        const auto& node = drawn[i].node;
        const auto here = pointAt (node);

        if (i + 1 == drawn.size())
        {
            lanePath.lineTo (std::max (here.x, static_cast<float> (s.right)), here.y);
            break;
        }

        const auto& next = drawn[i + 1].node;
        const auto there = pointAt (next);

        // Within one pixel column no shape can be seen: a line is as good, and a whole riff in view stays cheap.
        if (there.x - here.x < 1.0f)
            lanePath.lineTo (there);
        else if (node.curveType == CurveType::hold)
        {
            lanePath.lineTo (there.x, here.y);
            lanePath.lineTo (there);
        }
        else if (isCurvedSegment (node, next))
        {
            const auto anchor = pointAt (
                { node.anchorTowards (next.getPosition()).tick, node.anchorTowards (next.getPosition()).value });
            lanePath.cubicTo (anchor, anchor, there);
        }
        else
        {
            lanePath.lineTo (there);
        }
    }

    g.setColour (colour);
    g.strokePath (lanePath, juce::PathStrokeType (isCurrent ? 2.0f : 1.0f));

    lanePath.lineTo (std::max (lanePath.getCurrentPosition().x, static_cast<float> (s.right)), baseline);
    lanePath.lineTo (start.x, baseline);
    lanePath.closeSubPath();
    g.setColour (withLaneAlpha (slotColour (slot), isCurrent ? 0.1f : 0.05f));
    g.fillPath (lanePath);

    // A marker that would cover the last one drawn, to the pixel, is left out; a selected one never is.
    auto lastMarker = juce::Point<float> (-100.0f, -100.0f);

    for (const auto& point : drawn)
    {
        if (! point.marked)
            continue;

        const auto centre = pointAt (point.node).withX (std::max (0.0f, pointAt (point.node).x));

        if (! point.selected && std::abs (centre.x - lastMarker.x) < 1.0f && std::abs (centre.y - lastMarker.y) < 1.0f)
            continue;

        paintMarker (g, centre, slotColour (slot), isCurrent, point.selected);
        lastMarker = centre;
    }
}

void ControllerMap::paintMarker (
    juce::Graphics& g, juce::Point<float> centre, juce::Colour colour, bool isCurrent, bool selected) const
{
    // A 1 px ring of diameter 7 round a disc of 6, drawn as a disc of 8 under it: fills are much cheaper than strokes.
    const auto disc = juce::Rectangle<float> (6.0f, 6.0f).withCentre (centre);
    const auto ring = juce::Rectangle<float> (8.0f, 8.0f).withCentre (centre);

    if (selected && isCurrent)
    {
        g.setColour (colour);
        g.fillEllipse (ring);
        g.setColour (juce::Colours::white);
        g.fillEllipse (disc);
        return;
    }

    if (isCurrent)
    {
        g.setColour (juce::Colour (background));
        g.fillEllipse (ring);
    }

    g.setColour (withLaneAlpha (colour, isCurrent ? 1.0f : 0.2f));
    g.fillEllipse (disc);
}

void ControllerMap::paintVelocityLane (juce::Graphics& g, bool isCurrent, const Strip& s)
{
    // Sorted by begin, so only the notes in view are visited.
    const auto& elements = context.getRiff().getVelocityLane().getElements();
    const auto ppt = static_cast<double> (getPixelsPerTick());
    const auto fromTick = (s.viewLeft - 2 - RiffTimeAxis::margin) / ppt,
               toTick = (s.viewRight + 2 - RiffTimeAxis::margin) / ppt;
    const auto first = std::ranges::lower_bound (elements, fromTick, {},
                                                 [] (const NotePtr& n) { return static_cast<double> (n->begin); });
    const auto alpha = isCurrent ? 1.0f : 0.2f;
    const auto bottom = getHeight() - 6;
    const auto hovered = hoveredElement.lock();

    const auto drawPass = [&] (bool selectedPass)
    {
        // In a crowded view many notes share a pixel column. There a knob that lands where one of its column was
        // drawn already, or a bar that a taller one of its column covers, adds nothing that can be seen.
        auto column = std::numeric_limits<int>::min(), columnTop = std::numeric_limits<int>::max();
        std::vector<bool> knobsInColumn (static_cast<size_t> (std::max (1, getHeight())), false);

        for (auto it = first; it != elements.end() && (*it)->begin < toTick; ++it)
        {
            const auto& note = **it;
            const auto selected = isCurrent && note.selected;

            if (selected != selectedPass)
                continue;

            const auto x = xForTick (note.begin);
            const auto y = yForValue (Lane::velocity, static_cast<float> (note.velocity));

            if (static_cast<int> (x) != column)
            {
                column = static_cast<int> (x);
                columnTop = std::numeric_limits<int>::max();
                std::fill (knobsInColumn.begin(), knobsInColumn.end(), false);
            }

            const auto row = static_cast<size_t> (juce::jlimit (0, static_cast<int> (knobsInColumn.size()) - 1, y));

            if (knobsInColumn[row] && y >= columnTop && hovered.get() != &note)
                continue;

            knobsInColumn[row] = true;
            const auto colour = withLaneAlpha (RiffColours::forVelocity (note.velocity), alpha);

            if (bottom > y + 4 && y < columnTop)
            {
                columnTop = y;
                g.setColour (colour);
                g.fillRect (x - 1.0f, static_cast<float> (y + 4), 2.0f, static_cast<float> (bottom - (y + 4)));
            }

            // The ring as a disc under the knob, copied from a picture of the two.
            knobImages.draw (g, { x, static_cast<float> (y) }, 8.0f,
                             selected ? withLaneAlpha (juce::Colours::white, alpha) : colour,
                             selected ? colour : withLaneAlpha (juce::Colour (background), alpha));

            if (isCurrent && (selected || hovered.get() == &note))
            {
                g.setColour (juce::Colours::white);
                g.drawText (juce::String (note.velocity), juce::jlimit (0, s.viewRight - 20, static_cast<int> (x) + 5),
                            std::max (y - 16, 0), 20, 16, juce::Justification::centred, true);
            }
        }
    };

    drawPass (false);
    drawPass (true);
}

void ControllerMap::paintLabels (juce::Graphics& g, int lane, const Strip& s)
{
    g.setColour (juce::Colours::white);
    std::optional<juce::Point<float>> last;

    const auto label = [&] (const ControlPoint& point)
    {
        const auto x = xForTick (point.tick);
        const auto y = yForValue (lane, point.value);
        const auto text = juce::String (juce::roundToInt (point.value));
        g.drawText (text, static_cast<int> (x) + 6, std::max (y - 22, 0),
                    juce::roundToInt (laneFont().getStringWidthFloat (text) + 0.5f), 16,
                    juce::Justification::centredBottom, true);
        last = juce::Point<float> (x, static_cast<float> (y));
    };

    const auto& selected = context.selection.getLane (lane);

    if (! floatingPoints.empty())
    {
        if (juce::isPositiveAndBelow (draggedPointIndex, static_cast<int> (selected.size())))
            label (*selected[static_cast<size_t> (draggedPointIndex)]);
    }
    else if (toolManager.hoveredPoint != nullptr)
    {
        label (*toolManager.hoveredPoint);
    }

    for (const auto& point : selected)
    {
        if (point->tick < s.firstTick || point->tick > s.endTick)
            continue;

        const juce::Point<float> at (xForTick (point->tick), static_cast<float> (yForValue (lane, point->value)));

        if (last.has_value() && at.getDistanceFrom (*last) <= labelSpacing)
            continue;

        label (*point);
    }
}

//==============================================================================
NotePtr ControllerMap::pickVelocityElement (juce::Point<int> at) const
{
    const auto ppt = static_cast<double> (getPixelsPerTick());
    const auto tick = (at.x - RiffTimeAxis::margin) / ppt;
    const auto reach = pickRadius / ppt;
    const auto value = valueAtY (Lane::velocity, at.y);
    const auto valueReach = static_cast<float> (pickRadius * 127) / static_cast<float> (std::max (1, getHeight() - 12));
    const auto found = context.getRiff().getVelocityLane().getElementsInArea (
        { static_cast<int> (std::floor (tick - reach)), static_cast<int> (std::ceil (tick + reach)) },
        { value - valueReach, value + valueReach });

    if (found.empty())
        return nullptr;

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
    pointer = at;
    const auto lane = getCurrentLane();

    if (getCurrentSlot() < 0 || lane == Lane::velocity)
    {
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
    auto index = controller->findFirstPointAt (static_cast<int> (pointerTick - 4));
    const auto fx = static_cast<float> (at.x);

    // Back to the first point that lies wholly left of the pointer's reach, which can still carry its segment.
    while (index > 0)
        if (xForTick (points[static_cast<size_t> (--index)]->tick) + 4 < fx)
            break;

    PointPtr hovered, segment;
    auto anchorHit = false;

    for (auto i = static_cast<size_t> (std::max (0, index)); i < points.size(); ++i)
    {
        const auto& point = points[i];
        const auto x = xForTick (point->tick);

        if (x > fx + 4)
            break;

        const juce::Point<float> centre (x, static_cast<float> (yForValue (lane, point->value)));

        if (hovered == nullptr && centre.getDistanceFrom (at.toFloat()) < hitRadius)
            hovered = point;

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

    if (tool == drawTool || tool == eraseTool)
        return cursorForTool (tool, 2.0f / cursorImageScale);

    const auto overSomething =
        getCurrentLane() == Lane::velocity ? hoveredElement.lock() != nullptr : overPoint || overAnchor;

    if (middleButton || (getCurrentSlot() >= 0 && overSomething))
        return juce::MouseCursor::PointingHandCursor;

    return juce::MouseCursor::NormalCursor;
}

} // namespace zevrin
