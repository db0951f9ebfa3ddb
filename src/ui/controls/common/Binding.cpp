#include "ui/controls/common/Binding.h"

#include "ui/controls/windows/QAAutomationWindowV1.h"

namespace zevrin
{

bool isSecondaryPress (juce::ModifierKeys keys) noexcept
{
    return keys.isRightButtonDown() || keys.isAltDown();
}

Press classifyPress (const QAAutomationControl& control, juce::ModifierKeys keys, PressRule rule)
{
    const auto* param = control.getParam();

    if (param == nullptr)
        return Press::normal;

    const auto assigns = rule != PressRule::resetOnly && param->isAutomatable() && isSecondaryPress (keys);
    const auto resets = param->isResettable() && keys.isCommandDown();

    if (assigns && ! (resets && rule == PressRule::resetFirst))
        return Press::assign;

    return resets ? Press::reset : Press::normal;
}

bool handleSpecialPress (QAAutomationControl& control,
                         juce::ModifierKeys keys,
                         PressRule rule,
                         const std::function<void (float)>& reset)
{
    const auto press = classifyPress (control, keys, rule);

    if (press == Press::assign)
        showCpcWindow (control);
    else if (press == Press::reset)
        reset (control.getParam()->getDefault());

    return press != Press::normal;
}

float getBoundValue (const QAAutomationControl& control) noexcept
{
    const auto* list = control.getParameterList();
    return list != nullptr ? list->getParameterValue (control.getParameterIndex()) : 0.0f;
}

void adoptTooltip (juce::SettableTooltipClient& client, const QAAutomationControl& control)
{
    if (const auto* param = control.getParam())
        client.setTooltip (param->getLongName());
}

void adoptParameter (juce::Slider& slider, const QAAutomationControl& control, double interval)
{
    if (const auto* param = control.getParam())
    {
        slider.setRange (param->getMinimum(), param->getMaximum(), interval);
        slider.setValue (getBoundValue (control), juce::dontSendNotification);
        adoptTooltip (slider, control);
    }
}

juce::String formatValue (double value, int decimals)
{
    if (decimals <= 0)
        return juce::String (juce::roundToInt (value));

    const juce::String text (value, decimals);
    return text.containsOnly ("-0.") ? text.trimCharactersAtStart ("-") : text;
}

} // namespace zevrin
