#pragma once

#include <array>
#include <cstddef>

namespace zevrin
{

/** A step of the echo's grid: its name on the echo page and its length as a fraction of a whole note. */
struct EchoNoteValue
{
    const char* name;
    double wholeNotes;
};

// clang-format off
inline constexpr std::array<EchoNoteValue, 18> echoNoteValues { {
    { "1",  1.0 },     { "2",  1.0 / 2 }, { "4",  1.0 / 4 }, { "8",  1.0 / 8 },  { "16",  1.0 / 16 }, { "32",  1.0 / 32 },
    { "1T", 2.0 / 3 }, { "2T", 1.0 / 3 }, { "4T", 1.0 / 6 }, { "8T", 1.0 / 12 }, { "16T", 1.0 / 24 }, { "32T", 1.0 / 48 },
    { "1D", 3.0 / 2 }, { "2D", 3.0 / 4 }, { "4D", 3.0 / 8 }, { "8D", 3.0 / 16 }, { "16D", 3.0 / 32 }, { "32D", 3.0 / 64 }
} };
// clang-format on

/** Everything that the length of an echo follows from, besides its tap's number of slaps. */
struct EchoTiming
{
    int beatsPerMinute = 60;
    int beatUnit = 1;
    int grid = 1;

    float getSeconds (int slaps) const noexcept
    {
        const auto wholeNotes = echoNoteValues[static_cast<size_t> (grid)].wholeNotes * slaps;
        return static_cast<float> (wholeNotes * beatUnit * 60.0 / beatsPerMinute);
    }

    bool operator== (const EchoTiming&) const = default;
};

} // namespace zevrin
