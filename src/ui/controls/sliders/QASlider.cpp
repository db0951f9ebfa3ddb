/*
 * Draws upright faders by moving a thumb picture over the page, and gives one kind its own mouse
 * handling. Both kinds place the thumb with placeThumb, so what is painted and what can be grabbed
 * agree. FXSlider replaces JUCE's drag: a press on the thumb stores the value, each drag works
 * from that value, and the release clears it.
 */
#include "ui/controls/sliders/QASlider.h"

namespace zevrin
{

QASlider::QASlider (juce::Slider::Listener* listener,
                    double interval,
                    Resource picture,
                    QAParameterList* list,
                    int index,
                    bool shouldShowPress)
    : QASliderAndKnob (listener, interval, picture, list, index),
      showsPressedFrame (shouldShowPress)
{
}

juce::Rectangle<int> QASlider::placeThumb (const juce::Image& thumb) const
{
    const auto bounds = getHalfSizeBounds (thumb);
    // The highest value puts the thumb at the top. With a height of 200 and a thumb of 40, a
    // proportion of 0.25 gives 160 * 0.75 = 120. A thumb taller than the slider stays at 0.
    return bounds.withY (std::max (0, static_cast<int> ((getHeight() - bounds.getHeight()) * (1.0 - getProportion()))));
}

void QASlider::paint (juce::Graphics& g)
{
    const auto thumb = getFrame (getImage(), Frame::ofTwo (showsPressedFrame && isMouseButtonDown()));
    drawFrame (g, thumb, {}, placeThumb (thumb), hoverIf (isMouseOver(), Hover::dim));
}

FXSlider::FXSlider (juce::Slider::Listener* owner, double interval, Resource picture, QAParameterList* list, int index)
    : QASlider (owner, interval, picture, list, index),
      listener (owner)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void FXSlider::paint (juce::Graphics& g)
{
    drawFrame (g, getImage(), {}, placeThumb (getImage()), hoverIf (isMouseOver(), Hover::dim));
}

void FXSlider::mouseDown (const juce::MouseEvent& e)
{
    valueAtGrab.reset();

    if (! isEnabled() || resetOrAssign (e, PressRule::resetFirst))
        return;

    if (placeThumb (getImage()).getVerticalRange().contains (e.y))
    {
        if (listener != nullptr)
            listener->sliderDragStarted (this);

        // Read after the listener has been told, so a value it sets there is the one the drag
        // starts from.
        valueAtGrab = getValue();
    }
}

void FXSlider::mouseDrag (const juce::MouseEvent& e)
{
    if (! valueAtGrab)
        return;

    const auto trackLength = std::max (1, getHeight() - placeThumb (getImage()).getHeight());
    // Working from the grabbed value keeps rounding from adding up. With a range of 0 to 10 and a
    // track of 160, moving down 40 pixels takes off 2.5. The base class has also registered the
    // listener, so setting silently keeps it from hearing twice.
    setValue (*valueAtGrab - e.getDistanceFromDragStartY() * getRange().getLength() / trackLength,
              juce::dontSendNotification);

    if (listener != nullptr)
        listener->sliderValueChanged (this);
}

void FXSlider::mouseUp (const juce::MouseEvent&)
{
    valueAtGrab.reset();

    if (listener != nullptr)
        listener->sliderDragEnded (this);
}

} // namespace zevrin
