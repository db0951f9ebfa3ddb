/*
 * Drives the tab player as a host and a user would: a test loads a score, sets parameters or sends
 * commands, lets time pass in quarters or samples, and then takes what sounded. Traces read
 * "+fret@quarter" for a start and "-fret@quarter" for an end. Most scores give each bar or track
 * its own frets, so the frets alone tell which bar or track was played. The last test reloads
 * songs on a second thread while this one plays and renders.
 */
#include "support/AllocationCounter.h"
#include "tab/TabRig.h"

#include <thread>

namespace zevrin
{
namespace
{

using namespace TabFiles;
using testing::ElementsAre;
using Type = NoteCommand::Type;

struct TabPlayerTest : TabRig
{
    /** A quarter note to a bar, whose fret is the bar's number. */
    static Score numberedBars (const std::vector<juce::String>& headers)
    {
        Score score;

        for (int fret = 0; const auto& header : headers)
            score.bar ({ { { { 0, ++fret } } } }, header);

        return score;
    }

    // Empties the rig's list of starts, so each call returns only the notes since the last one;
    // the loops over several scores rely on this.
    std::vector<int> takeFrets()
    {
        std::vector<int> frets;

        for (const auto& start : takeStarts())
            frets.push_back (start.note.playedFret);

        return frets;
    }

    TabPosition getPosition() const { return player->getView().position; }
};

TEST_F (TabPlayerTest, PlaysALineInTimeAndStopsAtItsEnd)
{
    load (makeFunkLine());

    // A quarter lasts 24000 samples at the host's tempo and 23040 at the song's own, which is 4%
    // shorter.
    for (const auto& [sync, quarter] : { std::pair { Param::on, 24000 }, { Param::off, 23040 } })
    {
        set (Param::tabSync, sync);
        play();
        // The line lasts eight quarters. Playing must still be on two samples before that end and
        // off two samples after it.
        render (8 * quarter - 2);
        EXPECT_TRUE (parameters.isOn (Param::tabPlay));
        render (4);
        EXPECT_FALSE (parameters.isOn (Param::tabPlay));

        const auto starts = takeStarts();
        ASSERT_EQ (starts.size(), funkPitches.size());

        for (size_t index = 0; index < starts.size(); ++index)
        {
            // The sounding pitch is split between two fields, so only their sum can be compared.
            EXPECT_EQ (starts[index].note.pitch + starts[index].note.transposition, funkPitches[index]);
            EXPECT_NEAR (static_cast<double> (starts[index].sample - startSample), funkQuarters[index] * quarter, 2.0);
        }
    }
}

TEST_F (TabPlayerTest, LeavingTheHostsTempoChangesSpeedWithoutSkipping)
{
    auto score = numberedBars ({ "", "", "" });
    score.tempo = "60 2";
    load (score);

    play();
    advance (0.5);
    set (Param::tabSync, Param::off);
    advance (3.5);
    // Times are in the host's quarters, and the song's own tempo is half as fast. Bar 1 plays its
    // first half by 0.5; the other half takes a whole host quarter and ends at 1.5, and bar 2
    // takes two and ends at 3.5. A player that recomputed its position from the new tempo would
    // jump here.
    EXPECT_EQ (takeTrace(), "+1@0 -1@1.5 +2@1.5 -2@3.5 +3@3.5");
}

TEST_F (TabPlayerTest, FollowsRepeatsAndEndings)
{
    const juce::String open = "<Repeat start='true'/>";
    const auto close = [] (int times) { return "<Repeat end='true' count='" + juce::String (times) + "'/>"; };
    const auto ending = [] (const juce::String& passes)
    { return "<AlternateEndings>" + passes + "</AlternateEndings>"; };

    // The count is the total number of passes, so close (4) plays bars 1 and 2 four times. In the
    // fourth case the third pass has no part in the ending "1 2" and skips to bar 3; in the last
    // one nothing follows the skipped ending, so the piece stops after 1, 2, 1.
    const std::pair<std::vector<juce::String>, std::vector<int>> cases[] {
        { { open, close (4), "" }, { 1, 2, 1, 2, 1, 2, 1, 2, 3 } },
        { { "", open, close (2), open, close (2) }, { 1, 2, 3, 2, 3, 4, 5, 4, 5 } },
        { { open, ending ("1") + close (2), ending ("2") }, { 1, 2, 1, 3 } },
        { { open, ending ("1 2") + close (3), "" }, { 1, 2, 1, 2, 1, 3 } },
        { { open, ending ("1") + close (2) }, { 1, 2, 1 } },
    };

    for (const auto& [headers, order] : cases)
    {
        load (numberedBars (headers));
        play();
        advance (10);
        EXPECT_EQ (takeFrets(), order);
        EXPECT_FALSE (player->isPlaying());
    }

    // The last case is still loaded. One round of it lasts three quarters, so 5.5 quarters hold
    // six starts, and the second round must begin with its repeats counted afresh.
    set (Param::tabLoop, Param::on);
    play();
    advance (5.5);
    EXPECT_THAT (takeFrets(), ElementsAre (1, 2, 1, 1, 2, 1));
}

TEST_F (TabPlayerTest, EmptyBarsTakeTheirTime)
{
    // The empty 3/4 bar delays the note to quarter 3, and the empty 1/4 bar after it keeps the
    // player going until quarter 5.
    load (Score().bar ({}, "<Time>3/4</Time>").bar ({ { { { 0, 5 } } } }).bar ({}, "<Time>1/4</Time>"));
    play();
    advance (5.1);
    EXPECT_EQ (takeTrace(), "+5@3 -5@4");
    EXPECT_FALSE (player->isPlaying());
}

TEST_F (TabPlayerTest, TransportCommandsMoveFromWhereTheCursorIsShown)
{
    load (numberedBars ({ "", "<Section/>", "", "<Section/>", "" }));

    // Each step starts from the bar the previous one reached, so their order matters. Sections
    // begin at bars 1 and 3; a move past the last marker or the last bar leaves the cursor where
    // it is. The final step ends on bar 1, where the playing below starts with fret 2.
    for (const auto& [type, bar] : { std::pair { Type::tabNextMarker, 1 },
                                     { Type::tabNextMarker, 3 },
                                     { Type::tabNextMarker, 3 },
                                     { Type::tabPreviousBar, 2 },
                                     { Type::tabPreviousMarker, 1 },
                                     { Type::tabToLastBar, 4 },
                                     { Type::tabNextBar, 4 },
                                     { Type::tabToStart, 0 },
                                     { Type::tabNextBar, 1 } })
    {
        player->handleCommand ({ .type = type });
        EXPECT_EQ (getPosition().bar, bar) << static_cast<int> (type);
    }

    // A jump sounds at once, and playing resumes with the beat that was stopped.
    player->handleCommand ({ .type = Type::tabPlay });
    advance (0.5);
    player->handleCommand ({ .type = Type::tabJump, .bar = 3 });
    advance (0.25);
    player->handleCommand ({ .type = Type::tabStop });
    advance (0.25);
    // The beat stopped at 0.75 is struck again from its start, hence the second "+4" at quarter 1.
    player->handleCommand ({ .type = Type::tabPlay });
    advance (0.5);
    EXPECT_EQ (takeTrace(), "+2@0 -2@0.5 +4@0.5 -4@0.75 +4@1");
    EXPECT_THAT (processor.controller.takeCommands(), testing::Contains (UiCommand::tabPositionChanged));
}

TEST_F (TabPlayerTest, LocatesTheHostOnlyAtTheStartOfABeat)
{
    EXPECT_FALSE (player->locateBarPosition (0.0));
    load (makeFunkLine());

    // Positions count whole bars, and a small error to either side is accepted: 0.999 finds the
    // start of bar 1 and -0.001 that of bar 0. At 1.875, seven eighths into bar 1, lies its beat
    // 7.
    for (const auto& [bars, position] :
         { std::pair { 0.999, TabPosition { 1, 0 } }, { 0.253, { 0, 1 } }, { -0.001, { 0, 0 } }, { 1.875, { 1, 7 } } })
    {
        EXPECT_TRUE (player->locateBarPosition (bars));
        EXPECT_EQ (getPosition(), position) << bars;
    }

    // 0.1 is too far from a beat, and 1.999 is close only to the song's end, where no beat starts.
    // A refused position must leave the cursor alone, as the last check shows.
    for (const auto bars : { 0.1, -1.0, 1.999, 1.0e300, std::nan ("") })
        EXPECT_FALSE (player->locateBarPosition (bars)) << bars;

    EXPECT_FALSE (player->jumpTo (0, -1));
    EXPECT_EQ (getPosition(), (TabPosition { 1, 7 }));
}

TEST_F (TabPlayerTest, SelectsOnlyPlayableTracksAndKeepsItsSongWhenALoadFails)
{
    const auto ukulele = Score::track ("60 64 69"), bass = Score::track ("28 33 38 43");
    // Without a title the song takes the file's name, of which only the last extension is dropped.
    // The three-string track comes first, so track 0 cannot be played and the basses are tracks 1
    // and 2.
    const auto band = Score { .title = "", .tracks = ukulele + bass + bass }.bar ({}).bar ({});
    const auto path = save (band, "My.Band.gp");

    ASSERT_TRUE (player->loadTabFile (path));
    EXPECT_EQ (getDisplayText (player->getView().song->title), "My.Band");
    EXPECT_EQ (parameters.getParam (Param::tabTrack).getMaximum(), 2.0f);

    // The request for track 2 comes last because the reload below must find it still selected.
    for (const auto& [asked, selected] : { std::pair { 0, 1 }, { -1, 1 }, { 3, 1 }, { 2, 2 } })
    {
        set (Param::tabTrack, asked);
        EXPECT_EQ (parameters.getInt (Param::tabTrack), selected);
    }

    player->jumpTo (1, 0);
    const auto song = player->getView().song;

    for (const auto& bad : { save (Score { .tracks = ukulele }.bar ({})), save ({ 1, 2, 3 }, "Noise.gp5"),
                             path + ".missing", juce::String ("relative.gp"), juce::String() })
        EXPECT_FALSE (player->loadTabFile (bad)) << bad;

    EXPECT_EQ (player->getView().song, song);
    ASSERT_TRUE (player->reloadTabFile (path));
    // Reloading the same file puts a new song in the view but keeps the selected track and the
    // bar.
    EXPECT_NE (player->getView().song, song);
    EXPECT_EQ (std::pair (player->getSelectedTrack(), getPosition().bar), std::pair (2, 1));
}

TEST_F (TabPlayerTest, AnotherTrackComesInWhenTheNextBeatIsDue)
{
    const auto bass = Score::track ("28 33 38 43");
    const auto playing = [] (int fret) { return Score::Staff { { { { 0, fret } } }, { { { 0, fret + 1 } } } }; };
    load (Score { .tracks = bass + bass }.barOfStaves ({ playing (1), playing (5) }));

    play();
    advance (0.25);
    set (Param::tabTrack, 1);
    advance (3);
    // The first track's note is cut at the moment of the change, and nothing sounds until quarter
    // 1.
    EXPECT_EQ (takeTrace(), "+1@0 -1@0.25 +5@1 -5@2 +6@2 -6@3");
}

TEST_F (TabPlayerTest, BorrowsTheTunersAndTheLegatoWhilePlaying)
{
    const auto settings = [this]
    {
        std::vector<int> values;

        for (const auto index : { 0, 1, 2, 3 })
            values.push_back (parameters.getInt (Param::stringTuner + index));

        values.push_back (parameters.getInt (Param::bendRange));
        values.push_back (parameters.getInt (Param::autoLegato));
        return values;
    };

    // Drop D, and the same three semitones lower.
    for (const auto* tuning : { "26 33 38 43", "23 30 35 40" })
    {
        load (Score { .tracks = Score::track (tuning) }.bar ({}));
        set (Param::autoLegato, 2);
        play();
        // Only the lowest string departs from the usual intervals, so both tunings give -2 there
        // and 0 elsewhere; the shift common to all strings stays out of the tuners. Bend range and
        // legato become 12 and 0 while playing, and stopping must bring back 2 and 2.
        EXPECT_THAT (settings(), ElementsAre (-2, 0, 0, 0, 12, 0));
        set (Param::tabPlay, Param::off);
        EXPECT_THAT (settings(), ElementsAre (0, 0, 0, 0, 2, 2));
    }
}

TEST_F (TabPlayerTest, SwingAndHumanizationStayWithinTheirBounds)
{
    load (Score().bar (Score::Staff (40, { { { 0, 5 } } })));
    set (Param::tabSwing, 48);
    set (Param::tabVelocityHumanization, 10);
    set (Param::tabVelocityProportion, 50);
    play();
    // Forty quarters start in this time; stopping at 39.5 leaves room for the last one, at 39, to
    // come late.
    advance (39.5);

    std::set<double> velocities, offsets;

    for (int beat = 0; const auto& start : takeStarts())
    {
        velocities.insert (start.note.velocity);
        // The distance from the exact beat in 960ths of a quarter: a start at 3.05 for beat 3
        // gives 48, the largest allowed.
        offsets.insert (juce::roundToInt ((toQuarters (start) - beat++) * 960));
    }

    // More than five distinct values show that both really vary; the bounds alone would also hold
    // for a constant.
    EXPECT_GT (std::min (velocities.size(), offsets.size()), 5u);
    EXPECT_THAT (velocities, testing::Each (testing::DoubleNear (50, 10)));
    EXPECT_THAT (offsets, testing::Each (testing::DoubleNear (0, 48)));
}

const juce::String welcomePath =
    juce::File (ZEVRIN_TABS_DIR).getChildFile (QATabPlayer::welcomeFileName).getFullPathName();

TEST_F (TabPlayerTest, TheWelcomePiecePlaysThroughWithoutTheHeap)
{
    ASSERT_TRUE (player->loadTabFile (welcomePath));
    render (512);
    play();

    // Counting starts after loading, a first block and play(), so what these allocate does not
    // matter. The count is read before takeStarts().
    const AllocationCounter allocations;
    advance (16 * 4 - 0.1);
    EXPECT_TRUE (player->isPlaying());
    advance (0.2);
    EXPECT_EQ (allocations.getCount(), 0);
    EXPECT_FALSE (player->isPlaying());
    EXPECT_GT (takeStarts().size(), 100u);
}

TEST_F (TabPlayerTest, AnotherThreadMayLoadWhileItPlays)
{
    const auto other = save (makeFunkLine().write(), "Funk.gp5");
    std::atomic<bool> isLoading { true };

    std::thread loader (
        [&]
        {
            // EXPECT rather than ASSERT: a failed ASSERT would leave the lambda before the flag is
            // cleared, and the loop below would never end.
            for (int round = 0; round < 30; ++round)
                EXPECT_TRUE (player->reloadTabFile (round % 2 == 0 ? welcomePath : other));

            isLoading = false;
        });

    for (int block = 0; isLoading; ++block)
    {
        // The two songs differ in length, so some of these bars may not exist in the one loaded at
        // that moment; a refused jump is fine here.
        player->jumpTo (block % 13, 0);
        play();
        renderBlock (512);
        std::this_thread::yield();
    }

    loader.join();
    play();
    // Unlike the reloads above, this load has to switch playing off.
    ASSERT_TRUE (player->loadTabFile (other));
    EXPECT_FALSE (parameters.isOn (Param::tabPlay));
}

} // namespace
} // namespace zevrin
