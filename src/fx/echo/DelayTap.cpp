/*
 * Plays one stereo echo voice: a ring of frames with feedback, then two optional filters, a level
 * and a pan. set() stores the settings; addTo() picks them up for each chunk, restarts the ring if
 * the timing differs, and runs the input through the ring and the filters in a scratch block
 * before adding it to the sum. The ring's memory exists only after the first activation, which
 * must therefore come before addTo(). A new sample rate restarts the ring, whereas the filters
 * notice it themselves when they next process.
 */
#include "fx/echo/DelayTap.h"

#include "dsp/filters/RBJFilter.h"

namespace zevrin
{
namespace
{

constexpr float longestDelaySeconds = 60.0f;
constexpr size_t highestEngineRate = 48000;
// 60 s at 48000 frames per second make 2,880,000 frames. At higher rates, restart() shortens
// delays that would not fit.
constexpr auto lineCapacity = static_cast<size_t> (longestDelaySeconds) * highestEngineRate;

/** This much of a line is touched when it is reserved, so that ordinary delays cause no page fault while they play. */
constexpr auto residentFrames = 2 * highestEngineRate;

constexpr float cutFilterQ = 0.7071f;

using Designs = juce::dsp::IIR::ArrayCoefficients<float>;

} // namespace

DelayTap::CutFilter::CutFilter (Design designToUse, float initialHertz)
    : hertz (initialHertz),
      design (designToUse),
      designedFor (initialFxRate, initialHertz)
{
    // The channels share one set of coefficients, which is overwritten in place from here on.
    *channels[0].coefficients = design (designedFor.first, designedFor.second, cutFilterQ);
    channels[1].coefficients = channels[0].coefficients;

    // JUCE sizes a filter's state in reset() when the order has changed, so doing it here spares
    // process() the allocation.
    for (auto& channel : channels)
        channel.reset();
}

void DelayTap::CutFilter::reset() noexcept
{
    for (auto& channel : channels)
        channel.reset();
}

void DelayTap::CutFilter::process (const Block& chunk, double rate) noexcept
{
    if (! isOn)
        return;

    // The exchange stores the wanted pair and compares the previous one, so a design runs once per
    // change. The pair holds the requested frequency, not the one from designableFrequency(), so a
    // request that gets adjusted is not designed again for each chunk.
    if (const std::pair wanted (rate, hertz.load()); std::exchange (designedFor, wanted) != wanted)
        *channels[0].coefficients =
            design (rate, static_cast<float> (designableFrequency (wanted.second, rate)), cutFilterQ);

    for (size_t i = 0; i < channels.size(); ++i)
    {
        auto samples = chunk.getSingleChannelBlock (i);
        channels[i].process (juce::dsp::ProcessContextReplacing<float> (samples));
    }
}

DelayTap::DelayTap() : lowCut (Designs::makeHighPass, 150.0f), highCut (Designs::makeLowPass, 3000.0f)
{
    restart();
}

void DelayTap::set (TapParameter parameter, float value)
{
    const auto isOn = value > 0.5f;

    switch (parameter)
    {
        case TapParameter::lowCutFrequency: lowCut.hertz = value; break;
        case TapParameter::highCutFrequency: highCut.hertz = value; break;
        case TapParameter::pan: pan = value / 100.0f; break;
        case TapParameter::volume: volume = juce::Decibels::decibelsToGain (value); break;
        case TapParameter::slaps: requestedSlaps = static_cast<int> (value); break;
        case TapParameter::lowCutOn: lowCut.isOn = isOn; break;
        case TapParameter::highCutOn: highCut.isOn = isOn; break;
        case TapParameter::feedback: feedback = value / 100.0f; break;
        case TapParameter::switchedOn: switchedOn = isOn; break;
        case TapParameter::activated:
            if (isOn)
                std::call_once (lineReserved, &DelayTap::reserveLine, this);

            // Stored only once the line exists, because the audio thread may enter addTo() as soon
            // as it sees the tap sounding. Deactivating keeps the line for the next activation.
            activated = isOn;
            break;
    }
}

void DelayTap::reserveLine()
{
    // The frames may stay uninitialised, since runLine() reads only those written since the last
    // restart.
    line = std::make_unique_for_overwrite<Frame[]> (lineCapacity);
    std::fill_n (line.get(), residentFrames, Frame {});
}

void DelayTap::setSampleRate (double newRate) noexcept
{
    sampleRate = newRate;
    restart();
}

void DelayTap::reset() noexcept
{
    restart();
    lowCut.reset();
    highCut.reset();
}

void DelayTap::restart() noexcept
{
    const auto seconds = juce::jlimit (0.0f, longestDelaySeconds, timing.getSeconds (slaps));
    const auto samples = static_cast<size_t> (seconds * static_cast<float> (sampleRate));

    // With 1/8 notes, 3 slaps, a beat unit of 4 and 120 beats per minute, the delay is 3/8 * 4 *
    // 60 / 120 = 0.75 s, or 36000 frames at 48000 Hz. The length must be at least 1: runLine()
    // compares the position after advancing it, so it would run past a length of 0.
    length = std::clamp<size_t> (samples, 1, lineCapacity);
    position = 0;
    hasWrapped = false;
}

void DelayTap::addTo (const Block& sum, const Block& input, const EchoTiming& newTiming) noexcept
{
    if (const int newSlaps = requestedSlaps; newSlaps != slaps || newTiming != timing)
    {
        slaps = newSlaps;
        timing = newTiming;
        restart();
    }

    const auto echoes = echoBuffer.get (2, input.getNumSamples());
    runLine (echoes, input);
    lowCut.process (echoes, sampleRate);
    highCut.process (echoes, sampleRate);

    const float gain = volume, balance = pan;
    // Panning only turns the far side down: at 0.5 the left gets half the gain and the right all
    // of it.
    sum.getSingleChannelBlock (0).addProductOf (echoes.getSingleChannelBlock (0),
                                                gain * std::min (1.0f, 1.0f - balance));
    sum.getSingleChannelBlock (1).addProductOf (echoes.getSingleChannelBlock (1),
                                                gain * std::min (1.0f, 1.0f + balance));
}

void DelayTap::runLine (const Block& echoes, const Block& input) noexcept
{
    const float factor = feedback;
    const auto* inLeft = input.getChannelPointer (0);
    const auto* inRight = input.getChannelPointer (1);
    auto* outLeft = echoes.getChannelPointer (0);
    auto* outRight = echoes.getChannelPointer (1);

    for (size_t i = 0; i < input.getNumSamples(); ++i)
    {
        // The slot holds the frame from `length` samples ago, so it is read before it is
        // overwritten. With a feedback of 0.5, an impulse of 1 returns as 1, 0.5 and 0.25 after
        // one, two and three lengths.
        const auto echo = hasWrapped ? line[position] : Frame {};
        line[position] = { echo.left * factor + inLeft[i], echo.right * factor + inRight[i] };
        outLeft[i] = echo.left;
        outRight[i] = echo.right;

        if (++position == length)
        {
            position = 0;
            hasWrapped = true;
        }
    }
}

} // namespace zevrin
