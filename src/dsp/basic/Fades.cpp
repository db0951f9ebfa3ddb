/*
 * Applies gain ramps read from tables built beforehand, one entry per sample. Each processBuffer()
 * takes its next run of entries from advance(), which moves the position and goes idle at the end.
 * The other starting methods pick an entry by gain or by mirrored position, so that a fade can go
 * on from a level already reached.
 */
#include "dsp/basic/Fades.h"

#include <stdexcept>

namespace zevrin
{

namespace
{
using Vectors = juce::FloatVectorOperations;

constexpr double silenceDb = -180.0;

void multiply (const Block& block, const float* gains, size_t count) noexcept
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        Vectors::multiply (block.getChannelPointer (channel), gains, count);
}
} // namespace

QAFade::QAFade (float seconds, FadeCurve curveToUse) : curve (curveToUse)
{
    setTime (seconds);
}

void QAFade::setSampleRate (float rate)
{
    buildCurves (rate, time);
}

void QAFade::setTime (float seconds)
{
    buildCurves (sampleRate, seconds);
}

void QAFade::buildCurves (float rate, float seconds)
{
    // Written as a negation so that NaN is refused too. The progress below divides by length - 1,
    // which needs two entries.
    if (! (rate * seconds >= 2.0f))
        throw std::range_error ("crossFade, the time is too small!");

    sampleRate = rate;
    time = seconds;
    const auto length = static_cast<size_t> (rate * seconds);

    if (length == rising.size())
        return;

    rising.resize (length);

    for (size_t i = 0; i < length; ++i)
    {
        const auto progress = static_cast<double> (i) / static_cast<double> (length - 1);
        // Half way, the decibel curve is at -90 dB, a gain of about 0.00003.
        rising[i] = static_cast<float> (
            curve == FadeCurve::linear ? progress : std::pow (10.0, silenceDb * (1.0 - progress) / 20.0));
    }

    falling.assign (rising.rbegin(), rising.rend());

    // A position past the end would make the unsigned subtraction in advance() wrap around.
    if (position >= getLength())
        stop();
}

QAFade::Gains QAFade::advance (size_t numSamples) noexcept
{
    const auto first = static_cast<size_t> (position);
    // With 100 entries, position 90 and a block of 32, this is 10 and the fade goes idle.
    const auto count = std::min (numSamples, rising.size() - first);

    position = first + count < rising.size() ? static_cast<int> (first + count) : idle;
    return { rising.data() + first, falling.data() + first, count };
}

void QAFade::startAt (std::ptrdiff_t entry) noexcept
{
    // A search that finds no entry for its gain arrives here with one past the end, and the last
    // entry is used.
    position = std::min (static_cast<int> (entry), getLength() - 1);
}

void QAFadeIn::startFromGain (float gain) noexcept
{
    startAt (std::ranges::lower_bound (getRising(), gain) - getRising().begin());
}

void QAFadeIn::processBuffer (const Block& block) noexcept
{
    if (! isRunning())
        return;

    const auto gains = advance (block.getNumSamples());
    multiply (block, gains.rising, gains.count);
}

void QAFadeOut::startFromGain (float gain) noexcept
{
    startAt (std::ranges::lower_bound (getFalling(), gain, std::greater {}) - getFalling().begin());
}

void QAFadeOut::processBuffer (const Block& block) noexcept
{
    if (! isRunning())
        return;

    const auto gains = advance (block.getNumSamples());
    multiply (block, gains.falling, gains.count);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        std::ranges::fill (samplesOf (block, channel).subspan (gains.count), 0.0f);
}

void QACrossFade::startOrTurnBack() noexcept
{
    // The tables mirror each other: with 100 entries, position 30 becomes 69, where the rising
    // gain equals the falling gain at 30.
    startAt (isRunning() ? getLength() - 1 - getPosition() : 0);
}

void QACrossFade::processBuffer (const Block& incoming, const Block& output, size_t offset) noexcept
{
    if (! isRunning())
        return;

    const auto numSamples = output.getNumSamples() - offset;
    const auto gains = advance (numSamples);

    for (size_t channel = 0; channel < output.getNumChannels(); ++channel)
    {
        const auto* in = incoming.getChannelPointer (channel) + offset;
        auto* out = output.getChannelPointer (channel) + offset;

        Vectors::multiply (out, gains.falling, gains.count);
        Vectors::addWithMultiply (out, in, gains.rising, gains.count);
        std::copy (in + gains.count, in + numSamples, out + gains.count);
    }
}

} // namespace zevrin
