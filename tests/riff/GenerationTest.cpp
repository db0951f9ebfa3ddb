/*
 * Builds small riffs in a fake context and checks the MIDI events generated from them: notes with
 * their keyswitches, and the values of controller lanes. Each test fills the fixture's context and
 * then turns the result into text or pairs, so that one comparison covers keys, order and timing
 * together. Notes go through GeneratedRiff and lanes through LaneCurve, both built afresh from the
 * context at each call, so a test can add to the riff between two checks.
 */
#include "riff/FakeRiffContext.h"
#include "riff/midi/GeneratedRiff.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

struct RiffGeneration : testing::Test
{
    /** Every note as "key@on-off", in the order of the note-ons. */
    std::string describeNotes() const
    {
        const auto events = GeneratedRiff::from (context.getRiff()).collectAllEvents();
        juce::StringArray notes;

        for (auto on = events.begin(); on != events.end(); ++on)
        {
            if (! on->isNote() || on->isNoteOff())
                continue;

            // An off belongs to the on whose tick it carries in noteOnTick, not merely to the
            // nearest one of its key. Key 100 may be struck at 2 and again at 99, and each on has
            // to find its own off.
            const auto off = std::find_if (on, events.end(),
                                           [&] (const RiffEvent& event) {
                                               return event.isNoteOff() && event.getKey() == on->getKey()
                                                      && event.noteOnTick == on->tick;
                                           });

            notes.add (juce::String (on->getKey()) + "@" + juce::String (on->tick) + "-"
                       + (off != events.end() ? juce::String (off->tick) : "never"));
        }

        return notes.joinIntoString (" ").toStdString();
    }

    /** Ticks and values. */
    std::vector<std::pair<int, int>> describeLane (int lane) const
    {
        std::vector<std::pair<int, int>> values;

        // A bend message carries 14 bits, the low seven first: bytes 0 and 64 give 64 << 7 = 8192,
        // the centre. The other lanes have their value in the third byte.
        for (const auto& event : LaneCurve (*context.getRiff().getLane (lane)).generateEvents())
            values.emplace_back (event.tick,
                                 lane == Lane::bend ? event.bytes[1] | event.bytes[2] << 7 : event.bytes[2]);

        return values;
    }

    FakeRiffContext context;
};

TEST_F (RiffGeneration, CrowdedNotesMakeRoomForTheirKeyswitchesAndStillEnd)
{
    addTone (context, 1, 0, { 0, 1 });
    addTone (context, 2, 0, { 1, 100 }, RiffArticulation::slap);
    addTone (context, 0, 1, { 200, 202 }, RiffArticulation::slap);
    addTone (context, 3, 0, { 300, 400 })->muted = true;

    // Keyswitches last 30 ticks and go one tick apart ahead of their note. The first note has no
    // room before 0, so 24 and 100 take ticks 0 and 1 and push key 40 to 2, where it still gets
    // one tick. String 0 has no select key, so key 36 needs just the 31 at 199. The muted tone
    // yields nothing.
    EXPECT_EQ (describeNotes(), "24@0-30 100@1-31 40@2-3 31@3-33 101@4-34 45@5-98 31@199-229 36@200-202");
}

TEST_F (RiffGeneration, ALegatoChainSendsEachKindOnceAndNoArticulationInside)
{
    addTone (context, 1, 0, { 0, 120 })->legato = LegatoKind::slide;
    addTone (context, 1, 2, { 100, 220 })->legato = LegatoKind::slide;
    addTone (context, 1, 4, { 200, 320 })->legato = LegatoKind::hammerOnPullOff;
    addTone (context, 1, 5, { 300, 402 })->legato = LegatoKind::slide;
    addTone (context, 1, 7, { 400, 500 });

    // Key 28 comes once for two slides in a row, and 29 comes at 290, ten ticks before the note it
    // leads into. The note of 300-402 overlaps the next by two ticks, too few for a legato: its
    // slide sends no 28, and the note at 400 gets a fresh 24.
    EXPECT_EQ (describeNotes(), "24@0-30 28@1-31 100@2-32 40@3-118 100@99-129 42@100-218 100@199-229 44@200-318 "
                                "29@290-320 100@299-329 45@300-400 24@398-428 100@399-429 47@400-498");
}

TEST_F (RiffGeneration, StringsThatSlideTogetherShareOneKeyswitch)
{
    for (const auto string : { 1, 2 })
    {
        addTone (context, string, 1, { 100, 220 })->legato = LegatoKind::slide;
        addTone (context, string, 3, { 200, 300 });
    }

    // The keys in front of the chord count back from 100: string 1 at 99, the slide at 98, the
    // articulation at 97. The select key of string 2 goes between the two notes, so key 46 begins
    // at 102.
    EXPECT_EQ (describeNotes(), "24@97-127 28@98-128 100@99-129 41@100-218 101@101-131 46@102-218 "
                                "100@199-229 43@200-298 101@201-231 48@202-298");
}

TEST_F (RiffGeneration, ALegatoNoteMakesTheNextNoteRestateItsArticulation)
{
    for (const auto begin : { 100, 200, 300 })
        addTone (context, 0, 0, { begin, begin + 100 });

    context.getRiff().addNote (context.createLegatoNote (LegatoType::slideOut, 90, { 250, 280 }));
    // The end lies before the begin. It has to come out as 500-500 rather than as an off ahead of
    // its on.
    context.getRiff().addNote (context.createFxNote (1, 90, { 500, 400 }));

    // The second note repeats no 24, but the slide-out's key 27 at 250 comes after it, so the
    // third note needs 24 again at 299.
    EXPECT_EQ (describeNotes(), "24@99-129 35@100-198 35@200-298 27@250-280 24@299-329 35@300-398 90@500-500");
}

TEST_F (RiffGeneration, LanesStartFromRestAndSnapTheBendToItsCentre)
{
    EXPECT_THAT (describeLane (Lane::bend), ElementsAre (Pair (0, 8192)));
    EXPECT_THAT (describeLane (Lane::modulation), ElementsAre (Pair (0, 0)));
    EXPECT_THAT (describeLane (Lane::volume), ElementsAre());

    addPoint (context, Lane::bend, 0, 100.0f, CurveType::curve);
    addPoint (context, Lane::bend, 20, -100.0f);
    addPoint (context, Lane::bend, 500, 0.4f);
    // 0.4 is near enough to rest to give exactly 8192. The curve over the first 20 ticks adds no
    // event between its two points.
    EXPECT_THAT (describeLane (Lane::bend), ElementsAre (Pair (0, 16383), Pair (20, 0), Pair (500, 8192)));

    addPoint (context, Lane::volume, 960, 64.0f);
    EXPECT_THAT (describeLane (Lane::volume), ElementsAre (Pair (0, 0), Pair (960, 64)));

    const LaneCurve volume (*context.getRiff().getLane (Lane::volume));
    // Before its first point the lane rests at 0. The tick of the point itself gives -1, and the
    // tick after it gives the point's value.
    EXPECT_THAT ((std::array { volume.getValueAt (959), volume.getValueAt (960), volume.getValueAt (961) }),
                 ElementsAre (0, -1, 64));
}

TEST_F (RiffGeneration, ACurveIsSampledInOrderWithoutRepeats)
{
    const auto start = addPoint (context, Lane::pan, 0, 0.0f, CurveType::curve);
    addPoint (context, Lane::pan, 960, 127.0f);
    start->shapeY = 0.0f;

    const auto values = describeLane (Lane::pan);
    EXPECT_THAT (values.size(), testing::AllOf (testing::Gt (50u), testing::Lt (97u)));

    for (size_t index = 1; index < values.size(); ++index)
        EXPECT_TRUE (values[index].first >= values[index - 1].first && values[index].second > values[index - 1].second)
            << index;

    // An eighth of 127 is 15.875, which has to give 15, not 16.
    EXPECT_EQ (LaneCurve (*context.getRiff().getLane (Lane::pan)).getValueAt (480), 15) << "an eighth of the way up";
}

TEST_F (RiffGeneration, ACurveBeforeTheStartLeavesOnlyTheValueItReachesThere)
{
    // Only a forged file has points before the start, where every event arrives at the same sample.
    for (const auto [first, highest] : { std::pair (-1000000, 1.0e6f), std::pair (-480, 127.0f) })
    {
        context.getRiff().getLane (Lane::pan)->clearPoints();
        addPoint (context, Lane::pan, first, highest, CurveType::curve);
        addPoint (context, Lane::pan, 480, 0.0f);

        const auto values = describeLane (Lane::pan);
        const auto inside = std::ranges::find_if (values, [] (auto event) { return event.first >= 0; });

        // Both of these carry ticks below 0; the events from 0 on come after them.
        ASSERT_EQ (std::distance (values.begin(), inside), 2) << "the point, and the value reached at the start";
        EXPECT_TRUE (std::ranges::is_sorted (values, {}, [] (auto event) { return event.first; }));
        EXPECT_EQ (values.back(), std::pair (480, 0));

        // Only this case starts at a value that a controller can send, so only here is the value
        // at the start compared: below 127, yet above the next sample.
        if (highest == 127.0f)
            EXPECT_THAT (values[1].second, testing::AllOf (testing::Lt (127), testing::Gt (inside->second)));
    }
}

} // namespace
} // namespace zevrin
