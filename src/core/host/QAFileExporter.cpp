#include "core/host/QAFileExporter.h"

#include "core/app/LocalAppInfo.h"

namespace zevrin
{

juce::File QAFileExporter::getExportFile (const juce::String& title, const juce::String& extension)
{
    // Short enough for any file system even when every character takes four bytes.
    constexpr int maxLength = 56;
    const auto name = juce::File::createLegalFileName (title)
                          .removeCharacters ("\t\r\n")
                          .trimCharactersAtStart (".~ ")
                          .substring (0, maxLength)
                          .trim();

    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile (getLocalAppInfo().getProductCode())
        .getChildFile ((name.isEmpty() ? "Untitled" : name) + extension);
}

} // namespace zevrin
