/*
 * Moves, copies and merges preset files and folders. Single files go through writeFileSafely(),
 * while whole folders are first copied under a temporary name beside the destination and then
 * swapped in by renaming. Links are resolved before source and destination are compared, so two
 * spellings of one place are recognised. Merging replaces nothing and only adds files under free
 * names.
 */
#include "presets/PresetImport.h"

#include "core/app/SafeFiles.h"

namespace zevrin
{

namespace
{
bool copyFileSafely (const juce::File& source, const juce::File& destination)
{
    juce::FileInputStream input (source);

    // The -1 asks for everything up to the end; if fewer bytes arrive than the input holds, the
    // copy counts as failed.
    return input.openedOk()
           && writeFileSafely (destination, [&] (auto& output)
                               { return output.writeFromInputStream (input, -1) == input.getTotalLength(); });
}

juce::File unusedSiblingOf (const juce::File& file)
{
    return file.getSiblingFile ("." + juce::Uuid().toString());
}

/** Leaves out links that lead back to a folder which is being read or written; `visited` holds those. */
bool copyFolder (const juce::File& source, const juce::File& destination, std::vector<juce::File> visited)
{
    const auto place = resolveLinks (source);

    // Holding counts as well as being: a link to a parent of a visited folder would reach that
    // folder again. Skipping is a success, so the rest is still copied.
    if (std::ranges::any_of (visited, [&] (const juce::File& folder) { return isOrHolds (place, folder); }))
        return true;

    // The list is passed by value, so folders from other branches are not in it, and two links
    // side by side to one folder are both copied.
    visited.push_back (place);

    const auto copyChild = [&] (const juce::File& child)
    {
        const auto copy = destination.getChildFile (child.getFileName());
        return child.isDirectory() ? copyFolder (child, copy, visited) : child.copyFileTo (copy);
    };

    return destination.createDirectory()
           && std::ranges::all_of (source.findChildFiles (juce::File::findFilesAndDirectories, false), copyChild);
}

juce::File firstFreeName (const juce::File& wanted)
{
    auto file = wanted;

    // With Bass.bamp and Bass1.bamp taken, the result is Bass2.bamp; the number follows the wanted
    // name, not the last try.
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

bool isOrHolds (const juce::File& folder, const juce::File& target)
{
    return target == folder || target.isAChildOf (folder);
}

bool canImportFolder (const juce::File& source, const juce::File& destination)
{
    const auto from = resolveLinks (source), to = resolveLinks (destination);
    return source.isDirectory() && ! isOrHolds (from, to) && ! isOrHolds (to, from);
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
    // The arrival counts as visited from the start, so a link in the source that leads to where it
    // lies cannot make the copy swallow itself. Each step runs only if the one before it worked.
    const auto succeeded = copyFolder (source, arrival, { resolveLinks (arrival) })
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
