#pragma once

#include "core/host/QAPluginExtAPI.h"

namespace zevrin
{

/** Listens to controls that are bound to parameters, and passes on to the processor what the user does with them.

    A drag is one host gesture. A switch writes 1 when it is on and `offValue` when it is off.
*/
class ParameterWriter : public juce::Slider::Listener, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    explicit ParameterWriter (QAPluginExtAPI& target, float offValue = 0.0f) noexcept
        : processor (target),
          switchOffValue (offValue)
    {
    }

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

protected:
    void write (const juce::Component& control, double value);

    QAPluginExtAPI& processor;

private:
    const float switchOffValue;
};

} // namespace zevrin
