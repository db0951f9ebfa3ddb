#pragma once

#include "dsp/basic/Block.h"

#include <atomic>
#include <vector>

namespace zevrin
{

/** A delay of a whole number of samples that keeps its length in seconds when the rate changes.

    The length and the rate may be set from any thread. The audio thread takes a new length over in applyResize(), and
    until then goes on with the old one. No length up to the one given at construction ever allocates, at any rate.
*/
class CircularBuffer
{
public:
    /** At least one sample. */
    void setLengthSeconds (float seconds) noexcept;

    /** 0 means no delay, at this rate and any other. */
    void setLengthSamples (int samples) noexcept;

    void setSampleRate (float rate) noexcept;
    int getLength() const noexcept { return wantedLength; }

    /** Takes over a new length, if there is one, and then starts again from the first slot. Once per block. */
    void applyResize();

    /** Fills the line with silence. */
    void reset() noexcept;

    /** Samples held for each channel; this never shrinks. */
    int storageSize() const noexcept { return static_cast<int> (storage.size() / numChannels); }

protected:
    CircularBuffer (size_t channels, float seconds, float rate);
    ~CircularBuffer() = default;

    /** The oldest sample of each channel, to be exchanged for the newest; null when there is no delay. */
    float* nextFrame() noexcept
    {
        if (length == 0)
            return nullptr;

        auto* frame = storage.data() + position * numChannels;
        position = position + 1 < length ? position + 1 : 0;
        return frame;
    }

private:
    void requestLength (int samples) noexcept;

    const size_t numChannels;
    std::atomic<float> sampleRate, lengthSeconds;
    std::atomic<int> wantedLength;
    std::atomic<bool> resizePending { true };

    std::vector<float> storage; // interleaved
    size_t length = 0, position = 0;
};

class CircularBufferMono : public CircularBuffer
{
public:
    CircularBufferMono (float seconds, float rate) : CircularBuffer (1, seconds, rate) {}

    /** Swaps `sample` for the one that went in a length ago. The caller runs applyResize() before each block. */
    void exchange (float& sample) noexcept
    {
        if (auto* frame = nextFrame())
            std::swap (sample, *frame);
    }

    /** Applies a new length, then delays a block in place. */
    void process (std::span<float> samples);
};

class CircularBufferStereo : public CircularBuffer
{
public:
    CircularBufferStereo (float seconds, float rate) : CircularBuffer (2, seconds, rate) {}

    /** Applies a new length, then delays a block in place. */
    void delaySamples (const Block&);
};

} // namespace zevrin
