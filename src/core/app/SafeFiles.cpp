#include "core/app/SafeFiles.h"

#include <filesystem>

namespace zevrin
{

namespace
{
constexpr int maxXmlDepth = 64;

/** The position after the next `end`, or the end of the text. */
size_t skipPast (std::string_view text, size_t position, std::string_view end)
{
    const auto found = text.find (end, position);
    return found == text.npos ? text.size() : found + end.size();
}

/** The position of the '>' that closes a tag, passing over quoted attribute values. */
size_t findEndOfTag (std::string_view text, size_t position)
{
    while ((position = text.find_first_of ("\"'>", position)) != text.npos && text[position] != '>')
        position = skipPast (text, position + 1, text.substr (position, 1));

    return position;
}

/** A DOCTYPE counts only as markup: as character data it is common, since scores keep their page headers as HTML. */
bool isTame (std::string_view text)
{
    int depth = 0;

    for (auto position = text.find ('<'); position != text.npos; position = text.find ('<', position))
    {
        const auto rest = text.substr (position);

        if (rest.starts_with ("<!--"))
            position = skipPast (text, position + 4, "-->");
        else if (rest.starts_with ("<![CDATA["))
            position = skipPast (text, position, "]]>");
        else if (rest.starts_with ("</"))
            std::tie (position, depth) = std::pair { skipPast (text, position, ">"), std::max (0, depth - 1) };
        else
        {
            const auto isInstruction = rest.starts_with ("<?");
            const auto end = isInstruction ? text.find ("?>", position + 2) : findEndOfTag (text, position);

            // Behind a '<' within a tag the parser might find markup that is not seen here.
            if (rest.starts_with ("<!") || end == text.npos || text.find ('<', position + 1) < end)
                return false;

            if (! isInstruction && text[end - 1] != '/' && ++depth > maxXmlDepth)
                return false;

            position = end;
        }
    }

    return true;
}
} // namespace

bool writeFileSafely (const juce::File& target, const std::function<bool (juce::OutputStream&)>& write)
{
    if (target == juce::File() || target.isDirectory() || target.getParentDirectory().createDirectory().failed())
        return false;

    const juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream stream (temporary.getFile());

        if (stream.failedToOpen() || ! write (stream))
            return false;

        stream.flush();

        // A nearly full disk cuts a write short without any error.
        if (stream.getStatus().failed() || temporary.getFile().getSize() < stream.getPosition())
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}

bool writeXmlSafely (const juce::File& target, const juce::XmlElement& xml)
{
    const auto text = xml.toString();
    return writeFileSafely (target,
                            [&] (auto& stream) { return stream.write (text.toRawUTF8(), text.getNumBytesAsUTF8()); });
}

juce::String explainWriteFailure (const juce::File& target)
{
    // Most systems allow 255 bytes, or on Windows 255 characters, for a name; the copy adds a dot, "_temp" and up to
    // eight hexadecimal digits to it.
    constexpr int longestName = 255, longestAddition = 14;
    constexpr juce::int64 nearlyFullBytes = 1 << 20;

    if (target == juce::File() || target.isDirectory())
        return juce::translate ("WriteFolderInTheWay");

    if (target.getFileName().getNumBytesAsUTF8() + longestAddition > longestName)
        return juce::translate ("WriteNameTooLong");

    auto folder = target.getParentDirectory();

    while (! folder.exists() && folder.getParentDirectory() != folder)
        folder = folder.getParentDirectory();

    if (! folder.isDirectory())
        return juce::translate ("WriteFileInTheWay");

    if (! folder.hasWriteAccess() || (target.existsAsFile() && ! target.hasWriteAccess()))
        return juce::translate ("WriteReadOnly");

    if (folder.getBytesFreeOnVolume() < nearlyFullBytes)
        return juce::translate ("WriteDiskFull");

    const juce::TemporaryFile probe (target, juce::TemporaryFile::useHiddenFile);
    const juce::FileOutputStream stream (probe.getFile());
    return stream.failedToOpen() ? stream.getStatus().getErrorMessage() : juce::translate ("WriteUnknown");
}

juce::String explainReadFailure (const juce::File& file)
{
    if (! file.existsAsFile())
        return juce::translate ("ReadFileGone");

    if (! juce::FileInputStream (file).openedOk())
        return juce::translate ("ReadFileUnreadable");

    return parseXmlSafely (file) == nullptr ? juce::translate ("ReadFileDamaged") : juce::translate ("ReadFileRefused");
}

std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::String& text)
{
    return isTame (text.toRawUTF8()) ? juce::parseXML (text) : nullptr;
}

std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::File& file)
{
    return parseXmlSafely (file.loadFileAsString());
}

std::unique_ptr<juce::XmlElement> parseOpeningTag (const juce::File& file)
{
    constexpr int headSize = 8192;
    juce::MemoryOutputStream head;

    if (juce::FileInputStream stream (file); stream.openedOk())
        head.writeFromInputStream (stream, headSize);

    // The cut may fall inside a character, which would make the whole text count as another encoding.
    const std::string_view bytes (static_cast<const char*> (head.getData()), head.getDataSize());
    const auto text = juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.rfind ('>') + 1));

    return text.contains ("<!DOCTYPE") ? nullptr : juce::XmlDocument (text).getDocumentElement (true);
}

juce::File resolveLinks (const juce::File& file)
{
    const auto path = file.getFullPathName().toStdString();

    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical (std::u8string (path.begin(), path.end()), error);

    return error ? file
                 : juce::File (juce::String::fromUTF8 (reinterpret_cast<const char*> (resolved.u8string().c_str())));
}

juce::File fileFromStoredPath (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

bool isPlainFileName (const juce::String& name)
{
    return name.isNotEmpty() && name != "." && name != ".." && ! name.startsWithChar ('~')
           && ! name.containsAnyOf ("/\\:");
}

} // namespace zevrin
