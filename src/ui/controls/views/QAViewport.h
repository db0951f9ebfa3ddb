#pragma once

#include "ui/controls/common/Drawing.h"

namespace zevrin
{

class QAViewPortContentComponent;

/** Shows part of a larger component, and moves it as two scroll bars that lie elsewhere say.

    The owner keeps the content and the bars, makes the viewport listen to the bars, and keeps their ranges in step with
    the content's size. Without a bar, nothing scrolls that way.
*/
class QAViewport : public juce::Component, public juce::ScrollBar::Listener
{
public:
    QAViewport (QAViewPortContentComponent*, juce::ScrollBar* horizontalBar, juce::ScrollBar* verticalBar);

    /** Shows another component at the same scroll position. */
    void setViewedComponent (QAViewPortContentComponent*);
    QAViewPortContentComponent* getViewedComponent() const noexcept;

    juce::ScrollBar* getHorizontalScrollBar() const noexcept { return horizontalBar; }
    juce::ScrollBar* getVerticalScrollBar() const noexcept { return verticalBar; }

    juce::Point<int> getViewPosition() const noexcept { return -getContentBounds().getPosition(); }
    int getViewPositionX() const noexcept { return getViewPosition().x; }
    int getViewPositionY() const noexcept { return getViewPosition().y; }

    /** Whether some of the content lies outside the view. */
    bool needsHorizontalScroll() const noexcept;
    bool needsVerticalScroll() const noexcept;

    /** For each event of a drag: scrolls one step when the position, in the viewport, is near or beyond an edge. */
    void autoScrollForDrag (int x, int y);
    void autoScrollHorizontally (int x);
    void autoScrollVertically (int y);

    void paint (juce::Graphics&) override;
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;

private:
    juce::Rectangle<int> getContentBounds() const noexcept;

    juce::Component::SafePointer<QAViewPortContentComponent> content;
    juce::ScrollBar* const horizontalBar;
    juce::ScrollBar* const verticalBar;
};

/** The base of whatever a QAViewport shows. */
class QAViewPortContentComponent : public juce::Component
{
public:
    QAViewPortContentComponent() { setOpaque (true); }

    /** Null until a viewport has shown this component. */
    QAViewport* getViewport() const noexcept { return viewport; }
    void setViewport (QAViewport* newViewport) { viewport = newViewport; }

private:
    juce::Component::SafePointer<QAViewport> viewport;
};

/** A picture that lets clicks through to whatever lies below it. */
class QASimpleImageComponent : public juce::Component
{
public:
    explicit QASimpleImageComponent (const juce::Image& picture) : image (picture)
    {
        setBounds (getHalfSizeBounds (image));
        setInterceptsMouseClicks (false, false);
    }

    void paint (juce::Graphics& g) override { drawImageHalfSize (g, 0, 0, image); }

private:
    const juce::Image image;
};

} // namespace zevrin
