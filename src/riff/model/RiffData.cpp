/*
 * Owns what a riff consists of: notes in sorted tracks, control points in lanes, and chord blocks
 * in one list ordered by begin. A note can sit in the track of its row and in that of its string,
 * so additions, removals and changes of time visit every track that forEachTrackOf() names for it.
 * Time changes must go through here, because the tracks search by begin and cache by revision. The
 * measure count is compared with the saved one to decide whether the riff is clean.
 */
#include "riff/model/RiffData.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"

namespace zevrin
{
namespace
{

// Clears both sides of each link: with a, b, c in a chain, unlinking b leaves a without a next and
// c without a previous. The links are plain pointers, so one left behind would outlive the note.
void unlink (QARiffToneNote& note) noexcept
{
    if (auto* previous = std::exchange (note.previous, nullptr))
        previous->next = nullptr;

    if (auto* next = std::exchange (note.next, nullptr))
        next->previous = nullptr;
}

} // namespace

int LaneView::getSelectedLane() const noexcept
{
    // A slot number outside the range selects the velocity lane.
    return juce::isPositiveAndBelow (selectedLaneSlot, numSlots) ? shownLanes[static_cast<size_t> (selectedLaneSlot)]
                                                                 : Lane::velocity;
}

bool LaneView::isVelocityLaneVisible() const noexcept
{
    const auto slot = std::ranges::find (shownLanes, Lane::velocity);
    // The position in shownLanes is the slot number, and visibility is stored by slot. A lane that
    // no slot shows is not visible.
    return slot != shownLanes.end() && laneVisible[static_cast<size_t> (slot - shownLanes.begin())];
}

RiffHeader::RiffHeader() : path (getLocalAppInfo().getRiffFolder()), name (juce::translate ("__riffUntitledName")) {}

juce::File RiffHeader::getFile() const
{
    // A plain name is used as it is. Any other loses its illegal characters and then its leading
    // dots, tildes and spaces, and if nothing remains the file is called Untitled.
    const auto plainName =
        isPlainFileName (name) ? name : juce::File::createLegalFileName (name).trimCharactersAtStart (".~ ");
    const auto folder = path != juce::File() ? path : getLocalAppInfo().getRiffFolder();

    return folder.getChildFile ((plainName.isEmpty() ? "Untitled" : plainName) + RiffFileExtension);
}

//==============================================================================
RiffData::RiffData()
{
    // A string's track can hold several rows, so notes with equal begins need the row to order
    // them. This is set before any note goes in.
    for (int string = 0; string < numRiffStrings; ++string)
        getStringTrack (string).setOrderByRow();

    // Lane n ends up at index n, which getLane() relies on. The velocity lane is a separate
    // member.
    for (int lane = 0; lane < Lane::count; ++lane)
        lanes.emplace_back (lane);
}

// The default constructor runs first because assignment fills tracks and lanes but does not set
// them up: setNotes() does not carry the order by row.
RiffData::RiffData (const RiffData& other) : RiffData()
{
    *this = other;
}

RiffData& RiffData::operator= (const RiffData& other)
{
    RiffHeader::operator= (other);

    // Pointers are copied, not notes, so both riffs share the same note objects, and a field
    // written through one shows in the other.
    for (size_t index = 0; index < tracks.size(); ++index)
        tracks[index].setNotes (other.tracks[index].getNotes());

    for (size_t index = 0; index < lanes.size(); ++index)
        lanes[index].setPoints (other.lanes[index].getPoints());

    chordBlocks = other.chordBlocks;
    return *this;
}

void RiffData::reset()
{
    // Header and lanes start over, while notes and chord blocks stay. clearElements() is the
    // counterpart that empties all content and keeps the header.
    RiffHeader::operator=({});
    std::ranges::for_each (lanes, &MidiController::clearPoints);
}

void RiffData::clearElements()
{
    std::ranges::for_each (tracks, &NoteTrack::clear);
    std::ranges::for_each (lanes, &MidiController::clearPoints);
    chordBlocks.clear();
}

bool RiffData::hasAnythingToPlay() const
{
    // Muted notes do not count, but a single point in any lane is enough. Order does not matter
    // here, so the sort is skipped.
    return ! collectNotes (false, false, false).empty() || ! std::ranges::all_of (lanes, &MidiController::isEmpty);
}

void RiffData::setMeasures (int count)
{
    measures = std::clamp (count, 1, maxRiffMeasures);

    // Going back to the saved count does not make the riff clean again; that takes a call of
    // setClean().
    if (measures != savedMeasures)
        setClean (false);
}

void RiffData::setClean (bool shouldBeClean)
{
    // A request for clean is refused while the measure count differs from the saved one, and then
    // reports a modification. The callback runs on each call that leaves the riff unclean, not
    // just on the first.
    clean = shouldBeClean && measures == savedMeasures;

    if (! clean && onModified)
        onModified();
}

void RiffData::markSaved()
{
    // Must come before setClean(), which would otherwise compare with the old count and refuse.
    savedMeasures = measures;
    setClean (true);
}

//==============================================================================
RiffNoteList RiffData::collectNotes (bool includeMuted, bool tonesOnly, bool sortByBegin) const
{
    RiffNoteList notes;

    // Starting at Row::legato passes over the tracks of the rows before it, so a tone is taken
    // from its string's track and not listed twice.
    for (int track = tonesOnly ? trackOfString (0) : Row::legato; track < numTracks; ++track)
        std::ranges::copy_if (getTrack (track), std::back_inserter (notes),
                              [includeMuted] (const NotePtr& note) { return includeMuted || ! note->muted; });

    if (sortByBegin)
        std::ranges::stable_sort (notes, {}, &QARiffNote::begin);

    return notes;
}

NotePtr RiffData::getNextNoteInRow (const QARiffNote& note) const
{
    const auto& track = getTrack (note.row);
    const auto index = track.find (note);
    // Null for the last note of the row, and for a note that is not in the track.
    return index >= 0 && index + 1 < std::ssize (track.getNotes()) ? track.begin()[index + 1] : nullptr;
}

void RiffData::addNote (const NotePtr& note)
{
    if (note != nullptr)
        forEachTrackOf (*note, [&] (int track) { getTrack (track).insertNote (note); });
}

void RiffData::addNotes (std::span<const NotePtr> notes)
{
    const auto forEachEntry = [notes] (auto&& visit)
    {
        for (const auto& note : notes)
            if (note != nullptr)
                forEachTrackOf (*note, [&] (int track) { visit (static_cast<size_t> (track), note); });
    };

    // Counting first lets each list reserve its final size, so that none has to grow while it is
    // filled.
    std::array<size_t, numTracks> counts {};
    forEachEntry ([&] (size_t track, const NotePtr&) { ++counts[track]; });

    std::array<RiffNoteList, numTracks> lists;

    for (size_t track = 0; track < lists.size(); ++track)
        lists[track].reserve (counts[track] + tracks[track].getNotes().size());

    forEachEntry ([&] (size_t track, const NotePtr& note) { lists[track].push_back (note); });

    for (size_t track = 0; track < lists.size(); ++track)
    {
        // The old notes go behind the new ones. The stable sort in setNotes() keeps that order
        // among equal keys, so new notes precede those they tie with, as with insertNote().
        lists[track].insert (lists[track].end(), tracks[track].begin(), tracks[track].end());
        tracks[track].setNotes (std::move (lists[track]));
    }
}

void RiffData::removeNote (const NotePtr& noteToRemove)
{
    // The argument may be a track's own pointer, which the removal overwrites.
    const auto note = noteToRemove;
    // Unlike addNote(), this needs a note that is not null.
    forEachTrackOf (*note, [&] (int track) { getTrack (track).removeNote (*note); });

    // The neighbours' links are cut while the local pointer still keeps the note alive.
    if (auto* tone = note->asTone())
        unlink (*tone);
}

void RiffData::setNoteBegin (QARiffNote& note, int begin)
{
    // The lookup goes by the note's current begin, so it must precede the write. A note that is
    // not in its row's track is left unchanged.
    if (begin == note.begin || getTrack (note.row).find (note) < 0)
        return;

    note.begin = begin;
    // Until this has run, the tracks are out of order and searches in them may miss notes.
    forEachTrackOf (note, [this] (int track) { getTrack (track).sortByBegin(); });
}

void RiffData::setNoteEnd (QARiffNote& note, int end)
{
    note.end = end;
    // Ends play no part in the order, so raising the revision is enough to renew what was worked
    // out from them.
    forEachTrackOf (note, [this] (int track) { getTrack (track).rebuildIndex(); });
}

//==============================================================================
MidiController* RiffData::getLane (int lane) noexcept
{
    // Calling through const picks the other overload, where a plain call would recurse without
    // end.
    return const_cast<MidiController*> (std::as_const (*this).getLane (lane));
}

const MidiController* RiffData::getLane (int lane) const noexcept
{
    if (lane == Lane::velocity)
        return &velocityLane;

    return juce::isPositiveAndBelow (lane, Lane::count) ? &lanes[static_cast<size_t> (lane)] : nullptr;
}

//==============================================================================
void RiffData::addChordBlock (ChordBlockPtr block)
{
    // The upper bound puts a block behind those with the same begin, whereas a note goes before
    // its ties.
    const auto place = std::ranges::upper_bound (chordBlocks, block->begin, {}, &ChordBlock::begin);
    chordBlocks.insert (place, std::move (block));
}

void RiffData::removeChordBlock (const ChordBlock& block)
{
    // Compares addresses, so an equal block stays. The block itself is not read, which matters if
    // erasing frees it.
    std::erase_if (chordBlocks, [removed = &block] (const ChordBlockPtr& other) { return other.get() == removed; });
}

void RiffData::setChordBlocks (ChordBlockList blocks)
{
    chordBlocks = std::move (blocks);
    sortChordBlocks();
}

void RiffData::sortChordBlocks()
{
    std::ranges::stable_sort (chordBlocks, {}, &ChordBlock::begin);
}

ChordBlockList RiffData::getChordBlocksInRange (TickRange range) const
{
    ChordBlockList found;
    // Selected blocks are left out, and so are those that merely touch: for 0..100, a block that
    // begins at 100 does not count.
    std::ranges::copy_if (chordBlocks, std::back_inserter (found),
                          [range] (const ChordBlockPtr& block)
                          { return ! block->selected && block->begin < range.end && range.begin < block->end; });
    return found;
}

ChordBlockPtr RiffData::findChordBlockFrom (int tick) const
{
    // A block on the tick itself counts here, but not in getChordBlockBefore(). With blocks at 0
    // and 960, tick 960 gives the second here and the first there.
    const auto found = std::ranges::lower_bound (chordBlocks, tick, {}, &ChordBlock::begin);
    return found != chordBlocks.end() ? *found : nullptr;
}

ChordBlockPtr RiffData::getChordBlockBefore (int tick) const
{
    const auto found = std::ranges::lower_bound (chordBlocks, tick, {}, &ChordBlock::begin);
    return found != chordBlocks.begin() ? *std::prev (found) : nullptr;
}

ChordBlockPtr RiffData::getChordBlockAt (int tick) const
{
    // Goes through the list in order, so where blocks overlap the one that begins first wins. The
    // end is exclusive, unlike in NoteTrack::getNoteAt().
    const auto found = std::ranges::find_if (chordBlocks, [tick] (const ChordBlockPtr& block)
                                             { return block->begin <= tick && tick < block->end; });
    return found != chordBlocks.end() ? *found : nullptr;
}

} // namespace zevrin
