/*
 * Passes a block between two threads without a lock: order() raises one counter, refill() copies
 * the number it served to the other, and getDelivery() gives out the frames only while both agree.
 */
#include "engine/voices/StreamBuffer.h"

namespace zevrin
{

// The storage is left uninitialised, so the system lends no memory for voices and channels that never play.
StreamBuffer::StreamBuffer (int lengthInFrames)
    : length (lengthInFrames),
      storage (std::make_unique_for_overwrite<float[]> (FrameWindow::getStorageSize (length, maxChannels)))
{
}

bool StreamBuffer::order (QASample& wantedSample, std::int64_t beginFrame) noexcept
{
    if (sample == &wantedSample && begin == beginFrame)
        return false;

    sample = &wantedSample;
    begin = beginFrame;
    // Raised last, so a refill() that sees the new number also sees its sample and begin.
    ++lastOrder;
    return true;
}

void StreamBuffer::cancel() noexcept
{
    // This also makes order() accept the same block again.
    sample = nullptr;
}

std::optional<FrameWindow> StreamBuffer::getDelivery() const noexcept
{
    if (lastDelivery != lastOrder)
        return {};

    return FrameWindow { .storage = storage.get(), .begin = begin, .end = begin + length };
}

QASample* StreamBuffer::refill() noexcept
{
    const auto orderNumber = lastOrder.load();
    auto* source = sample.load();

    if (orderNumber == lastDelivery || source == nullptr)
        return nullptr;

    source->readStream ({ storage.get(), FrameWindow::getStorageSize (length, source->getNumChannels()) }, begin);
    // If order 6 arrives while 5 is being read, this stores 5, and the next pass serves 6.
    lastDelivery = orderNumber;
    return source;
}

} // namespace zevrin
