// What the grids send to the instrument when they let a note be heard: every key that is started is stopped again,
// whatever happens to the note, the timers or the grid in between.

#include "ui/riff/canvas/grid/NoteAudition.h"
#include "riff/FakeRiffContext.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
struct NoteAuditionTest : testing::Test
{
    NoteAuditionTest() { context.setMeasures (4); }

    std::unique_ptr<NoteAudition> makeAudition()
    {
        // The hooks read the fixture's flags at each call, so a test can change them while the
        // audition lives. Events sent from its destructor are still recorded, because the fixture
        // outlives it.
        return std::make_unique<NoteAudition> (
            NoteAudition::Hooks { .send = [this] (const EngineEvent& event) { sent.push_back (event); },
                                  .isEnabled = [this] { return enabled; },
                                  .isPlaying = [this] { return playing; } });
    }

    /** The keys that are down once everything sent has been played, as a keyboard would have them. */
    std::set<int> hangingKeys() const
    {
        std::set<int> down;

        for (const auto& event : sent)
        {
            // A note-on with velocity 0 counts as a release, as in MIDI. A release of a key that
            // is not down changes nothing.
            if (event.status == EngineEvent::noteOn && event.data2 > 0)
                down.insert (event.data1);
            else
                down.erase (event.data1);
        }

        return down;
    }

    // Leaves out the velocities, so that the order of statuses and keys can be compared at a
    // glance.
    std::vector<std::pair<int, int>> messages() const
    {
        std::vector<std::pair<int, int>> list;

        for (const auto& event : sent)
            list.emplace_back (event.status, event.data1);

        return list;
    }

    // The timers fire only while the message loop runs, so a plain sleep would not do.
    static void waitForTimers() { juce::MessageManager::getInstance()->runDispatchLoopUntil (400); }

    // Declared first, so JUCE is started before the other members are built and shut down after
    // they are gone.
    const juce::ScopedJuceInitialiser_GUI gui;
    FakeRiffContext context;
    std::vector<EngineEvent> sent;
    bool enabled = true, playing = false;
};
} // namespace

TEST_F (NoteAuditionTest, NoKeyHangsWhateverBecomesOfTheNoteOrTheGrid)
{
    struct Case
    {
        const char* what;
        std::function<void (NoteAuditionTest&, NoteAudition&)> run;
    };

    // The second argument of auditionNote tells the two kinds apart: with false the note is held
    // until stopAuditionNote, with true it ends by a timer.
    const std::vector<Case> cases {
        { "a held note dragged to another pitch during playback",
          [] (NoteAuditionTest& test, NoteAudition& audition)
          {
              test.playing = true;
              const auto note = addTone (test.context, 2, 3, { 0, 480 });
              audition.auditionNote (*note, false);
              // The note itself changes between press and release, two frets and two rows up. The
              // release must therefore go to the key that was started, not to the one that the
              // note would give now.
              note->fret = 5;
              note->row += 2;
              audition.auditionNote (*note, true);
              audition.stopAuditionNote();
              waitForTimers();
          } },
        { "a held effect dragged to another kind",
          [] (NoteAuditionTest& test, NoteAudition& audition)
          {
              const auto note = test.context.createFxNote (2, 90, { 0, 240 });
              audition.auditionNote (*note, false);
              dynamic_cast<QARiffFXNote&> (*note).fxKind = 5;
              audition.auditionNote (*note, true);
              audition.stopAuditionNote();
              waitForTimers();
          } },
        { "timed notes still pending when the grid goes",
          [] (NoteAuditionTest& test, NoteAudition& audition)
          {
              // There is no wait here: the audition is destroyed while the timers are pending, so
              // its destructor has to send the releases.
              for (auto fret = 0; fret < 5; ++fret)
                  audition.auditionNote (*addTone (test.context, 3, fret, { 0, 240 }), true);
          } },
        { "a held note when the grid goes",
          [] (NoteAuditionTest& test, NoteAudition& audition) {
              audition.auditionNote (*addTone (test.context, 1, 7, { 0, 240 }), false);
          } },
        { "more timed notes than timers",
          [] (NoteAuditionTest& test, NoteAudition& audition)
          {
              // During playback nothing silences the previous key; the first is the only one on its key.
              test.playing = true;
              audition.auditionNote (*addTone (test.context, 1, 0, { 0, 240 }), true);

              // With the open note before it, this makes one timed note more than there are
              // timers. The frets run from 1 to 20 and then repeat, so none of these notes
              // releases the first one's key by chance; it stays down unless reusing its timer
              // stops it.
              for (auto index = 0; index < NoteAudition::numTimers; ++index)
                  audition.auditionNote (*addTone (test.context, 4, 1 + index % 20, { 0, 240 }), true);

              waitForTimers();
          } },
        { "a legato note held and released",
          [] (NoteAuditionTest& test, NoteAudition& audition)
          {
              audition.auditionNote (*test.context.createLegatoNote (LegatoType::buzz, 90, { 0, 240 }), false);
              audition.stopAuditionNote();
          } },
    };

    for (const auto& test : cases)
    {
        SCOPED_TRACE (test.what);
        // The cases share one fixture, so what an earlier one sent or set must not carry over.
        sent.clear();
        playing = false;
        {
            // The inner scope ends the audition before the checks, so the releases that its
            // destructor sends are counted.
            auto audition = makeAudition();
            test.run (*this, *audition);
        }

        // Without this, a case in which nothing sounded would pass as having no hanging key.
        EXPECT_FALSE (sent.empty());
        EXPECT_TRUE (hangingKeys().empty());
    }
}

TEST_F (NoteAuditionTest, AToneNoteSendsItsKeyswitchAndStringAroundItsKey)
{
    const auto note = addTone (context, 2, 3, { 0, 480 });
    const auto midi = note->buildMidi();
    auto audition = makeAudition();

    audition->auditionNote (*note, false);
    // The articulation key is held across the note's start, and the string key is tapped just
    // before it. Only the note's own key is still down at the end.
    const std::vector<std::pair<int, int>> pressed { { EngineEvent::noteOn, midi.articulationKey },
                                                     { EngineEvent::noteOn, midi.stringKey },
                                                     { EngineEvent::noteOff, midi.stringKey },
                                                     { EngineEvent::noteOn, midi.key },
                                                     { EngineEvent::noteOff, midi.articulationKey } };
    EXPECT_EQ (messages(), pressed);
    EXPECT_EQ (sent[3].data2, note->velocity);
    EXPECT_TRUE (sent[3].generated);

    // While stopped, the next one silences the last first; a harmonic finds its own string.
    sent.clear();
    const auto harmonic = addTone (context, 3, 12, { 0, 480 }, RiffArticulation::naturalHarmonic);
    audition->auditionNote (*harmonic, true);
    ASSERT_FALSE (sent.empty());
    // The key is the first note's, and its release must come before anything that the harmonic
    // sends.
    EXPECT_EQ (messages().front(), (std::pair<int, int> (EngineEvent::noteOff, midi.key)));

    for (const auto& event : sent)
        EXPECT_FALSE (isStringSelectKey (event.data1)) << event.data1;

    // The release ends the held key with the note's off-velocity.
    sent.clear();
    // The held note is the first one, not the timed harmonic, so this sends one release for the
    // first key even though that key was already silenced above.
    audition->stopAuditionNote();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (messages().front(), (std::pair<int, int> (EngineEvent::noteOff, midi.key)));
    EXPECT_EQ (sent.front().data2, note->asTone()->offVelocity);
}

TEST_F (NoteAuditionTest, NothingIsSentForAMutedNoteOrWithAuditionOff)
{
    auto audition = makeAudition();
    const auto note = addTone (context, 2, 3, { 0, 480 });

    note->muted = true;
    audition->auditionNote (*note, false);
    audition->stopAuditionNote(); // a muted anchor gets no note-off either

    note->muted = false;
    // Switched off after the audition was made, so the hook has to be asked when the note is
    // played.
    enabled = false;
    audition->auditionNote (*note, true);
    // The wait gives a timer the chance to send a stray release, which the check below would then
    // see.
    waitForTimers();

    EXPECT_TRUE (sent.empty());
}

} // namespace zevrin
