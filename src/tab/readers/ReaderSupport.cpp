/*
 * Turns raw bytes into numbers and text for the readers, and brings a finished track down to the
 * instrument's strings. TabByteStream keeps just a view of the unread bytes, and its reads go
 * through readBytes(), where the bounds are checked. Text passes through decodeTabText(), with its
 * length kept in front where the format stores one as a byte.
 */
#include "tab/readers/ReaderSupport.h"

#include "core/params/Param.h"
#include "tab/model/BarFinishing.h"

namespace zevrin
{

namespace
{
juce::String withLengthInFront (int length, TabBytes text)
{
    return length == 0 ? juce::String()
                       : juce::String::charToString (static_cast<juce::juce_wchar> (length)) + decodeTabText (text);
}

/** B E A D G and B E A D G C both keep E A D G. */
void reduceToFourStrings (TabTrack& track)
{
    auto& strings = track.strings;

    if (strings.size() < 4 || strings.size() > 6)
        return;

    // Strings are numbered from the highest. With six, string 1 goes and 2 to 5 become 1 to 4;
    // with five, nothing goes at the top and string 5 is cut. Notes are renumbered the same way,
    // so those on a dropped string end up as 0 or 5 and are erased.
    const auto droppedAtTop = strings.size() == 6 ? 1 : 0;
    strings.erase (strings.begin(), strings.begin() + droppedAtTop);
    strings.resize (numStrings);

    for (auto& string : strings)
        string.number -= droppedAtTop;

    for (auto& bar : track.measures)
    {
        for (auto& beat : bar.beats)
        {
            auto& notes = beat.voices[0].notes;

            for (auto& note : notes)
                note.string -= droppedAtTop;

            std::erase_if (notes, [] (const auto& note) { return note.string < 1 || note.string > numStrings; });
        }
    }
}
} // namespace

juce::String decodeTabText (TabBytes bytes)
{
    // The copy is aligned for UTF-16, and ends in a zero that stops the test for UTF-8.
    const std::string text (bytes.begin(), bytes.end());
    // UTF-16 needs the full size, because its plain letters contain zero bytes that strlen() would
    // stop at.
    const auto size = startsAsUtf16 (text) ? text.size() : std::strlen (text.c_str());

    // JUCE would take a single byte for a signed character.
    if (size == 1)
        return juce::String::charToString (bytes[0]);

    return juce::String::createStringFromData (text.data(), static_cast<int> (size));
}

void checkTimeSignature (const TabTimeSignature& signature)
{
    // The upper limit keeps a beat at one tick or longer.
    const auto isSane = [] (int number) { return number > 0 && number <= tabTicksPerWhole; };
    failUnless (isSane (signature.numerator) && isSane (signature.denominator.value), "impossible time signature");
}

void finishTrack (TabTrack& track)
{
    for (auto& bar : track.measures)
        finishBar (bar);

    layOutTrack (track);
    reduceToFourStrings (track);
}

TabBytes TabByteStream::readBytes (size_t numBytes)
{
    failUnless (numBytes <= rest.size(), "the file ends too soon");
    // The exchange stores the remainder and hands back the old view, which is cut to the bytes
    // asked for. The result points into the caller's data, which must outlive it.
    return std::exchange (rest, rest.subspan (numBytes)).first (numBytes);
}

int TabByteStream::readCount (size_t leastBytesPerItem)
{
    const auto count = std::max (0, readInt());
    // Dividing the remaining size avoids an overflow that multiplying the count could cause. With
    // 10 bytes left and items of at least 4, a count of 2 passes and 3 fails. The item size must
    // not be 0.
    failUnless (static_cast<size_t> (count) <= rest.size() / leastBytesPerItem, "a count exceeds the file");
    return count;
}

juce::String TabByteStream::readIntSizeText()
{
    return decodeTabText (readBytes (static_cast<size_t> (readCount (1))));
}

juce::String TabByteStream::readIntByteSizeText()
{
    const auto bytes = readBytes (static_cast<size_t> (readCount (1)));
    return bytes.empty() ? juce::String() : withLengthInFront (bytes[0], bytes.subspan (1));
}

juce::String TabByteStream::readFixedText (size_t fieldSize)
{
    const auto length = readUnsignedByte();
    // The whole field is consumed however short the text is, and a length beyond the field is cut
    // to it.
    return withLengthInFront (length, readBytes (fieldSize).first (std::min (fieldSize, static_cast<size_t> (length))));
}

} // namespace zevrin
