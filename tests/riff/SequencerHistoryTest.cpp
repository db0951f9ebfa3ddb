/*
 * Puts a riff's undo history through saving, importing and restoring. Each test starts with one
 * transaction holding one note, works through the phrasor and its edit controller, and compares
 * whole states as XML text.
 */
#include "riff/play/ZVEPhrasor.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace zevrin
{
namespace
{

struct SequencerHistory : testing::Test, EngineRig
{
    SequencerHistory()
    {
        riff.name = "Groove";
        edits.beginNewTransaction ("Add Note");
        edits.insertNoteOnString (1, 3, 0);
    }

    juce::String getState() const { return phrasor.createStateXml()->toString(); }

    // The rig is a base and so is built before the phrasor that uses its parts. The two references
    // come out of the phrasor and must stay below it.
    ZVEPhrasor phrasor { processor, engine, processor.controller, control };
    RiffData& riff = phrasor.getRiff();
    RiffEditController& edits = phrasor.getEditController();
};

TEST_F (SequencerHistory, OnlyASaveThatWorkedTakesTheMarkOffTheName)
{
    // A plain file stands where the riff folder should be, so the save has to fail.
    const juce::TemporaryFile notAFolder;
    ASSERT_TRUE (notAFolder.getFile().create());

    const auto folder = std::exchange (riff.path, notAFolder.getFile());
    EXPECT_FALSE (phrasor.saveRiffFile());
    edits.updateModifiedState();
    EXPECT_EQ (edits.getRiffTitle(), "Groove*");

    riff.path = folder;
    EXPECT_TRUE (phrasor.saveRiffFile());
    EXPECT_EQ (edits.getRiffTitle(), "Groove");
    // The mark depends on where the history stands: undo leaves the saved step, and redo returns
    // to it.
    edits.undo();
    EXPECT_EQ (edits.getRiffTitle(), "Groove*");
    edits.redo();
    EXPECT_EQ (edits.getRiffTitle(), "Groove");
}

TEST_F (SequencerHistory, AMidiImportIsOneStepThatRewinds)
{
    juce::MidiMessageSequence track;
    // 600000 microseconds a quarter note give 60000000 / 600000 = 100 beats a minute. The note
    // ends at tick 480, but the riff is expected to fill a bar, 4 * 480 = 1920.
    track.addEvent (juce::MidiMessage::tempoMetaEvent (600000));
    track.addEvent (juce::MidiMessage::noteOn (1, 45, juce::uint8 { 100 }));
    track.addEvent (juce::MidiMessage::noteOff (1, 45), 480.0);

    juce::MidiFile file;
    file.setTicksPerQuarterNote (480);
    file.addTrack (track);

    phrasor.setLoopRange ({ 0, 960 });
    phrasor.getPlayer().setPosition (700);
    const auto before = getState();

    edits.beginNewTransaction ("Load New Riff From Midi");
    phrasor.importMidiFile ("no such file");
    // A failed import adds no step. The one counted is the constructor's note.
    EXPECT_EQ (edits.getNumTransactions(), 1);

    phrasor.importMidiFile ("Imported", &file);
    EXPECT_EQ (edits.getRiffTitle(), "Imported*");
    EXPECT_EQ (
        std::tuple (phrasor.getTempo(), phrasor.getLength(), phrasor.getLoopRange().end, phrasor.getCurrentTick()),
        std::tuple (100.0f, 1920, 0, 0));

    edits.undo();
    EXPECT_EQ (getState(), before);
    EXPECT_EQ (phrasor.getTempo(), 120.0f);

    // A shorter riff takes the play position with it.
    phrasor.getPlayer().setPosition (5000);
    edits.redo();
    EXPECT_EQ (phrasor.getCurrentTick(), 1919);
}

TEST_F (SequencerHistory, ARestoredStateEndsTheHistoryOnTheMessageThread)
{
    const auto state = phrasor.createStateXml();
    const auto restore = [&] { phrasor.loadRiffFromXml (state.get()); };

    const std::function<void()> ways[] {
        restore,
        [&] { std::thread (restore).join(); },
        [&] { edits.changeStringTuning (1, 0, -1, [&] (int) { restore(); }); },
    };

    for (const auto& way : ways)
    {
        auto numWholeRiffReports = 0;
        edits.insertNoteOnString (2, 0, 480);
        edits.setChangeCallback ([&] (int begin, int end) { numWholeRiffReports += begin == 0 && end == 0 ? 1 : 0; });

        way();
        edits.undo(); // at most of the outgoing riff

        // A restore from another thread may need the message loop to finish, so this runs it in 10
        // ms steps, about 5 seconds at most.
        for (int wait = 0; wait < 500 && numWholeRiffReports == 0; ++wait)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        EXPECT_EQ (getState(), state->toString());
        EXPECT_EQ (edits.getNumTransactions(), 0);
        EXPECT_TRUE (riff.isClean());
        // The callback holds a reference to this pass's counter, so it must go before the counter
        // does.
        edits.setChangeCallback (nullptr);
    }
}

} // namespace
} // namespace zevrin
