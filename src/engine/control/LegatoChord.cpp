/*
 * Keeps the notes of a legato chord together with the span of their pitches and frets, so that
 * shiftTo() can judge a move without visiting the notes.
 */
#include "engine/control/LegatoChord.h"

namespace zevrin
{

void LegatoChord::add (const NotePart& note)
{
    notes.add (note);
    widen (getSoundingPitch (note), note.playedFret);
}

void LegatoChord::removeNotesOf (int key)
{
    notes.removeIf ([key] (const NotePart& note) { return note.key == key; });
    // A range can only grow, so it is rebuilt from the notes that stay; this also drops any room
    // made by widen().
    range = {};

    for (const auto& note : notes)
        widen (getSoundingPitch (note), note.playedFret);
}

void LegatoChord::clear() noexcept
{
    notes.clear();
    range = {};
}

void LegatoChord::widen (int pitch, int fret) noexcept
{
    range = { std::min (range.lowestPitch, pitch), std::max (range.highestPitch, pitch),
              std::min (range.lowestFret, fret), std::max (range.highestFret, fret) };
}

std::optional<int> LegatoChord::shiftTo (int pitch) noexcept
{
    // At most one term counts: for a range of 60 to 64, pitch 67 gives 3 and pitch 58 gives -2.
    const auto shift = std::max (pitch - range.highestPitch, 0) + std::min (pitch - range.lowestPitch, 0);
    const auto fits = shift > 0 ? range.highestFret + shift <= highestFret : range.lowestFret + shift >= 0;

    if (shift == 0 || ! fits)
        return std::nullopt;

    range = { range.lowestPitch + shift, range.highestPitch + shift, range.lowestFret + shift,
              range.highestFret + shift };
    return shift;
}

} // namespace zevrin
