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

struct Sound
{
    std::vector<float> samples;
    double sampleRate;
};

/** The first channel of a WAV file, or nothing if it cannot be read. */
std::optional<Sound> readSound (const juce::File&);
} // namespace zevrin
