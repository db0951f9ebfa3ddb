/*
 * Hands the heap's free pages back through glibc; elsewhere it does nothing.
 */
#include "platform/Memory.h"

#include <cstdlib>

#if defined(__GLIBC__)
    #include <malloc.h>
#endif

namespace zevrin
{

void returnFreedMemory() noexcept
{
#if defined(__GLIBC__)
    malloc_trim (0);
#endif
}

} // namespace zevrin
