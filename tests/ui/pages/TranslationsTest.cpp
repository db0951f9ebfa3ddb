/*
 * Holds the two translation files against each other, against the literal keys in the sources and
 * against the texts of an open editor. The first two tests work on files alone, read from under
 * the source directory, so the source tree must be there at run time. The last one opens the
 * editor for one language after the other, gathers tooltips and menu items, and looks for them
 * among that file's values.
 */
#include "ui/pages/EditorRig.h"
#include "ui/pages/main/QAMidiKeyboardV1.h"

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

    // Takes a lone string literal as the argument: translate ("AutoRel") yields AutoRel, while a
    // key passed in a variable is not found here.
    const std::regex call (R"re(\btranslate \(\s*"([^"]+)"\s*\))re");
    for (const auto& file : project.getChildFile ("src").findChildFiles (juce::File::findFiles, true, "*.h;*.cpp"))
    {
        // Must be a named string that outlives the loop, since the matches hold iterators into it.
        const auto code = file.loadFileAsString().toStdString();
        for (std::sregex_iterator match (code.begin(), code.end(), call), end; match != end; ++match)
            keys.insert (match->str (1));
    }

    // With no keys at all the loop below would pass without having checked anything.
    ASSERT_FALSE (keys.empty());
    for (const auto& key : keys)
    {
        // Looking up a missing key gives an empty string, so a key without a line and a key with
        // an empty text fail alike.
        EXPECT_TRUE (english[key].isNotEmpty()) << "no English for " << key;
        EXPECT_TRUE (chinese[key].isNotEmpty()) << "no Chinese for " << key;
    }
}

TEST (TranslationsTest, NoKeyIsGivenTwoTexts)
{
    // A second line for a key silently replaces the first, so one of two places shows another's words.
    const std::regex keyLine (R"re(^"((?:[^"\\]|\\.)*)"\s*=)re");

    for (const auto* name : { "Translation_EN.txt", "Translation_CN.txt" })
    {
        juce::StringArray lines;
        // Reads the raw lines, because loaded mappings hold one text per key and would hide a
        // repeat.
        lines.addLines (project.getChildFile ("resources/translations/" + juce::String (name)).loadFileAsString());
        std::set<std::string> seen;

        for (const auto& line : lines)
        {
            const auto text = line.toStdString();

            if (std::smatch match; std::regex_search (text, match, keyLine))
                EXPECT_TRUE (seen.insert (match.str (1)).second) << name << " gives " << match.str (1) << " twice";
        }
    }
}

/** Finds the keys that the code keeps in tables, which no search of the source can tell from other texts. */
struct ShownTextsTest : EditorRig
{
    juce::StringArray collectTexts()
    {
        juce::StringArray texts;

        for (auto* control : findAll<juce::Component> (*editor))
        {
            const auto isControl =
                dynamic_cast<juce::Button*> (control) || dynamic_cast<QAAutomationControl*> (control);

            if (isControl && control->isVisible())
                texts.add (dynamic_cast<juce::TooltipClient&> (*control).getTooltip());
        }

        for (const auto* box : findAll<juce::ComboBox> (*editor))
            for (int item = 0; item < box->getNumItems(); ++item)
                texts.add (box->getItemText (item));

        auto& keyboard = find<QAMidiKeyboardV1>();

        for (auto key = keyboard.getRangeStart(); key <= keyboard.getRangeEnd(); ++key)
        {
            const auto area = keyboard.getRectangleForKey (key).toNearestInt();
            // The mouse has to be over the key before the keyboard is asked for its tooltip below.
            moveTo (editor->getLocalPoint (&keyboard, area.getRelativePoint (0.5f, 0.9f)));

            using enum QAMidiKeyboardState::KeyKind;

            if (const auto kind = processor.getKeyboardState().getKeyKind (key); kind == keyswitch || kind == noise)
                texts.add (keyboard.getTooltip());
        }

        return texts;
    }
};

TEST_F (ShownTextsTest, EveryTooltipAndMenuItemComesFromTheTranslationFile)
{
    for (const auto& [language, file] :
         { std::pair { Language::english, "Translation_EN.txt" }, { Language::chinese, "Translation_CN.txt" } })
    {
        installTranslations (language);
        open();

        // The editor shows values, not keys, so a key that was left untranslated fails unless it
        // happens to equal some value.
        const auto translations = readTranslations (file).getAllValues();
        const auto texts = collectTexts();
        // Guards the loop below, which would pass on an empty list.
        EXPECT_GT (texts.size(), 90);

        for (const auto& text : texts)
            EXPECT_TRUE (translations.contains (text)) << '"' << text << "\" is not in " << file;
    }
}
} // namespace
} // namespace zevrin
