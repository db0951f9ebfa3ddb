/*
 * Builds tab files in memory, binary ones with Binary and XML ones with Score, and passes their
 * bytes through readTab(). Tests of valid files use the read() overloads, which turn an error into
 * an exception, and compare the song as text from describe() or field by field through beatOf().
 * Tests of refused files call readTab() themselves and look at its error text. The container tests
 * go one layer lower and write compressed bits by hand.
 */
#include "support/TabFiles.h"
#include "tab/readers/Containers.h"
#include "tab/readers/TabReader.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

using namespace TabFiles;
using testing::ElementsAre;
using testing::HasSubstr;
using Points = std::vector<TabBendPoint>;

// Throws the reader's error when there is no song, so a test fails with that text and never has to
// check for null. The song is moved out of the result.
TabSong read (const Bytes& bytes, const char* extension)
{
    auto [song, error] = readTab (bytes, extension);

    if (song == nullptr)
        throw std::runtime_error (error.toStdString());

    return std::move (*song);
}

// The extension is "gp5" for every version, since the version text inside the file chooses the
// reader.
TabSong read (const Binary& file)
{
    return read (file.write(), "gp5");
}

TabSong read (const Score& score)
{
    return read (zip (bytesOf (score.toXml())), "gp");
}

// Uses at(), so a missing bar or beat throws instead of reading past the end. The reference points
// into the song: a temporary song may be used only within the same expression.
const TabBeat& beatOf (const TabSong& song, size_t bar, size_t beat, size_t track = 0)
{
    return song.tracks.at (track).measures.at (bar).beats.at (beat);
}

/** Each bar as "string:fret" for every note and "-" for a rest, then its length in ticks. */
std::vector<std::string> describe (const TabTrack& track)
{
    std::vector<std::string> bars;

    for (const auto& bar : track.measures)
    {
        juce::String text;
        auto ticks = 0;

        for (const auto& beat : bar.beats)
        {
            for (const auto& note : beat.getNotes())
                text << note.string << ":" << note.fret << " ";

            // A beat without notes still adds its ticks, so rests and empty bars show up in the
            // total.
            text << (beat.getNotes().empty() ? "- " : "");
            ticks += beat.getDuration().getTicks();
        }

        bars.push_back ((text + juce::String (ticks)).toStdString());
    }

    return bars;
}

//==============================================================================
struct BinaryReaderTest : testing::TestWithParam<int>
{
    Binary file { .version = GetParam() };
};

INSTANTIATE_TEST_SUITE_P (Versions, BinaryReaderTest, testing::Values (300, 406, 500, 510));

TEST_P (BinaryReaderTest, ReadsASongAndRefusesEveryTruncationOfIt)
{
    // Before version 4 a note's effects begin with one flag byte, later with two. The second bend
    // point lies at an absurd position, 1'000'000'000, and has to come out at 1200, the end of the
    // range.
    const auto bend = (file.version < 400 ? Bytes { 1 } : Bytes { 1, 0 }) + Bytes { 1 } + int32 (100) + int32 (2)
                      + Bytes (9) + int32 (1'000'000'000) + int32 (100) + Bytes { 0 };
    const auto thirteenth = Bytes { 0x60, 2, 2 } + int32 (13) + Bytes { 0 };

    file.title = juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9t\xc3\xa9"), 30);
    file.bar ({ file.note (4, 3), file.note (1, 7, 1, bend) }).bar ({ file.tie (4), file.tie (2), thirteenth });
    const auto song = read (file);

    EXPECT_EQ (getDisplayText (song.title), file.title);
    EXPECT_EQ (getDisplayText (song.tracks.at (0).name), "Bass");
    EXPECT_EQ (song.tempo, 125);
    // The last beat is a sixteenth, 13 in the time of 8: 240 * 8 / 13 = 147.69, cut to 147. With
    // the two tied quarters the bar lasts 960 + 960 + 147 = 2067.
    EXPECT_THAT (describe (song.tracks[0]), ElementsAre ("4:3 1:7 1440", "4:3 2:0 - 2067"));
    // The tie on string 4 finds the note of the bar before, takes its fret 3 and marks it as its
    // origin. String 2 has no earlier note, so its tie becomes fret 0 with origin -1.
    EXPECT_TRUE (beatOf (song, 0, 0).getNotes()[0].isTieOrigin);
    EXPECT_EQ (beatOf (song, 1, 0).getNotes()[0].tieOriginMeasure, 0);
    EXPECT_EQ (beatOf (song, 1, 1).getNotes()[0].tieOriginMeasure, -1);
    EXPECT_EQ (beatOf (song, 0, 1).getNotes()[0].effect.bendPoints, (Points { { 0, 0 }, { 1200, 4 } }));

    const auto bytes = file.write();

    // Tries each length from nothing to one byte short of the whole file; the first that yields a
    // song ends the test.
    for (size_t size = 0; size < bytes.size(); ++size)
        ASSERT_EQ (readTab (std::span (bytes).first (size), "gp5").song, nullptr) << size;
}

TEST_P (BinaryReaderTest, AnEmptyBarLastsItsTimeSignature)
{
    const auto placeholder = Bytes { 0x40, 0, 0, 0 };
    file.bar ({ placeholder }).bar ({}, Bytes { 3, 5, 8 } + Bytes (file.version >= 500 ? 6 : 0));
    // A single beat marked empty fills its 4/4 bar, 4 * 960 = 3840, and a bar with no beats at all
    // lasts its 5/8, 5 * 480 = 2400.
    EXPECT_THAT (describe (read (file).tracks[0]), ElementsAre ("- 3840", "- 2400"));
}

TEST_P (BinaryReaderTest, RefusesWhatNoScoreHolds)
{
    // Adds the bar to a copy of the file, so no case sees the bars of another.
    const auto errorOf = [this] (const std::vector<Bytes>& beats, const Bytes& header = {})
    { return readTab (Binary (file).bar (beats, header).write(), "gp5").error.toStdString(); };

    // The count of bend points is INT_MAX with no points behind it; the error has to name the
    // count itself.
    const auto endlessBend = (file.version < 400 ? Bytes { 1 } : Bytes { 1, 0 }) + Bytes (5) + int32 (INT_MAX);

    // 500 beats at fret 24 are the most that is accepted; the next lines go one beat and one fret
    // further.
    EXPECT_EQ (errorOf (std::vector (500, file.note (1, 24))), "");
    EXPECT_THAT (errorOf (std::vector (501, file.note (1, 24))), HasSubstr ("load tab failed: too many beats"));
    EXPECT_THAT (errorOf ({ file.note (1, 25) }), HasSubstr ("above 24"));
    EXPECT_THAT (errorOf ({ file.note (1, 0, -3) }), HasSubstr ("note value"));
    EXPECT_THAT (errorOf ({ file.note (1, 0, 0, endlessBend) }), HasSubstr ("count"));
    EXPECT_THAT (errorOf ({}, { 3, 4, 0 }), HasSubstr ("time signature"));
}

TEST (BinaryFormatTest, TheVersionTextChoosesTheReader)
{
    const auto isReadAs = [] (const char* text, int version)
    {
        auto bytes = Binary { .version = version }.bar ({}).write();
        // Overwrites only the version text and leaves the body in the layout of the given version,
        // so a song comes out only if the text leads to the matching reader. The extension passed
        // below is wrong on purpose and must not decide.
        std::ranges::copy (bytesOf (text), bytes.begin() + 20);
        return readTab (bytes, "GPX").song != nullptr;
    };

    EXPECT_TRUE (isReadAs ("L4.06", 406));
    EXPECT_TRUE (isReadAs ("v4.00", 406));
    EXPECT_TRUE (isReadAs ("v5.21", 510));
    EXPECT_FALSE (isReadAs ("v2.21", 300));
}

// Each of these fields is followed by a note, which is only found if the field had the right size.
TEST (BinaryFormatTest, OptionalFieldsKeepTheStreamAligned)
{
    Binary three { .version = 300 }, four { .version = 406 }, five;
    const auto frets = int32 (1) + Bytes (28);
    // The byte before the name gives its length, 2, so the chord is called "C7" and the rest of
    // the fixed-size field is skipped.
    const auto chord = Bytes (17) + Bytes { 2 } + bytesOf ("C75-11+A") + Bytes (13 + 4) + frets + Bytes (32);
    const auto mix = Bytes (17) + Bytes { 9, 255, 255, 255, 255, 255 } + int32 (1) + Bytes (1) + int32 (90)
                     + Bytes { 0, 0, 1, 1, 0 } + int32 (1) + Bytes (1) + int32 (1) + Bytes (1);

    three.bar ({ Bytes { 8, 0, 0x20, 0 } + int32 (-100) + Bytes { 0 }, three.note (1, 9) });
    four.bar ({ four.note (1, 5, 0, { 0, 0x10, 3 }), four.note (1, 9) });
    five.bar ({ Bytes { 0x12, 0 } + chord + mix + Bytes { 0x40, 0x21, 1, 5 } + Bytes (9), five.note (1, 9) },
              Bytes { 0x73, 4, 4 } + int32 (2) + Bytes { 1, 'A', 0, 0, 0, 0, 255, 0, 4, 4, 4, 4, 2, 1 });

    for (const auto& file : { three, four, five })
        EXPECT_EQ (beatOf (read (file), 0, 1).getNotes().at (0).fret, 9) << file.version;

    // Version 3 stores only the depth of the dip; the reader makes three points of it, down to -4
    // in the middle and back to 0.
    EXPECT_EQ (beatOf (read (three), 0, 0).tremoloBarPoints, (Points { { 0, 0 }, { 600, -4 }, { 1200, 0 } }));
    EXPECT_EQ (beatOf (read (four), 0, 0).harmonicType, TabHarmonic::tapped);

    // Kept in a variable because the header reference below points into it.
    const auto song = read (five);
    const auto& header = song.tracks[0].measures[0].header;
    EXPECT_EQ (getDisplayText (beatOf (song, 0, 0).chord.name), "C7");
    EXPECT_EQ (std::tuple (header.alternateEndings, header.keySignature, header.tempo, header.tripletFeel),
               std::tuple (2u, 8, 90, TabTripletFeel::eighths));
}

TEST (BinaryFormatTest, AnOldEndingServesThePassesThatHaveNoneYet)
{
    // The endings are written as the numbers 2 and 3 but read as a set of bits, one per pass.
    // Ending 2 covers passes 1 and 2, 1 + 2 = 3; ending 3 gets only pass 3, which is 4, because
    // the first two are taken.
    const auto song = read (Binary { .version = 406 }.bar ({}).bar ({}, { 0x18, 2, 2 }).bar ({}, { 0x10, 3 }));
    EXPECT_EQ (song.measureHeaders[1].alternateEndings, 3u);
    EXPECT_EQ (song.measureHeaders[2].alternateEndings, 4u);
}

TEST (BinaryFormatTest, TheSecondVoiceTakesNoTimeAndHoldsNoNoteOfTheFirst)
{
    Binary file;
    file.bar ({ file.note (1, 1, -1), file.note (1, 2, -1) }, {}, { file.note (1, 8), file.tie (1) });
    const auto song = read (file.bar ({ file.tie (1) }));

    // The second voice adds neither notes nor time to the first bar. The tie in the next bar
    // continues fret 2 of the first voice, not fret 8 of the second.
    EXPECT_THAT (describe (song.tracks[0]), ElementsAre ("1:1 1:2 3840", "1:2 960"));
    // The second voice's tie on string 1 must not claim the first voice's note as its origin.
    EXPECT_FALSE (beatOf (song, 0, 0).getNotes()[0].isTieOrigin);
}

TEST (TabStringsTest, FiveAndSixStringsKeepTheirMiddleFourAndSevenAreNotPlayed)
{
    const std::vector pitches { 23, 28, 33, 38, 43, 48, 53 };

    for (const auto count : { 5, 6, 7 })
    {
        // Takes the lowest pitches, highest first: for five strings 43, 38, 33, 28, 23. Binary
        // files number strings from the highest, hence count - string below, while Score lists
        // them from the lowest.
        Binary file { .tuning { pitches.rend() - count, pitches.rend() } };
        std::vector<Bytes> beats;
        Score::Staff staff;
        juce::String tuning;

        for (int string = 0; string < count; ++string)
        {
            beats.push_back (file.note (count - string, string));
            staff.push_back ({ { { string, string } } });
            tuning << pitches[static_cast<size_t> (string)] << " ";
        }

        for (const auto& song :
             { read (file.bar (beats)), read (Score { .tracks = Score::track (tuning) }.bar (staff)) })
        {
            ASSERT_EQ (song.isPlayableTrack (0), count != 7);

            if (count != 7)
            {
                // Each string plays one quarter, with its index from the lowest as the fret. The
                // low B, and on six strings also the top string, is dropped, but its beat stays as
                // a rest: 5 * 960 = 4800 and 6 * 960 = 5760.
                EXPECT_EQ (describe (song.tracks[0])[0],
                           count == 5 ? "- 4:1 3:2 2:3 1:4 4800" : "- 4:1 3:2 2:3 1:4 - 5760");
                EXPECT_THAT (song.tracks[0].strings.front(), testing::FieldsAre (1, 43));
                EXPECT_THAT (song.tracks[0].strings.back(), testing::FieldsAre (4, 28));
            }
        }
    }
}

//==============================================================================
TEST (ScoreReaderTest, BarsFindTheirTracksByIdAndEmptyOnesKeepTheirPlace)
{
    // The first track has two staves and the second has one, so each bar below lists three. Only
    // the first staff of a track is read: frets 2 and 3 must not appear, and fret 4 must reach the
    // second track.
    Score score { .tracks = Score::track ("28 33 38 43", 2) + Score::track ("28 33 38 43") };
    const auto playing = [] (int fret) { return Score::Staff { { { { 0, fret } } } }; };

    score.barOfStaves ({ playing (1), playing (2), {} }, "<Time>6/8</Time><Section/>");
    score.barOfStaves ({ {}, playing (3), playing (4) },
                       "<Repeat end='TRUE' count='3'/><AlternateEndings>1 3</AlternateEndings>");
    const auto song = read (score);

    EXPECT_THAT (describe (song.tracks.at (0)), ElementsAre ("4:1 960", "- 3840"));
    EXPECT_THAT (describe (song.tracks.at (1)), ElementsAre ("- 2880", "4:4 960"));
    EXPECT_TRUE (song.measureHeaders[0].markerName.isNotEmpty());
    // The file counts all passes, the header only the repeats after the first: 3 becomes 2. The
    // endings "1 3" set the bits 1 + 4 = 5.
    EXPECT_EQ (song.tracks[1].measures[1].header.repeatCount, 2);
    EXPECT_EQ (song.tracks[1].measures[1].header.alternateEndings, 5u);
}

// The second number is the note that the tempo counts: 80 dotted quarters are 80 * 1.5 = 120
// quarters, and 67.5 halves are 135. Without it the tempo already counts quarters.
TEST (ScoreReaderTest, TheTempoIsInQuarterNotes)
{
    for (const auto& [written, tempo] :
         { std::pair { "90 2", 90 }, { "90", 90 }, { "80 3", 120 }, { "67.5 4", 135 }, { "", 120 } })
        EXPECT_EQ (read (Score { .tempo = written }).getPlaybackTempo(), tempo) << written;
}

TEST (ScoreReaderTest, ForeignTextElsewhereLeavesTheTitleAlone)
{
    const auto title = juce::String::fromUTF8 ("F\xc3\xbcr \xe4\xbd\x8e");
    // Cuts off the closing root tag, so that a page can be added before it is written again. The
    // page holds a doctype that is mere text inside CDATA and the first two bytes of a three-byte
    // character; neither may spoil the title or stop the reading.
    const auto xml = Score { .title = title }.toXml().upToLastOccurrenceOf ("</", false, false);
    const auto rest = bytesOf ("<Page><![CDATA[<!DOCTYPE HTML>") + Bytes { 0xe4, 0xbd } + bytesOf ("]]></Page></GPIF>");

    EXPECT_EQ (getDisplayText (read (zip (bytesOf (xml) + rest), "gp").title), title);
}

TEST (ScoreReaderTest, ReadsTechniquesFromBothContainers)
{
    const auto bend = Score::property ("Bended") + Score::property ("BendOriginValue", "Float", 0)
                      + Score::property ("BendMiddleValue", "Float", 300)
                      + Score::property ("BendDestinationValue", "Float", 150);
    Score score;
    // The first and last beats are grace notes, which take no time. The first passes its fret 3
    // and its velocity to the note after it; the last has no note to follow and disappears, so
    // three quarters remain, 2880 ticks.
    score.bar ({ { { { 1, 3 } }, "", "<GraceNotes/><Dynamic>P</Dynamic>" },
                 { { { 1, 5, bend, "<LetRing/><Tie origin='true'/>" } } },
                 { { { 1, 5, Score::property ("Slide", "Flags", 17), "<Tie destination='true'/>" } } },
                 { { { 2, 2, "", "<Trill>42</Trill>" } } },
                 { { { 1, 3 } }, "", "<GraceNotes/>" } });

    // The padding makes the document longer than one 4096-byte sector, so the gpx container has to
    // join several.
    const auto xml = bytesOf (score.toXml() + juce::String::repeatedString (" ", 5000));

    for (const auto& song : { read (zip (xml), "gp"), read (container (xml), "gpx") })
    {
        const auto effectOf = [&] (size_t beat) { return beatOf (song, 0, beat).getNotes().at (0).effect; };

        EXPECT_THAT (describe (song.tracks.at (0)), ElementsAre ("3:5 3:5 2:2 2880"));
        EXPECT_EQ (std::tuple (effectOf (0).graceFret, effectOf (0).graceVelocity), std::tuple (3, 50));
        // Bend values are divided by 25: 300 becomes 12 and 150 becomes 6, at the middle and the
        // end of the range.
        EXPECT_EQ (effectOf (0).bendPoints, (Points { { 0, 0 }, { 600, 12 }, { 1200, 6 } }));
        EXPECT_TRUE (effectOf (1).letRing);
        EXPECT_EQ (effectOf (1).slideType, TabSlide::inFromBelow);
        // The trill is written as a pitch: 42 on the string tuned to 38 is fret 4.
        EXPECT_EQ (effectOf (2).trillFret, 4);
    }
}

TEST (ScoreReaderTest, RefusesDangerousDocuments)
{
    const auto errorOf = [] (const juce::String& xml)
    { return readTab (zip (bytesOf (xml)), "gp").error.toStdString(); };
    const auto tuplet = [] (const juce::String& ratio) {
        return Score().bar ({ { {}, "<PrimaryTuplet " + ratio + "/>" } }).toXml();
    };

    // Notes, beats and bars are referred to by id, so a short document can stand for 100 * 500 *
    // 1000 = 50 million notes. The reader has to stop at a limit while it expands them.
    auto multiplied = Score().bar ({ { { { 0, 0 } } } });
    multiplied.beats = "<Beat id='2'><Notes>" + juce::String::repeatedString ("1 ", 100) + "</Notes></Beat>";
    multiplied.voices = "<Voice id='3'><Beats>" + juce::String::repeatedString ("2 ", 500) + "</Beats></Voice>";
    multiplied.masterBars = juce::String::repeatedString (multiplied.masterBars, 1000);

    EXPECT_THAT (errorOf (multiplied.toXml()), HasSubstr ("too many notes"));
    EXPECT_THAT (errorOf (Score().bar ({}, "<Time>4/0</Time>").toXml()), HasSubstr ("time signature"));
    EXPECT_THAT (errorOf (tuplet ("num='0'")), HasSubstr ("tuplet"));
    EXPECT_THAT (errorOf (tuplet ("den='-2'")), HasSubstr ("tuplet"));
    EXPECT_THAT (errorOf ("<!DOCTYPE a [<!ENTITY b 'c'>]>" + Score().toXml()), HasSubstr ("XML"));
    EXPECT_THAT (errorOf (juce::String::repeatedString ("<a>", 100'000)), HasSubstr ("XML"));
}

//==============================================================================
TEST (ContainerTest, ACopyIsNoLongerThanItsOffset)
{
    // A 0 starts plain bytes, a 1 a copy. The first group gives ABC; "1 0000" is a copy with
    // fields of no bits and adds nothing. "1 0011 110 101" has fields of three bits, lowest bit
    // first: offset 3 and length 5, cut to 3, so ABC comes again. The last group adds D.
    const auto file = compressed (7, "0 11 01000001 01000010 01000011  1 0000  1 0011 110 101  0 10 01000100");
    EXPECT_EQ (decompressBcfz (std::span (file).subspan (4)), bytesOf ("ABCABCD"));
}

TEST (ContainerTest, RefusesBombsAndLoops)
{
    const auto errorOf = [] (const Bytes& bytes, const char* extension = "gpx")
    { return readTab (bytes, extension).error.toStdString(); };

    // One byte, doubled to 16 KiB, then copied over and over.
    std::string bomb = "0 10 01000001";

    // Offset and length are both 2 to the power of the step, up to 16384. The 4986 steps from 14
    // on each add 16 KiB, so about 22 KB of input would grow to some 80 MB.
    for (size_t step = 0; step < 5000; ++step)
    {
        auto size = std::string (15, '0');
        size[std::min<size_t> (step, 14)] = '1';
        bomb += "1 1111" + size + size;
    }

    EXPECT_THAT (errorOf (compressed (INT_MAX, bomb)), HasSubstr ("expands too far"));
    // A copy from three bytes back when nothing has been written yet.
    EXPECT_THAT (errorOf (compressed (9, "1 0010 11 11")), HasSubstr ("damaged"));
    EXPECT_THAT (errorOf (zip (Bytes (maxTabBytes + 1, ' ')), "gp"), HasSubstr ("expands too far"));
    EXPECT_THAT (errorOf (zip (bytesOf (Score().toXml()), "content/score.gpif"), "gp"), HasSubstr ("no score"));

    for (const auto sector : { 1, 2, INT_MAX, -1 })
    {
        auto file = container (bytesOf (Score().toXml()));
        // Replaces a sector number 148 bytes into sector 2, counted after the four leading bytes.
        // The value 2 makes that sector refer to itself, and INT_MAX and -1 lie outside the file.
        std::ranges::copy (int32 (sector), file.begin() + 4 + 2 * 4096 + 148);
        EXPECT_NE (errorOf (file), "") << sector;
    }
}

} // namespace
} // namespace zevrin
