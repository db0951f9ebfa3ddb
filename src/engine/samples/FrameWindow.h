#pragma once

#include <cstddef>
#include <cstdint>

namespace zevrin
{

/** A stretch of a sample's frames in memory, interleaved and counted on through every lap of a loop.

    The storage also holds the frame before the stretch and the two after it, so four-point interpolation never has to
    look into a second buffer.
*/
struct FrameWindow
{
    static constexpr int framesBefore = 1, framesAfter = 2;

    /** The number of floats that a window of this length takes. */
    static constexpr size_t getStorageSize (std::int64_t numFrames, int numChannels) noexcept
    {
        return static_cast<size_t> ((framesBefore + numFrames + framesAfter) * numChannels);
    }

    const float* getFrame (std::int64_t frame, int numChannels) const noexcept
    {
        return storage + (framesBefore + frame - begin) * numChannels;
    }

    const float* storage = nullptr;
    std::int64_t begin = 0, end = 0;
};

} // namespace zevrin
