#include "platform/Semaphore.h"

#include <cerrno>
#include <semaphore.h>

namespace zevrin
{

struct Semaphore::Native
{
    sem_t handle;
};

Semaphore::Semaphore() : native (std::make_unique<Native>())
{
    sem_init (&native->handle, 0, 0);
}

Semaphore::~Semaphore()
{
    sem_destroy (&native->handle);
}

void Semaphore::signal() noexcept
{
    sem_post (&native->handle);
}

void Semaphore::wait() noexcept
{
    while (sem_wait (&native->handle) != 0 && errno == EINTR)
        continue;
}

} // namespace zevrin
