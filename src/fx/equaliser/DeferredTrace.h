#pragma once

#include "core/app/Trace.h"

#include "dsp/levels/FrameRing.h"

#include <juce_events/juce_events.h>

#include <variant>

namespace zevrin
{

/** Trace lines for juce::Logger that may be written from any thread, the audio thread included.

    write() only queues a line's pieces; a timer joins and logs them on the message thread. A line that finds the queue
    full, or another thread writing to it, is dropped.
*/
class DeferredTrace : private juce::Timer
{
public:
    /** Texts are not copied, so they must be literals. */
    using Piece = std::variant<const char*, int, float>;
    using Line = std::array<Piece, 5>;

    DeferredTrace() { startTimerHz (4); }
    ~DeferredTrace() override { stopTimer(); }

    void write (const Line& line) noexcept
    {
        if (const juce::SpinLock::ScopedTryLockType lock (writerLock); lock.isLocked())
            lines.write ([&] (Line& slot) { slot = line; });
    }

    /** Message thread: logs the queued lines now. */
    void flush()
    {
        while (lines.read (log))
        {
        }
    }

private:
    static void log (const Line& line)
    {
        juce::String text;

        for (const auto& piece : line)
            std::visit ([&] (auto value) { text += juce::String (value); }, piece);

        trace (text);
    }

    void timerCallback() override { flush(); }

    juce::SpinLock writerLock;
    FrameRing<Line, 128> lines;
};

} // namespace zevrin
