#pragma once

#include "engine/samples/SampleLibrary.h"

namespace zevrin
{

/** How a load ended. The numbers appear in the processor's load status. */
enum class LoadStatus
{
    loaded = 0,
    wrongRootElement = 1,
    missingSection = 2,
    unknownOwnerGroup = 3,
    sampleWithoutGroup = 4, // a sample names a group or cycle group that does not exist
    badContainer = 5,       // missing, outside the folder, too short, or without a valid header at a sample's offset
    emptyLibraryName = 6,
    unreadableConfiguration = 7
};

/** Finds a container that a library uses without listing it itself. */
using ContainerLookup = std::function<ContainerHandle (const juce::String& fileName)>;

/** Fills an empty library from the configuration of its name in the folder. After a failure, throw the library away. */
LoadStatus readLibrary (SampleLibrary&, const juce::File& folder, const PreloadOptions&, const ContainerLookup&);

} // namespace zevrin
