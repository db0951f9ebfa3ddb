/*
 * Reads a file through a descriptor that stays open as long as its SharedFile. If opening fails,
 * native stays null, which the other methods test before they use it.
 */
#include "platform/SharedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zevrin
{

struct SharedFile::Native
{
    int descriptor;
};

SharedFile::SharedFile (const juce::File& file)
{
    // On a directory, open() can succeed for reading, so directories are turned away here.
    if (! file.existsAsFile())
        return;

    if (const auto descriptor = open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC); descriptor >= 0)
        native = std::make_unique<Native> (Native { descriptor });
}

SharedFile::~SharedFile()
{
    if (isOpen())
        close (native->descriptor);
}

std::int64_t SharedFile::getSize() const noexcept
{
    struct stat status;
    return isOpen() && fstat (native->descriptor, &status) == 0 ? status.st_size : 0;
}

size_t SharedFile::read (std::int64_t position, std::span<std::byte> destination) const noexcept
{
    size_t numRead = 0;

    // pread() may deliver less than was asked: if 60 of 100 bytes arrive, the next round asks for
    // 40 from position + 60. A result of 0 is the end of the file.
    while (isOpen() && numRead < destination.size())
    {
        const auto rest = destination.subspan (numRead);
        const auto result =
            pread (native->descriptor, rest.data(), rest.size(), position + static_cast<off_t> (numRead));

        if (result > 0)
            numRead += static_cast<size_t> (result);
        else if (result == 0 || errno != EINTR)
            break;
    }

    return numRead;
}

void raiseOpenFileLimit (int numFiles) noexcept
{
    const auto wanted = static_cast<rlim_t> (numFiles);

    if (rlimit limit; getrlimit (RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < wanted)
    {
        // Only the soft limit moves, and the hard limit is as far as an ordinary process may raise
        // it.
        limit.rlim_cur = std::min (wanted, limit.rlim_max);
        setrlimit (RLIMIT_NOFILE, &limit);
    }
}

} // namespace zevrin
