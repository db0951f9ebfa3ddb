/*
 * Turns the callbacks of sliders, buttons and combo boxes into parameter writes. The control
 * itself says which parameter it is bound to, so one writer can serve many controls; only a drag's
 * start and end bypass write, to open and close the gesture.
 */
#include "ui/pages/common/ParameterWriter.h"

#include "core/params/QAParameterList.h"
#include "ui/controls/buttons/BoundButtons.h"

namespace zevrin
{

namespace
{
const QAAutomationControl& bindingOf (const juce::Component& control)
{
    // A control that is not a QAAutomationControl makes this cast throw, so do not attach the
    // writer to one.
    return dynamic_cast<const QAAutomationControl&> (control);
}
} // namespace

void ParameterWriter::sliderValueChanged (juce::Slider* slider)
{
    write (*slider, slider->getValue());
}

void ParameterWriter::sliderDragStarted (juce::Slider* slider)
{
    processor.getParameterList().beginParameterGesture (bindingOf (*slider).getParameterIndex());
}

void ParameterWriter::sliderDragEnded (juce::Slider* slider)
{
    processor.getParameterList().endParameterGesture (bindingOf (*slider).getParameterIndex());
}

void ParameterWriter::buttonClicked (juce::Button* button)
{
    // Selectors and radio buttons write their own number; any other button writes 1 when on and
    // offValue when off.
    if (const auto* selector = dynamic_cast<QAIndexButton*> (button))
        write (*button, selector->getIndex());
    else if (const auto* radio = dynamic_cast<QARadioButton*> (button))
        write (*button, radio->getValue());
    else
        write (*button, button->getToggleState() ? 1.0 : offValue);
}

void ParameterWriter::comboBoxChanged (juce::ComboBox* box)
{
    // The index counts from 0, and is -1 when nothing is selected.
    write (*box, box->getSelectedItemIndex());
}

void ParameterWriter::write (const juce::Component& control, double value)
{
    const auto& binding = bindingOf (control);
    processor.setParameterFromControl (binding.getParameterIndex(), static_cast<float> (value), &binding);
}

} // namespace zevrin
