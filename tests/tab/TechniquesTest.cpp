/*
 * Checks how written techniques become played notes, first live and then in the exported MIDI
 * file. The live tests build a short score, play it and compare traces, articulations, velocities
 * or the pitch bend parameter. The export tests write a file, read it back and compare keys and
 * ticks, at 480 ticks a quarter. In both, times follow from the note values, so a changed length
 * moves the numbers expected after it.
 */
#include "tab/TabRig.h"

namespace zevrin
{
namespace
{

using namespace TabFiles;
using testing::ElementsAre;

const juce::String quarter = "<NoteValue>Quarter</NoteValue>", sixteenth = "<NoteValue>16th</NoteValue>";

// The flags passed below each set a single bit, and each stands for a different kind of slide.
juce::String slide (int flags)
{
    return Score::property ("Slide", "Flags", flags);
}

// Middle and destination are equal, so the bend rises or falls to the value and then holds it.
juce::String bendTo (int value)
{
    return Score::property ("Bended") + Score::property ("BendOriginValue", "Float", 0)
           + Score::property ("BendMiddleValue", "Float", value)
           + Score::property ("BendDestinationValue", "Float", value);
}

struct TabTechniqueTest : TabRig
{
    void perform (const Score::Staff& beats, int capo = 0)
    {
        // The empty second bar keeps the song going after the beats under test, and 3.9 quarters
        // stop just short of it.
        load (Score { .tracks = Score::track ("28 33 38 43", 1, capo) }.bar (beats).bar ({}));
        play();
        advance (3.9);
    }

    // Takes the ends along with the starts, so a trace taken afterwards would lack both.
    std::vector<int> takeFromStarts (int NotePart::*field)
    {
        std::vector<int> values;

        for (const auto& start : takeStarts())
            values.push_back (start.note.*field);

        return values;
    }
};

TEST_F (TabTechniqueTest, NotesStartAndEndWhereTheirTechniquesSay)
{
    // Let ring: the first note ends at 2, where its own string is struck again, while the second
    // sounds on past its quarter to the rest at 3. Trill: the tuplet makes the sixteenth 0.25 * 7
    // / 4 = 0.4375 quarters long, which cuts the fourth note short at 0.438; the 40 is a key, fret
    // 7 on a string tuned to 33. The upward slide normally begins at 0.6, but in a plain sixteenth
    // it begins at 0.225 and ends with the beat at 0.25.
    const std::tuple<const char*, Score::Staff, const char*> cases[] {
        { "tie",
          { { { { 1, 5, "", "<Tie origin='true'/>" } } }, { { { 1, 5, "", "<Tie destination='true'/>" } } } },
          "+5@0 -5@2" },
        { "let ring",
          { { { { 1, 5, "", "<LetRing/>" } } }, { { { 2, 7, "", "<LetRing/>" } } }, { { { 1, 3 } } }, {} },
          "+5@0 +7@1 -5@2 +3@2 -7@3 -3@3" },
        { "grace note", { { { { 1, 3 } }, "", "<GraceNotes/>" }, { { { 1, 5 } } } }, "+3@0 -3@0.063 +5@0.063 -5@1" },
        { "slide from above", { { { { 1, 20, slide (32) } } } }, "+22@0 -22@0.1 +20@0.1 -20@1" },
        { "slide upwards", { { { { 1, 5, slide (8) } } } }, "+5@0 -5@0.6 +9@0.6 -9@0.7" },
        { "slide upwards, cut short",
          { { { { 1, 5, slide (8) } }, sixteenth }, {} },
          "+5@0 -5@0.225 +9@0.225 -9@0.25" },
        { "trill",
          { { { { 1, 5, "", "<Trill>40</Trill>" } }, sixteenth + "<PrimaryTuplet num='4' den='7'/>" }, {} },
          "+5@0 -5@0.125 +7@0.125 -7@0.25 +5@0.25 -5@0.375 +7@0.375 -7@0.438" },
        { "out of reach", { { { { 1, 23 } } }, { { { 1, -1 } } } }, "" },
    };

    for (const auto& [name, beats, trace] : cases)
    {
        perform (beats);
        EXPECT_EQ (takeTrace(), trace) << name;
    }

    // The capo adds two frets: 21 becomes 23 and is left out, 20 becomes 22 and is still played.
    perform ({ { { { 1, 21 } } }, { { { 1, 20 } } } }, 2);
    EXPECT_EQ (takeTrace(), "+22@1 -22@2");

    // At 50 the half note lasts one quarter instead of two, but the palm-muted note keeps its full
    // length. The setting stays in force, so this case has to come after the table.
    set (Param::tabDuration, 50);
    perform ({ { { { 1, 5 } }, "<NoteValue>Half</NoteValue>" }, { { { 1, 7, Score::property ("PalmMuted") } } } });
    EXPECT_EQ (takeTrace(), "+5@0 -5@1 +7@2 -7@3");
}

TEST_F (TabTechniqueTest, TechniquesChooseTheirSamples)
{
    using namespace Articulation;
    const auto beatWith = [] (const char* property) -> Score::Beat
    {
        return { { { 1, 7 } },
                 quarter,
                 "<Dynamic>F</Dynamic><Properties>" + Score::property (property) + "</Properties>" };
    };

    // A technique may show on a later start than the one it is written on: the hammer-on and the
    // slide with flag 2 change the sample of the next note, and flag 4 adds a second start of its
    // own. The last case has two beats but one start, since the natural harmonic at fret 4 is not
    // played.
    const std::pair<Score::Staff, std::vector<int>> cases[] {
        // A palm mute halves the velocity, which takes it down to the layer of the dead notes.
        { { { { { 1, 5, Score::property ("PalmMuted") } } }, { { { 1, 5 } } } }, { deadNote.on (1), sustain.on (1) } },
        { { { { { 1, 5, Score::property ("HopoOrigin") } } }, { { { 1, 7 } } } }, { sustain.on (1), hammerOn.on (1) } },
        { { { { { 1, 7, slide (2) } } }, { { { 1, 5 } } } }, { sustain.on (1), slideDown.on (1) } },
        { { { { { 1, 7, slide (16) } } } }, { slideIn.on (1) } },
        { { { { { 1, 7, slide (4) } } } }, { sustain.on (1), slideOut.on (1) } },
        { { beatWith ("Slapped"), beatWith ("Popped") }, { slap.on (1), pop.on (1) } },
        { { { { { 1, 7, Score::property ("HarmonicType", "HType", "Natural") } } },
            { { { 1, 4, Score::property ("HarmonicType", "HType", "Natural") } } } },
          { harmonic.on (1) } },
    };

    for (const auto& [beats, articulations] : cases)
    {
        perform (beats);
        EXPECT_EQ (takeFromStarts (&NotePart::articulation), articulations);
    }
}

TEST_F (TabTechniqueTest, TremoloPickingFollowsItsPatternAndEndsWithItsBeatEvenInALoop)
{
    // The tuplet stretches the beat to 1.1 quarters. Strokes 0.25 apart fit five times, at 0 to
    // 1.0, and the loop then starts the pattern again with 100 at 1.1.
    load (Score().bar ({ { { { 1, 5 } },
                           quarter + "<PrimaryTuplet num='10' den='11'/>",
                           "<Dynamic>F</Dynamic><Tremolo>1/4</Tremolo>" } }));
    set (Param::tabLoop, Param::on);
    play();
    // Lies between the tenth stroke at 2.1 and the next round at 2.2.
    advance (2.15);
    EXPECT_THAT (takeFromStarts (&NotePart::velocity), ElementsAre (100, 60, 50, 40, 50, 100, 60, 50, 40, 50));
}

TEST_F (TabTechniqueTest, BendsFollowTheSameCurveUpAndDown)
{
    // Middle and destination are both -100, so the dive has the same shape as bendTo (-100) but is
    // written on the beat instead of the note.
    const auto dive = "<Whammy middleValue='-100' middleOffset1='50' middleOffset2='50' destinationValue='-100' "
                      "destinationOffset='100'/>";

    for (const auto& [beat, sign] : { std::pair { Score::Beat { { { 1, 5, bendTo (100) } } }, 1.0 },
                                      { { { { 1, 5, bendTo (-100) } } }, -1.0 },
                                      { { { { 1, 5 } }, quarter, dive }, -1.0 } })
    {
        load (Score().bar ({ beat, { { { 1, 3 } } } }));
        play();
        // At 0.255 quarters the bend has covered about a third of its way (0.0525 of 0.1667). The
        // next check, at 0.995, finds it complete just before the beat ends, and the last one
        // falls in the following note, where it must be back at exactly zero.
        advance (306.0 / 1200);
        EXPECT_NEAR (parameters.getParameterValue (Param::pitchBend), sign * 0.0525, 0.0001);
        advance (0.74);
        EXPECT_NEAR (parameters.getParameterValue (Param::pitchBend), sign * 0.1667, 0.0001);
        advance (0.1);
        EXPECT_EQ (parameters.getParameterValue (Param::pitchBend), 0.0f);
    }
}

//==============================================================================
struct TabExportTest : TabRig
{
    juce::MidiMessageSequence exportEvents()
    {
        juce::FileInputStream stream (juce::File (player->exportToFile (QAFileExporter::Mode::midi)));
        juce::MidiFile file;

        // Without matching note-offs added by the reader, the events are those that the file
        // holds, and their times stay in ticks.
        EXPECT_TRUE (file.readFrom (stream, false));
        EXPECT_EQ (file.getTimeFormat(), 480);
        return *file.getTrack (0);
    }

    /** "+key@tick" and "-key@tick" for the keys in a range. */
    std::string exportKeys (int lowest, int highest)
    {
        juce::StringArray trace;

        for (const auto events = exportEvents(); const auto* event : events)
            if (const auto& m = event->message;
                m.isNoteOnOrOff() && m.getNoteNumber() >= lowest && m.getNoteNumber() <= highest)
                trace.add ((m.isNoteOn() ? "+" : "-") + juce::String (m.getNoteNumber()) + "@"
                           + juce::String (juce::roundToInt (m.getTimeStamp())));

        return trace.joinIntoString (" ").toStdString();
    }
};

TEST_F (TabExportTest, WritesThePitchesThatThePlayerPlays)
{
    // Nothing is loaded yet, so there is no file to name.
    EXPECT_EQ (player->exportToFile (QAFileExporter::Mode::midi), "");
    load (makeFunkLine());

    std::vector<juce::String> metaEvents;
    size_t index = 0;

    for (const auto events = exportEvents(); const auto* event : events)
    {
        const auto& message = event->message;

        if (message.isMetaEvent())
            metaEvents.push_back (juce::String::toHexString (message.getRawData(), message.getRawDataSize()));

        // The range leaves out the keyswitches, which lie below and above the notes.
        if (message.isNoteOn() && message.getNoteNumber() >= 35 && message.getNoteNumber() <= 77)
        {
            EXPECT_EQ (message.getNoteNumber(), funkPitches.at (index));
            // A note at the very start moves to tick 1, because its keyswitches need tick 0.
            EXPECT_EQ (message.getTimeStamp(), std::max (1.0, funkQuarters.at (index++) * 480));
        }
    }

    EXPECT_EQ (index, funkPitches.size());
    EXPECT_THAT (metaEvents, ElementsAre ("ff 51 03 07 53 00", "ff 58 04 04 02 01 60", "ff 2f 00"));
}

TEST_F (TabExportTest, KeyswitchesLeadTheirNotes)
{
    load (Score().bar ({ { { { 0, 0 } } }, { { { 1, 2 }, { 3, 4 } } } }));
    EXPECT_EQ (exportKeys (0, 34), "+24@0 -24@60");
    // Keys are 12 above the tuning plus the fret: string 0 open is 28 + 12 = 40. Each note follows
    // the keyswitch for its string by one tick, so the chord due at 480 is spread out: 103 at 479,
    // 59 at 480, 101 at 481, 47 at 482.
    EXPECT_EQ (exportKeys (35, 127), "+100@0 +40@1 -100@60 -40@478 +103@479 +59@480 +101@481 +47@482 -103@539 "
                                     "-101@539 -47@958 -59@958");

    // A hammer-on overlaps its target, and the way back to sustain waits for the note after that.
    load (Score().bar ({ { { { 0, 3, Score::property ("HopoOrigin") } } }, { { { 0, 5 } } }, { { { 0, 7 } } } }));
    // Key 43 sounds until 500, 20 ticks into its target at 480, and 24 returns at 959, one tick
    // before the third note.
    EXPECT_EQ (exportKeys (0, 77), "+29@0 +43@1 -29@60 +45@480 -43@500 -45@958 +24@959 +47@960 -24@1019 -47@1438");
}

TEST_F (TabExportTest, LetsNotesRingAndLeavesOutWhatCannotBePlayed)
{
    const auto natural = Score::property ("HarmonicType", "HType", "Natural");
    load (Score().bar ({ { { { 0, 3, "", "<LetRing/>" } } },
                         { { { 3, 23 }, { 2, -1 } } },
                         { { { 0, 4, natural } } },
                         { { { 0, 7, natural } } } }));
    // The first note rings to 1438, two ticks before its string is played again. The harmonic at
    // fret 4 lies on the same string at 960 but is left out, so it does not end the ringing.
    EXPECT_EQ (exportKeys (35, 99), "+43@1 -43@1438 +47@1440 -47@1918");
}

TEST_F (TabExportTest, BendsStayOnTheWheelAndReturnToItsCentre)
{
    // From the centre at 8192, a value of 50 goes half of the way to the top, 8192 + 4096 = 12288.
    // Values of 300 and -300 would pass the ends of the wheel and stop at 16383 and 0.
    for (const auto& [value, extreme] : { std::pair { 50, 12288 }, { 300, 16383 }, { -50, 4096 }, { -300, 0 } })
    {
        load (Score().bar ({ { { { 1, 5, bendTo (value) } } } }));
        std::vector<int> wheel;

        for (const auto events = exportEvents(); const auto* event : events)
            if (event->message.isPitchWheel())
                wheel.push_back (event->message.getPitchWheelValue());

        ASSERT_EQ (wheel.size(), 151u);
        EXPECT_NEAR (wheel[149], extreme, 1);
        // The last event puts the wheel back, so that the bend does not carry over to later notes.
        EXPECT_EQ (wheel[150], 8192);
    }
}

TEST_F (TabExportTest, TheFileStaysInItsFolderAndGoesWithThePlayer)
{
    load (Score { .title = "../x" }.bar ({}));
    const juce::File file (player->exportToFile (QAFileExporter::Mode::midi));
    // The path in the title is dropped, so the file cannot land outside its folder.
    EXPECT_EQ (file, juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("ZVR/x.mid"));

    juce::MidiFile target;
    // Given a target, the export fills it and returns the title unchanged instead of a file's
    // path.
    EXPECT_EQ (player->exportToFile (QAFileExporter::Mode::midi, &target), "../x");
    EXPECT_EQ (target.getNumTracks(), 1);

    load (Score { .title = "Taken" }.bar ({}));
    // A folder of the same name stands in the way, so the file cannot be written and the export
    // returns empty text.
    file.getSiblingFile ("Taken.mid").createDirectory();
    EXPECT_EQ (player->exportToFile (QAFileExporter::Mode::midi), "");

    EXPECT_TRUE (file.existsAsFile());
    // The exported file outlasts later loads and exports, and goes only when the player does.
    player.reset();
    EXPECT_FALSE (file.exists());
}

} // namespace
} // namespace zevrin
