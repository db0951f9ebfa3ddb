/*
 * Exercises the save dialogs for global and effect presets: what they offer, which names they
 * refuse, how they report a failed write and when they replace a file. The fixture passes itself
 * to the dialogs and counts the saves they announce, so a test can tell a finished save from a
 * refused one. The usual path is saveAs, which types a name, presses the button and delivers
 * messages; a box that comes up stays until the test dismisses or answers it.
 */
#include "ui/presets/PresetScreenRig.h"
#include "ui/presets/RiffNameListener.h"

namespace zevrin
{

namespace
{
struct PresetDialogsTest : PresetScreenRig, juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++saves; }

    /** Types the name and presses save; returns the message of the box that came up, if any. */
    juce::String saveAs (PresetSaveDialog& dialog, const juce::String& name)
    {
        // Set without a notification, so that the press alone sets off the checks and the save.
        dialog.getNameField().setText (name, juce::dontSendNotification);
        dialog.getSaveButton().triggerClick();
        deliverMessages();
        // An empty string means that no box came up, which the tests take as the sign of a save
        // that went through.
        return findAlert() != nullptr ? findAlert()->getMessage() : juce::String();
    }

    // Refused, cancelled and failed saves must leave this count as it is.
    int saves = 0;
};

/** A riff page that counts how often it is told to show the riff's name. */
struct RiffNamePage final : Page, RiffNameListener
{
    explicit RiffNamePage (int& counter) : shown (counter) {}

    void handleCommand (UiCommand) override {}
    void showRiffName() override { ++shown; }

    // Refers to the fixture's count, because the page itself is made later by the factory and the
    // test holds no pointer to it.
    int& shown;
};

struct RiffNameTest : PresetDialogsTest
{
    // GoogleTest runs the constructor before SetUp, so the factory is in place before anything
    // that is set up there.
    RiffNameTest()
    {
        pageFactories[PageId::riff] = [this] (auto&) { return std::make_unique<RiffNamePage> (riffNamesShown); };
    }

    int riffNamesShown = 0;
};
} // namespace

TEST_F (RiffNameTest, AGlobalSaveRenamesTheRiffOnceTheRiffPageExists)
{
    GlobalPresetSaveDialog dialog (this, processor);
    // No riff page has been made yet, so this save has nobody to tell and the count stays 0.
    // Choosing the page creates it, and the next save of the same dialog reaches it once.
    saveAs (dialog, "Before");
    EXPECT_EQ (riffNamesShown, 0);

    find<TopBar>().onPageChosen (PageId::riff);
    saveAs (dialog, "After");
    EXPECT_EQ (riffNamesShown, 1);
}

TEST_F (PresetDialogsTest, AFirstDialogOffersTheStartingPresetInTheRootFolder)
{
    GlobalPresetSaveDialog dialog (this, processor);

    EXPECT_EQ (dialog.getNameField().getText(), "Preset");
    EXPECT_EQ (dialog.getCategoryBox().getText(), "Rock");
    EXPECT_EQ (dialog.getTypeBox().getText(), "Lead");
    EXPECT_EQ (dialog.getDistBox().getText(), "Clean");
    EXPECT_EQ (dialog.getFolder(), presetsFolder.getFullPathName());
    EXPECT_EQ (dialog.getBounds().getWidth(), 520);

    // The presets folder does not exist before the first save.
    ASSERT_FALSE (presetsFolder.exists());
    EXPECT_EQ (saveAs (dialog, "First"), "");
    EXPECT_TRUE (presetsFolder.getChildFile ("First.zvrstate").existsAsFile());
    EXPECT_EQ (global.getCurrentEntry().name, "First");
    EXPECT_EQ (saves, 1);
}

TEST_F (PresetDialogsTest, NamesThatCouldLeaveTheFolderAreRefusedAndATildeStaysInside)
{
    // A dot is enough for a refusal, even without a slash, so neither "Bass.Lead" nor "../x" gets
    // through. The empty name has a message of its own.
    const std::pair<const char*, const char*> refused[] {
        { "", "EmptyNameWarning" },       { "Bass.Lead", "InvalidNameWarning" }, { "../x", "InvalidNameWarning" },
        { "a\\b", "InvalidNameWarning" }, { "What?", "InvalidNameWarning" },     { "x|y", "InvalidNameWarning" },
    };

    GlobalPresetSaveDialog dialog (this, processor);

    for (const auto& [name, key] : refused)
    {
        EXPECT_EQ (saveAs (dialog, name), juce::translate (key)) << name;
        dismissAlert();
    }

    EXPECT_EQ (saves, 0);
    EXPECT_TRUE (readPresets().empty());

    // On macOS and Linux juce::File takes a path that starts with a tilde as absolute, so such a
    // name could end up outside the presets folder.
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    EXPECT_EQ (saveAs (dialog, "~x"), "");
    EXPECT_THAT (readPresets(), testing::ElementsAre (testing::Key ("~x.zvrstate")));
    EXPECT_FALSE (home.getChildFile ("x.zvrstate").exists());
    EXPECT_EQ (saveAs (dialog, "   "), "") << "spaces alone are a name";
}

TEST_F (PresetDialogsTest, TheRefusalNamesEachForbiddenCharacterOnceInEitherLanguage)
{
    for (const auto language : { Language::english, Language::chinese })
    {
        // The message is translated text, so each language has to be checked by itself.
        installTranslations (language);
        GlobalPresetSaveDialog dialog (this, processor);
        const auto message = saveAs (dialog, "a:b");
        dismissAlert();

        EXPECT_EQ (message, juce::translate ("InvalidNameWarning"));

        // The first and last positions of a character agree when it is named once; a second
        // mention would part them.
        for (const auto character : juce::String (PresetSaveDialog::forbiddenCharacters))
            EXPECT_EQ (message.indexOfChar (character), message.lastIndexOfChar (character))
                << language << " names " << juce::String::charToString (character) << " more than once";
    }
}

TEST_F (PresetDialogsTest, AFailedSaveSaysWhyAndKeepsTheDialog)
{
    GlobalPresetSaveDialog dialog (this, processor);
    const auto failure = [] (const char* reason)
    { return juce::translate ("Failed2SavePreset") + "\n" + juce::translate (reason); };

    // 300 letters exceed the usual limit of 255 for one file name even before the extension.
    EXPECT_EQ (saveAs (dialog, juce::String::repeatedString ("n", 300)), failure ("WriteNameTooLong"));
    dismissAlert();

    // Where the presets folder should be, a file.
    ASSERT_TRUE (presetsFolder.deleteRecursively() && presetsFolder.create());
    // create() makes an empty file and not a folder, so no preset can be saved below this path.
    ASSERT_TRUE (presetsFolder.existsAsFile());
    EXPECT_EQ (saveAs (dialog, "Alpha"), failure ("WriteFileInTheWay"));
    dismissAlert();
    EXPECT_EQ (saves, 0);
    presetsFolder.deleteFile();
}

TEST_F (PresetDialogsTest, AnExistingNameIsReplacedOnlyAfterOK)
{
    const auto files = savePresets ({ "Alpha" });
    const auto before = files[0].loadFileAsString();
    turnKnob();

    GlobalPresetSaveDialog dialog (this, processor);
    // Put on show, so that a later isVisible tells whether the dialog was kept after Cancel or
    // closed after OK.
    dialog.showOnDesktop();
    EXPECT_EQ (saveAs (dialog, "Alpha"), juce::translate ("FileAlreadyExisted"));
    answer ("Cancel");
    EXPECT_EQ (files[0].loadFileAsString(), before);
    EXPECT_TRUE (dialog.isVisible());
    EXPECT_EQ (getBarText(), "Alpha*");

    // Cancel is not remembered: the same name asks again, and only this OK writes the file and
    // announces a save.
    saveAs (dialog, "Alpha");
    answer ("OK");
    EXPECT_NE (files[0].loadFileAsString(), before);
    EXPECT_FALSE (dialog.isVisible());
    EXPECT_EQ (saves, 1);
    EXPECT_EQ (getBarText(), "Alpha") << "a save clears the mark";
}

TEST_F (PresetDialogsTest, AQuestionOutlivesTheWindowThatAskedItHarmlessly)
{
    const auto files = savePresets ({ "Alpha" });
    const auto before = files[0].loadFileAsString();
    turnKnob();

    getBar().showSaveDialog();
    EXPECT_EQ (saveAs (*getBar().getWindows().getSaveDialog(), "Alpha"), juce::translate ("FileAlreadyExisted"));
    getBar().showSaveDialog(); // replaces the dialog that asked
    // The dialog that asked is gone by now, so the late OK has nothing to save for and the file
    // stays as it was.
    answer ("OK");
    EXPECT_EQ (files[0].loadFileAsString(), before);

    getBar().getWindows().getSaveDialog()->setVisible (false);
    click (centreOf (getBar().getNextButton()));
    ASSERT_NE (findAlert(), nullptr);
    // Here the whole editor goes while the bar's question is still up, so the answer must not
    // reach for any of its components.
    editor.reset();
    answer ("OK");
    EXPECT_EQ (global.getCurrentEntry().name, "Alpha");
    // Alpha is the only preset, so a step that went through would load it again and set the volume
    // back to 0.5. The name alone could not show that.
    EXPECT_NE (getVolume(), 0.5f) << "the changes are still there";
}

TEST_F (PresetDialogsTest, EffectPresetsWithoutACategoryAreRockAndEscapeCloses)
{
    auto& echoes = *processor.getPresets().getPresetManagerOfKind (PresetKind::echo);
    FXPresetSaveDialog dialog (this, processor, PresetKind::echo);
    dialog.showOnDesktop();
    EXPECT_EQ (dialog.getBounds().getWidth(), 520);

    // Id 0 means that nothing is selected in a juce::ComboBox.
    dialog.getCategoryBox().setSelectedId (0, juce::dontSendNotification);
    saveAs (dialog, "My Sound");
    EXPECT_EQ (readPresetInfo (echoes.getRootDirectory().getChildFile ("My Sound.fxechostate")).category, "Rock");

    // A global preset keeps no category where none was chosen.
    GlobalPresetSaveDialog global (this, processor);
    // From here to the end of the test, global is this dialog and hides the fixture's member of
    // that name.
    global.getCategoryBox().setSelectedId (0, juce::dontSendNotification);
    saveAs (global, "Plain");
    EXPECT_EQ (readPresetInfo (presetsFolder.getChildFile ("Plain.zvrstate")).category, "");

    // A save hides its dialog, so it is shown again to give Escape something to close.
    dialog.setVisible (true);
    pressKey (dialog, juce::KeyPress::escapeKey);
    EXPECT_FALSE (dialog.isVisible());
}

} // namespace zevrin
