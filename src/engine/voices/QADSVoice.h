#pragma once

#include "engine/samples/DiskStreamingThread.h"
#include "engine/voices/QAVoice.h"
#include "engine/voices/StreamBuffer.h"

namespace zevrin
{

/** A voice that plays a sample's head from memory and the rest from two buffers in turn: while it reads one, the
    disk-streaming thread fills the other with the next block.

    A block that comes late is replaced by silence; offline, the voice waits for it.
*/
class QADSVoice final : public QAVoice
{
public:
    QADSVoice (const VoiceContext&, DiskStreamingThread&);

    void serviceRefill() override;
    size_t getBufferBytes() const noexcept override { return buffers.size() * buffers[0].getNumBytes(); }

private:
    void sampleStarted (QASample&, std::int64_t firstFrame) override;
    void sampleStopped() override;
    FrameWindow findWindow (std::int64_t frame) override;

    /** Blocks are counted from the end of the head. */
    std::int64_t getBlockAt (std::int64_t frame) const noexcept;
    StreamBuffer& getBufferFor (std::int64_t block) noexcept { return buffers[static_cast<size_t> (block % 2)]; }

    /** Makes sure that this block and the next are on their way. */
    void requestRefill (std::int64_t firstBlock) noexcept;

    DiskStreamingThread& diskThread;
    const int blockLength;
    std::array<StreamBuffer, 2> buffers;

    QASample* source = nullptr;
    FrameWindow head; // as it was when the note started
};

} // namespace zevrin
