#pragma once

#include "core/params/QAParameterList.h"

namespace zevrin
{

/** What a press on a control asks for. */
enum class Press
{
    normal,
    assign, // Alt or the right button: open the MIDI assignment window
    reset   // Ctrl: go back to the parameter's default
};

/** Which of the two a control offers, and which wins when a press asks for both. */
enum class PressRule
{
    assignFirst,
    resetFirst,
    resetOnly
};

/** The right button, or Alt with any. */
bool isSecondaryPress (juce::ModifierKeys) noexcept;

/** Presses on an unbound control, or that its parameter does not allow, are normal ones. */
Press classifyPress (const QAAutomationControl&, juce::ModifierKeys, PressRule = PressRule::assignFirst);

/** Classifies a press, and opens the assignment window or calls `reset` with the default value as it asks.
    Returns false for a normal press.
*/
bool handleSpecialPress (QAAutomationControl&, juce::ModifierKeys, PressRule, const std::function<void (float)>& reset);

/** The value of the control's parameter, or 0 while it is unbound. */
float getBoundValue (const QAAutomationControl&) noexcept;

/** Gives a control of a parameter that parameter's long name as its tooltip. */
void adoptTooltip (juce::SettableTooltipClient&, const QAAutomationControl&);

/** Gives a slider of a parameter that parameter's range, value and tooltip. */
void adoptParameter (juce::Slider&, const QAAutomationControl&, double interval);

/** An owner that is also a change listener hears of every change to its controls' parameters, whoever made it. */
template <typename Listener>
juce::ChangeListener* asChangeListener (Listener* listener) noexcept
{
    return dynamic_cast<juce::ChangeListener*> (listener);
}

/** A value with that many decimals, and never "-0.0". */
juce::String formatValue (double value, int decimals);

/** All that may be typed into a number's editor. */
inline constexpr auto numberCharacters = "-0123456789.";

} // namespace zevrin
