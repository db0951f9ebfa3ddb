#pragma once

#include "amp/stages/Gains.h"

namespace zevrin
{

/** A hard clipper whose level glides. It starts at 0 dBFS. */
class CMHKModel final : public AmpProcessor
{
public:
    void setLevelDb (float decibels) noexcept { level.setTargetValue (juce::Decibels::decibelsToGain (decibels)); }

    void process (const Block& block) noexcept override
    {
        level.shape (block, [] (float sample, float limit) { return std::min (std::max (sample, -limit), limit); });
    }

    void setSampleRate (float rate) override { level.setSampleRate (rate); }

private:
    Glide level { 1.0f, 0.2f };
};

} // namespace zevrin
