/*
 * Edits a riff through the phrasor and checks the result by ear and by saved state, then checks
 * which language names a new riff. The first test plays one note after each edit and again after
 * its undo, measuring the pitch from the rendered audio. The second sets the language state shared
 * by the whole process and puts it back at the end.
 */
#include "core/app/Language.h"
#include "core/app/LocalAppInfo.h"
#include "instrument/ProcessorRig.h"
#include "riff/tools/RiffTransposer.h"

#include <gtest/gtest.h>

namespace zevrin
{

TEST (RiffEditing, EditsAreHeardAndUndoGivesBackTheSoundAndTheState)
{
    constexpr int keyOfG = 43;

    ScopedUserFolders folders;
    TestLibraries { .groups = { 94, 95, 96, 97, 98 }, .sustainSeconds = 0.6 }.install (folders);

    ProcessorRig rig;
    auto& phrasor = rig.processor.getPhrasor();
    auto& edits = phrasor.getEditController();

    // Keeps the click out of the measured pitch and lets the riff play while the rig's transport
    // stands still.
    rig.set (Param::riffMetronome, Param::off);
    rig.set (Param::riffFollowsHost, Param::off);

    // Plays the riff from its start and returns how far the pitch lies from the key. The order
    // counts: generation must finish before playing, and after stopping, half a second lets the
    // note fade before the next measurement.
    const auto centsAbove = [&] (int key)
    {
        phrasor.waitUntilGenerated();
        phrasor.getPlayer().setPosition (0);
        rig.set (Param::riffPlay, Param::on);
        const auto take = rig.render (0.4);

        rig.set (Param::riffPlay, Param::off);
        rig.render (0.5);
        return centsBetween (pitchOf (take.between (0.1, 0.4), take.sampleRate), hertzOfKey (key));
    };

    edits.beginNewTransaction ("Add Note");
    const auto note = edits.insertNoteOnString (1, 3, 0);
    edits.setNoteEnd (note, ticksPerQuarter);
    // Taken after the note is in, as this is the point each undo must return to.
    const auto state = rig.saveState();

    struct Case
    {
        const char* name;
        std::function<void()> edit;
        int key;
    };

    // Handed to the tuning edit, which changes the tuner parameter through it.
    const auto setTuner = [&] (int tuning) { rig.set (Param::stringTuner, static_cast<float> (tuning)); };

    const Case cases[] {
        { "Change Note's Pitch", [&] { edits.setNotePitch (note, Row::ofPitch (64)); }, 64 },
        { "Change Note's String", [&] { edits.moveNotesToString ({ note }, 1, 0); }, keyOfG + 12 },
        { "Change Tuner", [&] { edits.changeStringTuning (1, 0, -2, setTuner); }, keyOfG - 2 },
        { "Transpose Key", [&] { RiffTransposer (edits).transposeNotesToKey (0, 5); }, keyOfG + 5 },
    };

    for (const auto& c : cases)
    {
        // Opens a new transaction for each edit, so that undo takes back this edit alone and
        // leaves the added note.
        edits.beginNewTransaction (c.name);
        c.edit();
        EXPECT_NEAR (centsAbove (c.key), 0.0, 5.0) << c.name;

        edits.undo();
        EXPECT_NEAR (centsAbove (keyOfG), 0.0, 5.0) << c.name;
        // Compares the whole state as text, so an undo that restores the pitch but leaves another
        // value changed still fails.
        EXPECT_EQ (rig.saveState()->toString(), state->toString()) << c.name;
    }
}

TEST (RiffEditing, TheFirstInstrumentOfAProcessNamesItsNewRiffInTheUsersLanguage)
{
    ScopedUserFolders folders;
    const auto translation = getLocalAppInfo().getLocalisationFolder().getChildFile ("Translation_CN.txt");
    ASSERT_TRUE (translation.getParentDirectory().createDirectory());
    ASSERT_TRUE (translation.replaceWithText (
        juce::CharPointer_UTF8 ("\"__riffUntitledName\" = \"\xe6\x9c\xaa\xe5\x91\xbd\xe5\x90\x8d\"\n")));
    // An earlier test in the same process may already have chosen a language, so the choice is
    // cleared before the processor is built.
    setLanguage (Language::notChosen);
    folders.setSettings ("info", { { "Language", "Chinese" } });

    Zvr2AudioProcessor processor;
    EXPECT_EQ (processor.getPhrasor().getRiff().name,
               juce::String (juce::CharPointer_UTF8 ("\xe6\x9c\xaa\xe5\x91\xbd\xe5\x90\x8d")));

    // Language and mappings belong to the process, not to this test, and would otherwise carry
    // over into later ones.
    setLanguage (Language::notChosen);
    juce::LocalisedStrings::setCurrentMappings (nullptr);
}

} // namespace zevrin
