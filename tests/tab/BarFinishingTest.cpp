/*
 * Builds small bars from lists of note lengths, lets finishBar() work out what depends on a beat's
 * neighbours, and compares the swung lengths, beam groups and tuplet runs it leaves in the bar.
 * Layout is a second pass: layOutTrack() runs over a whole track whose bars makeBar() has already
 * finished.
 */
#include "tab/model/BarFinishing.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

using Ranges = std::vector<TabMeasure::BeatRange>;

constexpr TabDuration quarter { 4 }, eighth { 8 }, sixteenth { 16 };
constexpr TabDuration triplet { .value = 8, .tupletEnters = 3, .tupletTimes = 2 };
constexpr TabDuration quintuplet { .value = 16, .tupletEnters = 5, .tupletTimes = 4 };

TabMeasure makeBar (const std::vector<TabDuration>& durations, TabMeasureHeader header = { .timeSignature { quarter } })
{
    TabMeasure bar { .header = header };

    for (auto tick = header.start; const auto& duration : durations)
    {
        bar.beats.emplace_back (TabBeat { .start = tick }).voices[0] = { duration, { TabNoteEvent {} }, false };
        tick += duration.getTicks();
    }

    finishBar (bar);
    return bar;
}

TEST (TabDurationTest, DotsAndTupletsChangeTheLength)
{
    EXPECT_EQ ((TabDuration { 4, true }).getTicks(), 1440);
    EXPECT_EQ ((TabDuration { 4, false, true }).getTicks(), 1680);
    // With both flags set the single dot wins: 960 * 3 / 2 = 1440, not 1680.
    EXPECT_EQ ((TabDuration { 4, true, true }).getTicks(), 1440);
    EXPECT_EQ (triplet.getTicks(), 320);
}

TEST (BarFinishingTest, TripletFeelSwingsOnlyEvenPairsOnTheBeat)
{
    const auto lengthsOf = [] (TabTripletFeel feel)
    {
        std::vector<double> lengths;
        const auto bar = makeBar ({ eighth, eighth, sixteenth, sixteenth, eighth, eighth, quarter, eighth },
                                  { .timeSignature { quarter }, .tripletFeel = feel });

        for (const auto& beat : bar.beats)
            lengths.push_back (beat.getLengthInQuarters());

        return lengths;
    };

    EXPECT_THAT (lengthsOf (TabTripletFeel::sixteenths), testing::ElementsAre (.5, .5, .375, .125, .5, .5, 1, .5));
    // The eighths at 0 and 0.5 become 0.75 + 0.25. The one at 1.5 starts off the beat, the one at
    // 2 is followed by a quarter and the one at 3.5 has no partner, so they keep their length.
    EXPECT_THAT (lengthsOf (TabTripletFeel::eighths), testing::ElementsAre (.75, .25, .25, .25, .5, .5, 1, .5));
}

TEST (BarFinishingTest, BeamsFollowTheMeterAndTupletsFormRuns)
{
    // A range holds its first and last beat index, both included; the quarter at index 2 parts the
    // two groups.
    EXPECT_EQ (makeBar ({ eighth, eighth, quarter, eighth, eighth }).beamGroups, (Ranges { { 0, 1 }, { 3, 4 } }));
    EXPECT_EQ (makeBar (std::vector (6, eighth), { .timeSignature { eighth, 6 } }).beamGroups,
               (Ranges { { 0, 1 }, { 3, 4 } }));

    const auto bar =
        makeBar ({ triplet, triplet, triplet, quintuplet, quintuplet, quintuplet, quintuplet, quintuplet });
    EXPECT_EQ (bar.tupletRuns, (Ranges { { 0, 2 }, { 4, 7 } }));
    EXPECT_EQ (bar.beamGroups, (Ranges { { 0, 1 }, { 4, 5 }, { 6, 7 } }));
    EXPECT_EQ (bar.beats[7].beamGroupIndex, 2);
}

TEST (BarFinishingTest, LayoutLeavesRoomForRepeatsMetersAndMarks)
{
    TabTrack track;
    track.measures = { makeBar ({ { 2 }, quarter }, { .timeSignature { quarter }, .repeatStart = true }),
                       makeBar ({ { 1 } }), makeBar ({ eighth }, { .timeSignature { quarter, 3 }, .repeatCount = 1 }) };
    track.measures[0].beats[1].bend = true;
    layOutTrack (track);

    // Each sum continues from the one before: 56 + 23 + 21 + 6 = 106, then 106 + 20 + 25 + 40 =
    // 191. A changed spacing early in the track therefore moves the numbers after it.
    EXPECT_EQ (track.measures[0].beats[0].layoutX, 56);
    EXPECT_EQ (track.measures[1].layoutX, 56 + 23 + 21 + 6);
    EXPECT_EQ (track.measures[2].beats[0].layoutX, 106 + 20 + 25 + 40);
    EXPECT_EQ (track.layoutWidth, 191 + 19 + 8 + 8);
}

} // namespace
} // namespace zevrin
