/*
 * Builds Guitar Pro files in memory, byte by byte or as XML, and saves them for tests to open.
 * Binary and Score both collect bars as they are added, and write() or toXml() then puts the rest
 * of the file around them. The XML goes through bytesOf into zip or container, while compressed
 * packs bits that the caller spells out. In the binary code, Bytes (n) means n zero bytes but
 * Bytes { n } one byte of value n, so the brackets matter.
 */
#include "support/TabFiles.h"

namespace zevrin::TabFiles
{

namespace
{
constexpr size_t sectorSize = 4096;

// Keeps the low eight bits, which int32 relies on when it passes shifted values.
Bytes byte (int value)
{
    return { static_cast<std::uint8_t> (value) };
}

// Also cuts off whatever exceeds the size.
Bytes padded (Bytes bytes, size_t size, std::uint8_t filler = 0)
{
    bytes.resize (size, filler);
    return bytes;
}

// The leading number counts the length byte as well: "Riff" becomes 5, 0, 0, 0, then 4, then its
// four letters.
Bytes sizedText (const juce::String& text)
{
    const auto length = static_cast<int> (text.getNumBytesAsUTF8());
    return int32 (length + 1) + byte (length) + bytesOf (text);
}

/** The rest of the field holds leftovers, as it does in real files. */
Bytes fixedText (const juce::String& text, size_t size)
{
    return byte (text.length()) + padded (bytesOf (text), size, '0');
}

// Zero or negative times give nothing, so write() can ask for the string slots left over without a
// check.
Bytes repeated (const Bytes& bytes, int times)
{
    return times > 0 ? bytes + repeated (bytes, times - 1) : Bytes {};
}

// The content goes in unescaped, which lets elements nest; plain text holding < or & has to come
// escaped.
juce::String element (const juce::String& tag, const juce::String& content, std::optional<int> id = {})
{
    return "<" + tag + (id ? " id='" + juce::String (*id) + "'>" : ">") + content + "</" + tag + ">";
}
} // namespace

// Takes the first operand by value and extends that copy, so chains of + leave the named parts
// unchanged.
Bytes operator+ (Bytes first, const Bytes& second)
{
    std::ranges::copy (second, std::back_inserter (first));
    return first;
}

// Lowest byte first: 510 becomes 0xFE, 1, 0, 0, and -1 becomes four times 0xFF.
Bytes int32 (int value)
{
    return byte (value) + byte (value >> 8) + byte (value >> 16) + byte (value >> 24);
}

Bytes bytesOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.toRawUTF8() + text.getNumBytesAsUTF8() };
}

//==============================================================================
Bytes Binary::note (int string, int fret, int duration, const Bytes& noteEffects) const
{
    // The strings count from 1 in the order of the tuning, so string 1 sets bit 0x40 and string 4
    // sets 0x08. Flag 0x08 announces the effects, which have to be absent without it, and version
    // 5 puts one more byte before them.
    return Bytes { 0 } + byte (duration) + byte (0x80 >> string) + byte (noteEffects.empty() ? 0x20 : 0x28)
           + Bytes { 1 } + byte (fret) + Bytes (version >= 500) + noteEffects;
}

// Differs from a plain quarter note in its type, 2 instead of 1, and in the fixed fret 99.
Bytes Binary::tie (int string) const
{
    return Bytes { 0, 0 } + byte (0x80 >> string) + Bytes { 0x20, 2, 99 } + Bytes (version >= 500);
}

Bytes Binary::voice (const std::vector<Bytes>& beats) const
{
    auto bytes = int32 (static_cast<int> (beats.size()));

    for (const auto& beat : beats)
        bytes = bytes + beat + Bytes (version >= 500 ? 2 : 0);

    return bytes;
}

// The bytes depend on the version at the time of the call, so set it before the first bar. From
// version 5 on, a zero byte separates bars in both lists. A header given by the caller replaces
// the plain one whole, with the 6 or 2 zeros that version 5 adds, so it must bring its own. Before
// version 5 the second voice is dropped.
Binary& Binary::bar (const std::vector<Bytes>& beats, const Bytes& header, const std::vector<Bytes>& secondVoice)
{
    const auto isFirst = numBars++ == 0;
    const auto separator = Bytes (version >= 500 && ! isFirst);
    const auto plainHeader = (isFirst ? Bytes { 3, 4, 4 } : Bytes { 0 }) + Bytes (version < 500 ? 0 : isFirst ? 6 : 2);

    headers = headers + separator + (header.empty() ? plainHeader : header);
    bars = bars + separator + voice (beats) + (version >= 500 ? voice (secondVoice) : Bytes {});
    return *this;
}

Bytes Binary::write() const
{
    // Gives the bytes from that version on and nothing before it, so one expression can describe
    // all the versions.
    const auto from = [this] (int firstVersion, const Bytes& bytes)
    { return version >= firstVersion ? bytes : Bytes {}; };
    const auto blank = sizedText ({});
    const auto stringCount = static_cast<int> (tuning.size());

    // Subtitle, artist, album, words, music (from version 5), copyright, tab author and instructions.
    const auto blanksBeforeAuthor = version >= 500 ? 6 : 5;
    // Version 510 is written as "v5.10" and 406 as "v4.06". The text field takes 31 bytes: a
    // length byte and 30 of text and filler.
    auto file = fixedText ("FICHIER GUITAR PRO v" + juce::String (version / 100.0, 2), 30) + sizedText (title)
                + repeated (blank, blanksBeforeAuthor) + sizedText (tabAuthor) + blank + int32 (1)
                + sizedText ("a notice");

    file = file + Bytes (version < 500) + from (400, int32 (1) + repeated (int32 (1) + int32 (2) + bytesOf ("la"), 5))
           + from (510, Bytes (19)) + from (500, Bytes (30) + repeated (blank, 11));

    // The bar count has to match the headers that follow and the bars at the file's end; bar()
    // keeps the three in step.
    file = file + int32 (tempo) + from (510, { 0 }) + Bytes (version >= 400 ? 5 : 4) + Bytes (64 * 12)
           + from (500, Bytes (42)) + int32 (numBars) + int32 (1) + headers;

    file = file + from (500, { 0 }) + Bytes { 0 } + fixedText ("Bass", 40) + int32 (stringCount);

    for (const auto pitch : tuning)
        file = file + int32 (pitch);

    // Tunings fill seven slots: four strings are followed by three times -1.
    return file + repeated (int32 (-1), 7 - stringCount) + repeated (int32 (1), 3) + int32 (24) + int32 (0) + Bytes (4)
           + (version == 500 ? Bytes (46) : from (510, Bytes (49) + blank + blank + Bytes (1))) + bars;
}

//==============================================================================
juce::String Score::property (const juce::String& name, const juce::String& tag, const juce::var& value)
{
    return "<Property name='" + name + "'>" + element (tag, value.toString()) + "</Property>";
}

// Each staff gets the same tuning and capo.
juce::String Score::track (const juce::String& pitches, int numStaves, int capo)
{
    const auto properties = property ("Tuning", "Pitches", pitches) + property ("CapoFret", "Fret", capo);
    const auto staff = element ("Staff", element ("Properties", properties));
    return element ("Track", element ("Staves", juce::String::repeatedString (staff, numStaves)));
}

Score& Score::barOfStaves (const std::vector<Staff>& staves, const juce::String& elements)
{
    juce::String barIds;

    for (const auto& staff : staves)
    {
        juce::String beatIds;

        for (const auto& beat : staff)
        {
            juce::String noteIds;

            // One counter numbers everything, but a beat shares its number with its rhythm, and a
            // bar with its voice. In a new score, a bar with one beat of one note gives note 1,
            // rhythm and beat 2, voice and bar 3. Ids therefore stay unique within each list, not
            // across lists.
            for (const auto& note : beat.notes)
            {
                const auto place = property ("String", "String", note.string) + property ("Fret", "Fret", note.fret);
                notes += element ("Note", note.elements + element ("Properties", place + note.properties), ++nextId);
                noteIds << nextId << " ";
            }

            const auto rhythm = "<Rhythm ref='" + juce::String (++nextId) + "'/>";
            rhythms += element ("Rhythm", beat.rhythm, nextId);
            beats += element ("Beat", beat.elements + rhythm + element ("Notes", noteIds), nextId);
            beatIds << nextId << " ";
        }

        // Bars are listed backwards, since only their ids may count.
        voices += element ("Voice", element ("Beats", beatIds), ++nextId);
        // An empty staff refers to voice -1 in both places, though its empty voice is still
        // listed.
        bars = element ("Bar", element ("Voices", juce::String (staff.empty() ? -1 : nextId) + " -1"), nextId) + bars;
        barIds << nextId << " ";
    }

    // The caller's elements precede the default time, so a Time among them comes first.
    masterBars += element ("MasterBar", elements + element ("Time", "4/4") + element ("Bars", barIds));
    return *this;
}

Score& Score::bar (const Staff& staff, const juce::String& elements)
{
    return barOfStaves ({ staff }, elements);
}

juce::String Score::toXml() const
{
    const auto automation = element ("Automation", element ("Type", "Tempo") + element ("Value", tempo));

    return element ("GPIF", element ("Score", element ("Title", title))
                                + element ("MasterTrack", element ("Automations", tempo.isEmpty() ? "" : automation))
                                + element ("Tracks", tracks) + element ("MasterBars", masterBars)
                                + element ("Bars", bars) + element ("Voices", voices) + element ("Beats", beats)
                                + element ("Notes", notes) + element ("Rhythms", rhythms));
}

//==============================================================================
Bytes zip (const Bytes& score, const juce::String& entryName)
{
    juce::ZipFile::Builder builder;
    // The stream refers to the score's bytes without copying them, so they must live until
    // writeToStream has read them. The builder deletes the stream.
    builder.addEntry (new juce::MemoryInputStream (score.data(), score.size(), false), 1, entryName, {});

    juce::MemoryOutputStream stream;
    builder.writeToStream (stream, nullptr);

    const auto* data = static_cast<const std::uint8_t*> (stream.getData());
    return { data, data + stream.getDataSize() };
}

Bytes container (const Bytes& score)
{
    // Fills one sector: the name ends at byte 140, the size follows, and the list of data sectors
    // starts at byte 148. The zero padding ends that list.
    const auto entry = [] (const char* name, size_t size, int firstSector)
    {
        auto bytes = padded (int32 (2) + bytesOf (name), 140) + int32 (static_cast<int> (size)) + int32 (0);

        for (size_t offset = 0; offset < size; offset += sectorSize)
            bytes = bytes + int32 (firstSector++);

        return padded (bytes, sectorSize);
    };

    // The other file's data, which comes after the score's entry, looks like an entry itself.
    return bytesOf ("BCFS") + Bytes (sectorSize) + entry ("misc.xml", sectorSize, 3)
           + entry ("score.gpif", score.size(), 4) + entry ("score.gpif", 1, 1) + score;
}

// Spaces may group the bits and are skipped. Bits fill each byte from the top, so "1 01" gives
// 0xA0, with zeros in the unused places. The length is written as given, not checked against the
// bits.
Bytes compressed (int length, const std::string& bits)
{
    Bytes stream;

    for (size_t count = 0; const auto bit : bits)
    {
        if (bit == ' ')
            continue;

        stream.resize (count / 8 + 1);
        stream.back() |= static_cast<std::uint8_t> ((bit - '0') << (7 - count++ % 8));
    }

    return bytesOf ("BCFZ") + int32 (length) + stream;
}

//==============================================================================
juce::String save (const Bytes& bytes, const juce::String& name)
{
    // A second file of the same name replaces the first.
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name);
    file.replaceWithData (bytes.data(), bytes.size());
    return file.getFullPathName();
}

juce::String save (const Score& score, const juce::String& name)
{
    return save (zip (bytesOf (score.toXml())), name);
}

// The pitches in funkPitches are tuning plus fret plus an octave: string 4, fret 3 is 28 + 3 + 12
// = 43. The note on the fifth string, at quarter 6, has no entry there or in funkQuarters, so
// change the lists together with the bars.
Binary makeFunkLine()
{
    Binary file { .tuning { 43, 38, 33, 28, 23 } };
    const auto eighth = [&] (int string, int fret) { return file.note (string, fret, 1); };
    // Flag 0x40 adds the byte 2 before the duration, an eighth, and no string bit is set.
    const Bytes rest { 0x40, 2, 1, 0 };

    file.bar ({ file.note (4, 3), file.note (4, 3), eighth (2, 5), eighth (2, 5), eighth (2, 3), eighth (2, 5) });
    file.bar ({ rest, eighth (2, 3), rest, eighth (3, 5), eighth (5, 1), eighth (3, 3), eighth (3, 5), eighth (2, 3) });
    return file;
}

} // namespace zevrin::TabFiles
