#include "engine/samples/QASample.h"

#include "engine/Articulation.h"
#include "engine/samples/LibraryFormat.h"

#include <bit>

namespace zevrin
{
namespace
{

std::atomic<size_t> bytesInMemory { 0 };

/** Whether a 16-bit sample gives back exactly this float, to the last bit. */
bool isExactPcm16 (float sample) noexcept
{
    const auto scaled = sample * 0x1p15f;

    // A NaN fails both comparisons.
    if (! (scaled >= -32768.0f && scaled <= 32767.0f))
        return false;

    return std::bit_cast<std::uint32_t> (pcm16ToFloat (static_cast<std::int16_t> (scaled)))
           == std::bit_cast<std::uint32_t> (sample);
}

/** A loop that does not lie within the recording, or is shorter than its own crossfade, is not taken. */
std::optional<SampleLoop> findLoop (const QASample::Record& record, std::int64_t numFrames) noexcept
{
    constexpr auto crossfadeLength = LibraryFormat::loopCrossfadeLength;
    const auto end = record.loopEnd == 0 ? numFrames - 1 : record.loopEnd;

    if (! record.useLoop || end < 0 || end > numFrames || record.loopStart < 0
        || record.loopStart > end - 2 * crossfadeLength)
        return {};

    return SampleLoop { record.loopStart + crossfadeLength, end };
}

} // namespace

float sampleMemoryMB() noexcept
{
    return static_cast<float> (bytesInMemory.load()) * 0x1p-20f;
}

QASample::QASample (Record newRecord, SampleFileReader newReader, const PreloadOptions& options)
    : record (std::move (newRecord)),
      reader (std::move (newReader)),
      loop (findLoop (record, getNumFrames())),
      headEnd (findHeadEnd (options)),
      sampleId (record.sampleId)
{
    if (! (options.streaming && options.purgeAtStart))
        loadHead();
}

QASample::~QASample()
{
    bytesInMemory -= head.size() * sizeof (float) + pcmHead.size() * sizeof (std::int16_t);
}

bool QASample::usesSharedCounter() const noexcept
{
    return ! isSpecialArticulation (record.groupId);
}

void QASample::setGain (float newGain) noexcept
{
    // Far beyond any use, and far short of overflowing the amp, whose filters would never recover.
    constexpr auto limit = 100.0f;

    if (std::isfinite (newGain))
        gain = std::clamp (newGain, -limit, limit);
}

FrameWindow QASample::getHead() const noexcept
{
    if (! isHeadLoaded)
        return {};

    return { .storage = head.empty() ? nullptr : head.data(),
             .pcm = pcmHead.empty() ? nullptr : pcmHead.data(),
             .begin = 0,
             .end = headEnd };
}

void QASample::loadHead()
{
    if (isHeadLoaded)
        return;

    std::vector<float> frames (FrameWindow::getStorageSize (headEnd, getNumChannels()));
    readStream (frames, 0);

    if (std::ranges::all_of (frames, isExactPcm16))
    {
        pcmHead.resize (frames.size());
        std::ranges::transform (frames, pcmHead.begin(),
                                [] (float sample) { return static_cast<std::int16_t> (sample * 0x1p15f); });
    }
    else
    {
        head = std::move (frames);
    }

    bytesInMemory += head.size() * sizeof (float) + pcmHead.size() * sizeof (std::int16_t);
    isHeadLoaded = true;
}

void QASample::readStream (std::span<float> storage, std::int64_t beginFrame) const noexcept
{
    const auto read = [this] (std::span<float> destination, std::int64_t frame)
    {
        if (loop.has_value())
            reader.readFrames (destination, frame, *loop);
        else
            reader.readFrames (destination, frame);
    };

    if (beginFrame > 0)
    {
        read (storage, beginFrame - FrameWindow::framesBefore);
        return;
    }

    // Nothing precedes the very first frame, so it stands in for its own predecessor.
    const auto frames = storage.subspan (static_cast<size_t> (getNumChannels()));
    read (frames, 0);
    std::copy_n (frames.begin(), getNumChannels(), storage.begin());
}

std::int64_t QASample::findHeadEnd (const PreloadOptions& options) const noexcept
{
    if (! options.streaming)
        return loop.has_value() ? loop->end : getNumFrames();

    // The head runs on to the block that holds the cue, and one further if the cue lies in that block's second half.
    const std::int64_t blockLength = PreloadOptions::lengthOrDefault (options.headLength);
    const auto cue = std::clamp<std::int64_t> (record.cueStart, 0, getNumFrames());
    const auto numBlocks = cue / blockLength + (cue % blockLength > blockLength / 2 ? 2 : 1);

    return std::min (numBlocks * blockLength, getNumFrames());
}

} // namespace zevrin
