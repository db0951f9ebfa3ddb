/*
 * Turns each mode's pitch and loss into one rotate-and-shrink step, set by tune and applied by
 * advance; a mode never tuned falls silent at the first advance.
 */
#include "bass-model/ModeBank.h"

#include "bass-model/Bass.h"

#include <numbers>

namespace zevrin::bass
{
ModeBank::ModeBank (size_t numModes) : displacement (numModes), velocity (numModes), cosine (numModes), sine (numModes)
{
}

void ModeBank::tune (size_t mode, double hertz, double lossDbPerSecond)
{
    // A slide can carry a mode past half the sample rate, where it would fold back.
    const auto isAudible = hertz < 0.45 * sampleRate;
    // A loss of 60 dB per second gives about 0.99984 a frame. Zero, from 19845 Hz up, wipes the
    // mode at the next advance, and retuning does not bring it back.
    const auto radius = isAudible ? std::exp (-lossDbPerSecond * std::numbers::ln10 / (20.0 * sampleRate)) : 0.0;
    const auto angle = 2.0 * std::numbers::pi * hertz / sampleRate;

    cosine.set (mode, radius * std::cos (angle));
    sine.set (mode, radius * std::sin (angle));
}

void ModeBank::advance() noexcept
{
    for (size_t i = 0; i < cosine.packs.size(); ++i)
    {
        // Copied first, since both new values need the old displacement.
        const auto x = displacement.packs[i], v = velocity.packs[i], c = cosine.packs[i], s = sine.packs[i];
        displacement.packs[i] = c * x + s * v;
        velocity.packs[i] = c * v - s * x;
    }
}

float ModeBank::squaredAmplitudeAt (const ModeVector& weights) const noexcept
{
    ModeVector::Lanes sum (0.0f);
    for (size_t i = 0; i < weights.packs.size(); ++i)
    {
        const auto x = displacement.packs[i], v = velocity.packs[i];
        // Unlike displacement alone, this squared radius does not swing within a cycle.
        sum += weights.packs[i] * (x * x + v * v);
    }
    return sum.sum();
}
} // namespace zevrin::bass
