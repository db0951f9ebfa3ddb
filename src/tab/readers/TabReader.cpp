/*
 * Picks a reader for a tab file and turns its outcome into a TabReadResult. readTabFile() loads
 * the data, readTab() chooses by extension, and readBinaryTab() chooses among the Guitar Pro 3 to
 * 5 readers by the version text. A TabReadError thrown on the way ends in readTab() as an error
 * text; other exceptions pass through.
 */
#include "tab/readers/TabReader.h"

#include "tab/readers/Containers.h"
#include "tab/readers/QAGP5Reader.h"

namespace zevrin
{

namespace
{
constexpr size_t versionFieldSize = 30;

// Gives each pairing of reader and constructor arguments a plain function of the same type, which
// the table can hold as a pointer.
template <typename Reader, auto... arguments>
TabSong readWith (TabByteStream& stream)
{
    return Reader (stream, arguments...).read();
}

struct BinaryVersion
{
    const char* text;
    TabSong (*read) (TabByteStream&);
};

// Each is compared with the file's text up to the last occurrence of its own last character.
constexpr BinaryVersion binaryVersions[] {
    { "FICHIER GUITAR PRO v3.00", readWith<QAGP3Reader> },
    { "FICHIER GUITAR PRO v3", readWith<QAGP3Reader> },
    { "FICHIER GUITAR PRO v4.00", readWith<QAGP4Reader> },
    { "FICHIER GUITAR PRO v4.0", readWith<QAGP4Reader> },
    { "FICHIER GUITAR PRO v4.06", readWith<QAGP4Reader> },
    { "FICHIER GUITAR PRO L4.06", readWith<QAGP4Reader> },
    { "FICHIER GUITAR PRO v4", readWith<QAGP4Reader> },
    { "FICHIER GUITAR PRO v5.00", readWith<QAGP5Reader, QAGP5Reader::Layout::first> },
    { "FICHIER GUITAR PRO v5.10", readWith<QAGP5Reader, QAGP5Reader::Layout::later> },
    { "FICHIER GUITAR PRO v5", readWith<QAGP5Reader, QAGP5Reader::Layout::later> },
};

TabSong readBinaryTab (TabBytes bytes)
{
    TabByteStream stream (bytes);
    // Consumes 31 bytes, the length byte and the field, which leaves the stream where the readers
    // expect it. Cutting to the first F removes the length character in front.
    const auto text = getDisplayText (stream.readFixedText (versionFieldSize)).fromFirstOccurrenceOf ("F", true, false);

    // The first match wins, so exact versions must precede the short ones. Text ending in v5.00
    // would also match v5, which picks the later layout. Text ending in v4.06 is cut to v4.0 at
    // its last 0, and so matches that entry first.
    for (const auto& version : binaryVersions)
        if (text.upToLastOccurrenceOf (juce::String (version.text).getLastCharacters (1), true, false) == version.text)
            return version.read (stream);

    throw TabReadError ("unknown version");
}
} // namespace

TabReadResult readTab (TabBytes bytes, const juce::String& extension)
{
    const auto read = extension == "gpx" ? readGpxContainer : extension == "gp" ? readGp7File : readBinaryTab;

    try
    {
        return { .song = std::make_unique<TabSong> (read (bytes)) };
    }
    catch (const TabReadError& error)
    {
        return { .error = error.what() };
    }
}

TabReadResult readTabFile (const juce::File& file)
{
    const auto size = static_cast<size_t> (file.getSize());
    juce::MemoryBlock data;

    // The size is tested before loading, so that an oversized file never reaches memory.
    if (size == 0 || size > maxTabBytes || ! file.loadFileAsData (data))
        return { .error = TabReadError ("the file cannot be read").what() };

    return readTab ({ static_cast<const std::uint8_t*> (data.getData()), data.getSize() },
                    file.getFileExtension().substring (1));
}

} // namespace zevrin
