#pragma once

#include "ui/riff/common/RiffViewContext.h"

namespace zevrin
{

/** Where a bar's thumb lies along it, in pixels, as the bar paints it: from the visible range over the total one. */
juce::Range<float> getPaintedThumb (const juce::ScrollBar&);

/** Moves a bar by 50 units a notch: up, or left, when the wheel turns forwards. */
void scrollByWheel (juce::ScrollBar&, const juce::MouseWheelDetails&);

//==============================================================================
/** The slim bar of the right pane's pages. It hides itself while everything shows. */
class RightPanelScrollBar final : public juce::ScrollBar
{
public:
    RightPanelScrollBar();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

private:
    bool pressed = false;
};

//==============================================================================
/** The note grid's bar. The ends of its thumb are handles that ask for another zoom, a double click on the thumb asks
    for the natural one, and a horizontal bar steps with the arrow keys. Dragging the thumb while the riff plays stops
    the canvas from following the play position.
*/
class RiffScrollBar : public juce::ScrollBar
{
public:
    struct Callbacks
    {
        std::function<void()> onThumbDoubleClick;
        std::function<void (juce::Range<float> thumb, bool startHandle)> onZoomRangeDragged; // in fractions of the bar
        std::function<float()> getKeyStep;                                                   // horizontal only
    };

    RiffScrollBar (bool isVertical, const bool& playing, FollowSwitch*, Callbacks);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    juce::MouseCursor getMouseCursor() override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;

protected:
    bool isHighlighted() const { return isMouseOverOrDragging() || pressed; }
    juce::Colour getThumbColour() const;
    int getLength() const { return isVertical() ? getHeight() : getWidth(); }

private:
    int positionAlong (const juce::MouseEvent& e) const { return isVertical() ? e.y : e.x; }

    const bool& playing;
    FollowSwitch* const follow;
    const Callbacks callbacks;

    bool startHandleHovered = false, endHandleHovered = false;
    bool draggingStartHandle = false, draggingEndHandle = false, draggingThumb = false, pressed = false;
    int thumbStartAtDown = 0, thumbSizeAtDown = 0, lastDragPos = 0, dragStartPos = 0;
    double rangeStartAtDown = 0.0;
};

} // namespace zevrin
