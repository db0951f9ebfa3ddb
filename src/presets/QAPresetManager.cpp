/*
 * Keeps the presets of one kind: a folder tree read from disk, a flat list made from it, and the
 * details of the preset in use. When the tree changes, rebuildFlatList() makes the list anew and
 * finds the current file's new index. A successful load or save makes its file current and
 * notifies the listeners by action message. The details can outlive their entry: an index of -1
 * means that no entry in the list stands for them. A lock guards the details and the swap of the
 * tree, while the list belongs to the message thread.
 */
#include "presets/QAPresetManager.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/app/Settings.h"
#include "presets/PresetFiles.h"
#include "presets/PresetImport.h"

namespace zevrin
{

namespace
{
// The key under which a kind's folder is stored, and the folder used while nothing is stored
// there.
struct FolderSetting
{
    const char* key;
    juce::File defaultFolder;
};

FolderSetting getFolderSetting (PresetKind kind)
{
    const auto& app = getLocalAppInfo();
    const auto below = [&] (const char* path) { return app.getRootFolder().getChildFile (path); };

    switch (kind)
    {
        case PresetKind::global: return { "GlobalPath", app.getPresetsFolder() };
        case PresetKind::compressor: return { "CompPath", below ("FX/Compressor") };
        case PresetKind::echo: return { "EchoPath", below ("FX/Echo") };
        case PresetKind::equaliser: return { "EQPath", below ("FX/EQ") };
        case PresetKind::reverb: return { "ReverbPath", below ("FX/Reverb") };
        case PresetKind::tuning: return { "TunePath", app.getTuneFolder() };
        case PresetKind::chord: return { "ChordPath", app.getChordFolder() };
        case PresetKind::pattern: return { "PatternPath", app.getPatternFolder() };
        case PresetKind::riff: return { "RiffPath", app.getRiffFolder() };
        case PresetKind::amp: return { "AmpPath", below ("AMP/Bass") };
        case PresetKind::rack: break;
    }

    return { "", {} };
}

juce::StringArray extensionsOf (const juce::String& wildcard)
{
    // "*.ruvex;*.tolq" becomes "ruvex" and "tolq". The order is kept, and the first one names new
    // files.
    auto parts = juce::StringArray::fromTokens (wildcard, ";", {});

    for (auto& part : parts)
        part = part.fromFirstOccurrenceOf (".", false, false);

    return parts;
}

const char* genreNameOf (int index)
{
    // Raising a negative index to 0 comes before the cast, which would turn -1 into a huge number
    // and pick the last genre. Too large an index does give the last one.
    return genreNames[std::min (static_cast<size_t> (std::max (index, 0)), genreNames.size() - 1)];
}
} // namespace

// The members depend on each other: getRootFolder() reads `kind`, the tree needs `extensions`, and
// makeStartingPreset() needs both the tree and `extensions`. They are initialised in the order of
// their declaration, so that order has to match this one.
QAPresetManager::QAPresetManager (PresetHost& presetHost,
                                  const juce::String& name,
                                  const juce::String& wildcard,
                                  PresetKind presetKind)
    : host (presetHost),
      folderName (name),
      extensions (extensionsOf (wildcard)),
      kind (presetKind),
      root (std::make_unique<PresetFolder> (getRootFolder(), extensions.joinIntoString (";"))),
      current (makeStartingPreset())
{
    rebuildFlatList();
}

PresetEntry QAPresetManager::makeStartingPreset() const
{
    // The file need not exist; it only gives the starting name a place in the root folder.
    return { .file = root->getDirectory().getChildFile ("Preset." + extensions[0]),
             .name = "Preset",
             .category = genreNames.front(),
             .type = "Lead",
             .dist = "Clean" };
}

bool QAPresetManager::matchesExtension (const juce::File& file) const
{
    return file.hasFileExtension (extensions.joinIntoString (";"));
}

//==============================================================================
juce::File QAPresetManager::getRootFolder() const
{
    const auto [key, defaultFolder] = getFolderSetting (kind);
    const auto stored = fileFromStoredPath (readInfoSetting (key));

    return stored != juce::File() ? stored : defaultFolder;
}

void QAPresetManager::setRootFolder (const juce::File& directory)
{
    writeInfoSetting (getFolderSetting (kind).key, directory.getFullPathName());
    scanRootFolder (directory);
}

void QAPresetManager::scanRootFolder (const juce::File& directory)
{
    if (directory == juce::File())
        return;

    // The slow reading is done before the lock is taken, so other threads wait only for the swap.
    // The old tree then lives in `scanned` and is deleted at the end of this method, so pointers
    // to its folders must not be kept.
    auto scanned = std::make_unique<PresetFolder> (directory, extensions.joinIntoString (";"));

    {
        const juce::ScopedLock scopedLock (lock);
        root.swap (scanned);
    }

    rebuildFlatList();
}

void QAPresetManager::rescan()
{
    // The root node itself stays and only its contents are replaced. Making the same index current
    // again takes over details that changed in the file; with -1 nothing happens.
    root->scan();
    rebuildFlatList();
    makeCurrent (currentIndex, false);
}

juce::File QAPresetManager::getRootDirectory() const
{
    const juce::ScopedLock scopedLock (lock);
    return root->getDirectory();
}

const PresetFolder* QAPresetManager::findFolderNode (const juce::File& directory) const
{
    // findNearest() settles for the closest known ancestor, so its answer counts only if it is the
    // folder asked for.
    const auto* nearest = root->findNearest (directory);
    return nearest != nullptr && nearest->getDirectory() == directory ? nearest : nullptr;
}

std::vector<PresetEntry> QAPresetManager::getEntriesUnder (const juce::File& directory) const
{
    const auto* folder = findFolderNode (directory);
    return folder != nullptr ? folder->getEntries() : std::vector<PresetEntry> {};
}

juce::String QAPresetManager::getRelativePath (const juce::File& file) const
{
    return file.isAChildOf (root->getDirectory()) ? file.getRelativePathFrom (root->getDirectory()) : juce::String();
}

void QAPresetManager::addFile (const juce::File& file)
{
    const auto directory = file.getParentDirectory();
    auto* nearest = root->findNearest (directory);

    if (nearest == nullptr || ! matchesExtension (file))
        return;

    // If only A is known and the file is A/B/C/x, A gains B, whose own scan picks up C and the
    // file. One notice with B's path is therefore enough, and the file is not read separately.
    if (nearest->getDirectory() != directory)
        sendActionMessage (PresetNotice::folderAdded
                           + nearest->addSubFolderTowards (directory).getDirectory().getFullPathName());
    else
        sendActionMessage ((nearest->readFile (file) ? PresetNotice::entryAdded : PresetNotice::entryUpdated)
                           + file.getFullPathName());

    rebuildFlatList();
}

void QAPresetManager::rebuildFlatList()
{
    // The index must follow its file, or a quick save would overwrite whichever preset took its place.
    const auto currentFile = getCurrentEntry().file;

    entries.clear();
    root->collectEntries (entries);
    // A file that has left the tree gives -1; `current` keeps its details all the same.
    currentIndex = findEntryIndex (currentFile);
}

//==============================================================================
PresetEntry QAPresetManager::getEntry (int index) const
{
    return juce::isPositiveAndBelow (index, entries.size()) ? entries[static_cast<size_t> (index)] : PresetEntry {};
}

int QAPresetManager::findEntryIndex (const juce::File& file) const
{
    const auto found = std::ranges::find (entries, file, &PresetEntry::file);
    return found != entries.end() ? static_cast<int> (found - entries.begin()) : -1;
}

PresetEntry QAPresetManager::getPreviousEntry() const
{
    const auto index = getCurrentIndex();
    // From index 0 or -1 this wraps to the last entry. With an empty list it asks for -1 and gets
    // an empty entry.
    return getEntry ((index > 0 ? index : static_cast<int> (entries.size())) - 1);
}

PresetEntry QAPresetManager::getNextEntry() const
{
    const auto next = getCurrentIndex() + 1;
    // From -1 this gives the first entry, and so does the last one: with 5 entries, 4 + 1 is past
    // the end and turns into 0.
    return getEntry (next < std::ssize (entries) ? next : 0);
}

void QAPresetManager::setCurrentPreset (const juce::File& file, bool notify)
{
    auto index = findEntryIndex (file);

    // Paths that were stored on Windows may differ in case. An exact match wins where both exist.
    for (int i = 0; index < 0 && i < std::ssize (entries); ++i)
        if (getEntry (i).file.getFullPathName().equalsIgnoreCase (file.getFullPathName()) && ! file.exists())
            index = i;

    // Without a match this is -1, which makeCurrent() ignores, so the earlier preset stays
    // current. Callers that cannot accept that clear currentIndex themselves.
    makeCurrent (index, notify);
}

void QAPresetManager::setCurrentIndex (int index)
{
    if (index != currentIndex)
        makeCurrent (index, true);
}

void QAPresetManager::setCurrentInfo (const PresetEntry& entry)
{
    // getCurrent() copies under the same lock, so a reader on another thread cannot get a mixture
    // of two presets.
    const juce::ScopedLock scopedLock (lock);
    current.file = entry.file;
    current.name = entry.name;
    current.author = entry.author;
    current.category = entry.category;

    if (kind == PresetKind::global)
        std::tie (current.dist, current.type) = std::tie (entry.dist, entry.type);
}

void QAPresetManager::makeCurrent (int index, bool notify)
{
    if (! juce::isPositiveAndBelow (index, entries.size()))
        return;

    currentIndex = index;
    named = true;
    setCurrentInfo (getEntry (index));

    if (notify)
        sendActionMessage (PresetNotice::currentChanged);
}

PresetEntry QAPresetManager::getCurrent() const
{
    const juce::ScopedLock scopedLock (lock);
    return current;
}

void QAPresetManager::setCurrentName (const juce::String& name)
{
    const juce::ScopedLock scopedLock (lock);
    named = true;

    // Under another name this is no longer the file that was current, and a quick save must not overwrite that.
    if (std::exchange (current.name, name) != name)
        currentIndex = -1;
}

void QAPresetManager::setCurrentNameFromState (const juce::String& name)
{
    // A host may restore on a thread of its own, and the entries belong to the message thread.
    if (! juce::MessageManager::existsAndIsCurrentThread())
    {
        setCurrentName (name);
        juce::MessageManager::callAsync (
            [self = juce::WeakReference (this), name]
            {
                // The lookup is dropped if the manager is gone, and also if an entry has become
                // current or another name was set in the meantime, as it would then undo a newer
                // choice.
                if (self != nullptr && self->getCurrentIndex() < 0 && self->getCurrentName() == name)
                    self->findCurrentByName (name);
            });
    }
    else
    {
        // Has to be asked before setCurrentName(), which clears the index when the name differs.
        // If the right entry is current already, searching could lose it: with two entries called
        // Bass the index would become -1.
        const auto isCurrent = getCurrentIndex() >= 0 && getCurrentEntry().name == name;
        setCurrentName (name);

        if (! isCurrent)
            findCurrentByName (name);
    }
}

void QAPresetManager::findCurrentByName (const juce::String& name)
{
    const auto hasName = [&] (const PresetEntry& entry) { return entry.name == name; };
    const auto first = std::ranges::find_if (entries, hasName);

    if (first == entries.end())
        return;

    if (std::ranges::count_if (entries, hasName) == 1)
        return makeCurrent (static_cast<int> (first - entries.begin()), true);

    // Which of them the state was made from, nobody can say: a quick save must not guess.
    setCurrentInfo (*first);
    currentIndex = -1;
    sendActionMessage (PresetNotice::currentChanged);
}

void QAPresetManager::forgetCurrent()
{
    {
        const juce::ScopedLock scopedLock (lock);
        // The index is cleared even if the tree holds a file of the starting name, so that file is
        // not taken for the current one.
        current = makeStartingPreset();
        currentIndex = -1;
    }

    sendActionMessage (PresetNotice::currentChanged);
}

void QAPresetManager::setCurrentAuthor (const juce::String& author)
{
    const juce::ScopedLock scopedLock (lock);
    current.author = author;
}

//==============================================================================
bool QAPresetManager::loadPreset (const juce::File& file)
{
    // A failed load leaves the current preset and its index alone, and sends no notice.
    if (! loadByKind (file))
        return false;

    // A file from outside the tree leaves no entry current, whatever it calls itself.
    currentIndex = -1;
    setCurrentPreset (file, true);
    return true;
}

bool QAPresetManager::loadByKind (const juce::File& file)
{
    switch (kind)
    {
        case PresetKind::global: return loadStateFile (file);
        case PresetKind::amp: return loadAmpPreset (host, file);
        // The rest share one loader, which learns from `kind` what it has to read.
        default: return loadFxPreset (host, file, kind);
    }
}

bool QAPresetManager::loadStateFile (const juce::File& file)
{
    const auto xml = parseXmlSafely (file);

    if (xml == nullptr || ! xml->hasTagName (PresetHost::stateTag))
        return false;

    host.restoreState (*xml);
    return true;
}

bool QAPresetManager::saveGlobalPreset (const juce::File& file, const GlobalInfo& info)
{
    const auto xml = host.createStateXml();

    xml->setAttribute ("Author", info.author);
    xml->setAttribute ("Category", info.category);
    xml->setAttribute ("Dist", info.dist);
    xml->setAttribute ("Type", info.type);
    xml->setAttribute ("Lib", info.lib);
    xml->setAttribute ("Rating", info.rating);

    // Registering reads the file back, so it has to follow the write, and a failed write leaves
    // the current preset as it was.
    return writeXmlSafely (file, *xml) && registerSavedFile (file);
}

bool QAPresetManager::storeFxPreset (const juce::File& file, const juce::String& author, int genreIndex)
{
    return saveFxPreset (host, file, kind, author, genreNameOf (genreIndex)) && registerSavedFile (file);
}

bool QAPresetManager::storeAmpPreset (const juce::File& file, const juce::String& author, int genreIndex)
{
    return saveAmpPreset (host, file, author, genreNameOf (genreIndex)) && registerSavedFile (file);
}

bool QAPresetManager::saveRiffPreset (const juce::File& file, const juce::String& author, int genreIndex, int typeIndex)
{
    // Whatever format the riff came in, it is saved in ours.
    const auto riffFile = file.withFileExtension (extensions[0]);
    // With ruvex listed first, a riff opened from Solo.tolq is written to Solo.ruvex, and it is
    // that file which becomes current.
    return host.saveRiff (riffFile, author, genreIndex, typeIndex) && registerSavedFile (riffFile);
}

bool QAPresetManager::registerSavedFile (const juce::File& file)
{
    addFile (file);
    setCurrentPreset (file, true);

    // A file saved outside the tree has no entry, but it is what the user now works on: the entry that was current
    // before must not stay so, or a quick save would overwrite it.
    if (getCurrentEntry().file != file)
    {
        const auto saved = readPresetInfo (file);
        currentIndex = -1;

        setCurrentInfo (saved);

        sendActionMessage (PresetNotice::currentChanged);
    }

    return true;
}

//==============================================================================
bool QAPresetManager::isInterestedInFile (const juce::String& path) const
{
    const auto file = fileFromStoredPath (path);
    return file.existsAsFile() && matchesExtension (file);
}

bool QAPresetManager::isInterestedInAnyFile (const juce::StringArray& paths) const
{
    return std::ranges::any_of (paths, [this] (const juce::String& path) { return isInterestedInFile (path); });
}

bool QAPresetManager::isInterestedInDragDescription (const juce::var& description) const
{
    const auto* items = description.getArray();
    return items != nullptr
           && std::ranges::any_of (*items,
                                   [this] (const juce::var& item) { return isInterestedInFile (item.toString()); });
}

void QAPresetManager::addFilesToFolder (const juce::StringArray& paths, const juce::File& directory)
{
    juce::StringArray sourceFolders;

    for (const auto& path : paths)
    {
        const auto source = fileFromStoredPath (path);
        const auto sourceFolder = source.getParentDirectory().getFullPathName();
        const auto destination = directory.getChildFile (source.getFileName());
        sourceFolders.addIfNotAlreadyThere (sourceFolder);

        // A file dropped on its own folder would otherwise ask to replace itself.
        if (! isInterestedInFile (path) || isSamePlace (source, destination))
            continue;

        // The answer may come after this method has returned, so the paths are captured by value
        // and the manager through a weak reference. The move comes first: it is carried out even
        // if the manager is gone by then, and only the announcement is left out.
        const auto replace = [=, self = juce::WeakReference (this)]
        {
            if (moveFileSafely (source, destination) && self != nullptr)
                self->announceMove (directory, { sourceFolder });
        };

        if (destination.exists())
            askBeforeReplacing (destination, replace);
        else
            moveFileSafely (source, destination);
    }

    // Covers the files moved at once. Those that wait for an answer are announced by their own
    // callback.
    announceMove (directory, sourceFolders);
}

void QAPresetManager::announceMove (const juce::File& directory, juce::StringArray sourceFolders)
{
    if (findFolderNode (directory) != nullptr)
        root->findNearest (directory)->readFolderFiles();

    rebuildFlatList();
    sendActionMessage (PresetNotice::filesMoved + directory.getFullPathName());

    sourceFolders.removeEmptyStrings();
    sourceFolders.sort (false);

    for (const auto& folder : sourceFolders)
        sendActionMessage (PresetNotice::filesMoved + folder);
}

void QAPresetManager::importItems (const juce::StringArray& paths, const juce::File& directory)
{
    for (const auto& path : paths)
    {
        const auto source = fileFromStoredPath (path);

        // Plain files are passed over here, and so are folders that overlap the destination.
        if (const auto destination = directory.getChildFile (source.getFileName());
            canImportFolder (source, destination))
            importFolder (source, destination);
    }
}

void QAPresetManager::importFolder (const juce::File& source, const juce::File& destination)
{
    // Neither callback captures the manager, so a late answer still works after it is gone.
    const auto replace = [=] { copyFolderSafely (source, destination); };

    const auto replaceOrMerge = [=] (int answer)
    {
        // Buttons count from 1 and the last one gives 0: Replace is 1, Merge 2 and Cancel 0.
        constexpr int replaceAnswer = 1, mergeAnswer = 2;

        if (answer == replaceAnswer)
            replace();
        else if (answer == mergeAnswer)
            mergeFolderInto (source, destination);
    };

    // A file in the folder's place offers nothing to merge with, so the question is just whether
    // to replace it.
    if (destination.existsAsFile())
        askBeforeReplacing (destination, replace);
    else if (destination.isDirectory())
        host.ask ({ .title = juce::translate ("Info"),
                    .message = juce::translate ("DirAlreadyExisted") + "\n" + destination.getFullPathName(),
                    .buttons = { juce::translate ("Replace"), juce::translate ("Merge"), juce::translate ("Cancel") },
                    .onAnswer = replaceOrMerge });
    else
        replace();
}

void QAPresetManager::askBeforeReplacing (const juce::File& destination, std::function<void()> replace)
{
    const auto replaceIfAgreed = [replace = std::move (replace)] (int answer)
    {
        // With two buttons, OK answers 1 and Cancel 0.
        if (answer != 0)
            replace();
    };

    host.ask ({ .title = juce::translate ("Info"),
                .message = juce::translate ("FileAlreadyExisted") + "\n" + destination.getFullPathName(),
                .buttons = { juce::translate ("OK"), juce::translate ("Cancel") },
                .onAnswer = replaceIfAgreed });
}

} // namespace zevrin
