#pragma once

#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/sliders/QASliderAndKnob.h"

namespace zevrin
{

/** Passes on what the user does with the amp's controls, and shows the value of the knob or fader last touched in the
    page's value label.

    A number typed into the label goes to that control and to its parameter, inside a gesture of its own, or inside
    the one already open on that parameter. The label must outlive the writer.
*/
class AmpControlWriter : public ParameterWriter, private juce::Label::Listener
{
public:
    AmpControlWriter (QAPluginExtAPI&, QASliderAndKnobLabel& valueLabel);
    ~AmpControlWriter() override;

    void sliderDragStarted (juce::Slider*) override;

    QASliderAndKnobLabel& getValueLabel() const noexcept { return valueLabel; }

private:
    void labelTextChanged (juce::Label*) override;

    QASliderAndKnobLabel& valueLabel;

    JUCE_DECLARE_NON_COPYABLE (AmpControlWriter)
};

} // namespace zevrin
