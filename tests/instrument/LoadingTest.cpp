/*
 * Follows sample libraries as processors load, share, replace and release them, judging by the
 * loader's status, the shared database and the level of a played note. Each test begins with its
 * own user folders and installs libraries there if it needs them. The database is a single object
 * for all processors, so what one instance takes or gives back can affect another. Loading goes on
 * in the background, so most tests wait for the loader before they look at its result.
 */
#include "instrument/ProcessorRig.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
constexpr int key = 45;

struct LoadingTest : testing::Test
{
    static double levelOfNote (ProcessorRig& rig)
    {
        rig.keyDown (key);
        // Both key events are queued before rendering, so the key is up again by the next call.
        rig.keyUp (key, 4410);
        return peakOf (rig.render (0.3).left());
    }

    ScopedUserFolders folders;
    const TestLibraries libraries { .groups = { 10, 96 }, .roots = { key } };
    SampleDatabase& database = SampleDatabase::getInstance();
};
} // namespace

TEST_F (LoadingTest, WithoutSettingsItStaysSilentAndCreatesNothing)
{
    {
        ProcessorRig rig;
        EXPECT_EQ (levelOfNote (rig), 0.0);
        EXPECT_EQ (rig.processor.getLoader().getStatus(), "InstDir Read Error; 7; ");
        EXPECT_FALSE (rig.processor.setInstrumentFolder (folders.root));
    }

    // Checked after the processor is gone, so that a folder created while it shuts down would be
    // noticed too.
    EXPECT_FALSE (folders.root.exists());
}

TEST_F (LoadingTest, AFailedLibraryIsTriedAgain)
{
    const auto folder = libraries.install (folders), away = folder.getSiblingFile ("away");
    // The settings still point to the old place, so the processor starts up with a library it
    // cannot find.
    folder.moveFileTo (away);

    ProcessorRig rig;
    EXPECT_EQ (rig.processor.getLoader().getStatus(), "7; 14; ");

    away.moveFileTo (folder);
    // Asks for the library again now that it is back; the earlier failure must not be taken as the
    // answer.
    rig.processor.loadInstrument ("ZVRFg");
    rig.processor.getLoader().waitUntilLoaded();
    EXPECT_EQ (rig.processor.getLoader().getStatus(), "Success");
    EXPECT_GT (levelOfNote (rig), 0.1);
}

TEST_F (LoadingTest, EachInstanceGivesBackExactlyWhatItTook)
{
    libraries.install (folders);

    {
        ProcessorRig stays;

        for (const auto* name : { "ZVRPk", "ZVRFg", "Missing" })
        {
            // Destroyed at the end of each turn without waiting, so the load may be under way or
            // not yet begun.
            Zvr2AudioProcessor goesWhileLoading;
            goesWhileLoading.loadInstrument (name);
        }

        // The short-lived instances have to give back ZVRPk, yet their release of ZVRFg must not
        // take it from the instance that stays.
        EXPECT_FALSE (database.isLibraryLoaded ("ZVRPk"));
        EXPECT_GT (levelOfNote (stays), 0.1);
    }

    EXPECT_TRUE (database.getLoadedLibraries().empty());
}

TEST_F (LoadingTest, ABounceThatFollowsARestoreHearsTheRestoredLibrary)
{
    libraries.install (folders);
    ProcessorRig rig;
    rig.restoreState (R"(<ZVE_STATE><DBName Value="ZVRPk"/></ZVE_STATE>)");

    rig.keyDown (key);
    // Nothing waits for the loader here, so the render itself must. The pick is the mark of ZVRPk
    // and would be missing if the previous library still played.
    EXPECT_TRUE (isPickHeardIn (rig.render (0.3).between (0.1, 0.3), rig.options.sampleRate));
}

TEST_F (LoadingTest, AnExportNeedsNoHostToHavePreparedIt)
{
    libraries.install (folders);
    juce::AudioBuffer<float> audio (2, 4410);

    // The processor goes straight from construction to rendering, with no call to prepareToPlay in
    // between.
    Zvr2AudioProcessor().renderOffline (audio, juce::MidiBuffer (juce::MidiMessage::noteOn (1, key, 0.8f)));
    EXPECT_GT (peakOf (channelOf (audio, 0)), 0.01);
}

TEST_F (LoadingTest, OneHolderCannotResumeProcessingForAnother)
{
    libraries.install (folders);
    ProcessorRig rig;
    // Held to the end of the test. Loading, changing the number of voices and rendering offline
    // must all leave this suspension in force.
    const ScopedSuspension suspension (rig.processor);

    juce::AudioBuffer<float> audio (2, 4410);
    rig.processor.loadInstrument ("ZVRPk");
    rig.set (Param::maxVoices, 32.0f);
    rig.processor.renderOffline (audio, juce::MidiBuffer (juce::MidiMessage::noteOn (1, key, 0.8f)));

    // The offline render sounds in spite of the suspension, while ordinary playing below stays
    // silent.
    EXPECT_GT (peakOf (channelOf (audio, 0)), 0.1);
    EXPECT_TRUE (rig.processor.isSuspended());
    EXPECT_EQ (levelOfNote (rig), 0.0);
}

TEST_F (LoadingTest, TheSampleFolderMovesOnlyForASingleInstance)
{
    const auto oldFolder = libraries.install (folders), newFolder = oldFolder.getSiblingFile ("new");
    TestLibraries { .groups = { 10, 95 }, .roots = { 52 } }.writeTo (newFolder);

    ProcessorRig rig;
    EXPECT_FALSE (rig.processor.setInstrumentFolder (oldFolder));
    // The temporary rig is a second instance during this call, and that is why the move is
    // refused. It is gone by the next statement.
    EXPECT_FALSE (ProcessorRig().processor.setInstrumentFolder (newFolder));
    EXPECT_GT (levelOfNote (rig), 0.1);

    // A note is left sounding, so the folder changes while voices are using the old library.
    rig.keyDown (key);
    rig.render (0.1);
    EXPECT_TRUE (rig.processor.setInstrumentFolder (newFolder));
    rig.processor.getLoader().waitUntilLoaded();

    EXPECT_TRUE (rig.processor.getLoader().hasSucceeded());
    // The new folder's libraries have groups 10 and 95, so finding no group 96 shows that the old
    // data was dropped.
    EXPECT_EQ (database.findLibrary ("ZVRFg")->findGroupById (96), nullptr);
}

} // namespace zevrin

namespace zevrin
{

TEST_F (LoadingTest, AFolderWithoutTheLibraryIsRefusedAndTheLibraryPlaysOn)
{
    const auto folder = libraries.install (folders), empty = folder.getSiblingFile ("empty");
    ASSERT_TRUE (empty.createDirectory());

    ProcessorRig rig;
    // This is the name of a setting and hides the note number of the same name; levelOfNote still
    // plays the note.
    const auto key = getLocalAppInfo().getInstrumentFolderKey();
    EXPECT_FALSE (rig.processor.setInstrumentFolder (empty));
    rig.processor.getLoader().waitUntilLoaded();

    EXPECT_EQ (readInstSetting (key), folder.getFullPathName());
    EXPECT_TRUE (rig.processor.getLoader().hasSucceeded());
    EXPECT_GT (levelOfNote (rig), 0.1);
}

} // namespace zevrin

namespace zevrin
{

TEST_F (LoadingTest, AStateWithoutAnInstalledLibraryKeepsTheOneThatPlaysAndSaysWhatItAskedFor)
{
    // Without this file ZVRPk counts as not installed, which the fourth case needs.
    ASSERT_TRUE (libraries.install (folders).getChildFile ("ZVRPk_DBConfig.cf").deleteFile());

    struct Case
    {
        const char* what;
        juce::String state, askedFor;
    };

    const Case cases[] {
        { "attributes only", R"(<ZVE_STATE Name="Bare" Author="Ann"/>)", "" },
        { "an empty name", R"(<ZVE_STATE><DBName Value=""/></ZVE_STATE>)", "" },
        { "an unknown library", R"(<ZVE_STATE><DBName Value="ZVRXy"/></ZVE_STATE>)", "ZVRXy" },
        { "a library that is not installed", R"(<ZVE_STATE><DBName Value="ZVRPk"/></ZVE_STATE>)", "ZVRPk" },
        { "a companion library", R"(<ZVE_STATE><DBName Value="ZVRCm"/></ZVE_STATE>)", "ZVRCm" },
    };

    ProcessorRig rig;
    auto& loader = rig.processor.getLoader();
    const auto expected = levelOfNote (rig);
    ASSERT_GT (expected, 0.1);

    for (const auto& [what, state, askedFor] : cases)
    {
        rig.restoreState (state);
        loader.waitUntilLoaded();
        EXPECT_EQ (loader.getLibraryName(), "ZVRFg") << what;
        EXPECT_TRUE (loader.hasSucceeded()) << what;
        // An empty string means that the state named no library. It differs from no value, which
        // means that nothing is being stood in for.
        EXPECT_EQ (loader.getLibraryStoodInFor(), std::optional (askedFor)) << what;
        EXPECT_NEAR (juce::Decibels::gainToDecibels (levelOfNote (rig) / expected), 0.0, 0.5) << what;
    }

    // Asking for the library that already plays must clear the name left by the last case.
    rig.restoreState (R"(<ZVE_STATE><DBName Value="ZVRFg"/></ZVE_STATE>)");
    EXPECT_EQ (loader.getLibraryStoodInFor(), std::nullopt);
}

TEST_F (LoadingTest, ADefaultPresetWithoutALibraryStartsWithTheDefaultOne)
{
    libraries.install (folders);
    // The preset has to be in place before the processor is built, since it is read at the start.
    const auto preset = getLocalAppInfo().getPresetsFolder().getChildFile ("Default.zvrstate");
    ASSERT_TRUE (preset.create());
    ASSERT_TRUE (preset.replaceWithText (R"(<ZVE_STATE Name="Default"/>)"));

    ProcessorRig rig;
    EXPECT_EQ (rig.processor.getLoader().getLibraryName(), "ZVRFg");
    EXPECT_EQ (rig.processor.getLoader().getLibraryStoodInFor(), std::optional (juce::String()));
    EXPECT_GT (levelOfNote (rig), 0.1);
}

} // namespace zevrin
