#pragma once

#include "core/host/QAPluginExtAPI.h"

namespace zevrin
{

/** Listens to controls that are bound to parameters, and passes on to the processor what the user does with them. */
class ParameterWriter : public juce::Slider::Listener, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    explicit ParameterWriter (QAPluginExtAPI& target) noexcept : processor (target) {}

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

private:
    void write (const juce::Component& control, double value);

    QAPluginExtAPI& processor;
};

} // namespace zevrin
