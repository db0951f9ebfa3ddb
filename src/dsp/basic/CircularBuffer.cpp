/*
 * Runs the delay as a ring of interleaved frames, keeping the request for a length apart from its
 * use. The setters store a wanted length and raise a flag; the block functions first call
 * applyResize(), which copies it into the plain fields that nextFrame() walks. Each sample then
 * changes places with the one stored a length earlier.
 */
#include "dsp/basic/CircularBuffer.h"

namespace zevrin
{

namespace
{
constexpr float highestSampleRate = 192000.0f;
}

CircularBuffer::CircularBuffer (size_t channels, float seconds, float rate)
    : numChannels (channels),
      sampleRate (rate),
      lengthSeconds (seconds),
      wantedLength (static_cast<int> (seconds * rate))
{
    storage.reserve (numChannels * (static_cast<size_t> (seconds * highestSampleRate) + 1));
    applyResize();
}

void CircularBuffer::setLengthSeconds (float seconds) noexcept
{
    lengthSeconds = seconds;
    requestLength (std::max (1, static_cast<int> (seconds * sampleRate)));
}

void CircularBuffer::setLengthSamples (int samples) noexcept
{
    lengthSeconds = static_cast<float> (samples) / sampleRate;
    requestLength (std::max (0, samples));
}

void CircularBuffer::setSampleRate (float rate) noexcept
{
    sampleRate = rate;

    // A length of 0 has to stay 0, but setLengthSeconds() would raise it to one sample.
    if (wantedLength > 0)
        setLengthSeconds (lengthSeconds);
}

void CircularBuffer::requestLength (int samples) noexcept
{
    wantedLength = samples;
    // Raised after the length is stored, while applyResize() lowers it before reading, so a
    // request that comes in between is not lost.
    resizePending = true;
}

void CircularBuffer::applyResize()
{
    if (! resizePending.exchange (false))
        return;

    length = static_cast<size_t> (wantedLength.load());
    position = 0;
    storage.resize (std::max (storage.size(), length * numChannels));
}

void CircularBuffer::reset() noexcept
{
    std::ranges::fill (storage, 0.0f);
    position = 0;
}

void CircularBufferMono::process (std::span<float> samples)
{
    applyResize();

    for (auto& sample : samples)
        exchange (sample);
}

void CircularBufferStereo::delaySamples (const Block& block)
{
    applyResize();

    for (size_t i = 0; i < block.getNumSamples(); ++i)
        if (auto* frame = nextFrame())
            for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
                std::swap (block.getChannelPointer (channel)[i], frame[channel]);
}

} // namespace zevrin
