#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** The language of the interface, which all instances in a process share. */
namespace Language
{
constexpr int notChosen = -1, english = 0, chinese = 1;
}

int getLanguage() noexcept;

/** Stores the choice in the settings and installs its translation file. */
void setLanguage (int index);

/** Every name but "Chinese" means English. */
void selectLanguageByName (const juce::String& name);

} // namespace zevrin
