/*
 * Keeps a running total of heap calls for each thread, fed by sanitizer hooks or by replacements
 * for the C allocation functions. A counter remembers the total at its start and reports the
 * difference.
 */
#include "support/AllocationCounter.h"

#include <cstddef>

namespace
{
// The initial-exec model reaches the variable without a lookup that might itself allocate, which
// would call malloc again from within malloc.
thread_local int heapCalls __attribute__ ((tls_model ("initial-exec"))) = 0;
}

#ifdef ZEVRIN_SANITIZED

// A sanitizer owns the allocator, and tells us about each call.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                          void (*) (const volatile void*));

static const int hooksInstalled =
    __sanitizer_install_malloc_and_free_hooks ([] (const volatile void*, std::size_t) { ++heapCalls; },
                                               [] (const volatile void* block) { heapCalls += block != nullptr; });

#else

    // JUCE's arrays call malloc themselves, so replacing operator new would not be enough.
    #pragma GCC visibility push(default)

extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size) noexcept
    {
        ++heapCalls;
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        ++heapCalls;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, std::size_t size) noexcept
    {
        ++heapCalls;
        return __libc_realloc (block, size);
    }

    void free (void* block) noexcept
    {
        // Freeing null does no work, so it adds 0.
        heapCalls += block != nullptr;
        __libc_free (block);
    }
}

    #pragma GCC visibility pop

#endif

namespace zevrin
{

AllocationCounter::AllocationCounter() noexcept : countAtStart (heapCalls) {}

int AllocationCounter::getCount() const noexcept
{
    // The total is never reset, so counters can overlap. Both readings must come from one thread:
    // a start at 10, then one malloc and one free, gives 12 - 10 = 2.
    return heapCalls - countAtStart;
}

} // namespace zevrin
