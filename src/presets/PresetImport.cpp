#include "presets/PresetImport.h"

#include "core/app/SafeFiles.h"

namespace zevrin
{

namespace
{
bool copyFileSafely (const juce::File& source, const juce::File& destination)
{
    juce::FileInputStream input (source);

    return input.openedOk()
           && writeFileSafely (destination, [&] (auto& output)
                               { return output.writeFromInputStream (input, -1) == input.getTotalLength(); });
}

juce::File unusedSiblingOf (const juce::File& file)
{
    return file.getSiblingFile ("." + juce::Uuid().toString());
}

juce::File firstFreeName (const juce::File& wanted)
{
    auto file = wanted;

    for (int number = 1; file.exists(); ++number)
        file = wanted.getSiblingFile (wanted.getFileNameWithoutExtension() + juce::String (number)
                                      + wanted.getFileExtension());

    return file;
}
} // namespace

bool isSamePlace (const juce::File& a, const juce::File& b)
{
    return resolveLinks (a) == resolveLinks (b);
}

bool canImportFolder (const juce::File& source, const juce::File& destination)
{
    const auto from = resolveLinks (source), to = resolveLinks (destination);
    return source.isDirectory() && from != to && ! from.isAChildOf (to) && ! to.isAChildOf (from);
}

bool moveFileSafely (const juce::File& source, const juce::File& destination)
{
    if (isSamePlace (source, destination) || ! copyFileSafely (source, destination))
        return false;

    destination.setLastModificationTime (source.getLastModificationTime());
    return source.deleteFile();
}

bool copyFolderSafely (const juce::File& source, const juce::File& destination)
{
    if (! canImportFolder (source, destination))
        return false;

    const auto arrival = unusedSiblingOf (destination), replaced = unusedSiblingOf (destination);
    const auto succeeded = source.copyDirectoryTo (arrival)
                           && (! destination.exists() || destination.moveFileTo (replaced))
                           && arrival.moveFileTo (destination);

    if (succeeded)
        replaced.deleteRecursively();
    else if (replaced.exists())
        replaced.moveFileTo (destination);

    arrival.deleteRecursively();
    return succeeded;
}

void mergeFolderInto (const juce::File& source, const juce::File& destination)
{
    if (! canImportFolder (source, destination))
        return;

    for (const auto& file : source.findChildFiles (juce::File::findFiles, false))
        if (! file.getFileName().startsWithChar ('.'))
            copyFileSafely (file, firstFreeName (destination.getChildFile (file.getFileName())));
}

} // namespace zevrin
