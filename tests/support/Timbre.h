#pragma once

#include "support/Signals.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace zevrin
{
/** How a single sound rings: its power in octave bands over stretches of time, in dB below its first stretch. Two
    takes of one note on a real bass lie 3 to 7 dB apart by this measure, and a decaying sawtooth 9 to 13 dB from it.
*/
class Timbre
{
public:
    static constexpr std::array bandEdges { 30.0, 120.0, 240.0, 480.0, 960.0, 1920.0, 3840.0, 7680.0 };
    static constexpr auto numBands = bandEdges.size() - 1;
    static constexpr double floorDecibels = -60.0;

    using Stretch = std::pair<double, double>;

    /** Seconds from the onset: for a sustained note, its attack, its early and late ringing and its tail. */
    static constexpr std::array<Stretch, 4> noteStretches {
        { { 0.0, 0.15 }, { 0.15, 0.6 }, { 0.6, 1.5 }, { 1.5, 3.0 } }
    };

    /** The sound starts where it first reaches a twentieth of its peak; after its end it is silent. */
    Timbre (Samples sound, double sampleRate, std::span<const Stretch> stretches = noteStretches);

    /** The RMS of the differences, in dB. */
    double distanceTo (const Timbre&) const;

    std::vector<Stretch> stretches;
    std::vector<std::array<double, numBands>> levels;
};

/** How a note starts, measured from its first sample that reaches a twentieth of its peak. A real bass note begins
    with a smooth push of a few milliseconds and its first sharp edge about a period later: over every third key from
    the low B up, soft and loud, it holds a median of -29 dB of its first 60 ms below 35 Hz (worst -15), and above 5 kHz
    its first 5 ms are at the median 2 dB weaker than the 45 ms after them (worst 10 dB stronger). A note that starts
    with a step booms and ticks.
*/
struct Onset
{
    double lowShare; ///< dB: the share of the first 60 ms' energy that lies below 35 Hz
    double highRise; ///< dB: the power above 5 kHz per sample in the first 5 ms over that in the 45 ms after them

    Onset (Samples sound, double sampleRate);
};

struct Sound
{
    std::vector<float> samples;
    double sampleRate;
};

/** The first channel of a WAV file, or nothing if it cannot be read. */
std::optional<Sound> readSound (const juce::File&);
} // namespace zevrin
