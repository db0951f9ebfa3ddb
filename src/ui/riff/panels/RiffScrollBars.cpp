/*
 * Turns mouse, wheel and key input into moves of a bar's visible range, and paints flat thumbs in
 * place of the look and feel's. RiffScrollBar paints and hit-tests from getPaintedThumb alike, so
 * a handle lies where its edge is drawn. A press stores the thumb and the range as they are at
 * that moment, and the drag that follows is measured from those values. Scrolling changes the
 * range of juce::ScrollBar itself, while a dragged handle leaves it alone and reports the wanted
 * thumb to a callback.
 */
#include "ui/riff/panels/RiffScrollBars.h"

namespace zevrin
{

namespace
{
// The reach and the shortest thumb are pixels along the bar; the wheel step is in units of its
// range.
constexpr int handleReach = 4, shortestThumb = 8, wheelStep = 50;
const juce::Colour trackColour (0xff282828);

juce::Colour thumbColour (bool isHighlighted)
{
    return juce::Colours::white.withAlpha (isHighlighted ? 0.2f : 0.12f);
}
} // namespace

// On a bar of 400 pixels with a total of 0 to 2000 and 500 to 1000 visible, the thumb runs from
// 100 to 200. The early return keeps the divisions away from zero and gives an empty thumb.
juce::Range<float> getPaintedThumb (const juce::ScrollBar& bar)
{
    const auto total = bar.getRangeLimit(), visible = bar.getCurrentRange();
    const auto length = static_cast<float> (bar.isVertical() ? bar.getHeight() : bar.getWidth());

    if (total.getEnd() <= 0.0 || total.getLength() <= 0.0)
        return {};

    const auto start = static_cast<float> (visible.getStart() / total.getEnd()) * length;
    const auto size = std::max (0.0f, static_cast<float> (visible.getLength() / total.getLength()) * length);
    return { start, start + size };
}

// The direction of the turn counts, not its size. setCurrentRange keeps the shifted range inside
// the total one, so nothing is clamped here.
void scrollByWheel (juce::ScrollBar& bar, const juce::MouseWheelDetails& wheel)
{
    const auto step = wheel.deltaY > 0.0f ? wheelStep : -wheelStep;
    const auto visible = bar.getCurrentRange();
    bar.setCurrentRange (visible - step, juce::sendNotificationSync);
}

//==============================================================================
RightPanelScrollBar::RightPanelScrollBar() : juce::ScrollBar (true)
{
    setAutoHide (true);
}

void RightPanelScrollBar::mouseDown (const juce::MouseEvent& e)
{
    pressed = true;
    juce::ScrollBar::mouseDown (e);
}

void RightPanelScrollBar::mouseUp (const juce::MouseEvent& e)
{
    // Cleared before the repaint below, which would otherwise paint the pressed colour again.
    pressed = false;
    juce::ScrollBar::mouseUp (e);
    repaint();
}

void RightPanelScrollBar::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    scrollByWheel (*this, wheel);
}

void RightPanelScrollBar::paint (juce::Graphics& g)
{
    g.fillAll (trackColour);
    const auto thumb = getPaintedThumb (*this);
    g.setColour (thumbColour (isMouseOverOrDragging() || pressed));
    g.fillRoundedRectangle (0.0f, thumb.getStart(), static_cast<float> (getWidth()), thumb.getLength(), 3.0f);
}

//==============================================================================
RiffScrollBar::RiffScrollBar (bool vertical, const bool& isPlaying, FollowSwitch* followSwitch, Callbacks barCallbacks)
    : juce::ScrollBar (vertical),
      playing (isPlaying),
      follow (followSwitch),
      callbacks (std::move (barCallbacks))
{
    // The bar stays while everything is visible, because its handles can still ask for a closer
    // zoom then.
    setAutoHide (false);
    // This holds as long as paint() fills the whole bar, which an override in a derived class has
    // to do as well.
    setOpaque (true);
    setWantsKeyboardFocus (false);
}

// An edge is hovered within 4 pixels on either side. With a thumb from 100 to 105, position 103 is
// near both edges and the start wins, so at most one handle is hovered. mouseDown takes its handle
// from these flags and doesn't test again.
void RiffScrollBar::mouseMove (const juce::MouseEvent& e)
{
    const auto thumb = getPaintedThumb (*this);
    const auto p = static_cast<float> (positionAlong (e));
    const auto near = [p] (float edge) { return p >= edge - handleReach && p <= edge + handleReach; };

    startHandleHovered = near (thumb.getStart());
    endHandleHovered = ! startHandleHovered && near (thumb.getEnd());
}

juce::MouseCursor RiffScrollBar::getMouseCursor()
{
    // The drag flags keep the resize cursor when the pointer leaves the handle's reach during a
    // drag.
    if (startHandleHovered || endHandleHovered || draggingStartHandle || draggingEndHandle)
        return isVertical() ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::LeftRightResizeCursor;

    return juce::MouseCursor::NormalCursor;
}

// Replaces the base class's handling without calling it. Handles come first, then a repeated
// click, then the track and the thumb, so a press on the thumb's last 4 pixels resizes it instead
// of moving it.
void RiffScrollBar::mouseDown (const juce::MouseEvent& e)
{
    const auto thumb = getPaintedThumb (*this);
    const auto p = positionAlong (e);

    draggingStartHandle = startHandleHovered;
    draggingEndHandle = endHandleHovered;
    draggingThumb = false;
    pressed = true;
    thumbStartAtDown = juce::roundToInt (thumb.getStart());
    thumbSizeAtDown = juce::roundToInt (thumb.getLength());
    lastDragPos = dragStartPos = p;
    rangeStartAtDown = getCurrentRangeStart();

    if (draggingStartHandle || draggingEndHandle)
        return;

    if (e.getNumberOfClicks() > 1)
    {
        if (p >= thumbStartAtDown && p <= thumbStartAtDown + thumbSizeAtDown && callbacks.onThumbDoubleClick != nullptr)
            callbacks.onThumbDoubleClick();

        return;
    }

    // A press beside the thumb moves the range by one visible length and starts no drag, so moving
    // on with the button held does nothing.
    if (p < thumbStartAtDown)
        moveScrollbarInPages (-1);
    else if (p >= thumbStartAtDown + thumbSizeAtDown)
        moveScrollbarInPages (1);
    else
        draggingThumb = true;
}

void RiffScrollBar::mouseDrag (const juce::MouseEvent& e)
{
    const auto p = positionAlong (e);
    const auto length = getLength();

    if (draggingStartHandle || draggingEndHandle)
    {
        // Each edge is its position at the press plus the whole distance since, so a range that
        // the callback changes meanwhile doesn't feed back into the drag. With a thumb from 100 to
        // 200 on a bar of 400, pulling the start by 150 stops at 192, and the callback gets 0.48
        // to 0.5.
        const auto d = juce::roundToInt (isVertical() ? e.getDistanceFromDragStartY() : e.getDistanceFromDragStartX());
        const auto end0 = thumbStartAtDown + thumbSizeAtDown;
        auto start = thumbStartAtDown, end = end0;

        if (draggingStartHandle)
            start = juce::jlimit (0, std::max (0, end0 - shortestThumb), thumbStartAtDown + d);
        else
            end = juce::jlimit (std::min (length, thumbStartAtDown + shortestThumb), length, end0 + d);

        if (callbacks.onZoomRangeDragged != nullptr && length > 0)
        {
            const auto from = static_cast<float> (start) / static_cast<float> (length);
            callbacks.onZoomRangeDragged (
                { from, std::max (static_cast<float> (end) / static_cast<float> (length), from) }, draggingStartHandle);
        }

        return;
    }

    // A thumb as long as the bar has no room to travel, and the division below would be by zero.
    if (draggingThumb && p != lastDragPos && thumbSizeAtDown < length)
    {
        // Switched off before the range moves, since setCurrentRange notifies the listeners
        // synchronously.
        if (playing && follow != nullptr)
            follow->set (false);

        // Scales the thumb's travel to the range's: with a bar of 400, a thumb of 100, a total of
        // 2000 and 500 visible, 30 pixels move the range by 1500 * 30 / 300 = 150. Counting from
        // the press keeps rounding errors from adding up.
        const auto total = getRangeLimit(), visible = getCurrentRange();
        const auto start = (total.getLength() - visible.getLength()) * (p - dragStartPos) / (length - thumbSizeAtDown)
                           + rangeStartAtDown;
        setCurrentRange (start, visible.getLength(), juce::sendNotificationSync);
    }

    lastDragPos = p;
}

void RiffScrollBar::mouseUp (const juce::MouseEvent&)
{
    pressed = false;

    if (draggingStartHandle || draggingEndHandle)
        draggingStartHandle = draggingEndHandle = false;
    else
        draggingThumb = false;

    repaint();
}

void RiffScrollBar::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    scrollByWheel (*this, wheel);
}

bool RiffScrollBar::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    const auto mods = key.getModifiers();

    if ((code != juce::KeyPress::upKey && code != juce::KeyPress::downKey) || mods.isShiftDown() || mods.isCtrlDown()
        || mods.isAltDown())
        return juce::ScrollBar::keyPressed (key);

    // The key counts as handled though nothing moves, so it isn't passed on.
    if (isVertical() || callbacks.getKeyStep == nullptr)
        return true;

    const auto step = static_cast<double> (callbacks.getKeyStep());
    // Up raises the start and down lowers it. With a total of 0 to 2000, 1400 to 1900 visible and
    // a step of 200, up stops at 1500, which keeps the visible length whole.
    const auto total = getRangeLimit(), visible = getCurrentRange();
    const auto start = juce::jlimit (total.getStart(), total.getEnd() - visible.getLength(),
                                     visible.getStart() + (code == juce::KeyPress::upKey ? step : -step));
    setCurrentRange (start, visible.getLength(), juce::sendNotificationSync);
    return true;
}

juce::Colour RiffScrollBar::getThumbColour() const
{
    return thumbColour (isHighlighted());
}

void RiffScrollBar::paint (juce::Graphics& g)
{
    g.fillAll (trackColour);
    const auto thumb = getPaintedThumb (*this);
    g.setColour (getThumbColour());

    if (isVertical())
        g.fillRect (0.0f, thumb.getStart(), static_cast<float> (getWidth()), thumb.getLength());
    else
        g.fillRect (thumb.getStart(), 0.0f, thumb.getLength(), static_cast<float> (getHeight()));
}

} // namespace zevrin
