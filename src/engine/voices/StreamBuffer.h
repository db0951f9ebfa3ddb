#pragma once

#include "engine/samples/QASample.h"

namespace zevrin
{

/** One block of a sample, which the audio thread orders and the disk-streaming thread delivers.

    Neither ever waits for the other. Each order has a number, and the audio thread reads the frames only while the last
    delivery carries the number of the last order; that is also when the disk thread leaves them alone. A delivery
    that a newer order has overtaken is simply never looked at.
*/
class StreamBuffer
{
public:
    explicit StreamBuffer (int lengthInFrames);

    /** Audio thread. Returns false if this very block has been ordered already. */
    bool order (QASample&, std::int64_t beginFrame) noexcept;

    /** Audio thread. A pass that starts after this does not touch the sample. */
    void cancel() noexcept;

    /** Audio thread. The block last ordered, once it is there. */
    std::optional<FrameWindow> getDelivery() const noexcept;

    /** Disk-streaming thread. Serves the last order if it is still open, and returns the sample that it read from. */
    QASample* refill() noexcept;

    size_t getNumBytes() const noexcept { return FrameWindow::getStorageSize (length, maxChannels) * sizeof (float); }

private:
    static constexpr int maxChannels = 2;

    const int length;
    const std::unique_ptr<float[]> storage;

    std::atomic<QASample*> sample { nullptr };
    std::atomic<std::int64_t> begin { 0 };
    std::atomic<std::uint32_t> lastOrder { 0 }, lastDelivery { 0 };
};

} // namespace zevrin
