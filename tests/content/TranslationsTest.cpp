/*
 * Gathers the keys of both translation files and those in the sources' translate calls, then
 * requires a text for each key in both languages.
 */
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <regex>
#include <set>

namespace zevrin
{
namespace
{
const juce::File project (ZEVRIN_SOURCE_DIR);

juce::StringPairArray readTranslations (const juce::String& name)
{
    return juce::LocalisedStrings (project.getChildFile ("resources/translations/" + name), true).getMappings();
}

TEST (TranslationsTest, BothLanguagesHaveEveryKeyThatEitherHasOrTheCodeUses)
{
    const auto english = readTranslations ("Translation_EN.txt"), chinese = readTranslations ("Translation_CN.txt");

    std::set<juce::String> keys (english.getAllKeys().begin(), english.getAllKeys().end());
    keys.insert (chinese.getAllKeys().begin(), chinese.getAllKeys().end());

    // Matches a call whose only argument is one string literal, so translate ("Save") yields Save,
    // while a key held in a variable is not found.
    const std::regex call (R"re(\btranslate \(\s*"([^"]+)"\s*\))re");
    for (const auto& file : project.getChildFile ("src").findChildFiles (juce::File::findFiles, true, "*.h;*.cpp"))
    {
        const auto code = file.loadFileAsString().toStdString();
        for (std::sregex_iterator match (code.begin(), code.end(), call), end; match != end; ++match)
            keys.insert (match->str (1));
    }

    // Without any keys the loop below would check nothing and the test would pass.
    ASSERT_FALSE (keys.empty());
    for (const auto& key : keys)
    {
        // Looking up a missing key gives an empty string, so absent and blank translations both
        // fail here.
        EXPECT_TRUE (english[key].isNotEmpty()) << "no English for " << key;
        EXPECT_TRUE (chinese[key].isNotEmpty()) << "no Chinese for " << key;
    }
}
} // namespace
} // namespace zevrin
