#include "platform/Semaphore.h"

#include <windows.h>

namespace zevrin
{

struct Semaphore::Native
{
    HANDLE handle = CreateSemaphoreW (nullptr, 0, MAXLONG, nullptr);
};

Semaphore::Semaphore() : native (std::make_unique<Native>()) {}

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
