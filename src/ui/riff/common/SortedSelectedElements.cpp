/*
 * Keeps the lists of selected elements and the elements' own `selected` flags in step: what goes
 * into a list gets its flag set at once, and what leaves a list has it cleared. The flag doubles
 * as the test for duplicates, so adding twice or removing what is not selected does nothing. Notes
 * are placed by binary search, which relies on resort() having run after an edit that moved them.
 * Only deselectAll() runs the repaint callbacks and only revalidate() sends the change message;
 * callers of the other methods see to the display themselves. Copying clones the elements, so the
 * clipboard does not share them with the selection.
 */
#include "ui/riff/common/SortedSelectedElements.h"

#include "riff/edit/RiffStepNames.h"

namespace zevrin
{

// deselectAll() calls these without testing them, so all three must hold a function: an empty
// std::function would throw there.
SortedSelectedElements::SortedSelectedElements (std::function<void()> notesChanged,
                                                std::function<void()> chordBlocksChanged,
                                                std::function<void()> pointsChanged)
    : onNotesChanged (std::move (notesChanged)),
      onChordBlocksChanged (std::move (chordBlocksChanged)),
      onPointsChanged (std::move (pointsChanged))
{
    notes.reserve (16);
}

bool SortedSelectedElements::comesBefore (const QARiffNote& a, const QARiffNote& b) noexcept
{
    // Compares begin first, then row, then end: (480, 60, 960) comes before (480, 64, 600). Two
    // different notes may be equal in all three, so this order alone cannot tell which note is
    // meant.
    return std::tie (a.begin, a.row, a.end) < std::tie (b.begin, b.row, b.end);
}

//==============================================================================
void SortedSelectedElements::addNote (const NotePtr& note)
{
    if (note == nullptr || note->selected)
        return;

    note->selected = true;
    // The first place whose note does not come before the new one: a note goes in front of others
    // with equal keys. The list must be in order here.
    const auto place = std::lower_bound (notes.begin(), notes.end(), note,
                                         [] (const NotePtr& a, const NotePtr& b) { return comesBefore (*a, *b); });
    notes.insert (place, note);
}

// Searches by the note's present key, then compares addresses among the entries with that key.
// Returns end() if the note is not in the list.
RiffNoteList::iterator SortedSelectedElements::findNote (const QARiffNote& note)
{
    const auto isThat = [&note] (const NotePtr& entry) { return entry.get() == &note; };
    auto place = std::lower_bound (notes.begin(), notes.end(), note,
                                   [] (const NotePtr& a, const QARiffNote& b) { return comesBefore (*a, b); });

    // The entries with an equal key stand together from `place` on, and the scan stops at the
    // first one with a greater key.
    for (auto scan = place; scan != notes.end() && ! comesBefore (note, **scan); ++scan)
        if (isThat (*scan))
            return scan;

    // An edit may have moved the note since it was sorted in.
    return std::find_if (notes.begin(), notes.end(), isThat);
}

void SortedSelectedElements::removeNote (const NotePtr& note)
{
    if (note == nullptr || ! note->selected)
        return;

    note->selected = false;

    if (const auto found = findNote (*note); found != notes.end())
        notes.erase (found);
}

void SortedSelectedElements::clearNotes()
{
    for (const auto& note : notes)
        note->selected = false;

    notes.clear();
}

void SortedSelectedElements::selectOnlyNote (const NotePtr& note)
{
    // Clearing first also drops the flag of the note itself if it was selected; otherwise
    // addNote() would turn it away.
    clearNotes();
    addNote (note);
}

void SortedSelectedElements::addNotes (std::span<const NotePtr> added)
{
    notes.reserve (notes.size() + added.size());
    // What lies before this index was selected already and is in order; what lies from it on is
    // new.
    const auto firstNew = static_cast<std::ptrdiff_t> (notes.size());

    for (const auto& note : added)
    {
        if (note != nullptr && ! note->selected)
        {
            // Set inside the loop, so that a note that occurs twice in `added` goes in once.
            note->selected = true;
            notes.push_back (note);
        }
    }

    const auto middle = notes.begin() + firstNew;
    const auto order = [] (const NotePtr& a, const NotePtr& b) { return comesBefore (*a, *b); };
    // Only the new tail is sorted, then merged with the old part, which must be in order already.
    // With equal keys the older entries stay in front, unlike in addNote().
    std::stable_sort (middle, notes.end(), order);
    std::inplace_merge (notes.begin(), middle, notes.end(), order);
}

// `exclusive` matters only when selecting; a deselection touches just the one note.
void SortedSelectedElements::setNoteSelected (bool select, bool exclusive, const NotePtr& note)
{
    if (! select)
    {
        removeNote (note);
        return;
    }

    // This may clear the flag of `note` too, and addNote() then takes it in again. The callbacks
    // run in between, while the note is not selected.
    if (exclusive)
        deselectAll();

    addNote (note);
}

void SortedSelectedElements::resort()
{
    std::stable_sort (notes.begin(), notes.end(),
                      [] (const NotePtr& a, const NotePtr& b) { return comesBefore (*a, *b); });
}

TickRange SortedSelectedElements::getNotesTickRange() const
{
    if (notes.empty())
        return {};

    // The list is in order, so its first note has the earliest begin, muted or not. A muted note 0
    // to 480 with an unmuted one 240 to 960 gives 0 to 960; if every note is muted, the range is
    // empty at the first begin.
    const auto begin = notes.front()->begin;
    auto end = begin;

    for (const auto& note : notes)
        if (! note->muted)
            end = std::max (end, note->end);

    return { begin, end };
}

//==============================================================================
PointList& SortedSelectedElements::getLane (int lane)
{
    // A negative number means the velocity lane. Others are clamped to the array, so a number past
    // the end gives the last lane.
    return lane < 0 ? velocityLanePoints : points[static_cast<size_t> (juce::jlimit (0, Lane::count - 1, lane))];
}

const PointList& SortedSelectedElements::getLane (int lane) const
{
    return lane < 0 ? velocityLanePoints : points[static_cast<size_t> (juce::jlimit (0, Lane::count - 1, lane))];
}

void SortedSelectedElements::addPoint (int lane, const PointPtr& point)
{
    if (point == nullptr || point->selected)
        return;

    point->selected = true;
    auto& list = getLane (lane);
    // Searches for the first later tick, so a point goes behind those that share its tick.
    list.insert (std::upper_bound (list.begin(), list.end(), point->tick,
                                   [] (int tick, const PointPtr& entry) { return tick < entry->tick; }),
                 point);
}

void SortedSelectedElements::addPoints (int lane, std::span<const PointPtr> added)
{
    auto& list = getLane (lane);

    if (! list.empty())
    {
        for (const auto& point : added)
            addPoint (lane, point);

        return;
    }

    // An empty list takes the points as they come, without a search: they must not be null, must
    // not be selected yet, and must be in tick order, which addPoint() later relies on.
    for (const auto& point : added)
    {
        point->selected = true;
        list.push_back (point);
    }
}

void SortedSelectedElements::clearPoints (int lane)
{
    auto& list = getLane (lane);

    for (const auto& point : list)
        point->selected = false;

    list.clear();
}

// Tells whether a lane of the array had points. The velocity lane's own selection is left as it
// is.
bool SortedSelectedElements::clearAllPoints()
{
    auto cleared = false;

    for (auto lane = 0; lane < Lane::count; ++lane)
    {
        // Has to be read before clearPoints() empties the list.
        cleared = cleared || ! points[static_cast<size_t> (lane)].empty();
        clearPoints (lane);
    }

    return cleared;
}

bool SortedSelectedElements::hasPoints() const
{
    return std::any_of (points.begin(), points.end(), [] (const PointList& list) { return ! list.empty(); });
}

//==============================================================================
void SortedSelectedElements::addChordBlock (const ChordBlockPtr& block)
{
    if (block != nullptr && ! block->selected)
    {
        block->selected = true;
        chordBlocks.push_back (block);
    }
}

void SortedSelectedElements::deselectChordBlock (const ChordBlockPtr& block)
{
    if (block == nullptr || ! block->selected)
        return;

    block->selected = false;
    std::erase (chordBlocks, block);
}

bool SortedSelectedElements::clearChordBlocks()
{
    for (const auto& block : chordBlocks)
        block->selected = false;

    const auto hadAny = ! chordBlocks.empty();
    chordBlocks.clear();
    return hadAny;
}

RiffEditController::CarriedElements SortedSelectedElements::getCarried (int leadingLane) const
{
    // The lambda names its return type so that it hands out the list itself; a deduced type would
    // make a copy.
    return RiffEditController::carriedWith (
        leadingLane, [this] (int lane) -> const PointList& { return getLane (lane); }, chordBlocks);
}

void SortedSelectedElements::selectLanded (const RiffEditController::CarriedElements& landed)
{
    for (const auto& [lane, list] : landed.lanes)
    {
        // Once the lane is empty, addPoints() takes the landed points in their given order. Lanes
        // that are not in `landed` keep their selection.
        clearPoints (lane);
        addPoints (lane, list);
    }

    if (chordBlocks.empty() && landed.chordBlocks.empty())
        return;

    clearChordBlocks();

    for (const auto& block : landed.chordBlocks)
        addChordBlock (block);
}

TickRange SortedSelectedElements::getChordBlocksTickRange() const
{
    if (chordBlocks.empty())
        return {};

    // Blocks stand in the order they were chosen, so both ends need a search: 960 to 1920 chosen
    // before 0 to 480 gives 0 to 1920.
    auto begin = chordBlocks.front()->begin, end = chordBlocks.front()->end;

    for (const auto& block : chordBlocks)
    {
        begin = std::min (begin, block->begin);
        end = std::max (end, block->end);
    }

    return makeTickRange (begin, end);
}

//==============================================================================
bool SortedSelectedElements::isEmpty() const
{
    return notes.empty() && chordBlocks.empty() && ! hasPoints();
}

void SortedSelectedElements::deselectAll()
{
    const auto hadNotes = ! notes.empty();

    if (hadNotes)
    {
        clearNotes();
        onNotesChanged();
    }

    // clearAllPoints() must stand on the left: after `hadNotes ||` it would be skipped whenever
    // notes were selected, and the points would stay selected.
    if (clearAllPoints() || hadNotes)
        onPointsChanged();

    if (clearChordBlocks())
        onChordBlocksChanged();
}

void SortedSelectedElements::prunePoints (int lane, const RiffData& riff)
{
    auto& list = getLane (lane);
    const auto* riffLane = riff.getLane (lane);

    // A lane that the riff does not have loses its whole selection. The flag is cleared before the
    // entry goes.
    std::erase_if (list,
                   [riffLane] (const PointPtr& point)
                   {
                       const auto isThere = riffLane != nullptr && riffLane->findPoint (*point) >= 0;

                       if (! isThere)
                           point->selected = false;

                       return ! isThere;
                   });
}

void SortedSelectedElements::revalidate (const RiffData& riff)
{
    std::erase_if (notes,
                   [&riff] (const NotePtr& note)
                   {
                       // A tone lies in the track of its own row; legato notes share one track and
                       // the remaining kinds another, whatever their row.
                       const auto track = note->kind == NoteKind::tone     ? note->row
                                          : note->kind == NoteKind::legato ? Row::legato
                                                                           : Row::fx;
                       const auto isThere = riff.getTrack (track).find (*note) >= 0;

                       if (! isThere)
                           note->selected = false;

                       return ! isThere;
                   });
    // Needed even if nothing was dropped, since an undo may have changed the keys of notes that
    // remain.
    resort();

    for (auto lane = 0; lane < Lane::count; ++lane)
        prunePoints (lane, riff);

    const auto& blocks = riff.getChordBlocks();
    std::erase_if (chordBlocks,
                   [&blocks] (const ChordBlockPtr& block)
                   {
                       const auto isThere = std::find (blocks.begin(), blocks.end(), block) != blocks.end();

                       if (! isThere)
                           block->selected = false;

                       return ! isThere;
                   });

    // Sent whether or not anything was dropped. JUCE delivers it later from the message loop, so
    // listeners do not run inside this call.
    sendChangeMessage();
}

void SortedSelectedElements::deleteSelected (RiffEditController& edits)
{
    // The edit reads the selection, so it has to come before deselectAll(), which empties the
    // lists and runs the callbacks.
    edits.deleteElements (notes, getCarried());
    deselectAll();
}

//==============================================================================
RiffNoteList SortedSelectedElements::copySelectedNotes (RiffContext& context) const
{
    RiffNoteList copies;
    copies.reserve (notes.size());

    for (const auto& note : notes)
        copies.push_back (note->clone (context.getPools()));

    return copies;
}

std::vector<PointList> SortedSelectedElements::copySelectedControlPoints (RiffContext& context) const
{
    std::vector<PointList> copies;

    for (const auto& list : points)
    {
        if (list.empty())
            continue;

        // The reference holds until the next emplace_back(), so it is used within this turn of the
        // loop only. Lanes without points add no entry: with points in lanes 1 and 7 the result
        // has two lists, at 0 and 1.
        auto& lane = copies.emplace_back();
        lane.reserve (list.size());

        for (const auto& point : list)
            lane.push_back (point->clone (context.getPools()));
    }

    return copies;
}

// Replaces all three parts of the clipboard, so copying with nothing selected empties it.
void SortedSelectedElements::copyToClipboard (RiffContext& context)
{
    clipboardNotes = copySelectedNotes (context);
    clipboardPoints = copySelectedControlPoints (context);

    clipboardChordBlocks.clear();

    for (const auto& block : chordBlocks)
        clipboardChordBlocks.push_back (block->duplicate (context.getPools()));
}

bool SortedSelectedElements::isClipboardEmpty() const noexcept
{
    return clipboardNotes.empty() && clipboardPoints.empty() && clipboardChordBlocks.empty();
}

} // namespace zevrin
