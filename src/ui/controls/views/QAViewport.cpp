/*
 * Shows a larger component through a smaller window by giving it a negative position. The scroll
 * bars hold the truth: scrollBarMoved() turns a bar's start into the content's position, and
 * dragging near an edge moves the bar, not the content. This works only while the viewport is
 * registered as a listener of its bars.
 */
#include "ui/controls/views/QAViewport.h"

namespace zevrin
{

namespace
{
/** Scrolls along one axis, the faster the further the mouse is into the edge zone or beyond it. */
void autoScroll (juce::ScrollBar* bar, int mouse, int viewLength, juce::Range<int> content)
{
    // For a view 200 long and content from -50 to 300, 50 are hidden before and 100 after. A mouse
    // at 205 is 15 past the zone's start at 190, so the step is 15 and the bar goes to 65. A mouse
    // at 3 gives -7, hence 43. The hidden length caps the step, so scrolling stops at the
    // content's end.
    constexpr int edgeZone = 10, fastestStep = 30;
    const auto hiddenBefore = std::max (0, -content.getStart());
    const auto hiddenAfter = std::max (0, content.getEnd() - viewLength);
    auto step = 0;

    if (mouse < edgeZone)
        step = -std::min ({ edgeZone - mouse, fastestStep, hiddenBefore });
    else if (mouse >= viewLength - edgeZone)
        step = std::min ({ mouse - (viewLength - edgeZone), fastestStep, hiddenAfter });

    // The synchronous notification moves the content before this returns, so the next drag event
    // measures from the new position.
    if (bar != nullptr && step != 0)
        bar->setCurrentRangeStart (step - content.getStart(), juce::sendNotificationSync);
}
} // namespace

QAViewport::QAViewport (QAViewPortContentComponent* toShow, juce::ScrollBar* horizontal, juce::ScrollBar* vertical)
    : horizontalBar (horizontal),
      verticalBar (vertical)
{
    setOpaque (true);
    // The viewport itself lets clicks through, while its content still receives them.
    setInterceptsMouseClicks (false, true);
    setViewedComponent (toShow);
}

void QAViewport::setViewedComponent (QAViewPortContentComponent* toShow)
{
    // Must be read before the old content is let go. Without any content it is the origin.
    const auto position = getContentBounds().getPosition();

    if (content != nullptr)
        removeChildComponent (content);

    content = toShow;

    if (toShow != nullptr)
    {
        toShow->setViewport (this);
        toShow->setTopLeftPosition (position);
        addAndMakeVisible (toShow);
    }
}

QAViewPortContentComponent* QAViewport::getViewedComponent() const noexcept
{
    return content;
}

juce::Rectangle<int> QAViewport::getContentBounds() const noexcept
{
    // Empty bounds at the origin lie inside any view, so without content neither direction needs
    // scrolling.
    return content != nullptr ? content->getBounds() : juce::Rectangle<int>();
}

bool QAViewport::needsHorizontalScroll() const noexcept
{
    return ! getLocalBounds().getHorizontalRange().contains (getContentBounds().getHorizontalRange());
}

bool QAViewport::needsVerticalScroll() const noexcept
{
    return ! getLocalBounds().getVerticalRange().contains (getContentBounds().getVerticalRange());
}

void QAViewport::autoScrollForDrag (int x, int y)
{
    autoScrollHorizontally (x);
    autoScrollVertically (y);
}

void QAViewport::autoScrollHorizontally (int x)
{
    autoScroll (horizontalBar, x, getWidth(), getContentBounds().getHorizontalRange());
}

void QAViewport::autoScrollVertically (int y)
{
    autoScroll (verticalBar, y, getHeight(), getContentBounds().getVerticalRange());
}

void QAViewport::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void QAViewport::scrollBarMoved (juce::ScrollBar* bar, double)
{
    if (content == nullptr || bar == nullptr)
        return;

    // The fraction is dropped before the sign changes: a start of 12.7 puts the content at -12.
    const auto offset = -static_cast<int> (bar->getCurrentRangeStart());

    if (bar == horizontalBar)
        content->setTopLeftPosition (offset, content->getY());
    else if (bar == verticalBar)
        content->setTopLeftPosition (content->getX(), offset);
}

} // namespace zevrin
