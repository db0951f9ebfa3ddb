#pragma once

#include "dsp/basic/Block.h"

#include <atomic>

namespace zevrin
{

/** The peak levels that the amp page shows, renewed 50 times a second while the page asks for them.

    The editor calls setEnabled() and the getters, the audio thread the rest; they meet in atomics. The mixer's channels
    measure only their output.
*/
class AmpHistory
{
public:
    static constexpr float framesPerSecond = 50.0f;
    static constexpr float floorDb = -70.0f;

    /** Switching either way starts again from the floor. */
    void setEnabled (bool shouldMeasure) noexcept;
    bool isEnabled() const noexcept { return enabled; }

    /** In dB, for channel 0 (left) or 1 (right). */
    float getInputLevel (int channel) const noexcept { return getLevel (input, channel); }
    float getOutputLevel (int channel) const noexcept { return getLevel (output, channel); }

    void setSampleRate (float rate) noexcept;
    void measureInput (const Block& block) noexcept { measure (input, block); }
    void measureOutput (const Block& block) noexcept { measure (output, block); }

private:
    struct Meter
    {
        std::atomic<float> levelDb { floorDb };
        std::atomic<bool> restartWanted { false };
        float peak = 0.0f;
        int count = 0;
    };

    using StereoMeter = std::array<Meter, maxBlockChannels>;

    float getLevel (const StereoMeter&, int channel) const noexcept;
    void measure (StereoMeter&, const Block&) noexcept;
    void restart() noexcept;

    std::atomic<bool> enabled { false };
    int windowLength = 882;
    StereoMeter input, output;
};

} // namespace zevrin
