/*
 * Turns a library's configuration into a filled SampleLibrary. The text is decoded into an XML
 * tree, whose four lists are read in a fixed order: containers, groups, cycle groups, samples. The
 * order matters, because cycle groups look up their owner, and samples their group and container,
 * in what the earlier steps added. The first step to fail decides the status, and nothing is added
 * after it.
 */
#include "engine/samples/LibraryReader.h"

#include "core/app/SafeFiles.h"
#include "engine/samples/LibraryFormat.h"

namespace zevrin
{
namespace
{

std::unique_ptr<juce::XmlElement> readConfiguration (const juce::File& folder, const juce::String& libraryName)
{
    if (folder == juce::File() || ! isPlainFileName (libraryName))
        return nullptr;

    const auto text = folder.getChildFile (libraryName + LibraryFormat::configurationSuffix).loadFileAsString();

    // The decoder allocates as many bytes as the text announces.
    const auto announcedSize = text.getIntValue();
    juce::MemoryBlock bytes;

    // The text opens with the size in bytes, then a dot, then six bits per character, so it is
    // longer than the data it holds: 300 bytes take 400 characters after "300.". A larger
    // announcement is refused before anything is allocated. A file that could not be read gives an
    // empty text, hence size 0.
    if (announcedSize <= 0 || announcedSize > text.length() || ! bytes.fromBase64Encoding (text))
        return nullptr;

    return parseXmlSafely (juce::String::createStringFromData (bytes.getData(), static_cast<int> (bytes.getSize())));
}

// Offsets and frame positions can exceed 32 bits. A missing attribute reads as 0.
std::int64_t getInt64Attribute (const juce::XmlElement& element, juce::StringRef name)
{
    return element.getStringAttribute (name).getLargeIntValue();
}

/** Nothing if the path would leave the folder. */
std::optional<juce::File> findInside (juce::File folder, const juce::String& relativePath)
{
    for (const auto& step : juce::StringArray::fromTokens (relativePath, "/\\", {}))
    {
        // Each step is checked before it is appended, since getChildFile would follow ".." or an
        // absolute path.
        if (! isPlainFileName (step))
            return {};

        folder = folder.getChildFile (step);
    }

    return folder;
}

LoadStatus readContainers (SampleLibrary& library, const juce::XmlElement& list, const juce::File& folder)
{
    // Containers are looked up by number, so their numbering has to run from 1 without a gap.
    for (int number = 1; number <= list.getNumAttributes(); ++number)
    {
        const auto name = list.getStringAttribute ("CompactFileName" + juce::String (number));
        const auto file = findInside (folder, name);

        if (! file.has_value())
            return LoadStatus::badContainer;

        // The name is kept as written, because samples refer to the container by that same text.
        library.addContainer (std::make_shared<QADBFile> (*file, name));
    }

    return LoadStatus::loaded;
}

LoadStatus readGroups (SampleLibrary& library, const juce::XmlElement& groupList, const juce::XmlElement& cycleList)
{
    for (const auto* group : groupList.getChildIterator())
        library.addGroup (group->getIntAttribute ("GroupID"), group->getStringAttribute ("Name"));

    for (const auto* cycle : cycleList.getChildIterator())
    {
        auto* owner = library.findGroupById (cycle->getIntAttribute ("OwnerGroupID"));

        if (owner == nullptr)
            return LoadStatus::unknownOwnerGroup;

        owner->getCycleGroups().emplace_back (cycle->getIntAttribute ("CycleGroupID"),
                                              cycle->getIntAttribute ("RootNote"), cycle->getIntAttribute ("VelLayer"));
    }

    return LoadStatus::loaded;
}

QASample::Record readRecord (const juce::XmlElement& entry, const SampleLibrary& library, const SampleGroup& group)
{
    // "Cycle" counts from 1 and cycleIndex from 0: 3 becomes 2, while 0, a negative or a missing
    // value becomes -1. A missing "LoopEndPos" gives 0, which QASample takes as the last frame.
    return { .libraryName = library.getName(),
             .groupName = group.getName(),
             .sampleId = entry.getIntAttribute ("SampleID"),
             .groupId = group.getId(),
             .rootNote = entry.getIntAttribute ("RootNote"),
             .velocityLayer = entry.getIntAttribute ("VelLayer"),
             .cycleIndex = std::max (0, entry.getIntAttribute ("Cycle")) - 1,
             .useLoop = entry.getIntAttribute ("UseLoop") == 1,
             .loopStart = getInt64Attribute (entry, "LoopStartPos"),
             .loopEnd = getInt64Attribute (entry, "LoopEndPos"),
             .cueStart = getInt64Attribute (entry, "CueStartPos") };
}

LoadStatus readSample (SampleLibrary& library,
                       const juce::XmlElement& entry,
                       const PreloadOptions& options,
                       const ContainerLookup& findElsewhere)
{
    auto* group = library.findGroupByName (entry.getStringAttribute ("GroupName"));

    if (group == nullptr)
        return LoadStatus::sampleWithoutGroup;

    auto& cycleGroups = group->getCycleGroups();
    // The search stays within the sample's group, so another group may use the same id.
    const auto cycleGroup =
        std::ranges::find (cycleGroups, entry.getIntAttribute ("CycleGroupID"), &SampleCycleGroup::getId);

    if (cycleGroup == cycleGroups.end())
        return LoadStatus::sampleWithoutGroup;

    const auto& fileName = entry.getStringAttribute ("CompactFileName");
    const auto ownContainer = library.findFile (fileName);
    // The library's own containers come first. The lookup has to be callable once a sample names a
    // container that is not among them.
    const auto reader = SampleFileReader::open (ownContainer != nullptr ? ownContainer : findElsewhere (fileName),
                                                getInt64Attribute (entry, "Offset"));
    if (! reader.has_value())
        return LoadStatus::badContainer;

    // Unless streaming with purgeAtStart, constructing the sample reads its head from disk, so
    // loading spends its time here.
    cycleGroup->addSample (std::make_unique<QASample> (readRecord (entry, library, *group), *reader, options));
    return LoadStatus::loaded;
}

} // namespace

LoadStatus readLibrary (SampleLibrary& library,
                        const juce::File& folder,
                        const PreloadOptions& options,
                        const ContainerLookup& findElsewhere)
{
    const auto root = readConfiguration (folder, library.getName());

    if (root == nullptr)
        return LoadStatus::unreadableConfiguration;

    if (! root->hasTagName ("DBConfigs"))
        return LoadStatus::wrongRootElement;

    if (root->getStringAttribute ("DBName").isEmpty())
        return LoadStatus::emptyLibraryName;

    const auto* containerList = root->getChildByName ("CompactConfigs");
    const auto* groupList = root->getChildByName ("GroupConfigs");
    const auto* cycleList = root->getChildByName ("CycleConfigs");
    const auto* sampleList = root->getChildByName ("SampleConfigs");

    // Checked before the first addition, so up to here a failure leaves the library untouched.
    if (containerList == nullptr || groupList == nullptr || cycleList == nullptr || sampleList == nullptr)
        return LoadStatus::missingSection;

    auto status = readContainers (library, *containerList, folder);

    if (status == LoadStatus::loaded)
        status = readGroups (library, *groupList, *cycleList);

    // After a failure the remaining entries are passed over, which preserves the first status.
    for (const auto* entry : sampleList->getChildIterator())
        if (status == LoadStatus::loaded)
            status = readSample (library, *entry, options, findElsewhere);

    return status;
}

} // namespace zevrin
