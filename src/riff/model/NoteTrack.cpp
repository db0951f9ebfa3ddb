/*
 * Keeps a list of notes sorted by begin, so that a lookup by tick is a binary search followed by a
 * short walk in either direction. Changes to the list end in rebuildIndex(), which raises the
 * revision, and getOverlaps() works its ranges out again when it sees a new one. A begin written
 * from outside breaks the searches until sortByBegin() has run.
 */
#include "riff/model/NoteTrack.h"

namespace zevrin
{
namespace
{

// Takes forward or reverse iterators, so one helper serves searches both ways, and turns "none"
// into a null pointer.
template <typename Iterator>
NotePtr findFirst (Iterator first, Iterator last, auto&& predicate)
{
    const auto found = std::find_if (first, last, predicate);
    return found != last ? *found : nullptr;
}

auto isNeighbour (bool skipHarmonics, const QARiffNote* excluded)
{
    return [=] (const NotePtr& note) { return note.get() != excluded && ! (skipHarmonics && note->isHarmonic()); };
}

} // namespace

RiffNoteList::const_iterator NoteTrack::findFirstFrom (int tick) const noexcept
{
    return std::ranges::lower_bound (notes, tick, {}, &QARiffNote::begin);
}

int NoteTrack::find (const QARiffNote& note) const noexcept
{
    // Looks among the notes with the same begin and compares addresses, so an equal copy is not
    // found. The note's begin must still be the one it was sorted by.
    for (const auto& candidate : getNotesBeginningIn ({ note.begin, note.begin + 1 }))
        if (candidate.get() == &note)
            return static_cast<int> (&candidate - notes.data());

    return -1;
}

NotePtr NoteTrack::lowerBound (int tick, bool skipHarmonics, const QARiffNote* excluded) const
{
    return findFirst (findFirstFrom (tick), notes.end(), isNeighbour (skipHarmonics, excluded));
}

NotePtr NoteTrack::findNoteBefore (int tick, bool skipHarmonics, const QARiffNote* excluded) const
{
    // A reverse iterator made from a position starts at the element before it, here the last note
    // that begins before the tick.
    return findFirst (std::reverse_iterator (findFirstFrom (tick)), notes.rend(),
                      isNeighbour (skipHarmonics, excluded));
}

NotePtr NoteTrack::getNoteAt (int tick) const
{
    // With tick + 1 a note that begins on the tick is included. If 0..100 contains 20..30, tick 50
    // passes over the short note and finds the long one.
    return findFirst (std::reverse_iterator (findFirstFrom (tick + 1)), notes.rend(),
                      [tick] (const NotePtr& note) { return tick <= note->end; });
}

bool NoteTrack::isRangeOccupied (TickRange range) const noexcept
{
    // Backwards, since the notes that begin last are the likeliest to reach the range.
    return std::any_of (std::reverse_iterator (findFirstFrom (range.end)), notes.rend(),
                        [range] (const NotePtr& note) { return note->overlaps (range); });
}

std::span<const NotePtr> NoteTrack::getNotesBeginningIn (TickRange range) const noexcept
{
    // The maximum turns a reversed range into an empty view, where a negative length would result.
    return { findFirstFrom (range.begin), findFirstFrom (std::max (range.begin, range.end)) };
}

RiffNoteList NoteTrack::getNotesInRange (TickRange range, bool byBegin) const
{
    RiffNoteList found;

    if (byBegin)
        std::ranges::copy (getNotesBeginningIn (range), std::back_inserter (found));
    else
        std::copy_if (notes.begin(), findFirstFrom (range.end), std::back_inserter (found),
                      [range] (const NotePtr& note) { return note->overlaps (range); });

    return found;
}

const std::vector<TickRange>& NoteTrack::getOverlaps() const
{
    // Both revisions start at 0, which suits a new track: no notes, and no overlaps.
    if (std::exchange (overlapsRevision, revision) == revision)
        return overlaps;

    overlaps.clear();
    auto soundingUntil = std::numeric_limits<int>::min();

    for (const auto& note : notes)
    {
        // Each note is held against the furthest end so far. For 0..100, 20..40 and 30..120 the
        // second shares 20..40 and the third 30..100, which are joined into 20..100.
        if (const TickRange shared { note->begin, std::min (note->end, soundingUntil) }; shared.begin < shared.end)
        {
            if (! overlaps.empty() && shared.begin <= overlaps.back().end)
                overlaps.back() = uniteTickRanges (overlaps.back(), shared);
            else
                overlaps.push_back (shared);
        }

        soundingUntil = std::max (soundingUntil, note->end);
    }

    return overlaps;
}

void NoteTrack::insertNote (NotePtr note)
{
    const auto place = std::ranges::lower_bound (notes, getSortKey (*note), {},
                                                 [this] (const NotePtr& other) { return getSortKey (*other); });
    notes.insert (place, std::move (note));
    rebuildIndex();
}

void NoteTrack::setNotes (RiffNoteList newNotes)
{
    notes = std::move (newNotes);
    sortByBegin();
}

void NoteTrack::removeNote (const QARiffNote& note)
{
    // A note that is not in the track leaves the revision alone, so lists built from it stay
    // valid.
    if (const auto index = find (note); index >= 0)
    {
        notes.erase (notes.begin() + index);
        rebuildIndex();
    }
}

void NoteTrack::sortByBegin()
{
    const auto sortKey = [this] (const NotePtr& note) { return getSortKey (*note); };

    // The check spares a sort when the order still holds. The revision rises even then, since
    // begins may have moved without changing places.
    if (! std::ranges::is_sorted (notes, {}, sortKey))
        std::ranges::stable_sort (notes, {}, sortKey);

    rebuildIndex();
}

} // namespace zevrin
