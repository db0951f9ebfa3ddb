/*
 * Runs a copy of the input through gain, effect, fades, pan, meter and polarity, then adds it to
 * the mix. The wanted state is taken up at the start of each block, and a stopped channel keeps
 * running until its fade-out ends.
 */
#include "amp/mixer/MixableChannel.h"

namespace zevrin
{

void MixableChannel::addTo (const Block& mix, const Block& input) noexcept
{
    followActivity();

    if (! active && ! fadeOut.isRunning())
        return;

    const auto signal = scratch.copyOf (input);
    gain.process (signal);
    process (signal);

    fadeIn.processBuffer (signal);
    fadeOut.processBuffer (signal);
    panning.process (signal);
    history.measureOutput (signal);
    polarity.process (signal);
    mix.add (signal);
}

void MixableChannel::followActivity() noexcept
{
    if (wantedActive == active)
        return;

    // Flipping the state avoids a second read of wantedActive, which another thread may have
    // changed since.
    active = ! active;

    if (active)
    {
        // Otherwise the effect would come back with the sound that it held when it stopped.
        if (! fadeOut.isRunning())
            reset();

        // Starting from the other fade's gain avoids a jump when the switch turns back midway.
        fadeIn.startFromGain (fadeOut.getGain());
        fadeOut.stop();
    }
    else
    {
        fadeOut.startFromGain (fadeIn.getGain());
        fadeIn.stop();
    }
}

void MixableChannel::setSampleRate (float rate)
{
    AmpProcessor::setSampleRate (rate);
    gain.setSampleRate (rate);
    polarity.setSampleRate (rate);
    panning.setSampleRate (rate);

    for (auto* fade : std::array<QAFade*, 2> { &fadeIn, &fadeOut })
    {
        fade->setSampleRate (rate);
        fade->stop();
    }

    active = wantedActive;
}

} // namespace zevrin
