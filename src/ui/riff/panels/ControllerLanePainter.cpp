// The controller strip's picture, drawn from the lanes of the riff and the gesture in progress.

#include "ui/riff/panels/ControllerLanePainter.h"

#include "ui/controls/look/QAFontSpec.h"
#include "ui/riff/common/RiffColours.h"
#include "ui/riff/panels/ControllerMap.h"

#include <optional>

namespace zevrin
{

namespace
{
// In pixels of the lane: a selected point this near to the last labelled one, or nearer, gets no
// label of its own.
constexpr float labelSpacing = 30.0f;

/** A segment shorter or flatter than this is drawn straight and offers no handle. */
constexpr int curveMinTicks = 4;
constexpr float curveMinRise = 2.0f;

/** A velocity's knob; its bar reaches from the knob's rim to the lane's lower margin. */
constexpr float knobDiameter = 8.0f;
// Halved in whole pixels, 8 to 4, because the bar's top is worked out in integers from the knob's
// row.
constexpr int knobRadius = static_cast<int> (knobDiameter) / 2;

/** A value's label stands up and to the right of its knob or point, as high as a line of the lane's font. */
constexpr int labelHeight = 16;
// Negative y is upwards. Both callers clamp the result at 0, so a knob at y 10 has its label at 0
// and not at -6, above the lane.
constexpr juce::Point<int> velocityLabelOffset { 5, -16 }, pointLabelOffset { 6, -22 };
constexpr int velocityLabelWidth = 20;

// The clamp comes before the cast: a slot of -1, cast as it is, would become a huge index.
juce::Colour slotColour (int slot)
{
    return juce::Colour (RiffColours::laneSlots[static_cast<size_t> (juce::jlimit (0, 4, slot))]);
}

const juce::Font& laneFont()
{
    // Built at the first call and kept for the life of the program, so later paints share the one
    // font, and the returned reference stays valid.
    static const auto font = QAFontSpec ("DINPro", "Medium", 14.0f).getFont();
    return font;
}
} // namespace

// Both limits must be met. From tick 0 and value 60, a node at tick 3 gives a straight line
// whatever its value; at tick 4 a value of 62 is still straight, as the rise must exceed 2, and 63
// is curved. The painter asks this both for the line and for the handle, so the two agree on the
// limits.
bool isCurvedSegment (const CurveNode& from, const CurveNode& to) noexcept
{
    return to.tick >= from.tick + curveMinTicks && std::abs (from.value - to.value) > curveMinRise;
}

// Both arguments are kept as references, so the map and the timeline head have to outlive the
// painter.
ControllerLanePainter::ControllerLanePainter (const ControllerMap& lanes, const MapHeadComponent& timeline)
    : map (lanes),
      head (timeline)
{
}

// Paints from back to front: background, time lines, value lines, the other visible lanes, the
// current lane, then its handle and labels. The order is what keeps the current lane and its
// values readable, since nothing here is clipped against what was drawn before.
void ControllerLanePainter::paint (juce::Graphics& g,
                                   const ControllerLaneScene& scene,
                                   const ControllerLaneStrip& strip)
{
    const auto h = map.getHeight();
    g.setColour (juce::Colour (ControllerMap::background));
    g.fillRect (strip.left, 0, strip.right - strip.left, h);

    const auto drawLines = [&] (const std::vector<float>& xs, juce::uint32 colour)
    {
        g.setColour (juce::Colour (colour));

        for (const auto x : xs)
            g.fillRect (static_cast<int> (x), 0, 1, h);
    };

    const auto& theme = RiffColours::getTheme (true);
    // Grid, beat, bar: where lines of two kinds share a pixel column the later call covers the
    // earlier one, so a bar line is not hidden by the beat on the same tick.
    drawLines (head.getGridLineXs(), theme.gridLine.getARGB());
    drawLines (head.getBeatLineXs(), theme.beatLine.getARGB());
    drawLines (head.getBarLineXs(), theme.barLine.getARGB());

    g.setColour (theme.beatLine);
    const auto divisions = scene.valueDivisions;

    // The end is inclusive, so 4 divisions give five lines: k = 0 lies on the upper margin and k =
    // 4 at h minus the lower one. Multiplying before dividing keeps rounding from adding up from
    // line to line.
    for (auto k = 0; k <= divisions; ++k)
        g.fillRect (static_cast<float> (strip.left),
                    static_cast<float> (ControllerMap::valueMargin)
                        + static_cast<float> (k * (h - 2 * ControllerMap::valueMargin))
                              / static_cast<float> (divisions),
                    static_cast<float> (strip.right - strip.left), 1.0f);

    // Set once for the whole paint; the velocity numbers and the point labels are drawn without
    // choosing a font themselves.
    g.setFont (laneFont());
    const auto& view = map.getContext().getRiff().laneView;
    const auto current = map.getCurrentSlot();

    // A negative current slot means that no lane is current. It equals no slot here, so all the
    // visible lanes are then drawn faint and the steps below are passed over.
    for (auto slot = 0; slot < LaneView::numSlots; ++slot)
        if (slot != current && view.laneVisible[static_cast<size_t> (slot)])
            paintLane (g, slot, false, scene, strip);

    if (current >= 0 && view.laneVisible[static_cast<size_t> (current)])
        paintLane (g, current, true, scene, strip);

    const auto lane = map.getCurrentLane();

    // Point labels belong to lanes made of control points; the velocity lane writes its numbers
    // while it draws its knobs.
    if (current >= 0 && map.isPointLane (lane))
    {
        // A handle needs a following point, a segment that is long and steep enough for a curve,
        // and a span on screen wider than the anchor's reach.
        if (const auto& segment = scene.handleSegment; segment != nullptr && segment->next != nullptr
                                                       && isCurvedSegment (*segment, *segment->next)
                                                       && map.screenSpan (lane, *segment) > ControllerMap::anchorReach)
        {
            const auto handle = segment->getAnchorPoint();
            const juce::Point<float> centre (map.xForTick (handle.tick),
                                             static_cast<float> (map.yForValue (lane, handle.value)));
            g.setColour (juce::Colour (ControllerMap::background));
            // The disc has a radius of 2. The ring below has a radius of 3 and a stroke of 2, so
            // it covers radii 2 to 4 and closes exactly round the disc.
            g.fillEllipse (juce::Rectangle<float> (4.0f, 4.0f).withCentre (centre));
            g.setColour (slotColour (current));
            g.drawEllipse (juce::Rectangle<float> (6.0f, 6.0f).withCentre (centre), 2.0f);
        }

        paintLabels (g, lane, scene, strip);
    }
}

// Returns copies of the nodes from left to right, which paintLane joins in that order. The
// gesture's points are spliced in between the lane's own, so neither the riff nor the scene is
// changed by a paint.
std::vector<ControllerLanePainter::DrawnPoint>
ControllerLanePainter::collectDrawnPoints (const MidiController& controller,
                                           bool isCurrent,
                                           const ControllerLaneScene& scene,
                                           const ControllerLaneStrip& s) const
{
    const auto& points = controller.getPoints();
    std::vector<DrawnPoint> drawn;

    // The visible ones, with one on each side so that the lines into and out of the view are drawn too.
    auto first = controller.findFirstPointAt (s.firstTick);

    // Step back one point unless one lies exactly on the first tick. With points at 0, 100 and 200
    // and a view from 150, the point at 100 is added. If all points lie before the view, the last
    // of them is still taken, and its value runs on across the lane.
    if (first > 0
        && (first == static_cast<int> (points.size()) || points[static_cast<size_t> (first)]->tick > s.firstTick))
        --first;

    // The search finds the first point past the view, and adding one to this exclusive end takes
    // that point in. When there is none, the minimum keeps the end at the size of the list.
    auto last = controller.findFirstPointAt (s.endTick + 1);
    last = std::min (last + 1, static_cast<int> (points.size()));

    const auto addLanePoints = [&] (auto&& keep)
    {
        // The filter narrows the range found above and keeps its order. Selection counts in the
        // current lane alone, so points of the faint lanes are never drawn as selected.
        for (auto i = first; i < last; ++i)
            if (const auto& point = points[static_cast<size_t> (i)]; keep (*point))
                drawn.push_back ({ *point, point->selected && isCurrent, true });
    };

    if (isCurrent && ! scene.floatingPoints.empty())
    {
        // The dragged points take the place of whatever lies under them; the sources of a move are hidden.
        const auto from = scene.floatingPoints.front()->tick, to = scene.floatingPoints.back()->tick;
        // Sources are recognised by address, not by tick or value, so another point with equal
        // contents is not hidden by mistake.
        const auto isSource = [&scene] (const ControlPoint& p)
        { return std::ranges::any_of (scene.dragSources, [&p] (const PointPtr& s) { return s.get() == &p; }); };

        // Both comparisons are strict, so the dragged range replaces lane points on its ends too.
        // For a drag from 100 to 200, points at 100 and 150 vanish while those at 99 and 201 stay.
        // The front and back of the floating list must be its lowest and highest ticks for this to
        // hold.
        addLanePoints ([&] (const ControlPoint& p) { return p.tick < from && ! isSource (p); });

        for (const auto& point : scene.floatingPoints)
            drawn.push_back ({ *point, true, true });

        addLanePoints ([&] (const ControlPoint& p) { return p.tick > to && ! isSource (p); });
    }
    else if (isCurrent && scene.stroke != nullptr)
    {
        const auto& stroke = *scene.stroke;

        // A stroke of a single point covers no width yet, so the lane is drawn as it stands.
        if (stroke.size() >= 2)
        {
            // The stroke is in pixels, so the lane's points are converted to x and compared there.
            // Its first and last points are taken as its left and right ends.
            const auto from = stroke.front().x, to = stroke.back().x;
            addLanePoints ([&] (const ControlPoint& p) { return map.xForTick (p.tick) < from; });

            for (const auto& screen : stroke)
            {
                // Screen points are turned back into ticks and values so that paintLane can treat
                // them like any other node. They are unmarked, and so draw a line without markers.
                CurveNode node;
                node.tick = map.tickAtX (screen.x);
                node.value = map.valueAtY (controller.getLaneNumber(), static_cast<int> (screen.y));
                drawn.push_back ({ node, false, false });
            }

            addLanePoints ([&] (const ControlPoint& p) { return map.xForTick (p.tick) > to; });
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

void ControllerLanePainter::paintLane (
    juce::Graphics& g, int slot, bool isCurrent, const ControllerLaneScene& scene, const ControllerLaneStrip& s)
{
    const auto lane = map.getContext().getRiff().laneView.shownLanes[static_cast<size_t> (slot)];

    // Velocities belong to the notes and not to a controller's points, so this lane leaves before
    // any controller is looked up.
    if (lane == Lane::velocity)
    {
        paintVelocityLane (g, isCurrent, scene, s);
        return;
    }

    const auto* controller = map.getLane (lane);

    if (controller == nullptr)
        return;

    const auto drawn = collectDrawnPoints (*controller, isCurrent, scene, s);

    // The code below reads the first node, so an empty list must not get past here.
    if (drawn.empty())
        return;

    const auto colour = withLaneAlpha (slotColour (slot), isCurrent ? 1.0f : 0.2f);
    const auto baseline = static_cast<float> (map.yForValue (lane, 0.0f));
    const auto pointAt = [&] (const CurveNode& node)
    { return juce::Point<float> (map.xForTick (node.tick), static_cast<float> (map.yForValue (lane, node.value))); };

    // The path is a member used for one lane after another; without this the last lane's outline
    // would be drawn again with this one.
    lanePath.clear();
    const auto start = pointAt (drawn.front().node);
    lanePath.startNewSubPath (start);

    for (size_t i = 0; i < drawn.size(); ++i)
    {
        const auto& node = drawn[i].node;
        const auto here = pointAt (node);

        if (i + 1 == drawn.size())
        {
            // The last value holds to the strip's right edge. When the point already lies beyond
            // that edge, the maximum keeps the line from running backwards.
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
            // A held value runs level up to the next point and then jumps. This case is tested
            // before the curve because isCurvedSegment does not look at the curve type.
            lanePath.lineTo (there.x, here.y);
            lanePath.lineTo (there);
        }
        else if (isCurvedSegment (node, next))
        {
            const auto anchor = pointAt (
                { node.anchorTowards (next.getPosition()).tick, node.anchorTowards (next.getPosition()).value });
            // Both control points are the anchor, which pulls the curve towards it without the
            // curve reaching it: halfway along, the anchor weighs 3/4 and each end 1/8.
            lanePath.cubicTo (anchor, anchor, there);
        }
        else
        {
            lanePath.lineTo (there);
        }
    }

    g.setColour (colour);
    // Stroked before the path is closed along the baseline; afterwards the sides and the bottom of
    // the area would be outlined as well.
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

        // A point left of the lane has its marker moved to the left edge, though the line still
        // starts from its true position.
        const auto centre = pointAt (point.node).withX (std::max (0.0f, pointAt (point.node).x));

        // The distance is measured from the last marker drawn, not from the last point. Of level
        // points at x 0, 0.6 and 1.2, the second is left out and the third is drawn.
        if (! point.selected && std::abs (centre.x - lastMarker.x) < 1.0f && std::abs (centre.y - lastMarker.y) < 1.0f)
            continue;

        paintMarker (g, centre, slotColour (slot), isCurrent, point.selected);
        lastMarker = centre;
    }
}

void ControllerLanePainter::paintMarker (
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

    // In the current lane a ring in the background colour sets the marker off from its line. Other
    // lanes get the faint disc alone.
    if (isCurrent)
    {
        g.setColour (juce::Colour (ControllerMap::background));
        g.fillEllipse (ring);
    }

    g.setColour (withLaneAlpha (colour, isCurrent ? 1.0f : 0.2f));
    g.fillEllipse (disc);
}

void ControllerLanePainter::paintVelocityLane (juce::Graphics& g,
                                               bool isCurrent,
                                               const ControllerLaneScene& scene,
                                               const ControllerLaneStrip& s)
{
    // Sorted by begin, so only the notes in view are visited.
    const auto& elements = map.getContext().getRiff().getVelocityLane().getElements();
    const auto ppt = static_cast<double> (map.getPixelsPerTick());
    // Turns the view's edges into ticks, with 2 pixels to spare on either side. If the left edge
    // less the margin is 100 and a tick is 0.5 pixels wide, the first tick is 98 / 0.5 = 196.
    const auto fromTick = (s.viewLeft - 2 - RiffTimeAxis::margin) / ppt,
               toTick = (s.viewRight + 2 - RiffTimeAxis::margin) / ppt;
    const auto first = std::ranges::lower_bound (elements, fromTick, {},
                                                 [] (const NotePtr& n) { return static_cast<double> (n->begin); });
    const auto alpha = isCurrent ? 1.0f : 0.2f;
    const auto bottom = map.getHeight() - ControllerMap::valueMargin;
    const auto hovered = scene.hoveredNote;

    const auto drawPass = [&] (bool selectedPass)
    {
        // In a crowded view many notes share a pixel column. There a knob that lands where one of its column was
        // drawn already, or a bar that a taller one of its column covers, adds nothing that can be seen.
        auto column = std::numeric_limits<int>::min(), columnTop = std::numeric_limits<int>::max();
        // One flag for each pixel row, and at least one even when the lane has no height, so that
        // the clamped row below is always a valid index.
        std::vector<bool> knobsInColumn (static_cast<size_t> (std::max (1, map.getHeight())), false);

        for (auto it = first; it != elements.end() && (*it)->begin < toTick; ++it)
        {
            const auto& note = **it;
            const auto selected = isCurrent && note.selected;

            if (selected != selectedPass)
                continue;

            const auto x = map.xForTick (note.begin);
            const auto y = map.yForValue (Lane::velocity, static_cast<float> (note.velocity));

            // Notes come sorted by begin, so those of one column follow each other and the flags
            // can be cleared as soon as the column changes.
            if (static_cast<int> (x) != column)
            {
                column = static_cast<int> (x);
                columnTop = std::numeric_limits<int>::max();
                std::fill (knobsInColumn.begin(), knobsInColumn.end(), false);
            }

            const auto row = static_cast<size_t> (juce::jlimit (0, static_cast<int> (knobsInColumn.size()) - 1, y));

            // Both tests must hold. After a note at y 40, one at y 60 of the same column still
            // needs its knob but no bar, and a second at 60 adds nothing. The hovered note is let
            // through because its number is drawn further down.
            if (knobsInColumn[row] && y >= columnTop && hovered.get() != &note)
                continue;

            knobsInColumn[row] = true;
            const auto colour = withLaneAlpha (RiffColours::forVelocity (note.velocity), alpha);

            // With a knob at y 40 and the bottom at 100, the bar starts at 44 and is 56 high. A
            // knob whose rim touches or passes the bottom gets none.
            if (const auto rim = y + knobRadius; bottom > rim && y < columnTop)
            {
                columnTop = y;
                g.setColour (colour);
                g.fillRect (x - 1.0f, static_cast<float> (rim), 2.0f, static_cast<float> (bottom - rim));
            }

            // The ring as a disc under the knob, copied from a picture of the two.
            knobImages.draw (g, { x, static_cast<float> (y) }, knobDiameter,
                             selected ? withLaneAlpha (juce::Colours::white, alpha) : colour,
                             selected ? colour : withLaneAlpha (juce::Colour (ControllerMap::background), alpha));

            if (isCurrent && (selected || hovered.get() == &note))
            {
                g.setColour (juce::Colours::white);
                // Clamped into the view: with a right edge at 800, a knob at x 790 has its number
                // at 780 instead of 795.
                g.drawText (
                    juce::String (note.velocity),
                    juce::jlimit (0, s.viewRight - velocityLabelWidth, static_cast<int> (x) + velocityLabelOffset.x),
                    std::max (y + velocityLabelOffset.y, 0), velocityLabelWidth, labelHeight,
                    juce::Justification::centred, true);
            }
        }
    };

    // Selected notes come second and so lie on top. Each pass starts with fresh column records, so
    // an unselected note cannot cause a selected one to be skipped. In a lane that is not current
    // the second pass draws nothing.
    drawPass (false);
    drawPass (true);
}

// The dragged or hovered point is labelled first and the selected ones fill in where there is
// room, so the point under the pointer has priority over its neighbours.
void ControllerLanePainter::paintLabels (juce::Graphics& g,
                                         int lane,
                                         const ControllerLaneScene& scene,
                                         const ControllerLaneStrip& s) const
{
    g.setColour (juce::Colours::white);
    std::optional<juce::Point<float>> last;

    const auto label = [&] (const ControlPoint& point)
    {
        const auto x = map.xForTick (point.tick);
        const auto y = map.yForValue (lane, point.value);
        const auto text = juce::String (juce::roundToInt (point.value));
        // Adding 0.5 before rounding takes the width up to a whole pixel: 13.2 becomes 13.7 and
        // then 14, so the last digit is not cut short.
        g.drawText (text, static_cast<int> (x) + pointLabelOffset.x, std::max (y + pointLabelOffset.y, 0),
                    juce::roundToInt (laneFont().getStringWidthFloat (text) + 0.5f), labelHeight,
                    juce::Justification::centredBottom, true);
        last = juce::Point<float> (x, static_cast<float> (y));
    };

    const auto& selected = map.getContext().selection.getLane (lane);

    if (! scene.floatingPoints.empty())
    {
        // The index counts within the lane's selection. The check also covers -1, which stands for
        // no labelled point.
        if (juce::isPositiveAndBelow (scene.draggedPointIndex, static_cast<int> (selected.size())))
            label (*selected[static_cast<size_t> (scene.draggedPointIndex)]);
    }
    else if (scene.hoveredPoint != nullptr)
    {
        label (*scene.hoveredPoint);
    }

    for (const auto& point : selected)
    {
        if (point->tick < s.firstTick || point->tick > s.endTick)
            continue;

        const juce::Point<float> at (map.xForTick (point->tick),
                                     static_cast<float> (map.yForValue (lane, point->value)));

        // Only the latest label is compared. Of level points at x 0, 20 and 45, the second is
        // passed over and the third is labelled, being 45 away from the first.
        if (last.has_value() && at.getDistanceFrom (*last) <= labelSpacing)
            continue;

        label (*point);
    }
}

} // namespace zevrin
