/*
 * Streams the part of a sample that lies past its in-memory head through two StreamBuffers.
 * Starting a note orders the first blocks, findWindow() renews the order for the current block and
 * the next as playback moves on, and stopping cancels both. serviceRefill() is the disk thread's
 * side and fills what stands ordered.
 */
#include "engine/voices/QADSVoice.h"

#include <thread>

namespace zevrin
{

QADSVoice::QADSVoice (const VoiceContext& voiceContext, DiskStreamingThread& thread)
    : QAVoice (voiceContext),
      diskThread (thread),
      blockLength (PreloadOptions::lengthOrDefault (voiceContext.streamBufferSize)),
      buffers { StreamBuffer (blockLength), StreamBuffer (blockLength) }
{
}

void QADSVoice::serviceRefill()
{
    // A sample whose head was left on disk gets it now, in time for its next note.
    for (auto* servedSample : { buffers[0].refill(), buffers[1].refill() })
        if (servedSample != nullptr)
            servedSample->loadHead();
}

void QADSVoice::sampleStarted (QASample& newSample, std::int64_t firstFrame)
{
    source = &newSample;
    head = newSample.getHead();
    // Ordered while the head still plays, so the disk thread has that long to deliver.
    requestRefill (getBlockAt (std::max (firstFrame, head.end)));
}

void QADSVoice::sampleStopped()
{
    for (auto& buffer : buffers)
        buffer.cancel();
}

FrameWindow QADSVoice::findWindow (std::int64_t frame)
{
    if (frame < head.end)
        return inFloats (head, frame, head.end);

    const auto block = getBlockAt (frame);
    requestRefill (block);

    // Even a failing read ends in a delivery, of zeros, so this wait always ends.
    for (;;)
    {
        if (const auto window = getBufferFor (block).getDelivery())
            return *window;

        if (! getContext().renderingOffline)
            return getSilence (frame);

        std::this_thread::sleep_for (std::chrono::microseconds (20));
    }
}

std::int64_t QADSVoice::getBlockAt (std::int64_t frame) const noexcept
{
    // With a head ending at frame 1000 and blocks of 400, frame 1900 is in block 2, held by buffer
    // 0.
    return (frame - head.end) / blockLength;
}

void QADSVoice::requestRefill (std::int64_t firstBlock) noexcept
{
    auto hasOrdered = false;

    // order() turns down a block it already has, so repeated calls wake the disk thread only for
    // new work.
    for (const auto block : { firstBlock, firstBlock + 1 })
        if (const auto begin = head.end + block * blockLength; ! source->endsBy (begin))
            hasOrdered |= getBufferFor (block).order (*source, begin);

    if (hasOrdered)
        diskThread.wake();
}

} // namespace zevrin
