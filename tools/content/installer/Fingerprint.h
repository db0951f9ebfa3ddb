#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{
/** Tells whether a file's contents have changed: their 64-bit FNV-1a hash, or nothing if it cannot be read. */
inline juce::String fingerprintOf (const juce::File& file)
{
    juce::MemoryBlock contents;
    if (! file.loadFileAsData (contents))
        return {};

    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto byte : contents)
        hash = (hash ^ (std::uint8_t) byte) * 0x100000001b3;
    return juce::String::toHexString (hash);
}
} // namespace zevrin
