#pragma once

#include "core/host/QAPluginExtAPI.h"

namespace zevrin
{

/** Listens to controls that are bound to parameters, and passes on to the processor what the user does with them. */
class ParameterWriter : public juce::Slider::Listener, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    /** What a switch that has been turned off writes. */
    enum class OffValue
    {
        zero,
        minusOne
    };

    explicit ParameterWriter (QAPluginExtAPI& target, OffValue off = OffValue::zero) noexcept
        : processor (target),
          offValue (off == OffValue::zero ? 0.0 : -1.0)
    {
    }

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    void write (const juce::Component& control, double value);

    QAPluginExtAPI& processor;
    const double offValue;
};

} // namespace zevrin
