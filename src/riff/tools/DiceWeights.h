#pragma once

#include <array>

/** How likely each choice of a generated riff is; a weight of 0 is never drawn. */
namespace zevrin::DiceWeights
{

/** For 1 to 16 notes. */
inline constexpr std::array noteCounts { 1, 1, 4, 4, 16, 64, 32, 16, 8, 8, 4, 4, 2, 2, 1, 1 };

/** For a first note of 1 to 4 steps. */
inline constexpr std::array firstNoteLengths { 1, 8, 8, 4 };

enum Meter
{
    twoBeats,
    threeBeats,
    fourBeats,
    sixEight,
    fourBeatsTriplet,
    threeBeatsTriplet,
    fiveBeats,
    sixBeats,
    sevenBeats,
    eightBeats,
    eightBeatsTriplet,
    numMeters
};

/** For each meter, how likely a note is to begin on each step of the bar. In 6/8 a weight stands for two steps. */
using RhythmWeights = std::array<std::array<int, 32>, numMeters>;

// clang-format off
inline constexpr RhythmWeights straightRhythms { {
    { 32, 4, 12, 8, 20, 1, 24, 4 }, // 2/4
    { 32, 1, 8, 4, 24, 4, 1, 8, 16, 1, 4, 1 }, // 3/4
    { 32, 4, 1, 8, 1, 8, 16, 1, 4, 16, 16, 1, 1, 16, 8, 4 }, // 4/4
    { 32, 8, 4, 1, 8, 1, 1, 8, 6, 8, 16, 1 }, // 6/8
    { 32, 1, 16, 4, 8, 1, 1, 1, 8, 16, 1, 6 }, // 4/4 in triplets
    { 32, 12, 8, 16, 4, 16, 16, 1, 8 }, // 3/4 in triplets
    { 32, 1, 4, 8, 24, 16, 16, 4, 20, 8, 1, 10, 32, 1, 4, 1, 26, 16, 4, 8 }, // 5/4
    { 32, 1, 16, 4, 24, 1, 16, 1, 24, 1, 12, 4, 24, 16, 8, 4, 16, 4, 16, 8, 1, 8, 16, 1 }, // 6/4
    { 32, 24, 16, 1, 4, 24, 16, 1, 4, 24, 16, 4, 4, 24, 16, 4, 26, 1, 16, 4, 32, 1, 12, 8, 32, 24, 1, 8 }, // 7/4
    { 32, 1, 1, 8, 1, 1, 4, 8, 8, 16, 24, 4, 1, 1, 16, 1, 32, 16, 1, 8, 8, 1, 4, 16, 32, 4, 8, 1, 1, 24, 8, 16 }, // 8/4
    { 32, 1, 16, 24, 16, 4, 24, 1, 8, 24, 8, 10, 32, 1, 16, 8, 16, 4, 24, 1, 16, 24, 1, 4 }, // 8/4 in triplets
} };

inline constexpr RhythmWeights bluesRhythms { {
    { 32, 0, 0, 4, 16, 0, 0, 8 }, // 2/4
    { 32, 0, 1, 0, 16, 1, 16, 0, 1, 0, 16, 1 }, // 3/4
    { 32, 0, 0, 4, 16, 0, 1, 8, 32, 0, 0, 4, 16, 0, 0, 8 }, // 4/4
    { 32, 0, 1, 0, 16, 1, 16, 0, 1, 0, 16, 1 }, // 6/8
    { 32, 0, 4, 16, 0, 8, 16, 0, 4, 16, 0, 4 }, // 4/4 in triplets
    { 32, 0, 2, 8, 0, 4, 8, 0, 1 }, // 3/4 in triplets
    { 32, 0, 1, 0, 16, 1, 16, 0, 1, 0, 16, 1, 8, 1, 1, 4, 0, 0, 0, 0 }, // 5/4
    { 32, 0, 1, 1, 16, 0, 16, 0, 1, 1, 20, 0, 16, 0, 1, 0, 16, 1, 16, 0, 1, 0, 4, 0 }, // 6/4
    { 32, 0, 0, 4, 16, 0, 1, 8, 32, 0, 0, 4, 16, 0, 0, 8, 8, 0, 1, 0, 16, 1, 16, 0, 1, 0, 16, 1 }, // 7/4
    { 32, 0, 1, 0, 16, 1, 16, 0, 1, 0, 16, 1, 32, 0, 0, 4, 16, 0, 0, 8, 32, 0, 1, 0, 16, 1, 16, 0, 1, 0, 16, 1 }, // 8/4
    { 32, 0, 4, 16, 1, 1, 16, 1, 4, 16, 0, 4, 32, 0, 4, 16, 1, 8, 16, 0, 4, 16, 1, 4 }, // 8/4 in triplets
} };

inline constexpr RhythmWeights popRhythms { {
    { 32, 2, 8, 3, 8, 2, 16, 2 }, // 2/4
    { 32, 2, 8, 2, 16, 2, 2, 6, 20, 2, 2, 8 }, // 3/4
    { 32, 2, 8, 3, 8, 2, 24, 2, 16, 2, 2, 5, 16, 2, 8, 2 }, // 4/4
    { 32, 2, 8, 2, 16, 2, 2, 6, 20, 2, 2, 8 }, // 6/8
    { 32, 5, 10, 24, 5, 10, 24, 5, 10, 24, 5, 10 }, // 4/4 in triplets
    { 32, 5, 8, 24, 2, 5, 24, 5, 10 }, // 3/4 in triplets
    { 32, 2, 8, 2, 24, 2, 5, 2, 24, 2, 8, 2, 16, 2, 5, 2, 16, 2, 5, 2 }, // 5/4
    { 32, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 8 }, // 6/4
    { 32, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 2, 24, 2, 5, 8 }, // 7/4
    { 32, 4, 4, 4, 2, 2, 16, 2, 10, 2, 2, 2, 5, 2, 5, 5, 24, 2, 5, 2, 5, 2, 16, 2, 10, 2, 5, 2, 6, 2, 5, 2 }, // 8/4
    { 32, 5, 10, 24, 5, 10, 24, 5, 10, 24, 5, 10, 24, 5, 10, 24, 5, 10, 24, 5, 10, 24, 5, 10 }, // 8/4 in triplets
} };
// clang-format on

/** For the semitones from a fourth below the root to a twelfth above it. */
using PitchWeights = std::array<int, 25>;
constexpr int rootEntry = 5;

inline constexpr PitchWeights evenPitches { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 };
inline constexpr PitchWeights bluesPitches { 16, 0, 0,  0, 0, 32, 0, 0, 8, 8, 2, 1, 24,
                                             1,  4, 16, 0, 8, 0,  0, 0, 4, 0, 0, 0 };
inline constexpr PitchWeights funkPitches { 16, 1, 4, 16, 8, 64, 16, 32, 2, 8, 8, 1, 1,
                                            2,  4, 6, 4,  4, 1,  4,  1,  4, 2, 1, 4 };
inline constexpr PitchWeights popPitches { 30, 1, 3, 3, 3,  64, 2, 2, 10, 10, 1, 0, 25,
                                           1,  3, 5, 5, 15, 2,  2, 1, 1,  1,  0, 1 };

} // namespace zevrin::DiceWeights
