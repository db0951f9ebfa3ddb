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

/** Stores the choice in the settings, installs its translation file and then tells the listeners. Message thread
    only, once an editor may be open.
*/
void setLanguage (int index);

/** Hears of each change of language, from within setLanguage, so before the control that made it has finished with
    its own event: a listener that rebuilds what shows texts should do so afterwards, asynchronously.
*/
class LanguageListener
{
public:
    virtual ~LanguageListener() = default;
    virtual void languageChanged() = 0;
};

/** Message thread only. A listener must be removed before it is destroyed. */
void addLanguageListener (LanguageListener*);
void removeLanguageListener (LanguageListener*);

/** Every name but "Chinese" means English. */
void selectLanguageByName (const juce::String& name);

} // namespace zevrin
