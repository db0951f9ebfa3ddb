#pragma once

#include "tab/model/TabSong.h"

#include <span>
#include <stdexcept>

namespace zevrin
{

using TabBytes = std::span<const std::uint8_t>;

/** The most that a file, or the score unpacked from it, may measure. */
constexpr size_t maxTabBytes = 64 * 1024 * 1024;
constexpr int maxBeatsPerBar = 500;

/** Thrown by the readers, and caught by readTab(). */
struct TabReadError : std::runtime_error
{
    explicit TabReadError (const char* reason) : std::runtime_error (std::string ("load tab failed: ") + reason) {}
};

inline void failUnless (bool condition, const char* reason)
{
    if (! condition)
        throw TabReadError (reason);
}

/** Counts the beats and notes of a song, since a small file can describe more of them than memory holds. */
class TabBudget
{
public:
    void spend (size_t numItems)
    {
        failUnless (numItems <= remaining, "too many notes");
        remaining -= numItems;
    }

private:
    size_t remaining = 1'000'000;
};

inline bool startsAsUtf16 (std::string_view text) noexcept
{
    return text.starts_with ("\xff\xfe") || text.starts_with ("\xfe\xff");
}

/** UTF-8, UTF-16 with its byte-order mark, or else Windows-1252; up to the first zero. */
juce::String decodeTabText (TabBytes);

/** Fails unless a bar in this time signature has a length. */
void checkTimeSignature (const TabTimeSignature&);

/** Finishes the bars, lays the track out and takes from five or six strings the four that the instrument has. */
void finishTrack (TabTrack&);

/** Little-endian fields from memory. Reading past the end throws. */
class TabByteStream
{
public:
    explicit TabByteStream (TabBytes bytes) noexcept : rest (bytes) {}

    bool isExhausted() const noexcept { return rest.empty(); }

    TabBytes readBytes (size_t numBytes);
    void skip (size_t numBytes) { readBytes (numBytes); }

    int readUnsignedByte() { return readBytes (1)[0]; }
    int readByte() { return static_cast<std::int8_t> (readUnsignedByte()); }
    int readInt() { return static_cast<int> (juce::ByteOrder::littleEndianInt (readBytes (4).data())); }

    /** The number of the items that follow, all of which must fit into the rest of the data. Never negative. */
    int readCount (size_t leastBytesPerItem);

    /** An int, then that many bytes. */
    juce::String readIntSizeText();

    /** The same, but the first of the bytes is the length again. It stays as the text's leading character. */
    juce::String readIntByteSizeText();

    /** A length byte, which stays as the leading character, then a field of a fixed size. */
    juce::String readFixedText (size_t fieldSize);

private:
    TabBytes rest;
};

} // namespace zevrin
