/*
 * Follows the peaks of two channels with one-pole smoothing, using coefficients that
 * setSampleRate() derives and levels that carry over from one process() call to the next.
 */
#include "engine/EngineLevelMeter.h"

#include <cmath>

namespace zevrin
{

void EngineLevelMeter::setSampleRate (double sampleRate) noexcept
{
    // The times run from 10 % to 90 % of a step, which is 2.2 time constants.
    const auto coefficientFor = [sampleRate] (double seconds)
    { return static_cast<float> (1.0 - std::exp (-2.2 / (seconds * sampleRate))); };

    attack = coefficientFor (attackSeconds);
    release = coefficientFor (releaseSeconds);
}

void EngineLevelMeter::process (std::span<const float> left, std::span<const float> right) noexcept
{
    // Working on copies means the atomics are written once per call, so a reader sees the level at
    // the end of a run.
    float leftLevel = levels[0], rightLevel = levels[1];

    for (size_t i = 0; i < left.size(); ++i)
    {
        leftLevel = follow (leftLevel, left[i]);
        rightLevel = follow (rightLevel, right[i]);
    }

    levels[0] = leftLevel;
    levels[1] = rightLevel;
}

float EngineLevelMeter::follow (float level, float sample) const noexcept
{
    const auto magnitude = std::abs (sample);
    // On the way down the level decays towards zero, whatever the size of the smaller sample.
    return magnitude >= level ? (1.0f - attack) * level + attack * magnitude : (1.0f - release) * level;
}

} // namespace zevrin
