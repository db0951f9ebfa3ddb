#pragma once

#include "amp/stages/Gains.h"

namespace zevrin
{

/** A balance control: it turns the far side down in a straight line and leaves the near side alone. */
class Panning final : public AmpProcessor
{
public:
    Panning() { addChildren ({ &sides[0], &sides[1] }); }

    /** From -100 (left) to 100 (right). */
    void setPan (float percent) noexcept
    {
        sides[0].setGain (std::clamp (1.0f - percent / 100.0f, 0.0f, 1.0f));
        sides[1].setGain (std::clamp (1.0f + percent / 100.0f, 0.0f, 1.0f));
    }

    void process (const Block& block) noexcept override
    {
        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
            sides[channel].process (block.getSingleChannelBlock (channel));
    }

private:
    static constexpr float rampSeconds = 0.05f;

    std::array<QAAmpGain, maxBlockChannels> sides { QAAmpGain (rampSeconds), QAAmpGain (rampSeconds) };
};

} // namespace zevrin
