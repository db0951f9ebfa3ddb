/*
 * Provides the room channel, a convolution with a fixed response, and the direct channel's delay.
 */
#include "amp/mixer/Channels.h"

#include "resources/ImpulseResponses.h"

namespace zevrin
{

namespace
{
constexpr ConvolutionProcessor::Response roomResponse { Resources::Room03_wav };
constexpr int roomHeadSize = 2048;
} // namespace

QARoomEffect::QARoomEffect() : room (roomResponse, roomHeadSize)
{
    addChildren ({ &room });
}

void QADI::setDelay (float milliseconds) noexcept
{
    delayMs = std::clamp (milliseconds, 0.0f, longestDelayMs);

    // The length is cut to whole samples: at 48000 Hz, 1 ms gives 48 and 0.01 ms gives 0.
    if (const auto length = static_cast<int> (delayMs * sampleRate / 1000.0f); length != line.getLength())
        line.setLengthSamples (length);
}

void QADI::setSampleRate (float rate)
{
    MixableChannel::setSampleRate (rate);
    sampleRate = rate;
    line.setSampleRate (rate);
    // The same time needs another length at the new rate.
    setDelay (delayMs);
}

} // namespace zevrin
