/*
 * Counts wake-ups with an unnamed POSIX semaphore that only this process uses.
 */
#include "platform/Semaphore.h"

#include <algorithm>
#include <cerrno>
#include <semaphore.h>

namespace zevrin
{

struct Semaphore::Native
{
    sem_t handle;
    int maximumCount;
};

Semaphore::Semaphore (int maximumCount) : native (std::make_unique<Native> (Native { {}, std::max (maximumCount, 1) }))
{
    sem_init (&native->handle, 0, 0);
}

Semaphore::~Semaphore()
{
    sem_destroy (&native->handle);
}

void Semaphore::signal() noexcept
{
    // sem_post() knows nothing of this maximum, so the count is compared first.
    if (int count = 0; sem_getvalue (&native->handle, &count) == 0 && count >= native->maximumCount)
        return;

    sem_post (&native->handle);
}

void Semaphore::wait() noexcept
{
    // A signal handler can interrupt sem_wait(); without the retry the caller would go on with no
    // wake-up.
    while (sem_wait (&native->handle) != 0 && errno == EINTR)
        continue;
}

} // namespace zevrin
