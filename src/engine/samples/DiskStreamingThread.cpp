#include "engine/samples/DiskStreamingThread.h"

namespace zevrin
{

DiskStreamingThread::DiskStreamingThread() : juce::Thread ("Disk Streaming") {}

DiskStreamingThread::~DiskStreamingThread()
{
    stop();
}

void DiskStreamingThread::registerEngine (Engine& engine)
{
    const std::scoped_lock lock (registrationLock, passLock);

    if (std::ranges::find (engines, &engine) == engines.end())
        engines.push_back (&engine);

    // The highest of the ordinary priorities: JUCE's highest is the audio threads' own.
    if (! isThreadRunning())
        startThread (Priority::high);
}

void DiskStreamingThread::unregisterEngine (Engine& engine)
{
    const std::scoped_lock registration (registrationLock);

    {
        const auto paused = pause();
        std::erase (engines, &engine);
    }

    // Ending with the last engine spares us joining a thread while the host unloads the module.
    if (engines.empty())
        stop();
}

int DiskStreamingThread::engineCount() const
{
    const auto paused = pause();
    return static_cast<int> (engines.size());
}

void DiskStreamingThread::wake() noexcept
{
    if (! isWakeUpPending.exchange (true))
        wakeUps.signal();
}

void DiskStreamingThread::run()
{
    while (! threadShouldExit())
    {
        wakeUps.wait();
        isWakeUpPending.exchange (false); // an exchange, so that the pass sees every request whose wake-up it absorbs

        const std::scoped_lock lock (passLock);

        for (auto* engine : engines)
            engine->refillStreams();
    }
}

void DiskStreamingThread::stop()
{
    signalThreadShouldExit();
    wakeUps.signal();
    waitForThreadToExit (-1);
}

} // namespace zevrin
