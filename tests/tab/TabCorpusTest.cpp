/*
 * Reads the tab files of a folder that an environment variable names and holds each result against
 * the entry of the same name in expected.json. The test collects the names, check() turns each
 * into a verdict, and compareSong() and compareTrack() return the first difference as text. Both
 * sides' notes are first reduced to ListedNote on a four-string numbering, then match() compares
 * them bar by bar. A refused file can pass too, if the expected data explains the refusal.
 */
#include "tab/readers/TabReader.h"

#include <gtest/gtest.h>

#include <regex>

// Holds the readers against a folder of real files, whose expected.json says what another reader finds in each.
namespace zevrin
{
namespace
{

// The form to which both sides are reduced. String 1 is the highest and 4 the lowest; isKept()
// drops notes on other strings.
struct ListedNote
{
    int string, fret;
    bool isLooseTie = false; // it continues nothing nearby, so another reader may take it for a note of its own
};

using Notes = std::vector<ListedNote>;

const juce::Array<juce::var>& itemsOf (const juce::var& list)
{
    // Stands in for a missing property, so callers can loop without a check. Otherwise the result
    // refers into `list`, which must outlive it.
    static const juce::Array<juce::var> none;
    return list.isArray() ? *list.getArray() : none;
}

/** The string that stands for one which is counted from the lowest of `count`. */
int toTabString (int string, int count)
{
    // Four strings turn 0..3 into 4..1. Of five, the lowest gives 5 and is dropped by isKept(); of
    // six, the lowest gives 5 and the highest 0, so the middle four remain. The formula is its own
    // inverse, which compareTrack() uses to get from a string number back to an index.
    return count - string - (count == 6 ? 1 : 0);
}

bool isKept (const ListedNote& note)
{
    return note.string >= 1 && note.string <= 4 && note.fret >= 0;
}

/** The untied notes of the first voice, by bar and beat. */
std::vector<std::vector<Notes>> listNotes (const TabTrack& track, int lowestFret)
{
    constexpr size_t reachOfATie = 3; // bars
    std::map<int, size_t> lastBarOfString;
    std::vector<std::vector<Notes>> bars;

    for (const auto& measure : track.measures)
    {
        auto& bar = bars.emplace_back();

        for (const auto& beat : measure.beats)
        {
            auto& notes = bar.emplace_back();

            for (const auto& note : beat.getNotes())
            {
                // bars.size() numbers the current bar from 1, which leaves 0 for a string not used
                // yet. Tied notes renew the entry too, so a long chain of ties stays attached.
                // After a note in bar 1, a tie in bar 4 is not loose (4 - 1 = 3), but one in bar 5
                // is.
                const auto lastBar = std::exchange (lastBarOfString[note.string], bars.size());
                const auto isLoose = note.isTied && (lastBar == 0 || bars.size() - lastBar > reachOfATie);

                // With a lowest fret of 0, fret -1 becomes 0 and is kept; with -1 it stays
                // negative and isKept() rejects it.
                if (const ListedNote listed { note.string, std::max (lowestFret, note.fret), isLoose };
                    isKept (listed) && (isLoose || ! note.isTied))
                    notes.push_back (listed);
            }
        }
    }

    return bars;
}

/** The same by bar alone, since expected.json does not number its beats. */
std::vector<Notes> listNotes (const juce::var& track, int numBars, int lowestFret)
{
    std::vector<Notes> bars (static_cast<size_t> (numBars));

    for (const auto& note : itemsOf (track["notes"]))
    {
        const int bar = note[0], voice = note[1], string = note[2], fret = note[3];
        const ListedNote listed { toTabString (string, track["tuning"].size()), std::max (lowestFret, fret) };

        // A bar number outside the list makes at() throw.
        if (voice == 0 && string >= 0 && isKept (listed))
            bars.at (static_cast<size_t> (bar)).push_back (listed);
    }

    return bars;
}

/** Whether the expected notes are those left of a beat, in any order, and then those of the later beats. */
bool match (Notes beat, std::span<const Notes> laterBeats, std::span<const ListedNote> expected)
{
    // Loose ties are optional: if nothing else is left of the beat, they may be skipped and the
    // search moves to the next beat. Should that fail, it falls through and tries one of them as
    // the next expected note.
    if (std::ranges::all_of (beat, &ListedNote::isLooseTie)
        && (laterBeats.empty() ? expected.empty() : match (laterBeats[0], laterBeats.subspan (1), expected)))
        return true;

    // A loose tie matches by its string alone, whatever its fret.
    const auto isNext = [&] (const ListedNote& note)
    { return note.string == expected[0].string && (note.isLooseTie || note.fret == expected[0].fret); };
    const auto found = expected.empty() ? beat.end() : std::ranges::find_if (beat, isNext);

    if (found == beat.end())
        return false;

    // The beat is a copy, so the caller's list stays whole for its other attempts.
    beat.erase (found);
    return match (beat, laterBeats, expected.subspan (1));
}

bool matchTitles (juce::String read, juce::String expected)
{
    // Where a title is not UTF-8, the other reader leaves replacement characters.
    if (expected.containsChar (0xfffd))
        for (auto* title : { &read, &expected })
            *title =
                juce::String::fromUTF8 (std::regex_replace (title->toStdString(), std::regex ("[^ -~]"), "").c_str());

    return read.trim() == expected.trim();
}

juce::String compareTrack (const TabTrack& track, const juce::var& expected, int numBars, bool isBinary)
{
    const auto count = expected["tuning"].size();

    if (count >= 4 && count <= 6 && ! track.strings.empty())
    {
        std::vector<int> read, wanted;

        for (const auto& string : track.strings)
            read.push_back (string.tuning);

        // Of five strings, numbers 1 to 4 are the indexes 4 down to 1. A track read with more or
        // fewer than four strings differs by the length of the list alone.
        for (int number = 1; number <= 4; ++number)
            wanted.push_back (expected["tuning"][toTabString (number, count)]);

        if (read != wanted)
            return "the tuning";
    }

    // The binary formats may write an open string as fret -1; in the others a negative fret is no note.
    const auto lowestFret = isBinary ? 0 : -1;
    const auto read = listNotes (track, lowestFret);
    const auto wanted = listNotes (expected, numBars, lowestFret);
    // The empty first beat makes match() start by moving on to the first real one. mismatch()
    // stops at the end of the shorter list, so both iterators are checked below, and a surplus bar
    // on either side counts as a difference.
    const auto differing = std::ranges::mismatch (read, wanted, [] (auto& a, auto& b) { return match ({}, a, b); });

    if (differing.in1 != read.end() || differing.in2 != wanted.end())
        return "the notes of bar " + juce::String (differing.in1 - read.begin());

    return {};
}

/** What differs first, or empty text. */
juce::String compareSong (const TabSong& song, const juce::var& expected, bool isBinary)
{
    if (! matchTitles (getDisplayText (song.title), expected["title"]))
        return "the title is " + getDisplayText (song.title).quoted();

    if (std::abs (song.getPlaybackTempo() - static_cast<double> (expected[isBinary ? "tempo" : "lastTempo"])) >= 1.0)
        return "the tempo is " + juce::String (song.tempo);

    std::vector<TabTimeSignature> meters;

    // A run is a number of bars and their meter: one that starts with 8 adds eight equal entries.
    for (const auto& run : itemsOf (expected["timeSignatures"]))
        meters.insert (meters.end(), static_cast<size_t> (static_cast<int> (run[0])), { { run[2] }, run[1] });

    if (std::ssize (song.measureHeaders) != static_cast<int> (expected["bars"])
        || ! std::ranges::equal (song.measureHeaders, meters, {}, &TabMeasureHeader::timeSignature))
        return "the bars or their meters differ";

    if (std::ssize (song.tracks) != static_cast<int> (expected["trackCount"]))
        return "there are " + juce::String (song.tracks.size()) + " tracks";

    for (const auto& track : itemsOf (expected["tracks"]))
    {
        const int index = track["index"];
        const auto what =
            compareTrack (song.tracks.at (static_cast<size_t> (index)), track, expected["bars"], isBinary);

        if (what.isNotEmpty())
            return "track " + juce::String (index) + " differs in " + what;
    }

    return {};
}

bool hasFretAbove24 (const juce::var& track)
{
    return std::ranges::any_of (itemsOf (track["notes"]), [] (auto& note) { return static_cast<int> (note[3]) > 24; });
}

bool isPlayable (const juce::var& track, const juce::File& file)
{
    const auto isGrandStaff = static_cast<int> (track["staves"]) > 1 && file.hasFileExtension ("gpx");
    return track["tuning"].size() >= 4 && track["tuning"].size() <= 6 && ! isGrandStaff;
}

// A verdict may pass and still carry a remark, which is then printed as expected.
struct Verdict
{
    bool passes;
    juce::String remark;
};

Verdict check (const juce::File& file, const juce::var& expected)
{
    if (! expected.isObject())
        return { false, "is not in expected.json" };

    const auto isBinary = ! file.hasFileExtension ("gpx;gp");
    const auto& tracks = itemsOf (expected["tracks"]);
    const auto hasPlayableTrack = std::ranges::any_of (tracks, [&] (auto& track) { return isPlayable (track, file); });
    const auto [song, error] = readTabFile (file);

    if (song == nullptr)
    {
        // A refusal passes if a binary file has a note above fret 24 and the error speaks of a
        // fret, or if no expected track is playable.
        const auto isForAHighFret = error.contains ("fret") && isBinary && std::ranges::any_of (tracks, hasFretAbove24);
        return { isForAHighFret || ! hasPlayableTrack, "refused: " + error };
    }

    if (! song->findFirstPlayableTrack())
        return { ! hasPlayableTrack, "refused: no playable track" };

    const auto difference = compareSong (*song, expected, isBinary);
    return { difference.isEmpty(), difference };
}

TEST (TabCorpus, TabCorpus)
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("ZVR_TAB_CORPUS", {});

    if (path.isEmpty())
        GTEST_SKIP() << "ZVR_TAB_CORPUS names no folder";

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (path);

    // JUCE takes an escaped zero, which a track's name may hold, for the end of the whole text.
    const auto expected =
        juce::JSON::parse (folder.getChildFile ("expected.json").loadFileAsString().replace ("\\u0000", " "));
    ASSERT_TRUE (expected.isObject()) << "no expected.json in " << path;

    std::set<juce::String> names;

    // One set takes the names of both sources, so a file without an entry fails in check(), and an
    // entry without a file is tried as well.
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.gp;*.gp?"))
        names.insert (file.getFileName());

    for (const auto& entry : expected.getDynamicObject()->getProperties())
        names.insert (entry.name.toString());

    for (const auto& name : names)
    {
        const auto [passes, remark] = check (folder.getChildFile (name), expected[juce::Identifier (name)]);

        if (! passes)
            ADD_FAILURE() << name << ": " << remark;
        else if (remark.isNotEmpty())
            std::cout << name << ": " << remark << " (expected)\n";
    }

    std::cout << names.size() << " files checked\n";
    EXPECT_FALSE (names.empty());
}

} // namespace
} // namespace zevrin
