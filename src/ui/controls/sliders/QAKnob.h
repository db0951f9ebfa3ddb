#pragma once

#include "ui/controls/sliders/QASliderAndKnob.h"

namespace zevrin
{

/** A knob, fader or wheel drawn from a strip with a frame for each position. */
class QAKnob : public QASliderAndKnob
{
public:
    QAKnob (juce::Slider::Listener*, double interval, Resource picture, QAParameterList*, int index);

    /** Linked knobs move as far as the user moves this one, and it stops where the first of them has to.
        Links go one way: do not link back.
    */
    void addLinkedKnob (QAKnob& other) { linkedKnobs.emplace_back (&other); }
    void clearLinkedKnobs() noexcept { linkedKnobs.clear(); }

    /** The value when the mouse last went down. */
    double getPressValue() const noexcept { return pressValue; }

    void valueChanged() override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

protected:
    void followValue() override;

private:
    Frame chooseFrame() const;

    std::vector<juce::Component::SafePointer<QAKnob>> linkedKnobs;
    double referenceValue, pressValue;
};

/** A wheel that springs back to the middle when it is let go. */
class QABender : public QAKnob
{
public:
    using QAKnob::QAKnob;

    /** True while the listener is being told of the spring back. */
    bool isReturning() const noexcept { return returning; }

    void mouseUp (const juce::MouseEvent&) override;

private:
    bool returning = false;
};

/** The flat horizontal bar of the settings pages. */
class QASliderH : public QAKnob
{
public:
    QASliderH (juce::Slider::Listener*, double interval, QAParameterList*, int index);

    void paint (juce::Graphics&) override;
};

} // namespace zevrin
