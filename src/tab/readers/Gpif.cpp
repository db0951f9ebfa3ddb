/*
 * Builds a song from the XML text of a score. The document keeps bars, voices, beats, notes and
 * rhythms in flat lists that refer to one another by id; BarAssembler loads them into tables once,
 * then follows the ids for each bar. Tracks are read before the master bars, since they tell which
 * bar belongs to whom. Ties are linked last, when all bars of a track are in place. Budgets limit
 * the work, as a small document can refer to the same records many times.
 */
#include "tab/readers/Gpif.h"

#include "core/app/SafeFiles.h"
#include "tab/model/BarFinishing.h"
#include "tab/readers/GpifRecords.h"

#include <bit>

namespace zevrin
{

namespace
{
constexpr size_t maxNotesPerBeat = 128;

/** The document as UTF-8. A stray byte, such as a name cut short leaves, must not garble all the other texts. */
juce::String decodeDocument (TabBytes bytes)
{
    const std::string source (bytes.begin(), bytes.end());

    if (startsAsUtf16 (source))
        return decodeTabText (bytes);

    std::string text;

    // A std::string has a zero behind its last character, so this stops at the end as well as at
    // an embedded zero. A byte order mark is passed over.
    for (size_t index = source.starts_with ("\xef\xbb\xbf") ? 3 : 0; source[index] != 0;)
    {
        // The leading one bits of a UTF-8 lead byte give the length of its sequence: 0xC3 gives 2.
        // ASCII has none and is raised to 1.
        const auto size = std::max (1, std::countl_one (bytes[index]));

        if (juce::CharPointer_UTF8::isValidString (&source[index], size))
        {
            text.append (source, index, static_cast<size_t> (size));
            index += static_cast<size_t> (size);
        }
        else
        {
            // The byte's value becomes the code point: a lone 0xE9 turns into "é", and reading
            // resumes at the very next byte.
            text += juce::String::charToString (bytes[index++]).toStdString();
        }
    }

    return text;
}

/** One of the document's lists, by id. The first record with an id holds; a blank one answers for an unknown id. */
template <typename Record>
class Table
{
public:
    Table (const juce::XmlElement& root, const char* tag, TabBudget& budget, auto read)
    {
        for (const auto* element : Gpif::child (root, tag).getChildIterator())
        {
            budget.spend (1);
            // An element without an id is filed under -1, which the lookup refuses. A repeated id
            // is still read, but its record is dropped.
            records.try_emplace (Gpif::toNumber (element->getStringAttribute ("id", "-1")), read (*element));
        }
    }

    const Record& operator[] (std::optional<int> id) const
    {
        // An empty optional compares as less than 0, so it gets the blank record just as a
        // negative id does.
        const auto found = id >= 0 ? records.find (*id) : records.end();
        return found != records.end() ? found->second : blank;
    }

private:
    std::map<int, Record> records;
    Record blank {};
};

// Together with the blank records this lets a broken chain of ids run out quietly: a bar that is
// not listed has no voice, hence no beats, and becomes a rest.
std::optional<int> idAt (const std::vector<int>& ids, size_t index)
{
    return index < ids.size() ? std::optional (ids[index]) : std::nullopt;
}

/** Follows the ids from a bar down to its notes. */
class BarAssembler
{
public:
    BarAssembler (const juce::XmlElement& root, GpifVersion version)
        : bars (root, "Bars", budget, [] (auto& bar) { return Gpif::numbersIn (bar, "Voices"); }),
          voices (root, "Voices", budget, [] (auto& voice) { return Gpif::numbersIn (voice, "Beats"); }),
          beats (root, "Beats", budget, [=] (auto& beat) { return Gpif::readBeat (beat, version); }),
          notes (root, "Notes", budget, [=] (auto& note) { return Gpif::readNote (note, version); }),
          rhythms (root, "Rhythms", budget, Gpif::readRhythm)
    {
    }

    TabMeasure makeBar (std::optional<int> barId, const TabMeasureHeader& header, const TabTrack& track)
    {
        // Only the first voice of a bar is followed.
        const auto& beatIds = voices[idAt (bars[barId], 0)];
        failUnless (beatIds.size() <= maxBeatsPerBar, "too many beats in a bar");
        // The extra 1 makes empty bars cost something too.
        budget.spend (beatIds.size() + 1);

        TabMeasure bar { .header = header };
        const Gpif::Beat* previous = nullptr;

        for (const auto id : beatIds)
        {
            const auto& record = beats[id];

            // A grace beat gets no place of its own in the bar; it is folded into the beat right
            // after it. Of two in a row only the second counts, and one at the end of the bar is
            // dropped.
            if (! record.isGraceBeat)
            {
                auto& beat = bar.beats.emplace_back (makeBeat (record, track));

                if (previous != nullptr && previous->isGraceBeat)
                    foldGraceBeat (*previous, beat);
            }

            // Points into a table, which does not change after construction.
            previous = &record;
        }

        if (bar.beats.empty())
            fillWithRest (bar);

        return bar;
    }

private:
    TabBeat makeBeat (const Gpif::Beat& record, const TabTrack& track)
    {
        failUnless (record.noteIds.size() <= maxNotesPerBeat, "too many notes in a beat");
        budget.spend (record.noteIds.size());

        // A copy, since other bars may refer to the same record.
        auto beat = record.beat;
        beat.voices[0] = { .duration = rhythms[record.rhythmId], .empty = false };

        for (const auto id : record.noteIds)
        {
            auto& note = beat.voices[0].notes.emplace_back (placeOnTrack (notes[id], track));
            // Velocity and tremolo picking are handed down from the beat to each note, while
            // tapping goes the other way: one tapped note marks the whole beat.
            note.velocity = record.velocity;
            note.effect.tremoloPicking = beat.tremoloPicking;
            note.effect.tremoloPickingDuration = beat.tremoloPickingDuration;
            beat.tapping |= note.tapped;
            summariseNoteEffects (note, beat);
        }

        return beat;
    }

    /** Tracks share notes, so what depends on the strings is only settled here. */
    static TabNoteEvent placeOnTrack (const Gpif::Note& record, const TabTrack& track)
    {
        auto note = record.event;
        // The record counts strings from 0, the lowest; a tab from 1, the highest. On six strings
        // 0 becomes 6 and 5 becomes 1.
        note.string = static_cast<int> (track.strings.size()) - note.string;

        // The trill arrives as a pitch and leaves as a fret, by subtracting the pitch of the open
        // string. For a note of pitch 69 at fret 5 that is 64, so a trill to 71 means fret 7. A
        // string number below 1 wraps to a huge index and fails the range check.
        if (const auto index = static_cast<size_t> (note.string - 1); note.effect.trill && index < track.strings.size())
            note.effect.trillFret -= record.midiNumber ? *record.midiNumber - note.fret : track.strings[index].tuning;

        return note;
    }

    void foldGraceBeat (const Gpif::Beat& grace, TabBeat& beat) const
    {
        if (grace.noteIds.empty() || beat.getNotes().empty())
            return;

        // Only the first note on either side takes part, whichever strings they are on.
        auto& effect = beat.voices[0].notes.front().effect;
        effect.grace = true;
        effect.graceFret = notes[grace.noteIds.front()].event.fret;
        effect.graceVelocity = grace.velocity;
        effect.graceTransition = TabGraceTransition::slide;
    }

    // Must stay ahead of the tables: members are initialised in this order, and the tables spend
    // from it while they load.
    TabBudget budget;
    Table<std::vector<int>> bars, voices;
    Table<Gpif::Beat> beats;
    Table<Gpif::Note> notes;
    Table<TabDuration> rhythms;
};

/** The document marks both ends of a tie without linking them: a tied note takes the latest origin. */
void linkTies (TabTrack& track)
{
    TabPosition origin;
    auto originRings = false;

    for (int barIndex = 0; auto& bar : track.measures)
    {
        for (int beatIndex = 0; auto& beat : bar.beats)
        {
            // Tied notes are served before the beat's own origins are noted, so a note that is
            // both points back to an earlier beat. In a chain of three, the second points to the
            // first and the third to the second, and letRing is passed along.
            for (auto& note : beat.voices[0].notes)
            {
                if (note.isTied)
                {
                    note.tieOriginMeasure = origin.bar;
                    note.tieOriginBeat = origin.beat;
                    note.effect.letRing |= originRings;
                }
            }

            for (const auto& note : beat.getNotes())
            {
                if (note.isTieOrigin)
                {
                    origin = { barIndex, beatIndex };
                    originRings = note.effect.letRing;
                }
            }

            ++beatIndex;
        }

        ++barIndex;
    }
}

void assembleGpifSong (const juce::XmlElement& root, GpifVersion version, TabSong& song)
{
    BarAssembler assembler (root, version);
    TabBudget budget;

    // A master bar lists one bar for every staff of every track.
    std::vector<size_t> firstStaves { 0 };

    for (const auto* element : Gpif::child (root, "Tracks").getChildIterator())
    {
        budget.spend (1);
        auto [track, numStaves] = Gpif::readTrack (*element, version);
        song.tracks.push_back (std::move (track));
        firstStaves.push_back (firstStaves.back() + numStaves);
    }

    for (const auto* element : Gpif::child (root, "MasterBars").getChildIterator())
    {
        budget.spend (1);
        auto& header = song.measureHeaders.emplace_back (Gpif::readMasterBar (*element));
        // Number and tempo are filled in before makeBar() gives the header to the bars.
        header.number = static_cast<int> (song.measureHeaders.size());
        header.tempo = song.tempo;

        const auto barIds = Gpif::numbersIn (*element, "Bars");

        // Every track gets a bar here, even if its id is missing, so bars and headers keep the
        // same index.
        for (size_t index = 0; auto& track : song.tracks)
            track.measures.push_back (assembler.makeBar (idAt (barIds, firstStaves[index++]), header, track));
    }

    for (auto& track : song.tracks)
    {
        finishTrack (track);
        // Ties are stored as bar and beat indices, which hold only while no beat is inserted or
        // removed.
        linkTies (track);
    }
}
} // namespace

TabSong parseGpif (TabBytes document, GpifVersion version)
{
    const auto root = parseXmlSafely (decodeDocument (document));
    failUnless (root != nullptr, "the score is not plain XML");

    TabSong song;
    Gpif::readScoreInfo (Gpif::child (*root, "Score"), song);
    // Needed before the bars are assembled, as each header starts from this tempo.
    song.tempo = Gpif::readTempo (Gpif::child (*root, "MasterTrack"));
    assembleGpifSong (*root, version, song);
    return song;
}

} // namespace zevrin
