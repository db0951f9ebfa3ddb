#pragma once

#include "core/messaging/NoteCommand.h"
#include "engine/Fingerboard.h"

#include <cstdint>

namespace zevrin
{

// A note need not sound from the recording of its own fret. What is here changes its fret, pitch and transposition
// together, so that the pitch heard stays the same.

/** Notes where the finger is, then finds the recording for that place on a string tuned down by so many semitones. */
void retune (NotePart&, int detuning) noexcept;

constexpr int lowestSlideOutFret = 3;

/** Turns a note into the slide that falls away from it. Those are recorded for the white keys only. */
void convertToSlideOut (NotePart&, int detuning) noexcept;

/** Varies a repeated note by borrowing the recordings of the neighbouring frets in turn. */
class CyclePlus
{
public:
    void apply (NotePart&) noexcept;

private:
    static constexpr size_t numGroups = 11;

    std::uint8_t turns[numGroups][numStrings][highestFret + 1] {};
};

/** The natural harmonic that comes nearest to a key (with the capo added), shifted to it. False if there is none. */
bool placeHarmonicByKey (NotePart&, int key, int capo) noexcept;

/** The natural harmonic over a note's string and fret. False if there is none. */
bool placeHarmonicByFret (NotePart&, int capo) noexcept;

} // namespace zevrin
