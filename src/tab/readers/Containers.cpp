/*
 * Gets the XML score out of two kinds of container and hands it to parseGpif(). A sector file is
 * expanded first if it is compressed; then its entries are searched for the score, whose sectors
 * are joined in the order listed. A ZIP archive is streamed from its one entry in chunks. Damaged
 * or oversized input ends in failUnless().
 */
#include "tab/readers/Containers.h"

#include "tab/readers/Gpif.h"

namespace zevrin
{

namespace
{
constexpr size_t magicSize = 4, sectorSize = 4096;

/** Takes bits from the top of each byte downwards. Past the end there are zeros. */
class BitReader
{
public:
    explicit BitReader (TabBytes source) noexcept : bytes (source) {}

    // Counts whole bytes, so padding bits in the last byte still count as unread.
    bool isExhausted() const noexcept { return bitPosition / 8 >= bytes.size(); }

    size_t readBits (size_t width) noexcept
    {
        size_t value = 0;

        while (width-- > 0)
            value = value << 1 | readBit();

        return value;
    }

    // The first bit read is the lowest: the bits 1, 0 give 1 here but 2 from readBits().
    size_t readBitsReversed (size_t width) noexcept
    {
        size_t value = 0;

        for (size_t place = 0; place < width; ++place)
            value |= readBit() << place;

        return value;
    }

private:
    size_t readBit() noexcept
    {
        const auto bit = isExhausted() ? 0 : bytes[bitPosition / 8] >> (7 - bitPosition % 8) & 1;
        ++bitPosition;
        return static_cast<size_t> (bit);
    }

    TabBytes bytes;
    size_t bitPosition = 0;
};

/** A sector that describes a file. */
struct FileEntry
{
    static constexpr size_t tag = 2;
    // Offsets in bytes from the start of the entry's sector.
    static constexpr size_t nameOffset = 4, maxNameLength = 127, sizeOffset = 140, sectorListOffset = 148;

    size_t size = 0;
    std::vector<size_t> sectors;
};

/** 0 past the end, which is neither an entry's tag nor a sector of data. */
size_t numberAt (TabBytes bytes, size_t offset)
{
    return offset + 4 <= bytes.size() ? juce::ByteOrder::littleEndianInt (bytes.data() + offset) : 0;
}

std::optional<FileEntry> findScoreEntry (TabBytes fileSystem)
{
    // Sectors that an entry has claimed as contents, so that data which happens to start with the
    // tag is not taken for another entry.
    std::vector<bool> holdsData (fileSystem.size() / sectorSize + 1);
    std::optional<FileEntry> score;

    // The bound leaves more than 148 bytes in the sector, so the name, which ends at 131, can be
    // cut out without a further check.
    for (size_t sector = 1; sector * sectorSize + FileEntry::sectorListOffset < fileSystem.size(); ++sector)
    {
        const auto bytes = fileSystem.subspan (sector * sectorSize);

        if (holdsData[sector] || numberAt (bytes, 0) != FileEntry::tag)
            continue;

        FileEntry entry { .size = numberAt (bytes, FileEntry::sizeOffset) };
        auto listOffset = FileEntry::sectorListOffset;

        // Stops on the closing zero, or on the one that numberAt() gives past the end. After 987
        // numbers that zero is at 148 + 987 * 4 = 4096, so one more sector is skipped below.
        for (; numberAt (bytes, listOffset) != 0; listOffset += 4)
            if (entry.sectors.emplace_back (numberAt (bytes, listOffset)) < holdsData.size())
                holdsData[entry.sectors.back()] = true;

        if (decodeTabText (bytes.subspan (FileEntry::nameOffset, FileEntry::maxNameLength)) == "score.gpif")
            score = std::move (entry);

        // The list of a long file runs on into the following sectors.
        sector += listOffset / sectorSize;
    }

    return score;
}
} // namespace

std::vector<std::uint8_t> decompressBcfz (TabBytes bytes)
{
    // A negative length becomes 0 and yields no output.
    const auto length = static_cast<size_t> (std::max (0, TabByteStream (bytes).readInt()));
    BitReader bits (bytes.subspan (4));
    std::vector<std::uint8_t> output;

    // The length is only tested between runs, so the last run may go past it.
    while (output.size() < length && ! bits.isExhausted())
    {
        if (bits.readBits (1) == 0)
        {
            for (auto numLiterals = bits.readBitsReversed (2); numLiterals > 0; --numLiterals)
                output.push_back (static_cast<std::uint8_t> (bits.readBits (8)));

            continue;
        }

        const auto width = bits.readBits (4);
        const auto offset = bits.readBitsReversed (width);
        // No more than offset bytes are copied, so source and target never overlap: after "abc",
        // offset 2 with length 5 appends just "bc".
        const auto numCopied = std::min (offset, bits.readBitsReversed (width));
        const auto end = output.size();

        failUnless (offset <= end, "the compressed data is damaged");
        failUnless (end + numCopied <= maxTabBytes, "the file expands too far");
        // Resizing may move the buffer, so the pointers are taken afterwards.
        output.resize (end + numCopied);
        std::copy_n (output.data() + end - offset, numCopied, output.data() + end);
    }

    return output;
}

std::vector<std::uint8_t> extractScore (TabBytes fileSystem)
{
    const auto entry = findScoreEntry (fileSystem);
    failUnless (entry.has_value(), "the container holds no score");
    // A list may name a sector repeatedly; this bounds the result all the same.
    failUnless (entry->size <= fileSystem.size(), "the score is larger than its container");

    std::vector<std::uint8_t> score;

    for (const auto sector : entry->sectors)
    {
        TabByteStream stream (fileSystem);
        stream.skip (sector * sectorSize);

        // A size of 5000 takes 4096 bytes, then 904. The subtraction cannot wrap, as the loop ends
        // once the size is reached.
        const auto bytes = stream.readBytes (std::min (sectorSize, entry->size - score.size()));
        score.insert (score.end(), bytes.begin(), bytes.end());

        if (score.size() == entry->size)
            break;
    }

    return score;
}

TabSong readGpxContainer (TabBytes bytes)
{
    const auto magic = decodeTabText (TabByteStream (bytes).readBytes (magicSize));
    // Lives outside the branch because bytes becomes a view of it.
    std::vector<std::uint8_t> expanded;

    if (magic == "BCFZ")
        bytes = expanded = decompressBcfz (bytes.subspan (magicSize));

    // The size is checked after expansion, which may yield fewer than the four bytes skipped next.
    failUnless ((magic == "BCFZ" || magic == "BCFS") && bytes.size() >= magicSize, "not a container");
    return parseGpif (extractScore (bytes.subspan (magicSize)), GpifVersion::six);
}

TabSong readGp7File (TabBytes bytes)
{
    // The stream reads the caller's bytes without copying them, so they must outlive the archive.
    juce::MemoryInputStream source (bytes.data(), bytes.size(), false);
    juce::ZipFile archive (source);

    const std::unique_ptr<juce::InputStream> entry (
        archive.createStreamForEntry (archive.getIndexOfFileName ("Content/score.gpif")));
    failUnless (entry != nullptr, "the archive holds no score");

    // The size that the archive states is not to be trusted.
    std::vector<std::uint8_t> score;
    std::array<std::uint8_t, sectorSize> chunk;

    for (int numRead; (numRead = entry->read (chunk.data(), static_cast<int> (chunk.size()))) > 0;)
    {
        failUnless (score.size() + static_cast<size_t> (numRead) <= maxTabBytes, "the file expands too far");
        score.insert (score.end(), chunk.begin(), chunk.begin() + numRead);
    }

    return parseGpif (score, GpifVersion::seven);
}

} // namespace zevrin
