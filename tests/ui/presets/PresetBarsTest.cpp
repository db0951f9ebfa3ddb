/*
 * Drives the preset bars with clicks and keys, then checks the bar's text, the parameter values
 * and the files on disk. The global bar belongs to the editor that the fixture provides, while the
 * effect and tuning bars are built inside their tests on the same processor. A typical test saves
 * a few presets, of which the last becomes current, and turns a knob so that the sound differs
 * from its file. Clicks, loads and dialogs finish through the message queue, so the queue has to
 * run before a result is read.
 */
#include "ui/presets/PresetScreenRig.h"
#include "ui/presets/SamplesComponent.h"

namespace zevrin
{

namespace
{
// Adds gestures that wait until their effect has arrived, and a check for a save dialog that is
// really on show.
struct PresetBarsTest : PresetScreenRig
{
    /** A preset that loads asks for its library, and the editor takes no clicks until that is in. */
    void clickBar (juce::Component& button)
    {
        click (centreOf (button));
        waitForLibrary();
    }

    // The key goes straight to the editor, so no component needs the keyboard focus. Messages are
    // delivered afterwards so that a dialog or an alert opened by the key exists when the caller
    // looks for it.
    void pressCtrlS (bool withShift = false)
    {
        // commandModifier is Ctrl on Windows and Linux and Cmd on macOS.
        const auto modifiers =
            juce::ModifierKeys::commandModifier | (withShift ? juce::ModifierKeys::shiftModifier : 0);
        editor->keyPressed (juce::KeyPress ('s', modifiers, 's'));
        deliverMessages();
    }

    // A closed dialog can still exist as a hidden window, so a pointer alone does not prove that
    // one is open. The result is null both without a dialog and with a hidden one.
    PresetSaveDialog* getOpenDialog()
    {
        auto* dialog = getBar().getWindows().getSaveDialog();
        return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
    }
};
} // namespace

TEST_F (PresetBarsTest, TheGlobalBarWrapsAroundAndAsksBeforeItDropsChanges)
{
    savePresets ({ "Alpha", "Bravo", "Charlie" });
    EXPECT_EQ (getBarText(), "Charlie");

    // Charlie was saved last and stands at the end of the list, so Next has to wrap round to
    // Alpha.
    clickBar (getBar().getNextButton());
    EXPECT_EQ (getBarText(), "Alpha");
    // The volume tells the presets apart, 0.5 for Alpha and 0.75 for Bravo. A bar that changed
    // only its text would fail here.
    EXPECT_FLOAT_EQ (getVolume(), 0.5f);

    clickBar (getBar().getPreviousButton());
    EXPECT_EQ (getBarText(), "Charlie");
    clickBar (getBar().getNextButton());

    turnKnob();
    // The exact value is kept because Cancel must leave this very volume, not just one that
    // differs from 0.5.
    const auto turned = getVolume();
    EXPECT_NE (turned, 0.5f);
    EXPECT_EQ (getBarText(), "Alpha*");

    // With changes pending, the step waits for the answer. Cancel leaves name, star, volume and
    // current entry alone; the same click answered with OK drops the change and moves from Alpha
    // to Bravo.
    clickBar (getBar().getNextButton());
    EXPECT_EQ (findAlert()->getMessage(), juce::translate ("PresetUnsavedWarning"));
    answer ("Cancel");
    EXPECT_EQ (getBarText(), "Alpha*");
    EXPECT_EQ (getVolume(), turned);
    EXPECT_EQ (global.getCurrentEntry().name, "Alpha");

    clickBar (getBar().getNextButton());
    answer ("OK");
    EXPECT_EQ (getBarText(), "Bravo");
    EXPECT_FLOAT_EQ (getVolume(), 0.75f);
}

TEST_F (PresetBarsTest, SteppingPassesOverAFileThatDoesNotLoadAndSaysSo)
{
    const auto files = savePresets ({ "Alpha", "Bravo", "Charlie" });
    // The file is damaged only after all three were saved, so Charlie is current and Bravo still
    // has its place in the list when the step back reaches it.
    files[1].replaceWithText ("<not a preset");
    global.rescan();
    clickBar (getBar().getPreviousButton()); // to Bravo's neighbour, Alpha, from Charlie: past the damaged one
    EXPECT_EQ (global.getCurrentEntry().name, "Alpha");
    // The manager is already on Alpha while the bar still shows the notice about Bravo, so entry
    // and text are checked separately.
    EXPECT_TRUE (getBarText().contains ("Bravo")) << getBarText();

    // The notice gives way to the name.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (3000);
    EXPECT_EQ (getBarText(), "Alpha");
}

TEST_F (PresetBarsTest, QuickSaveRewritesOnlyTheFileThatTheBarNames)
{
    const juce::TemporaryFile outside;
    auto files = savePresets ({ "Alpha", "Bravo" });
    // The rating is written to the file only. A quick save that replaced the file with nothing but
    // the current sound would lose it.
    ASSERT_TRUE (setPresetRating (files[1], 4));

    turnKnob();
    EXPECT_EQ (getBarText(), "Bravo*");
    const auto before = files[1].loadFileAsString();
    pressCtrlS();

    EXPECT_EQ (getBarText(), "Bravo");
    EXPECT_NE (files[1].loadFileAsString(), before);
    EXPECT_EQ (readPresetInfo (files[1]).rating, 4) << "the rating is kept";
    EXPECT_EQ (getOpenDialog(), nullptr);

    // Each of these leaves no file that the bar names, so the dialog opens and nothing is written.
    const std::pair<const char*, std::function<void()>> cases[] {
        { "deleted", [&] { files[1].deleteFile(); } },
        { "renamed by the host", [&] { global.setCurrentName ("From the host"); } },
        { "saved outside the folder",
          [&] { EXPECT_TRUE (global.saveGlobalPreset (outside.getFile().getChildFile ("Elsewhere.zvrstate"), {})); } },
        { "moved away",
          [&]
          {
              // The folder has to exist before the move, or the move would fail, Bravo would stay
              // in place and the case would test nothing.
              presetsFolder.getChildFile ("Elsewhere").createDirectory();
              files[1].moveFileTo (presetsFolder.getChildFile ("Elsewhere/Bravo.zvrstate"));
              global.rescan();
          } },
    };

    for (const auto& [what, change] : cases)
    {
        // Each round saves both presets again and turns the knob, so Bravo is current and changed
        // whatever the round before did to its file.
        files = savePresets ({ "Alpha", "Bravo" });
        turnKnob();
        change();
        // Taken after the change, so that the deletion or the move is already part of the snapshot
        // and any difference comes from Ctrl+S.
        const auto disk = readPresets();

        pressCtrlS();
        ASSERT_NE (getOpenDialog(), nullptr) << what;
        EXPECT_EQ (readPresets(), disk) << what;
        // Hidden again, so that this round's dialog cannot pass for one opened by the next.
        getOpenDialog()->setVisible (false);
    }

    pressCtrlS (true);
    EXPECT_NE (getOpenDialog(), nullptr) << "Ctrl+Shift+S always asks";
}

TEST_F (PresetBarsTest, AfterARestartTheBarsPresetIsCurrentWithItsOwnDetails)
{
    const QAPresetManager::GlobalInfo details {
        .author = "Quelto Audio", .dist = "Overdrive", .type = "Rhythm", .category = "Pop"
    };
    const auto alpha = savePresets ({ "Alpha" })[0], bright = presetsFolder.getChildFile ("Bright and Even.zvrstate");
    ASSERT_TRUE (global.saveGlobalPreset (bright, details));
    // Bright and Even was saved after Alpha, so it is the preset that this session remembers.
    const auto session = host.saveState();

    // A new instance, as after a restart, that the host hands the session.
    {
        ProcessorRig restarted;
        restarted.restoreState (*session);
        const auto& manager = restarted.processor.getPresets().getGlobal();
        EXPECT_EQ (manager.getCurrentEntry().file, bright);
        EXPECT_EQ (manager.getCurrent().author, "Quelto Audio");
        EXPECT_EQ (manager.getCurrent().type, "Rhythm");
    }

    // Alpha is made current first. Otherwise the bar would show the expected name even if the
    // restore did nothing.
    ASSERT_TRUE (global.loadPreset (alpha));
    host.restoreState (*session);
    settle();
    EXPECT_EQ (getBarText(), "Bright and Even");

    turnKnob();
    pressCtrlS();
    EXPECT_EQ (getOpenDialog(), nullptr);
    // No details were typed since the restore, so the four values in the rewritten file show that
    // the quick save carried them along.
    const auto saved = readPresetInfo (bright);
    EXPECT_EQ (saved.author, "Quelto Audio");
    EXPECT_EQ (saved.category, "Pop");
    EXPECT_EQ (saved.type, "Rhythm");
    EXPECT_EQ (saved.dist, "Overdrive");

    // With two presets of that name, nobody can tell which the session was: Ctrl+S asks, with the details of one.
    const auto twin = presetsFolder.getChildFile ("Live/Bright and Even.zvrstate");
    // The twin has another author, so the author field of the dialog tells whose details were
    // taken.
    ASSERT_TRUE (global.saveGlobalPreset (twin, { .author = "Ann" }));
    ASSERT_TRUE (global.loadPreset (alpha));
    host.restoreState (*session);
    const auto disk = readPresets();
    pressCtrlS();
    ASSERT_NE (getOpenDialog(), nullptr);
    EXPECT_EQ (getOpenDialog()->getAuthorField().getText(), "Quelto Audio");
    EXPECT_EQ (readPresets(), disk);
}

TEST_F (PresetBarsTest, EffectBarsStepWithoutAskingAndShowTheirPresetsName)
{
    auto& echoes = *processor.getPresets().getPresetManagerOfKind (PresetKind::echo);

    for (const auto* name : { "Dub", "Slap" })
        ASSERT_TRUE (echoes.storeFxPreset (
            echoes.getRootDirectory().getChildFile (juce::String (name) + ".fxechostate"), "Ann", 0));

    PresetComponent bar (processor, PresetKind::echo);
    // Slap was stored last and is therefore current when the bar is built; Next then wraps to Dub.
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Slap");

    host.set (Param::echoBpm, 90.0f);
    // Brings the modified state up to date before the click, so that a missing alert means the bar
    // did not ask, not that the change was still unnoticed.
    processor.getParameterList().updateModifiedState();
    // triggerClick posts the click as a message, so nothing has happened until the queue is
    // delivered.
    bar.getNextButton().triggerClick();
    deliverMessages();

    EXPECT_EQ (findAlert(), nullptr);
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Dub");

    // A global preset brings settings of its own for the echo and the amp: their bars name no preset then.
    auto& amps = *processor.getPresets().getPresetManagerOfKind (PresetKind::amp);
    ASSERT_TRUE (amps.storeAmpPreset (amps.getRootDirectory().getChildFile ("Stack.bamp"), "Ann", 0));
    PresetComponent ampBar (processor, PresetKind::amp);
    EXPECT_EQ (ampBar.getLoadButton().getButtonText(), "Stack");

    // The bars named Dub and Stack until now, so their return to the plain text comes from the
    // global preset.
    ASSERT_TRUE (global.loadPreset (savePresets ({ "Whole" })[0]));
    deliverMessages();
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Preset");
    EXPECT_EQ (ampBar.getLoadButton().getButtonText(), "Preset");
    // The manager forgets its entry as well; an empty juce::File stands for no current preset.
    EXPECT_EQ (echoes.getCurrentEntry().file, juce::File());
}

TEST_F (PresetBarsTest, AQuickSaveThatFailsSaysWhyAndKeepsTheMark)
{
    // Beside so long a name there is no room for the copy that is written first.
    const auto file = presetsFolder.getChildFile (juce::String::repeatedString ("l", 240) + ".zvrstate");
    // FileOutputStream does not create missing folders, so the presets folder is made first.
    ASSERT_TRUE (presetsFolder.createDirectory());
    // Written directly instead of through the manager, whose save cannot cope with this name. 240
    // letters and the 9 characters of the extension make 249, which fits the usual limit of 255,
    // but a suffix of more than 6 characters does not.
    ASSERT_TRUE (juce::FileOutputStream (file).writeText (R"(<ZVE_STATE Name="Long"/>)", false, false, {}));
    global.rescan();
    ASSERT_TRUE (global.loadPreset (file));
    waitForLibrary();

    turnKnob();
    pressCtrlS();
    // The message has two lines, what failed and why.
    EXPECT_EQ (dismissAlert(), juce::translate ("Failed2SavePreset") + "\n" + juce::translate ("WriteNameTooLong"));
    EXPECT_TRUE (getBarText().endsWith ("*"));
}

TEST_F (PresetBarsTest, TheTuningBarMarksEditsInFrontAndFindsWhatItSaved)
{
    const auto folder = processor.getPresets().getPresetManagerOfKind (PresetKind::tuning, "ZVRFg")->getRootDirectory();
    auto& memory = processor.getParameterList().editorMemory;
    SamplesComponent bar (processor, "ZVRFg", nullptr);
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Default");

    // The flag alone does not change the button; updateTuneName has to be called to bring its text
    // in line.
    memory.tuneSaved = false;
    bar.updateTuneName();
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "*Default");

    // A is passed without the extension and B with it. Both have to end up with exactly one.
    ASSERT_TRUE (bar.saveTuneFile (folder.getChildFile ("A")));
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "A");
    EXPECT_TRUE (folder.getChildFile ("A.ZVRFg").existsAsFile()) << "the library's extension is added";
    ASSERT_TRUE (bar.saveTuneFile (folder.getChildFile ("B.ZVRFg")));

    // With two files and B current, a step either way reaches A, back directly and forward by
    // wrapping. The second step returns to B, so that both rounds start alike.
    for (const auto* button : { "previous", "next" })
    {
        bar.stepTune (juce::String (button) == "previous");
        EXPECT_EQ (bar.getLoadButton().getButtonText(), "A") << button;
        bar.stepTune (false);
        EXPECT_EQ (bar.getLoadButton().getButtonText(), "B") << button;
    }

    // A file that is no tuning file is passed over and named for a moment; the round goes on to the next one, here the
    // current file again, which the user has agreed to take back.
    folder.getChildFile ("A.ZVRFg").replaceWithText ("<nothing/>");
    // Marked as edited, so that the flag turning true again shows that B was loaded anew and not
    // merely left as it was.
    memory.tuneSaved = false;
    bar.updateTuneName();
    bar.stepTune (true);
    EXPECT_EQ (bar.getLoadButton().getButtonText(), juce::translate ("PresetSkipped") + " A");
    EXPECT_TRUE (processor.getParameterList().tunePath.get().endsWith ("B.ZVRFg"));
    EXPECT_TRUE (memory.tuneSaved);

    // Polls every 50 ms for at most twice the length of the notice, so the loop ends as soon as
    // the name is back and a slow machine still has time.
    for (int waited = 0; waited < 2 * SkippedPresetsNotice::durationMs && bar.getLoadButton().getButtonText() != "B";
         waited += 50)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    EXPECT_EQ (bar.getLoadButton().getButtonText(), "B") << "the name once the notice ends";

    folder.getChildFile ("B.ZVRFg").deleteFile();
    // Marked as saved, so no star is due; the name falls back to Default because the file behind
    // it is gone.
    memory.tuneSaved = true;
    bar.updateTuneName();
    EXPECT_EQ (bar.getLoadButton().getButtonText(), "Default");
}

TEST_F (PresetBarsTest, TheNameButtonSitsMidBarItsOutlineFollowsTheRiffAndPlayToggles)
{
    EXPECT_EQ (getBar().getBounds(), juce::Rectangle (484, 11, 312, 26));
    // The button spans 56 to 256 in a bar 312 wide, so its centre is at 156, exactly half.
    EXPECT_EQ (getBar().getMenuButton().getBounds(), juce::Rectangle (56, 0, 200, 26));

    // Draws the outline on a clear image of the button's size and returns the opacity of one
    // pixel, where 0 means that nothing was drawn there.
    const auto alphaAt = [] (float length, int x, int y)
    {
        juce::Image outline (juce::Image::ARGB, 200, 26, true);
        juce::Graphics g (outline);
        drawRiffProgressOutline (g, length);
        return outline.getPixelAt (x, y).getAlpha();
    };

    EXPECT_EQ (alphaAt (0.0f, 100, 1), 0) << "nothing at the start";
    // The line starts at the middle of the top edge, x = 100, and runs to the right. A length of
    // 87 ends at 187, so 186 is covered, 189 is not reached yet and 99 lies behind the start.
    EXPECT_GT (alphaAt (87.0f, 186, 1), 200) << "87 pixels right of the centre";
    EXPECT_EQ (alphaAt (87.0f, 189, 1), 0);
    EXPECT_EQ (alphaAt (87.0f, 99, 1), 0);
    EXPECT_GT (alphaAt (RiffProgressOutline::perimeter, 60, 1), 100) << "the whole outline at the end";
    EXPECT_GT (alphaAt (RiffProgressOutline::perimeter, 60, 24), 100);

    // The first click switches playing on and the second off; a parameter value of 0.5 or more
    // counts as on.
    for (const auto isOn : { true, false })
    {
        clickBar (getBar().getRiffPlayButton());
        EXPECT_EQ (host.get (Param::riffPlay) >= 0.5f, isOn);
    }
}

} // namespace zevrin
