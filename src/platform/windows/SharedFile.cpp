#include "platform/SharedFile.h"

#include <cstdio>
#include <windows.h>

namespace zevrin
{

struct SharedFile::Native
{
    HANDLE handle;
};

SharedFile::SharedFile (const juce::File& file)
{
    const auto handle = CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);

    if (handle != INVALID_HANDLE_VALUE)
        native = std::make_unique<Native> (Native { handle });
}

SharedFile::~SharedFile()
{
    if (isOpen())
        CloseHandle (native->handle);
}

std::int64_t SharedFile::getSize() const noexcept
{
    LARGE_INTEGER size;
    return isOpen() && GetFileSizeEx (native->handle, &size) ? size.QuadPart : 0;
}

size_t SharedFile::read (std::int64_t position, std::span<std::byte> destination) const noexcept
{
    size_t numRead = 0;

    // To ReadFile some negative positions mean "wherever the last read ended".
    while (isOpen() && position >= 0 && numRead < destination.size())
    {
        const auto rest = destination.subspan (numRead);
        const auto offset = static_cast<std::uint64_t> (position) + numRead;

        OVERLAPPED start {};
        start.Offset = static_cast<DWORD> (offset);
        start.OffsetHigh = static_cast<DWORD> (offset >> 32);

        const auto wanted = static_cast<DWORD> (std::min<size_t> (rest.size(), MAXDWORD));
        DWORD result = 0;

        if (! ReadFile (native->handle, rest.data(), wanted, &result, &start) || result == 0)
            break;

        numRead += result;
    }

    return numRead;
}

// A SharedFile is a handle of the system, which knows no such limit; the C runtime's streams do. Its older DLL
// allows at most 2048 of them.
void raiseOpenFileLimit (int numFiles) noexcept
{
    constexpr int mostOfTheOlderRuntime = 2048;

    if (_getmaxstdio() < numFiles && _setmaxstdio (numFiles) == -1 && _getmaxstdio() < mostOfTheOlderRuntime)
        _setmaxstdio (mostOfTheOlderRuntime);
}

} // namespace zevrin
