/*
 * Shapes the voices' signal in place: first the tone filter, then the volumes, in a way that
 * depends on the sound mode. Stereo makes a side signal from the right channel and spreads it
 * around the left, while mono merely scales both channels. The filters and the side delay keep
 * state between blocks, which reset() clears and setSampleRate() sets up anew.
 */
#include "fx/PreAmp.h"

namespace zevrin
{
namespace
{

constexpr float openTone = 10.0f;
constexpr int filterOrder = 2;
constexpr float sideLevel = 0.3f;

/** From 680 Hz to 20 kHz, with most of the knob's travel in the range where a bass has its tone. */
float toneFrequency (float tone) noexcept
{
    // The cube spreads out the low end: a tone of 5 gives 680 + 19320 * 0.125 = 3095 Hz, far below
    // the middle of the range.
    const auto position = juce::jlimit (0.0f, 1.0f, tone / openTone);
    return 680.0f + 19320.0f * position * position * position;
}

} // namespace

PreAmp::PreAmp (QAParameterList& parameterList)
    : parameters (parameterList),
      mic1Volume (parameterList.getFloatParam (Param::mic1Volume)),
      mic2Volume (parameterList.getFloatParam (Param::mic2Volume))
{
    setSampleRate (initialFxRate);
}

void PreAmp::setSampleRate (double engineRate)
{
    const auto rate = static_cast<float> (engineRate);

    // Has to match the frequency that the filter is set up with, because applyTone() touches the
    // filter only when this number changes.
    toneHertz = toneFrequency (parameters.getParameterValue (Param::tone));
    toneFilter = {};
    toneFilter.setup (rate, toneHertz, filterOrder);

    sideLowCut.reset();
    sideLowCut.setup (rate, 300.0f, filterOrder);
    sideShelf.reset();
    sideShelf.setParameters (BiquadFilter::Type::highShelf, rate, 4000.0f, 1.0f, 6.0f);
    sideDelay.reset();
    sideDelay.setSampleRate (rate);
}

void PreAmp::reset() noexcept
{
    toneFilter.reset();
    sideLowCut.reset();
    sideShelf.reset();
    sideDelay.reset();
}

void PreAmp::process (const Block& block) noexcept
{
    applyTone (block);

    const auto left = samplesOf (block, 0), right = samplesOf (block, 1);
    const auto mode = static_cast<SoundMode> (parameters.getInt (Param::soundMode));

    if (mode == SoundMode::stereo)
    {
        widen (left, right);
    }
    else if (mode == SoundMode::mono)
    {
        for (size_t i = 0; i < left.size(); ++i)
        {
            left[i] *= mic1Volume.getSmoothedValue();
            right[i] *= mic1Volume.getSmoothedValue();
        }
    }
}

void PreAmp::applyTone (const Block& block) noexcept
{
    const auto tone = parameters.getParameterValue (Param::tone);

    // Fully open, the filter is skipped and the right channel keeps its own signal. The negated
    // comparison sends NaN this way too.
    if (! (tone < openTone))
        return;

    if (const auto hertz = toneFrequency (tone); std::exchange (toneHertz, hertz) != hertz)
        toneFilter.setFrequency (hertz);

    // One filter serves both channels: the right one is overwritten with the filtered left.
    toneFilter.processMono (samplesOf (block, 0));
    block.getSingleChannelBlock (1).copyFrom (block.getSingleChannelBlock (0));
}

/** Mid-side stereo: the side is a late, brightened copy without bass, so the sum of both channels stays as it was. */
void PreAmp::widen (std::span<float> left, std::span<float> right) noexcept
{
    sideLowCut.processMono (right);
    sideShelf.processMono (right);
    sideDelay.applyResize();

    for (size_t i = 0; i < left.size(); ++i)
    {
        const auto mid = mic1Volume.getSmoothedValue() * left[i];
        // The first volume scales mid and side alike, while the second sets the width; at zero
        // both channels carry the mid alone.
        auto side = mic1Volume.getSmoothedValue() * right[i] * mic2Volume.getSmoothedValue() * sideLevel;
        sideDelay.exchange (side);

        // A mid of 0.5 and a side of 0.1 give 0.4 and 0.6, whose sum is still twice the mid.
        left[i] = mid - side;
        right[i] = mid + side;
    }
}

} // namespace zevrin
