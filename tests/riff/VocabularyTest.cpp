/*
 * Pins down the small value rules that riffs are built on: meters, grids and positions in ticks,
 * keyswitches, lane names, scales and chords. The tests mostly call free functions or small value
 * types with literal input. Those on time also use a fake context, which holds the meter and the
 * grid.
 */
#include "riff/FakeRiffContext.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

using testing::ElementsAre;

TEST (RiffTime, ReadsMetersAndGrids)
{
    // Text after the denominator is ignored, and a lone number serves as both halves, so "2" reads
    // as 2/2.
    EXPECT_EQ (parseTimeSignature ("6/8"), (TimeSignature { 6, 8 }));
    EXPECT_EQ (parseTimeSignature ("3/4Tri"), (TimeSignature { 3, 4 }));
    EXPECT_EQ (parseTimeSignature ("2"), (TimeSignature { 2, 2 }));

    EXPECT_TRUE (isValidTimeSignature (7, 8));

    // The denominators fail as no power of two (6), too small (1) or too large (2048); the
    // numerators 0 and 256 fail too.
    for (const auto& [numerator, denominator] : { std::pair { 4, 6 }, { 0, 4 }, { 4, 1 }, { 4, 2048 }, { 256, 4 } })
        EXPECT_FALSE (isValidTimeSignature (numerator, denominator)) << numerator << "/" << denominator;

    // An index outside the table, such as 99, falls back to 120 ticks, the same grid as index 4.
    for (const auto& [index, ticks] :
         { std::pair { 0, 1920 }, { 4, 120 }, { 7, 15 }, { 10, 160 }, { 13, 20 }, { 99, 120 } })
        EXPECT_EQ (getQuantizeGrid (index).ticks, ticks) << index;

    // A range that ends before it begins collapses onto its start, and an empty one adds nothing:
    // joining { 5, 9 } with {} must not stretch it back to 0.
    EXPECT_EQ (uniteTickRanges ({}, { 200, 100 }), (TickRange { 200, 200 }));
    EXPECT_EQ (uniteTickRanges ({ 5, 9 }, {}), (TickRange { 5, 9 }));
    EXPECT_EQ (uniteTickRanges ({ 5, 9 }, { 0, 7 }), (TickRange { 0, 9 }));
}

TEST (RiffTime, SnapsToTheGridAndToAGroove)
{
    FakeRiffContext context;
    // The grid starts at 120 ticks. Its exact middle, 60, goes forward, unlike the middle between
    // two groove positions below.
    EXPECT_EQ (context.snapToGrid (59), 0);
    EXPECT_EQ (context.snapToGrid (60), 120);
    EXPECT_EQ (context.ceilToGrid (121), 240);
    EXPECT_EQ (context.floorToGrid (239), 120);

    // A full groove delays every second step by a third of a step: 120 becomes 160 and 360 becomes
    // 400. The pattern repeats after 480 ticks, so 480 and 640 are neighbours and their middle is
    // 560.
    const auto groove = context.makeGroovePositions (100);
    EXPECT_THAT (groove, ElementsAre (0, 160, 240, 400, 480));
    EXPECT_EQ (context.snapToGrid (480 + 80, groove), 480) << "the exact middle goes back";
    EXPECT_EQ (context.snapToGrid (480 + 81, groove), 640);
    EXPECT_EQ (context.snapToGrid (479, groove), 480);

    context.setQuantize (2);
    EXPECT_TRUE (context.makeGroovePositions (50).empty());
}

TEST (RiffTime, PositionsSurviveTheirText)
{
    FakeRiffContext context;
    context.setTimeSignature ({ 6, 8 }, true);
    // Reading the flag clears it, so one change is reported once.
    EXPECT_TRUE (context.consumeTimeSignatureChanged());
    EXPECT_FALSE (context.consumeTimeSignatureChanged());

    // In 6/8 a beat is 240 ticks and a bar 1440. The remaining 125 is one step of 120 and 5 ticks,
    // which gives "2.5" at the end: bar, beat and step count from 1, ticks from 0.
    EXPECT_EQ (context.tickToPosition (1440 + 2 * 240 + 125).toString(), "2.3.2.5");

    for (int tick = 0; tick < 5000; tick += 37)
        EXPECT_EQ (context.parsePosition (context.tickToPosition (tick).toString()), tick);

    // 4294967297 is 2^32 + 1, which would pass for bar 1 if it wrapped to 32 bits.
    for (const auto* text : { "1.1.1", "0.1.1.0", "257.1.1.0", "4294967297.1.1.0", "" })
        EXPECT_FALSE (context.parsePosition (text)) << text;
}

TEST (RiffKeys, VelocityChoosesBetweenArticulationsThatShareAKeyswitch)
{
    using namespace RiffArticulation;
    // The last argument is the threshold. A velocity equal to it still chooses the softer
    // articulation: 63 gives the dead note, 64 the palm mute.
    EXPECT_EQ (articulationForVelocity (palmMute, 64, 63), palmMute);
    EXPECT_EQ (articulationForVelocity (palmMute, 63, 63), deadNote);
    EXPECT_EQ (articulationForVelocity (sustain, 126, 63), accent);
    EXPECT_EQ (articulationForKeyswitch (33, 40, 63), deadPop);
    EXPECT_EQ (velocityForArticulation (slap, 10, 63), 68);
    EXPECT_EQ (velocityForArticulation (deadSlap, 100, 63), 58);
    EXPECT_EQ (velocityForArticulation (sustain, 127, 63), 80);

    // Whatever velocity comes in, the adjusted one must lead back to the same articulation through
    // its keyswitch. The values lie on both sides of the threshold and near the top.
    for (int articulation = 0; articulation < count; ++articulation)
        for (const auto velocity : { 1, 63, 64, 125, 126 })
            EXPECT_EQ (articulationForKeyswitch (keyswitchForArticulation (articulation),
                                                 velocityForArticulation (articulation, velocity, 63), 63),
                       articulation);
}

TEST (RiffNames, LanesHaveNamesAndTags)
{
    EXPECT_EQ (getLaneName (Lane::velocity), "Velocity");
    EXPECT_EQ (getLaneName (66), "65.Porta On/Off");
    EXPECT_EQ (getLaneTag (66), "65.PortaOnOff");
    EXPECT_EQ (findLaneByTag ("Bend"), Lane::bend);
    EXPECT_EQ (findLaneByTag (""), Lane::velocity);
}

TEST (DiceScale, FollowsItsRootAndRecognisesItsRows)
{
    DiceScale scale;
    const auto members = [&]
    {
        std::vector<int> found;

        for (int pitch = 0; pitch < 12; ++pitch)
            if (scale.isInScale (pitch))
                found.push_back (pitch);

        return found;
    };

    scale.setScale (34);
    scale.setRoot (2);
    EXPECT_THAT (members(), ElementsAre (1, 2, 4, 6, 7, 9, 11));

    scale.setScale (38);
    scale.identifyScale();
    EXPECT_EQ (scale.getScaleIndex(), 37) << "the first of two equal rows";

    // The mask is indexed by pitch, not by distance from the root. With the root at 2, pitches 2
    // and 3 are the root and the semitone above it; moving the root to 11 carries them to 11 and
    // 0.
    scale.getMask() = { false, false, true, true };
    scale.identifyScale();
    EXPECT_EQ (scale.getScaleIndex(), DiceScale::userScale);
    scale.setRoot (11);
    EXPECT_THAT (members(), ElementsAre (0, 11));
}

TEST (Chord, IsVoicedNamedAndRecognised)
{
    EXPECT_THAT (Chord().getNotes(), ElementsAre (48, 52, 55));
    // Root 11 is voiced from 47, below the 48 of root 0, not from 59.
    EXPECT_THAT (Chord (11, 25).getNotes(), ElementsAre (47, 51, 54, 58, 68));
    EXPECT_THAT (Chord (0, 9).getNotes(), ElementsAre (48));
    EXPECT_TRUE (Chord (0, 77).getNotes().empty());
    EXPECT_EQ (findChordRow (1, 0, 4), 32);
    EXPECT_EQ (findChordRow (0, 4, 9), userChordType);

    Chord chord;
    chord.set (1, 4, 4);
    EXPECT_EQ (chord.getName(), "C#m7/E");

    // One chord however it is voiced; another root, bass or type is another chord.
    Chord same, other;
    same.set (1, 4, 4, { 40, 49, 52, 56, 59 });
    EXPECT_TRUE (same.isSameChord (chord) && ! same.hasSameNotes (chord));

    // Each row differs from the chord in one value only: root, then type, then bass.
    for (const auto [root, type, bass] : { std::array { 2, 4, 4 }, { 1, 1, 4 }, { 1, 4, 1 } })
    {
        other.set (root, type, bass);
        EXPECT_FALSE (other.isSameChord (chord)) << other.getName();
    }

    // The lowest note weighs in the choice: A, C and E are "Am" above A but "C6" above C. Pitches
    // that fit no type keep the lowest as root and become a user chord.
    const std::pair<std::vector<int>, const char*> cases[] {
        { { 48, 60 }, "C5" },      { { 45, 48, 52 }, "Am" }, { { 48, 52, 57 }, "C6" },
        { { 43, 48, 52 }, "C/G" }, { { 62 }, "DUser" },      { { 48, 49, 50, 51 }, "CUser" }
    };

    for (const auto& [pitches, name] : cases)
    {
        chord.identify (pitches);
        EXPECT_EQ (chord.getName(), name);
        EXPECT_EQ (chord.getNotes(), pitches);
    }
}

TEST (Chord, ANewBassLeadsTheNotesAndOnlyTheOldBassNoteGivesWay)
{
    using Notes = std::vector<int>;
    constexpr int c = 0, e = 4, g = 7, a = 9, bassOctave = 36;

    struct Case
    {
        const char* what;
        Notes notes;
        int root, oldBass, newBass;
        Notes voiced;
    };

    // A bass other than the root is a note of its own at bassOctave plus its class, so e is 40 and
    // g is 43. Only a note at exactly that pitch is taken out as the old bass: 52 is also an e,
    // but stays. A bass equal to the root adds no note.
    const Case cases[] {
        { "to a bass", { 48, 52, 55 }, c, c, e, { 40, 48, 52, 55 } },
        { "back to the root", { 40, 48, 52, 55 }, c, e, c, { 48, 52, 55 } },
        { "bass to bass", { 40, 48, 52, 55 }, c, e, g, { 43, 48, 52, 55 } },
        { "unchanged", { 40, 48, 52, 55 }, c, e, e, { 40, 48, 52, 55 } },
        { "revoiced without the bass, to another", { 48, 51, 55 }, c, e, g, { 43, 48, 51, 55 } },
        { "revoiced without the bass, to the root", { 48, 51, 55 }, c, e, c, { 48, 51, 55 } },
        { "old bass a class but not the bass note", { 52, 55, 60 }, c, e, a, { 45, 52, 55, 60 } },
        { "a chord with no notes", {}, c, c, g, { 43 } },
        { "the bass its only note, back to the root", { 43 }, c, g, c, {} },
    };

    for (const auto& [what, notes, root, oldBass, newBass, voiced] : cases)
        EXPECT_EQ (voiceNewBass (notes, root, oldBass, newBass, bassOctave), voiced) << what;
}

} // namespace
} // namespace zevrin
