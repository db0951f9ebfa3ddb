/*
 * Changes the language through the settings panel's list while the editor, that panel and the
 * sample editor window are all open, and checks that the texts on show change in place. The two
 * translation files tell which texts are still English, and the same texts gathered from an editor
 * that is opened in Chinese are the reference at the end. Both gatherings need the same windows
 * open and the same pages visited, or the lists would differ for reasons other than language.
 */
#include "ui/pages/EditorRig.h"
#include "ui/pages/settings/DisplayPage.h"
#include "ui/riff/page/RiffPageFactory.h"

namespace zevrin
{
namespace
{
const juce::File project (ZEVRIN_SOURCE_DIR);

juce::StringArray readTexts (const char* name)
{
    const auto file = project.getChildFile ("resources/translations").getChildFile (name);
    // The values of the mappings are the translated side, which is what the components show; the
    // keys are left out.
    return juce::LocalisedStrings (file, true).getMappings().getAllValues();
}

/** The tooltips, button texts, menu items and titles of a component and all that it holds. */
juce::StringArray collectTexts (const juce::Component& root)
{
    juce::StringArray texts;

    // One component can add several texts: a button gives its tooltip, its caption and its title.
    // Duplicates stay in, so the final comparison also notices a text that is shown once too
    // often.
    for (auto* component : findAll<juce::Component> (root))
    {
        if (auto* client = dynamic_cast<juce::SettableTooltipClient*> (component))
            texts.add (client->getTooltip());

        if (auto* button = dynamic_cast<juce::Button*> (component))
            texts.add (button->getButtonText());

        // All items are read, not just the chosen one, so a list is covered without being opened.
        if (auto* box = dynamic_cast<juce::ComboBox*> (component))
            for (int item = 0; item < box->getNumItems(); ++item)
                texts.add (box->getItemText (item));

        texts.add (component->getTitle());
    }

    texts.removeEmptyStrings();
    return texts;
}

struct LanguageSwitchTest : EditorRig
{
    void SetUp() override
    {
        pageFactories = getPagesWithRiff();
        EditorRig::SetUp();

        // The panel opens in the middle of the screen, where the real pointer must not meddle.
        movePointerAway();
    }

    void TearDown() override
    {
        // The animator belongs to the desktop, not to the editor, so a running animation could
        // outlast the test body. The message loop runs in slices of 20 ms until it has finished.
        for (auto& animator = juce::Desktop::getInstance().getAnimator(); animator.isAnimating();)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    /** What the editor, every page built, and its windows show. */
    juce::StringArray collectShownTexts()
    {
        for (const auto page : allPages)
            editor->switchToPage (page);

        // Ending on a fixed page gives each gathering the same state; the test's last check relies
        // on it too.
        editor->switchToPage (PageId::amp);
        auto texts = collectTexts (*editor);

        // Either window may be closed, in which case its pointer is null and it adds nothing.
        for (const juce::Component* window : { static_cast<juce::Component*> (editor->getSettingsPanel()),
                                               static_cast<juce::Component*> (editor->getSampleEditorWindow()) })
            if (window != nullptr)
                texts.addArray (collectTexts (*window));

        return texts;
    }

    void openWindows()
    {
        click ({ 258, 24 });
        ASSERT_NE (editor->getSampleEditorWindow(), nullptr);
        click ({ 305, 24 });
        ASSERT_NE (editor->getSettingsPanel(), nullptr);
        // The panel's bounds are compared before and after the switch, so it must have come to
        // rest first.
        ASSERT_TRUE (waitFor ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }));
    }

    /** The texts of the English file that the Chinese one does not also have. */
    static juce::StringArray englishOnly (const juce::StringArray& texts)
    {
        // A text that stands in both files says nothing about the language and is not counted, nor
        // is one that is in neither, such as a label put together with numbers.
        const auto english = readTexts ("Translation_EN.txt"), chinese = readTexts ("Translation_CN.txt");
        juce::StringArray found;

        for (const auto& text : texts)
            if (english.contains (text) && ! chinese.contains (text))
                found.addIfNotAlreadyThere (text);

        return found;
    }
};

TEST_F (LanguageSwitchTest, ChoosingChineseWithTheEditorOpenShowsItAtOnceOnEveryPageAndWindow)
{
    // The label names the note that was played last, in the language of the moment.
    press ({ 460, 232 });
    settle();
    release();
    settle();
    ASSERT_EQ (getLabelText(), "String 4, Fret 5, A1");

    openWindows();

    const auto before = englishOnly (collectShownTexts());
    ASSERT_GT (before.size(), 150) << "the test must see the pages' English texts to see them go";

    auto* panel = editor->getSettingsPanel();
    panel->showPage (QASettingsPanelV1::PageIndex::display);
    const auto panelBounds = panel->getBounds();

    auto& page = dynamic_cast<DisplayPage&> (panel->getPage (QASettingsPanelV1::PageIndex::display));
    // The list is found by its place among the page's combo boxes; the check of its second item
    // confirms that it is the right one.
    auto& languages = *findAll<juce::ComboBox> (page).at (2);
    ASSERT_EQ (languages.getItemText (1), "Chinese");
    languages.setSelectedItemIndex (Language::chinese, juce::sendNotificationSync);
    settle();

    EXPECT_EQ (getLanguage(), Language::chinese);
    EXPECT_EQ (getLabelText(), juce::String::fromUTF8 ("4弦, 5品, A1"));

    // The panel and its list are looked up afresh, since the switch may have replaced the objects
    // found before it.
    panel = editor->getSettingsPanel();
    ASSERT_NE (panel, nullptr) << "the panel stays open";
    EXPECT_EQ (panel->getCurrentPageIndex(), QASettingsPanelV1::PageIndex::display);
    EXPECT_EQ (panel->getBounds(), panelBounds);
    EXPECT_TRUE (find<TopBar>().isWindowTabOn (TopBar::WindowTab::settings));
    EXPECT_TRUE (find<TopBar>().isWindowTabOn (TopBar::WindowTab::sampleEditor));
    EXPECT_EQ (findAll<juce::ComboBox> (panel->getPage (QASettingsPanelV1::PageIndex::display)).at (2)->getText(),
               juce::translate ("Chinese"));

    auto after = collectShownTexts();
    // A few leftovers are allowed: with 151 English texts before, the limit is 15, so at most 14
    // may remain.
    EXPECT_LT (englishOnly (after).size(), before.size() / 10) << "still English in Chinese";
    EXPECT_TRUE (after.contains (juce::translate ("DB"))) << "the top bar's tips";

    // Word for word what an editor opened in Chinese shows.
    open();
    openWindows();
    auto fresh = collectShownTexts();
    after.sort (false);
    fresh.sort (false);
    EXPECT_EQ (after.joinIntoString ("\n"), fresh.joinIntoString ("\n"));
    EXPECT_EQ (editor->getCurrentPage(), PageId::amp);
}

} // namespace
} // namespace zevrin
