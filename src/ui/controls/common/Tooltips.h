#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <utility>

namespace zevrin
{

/** Gives each control the tip that its key names in the language files, in the user's language. */
inline void setTranslatedTooltips (std::initializer_list<std::pair<juce::SettableTooltipClient*, const char*>> tips)
{
    for (const auto& [control, key] : tips)
        control->setTooltip (juce::translate (key));
}

} // namespace zevrin
