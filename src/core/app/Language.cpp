/*
 * Holds the language that the process shares and announces its changes. A new choice is stored,
 * then its texts are installed, and the listeners are called last, so they already find the new
 * translations.
 */
#include "core/app/Language.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/Settings.h"

namespace zevrin
{

namespace
{
struct Translation
{
    const char* name;
    const char* fileName;
};

// Indexed by Language::english and Language::chinese, so the order must match those constants.
constexpr Translation translations[] { { "English", "Translation_EN.txt" }, { "Chinese", "Translation_CN.txt" } };

std::atomic<int> currentLanguage { Language::notChosen };

juce::ListenerList<LanguageListener>& getListeners()
{
    static juce::ListenerList<LanguageListener> listeners;
    return listeners;
}
} // namespace

int getLanguage() noexcept
{
    return currentLanguage;
}

void setLanguage (int index)
{
    // Swaps and compares in one step: choosing the current language again writes nothing and calls
    // no listener.
    if (currentLanguage.exchange (index) == index)
        return;

    const auto isKnown = juce::isPositiveAndBelow (index, std::ssize (translations));
    writeInfoSetting ("Language", isKnown ? translations[index].name : "");

    // An index outside the table leaves the installed texts alone, yet the listeners still hear of
    // it.
    if (isKnown)
    {
        constexpr bool ignoreCaseOfKeys = true;
        const auto file = getLocalAppInfo().getLocalisationFolder().getChildFile (translations[index].fileName);
        juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (file, ignoreCaseOfKeys));
    }

    getListeners().call (&LanguageListener::languageChanged);
}

void addLanguageListener (LanguageListener* listener)
{
    getListeners().add (listener);
}

void removeLanguageListener (LanguageListener* listener)
{
    getListeners().remove (listener);
}

void selectLanguageByName (const juce::String& name)
{
    setLanguage (name == translations[Language::chinese].name ? Language::chinese : Language::english);
}

} // namespace zevrin
