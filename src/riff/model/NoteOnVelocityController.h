#pragma once

#include "riff/model/MidiController.h"
#include "riff/model/NoteTrack.h"

namespace zevrin
{

/** The velocity lane. It has no points: it shows the notes of the row tracks, and follows their changes by itself.

    Message thread only. Its tick ranges include their end.
*/
class NoteOnVelocityController final : public MidiController
{
public:
    explicit NoteOnVelocityController (std::span<const NoteTrack> rowTracks);

    /** Call after writing a note's velocity, which its track cannot see. */
    void markUnsorted() noexcept { listedRevision.reset(); }

    /** Every note once: by begin, and the loudest first. */
    const RiffNoteList& getElements() const;

    RiffNoteList getElementsInRange (TickRange) const;

    /** The upper end of `velocities` is left out. */
    RiffNoteList getElementsInArea (TickRange, juce::Range<float> velocities) const;

    /** The note that a click over these ticks hits: a selected one if there is any, and the nearest to the middle. */
    NotePtr getTopElementInRange (TickRange) const;

private:
    const std::span<const NoteTrack> tracks;

    mutable RiffNoteList elements;
    mutable std::optional<std::uint64_t> listedRevision;
};

} // namespace zevrin
