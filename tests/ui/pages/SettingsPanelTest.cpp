#include "core/app/VersionCheck.h"
#include "ui/controls/sliders/QAMultipleSlidersV1.h"
#include "ui/pages/EditorRig.h"
#include "ui/pages/settings/AboutPage.h"
#include "ui/pages/settings/DisplayPage.h"
#include "ui/pages/settings/MidiPage.h"
#include "ui/pages/settings/SamplePage.h"
#include "ui/pages/settings/SystemPage.h"

#include <thread>

namespace zevrin
{

namespace
{
using PageIndex = QASettingsPanelV1::PageIndex;

struct SettingsPanelTest : EditorRig
{
    void SetUp() override
    {
        EditorRig::SetUp();
        folders.setSettings ("info", {});

        // The panel opens in the middle of the screen. Were the real pointer there, what it did as the panel came
        // up beneath it would mingle with the gestures of a test.
        movePointerAway();
    }

    void TearDown() override
    {
        // A panel's fade-out outlives it, and must not outlive the display.
        for (auto& animator = juce::Desktop::getInstance().getAnimator(); animator.isAnimating();)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    QASettingsPanelV1& openPanel()
    {
        click ({ 305, 24 });
        auto* panel = editor->getSettingsPanel();
        EXPECT_NE (panel, nullptr);

        // So that the tab can take the next click (see clickButton), and so that the fade, whose end puts the panel
        // back where it began and makes it whole, cannot land in the middle of a gesture on a busy machine.
        const auto tabs = findAll<juce::Button> (find<TopBar>());
        EXPECT_TRUE (waitFor (
            [&tabs, panel]
            {
                return ! juce::Desktop::getInstance().getAnimator().isAnimating (panel)
                       && std::ranges::all_of (tabs, [] (auto* tab)
                                               { return tab->getState() == juce::Button::buttonNormal; });
            }));
        return *panel;
    }

    template <typename Page>
    Page& openPage (PageIndex index)
    {
        auto& panel = openPanel();
        clickButton (panel.getTab (index));
        return dynamic_cast<Page&> (panel.getPage (index));
    }

    bool isSettingsTabOn() { return find<TopBar>().isWindowTabOn (TopBar::WindowTab::settings); }

    /** A whole click, which leaves the button as it was (see zevrin::clickButton). */
    static void clickButton (juce::Button& button)
    {
        zevrin::clickButton (button);
        EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
    }
};

const juce::File project (ZEVRIN_SOURCE_DIR);

juce::StringPairArray readTranslations (const juce::String& name)
{
    return juce::LocalisedStrings (project.getChildFile ("resources/translations/" + name), true).getMappings();
}
} // namespace

TEST_F (SettingsPanelTest, TheTabOpensThePanelOnItsSystemPageAndEscapeClosesIt)
{
    for (int opening = 0; opening < 2; ++opening)
    {
        auto& panel = openPanel();
        EXPECT_TRUE (isSettingsTabOn());
        EXPECT_EQ (panel.getBounds().getWidth(), 620);
        EXPECT_EQ (panel.getBounds().getHeight(), 605);
        EXPECT_TRUE (panel.isOnDesktop());

        // Whichever page was shown last time, a new panel starts on the System page.
        EXPECT_EQ (panel.getCurrentPage(), &panel.getPage (PageIndex::system));
        EXPECT_TRUE (panel.getPage (PageIndex::system).isVisible());
        EXPECT_FALSE (panel.getPage (PageIndex::midi).isVisible());
        EXPECT_TRUE (panel.getTab (PageIndex::system).getToggleState());

        clickButton (panel.getTab (PageIndex::about));
        EXPECT_TRUE (panel.getPage (PageIndex::about).isVisible());
        EXPECT_FALSE (panel.getPage (PageIndex::system).isVisible());
        EXPECT_FALSE (panel.getTab (PageIndex::system).getToggleState());

        // Escape clicks the close button, whose message to the editor comes later still.
        pressKey (panel, juce::KeyPress::escapeKey);
        EXPECT_TRUE (waitFor ([this] { return editor->getSettingsPanel() == nullptr; }));
        EXPECT_FALSE (isSettingsTabOn());
    }

    openPanel();
    click ({ 305, 24 });
    EXPECT_EQ (editor->getSettingsPanel(), nullptr);
    EXPECT_FALSE (isSettingsTabOn());
}

TEST_F (SettingsPanelTest, DraggingAnEmptyPlaceOfAPageMovesThePanel)
{
    // Off the desktop, so that no window manager has a say in where it goes.
    auto& panel = openPanel();
    panel.removeFromDesktop();
    const auto before = panel.getPosition();

    for (const auto page : { PageIndex::system, PageIndex::midi, PageIndex::about })
    {
        clickButton (panel.getTab (page));
        const auto start = panel.getPosition();
        Mouse (panel.getPage (page)).moveTo ({ 500, 480 }).press().dragBy (-40, 25).release();
        EXPECT_EQ (panel.getPosition(), start + juce::Point (-40, 25));
    }

    EXPECT_EQ (panel.getPosition(), before + juce::Point (-120, 75));
}

TEST_F (SettingsPanelTest, ADragWhileThePanelFadesInIsKeptWhenTheFadeWouldHaveEnded)
{
    click ({ 305, 24 });
    auto* panel = editor->getSettingsPanel();
    ASSERT_NE (panel, nullptr);
    auto& animator = juce::Desktop::getInstance().getAnimator();
    // The editor fades the panel in over 250 ms, which a busy machine can spend before the test looks, and while the
    // panel is a window of its own the window manager may still be placing it. So the panel leaves the desktop, where
    // it stays put, and a fade that no gesture here outlasts stands in for the editor's: however long a fade is, a drag
    // in the middle of it is kept.
    constexpr int longFadeMs = 2000;
    animator.cancelAnimation (panel, false);
    panel->removeFromDesktop();
    const auto start = panel->getPosition();
    animator.animateComponent (panel, panel->getBounds(), 1.0f, longFadeMs, false, 1.0, 1.0);
    ASSERT_TRUE (animator.isAnimating (panel));

    Mouse (panel->getPage (PageIndex::system)).moveTo ({ 500, 480 }).press().dragBy (-40, 25).release();
    EXPECT_TRUE (waitFor ([&] { return ! animator.isAnimating (panel); }));
    constexpr int pastTheFadeMs = 300; // the editor fades a panel in over 250 ms
    juce::Thread::sleep (pastTheFadeMs);
    deliverMessages();

    EXPECT_EQ (panel->getPosition(), start + juce::Point (-40, 25));
    EXPECT_EQ (panel->getAlpha(), 1.0f);
}

TEST_F (SettingsPanelTest, TheVoiceLimitIsLockedWhileANoteSoundsAndTheReadoutsShowMegabytes)
{
    EXPECT_EQ (formatMegabytes (12.5f), "12.50 MB");
    EXPECT_EQ (formatMegabytes (0.0f), "0.00 MB");

    auto& page = openPage<SystemPage> (PageIndex::system);
    auto& limit = *findAll<QATextSlider> (page).at (1);
    ASSERT_EQ (limit.getName(), "Max Voices");

    EXPECT_TRUE (waitFor ([&] { return page.getMemoryReadout().getText().endsWith (" MB"); }));

    // Spelt as the effects spell their decibels.
    const auto fields = findAll<QATextSlider> (page);
    const auto volumeRange = std::ranges::find (fields, juce::translate ("__modVolRng"), &QATextSlider::getTitle);
    ASSERT_NE (volumeRange, fields.end());
    EXPECT_TRUE ((*volumeRange)->getDisplayedText().endsWith (" dB")) << (*volumeRange)->getDisplayedText();
    EXPECT_TRUE (limit.isEnabled());
    EXPECT_EQ (page.getVoicesReadout().getText(), "0");

    processor.getLoader().waitUntilLoaded();
    host.keyDown (40);
    host.render (0.1);
    ASSERT_GT (processor.getEngine().getActiveVoiceCount(), 0);
    EXPECT_TRUE (waitFor ([&] { return ! limit.isEnabled(); }));
    EXPECT_NE (page.getVoicesReadout().getText(), "0");

    host.keyUp (40);
    host.render (1.0);
    ASSERT_EQ (processor.getEngine().getActiveVoiceCount(), 0);
    EXPECT_TRUE (waitFor ([&] { return limit.isEnabled(); }));
}

TEST_F (SettingsPanelTest, AMissingSampleFolderShowsNothingAndBrowsingStartsWhereTheInstallerPutsSamples)
{
    const auto key = getLocalAppInfo().getInstrumentFolderKey();
    auto& shown = openPage<SystemPage> (PageIndex::system);
    EXPECT_EQ (shown.getPathLabel().getText(), libraryFolder.getFullPathName());
    EXPECT_EQ (shown.getBrowseStart(), libraryFolder);

    for (const auto& missing : { juce::String ("KeyNotFound"), juce::String ("FileNotFound") })
    {
        getSettingsFile ("inst", getLocalAppInfo().getProductCode()).replaceWithText ("<settings/>");

        if (missing == "FileNotFound")
            getSettingsFile ("inst", getLocalAppInfo().getProductCode()).deleteFile();

        ASSERT_EQ (readInstSetting (key), missing);
        juce::Component panel;
        const SystemPage page (panel, processor, processor.getParameterList(), processor.getEngine());
        EXPECT_EQ (page.getPathLabel().getText(), "");
        EXPECT_EQ (page.getBrowseStart(), getLocalAppInfo().getProductFolder().getChildFile ("Samples"));
    }
}

TEST_F (SettingsPanelTest, SwitchesWriteMinusOneForOff)
{
    auto& page = openPage<SystemPage> (PageIndex::system);
    auto& polyBend = *findAll<FXStateButton> (page).at (0);
    const auto& parameters = processor.getParameterList();

    // A toggle holds its own values, +1 and -1, not the switch's 1 and 0.
    clickButton (polyBend);
    EXPECT_EQ (parameters.getParameterValue (Param::polyBender), 1.0f);
    clickButton (polyBend);
    EXPECT_EQ (parameters.getParameterValue (Param::polyBender), -1.0f);
}

TEST_F (SettingsPanelTest, InvertingTheChannelsIsKeptAfterARestart)
{
    auto& page = openPage<MidiPage> (PageIndex::midi);
    const auto shownChannels = [&page]
    {
        std::vector<int> channels;

        for (int entry = 0; entry < 4; ++entry)
            channels.push_back (page.getChannelBox (entry).getSelectedId());

        return channels;
    };

    auto& invert = *findAll<FXClickTextButton> (page).at (0);
    EXPECT_EQ (shownChannels(), (std::vector { 4, 3, 2, 1 }));
    clickButton (invert);
    EXPECT_EQ (shownChannels(), (std::vector { 1, 2, 3, 4 }));

    // The boxes tell of their new channels asynchronously, and only then are they stored.
    const auto storedChannels = []
    {
        std::vector<juce::String> channels;

        for (int string = 1; string <= 4; ++string)
            channels.push_back (readInfoSetting ("midiGuitarChannel" + juce::String (string)));

        return channels;
    };
    EXPECT_TRUE (waitFor ([&] { return storedChannels() == std::vector<juce::String> { "4", "3", "2", "1" }; }));

    InterfaceSettings restarted;
    restarted.load();
    EXPECT_EQ (restarted.stringChannels[0], 0);
    EXPECT_EQ (restarted.stringChannels[3], 3);

    clickButton (invert);
    EXPECT_EQ (shownChannels(), (std::vector { 4, 3, 2, 1 }));
}

TEST_F (SettingsPanelTest, ClickingTheLitExportModeSelectsTheOther)
{
    auto& page = openPage<MidiPage> (PageIndex::midi);
    const auto buttons = findAll<QARadioButton> (page);
    auto& channelMode = *buttons.at (0);
    auto& keyswitchMode = *buttons.at (1);
    ASSERT_TRUE (keyswitchMode.getToggleState());

    clickButton (keyswitchMode);
    EXPECT_TRUE (channelMode.getToggleState());
    EXPECT_FALSE (keyswitchMode.getToggleState());
    EXPECT_EQ (readInfoSetting ("midiExportMode"), "channel");
    EXPECT_TRUE (settings.perStringChannels);

    clickButton (keyswitchMode);
    EXPECT_FALSE (channelMode.getToggleState());
    EXPECT_EQ (readInfoSetting ("midiExportMode"), "strman");
    EXPECT_FALSE (settings.perStringChannels);
}

TEST_F (SettingsPanelTest, AThresholdWithoutNeighboursMovesBothWays)
{
    // The engine of a library with two layers has a single threshold, once the library has loaded.
    ASSERT_TRUE (waitFor ([this] { return processor.getEngine().getVelocityLayers().size() == 1; }));
    auto& page = openPage<MidiPage> (PageIndex::midi);
    auto& handles = *findAll<QAMultipleSlidersV1> (page).at (0);

    const auto start = processor.getEngine().getVelocityLayers().get (0);
    const auto handleX = (handles.getWidth() - 15) * (127 - start) / 127 + 7;

    Mouse (handles).moveTo ({ handleX, 7 }).press().dragBy (-60, 0).release();
    const auto raised = processor.getEngine().getVelocityLayers().get (0);
    EXPECT_GT (raised, start);

    Mouse (handles).moveTo ({ (handles.getWidth() - 15) * (127 - raised) / 127 + 7, 7 }).press().dragBy (120, 0);
    EXPECT_LT (processor.getEngine().getVelocityLayers().get (0), start);
}

TEST_F (SettingsPanelTest, TheCycleModesLightTheParametersValueAndSendTheirOwn)
{
    auto& page = openPage<SamplePage> (PageIndex::sample);
    auto& parameters = processor.getParameterList();
    const auto modes = findAll<QARadioButton> (page);
    ASSERT_EQ (modes.size(), 3u);

    const auto lit = [&modes]
    {
        std::vector<int> on;

        for (int mode = 0; mode < 3; ++mode)
            if (modes[static_cast<size_t> (mode)]->getToggleState())
                on.push_back (mode);

        return on;
    };

    // Round robin by default, and the extra cycles off.
    EXPECT_EQ (lit(), std::vector { 1 });
    EXPECT_FALSE (findAll<FXStateButton> (page).at (0)->getToggleState());

    // Random, the lit round robin again, then separate cycles.
    for (const int mode : { 2, 2, 1, 1, 0 })
    {
        clickButton (*modes[static_cast<size_t> (mode)]);
        EXPECT_EQ (parameters.getInt (Param::cycleMode), mode);
        EXPECT_EQ (lit(), std::vector { mode });
    }

    // A change that does not come from the page lights its button all the same.
    processor.setParameterValue (Param::cycleMode, 2.0f, false);
    settle();
    EXPECT_EQ (lit(), std::vector { 2 });

    clickButton (*findAll<FXClickTextButton> (page).at (0));
    EXPECT_EQ (parameters.getInt (Param::cycleMode), 2);
}

TEST_F (SettingsPanelTest, AKeyboardSkinChosenInChineseIsStoredByItsOwnName)
{
    installTranslations (Language::chinese);
    open();

    auto& page = openPage<DisplayPage> (PageIndex::display);
    auto& skins = *findAll<juce::ComboBox> (page).at (0);
    ASSERT_EQ (skins.getItemText (1), juce::translate ("Zazuzoro Keys"));

    skins.setSelectedItemIndex (1, juce::sendNotificationSync);
    EXPECT_EQ (settings.keyboardSkin, 1);
    EXPECT_EQ (readInfoSetting ("KBSkin"), "Zazuzoro Keys");

    InterfaceSettings restarted;
    restarted.load();
    EXPECT_EQ (restarted.keyboardSkin, 1);
}

TEST_F (SettingsPanelTest, TheBoxesWriteWhatTheirKeysMean)
{
    auto& page = openPage<DisplayPage> (PageIndex::display);
    const auto boxes = findAll<QASimpleStateButton> (page);
    ASSERT_EQ (boxes.size(), 4u);

    // In the order of construction: on top, no animations, no tooltips, no OpenGL.
    const char* const keys[] { "DlgAlwaysOnTop", "AnimationEnabled", "TooltipEnabled", "GLEnabled" };

    for (size_t index = 0; index < boxes.size(); ++index)
    {
        const auto wasOn = boxes[index]->getToggleState();
        Mouse (*boxes[index]).click();

        // Only the first stores the box itself; the others store whether the feature is on.
        const auto storesTrue = index == 0 ? ! wasOn : wasOn;
        EXPECT_EQ (readInfoSetting (keys[index]), storesTrue ? "true" : "false") << keys[index];
    }

    EXPECT_FALSE (settings.dialogsAlwaysOnTop);
    EXPECT_FALSE (settings.animationsEnabled);
    EXPECT_FALSE (settings.tooltipsEnabled);
    settle();
    EXPECT_FALSE (editor->getSettingsPanel()->isAlwaysOnTop());

    QATooltipWindow tips (page, settings);
    EXPECT_EQ (tips.getTipFor (*boxes[1]), "");
}

TEST_F (SettingsPanelTest, OnlySizesThatFitTheScreenAreOfferedAndThePageSaysWhenTheyApply)
{
    // Chosen on a larger screen; the rig's gestures count on a scale of 1 while the panel opens.
    settings.scaleIndex = 6;
    auto& page = openPage<DisplayPage> (PageIndex::display);
    const auto boxes = findAll<juce::ComboBox> (page);
    const auto found = std::ranges::find (boxes, juce::translate ("UIScalingOpt"), &juce::ComboBox::getTitle);
    ASSERT_NE (found, boxes.end());
    auto& sizes = **found;

    const auto offered = [&sizes]
    {
        juce::StringArray items;

        for (int item = 0; item < sizes.getNumItems(); ++item)
            if (sizes.isItemEnabled (item + 1))
                items.add (sizes.getItemText (item));

        return items.joinIntoString (" ");
    };

    // A host that counts five of its pixels to two of the user's, where 200 % would be 6400 pixels wide and even a
    // screen of 1920 by 1080 holds 50 %.
    editor->setScaleFactor (2.5f);
    auto& panel = *editor->getSettingsPanel();
    panel.getTab (PageIndex::system).triggerClick();
    panel.getTab (PageIndex::display).triggerClick();
    deliverMessages();

    juce::StringArray fitting;

    for (const auto percentage : InterfaceSettings::scalePercentages)
        if (percentage <= editor->getAppliedScalePercentage())
            fitting.add (juce::String (percentage));

    EXPECT_LT (editor->getAppliedScalePercentage(), 200);
    EXPECT_EQ (offered(), fitting.joinIntoString (" "));
    EXPECT_EQ (sizes.getText(), "200") << "the choice, made for a larger screen, still shows";

    const auto& captions = page.getDrawing().captions;
    EXPECT_TRUE (std::ranges::any_of (captions, [] (const Caption& caption)
                                      { return juce::String (caption.key) == "UIScalingNote"; }));
}

TEST_F (SettingsPanelTest, EveryTextOfEveryPageIsTranslatedInBothLanguages)
{
    for (const auto& [language, file] :
         { std::pair { Language::english, "Translation_EN.txt" }, { Language::chinese, "Translation_CN.txt" } })
    {
        installTranslations (language);
        open();

        const auto translations = readTranslations (file);
        auto& panel = openPanel();
        juce::StringArray texts;

        for (auto* page : findAll<SettingsPage> (panel))
            for (const auto& caption : page->getDrawing().captions)
                EXPECT_TRUE (translations[caption.key].isNotEmpty()) << caption.key << " in " << file;

        for (auto* component : findAll<juce::Component> (panel))
        {
            if (auto* client = dynamic_cast<juce::SettableTooltipClient*> (component))
                texts.add (client->getTooltip());

            if (auto* button = dynamic_cast<juce::TextButton*> (component))
                texts.add (button->getButtonText());

            if (auto* box = dynamic_cast<juce::ComboBox*> (component))
                for (int item = 0; item < box->getNumItems(); ++item)
                    if (! box->getItemText (item).containsOnly ("0123456789"))
                        texts.add (box->getItemText (item));

            texts.add (component->getTitle());
        }

        texts.removeEmptyStrings();
        EXPECT_GT (texts.size(), 40);

        for (const auto& text : texts)
            EXPECT_TRUE (translations.getAllValues().contains (text) || text == "Max Voices")
                << '"' << text << "\" is not in " << file;

        pressKey (panel, juce::KeyPress::escapeKey);
    }
}

//==============================================================================
/** Answers every request on a port of the loopback address with one text, as the update service would. */
class LoopbackUpdateServer final : private juce::Thread
{
public:
    explicit LoopbackUpdateServer (juce::String answerToGive) : juce::Thread ("update service"), answer (answerToGive)
    {
        socket.createListener (0, "127.0.0.1");
        startThread();
    }

    ~LoopbackUpdateServer() override
    {
        socket.close();
        stopThread (2000);
    }

    juce::String getAddress() const { return "http://127.0.0.1:" + juce::String (socket.getBoundPort()); }
    int getNumRequests() const noexcept { return requests; }

private:
    void run() override
    {
        // A few requests at most; the test ends the wait by closing the socket.
        for (int round = 0; round < 8 && ! threadShouldExit(); ++round)
        {
            const std::unique_ptr<juce::StreamingSocket> client (socket.waitForNextConnection());

            if (client == nullptr)
                return;

            char request[2048] {};
            client->read (request, sizeof (request) - 1, false);
            ++requests;

            const auto reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                               + juce::String (answer.getNumBytesAsUTF8()) + "\r\nConnection: close\r\n\r\n" + answer;
            client->write (reply.toRawUTF8(), static_cast<int> (reply.getNumBytesAsUTF8()));
        }
    }

    juce::StreamingSocket socket;
    const juce::String answer;
    std::atomic<int> requests { 0 };
};

TEST_F (SettingsPanelTest, TheAboutPageShowsTheVersionAndTheStateOfALoopbackCheck)
{
    const std::pair<const char*, const char*> cases[] {
        { "4.1.0", "AlreadyUpdate" }, { "4.2.0", "NeedUpdate" }, { "Error", "AlreadyUpdate" }, { "", "AlreadyUpdate" }
    };

    for (const auto& [answer, expectedKey] : cases)
    {
        LoopbackUpdateServer server (answer);
        AboutPage page (nullptr, [&] { return askForUpdate (server.getAddress(), {}); });
        EXPECT_EQ (page.getUpdateButton().getButtonText(), juce::translate (expectedKey)) << answer;
        EXPECT_EQ (server.getNumRequests(), 1);
    }

    // Nobody listens on a port that was just given up.
    juce::String closedPort;
    {
        LoopbackUpdateServer server ("4.2.0");
        closedPort = server.getAddress();
    }
    AboutPage unanswered (nullptr, [&] { return askForUpdate (closedPort, {}); });
    EXPECT_EQ (unanswered.getUpdateButton().getButtonText(), juce::translate ("AlreadyUpdate"));
}

TEST_F (SettingsPanelTest, WithoutWebPagesTheLinksOpenTheDocumentsInstalledWithTheInstrument)
{
    const auto documents = getLocalAppInfo().getProductFolder().getChildFile ("Documents");
    const juce::StringArray expected { "LICENSE.txt",         "Fonts-Roboto.txt", "Fonts-Liberation.txt",
                                       "Fonts-WenQuanYi.txt", "README.md",        "README.md" };

    for (int link = 0; link < AboutPage::numLinks; ++link)
        EXPECT_EQ (AboutPage::getLinkTarget (link), documents.getChildFile (expected[link]).getFullPathName());

    EXPECT_EQ (AboutPage::getLinkTarget (AboutPage::numLinks), "");
}

} // namespace zevrin
