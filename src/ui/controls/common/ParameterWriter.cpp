#include "ui/controls/common/ParameterWriter.h"

#include "core/params/QAAutomationControl.h"
#include "core/params/QAParameterList.h"
#include "ui/controls/buttons/BoundButtons.h"

namespace zevrin
{

const QAAutomationControl* ParameterWriter::bindingOf (const juce::Component& control) noexcept
{
    const auto* binding = dynamic_cast<const QAAutomationControl*> (&control);
    return binding != nullptr && binding->getParam() != nullptr ? binding : nullptr;
}

bool ParameterWriter::write (const juce::Slider& slider)
{
    return writeShown (slider, slider.getValue());
}

bool ParameterWriter::write (const juce::Button& button)
{
    if (const auto* selector = dynamic_cast<const QAIndexButton*> (&button))
        return writeShown (button, selector->getIndex());

    if (const auto* radio = dynamic_cast<const QARadioButton*> (&button))
        return writeShown (button, radio->getValue());

    return writeShown (button, button.getToggleState() ? 1.0 : offValue);
}

bool ParameterWriter::write (const juce::ComboBox& box)
{
    return writeShown (box, box.getSelectedItemIndex());
}

void ParameterWriter::write (int index, float value, const QAAutomationControl* source)
{
    processor.setParameterFromControl (index, value, source);
}

bool ParameterWriter::writeAsGesture (const juce::Button& button)
{
    beginGesture (button);
    const auto written = write (button);
    endGesture (button);
    return written;
}

bool ParameterWriter::writeAsGesture (const juce::ComboBox& box)
{
    beginGesture (box);
    const auto written = write (box);
    endGesture (box);
    return written;
}

void ParameterWriter::writeAsGesture (int index, float value, const QAAutomationControl* source)
{
    // In the middle of a gesture, such as a drag of the parameter's control, the write is part of that one: a
    // gesture of its own would end the drag's, and leave the rest of the drag outside any.
    if (processor.getParameterList().isParameterGestureOpen (index))
        return write (index, value, source);

    beginGesture (index);
    write (index, value, source);
    endGesture (index);
}

void ParameterWriter::sliderValueChanged (juce::Slider* slider)
{
    if (write (*slider) && onSliderWritten != nullptr)
        onSliderWritten (*slider);
}

void ParameterWriter::beginGesture (const juce::Component& control)
{
    if (const auto* binding = bindingOf (control))
        beginGesture (binding->getParameterIndex());
}

void ParameterWriter::endGesture (const juce::Component& control)
{
    if (const auto* binding = bindingOf (control))
        endGesture (binding->getParameterIndex());
}

void ParameterWriter::beginGesture (int index)
{
    processor.getParameterList().beginParameterGesture (index);
}

void ParameterWriter::endGesture (int index)
{
    processor.getParameterList().endParameterGesture (index);
}

bool ParameterWriter::writeShown (const juce::Component& control, double value)
{
    const auto* binding = bindingOf (control);

    if (binding == nullptr)
        return false;

    write (binding->getParameterIndex(), static_cast<float> (value), binding);
    return true;
}

} // namespace zevrin
