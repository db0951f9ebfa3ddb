#pragma once

#include <limits>
#include <memory>

namespace zevrin
{

/** The system's counting semaphore. Unlike an event built on a mutex, the audio thread can signal it without ever
    waiting for another thread.
*/
class Semaphore
{
public:
    /** Signals beyond the maximum count of pending wake-ups are dropped. */
    explicit Semaphore (int maximumCount = std::numeric_limits<int>::max());
    ~Semaphore();

    void signal() noexcept;
    void wait() noexcept;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

} // namespace zevrin
