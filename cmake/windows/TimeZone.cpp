// JUCE takes Clang on Windows to mean Microsoft's newer runtime and calls _get_tzname(), which msvcrt.dll lacks.

#include <cstdio>
#include <cstring>
#include <ctime>

namespace
{
errno_t getTimeZoneName (size_t* sizeNeeded, char* buffer, size_t bufferSize, int index)
{
    *sizeNeeded = std::strlen (_tzname[index]) + 1;
    std::snprintf (buffer, bufferSize, "%s", _tzname[index]);
    return 0;
}
} // namespace

extern "C"
{
    // The pointer through which an imported function is called.
    auto* __imp__get_tzname = getTimeZoneName;
}
