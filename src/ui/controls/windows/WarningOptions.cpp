/*
 * Builds the options of a warning box: the overload that takes keys translates them and hands the
 * texts to the one that takes finished strings, so the icon and the order of the buttons are
 * settled in one place.
 */
#include "ui/controls/windows/WarningOptions.h"

namespace zevrin
{

juce::MessageBoxOptions makeWarningOptions (const juce::String& title,
                                            const juce::String& message,
                                            const juce::StringArray& buttons,
                                            juce::Component* associated)
{
    auto options = juce::MessageBoxOptions()
                       .withIconType (juce::MessageBoxIconType::WarningIcon)
                       .withTitle (title)
                       .withMessage (message)
                       .withAssociatedComponent (associated);

    // withButton returns a changed copy, so the result must be assigned back; the buttons keep the
    // list's order.
    for (const auto& caption : buttons)
        options = options.withButton (caption);

    return options;
}

juce::MessageBoxOptions
makeWarningOptions (const char* messageKey, std::initializer_list<const char*> buttonKeys, juce::Component* associated)
{
    juce::StringArray captions;

    for (const auto* key : buttonKeys)
        captions.add (juce::translate (key));

    return makeWarningOptions (juce::translate ("Warning"), juce::translate (messageKey), captions, associated);
}

} // namespace zevrin
