#pragma once

#include <array>
#include <atomic>
#include <span>

namespace zevrin
{

/** Follows the level of the engine's two output channels: fast on the way up, slowly on the way down.

    getLevel() is safe from any thread; the rest is guarded by the engine's lock.
*/
class EngineLevelMeter
{
public:
    void setSampleRate (double sampleRate) noexcept;
    void process (std::span<const float> left, std::span<const float> right) noexcept;

    /** A linear amplitude; channel 0 is the left. */
    float getLevel (int channel) const noexcept { return levels[channel == 0 ? 0 : 1]; }

private:
    static constexpr double attackSeconds = 0.01, releaseSeconds = 0.3;

    float follow (float level, float sample) const noexcept;

    float attack = 0.0f, release = 0.0f;
    std::array<std::atomic<float>, 2> levels {};
};

} // namespace zevrin
