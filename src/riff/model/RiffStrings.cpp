// The part of RiffData that deals with strings: links, fingering and tuning.

#include "riff/model/RiffContext.h"

namespace zevrin
{
namespace
{

// Either end may be null. The two facing pointers are written even when the notes do not link,
// which cuts a stale link; the far sides stay as they are.
void setLink (QARiffToneNote* earlier, QARiffToneNote* later) noexcept
{
    const auto linked = earlier != nullptr && later != nullptr && earlier->isLinkedWith (*later);

    if (earlier != nullptr)
        earlier->next = linked ? later : nullptr;

    if (later != nullptr)
        later->previous = linked ? earlier : nullptr;
}

/** The playable position that `cost` likes best; the lowest string wins a tie. */
StringAndFret findCheapestPosition (const RiffContext& context, int pitch, auto&& cost)
{
    StringAndFret best;

    for (int string = 1; string < numRiffStrings; ++string)
        if (const StringAndFret position { string, pitch - context.openStringPitch (string) };
            context.isValidPosition (string, position.fret) && (! best.isValid() || cost (position) < cost (best)))
            best = position;

    return best;
}

} // namespace

void RiffData::updateStringLinks (int string, TickRange range)
{
    QARiffToneNote* earlier = nullptr;

    // Relies on the track's order, since a note's neighbours are simply the unmuted ones before
    // and after it. A muted note is stepped over, so those around it may link to each other.
    for (const auto& entry : getStringTrack (string))
    {
        auto* note = entry->asTone();

        if (note->muted)
        {
            note->previous = note->next = nullptr;
            continue;
        }

        // A pair outside the range is mended too if it names a third note, which may since have left the riff.
        if (earlier == nullptr || earlier->overlaps (range) || note->overlaps (range)
            || (earlier->next == note ? note->previous != earlier
                                      : earlier->next != nullptr || note->previous != nullptr))
            setLink (earlier, note);

        earlier = note;
    }

    // The last unmuted note has no successor, so its next is cleared whatever the range; on an
    // empty track nothing happens.
    setLink (earlier, nullptr);
}

void RiffData::updateAllStringLinks (TickRange range)
{
    if (range.getLength() > 0)
        for (int string = 0; string < numRiffStrings; ++string)
            updateStringLinks (string, range);
}

StringAndFret
RiffData::chooseStringAndFret (const RiffContext& context, int tick, int pitch, const QARiffNote* excluded) const
{
    if (pitch < std::max (context.openStringPitch (1), Key::lowestNote))
        return { 0, Row::ofPitch (pitch) };

    const TickRange barSoFar { tick - tick % context.getTicksPerBar(), tick + 1 };
    bool barHasBegun = false;
    NotePtr latest;

    for (int string = 1; string < numRiffStrings; ++string)
    {
        const auto& track = getStringTrack (string);
        const auto open = context.openStringPitch (string);
        const auto before = track.findNoteBefore (tick + 1, true, excluded);
        const auto after = track.lowerBound (tick - 1, true, excluded);
        // A missing neighbour counts as the open string. With an open pitch of 40, a note at 45
        // before and none after, pitches 40 to 45 stay here; the first string to match ends the
        // search.
        const auto from = before != nullptr ? before->getPitch() : open;
        const auto to = after != nullptr ? after->getPitch() : open;

        // A passing note stays on the string of its neighbours.
        if (pitch >= std::min (from, to) && pitch <= std::max (from, to))
            return { string, pitch - open };

        barHasBegun = barHasBegun || track.isRangeOccupied (barSoFar);

        if (before != nullptr && (latest == nullptr || before->begin > latest->begin))
            latest = before;
    }

    // With no hand position in this bar, the lowest string that can play the pitch is taken.
    // Otherwise the distance from the latest note's fret decides, and the negated number gives
    // ties to the higher string: with the hand at fret 5, string 3 fret 3 beats string 2 fret 7.
    if (! barHasBegun || latest == nullptr)
        return findCheapestPosition (context, pitch, [] (StringAndFret position) { return position.string; });

    // Within a bar the hand moves as little as it can.
    return findCheapestPosition (context, pitch,
                                 [hand = latest->asTone()->fret] (StringAndFret position)
                                 { return std::pair (std::abs (position.fret - hand), -position.string); });
}

void RiffData::retuneString (RiffContext& context, int string)
{
    const auto open = context.openStringPitch (string);

    // Frets stay and rows follow them. The clamp puts a note that leaves the range on the edge
    // row, a valid index into `rows` below.
    for (const auto& note : getStringTrack (string))
        if (! note->isHarmonic())
            note->row = std::clamp (Row::ofPitch (open + note->asTone()->fret), 0, Row::numPitches - 1);

    getStringTrack (string).sortByBegin();

    // Notes of different strings share the row tracks, so these are rebuilt from every tone note;
    // muted ones are included, or they would drop out.
    std::array<RiffNoteList, Row::numPitches> rows;

    for (const auto& note : collectNotes (true, true, false))
        rows[static_cast<size_t> (note->row)].push_back (note);

    for (size_t row = 0; row < rows.size(); ++row)
        tracks[row].setNotes (std::move (rows[row]));

    context.requestRegeneration (NoteKind::tone);
}

} // namespace zevrin
