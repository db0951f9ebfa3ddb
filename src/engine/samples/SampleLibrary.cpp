/*
 * Searches a library's groups, samples and containers one by one in the order they were added, so
 * the first of any duplicates wins. The plain pointers it returns belong to the library and last
 * only as long as it does.
 */
#include "engine/samples/SampleLibrary.h"

namespace zevrin
{

ContainerHandle SampleLibrary::findFile (const juce::String& fileName) const
{
    const auto found = std::ranges::find (containers, fileName, &QADBFile::getFileName);
    return found != containers.end() ? *found : nullptr;
}

SampleGroup* SampleLibrary::findGroupById (int groupId) noexcept
{
    const auto found = std::ranges::find (groups, groupId, &SampleGroup::getId);
    // A deque leaves its elements in place when more are appended, so a group found during the
    // build stays valid.
    return found != groups.end() ? &*found : nullptr;
}

SampleGroup* SampleLibrary::findGroupByName (const juce::String& groupName) noexcept
{
    const auto found = std::ranges::find (groups, groupName, &SampleGroup::getName);
    return found != groups.end() ? &*found : nullptr;
}

QASample* SampleLibrary::findSample (const juce::String& groupName, int key, int velocityLayer, int cycleIndex) noexcept
{
    // The cycle index is compared with the one stored in each sample, not used as a position, so
    // gaps in the numbering do no harm.
    if (auto* group = findGroupByName (groupName))
        if (const auto* cycleGroup = group->findCycleGroup (key, velocityLayer))
            for (const auto& sample : cycleGroup->getSamples())
                if (sample->getCycleIndex() == cycleIndex)
                    return sample.get();

    return nullptr;
}

std::vector<QASample*> SampleLibrary::getSamples()
{
    std::vector<QASample*> samples;

    for (auto& group : groups)
        for (const auto& cycleGroup : group.getCycleGroups())
            for (const auto& sample : cycleGroup.getSamples())
                samples.push_back (sample.get());

    return samples;
}

void SampleLibrary::resetCycles() noexcept
{
    for (auto& group : groups)
        for (auto& cycleGroup : group.getCycleGroups())
            cycleGroup.resetCycle();
}

} // namespace zevrin
