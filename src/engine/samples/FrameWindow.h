#pragma once

#include <cstddef>
#include <cstdint>

namespace zevrin
{

/** The float that a 16-bit sample stands for: a multiple of 2^-15, which every float holds exactly. */
constexpr float pcm16ToFloat (std::int16_t sample) noexcept
{
    return static_cast<float> (sample) * 0x1p-15f;
}

/** A stretch of a sample's frames in memory, interleaved and counted on through every lap of a loop.

    The frames are floats, or 16-bit samples where those hold every one of them exactly: a head read from a 16-bit
    recording takes half the memory, and gives the very floats it would give as floats. Exactly one of the two
    pointers is set, except in an empty window.

    The storage also holds the frame before the stretch and the two after it, so four-point interpolation never has to
    look into a second buffer.
*/
struct FrameWindow
{
    static constexpr int framesBefore = 1, framesAfter = 2;

    /** The number of samples, of either form, that a window of this length takes. */
    static constexpr size_t getStorageSize (std::int64_t numFrames, int numChannels) noexcept
    {
        return static_cast<size_t> ((framesBefore + numFrames + framesAfter) * numChannels);
    }

    bool holdsPcm() const noexcept { return pcm != nullptr; }

    const float* getFrame (std::int64_t frame, int numChannels) const noexcept
    {
        return storage + getOffset (frame, numChannels);
    }

    const std::int16_t* getPcmFrame (std::int64_t frame, int numChannels) const noexcept
    {
        return pcm + getOffset (frame, numChannels);
    }

    /** One sample of a frame, in either form, as a float. */
    float getSample (std::int64_t frame, int channel, int numChannels) const noexcept
    {
        return holdsPcm() ? pcm16ToFloat (getPcmFrame (frame, numChannels)[channel])
                          : getFrame (frame, numChannels)[channel];
    }

    std::ptrdiff_t getOffset (std::int64_t frame, int numChannels) const noexcept
    {
        return static_cast<std::ptrdiff_t> ((framesBefore + frame - begin) * numChannels);
    }

    const float* storage = nullptr;
    const std::int16_t* pcm = nullptr;
    std::int64_t begin = 0, end = 0;
};

} // namespace zevrin
