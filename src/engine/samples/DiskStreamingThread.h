#pragma once

#include "platform/Semaphore.h"

#include <juce_core/juce_core.h>

#include <mutex>
#include <vector>

namespace zevrin
{

/** The one thread that reads ahead for the voices of every engine in the process. It runs while any is registered.

    Requests are kept in the voices, so a wake-up only says "look again", and one pass serves them all. The thread never
    takes an engine's lock. wake() is for the audio threads; the other operations may wait for a pass to end.
*/
class DiskStreamingThread final : private juce::Thread
{
public:
    class Engine
    {
    public:
        virtual ~Engine() = default;

        /** Called on the disk-streaming thread, under its lock. */
        virtual void refillStreams() = 0;
    };

    DiskStreamingThread();
    ~DiskStreamingThread() override;

    void registerEngine (Engine&);

    /** Once this has returned, the thread is done with the engine. */
    void unregisterEngine (Engine&);

    int engineCount() const;

    void wake() noexcept;

    /** Waits for a running pass to end, and holds off the next for as long as the result lives. */
    [[nodiscard]] std::unique_lock<std::mutex> pause() const { return std::unique_lock (passLock); }

private:
    void run() override;
    void stop();

    std::mutex registrationLock;
    mutable std::mutex passLock;
    std::vector<Engine*> engines;

    static constexpr int maximumWakeUps = 10;
    Semaphore wakeUps { maximumWakeUps };
    std::atomic<bool> isWakeUpPending { false };
};

} // namespace zevrin
