/*
 * Checks reading and writing of riff files by parsing small XML texts into a riff and comparing
 * the resulting notes, lane points and settings. Most tests go through the fixture, which wraps
 * attributes and children in a Riff element and reads them into the riff of its fake context.
 * Writing is covered by a byte-for-byte round trip and by one full expected text. Other tests
 * cover older versions, several extensions, out-of-range values and the clean flag after a save.
 * Reads within a test share one riff, so the expectations rely on a read replacing what the last
 * one left.
 */
#include "riff/io/RiffFile.h"

#include "riff/RiffRig.h"
#include "riff/midi/GeneratedRiff.h"
#include "support/UserFolders.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct RiffFile : testing::Test
{
    // The pieces must join into well-formed XML, since the parse result is dereferenced at once.
    // The extension matters because it helps decide which string an ID stands for.
    void read (const juce::String& attributes, const juce::String& children, const juce::String& extension = ".ruvex")
    {
        readRiffXml (riff, context, *juce::parseXML ("<Riff " + attributes + ">" + children + "</Riff>"), extension);
    }

    static juce::String onString (int id, const juce::String& notes)
    {
        // IDs run against the string index: in a five-string .ruvex file the index is 5 - ID, so
        // ID 4 is string 1 and ID 5 is string 0.
        return "<String ID='" + juce::String (id) + "'>" + notes + "</String>";
    }

    RiffNoteList getNotes() const { return riff.collectNotes (true, false, true); }

    std::vector<TickRange> getSpans() const
    {
        std::vector<TickRange> spans;
        std::ranges::transform (getNotes(), std::back_inserter (spans), &QARiffNote::getSpan);
        return spans;
    }

    // Values are rounded so that tests can compare whole numbers: 20 percent vibrato is 25.4 of
    // 127 and shows up as 25.
    std::vector<std::pair<int, int>> getPoints (int lane) const
    {
        std::vector<std::pair<int, int>> points;

        for (const auto& point : riff.getLane (lane)->getPoints())
            points.emplace_back (point->tick, juce::roundToInt (point->value));

        return points;
    }

    FakeRiffContext context;
    RiffData& riff = context.getRiff();
};

// The same seed fills the riff the same way on each run. Adding or moving a draw changes the
// values drawn after it.
void fillAtRandom (RiffContext& context, juce::Random random)
{
    auto& riff = context.getRiff();
    riff.category = random.nextInt (13);
    riff.key = random.nextInt (24);
    // The shift is 0 to 3, which gives the denominators 2, 4, 8 and 16.
    riff.timeSignature = { 1 + random.nextInt (12), 2 << random.nextInt (4) };
    riff.quantize = random.nextInt (14);
    riff.loopRange = { 480, 960 };
    riff.laneView = { { 66, Lane::velocity, 0, 128, 3 }, { false, true, true, false, true }, 3 };

    for (int index = 0; index < 60; ++index)
    {
        // Few distinct ticks, so that ties are common.
        const auto begin = random.nextInt (20) * 120, velocity = random.nextInt (128), string = random.nextInt (5);
        // The added 1 keeps a span from being empty.
        const TickRange span { begin, begin + 1 + random.nextInt (500) };
        const auto articulation = context.articulationForVelocity (3 + random.nextInt (9), velocity);

        const auto tone =
            addTone (context, string, random.nextInt (context.maxFret (string) + 1), span, articulation, velocity);
        tone->legato = random.nextInt (3);
        tone->muted = random.nextBool();
        riff.addNote (context.createFxNote (random.nextInt (9), velocity, span));
        riff.addNote (context.createLegatoNote (random.nextInt (2), velocity, span));

        const auto point = addPoint (context, random.nextInt (Lane::count), begin, random.nextFloat() * 100.0f,
                                     CurveType { random.nextInt (2) });
        point->shapeX = random.nextFloat();

        const auto block = context.createChordBlock (0, 0, span);
        // The remainder stays below userChordType, so the loop itself sets no chord of that type.
        block->chord.set (random.nextInt (12), index % userChordType, random.nextInt (12));
        riff.addChordBlock (block);
    }

    // One chord is set from pitches instead of root and type; these are four neighbouring
    // semitones.
    riff.getChordBlocks().front()->chord.identify ({ 48, 49, 50, 51 });
}

TEST_F (RiffFile, WritingWhatWasReadChangesNoByte)
{
    for (int seed = 0; seed < 10; ++seed)
    {
        // The riff is reused for ten seeds, so the elements of the previous seed have to go first.
        // The randomly drawn settings are overwritten anyway.
        riff.clearElements();
        fillAtRandom (context, juce::Random (seed));
        const auto text = createRiffXml (riff)->toString();

        // A fresh object for each seed: a value the reader failed to restore can't be left over
        // from an earlier pass.
        RiffData reloaded;
        readRiffXml (reloaded, context, *juce::parseXML (text), ".ruvex");
        ASSERT_EQ (createRiffXml (reloaded)->toString().toStdString(), text.toStdString());
    }
}

TEST_F (RiffFile, HasAFixedLayout)
{
    riff.tempo = 97.5f;
    addTone (context, 1, 3, { 0, 480 }, RiffArticulation::palmMute);
    addPoint (context, Lane::modulation, 5, 64.0f, CurveType::curve);
    // Added before the FX note and beginning earlier, yet expected after it in the text, so the
    // order of these elements follows neither insertion nor time.
    riff.addNote (context.createLegatoNote (LegatoType::buzz, 70, { 1, 2 }));
    riff.addNote (context.createFxNote (2, 80, { 3, 4 }));
    riff.addChordBlock (context.createChordBlock (6, 2, { 0, 960 }));

    // Quotes are swapped so that the expected text needs no escapes. Its NoteID 43 is string 1,
    // open at 40, plus fret 3.
    EXPECT_EQ (
        createRiffXml (riff)
            ->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
            .replaceCharacter ('"', '\'')
            .toStdString(),
        "<Riff Author='Quelto Audio' Category='Rock' Measures='16' Time-Signature='4/4' Quantize='1/16' Tempo='97.5' "
        "Type='Riff' Rating='0' numStr='5' Inst='ZVR' Ver='2.1' PPQBase='480' loopMode='false' loopStart='0' "
        "loopEnd='0' Key='C' ccName-0='Bend' ccVisibility-0='1' ccName-1='1.Mod' ccVisibility-1='1' "
        "ccName-3='64.Hold' ccVisibility-3='1' ccName-4='7.Volume' ccVisibility-4='1' ccAtTop=''>"
        "<Chord ChordType='5' RootNote='D' Extension='null' Alteration='null' Begin='0' End='960' BassNote='D'>"
        "<Note ID='50'/><Note ID='57'/></Chord>"
        "<String ID='4'><Note Velocity='100' Off-Velocity='65' Begin='0' End='480' Articulation='PM' Fret='3' "
        "NoteID='43' Legato='No Legato' Muted='False'/></String>"
        "<Note FX='1' Velocity='80' Begin='3' End='4' Articulation='String Slap' Muted='False'/>"
        "<Note Leg='1' Velocity='70' Begin='1' End='2' LegType='BZ' Muted='False'/>"
        "<cc-1.Mod><p tick='5' value='64.0' curveType='curve' curvePointTickProp='0.5' curvePointValueProp='0.5'/>"
        "</cc-1.Mod></Riff>");
}

TEST_F (RiffFile, PlacesNotesFromAnySource)
{
    struct Case
    {
        const char *extension, *header;
        int id;
        const char* note;
        int string, pitch; // string -1: left out
    };

    // The expected pitches below put open string 1 at 38 with this tuning, where the layout test
    // has it at 40.
    context.tuning[0] = 38;

    // Frets too high for the string drop by octaves until they fit: 30 becomes 18, and 47 becomes
    // 11 because 23 is still too high. With numStr 6 the index is 6 - ID, so ID 2 is string 4,
    // while ID 1 would be string 5 and is left out. On string 0, fret 2 is pitch 37 and stays, but
    // fret 4 is pitch 39, which string 1 can play from its open 38, so the note moves there.
    const Case cases[] {
        { ".ruvex", "", 3, "Fret='30'", 2, 45 + 18 },
        { ".ruvex", "", 3, "Fret='47'", 2, 45 + 11 },
        { ".RUVEX", "", 3, "", 2, 45 },
        { ".ruvex", "Inst='ZQT'", 3, "", 4, 55 },
        { ".ruvex", "numStr='6'", 2, "", 4, 55 },
        { ".ruvex", "numStr='6'", 1, "", -1, 0 },
        { ".tolq", "", 6, "", 1, 38 },
        { ".wilto", "", 1, "", 3, 50 },
        { ".xml", "", 3, "", -1, 0 },
        { ".ruvex", "", 5, "Fret='2'", 0, 37 },
        { ".ruvex", "", 5, "Fret='4'", 1, 39 },
        { ".ruvex", "", 3, "Articulation='NH' Fret='5'", 2, 57 },
        { ".ruvex", "", 1, "Articulation='NH' NoteID='57'", 3, 57 },
        { ".ruvex", "", 1, "Articulation='NH' NoteID='75'", -1, 0 },
    };

    for (const auto& [extension, header, id, note, string, pitch] : cases)
    {
        read ("Ver='2.1' " + juce::String (header), onString (id, "<Note End='10' " + juce::String (note) + "/>"),
              extension);
        const auto notes = getNotes();

        // An omitted note is turned into the pair (-1, 0), so that both outcomes go through one
        // comparison.
        EXPECT_EQ (notes.empty() ? std::pair (-1, 0) : std::pair (notes[0]->string, notes[0]->getPitch()),
                   std::pair (string, pitch))
            << extension << " " << header << " " << id << " " << note;
    }
}

TEST_F (RiffFile, VersionOneCountsInGridSteps)
{
    // Begin and End count steps from 1, with End included, so 1 to 4 is four steps. An eighth is
    // 240 ticks and gives 960; as a triplet it is 160 and gives 640. Four 1/32 steps are 240
    // ticks, halved by the percentage to 120. The unusable 1/0 falls back to 120 ticks a step.
    const std::tuple<const char*, const char*, int, int> cases[] {
        { "Time-Signature='4/4' Quantize='1/8'", "", 960, 2 },
        { "Time-Signature='4/4Tri' Quantize='1/8'", "", 640, 2 },
        { "Time-Signature='4/4' Quantize='1/32' Ver='10.1'", "Duration-Percentage='50'", 120, 1 },
        { "Quantize='1/0'", "", 480, 1 },
    };

    for (const auto& [header, note, end, measures] : cases)
    {
        read (header,
              "<Measure>" + onString (4, "<Note Begin='1' End='4' " + juce::String (note) + "/>") + "</Measure>");
        EXPECT_THAT (getSpans(), ElementsAre (TickRange { 0, end })) << header;
        EXPECT_EQ (riff.measures, measures) << header;
    }

    read ("Time-Signature='3/4tri' Quantize='1/16'", onString (4, "<Note Begin='1' End='8' Legato='1/4 Slide Out'/>"
                                                                  "<Note Begin='9' End='10' Legato='Yes'/>"
                                                                  "<Note Begin='11' End='12' Legato='No Legato'/>"));
    // The steps are 120 ticks here, not triplets. Three notes give four spans: the slide out adds
    // one that starts at 720, the last quarter of the first note. The note with Legato='Yes' would
    // end at 1200 but runs to 1220, overlapping its successor, which therefore follows legato.
    EXPECT_THAT (getSpans(), ElementsAre (TickRange { 0, 960 }, TickRange { 720, 800 }, TickRange { 960, 1220 },
                                          TickRange { 1200, 1440 }));
    EXPECT_TRUE (getNotes().back()->asTone()->followsLegato());
}

TEST_F (RiffFile, OlderBendsVibratosAndPedalsBecomePoints)
{
    read ("Ver='2.0'", onString (4, "<Note Begin='0' End='480' Vibrato-Percentage='100'/>"
                                    "<Note Begin='240' End='960' Vibrato-Type='Vib Rate 1/8' Vibrato-Percentage='20'/>"
                                    "<Note Begin='1000' End='1040' Vibrato-Type='NV' Vibrato-Percentage='20' "
                                    "Bend-Type='Bend'><P Position='0' Value='0'/><P Position='0.5' Value='3'/></Note>")
                           + "<Note Sus='1' Begin='5' End='50'/><cc-7.Volume><p tick='1'/></cc-7.Volume>");

    // The first note's vibrato sets no zero at its end because the second note has taken over by
    // then. The return to 0 falls on 959, the last tick inside the span, and the NV note adds
    // nothing.
    EXPECT_THAT (getPoints (Lane::modulation), ElementsAre (Pair (0, 127), Pair (240, 25), Pair (959, 0)));
    // Position 0.5 of a 40-tick note is tick 1020, and value 3 on a scale of 4 becomes 75.
    EXPECT_THAT (getPoints (Lane::bend),
                 ElementsAre (Pair (1000, 0), Pair (1010, 25), Pair (1020, 75), Pair (1039, 0)));
    EXPECT_THAT (getPoints (Lane::hold), ElementsAre (Pair (5, 0), Pair (50, 0)));
    // The file's volume point has a tick but no value, and is dropped.
    EXPECT_THAT (getPoints (Lane::volume), IsEmpty());
}

TEST_F (RiffFile, AnOlderBendCostsPointsForHowFarItGoesNotForHowLongItTakes)
{
    const auto bendingNote = [] (juce::String attributes) {
        return "<Note " + attributes
               + " Bend-Type='Bend'><P Position='0' Value='0'/><P Position='1' Value='4'/></Note>";
    };
    const auto longestRiff = maxRiffMeasures * 4 * ticksPerQuarter;

    juce::String everyString;
    for (int id = 1; id <= 4; ++id)
        everyString += onString (id, bendingNote ("Begin='0' End='" + juce::String (longestRiff) + "'"));

    // Each note climbs through the lane's hundred steps, one point a step, and comes back to rest at its end.
    read ("Ver='2.0'", everyString);
    // Values 0 to 99 plus the final return to 0 make 101 points a note.
    const auto points = getPoints (Lane::bend);
    EXPECT_EQ (points.size(), 4 * 101u);
    EXPECT_EQ (std::ranges::max (points, {}, [] (const auto& point) { return point.second; }).second, 99);
    EXPECT_EQ (points.back(), std::pair (longestRiff - 1, 0));

    // Forty notes of a few bytes each once asked for a million points, and took seconds to load and to save.
    juce::String forged;
    for (int note = 0; note < 40; ++note)
        forged += bendingNote ("Begin='1' End='100' Duration-Percentage='10000'");

    // A note of 100 steps at 120 ticks, stretched a hundredfold, would last 1200000 ticks, so a
    // cost per tick would far exceed this bound.
    read ("Ver='1.0' Quantize='1/16'", "<Measure>" + onString (4, forged) + "</Measure>");
    EXPECT_LE (getPoints (Lane::bend).size(), 40 * 101u);
}

TEST_F (RiffFile, HostileValuesAreDefaultedOrLeftOut)
{
    const auto children = onString (4, "<Note Begin='-2147483648' End='99999999999'/><Note Begin='nan' End='1e99'/>"
                                       "<Note Begin='1' End='9' Fret='-2147483648' Velocity='-7'/>"
                                       "<Note Begin='1' End='9' Fret='2147483647' Duration-Percentage='2147483647'/>"
                                       "<Note Begin='1' End='130000' Bend-Type='Bend' Vibrato-Percentage='999999999'>"
                                       "<P Position='0' Value='-5'/><P Position='1' Value='4'/></Note>")
                          + "<cc-Bend><p tick='-16777216' value='-3e38' curveType='curve' curvePointTickProp='9'/>"
                            "<p tick='16777216' value='3e38'/><p value='inf'/><p tick='2147483647'/></cc-Bend>"
                            "<Chord ChordType='user' Begin='0' End='5'><Note ID='2147483647'/><Note ID='0'/></Chord>";

    // The same children go through each version, since versions differ in how they read positions,
    // bends and vibrato.
    for (const auto* version : { "1.0", "2.0", "2.1" })
    {
        read ("Measures='99999999999' Time-Signature='4/2048' Tempo='0' Quantize='/' Ver='" + juce::String (version)
                  + "'",
              children);

        EXPECT_EQ (std::tuple (riff.measures, riff.timeSignature, riff.tempo),
                   std::tuple (256, TimeSignature {}, 120.0f));
        // Each also accepts an empty list, so a bad note may be either repaired or dropped.
        EXPECT_THAT (getSpans(),
                     testing::Each (testing::Truly ([] (TickRange span) { return isStorableTick (span.end); })));
        EXPECT_FALSE (createRiffXml (riff)->toString().contains ("nan"));

        for (const auto& [number, lane] : GeneratedRiff::from (riff).lanes)
            EXPECT_TRUE (std::ranges::is_sorted (lane->events, {}, &RiffEvent::tick)) << version;
    }

    // Outside the loop, this sees only the last read, version 2.1. Two points remain although the
    // input lists four.
    EXPECT_EQ (riff.getLane (Lane::bend)->getPoints().size(), 2u);
}

TEST (RiffSaving, StaysInItsFolderAndIsCleanOnlyAfterSuccess)
{
    // Declared before the rig so that it is destroyed after it.
    const ScopedUserFolders folders;
    RiffRig rig;
    rig.load (juce::String (fourNoteRiff).replace ("\"Four\"", "\"../Four**\""));
    auto& riff = rig.phrasor.getRiff();
    // The name loses its asterisks but keeps the "../"; the file name checked below has neither.
    EXPECT_EQ (riff.name, "../Four");

    // Cleared first, so that a true flag afterwards can only come from the save.
    riff.setClean (false);
    ASSERT_TRUE (rig.phrasor.saveRiffFile());
    EXPECT_TRUE (riff.isClean());
    const auto file = getLocalAppInfo().getRiffFolder().getChildFile ("Four.ruvex");
    EXPECT_TRUE (file.existsAsFile());

    riff.setClean (false);
    // With the path set to the file just written, the save is expected to fail and leave the riff
    // unclean.
    riff.path = file;
    EXPECT_FALSE (rig.phrasor.saveRiffFile() || riff.isClean());
}

} // namespace
} // namespace zevrin
