/*
 * Checks a recording's header and turns its 16-bit or 24-bit little-endian samples into
 * interleaved floats, a chunk at a time through a buffer on the stack. open() is the way to get a
 * reader, and reading changes nothing in it. The looping readFrames() calls the plain one lap by
 * lap, then has crossfadeLoopEnd() blend the end of each lap.
 */
#include "engine/samples/SampleFileReader.h"

#include "engine/samples/FrameWindow.h"
#include "engine/samples/LibraryFormat.h"

namespace zevrin
{
namespace
{

constexpr size_t samplesPerChunk = 16384;
constexpr size_t maxBytesPerSample = 3, maxChannels = 2;

void convert16BitToFloat (const std::byte* pcm, std::span<float> destination) noexcept
{
    for (auto& sample : destination)
    {
        sample = pcm16ToFloat (static_cast<std::int16_t> (juce::ByteOrder::littleEndianShort (pcm)));
        pcm += 2;
    }
}

void convert24BitToFloat (const std::byte* pcm, std::span<float> destination) noexcept
{
    for (auto& sample : destination)
    {
        // The 24-bit value arrives with its sign extended, and 2 to the power of -23 scales it to
        // between -1 and just under 1: 4194304 becomes 0.5.
        sample = static_cast<float> (juce::ByteOrder::littleEndian24Bit (pcm)) * 0x1p-23f;
        pcm += 3;
    }
}

} // namespace

std::optional<SampleFileReader> SampleFileReader::open (ContainerHandle container, std::int64_t offset)
{
    using namespace LibraryFormat;

    std::array<char, headerSize> header;

    if (container == nullptr || offset < 0
        || container->read (offset, std::as_writable_bytes (std::span (header))) != headerSize)
        return {};

    const std::string_view text (header.data(), header.size());

    SampleFileReader reader;
    reader.container = container;
    reader.dataOffset = offset + std::ssize (header);
    reader.numChannels = header[channelCountAt];
    reader.bytesPerSample = header[bytesPerSampleAt];
    reader.numFrames = static_cast<std::int64_t> (juce::ByteOrder::littleEndianInt64 (&header[frameCountAt]));

    // This has to come before the division below, which would otherwise divide by a channel count
    // or width of zero.
    if (! text.starts_with (magic) || text.substr (tagAt) != tag || (reader.numChannels != 1 && reader.numChannels != 2)
        || (reader.bytesPerSample != 2 && reader.bytesPerSample != 3))
        return {};

    // Rounds down to whole frames: 605 bytes of 24-bit stereo, at 6 bytes a frame, hold 100.
    // Dividing the size, instead of multiplying the announced count, means a huge count cannot
    // overflow.
    const auto framesInFile = (container->getSize() - reader.dataOffset) / (reader.numChannels * reader.bytesPerSample);

    if (reader.numFrames <= 0 || reader.numFrames > framesInFile)
        return {};

    return reader;
}

void SampleFileReader::readFrames (std::span<float> destination, std::int64_t startFrame) const noexcept
{
    const auto width = static_cast<size_t> (bytesPerSample);
    const auto convert = width == 2 ? convert16BitToFloat : convert24BitToFloat;

    // A start at or past the end leaves no samples to read, so the whole destination becomes
    // zeros. The start must not be negative, or the position would lie before the audio data.
    auto samplesLeft = static_cast<size_t> (std::max<std::int64_t> (0, numFrames - startFrame) * numChannels);
    auto position = dataOffset + startFrame * numChannels * bytesPerSample;
    std::array<std::byte, samplesPerChunk * maxBytesPerSample> chunk;

    while (const auto wanted = std::min ({ destination.size(), samplesLeft, samplesPerChunk }))
    {
        // Dividing by the width drops a sample that a short read cut in two.
        const auto numRead = container->read (position, std::span (chunk).first (wanted * width)) / width;
        convert (chunk.data(), destination.first (numRead));

        destination = destination.subspan (numRead);
        position += static_cast<std::int64_t> (numRead * width);
        // A short read ends the loop rather than being tried again; what is left of the
        // destination is zeroed below.
        samplesLeft = numRead == wanted ? samplesLeft - numRead : 0;
    }

    std::ranges::fill (destination, 0.0f);
}

void SampleFileReader::readFrames (std::span<float> destination,
                                   std::int64_t startFrame,
                                   SampleLoop loop) const noexcept
{
    // The first lap may begin anywhere, later ones at the loop's start. With a loop from 100 to
    // 300, frame 350 wraps to 150. The loop must not be empty, or wrap() would divide by zero.
    for (auto frame = loop.wrap (startFrame); ! destination.empty(); frame = loop.start)
    {
        const auto samplesToLoopEnd = static_cast<size_t> ((loop.end - frame) * numChannels);
        const auto lap = destination.first (std::min (destination.size(), samplesToLoopEnd));

        readFrames (lap, frame);
        crossfadeLoopEnd (lap, frame, loop);
        destination = destination.subspan (lap.size());
    }
}

void SampleFileReader::crossfadeLoopEnd (std::span<float> frames,
                                         std::int64_t startFrame,
                                         SampleLoop loop) const noexcept
{
    constexpr auto length = LibraryFormat::loopCrossfadeLength;
    const auto fadeStart = loop.end - length;
    const auto endFrame = startFrame + std::ssize (frames) / numChannels;

    if (endFrame <= fadeStart)
        return;

    std::array<float, length * maxChannels> incoming;
    // These frames lead up to the loop's start, so once they have replaced the loop's end, the
    // jump back continues them. There must be that many before the start. The array has room for
    // stereo; with mono, its second half goes unused.
    readFrames (incoming, loop.start - length);

    for (auto frame = std::max (startFrame, fadeStart); frame < endFrame; ++frame)
    {
        // Counted from where the fade begins, not from where this read does, so a fade split
        // between two reads joins up.
        const auto step = frame - fadeStart;
        const auto proportion = static_cast<float> (step) / length;

        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto& sample = frames[static_cast<size_t> ((frame - startFrame) * numChannels + channel)];
            // A quarter of the way through the fade, a sample of 0.8 with an incoming 0.4 becomes
            // 0.7.
            sample += (incoming[static_cast<size_t> (step * numChannels + channel)] - sample) * proportion;
        }
    }
}

} // namespace zevrin
