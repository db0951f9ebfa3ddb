/*
 * Turns mouse gestures on eight half-rings into echo tap settings, where the ring gives the number
 * of slaps and the angle gives the pan. The geometry converts both ways: updatePoint turns
 * parameters into pixels, while drags and double clicks turn pixels into a ring and a pan that are
 * then written. The handles cache the ring, pan and position last shown, and a drag compares
 * against them to skip needless writes. Selection changes made with the mouse are announced by a
 * change message.
 */
#include "ui/fx/DelayPointsPanel.h"

#include "core/params/QAParameterList.h"

namespace zevrin
{

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
constexpr int dragRepeatMs = 200;

size_t slot (int tap) noexcept
{
    return static_cast<size_t> (tap);
}

/** What a drag of a tap's point writes: its ring, as the number of slaps, and its angle, as the pan. */
std::array<int, 2> dragParameters (int tap) noexcept
{
    // mouseDown and mouseUp both take their list from here, so each gesture begun is also ended; a
    // further parameter written by mouseDrag would belong here too.
    return { Param::tapSlaps + tap, Param::tapPan + tap };
}
} // namespace

DelayRingGeometry::DelayRingGeometry (int panelWidth, int panelHeight, int halfPoint) noexcept
    : width (panelWidth - 2 * halfPoint),
      height (panelHeight - 2 * halfPoint),
      centreX (width * 0.5),
      centreY (height - 1)
{
}

juce::Point<int> DelayRingGeometry::ringToPoint (int ring, float pan) const noexcept
{
    // Pan -100 gives angle 0, which the minus before the cosine puts on the left. Pan 50 gives
    // 0.75 pi, so ring 3, of radius 100, lands about 71 pixels right of the centre and 71 above
    // it.
    const auto angle = (pan + 100.0f) * 0.005f * pi;
    const auto radius = static_cast<float> (radii[slot (std::clamp (ring, 0, numRings - 1))]);
    return { juce::roundToInt (static_cast<float> (centreX) - std::cos (angle) * radius),
             juce::roundToInt (static_cast<float> (centreY) - std::sin (angle) * radius) };
}

std::optional<DelayRingGeometry::Placement> DelayRingGeometry::pointToRing (juce::Point<int> position) const noexcept
{
    if (position.y >= height)
        return std::nullopt;

    const auto distance = juce::Point<double> (centreX, centreY).getDistanceFrom (position.toDouble());
    // The radii grow by about 25 from a first one near 25, hence the less one: a distance of 60
    // gives 2.4, rounds to 2 and picks ring 1.
    const auto ring = std::clamp (juce::roundToInt (distance / ringSpacing) - 1, 0, numRings - 1);

    // Below the centre's height a position counts as level with it: hard left or hard right.
    const auto y = std::min (static_cast<double> (position.y), centreY);
    double angle;

    // Straight above the centre, the quotient below would divide by zero.
    if (position.x == static_cast<int> (centreX))
        angle = juce::MathConstants<double>::halfPi;
    else if (y == centreY)
        angle = position.x > centreX ? juce::MathConstants<double>::pi : 0.0;
    else
    {
        // The height above the centre is positive here, so the sign of t tells the side. At 30
        // right and 30 up, t is a quarter pi, the angle three quarters pi and the pan 50; at 30
        // left and 30 up the pan is -50.
        const auto t = std::atan ((centreY - y) / (position.x - centreX));
        angle = t >= 0 ? juce::MathConstants<double>::pi - t : -t;
    }

    const auto radius = static_cast<double> (radii[slot (ring)]);
    // The position returned lies on the ring, so a dragged point jumps from ring to ring while its
    // angle follows the pointer.
    return Placement { { juce::roundToInt (centreX - std::cos (angle) * radius),
                         juce::roundToInt (centreY - std::sin (angle) * radius) },
                       ring,
                       static_cast<float> (angle / juce::MathConstants<double>::pi * 200.0 - 100.0) };
}

//==============================================================================
PointsPanel::PointsPanel (QAPluginExtAPI& owner, QAParameterList& list, QADelayV1& delay)
    : writer (owner),
      parameters (list),
      echo (delay),
      halfPoint (getFXPointImages().front().getWidth() / 2 / 2),
      geometry (width, height, halfPoint)
{
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
    {
        auto& handle = handles[slot (tap)];
        handle.point = std::make_unique<FXRoundPoint> (getFXPointImages()[slot (tap)]);
        handle.pan = parameters.getParameterValue (Param::tapPan + tap);
        handle.ring = parameters.getInt (Param::tapSlaps + tap) - 1;
        addChildComponent (*handle.point);
        handle.point->setAlwaysOnTop (true);
    }

    selectLastActivePoint();
}

juce::String PointsPanel::getPointLabel (int tap) const
{
    if (tap < 0 || tap >= Param::numEchoTaps)
        return {};

    return juce::String (parameters.getParameterValue (Param::tapPan + tap) > 0.0f ? "R" : "L")
           + juce::String (tap + 1);
}

void PointsPanel::selectLastActivePoint()
{
    // Sends no change message, so a caller has to tell listeners about the new selection itself.
    selectedTap = QADelayV1::noTap;

    for (int tap = Param::numEchoTaps; --tap >= 0;)
    {
        if (echo.isTapActivated (tap))
        {
            selectedTap = tap;
            break;
        }
    }

    // Whoever selected before, one point at most shows as selected.
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
    {
        auto& point = *handles[slot (tap)].point;
        point.setSelected (tap == selectedTap);

        if (tap == selectedTap)
            point.setVisible (true);
    }
}

void PointsPanel::select (int tap)
{
    if (selectedTap >= 0)
        handles[slot (selectedTap)].point->setSelected (false);

    selectedTap = tap;

    if (tap >= 0)
        handles[slot (tap)].point->setSelected (true);
}

void PointsPanel::updatePoint (int tap)
{
    if (tap < 0 || tap >= Param::numEchoTaps)
        return;

    auto& handle = handles[slot (tap)];
    handle.pan = parameters.getParameterValue (Param::tapPan + tap);
    // The parameter counts slaps from 1 to 8, the rings run from 0 to 7.
    handle.ring = std::clamp (parameters.getInt (Param::tapSlaps + tap) - 1, 0, DelayRingGeometry::numRings - 1);
    handle.position = geometry.ringToPoint (handle.ring, handle.pan);
    handle.point->setTopLeftPosition (handle.position);

    if (echo.isTapActivated (tap))
    {
        handle.point->setVisible (true);

        if (tap == selectedTap)
            handle.point->setSelected (true);
    }
    else
    {
        handle.point->setVisible (false);

        // Losing the selected tap passes the selection to the highest tap still activated, and the
        // message lets listeners rebind to it.
        if (tap == selectedTap)
        {
            handle.point->setSelected (false);
            selectLastActivePoint();
            sendChangeMessage();
        }
    }
}

void PointsPanel::resized()
{
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
        updatePoint (tap);
}

int PointsPanel::findTapAt (juce::Point<int> position) const
{
    // Where points overlap, the lowest tap number wins.
    for (int tap = 0; tap < Param::numEchoTaps; ++tap)
        if (echo.isTapActivated (tap) && handles[slot (tap)].point->getBounds().contains (position))
            return tap;

    return QADelayV1::noTap;
}

//==============================================================================
void PointsPanel::mouseMove (const juce::MouseEvent& e)
{
    const auto tap = findTapAt (e.getPosition());

    if (tap < 0)
        return;

    handles[slot (tap)].point->setSelected (true);

    if (tap != selectedTap)
    {
        select (tap);
        sendChangeMessage();
    }
}

void PointsPanel::mouseDown (const juce::MouseEvent& e)
{
    // Auto-repeat calls mouseDrag about every 200 ms even while the pointer rests, which is why
    // mouseDrag compares offsets.
    beginDragAutoRepeat (dragRepeatMs);
    draggedTap = findTapAt (e.getPosition());
    lastDragOffset = {};

    if (draggedTap >= 0)
        for (const auto index : dragParameters (draggedTap))
            writer.beginGesture (index);
}

void PointsPanel::mouseDrag (const juce::MouseEvent& e)
{
    if (draggedTap < 0 || ! echo.isTapActivated (draggedTap))
        return;

    const auto offset = e.getOffsetFromDragStart();

    // This also catches a press that has not moved, as mouseDown zeroes the last offset: a mere
    // click leaves the tap where it is.
    if (offset == lastDragOffset)
        return;

    lastDragOffset = offset;
    // Taking off half a point turns the pointer's position into the top-left corner of a point
    // centred under it, the form in which the geometry works.
    const auto placement =
        geometry.pointToRing (e.getMouseDownPosition() + offset - juce::Point (halfPoint, halfPoint));

    if (! placement.has_value())
        return;

    auto& handle = handles[slot (draggedTap)];

    if (placement->position == handle.position)
        return;

    // Ring and pan are compared separately, so that sliding along one ring writes the pan alone.
    if (placement->ring != handle.ring)
    {
        handle.ring = placement->ring;
        writer.write (Param::tapSlaps + draggedTap, static_cast<float> (placement->ring + 1));
    }

    if (placement->pan != handle.pan)
    {
        handle.pan = placement->pan;
        writer.write (Param::tapPan + draggedTap, placement->pan);
    }

    handle.position = placement->position;
    handle.point->setTopLeftPosition (handle.position);
    sendChangeMessage();
}

void PointsPanel::mouseUp (const juce::MouseEvent&)
{
    if (draggedTap >= 0)
        for (const auto index : dragParameters (draggedTap))
            writer.endGesture (index);

    draggedTap = QADelayV1::noTap;
    lastDragOffset = {};
}

void PointsPanel::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (echo.getActivatedTapCount() >= Param::numEchoTaps)
        return;

    const auto placement = geometry.pointToRing (e.getMouseDownPosition() - juce::Point (halfPoint, halfPoint));

    if (! placement.has_value())
        return;

    // The tap is claimed once the position has been accepted, so a double click below the arena
    // uses none up.
    const auto tap = echo.activateFirstFreeTap();

    if (tap < 0)
        return;

    auto& handle = handles[slot (tap)];
    handle.ring = placement->ring;
    handle.pan = placement->pan;

    // The host records the new tap as one gesture over all that it sets.
    const std::array added { Param::tapSlaps + tap, Param::tapPan + tap, Param::tapEnabled + tap,
                             Param::tapActivated + tap };

    for (const auto index : added)
        writer.beginGesture (index);

    writer.write (Param::tapSlaps + tap, static_cast<float> (placement->ring + 1));
    writer.write (Param::tapPan + tap, placement->pan);
    writer.write (Param::tapEnabled + tap, Param::on);
    // Activation is written last, when the tap's slaps, pan and switch have been written.
    writer.write (Param::tapActivated + tap, Param::on);

    for (const auto index : added)
        writer.endGesture (index);

    select (tap);
    handle.position = placement->position;
    handle.point->setTopLeftPosition (handle.position);
    handle.point->setVisible (true);
    sendChangeMessage();
}

} // namespace zevrin
