#pragma once

#include <juce_core/juce_core.h>

#include <span>

namespace zevrin
{

/** A file held open for reading. It has no current position, so any number of threads may read it at once, and other
    programs stay free to change or delete it.
*/
class SharedFile
{
public:
    explicit SharedFile (const juce::File&);
    ~SharedFile();

    bool isOpen() const noexcept { return native != nullptr; }

    /** In bytes; 0 if the file is not open. */
    std::int64_t getSize() const noexcept;

    /** Returns the number of bytes read, which falls short at the end of the file or after an error. */
    size_t read (std::int64_t position, std::span<std::byte> destination) const noexcept;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/** Lets the process keep at least this many files open, as far as the system allows. Never lowers the limit. */
void raiseOpenFileLimit (int numFiles) noexcept;

} // namespace zevrin
