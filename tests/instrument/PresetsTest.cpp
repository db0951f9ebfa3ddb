/*
 * Stores, damages and reloads presets and whole states, then checks the sound, the current entry
 * and the name shown to the host. The fixture gives each test its own user folders, one installed
 * recording and a rig with amp and effects left on. Tests reach the managers through that rig's
 * processor, so a loaded preset acts on the same parameters that playNote() then makes audible.
 */
#include "instrument/ProcessorRig.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
constexpr int key = 47;

struct PresetsTest : testing::Test
{
    QAPresetManager& managerOf (PresetKind kind) { return *rig.processor.getPresets().getPresetManagerOfKind (kind); }

    // Uses the first extension the manager lists. The name may contain a folder, as in "New
    // folder/Take 1.5"; nothing is created on disk here.
    juce::File fileFor (PresetKind kind, const juce::String& name)
    {
        return managerOf (kind).getRootFolder().getChildFile (name + "." + managerOf (kind).getExtensions()[0]);
    }

    // The key is held for 8000 samples, about 0.18 s at the default 44100, and the rest of the 0.6
    // s takes in its release.
    ProcessorRig::Take playNote()
    {
        rig.keyDown (key);
        rig.keyUp (key, 8000);
        return rig.render (0.6);
    }

    // The order of these members matters. The recordings need the folders, and the rig loads the
    // instrument as it is constructed, so both must exist first. Destruction runs the other way
    // round, with the rig gone before its folders.
    ScopedUserFolders folders;
    const juce::File samples = TestLibraries { .groups = { 96 }, .roots = { key } }.install (folders);
    ProcessorRig rig { { .isDry = false } };
};
} // namespace

TEST_F (PresetsTest, FilesFullOfHostileValuesStillPlay)
{
    using enum PresetKind;
    // A text file named like a recording, for presets that point to an impulse response.
    const auto notAudio = folders.root.getChildFile ("Response.wav");
    notAudio.replaceWithText ("This is no impulse response.");

    for (const auto* value : { "nan", "99", "-inf", "0", "1e30", "-1", "text", "4" })
    {
        for (const auto kind : { compressor, equaliser, echo, reverb, amp })
        {
            auto& manager = managerOf (kind);
            const auto file = fileFor (kind, "Hostile");
            SCOPED_TRACE (file.getFileName() + " with " + value);
            // Storing the current sound first gives a well-formed file, in which only the values
            // are then spoilt.
            ASSERT_TRUE (kind == amp ? manager.storeAmpPreset (file, "Me", 0) : manager.storeFxPreset (file, "Me", 0));

            // Parsed twice: one copy is spoilt, the other stays as stored and is written back at
            // the end of the round.
            const auto sound = juce::parseXML (file), hostile = juce::parseXML (file);

            // Switches stay on, so that the values beside them are heard.
            for (auto* child : hostile->getChildIterator())
            {
                const auto index = QAParameterList::findParameterIndex (child->getStringAttribute ("Name"));

                // A child whose name is no known parameter gets the path of the false recording
                // instead of a value.
                if (! index)
                    child->setAttribute ("path", notAudio.getFullPathName());
                else if (getParameterTable()[static_cast<size_t> (*index)].range.kind == ParamInfo::Kind::toggle)
                    child->setAttribute ("Value", 1);
                else
                    child->setAttribute ("Value", value);
            }

            // Loading has to succeed even with these values. The preset is accepted, and the sound
            // must stay finite.
            ASSERT_TRUE (hostile->writeTo (file) && manager.loadPreset (file));
            const auto take = playNote();
            EXPECT_TRUE (isFinite (take.left()) && isFinite (take.right()));

            // Puts the good preset back, so that each kind is tried alone and not on top of the
            // last one's damage.
            ASSERT_TRUE (sound->writeTo (file) && manager.loadPreset (file));
        }
    }

    rig.render (3.0);
    // Accepts a peak between -30 and 0 dB, after three seconds for tails to die away. A filter or
    // delay line still holding a bad value would show here.
    EXPECT_NEAR (toDecibels (peakOf (playNote().left())), -15.0, 15.0) << "something hostile has stayed behind";
}

TEST_F (PresetsTest, AnAmpPresetBringsItsMixerWithoutTheSoloLogicRunning)
{
    const auto file = fileFor (PresetKind::amp, "Direct");
    // Without reverb, no reverb tail of an earlier note adds to the levels compared below.
    rig.set (Param::reverbToggle, Param::off);
    rig.set (Param::cabDiSolo, Param::on);
    rig.render (0.2);

    const auto level = rmsOf (playNote().left());
    ASSERT_TRUE (managerOf (PresetKind::amp).storeAmpPreset (file, "Me", 0));

    // Changes the mixer after storing, so that the load has something to put right.
    rig.set (Param::cabMasterMute, Param::on);
    ASSERT_TRUE (managerOf (PresetKind::amp).loadPreset (file));
    rig.render (0.3);

    // A ratio of 1 is 0 dB, so the level must return to within half a decibel.
    EXPECT_NEAR (toDecibels (rmsOf (playNote().left()) / level), 0.0, 0.5);
    EXPECT_EQ (rig.get (Param::cabDiSolo), Param::on);
    EXPECT_EQ (managerOf (PresetKind::amp).getCurrentName(), "Direct");
}

TEST_F (PresetsTest, AnotherStateLeavesNoFileForAQuickSaveToOverwrite)
{
    auto& global = managerOf (PresetKind::global);
    const auto file = fileFor (PresetKind::global, "Mine"), outside = folders.root.getChildFile ("Other.zvrstate");
    ASSERT_TRUE (global.saveGlobalPreset (file, {}) && rig.processor.saveStateToFile (outside));

    // Restoring the rig's own state keeps the link to the file, unlike the bare state further
    // down, which names no file.
    rig.restoreState (*rig.saveState());
    EXPECT_EQ (global.getCurrentEntry().file, file);

    rig.restoreState ("<ZVE_STATE Name='From a project'/>");
    EXPECT_EQ (global.getCurrentEntry().file, juce::File());

    // With no current file, stepping on must still find the saved preset.
    EXPECT_TRUE (global.selectNext());
    EXPECT_EQ (global.getCurrentEntry().file, file);

    EXPECT_TRUE (rig.processor.loadStateFromFile (outside));
    EXPECT_EQ (global.getCurrentEntry().file, juce::File());
}

TEST_F (PresetsTest, TheHostSeesTheGlobalPresetAsTheOneProgramsName)
{
    EXPECT_EQ (rig.processor.getProgramName (0), "Default");

    ASSERT_TRUE (managerOf (PresetKind::global).saveGlobalPreset (fileFor (PresetKind::global, "Mine"), {}));
    EXPECT_EQ (rig.processor.getProgramName (0), "Mine");

    rig.restoreState ("<ZVE_STATE Name='From a project'/>");
    EXPECT_EQ (rig.processor.getProgramName (0), "From a project");

    // A state without a name falls back to "Default" and does not keep the name from the state
    // before.
    rig.restoreState ("<ZVE_STATE/>");
    EXPECT_EQ (rig.processor.getProgramName (0), "Default");
}

TEST_F (PresetsTest, ASavedRiffIsListedWithWhatItWasSavedAs)
{
    auto& riffs = managerOf (PresetKind::riff);
    // The name contains a dot and a folder that the test does not create, so saving has to make
    // the folder and keep "1.5" whole.
    const auto file = fileFor (PresetKind::riff, "New folder/Take 1.5");
    ASSERT_TRUE (riffs.saveRiffPreset (file, "Me", findGenreIndex ("Funk"), 0));

    const auto entry = riffs.getCurrentEntry();
    // The genre goes in as an index and must come back as its name.
    EXPECT_EQ (std::tie (entry.file, entry.author, entry.category), std::tuple (file, "Me", "Funk"));
    EXPECT_EQ (rig.processor.getParameterList().riffFolder.get(), file.getParentDirectory().getFullPathName());
}

} // namespace zevrin
