#pragma once

#include "ui/controls/common/Binding.h"
#include "ui/controls/text/Labels.h"

namespace zevrin
{

class QASliderAndKnobLabel;

/** The base of the knobs and faders that are drawn from a picture and bound to a parameter.

    It takes its range and value from the parameter but never writes it: its listener does, between the host gestures
    that it opens and closes when a drag starts and ends. A null list leaves it unbound.
*/
class QASliderAndKnob : public juce::Slider, public QAImageControl, public QAAutomationControl
{
public:
    QASliderAndKnob (juce::Slider::Listener*, double interval, Resource picture, QAParameterList*, int index);
    ~QASliderAndKnob() override;

    /** The value with as many decimals as the interval needs. */
    juce::String getValueText() const;

    void parameterChanged() override;
    void valueChanged() override { followValue(); }
    void mouseDown (const juce::MouseEvent&) override;

protected:
    /** Brings up to date whatever mirrors the value, whoever changed it. */
    virtual void followValue();

    bool resetOrAssign (const juce::MouseEvent&, PressRule);

    /** Where the value lies in the range, from 0 to 1. */
    double getProportion() const;

private:
    friend class QASliderAndKnobLabel;

    QASliderAndKnobLabel* valueLabel = nullptr;
};

/** Shows the value of a knob or fader, and lets a new one be typed, which its listener then applies. */
class QASliderAndKnobLabel : public QALabel
{
public:
    using QALabel::QALabel;
    ~QASliderAndKnobLabel() override { attachToSlider (nullptr); }

    /** Null detaches. Either of the two may be destroyed first. */
    void attachToSlider (QASliderAndKnob*);
    QASliderAndKnob* getAttachedSlider() const noexcept { return slider; }

protected:
    void checkEditedText (juce::TextEditor&) override;

private:
    QASliderAndKnob* slider = nullptr;
};

/** The value label of the amp page, in a dark capsule. */
class ValueLabel final : public QASliderAndKnobLabel
{
public:
    ValueLabel();

private:
    void paint (juce::Graphics&) override;
    void editorShown (juce::TextEditor*) override;
};

} // namespace zevrin
