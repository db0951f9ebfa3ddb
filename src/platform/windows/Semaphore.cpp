/*
 * Wraps a Windows semaphore that starts at zero. The system enforces the maximum itself: at that
 * count ReleaseSemaphore() fails and changes nothing, which drops the signal.
 */
#include "platform/Semaphore.h"

#include <algorithm>
#include <windows.h>

namespace zevrin
{

struct Semaphore::Native
{
    HANDLE handle;
};

Semaphore::Semaphore (int maximumCount)
    : native (std::make_unique<Native> (CreateSemaphoreW (nullptr, 0, std::max (maximumCount, 1), nullptr)))
{
}

Semaphore::~Semaphore()
{
    CloseHandle (native->handle);
}

void Semaphore::signal() noexcept
{
    ReleaseSemaphore (native->handle, 1, nullptr);
}

void Semaphore::wait() noexcept
{
    WaitForSingleObject (native->handle, INFINITE);
}

} // namespace zevrin
