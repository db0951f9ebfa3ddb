/*
 * Drives a whole plugin editor with mouse clicks, commands, host scales and library loads, and
 * checks what it then shows and plays. The editor, its processor and the host come from EditorRig.
 * A test changes settings or page factories first and then calls open(), which puts a new editor
 * on the same processor. After a load, finishLoading() waits for the loader and lets the editor
 * catch up. Some tests need no editor and call the functions for window limits, screen room and
 * half-size pictures directly.
 */
#include "support/RoundBudget.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/pages/EditorRig.h"
#include "ui/pages/main/ZVEMainPanel.h"

#include <thread>

namespace zevrin
{

namespace
{
using Area = juce::Rectangle<int>;

// Stands in for a real page and keeps the commands it is handed, so a test can tell whether a
// posted command arrived.
struct RecordingPage final : Page
{
    void handleCommand (UiCommand command) override { commands.push_back (command); }

    std::vector<UiCommand> commands;
};

struct EditorTest : EditorRig
{
    // The page's enum value is its place in the tab row, at 47 pixels a tab: value 2 is clicked at
    // x = 23 + 94 = 117.
    void clickTab (PageId page) { click ({ 23 + 47 * static_cast<int> (page), 24 }); }

    /** The bounds of the one page that is visible. */
    Area getPageArea()
    {
        // The list holds hidden pages too, so those are dropped first. If none or several remain,
        // the result is an empty rectangle, which matches no expected area.
        auto pages = findAll<Page> (*editor);
        std::erase_if (pages, std::not_fn (&Page::isVisible));
        return pages.size() == 1 ? pages[0]->getBounds() : Area();
    }

    void finishLoading()
    {
        processor.getLoader().waitUntilLoaded();
        settle();
    }
};
} // namespace

TEST_F (EditorTest, ATabWithoutAPageDoesNothing)
{
    // Must happen before open(): with the main factory alone, tabs 1 to 4 have no page to build.
    std::erase_if (pageFactories, [] (const auto& entry) { return entry.first != PageId::main; });
    open();

    for (int tab = 1; tab < 5; ++tab)
        click ({ 23 + 47 * tab, 24 });

    EXPECT_EQ (editor->getLocalBounds(), Area (1280, 640));
    EXPECT_EQ (getPageArea(), Area (0, 330, 1280, 310));
    EXPECT_EQ (std::ranges::count_if (findAll<juce::Button> (find<TopBar>()), &juce::Button::getToggleState), 1);
}

TEST_F (EditorTest, PagesAreBuiltOnceAndTakeTheirShareOfTheWindow)
{
    for (const auto page : allPages)
        if (page != PageId::main)
            pageFactories.insert_or_assign (page, [] (auto&) { return std::make_unique<RecordingPage>(); });

    open();
    EXPECT_EQ (findAll<Page> (*editor).size(), 1u);

    const Area lower { 0, 330, 1280, 310 };
    // Riff, amp and fx are visited twice, so a page that was built again on its second visit would
    // spoil the count of four below.
    const std::pair<PageId, Area> visits[] { { PageId::riff, { 1280, 748 } }, { PageId::tab, lower },
                                             { PageId::amp, { 1280, 640 } },  { PageId::riff, { 1280, 748 } },
                                             { PageId::amp, { 1280, 640 } },  { PageId::fx, lower },
                                             { PageId::fx, lower },           { PageId::main, lower } };

    for (const auto& [page, area] : visits)
    {
        SCOPED_TRACE (getPageInfo (page).name);
        clickTab (page);

        EXPECT_EQ (getPageArea(), area);
        // The window ends where its page does: at 330 + 310 = 640 for a lower page, at 748 for the
        // riff page.
        EXPECT_EQ (editor->getHeight(), area.getBottom());
        EXPECT_EQ (find<InstrumentBody>().isVisible(), area == lower);
        EXPECT_EQ (find<CornerResizer>().isVisible(), page == PageId::riff);
        EXPECT_EQ (find<QAPeakMeterV4>().isTimerRunning(), page == PageId::main);
    }

    // The last visit was to main, so the four recording pages are all hidden when the command goes
    // out and must still get it.
    processor.getController().postCommand (UiCommand::tabLoaded);
    settle();
    ASSERT_EQ (findAll<RecordingPage> (*editor).size(), 4u);

    for (const auto* page : findAll<RecordingPage> (*editor))
        EXPECT_THAT (page->commands, testing::Contains (UiCommand::tabLoaded));

    clickTab (PageId::riff);
    editor->setSize (1500, 800);
    clickTab (PageId::main);
    clickTab (PageId::riff);
    open();
    EXPECT_EQ (getPageArea(), Area (1500, 800)) << "the page and its size outlive the editor";
}

TEST (SizeLimitsTest, TheLargestWindowIsNeverSmallerThanTheSmallest)
{
    const auto unlimited = juce::ComponentBoundsConstrainer().getMaximumWidth();

    // On the display of 1366 by 768 the maximum meets the minimum at 1280 by 748, so the range
    // does not turn inside out. With the right pane the smallest width, 1440, exceeds the display,
    // and no maximum applies.
    const std::tuple<juce::Point<int>, bool, std::array<int, 4>> cases[] {
        { { 1920, 1080 }, false, { 1280, 748, 1670, 972 } },
        { { 1366, 768 }, false, { 1280, 748, 1280, 748 } },
        { { 1366, 700 }, true, { 1440, 748, unlimited, unlimited } },
    };

    for (const auto& [display, hasRightPane, expected] : cases)
    {
        juce::ComponentBoundsConstrainer limits;
        limitWindowSize (limits, display, hasRightPane);

        EXPECT_EQ ((std::array { limits.getMinimumWidth(), limits.getMinimumHeight(), limits.getMaximumWidth(),
                                 limits.getMaximumHeight() }),
                   expected);
    }
}

TEST_F (EditorTest, TheHostsScaleMultipliesTheUsers)
{
    // Sizes that a screen of 1920 by 1080 holds at either scale.
    settings.scaleIndex = 1;
    open();
    // Index 1 gives 75 %. The values 0.75, 1.5 and their product 1.125 are exact in binary, so
    // plain equality holds.
    EXPECT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), 0.75f);

    editor->setScaleFactor (1.5f);
    EXPECT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), 1.125f);
    EXPECT_EQ (editor->getLocalBounds(), Area (1280, 640));
}

TEST (ScreenRoomTest, ASizeFitsWithTheFrameAndWhatTheWindowAddsAroundTheEditor)
{
    constexpr juce::Point editor { 1280, 748 };

    struct Case
    {
        ScreenRoom room;
        std::array<bool, 3> fits; // at 125, 150 and 175 %
    };

    // The editor takes 1600 by 935 at 125 %, 1920 by 1122 at 150 % and 2240 wide at 175 %. An area
    // 1600 wide holds the first exactly, so equal counts as fitting. With 40 around the editor the
    // height becomes (748 + 40) * 1.25 = 985, more than 980; if the 40 did not grow, 975 would
    // fit. At a user scale of 1.5, an area of 1280 by 700 with a frame of 20 is the same screen as
    // 1920 by 1050 with a frame of 30.
    const Case cases[] {
        { { .userArea = { 2000, 1400 } }, { true, true, false } },
        // The same screen while the user's 200 % is in force: the desktop counts its pixels twice as large.
        { { .userArea = { 1000, 700 }, .userScale = 2.0f }, { true, true, false } },
        // A title bar keeps its height at any scale; a standalone window's own bar above the editor grows with it.
        { { .userArea = { 1920, 1050 }, .frame = { 30, 0, 0, 0 } }, { true, false, false } },
        { { .userArea = { 1280, 700 }, .frame = { 20, 0, 0, 0 }, .userScale = 1.5f }, { true, false, false } },
        { { .userArea = { 1600, 980 } }, { true, false, false } },
        { { .userArea = { 1600, 980 }, .around = { 0, 40 } }, { false, false, false } },
    };

    for (const auto& [room, fits] : cases)
        for (size_t index = 0; index < fits.size(); ++index)
        {
            const auto percentage = 125 + 25 * static_cast<int> (index);
            EXPECT_EQ (fitsScreen (editor, percentage, room), fits[index])
                << percentage << " % in " << room.userArea.toString() << " at " << room.userScale;
        }
}

TEST_F (EditorTest, AChosenSizeThatTheScreenCannotHoldGivesWayToTheLargestThatItCan)
{
    settings.scaleIndex = 6;
    open();

    const auto editorFits = [this]
    {
        const auto& displays = juce::Desktop::getInstance().getDisplays();
        const auto area = displays.getDisplayForRect (editor->getScreenBounds())->userArea;
        return editor->getWidth() <= area.getWidth() && editor->getHeight() <= area.getHeight();
    };

    // A host that counts five of its pixels to two of the user's: 200 % would be 6400 pixels wide, and even a screen of
    // 1920 by 1080 holds 50 %.
    editor->setScaleFactor (2.5f);
    // At 50 % the editor needs 1280 * 2.5 * 0.5 = 1600 by 800 pixels, so a smaller scale that fits
    // can be found.
    EXPECT_LT (editor->getAppliedScalePercentage(), 200);
    EXPECT_TRUE (editorFits());
    EXPECT_FALSE (editor->fitsScreen (200));
    EXPECT_EQ (settings.scaleIndex, 6) << "the choice is kept for a larger screen";

    editor->setScaleFactor (1.0f);
    EXPECT_TRUE (editorFits());
    // Whether 200 % fits depends on the screen that the test runs on, so the scale in force is
    // compared with fitsScreen() and not with a fixed number.
    EXPECT_EQ (editor->getAppliedScalePercentage() == 200, editor->fitsScreen (200));
}

TEST (PicturesTest, FineLinesSurviveTheSmallestScale)
{
    // Whichever of four columns is white, a quarter of the light must arrive.
    for (int column = 0; column < 4; ++column)
    {
        juce::Image picture (juce::Image::RGB, 16, 16, true), window (juce::Image::RGB, 4, 4, true);
        picture.clear ({ 4 + column, 0, 1, 16 }, juce::Colours::white);

        {
            juce::Graphics g (window);
            // The transform halves once and drawImageHalfSize() halves again, so one window pixel
            // covers 4 by 4 pixels of the picture.
            g.addTransform (juce::AffineTransform::scale (0.5f));
            // In the halved coordinates this clip is the single window pixel (1, 1), which covers
            // picture columns 4 to 7.
            g.reduceClipRegion ({ 2, 2, 2, 2 });
            drawImageHalfSize (g, 0, 0, picture);
        }

        // One white column in four gives 255 / 4 = 63.75. Taking the nearest picture pixel would
        // give 0 or 255, depending on the column.
        EXPECT_NEAR (window.getPixelAt (1, 1).getRed(), 64, 2) << "column " << column;
    }
}

TEST_F (EditorTest, ALoadBlocksInputUntilItEndsEvenIfTheEditorIsHidden)
{
    {
        // The load cannot swap its library in while the engine is held.
        const juce::ScopedLock engine (processor.getEngine().getLock());
        find<TopBar>().onLibraryChosen ("ZVRPk");
        EXPECT_FALSE (editor->isEnabled());

        // An editor that is opened while the load is under way must start out blocked as well.
        open();
        EXPECT_EQ (editor->getLocalArea (&find<QASpinner>(), Area (50, 50)), Area (615, 167, 50, 50));
        EXPECT_TRUE (find<QASpinner>().isShowing());
        EXPECT_FALSE (find<LoadStatusBanner>().isVisible());

        press ({ 370, 590 });
        EXPECT_FALSE (processor.getKeyboardState().isNoteOn (1, 40));
        release();
        editor->setVisible (false);
    }

    // The engine lock was given back at the end of the block above. Waiting while holding it would
    // not end, because the load needs it.
    finishLoading();
    editor->setVisible (true);
    EXPECT_TRUE (editor->isEnabled());
    EXPECT_FALSE (find<QASpinner>().isVisible());

    press ({ 370, 590 });
    EXPECT_TRUE (isPickHeardIn (listen().left(), 44100.0));
    release();
}

TEST_F (EditorTest, TheBannerAndTheSelectorFollowLoadsFromElsewhere)
{
    const auto elsewhere = libraryFolder.getSiblingFile ("Moved");

    libraryFolder.moveFileTo (elsewhere);
    processor.loadInstrument ("ZVRPk");
    finishLoading();
    EXPECT_TRUE (find<LoadStatusBanner>().isVisible());
    EXPECT_TRUE (editor->isEnabled());
    // The selector shows the library that was asked for, even though its load failed.
    EXPECT_EQ (find<QAPopupImageIndexButton>().getSelectedIndex(), 1);

    elsewhere.moveFileTo (libraryFolder);
    processor.loadInstrument ("ZVRFg");
    finishLoading();
    EXPECT_FALSE (find<LoadStatusBanner>().isVisible());
    EXPECT_EQ (find<QAPopupImageIndexButton>().getSelectedIndex(), 0);
}

TEST_F (EditorTest, TheBannerSaysWhichLibraryARestoredSoundAskedForInBothLanguages)
{
    ASSERT_TRUE (libraryFolder.getChildFile ("ZVRPk_DBConfig.cf").deleteFile());
    const std::pair<const char*, std::array<const char*, 2>> cases[] {
        { R"(<ZVE_STATE><DBName Value="ZVRPk"/></ZVE_STATE>)",
          { "This sound was made with the Pick library, which is not installed here. The Fingers library plays it.",
            "此音色使用的采样库“拨片”未安装，现由采样库“指弹”演奏。" } },
        { R"(<ZVE_STATE Name="Bare"/>)",
          { "This sound names no sample library. The Fingers library plays it.",
            "此音色未指定采样库，现由采样库“指弹”演奏。" } },
    };

    for (const auto language : { Language::english, Language::chinese })
    {
        installTranslations (language);
        open();

        for (const auto& [state, messages] : cases)
        {
            host.restoreState (juce::String (state));
            finishLoading();
            EXPECT_TRUE (find<LoadStatusBanner>().isVisible()) << state;
            EXPECT_EQ (find<LoadStatusBanner>().getMessage(),
                       juce::String::fromUTF8 (messages[static_cast<size_t> (language)]));
        }
    }

    host.restoreState (juce::String (R"(<ZVE_STATE><DBName Value="ZVRFg"/></ZVE_STATE>)"));
    finishLoading();
    EXPECT_FALSE (find<LoadStatusBanner>().isVisible());
}

/** Made for the sanitizers. */
TEST_F (EditorTest, JUCEsOwnWindowsWriteTheirTextInAFaceOfTheLanguage)
{
    // A file chooser's buttons and lists name no face: their translated words must still find their glyphs.
    const auto chinese = fzHeiRegular14.getFont().getTypefacePtr()->getName();

    for (const auto language : { Language::chinese, Language::english })
    {
        installTranslations (language);
        open();
        juce::TextButton cancel (juce::translate ("Cancel"));
        cancel.setSize (80, 24);
        const auto face = cancel.getLookAndFeel().getTextButtonFont (cancel, 24).getTypefacePtr()->getName();
        EXPECT_EQ (face == chinese, language == Language::chinese) << cancel.getButtonText() << " in " << face;
    }
}

TEST_F (EditorTest, OpensAndClosesWhileNotesPlayAndLibrariesChange)
{
    // The thread's destructor requests the stop and joins, so notes go on playing until the test's
    // last check is done.
    const std::jthread audioThread (
        [this] (const std::stop_token& stop)
        {
            for (int key = 0; ! stop.stop_requested(); ++key)
            {
                host.keyDown (40 + key % 8);
                // Releases the key struck two rounds before: when key is 8, it strikes 40 and lets
                // go of 46.
                host.keyUp (40 + (key + 6) % 8);
                host.keyDown (key % 3 == 0 ? Key::palmMute : Key::sustain);

                {
                    // The inner block gives the callback lock back before the sleep, so that the
                    // message thread and the loader can get it.
                    const juce::ScopedLock callback (processor.getCallbackLock());
                    host.renderSamples (512);
                }

                juce::Thread::sleep (2);
            }
        });

    // Each round opens a whole editor, which under a sanitizer takes a second or more; both libraries come in at least
    // twice.
    for (RoundBudget rounds { 12, 50, std::chrono::seconds (45) }; rounds.next();)
    {
        const auto round = rounds.index();
        open();
        press ({ 182, 285 });
        dragTo ({ 182, round % 2 == 0 ? 295 : 275 });
        release();

        if (round % 3 == 0)
            find<TopBar>().onLibraryChosen (getLocalAppInfo().getLibraryName (round % 2));

        // Between 0 and 80 ms, so the editor is destroyed at different stages of a load.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (round % 5 * 20);
        editor.reset();
        processor.getPhrasor().getEditController().undo();
    }

    processor.getLoader().waitUntilLoaded();
    open();
    EXPECT_TRUE (editor->isEnabled());
}

} // namespace zevrin
