/*
 * Converts audio by fixed ratios, with the output length deciding how much input is read. Both
 * stages work in a short repeating pattern and carry their place in it from block to block, so a
 * stream cut into blocks of any length gives the same samples as one long run. inputSamplesFor()
 * reads that place and process() moves it, which is why the count must be asked for before
 * processing.
 */
#include "dsp/resample/RateStages.h"

namespace zevrin
{

namespace
{
/** By phase: the interpolator's all-pass coefficients, and the taps with which the decimator fills in samples. */
constexpr float phaseCoefficients[2][2] { { 0.1108f, 0.6428f }, { 0.3651f, 0.8853f } };
} // namespace

float TwoXInterpolator::AllPass::process (float coefficient, float x) noexcept
{
    // y1 and x1 still hold the previous output and input here, so x1 may change only afterwards.
    y1 = coefficient * (x - y1) + x1;
    x1 = x;
    return y1;
}

float TwoXInterpolator::Channel::runBranch (size_t branch, float x) noexcept
{
    auto& [first, second] = branches[branch];
    return second.process (phaseCoefficients[branch][1], first.process (phaseCoefficients[branch][0], x));
}

size_t TwoXInterpolator::inputSamplesFor (size_t numOutputSamples) const noexcept
{
    // Three outputs take two inputs from a fresh start, but one when a held sample goes out first.
    return (numOutputSamples + (pending ? 0 : 1)) / 2;
}

void TwoXInterpolator::process (const Block& input, const Block& output) noexcept
{
    for (size_t index = 0; index < output.getNumChannels(); ++index)
    {
        auto& channel = channels[index];
        const auto* next = input.getChannelPointer (index);
        // A copy, so that both channels start from the same half of a pair; the member changes
        // after the loop.
        auto isSecondOfPair = pending;

        for (auto& sample : samplesOf (output, index))
        {
            if (isSecondOfPair)
            {
                sample = channel.held;
            }
            else
            {
                // Both branches run on the same input. The second result waits in held for the
                // next output, which may fall in the next block.
                sample = channel.runBranch (0, *next);
                channel.held = channel.runBranch (1, *next++);
            }

            isSecondOfPair = ! isSecondOfPair;
        }
    }

    // An odd number of outputs ends in the other half of a pair; an even number leaves the state
    // as it was.
    pending = pending != (output.getNumSamples() % 2 == 1);
}

void TwoXInterpolator::reset() noexcept
{
    channels = {};
    pending = false;
}

PolyphaseDecimator::PolyphaseDecimator (int inputRate)
{
    // The filter sits between the two rate changes, so it is set up for twice the input rate.
    antiAlias.setup (static_cast<float> (inputRate) * up, 18000.0f, ButterworthDesign::maxOrder);
}

size_t PolyphaseDecimator::inputSamplesFor (size_t numOutputSamples) const noexcept
{
    // The outputs take two inputs and one input in turn.
    return (numOutputSamples * down + 1 - phase) / up;
}

void PolyphaseDecimator::process (const Block& input, const Block& output) noexcept
{
    size_t next = 0;

    for (size_t i = 0; i < output.getNumSamples(); ++i)
    {
        for (const auto end = next + inputSamplesFor (1); next < end; ++next)
            pushFrame (input, next);

        // Of the stream at twice the rate this picks every third value: the first output is value
        // 2 (second input, phase 0), the next value 5 (third input, phase 1), then value 8.
        for (size_t channel = 0; channel < output.getNumChannels(); ++channel)
            output.getChannelPointer (channel)[i] = upsampled[channel][phase];

        phase = (phase + 1) % up;
    }
}

void PolyphaseDecimator::reset() noexcept
{
    antiAlias.reset();
    previousInput = {};
    upsampled = {};
    phase = 0;
}

void PolyphaseDecimator::pushFrame (const Block& input, size_t index) noexcept
{
    for (size_t channel = 0; channel < input.getNumChannels(); ++channel)
    {
        const auto x = input.getChannelPointer (channel)[index];
        const auto x1 = std::exchange (previousInput[channel], x);

        for (size_t p = 0; p < up; ++p)
            upsampled[channel][p] = phaseCoefficients[p][0] * x + phaseCoefficients[p][1] * x1;

        // Both values pass the filter, including the one that is not picked, since its state has
        // to advance at the doubled rate.
        antiAlias.processChannel (channel, upsampled[channel]);
    }
}

} // namespace zevrin
