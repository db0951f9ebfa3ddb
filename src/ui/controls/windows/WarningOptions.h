#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>

namespace zevrin
{

/** The options of a warning box: the warning badge, the title, the message and the captions of its buttons as they
    stand, in front of `associated`, or centred on the screen without one. Its buttons answer as QAAlertWindow's do.
*/
juce::MessageBoxOptions makeWarningOptions (const juce::String& title,
                                            const juce::String& message,
                                            const juce::StringArray& buttons,
                                            juce::Component* associated);

/** The usual warning, in the user's language: the title "Warning", and the message and captions that the keys name in
    the language files.
*/
juce::MessageBoxOptions
makeWarningOptions (const char* messageKey, std::initializer_list<const char*> buttonKeys, juce::Component* associated);

} // namespace zevrin
