/*
 * Ties one shared value label to whichever knob or fader was dragged last, so that a number typed
 * into the label is set on that control and then written to its parameter.
 */
#include "ui/pages/amp/AmpControlWriter.h"

namespace zevrin
{

AmpControlWriter::AmpControlWriter (QAPluginExtAPI& target, QASliderAndKnobLabel& label)
    : ParameterWriter (target, OffValue::minusOne),
      valueLabel (label)
{
    valueLabel.addListener (this);
}

AmpControlWriter::~AmpControlWriter()
{
    valueLabel.removeListener (this);
}

void AmpControlWriter::sliderDragStarted (juce::Slider* slider)
{
    ParameterWriter::sliderDragStarted (slider);
    valueLabel.attachToSlider (dynamic_cast<QASliderAndKnob*> (slider));
}

void AmpControlWriter::labelTextChanged (juce::Label*)
{
    auto* control = valueLabel.getAttachedSlider();

    if (control == nullptr)
        return;

    // The control keeps the number within its range and on its step.
    control->setValue (valueLabel.getText().getDoubleValue(), juce::dontSendNotification);
    // The text is read back from the control, so the label shows the value it took and not what
    // was typed.
    valueLabel.setText (control->getValueText(), juce::dontSendNotification);

    writeAsGesture (control->getParameterIndex(), static_cast<float> (control->getValue()));
}

} // namespace zevrin
