/*
 * Merges the notes of the row tracks into one cached list, from which range, area and click
 * queries are answered. getElements() rebuilds the list when the tracks' revisions have moved, and
 * the other queries reach it through that call. They cut ranges out by binary search, so they
 * depend on its order by begin.
 */
#include "riff/model/NoteOnVelocityController.h"

namespace zevrin
{

NoteOnVelocityController::NoteOnVelocityController (std::span<const NoteTrack> rowTracks)
    : MidiController (Lane::velocity),
      tracks (rowTracks)
{
}

const RiffNoteList& NoteOnVelocityController::getElements() const
{
    std::uint64_t revision = 0;

    for (const auto& track : tracks)
        revision += track.getRevision();

    // Revisions only grow, so no two changes cancel out in the sum. An empty listedRevision equals
    // no number and forces a rebuild.
    if (std::exchange (listedRevision, revision) != revision)
    {
        elements.clear();

        for (const auto& track : tracks)
            elements.insert (elements.end(), track.begin(), track.end());

        std::ranges::stable_sort (elements, [] (const NotePtr& a, const NotePtr& b)
                                  { return a->begin != b->begin ? a->begin < b->begin : a->velocity > b->velocity; });
    }

    return elements;
}

RiffNoteList NoteOnVelocityController::getElementsInRange (TickRange ticks) const
{
    const auto& all = getElements();
    const auto first = std::ranges::lower_bound (all, ticks.begin, {}, &QARiffNote::begin);
    // Searching on from first yields an empty list if ticks.end lies before ticks.begin.
    return { first, std::ranges::upper_bound (first, all.end(), ticks.end, {}, &QARiffNote::begin) };
}

RiffNoteList NoteOnVelocityController::getElementsInArea (TickRange ticks, juce::Range<float> velocities) const
{
    auto found = getElementsInRange (ticks);
    std::erase_if (found,
                   [&] (const NotePtr& note) { return ! velocities.contains (static_cast<float> (note->velocity)); });
    return found;
}

NotePtr NoteOnVelocityController::getTopElementInRange (TickRange ticks) const
{
    const auto found = getElementsInRange (ticks);

    if (found.empty())
        return nullptr;

    if (found.front()->selected)
        return found.front();

    const auto middle = (ticks.begin + ticks.end) / 2.0;
    // False sorts before true, so selection outweighs distance: over 0..100, a selected note at 90
    // beats an unselected one at 50.
    return std::ranges::min (found, {},
                             [middle] (const NotePtr& note)
                             { return std::pair (! note->selected, std::abs (note->begin - middle)); });
}

} // namespace zevrin
