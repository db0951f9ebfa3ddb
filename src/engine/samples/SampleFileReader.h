#pragma once

#include "engine/samples/QADBFile.h"

#include <optional>

namespace zevrin
{

/** On reaching the frame `end`, playback goes on at the frame `start`. */
struct SampleLoop
{
    std::int64_t getLength() const noexcept { return end - start; }

    /** The recording's frame that is heard so many frames after its beginning. */
    std::int64_t wrap (std::int64_t frame) const noexcept
    {
        return frame < end ? frame : start + (frame - end) % getLength();
    }

    std::int64_t start = 0, end = 0;
};

/** Turns one recording in a container into floats. It keeps no position and no buffer, so threads may share it. */
class SampleFileReader
{
public:
    /** Checks the header at this byte offset, and that the container is long enough for the frames it announces. */
    static std::optional<SampleFileReader> open (ContainerHandle, std::int64_t offset);

    int getNumChannels() const noexcept { return numChannels; }
    std::int64_t getNumFrames() const noexcept { return numFrames; }

    /** Fills the destination with interleaved frames, and with zeros where there are none or the file fails. */
    void readFrames (std::span<float> destination, std::int64_t startFrame) const noexcept;

    /** The same, going round a loop as often as it takes. Its end is faded into the frames that precede its start. */
    void readFrames (std::span<float> destination, std::int64_t startFrame, SampleLoop) const noexcept;

private:
    SampleFileReader() = default;

    void crossfadeLoopEnd (std::span<float> frames, std::int64_t startFrame, SampleLoop) const noexcept;

    ContainerHandle container;
    std::int64_t dataOffset = 0, numFrames = 0;
    int numChannels = 0, bytesPerSample = 0;
};

} // namespace zevrin
