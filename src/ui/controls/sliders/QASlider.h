#pragma once

#include "ui/controls/sliders/QASliderAndKnob.h"

namespace zevrin
{

/** An upright fader whose picture is its thumb, normal above pressed. The track is part of the page. */
class QASlider : public QASliderAndKnob
{
public:
    QASlider (juce::Slider::Listener*,
              double interval,
              Resource picture,
              QAParameterList*,
              int index,
              bool showsPressedFrame = false);

    void paint (juce::Graphics&) override;

protected:
    /** Where a thumb of that picture lies at the present value. */
    juce::Rectangle<int> placeThumb (const juce::Image& thumb) const;

private:
    const bool showsPressedFrame;
};

/** The fader of the effect pages: a thumb of one frame that must itself be grabbed, and stays under the mouse. */
class FXSlider : public QASlider
{
public:
    FXSlider (juce::Slider::Listener*, double interval, Resource picture, QAParameterList*, int index);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::Slider::Listener* const listener;
    std::optional<double> valueAtGrab;
};

} // namespace zevrin
