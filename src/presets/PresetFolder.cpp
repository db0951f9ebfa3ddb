/*
 * Mirrors a directory in memory as a tree: building a node scans it, and the scan builds a child
 * node for each sub-directory, so one constructor call reads everything below. Links that lead
 * back up are dropped, which ends that recursion. Later changes on disk come in piecemeal, by
 * finding the nearest known folder and then either reading a single file or adding the missing
 * branch. Both lists are sorted again after an addition.
 */
#include "presets/PresetFolder.h"

#include "core/app/SafeFiles.h"
#include "presets/PresetImport.h"

namespace zevrin
{

namespace
{
bool comesBefore (const juce::String& a, const juce::String& b)
{
    return a.compareIgnoreCase (b) < 0;
}
} // namespace

PresetFolder::PresetFolder (const juce::File& folderOnDisk,
                            const juce::String& acceptedExtensions,
                            const PresetFolder* parentFolder)
    : directory (folderOnDisk),
      extensions (acceptedExtensions),
      parent (parentFolder)
{
    scan();
}

void PresetFolder::scan()
{
    entries.clear();
    subFolders.clear();

    // A missing directory leaves both lists empty, and a link back to an ancestor stops here,
    // before it can build children without end.
    if (! directory.isDirectory() || isOwnAncestor())
        return;

    readFolderFiles();

    for (const auto& child : directory.findChildFiles (juce::File::findDirectories, false))
        subFolders.push_back (std::make_unique<PresetFolder> (child, extensions, this));

    // Such a child has already scanned itself to nothing in its constructor; it goes so that the
    // tree shows no empty double of an ancestor.
    std::erase_if (subFolders, [] (const auto& folder) { return folder->isOwnAncestor(); });
    sortSubFolders();
}

bool PresetFolder::isOwnAncestor() const
{
    if (! directory.isSymbolicLink())
        return false;

    const auto target = resolveLinks (directory);

    for (const auto* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent)
        if (isOrHolds (target, resolveLinks (ancestor->directory)))
            return true;

    return false;
}

void PresetFolder::readFolderFiles()
{
    entries.clear();

    // JUCE's wildcard lists heed case on some systems; extensions must not.
    for (const auto& file : directory.findChildFiles (juce::File::findFiles, false))
        if (file.hasFileExtension (extensions))
            entries.push_back (readPresetInfo (file));

    sortEntries();
}

bool PresetFolder::readFile (const juce::File& file)
{
    // Erasing before adding keeps one entry per file; none erased means the file is new.
    const auto isNew = std::erase_if (entries, [&] (const PresetEntry& entry) { return entry.file == file; }) == 0;

    entries.push_back (readPresetInfo (file));
    sortEntries();
    return isNew;
}

PresetFolder* PresetFolder::findNearest (const juce::File& target)
{
    if (! isOrHolds (directory, target))
        return nullptr;

    for (const auto& subFolder : subFolders)
        if (auto* nearer = subFolder->findNearest (target))
            return nearer;

    return this;
}

PresetFolder& PresetFolder::addSubFolderTowards (const juce::File& target)
{
    jassert (target.isAChildOf (directory));
    auto child = target;

    // Climbs to the direct child: in folder A, a target of A/B/C gives A/B. The target has to lie
    // strictly below this folder for the climb to end.
    while (child.getParentDirectory() != directory)
        child = child.getParentDirectory();

    auto& added = *subFolders.emplace_back (std::make_unique<PresetFolder> (child, extensions, this));
    sortSubFolders();
    return added;
}

void PresetFolder::collectEntries (std::vector<PresetEntry>& flatList) const
{
    flatList.insert (flatList.end(), entries.begin(), entries.end());

    for (const auto& subFolder : subFolders)
        subFolder->collectEntries (flatList);
}

void PresetFolder::sortEntries()
{
    std::ranges::stable_sort (entries, comesBefore, &PresetEntry::name);
}

void PresetFolder::sortSubFolders()
{
    std::ranges::stable_sort (subFolders, comesBefore, &PresetFolder::getName);
}

} // namespace zevrin
