/*
 * Hands out the shared looks, finds out which look a component is drawn with, and gives the looks
 * their common help with colours, menu text and the fallback face. A component without a look of
 * its own takes its parent's, so the answers depend on where it sits at the time of the call.
 */
#include "ui/controls/look/LookAndFeels.h"

#include "core/app/Language.h"
#include "ui/controls/common/SharedInstance.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

QALookAndFeel& getSharedLookAndFeel()
{
    return SharedInstance<QALookAndFeel>::get();
}

QALookAndFeelV1& getSharedLookAndFeelV1()
{
    return SharedInstance<QALookAndFeelV1>::get();
}

QALookAndFeelWhite& getSharedWhiteLookAndFeel()
{
    return SharedInstance<QALookAndFeelWhite>::get();
}

QALookAndFeelNoLabel& getSharedNoLabelLookAndFeel()
{
    return SharedInstance<QALookAndFeelNoLabel>::get();
}

bool usesWhiteLookAndFeel (const juce::Component& component)
{
    return dynamic_cast<QALookAndFeelWhite*> (&component.getLookAndFeel()) != nullptr;
}

QALookAndFeelV1& findLookAndFeelV1 (const juce::Component& component)
{
    // The white, no-label and value-label looks pass this cast because they derive from V1.
    // QALookAndFeel does not, so a component under it gets the shared V1.
    auto* own = dynamic_cast<QALookAndFeelV1*> (&component.getLookAndFeel());
    return own != nullptr ? *own : getSharedLookAndFeelV1();
}

void chooseDefaultFaceForLanguage()
{
    // Every font without a face of its own is looked up through the default look, whichever look draws it.
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (
        getLanguage() == Language::chinese ? fzHeiRegular14.getFont().getTypefacePtr() : nullptr);
}

juce::String translateMenuText (const juce::String& key)
{
    // juce::translate returns an unknown key unchanged, which is how a miss shows.
    const auto translation = juce::translate (key);
    return translation != key ? translation : juce::translate (key + "Win");
}

void applyScheme (juce::LookAndFeel& lookAndFeel, std::span<const SchemeColour> scheme)
{
    for (const auto& [id, argb] : scheme)
        lookAndFeel.setColour (id, juce::Colour (argb));
}

} // namespace zevrin
