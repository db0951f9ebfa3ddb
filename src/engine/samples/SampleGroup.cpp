/*
 * Chooses the recording that a note plays. selectSample() counts the layers recorded for the key,
 * lets the velocity pick one, and asks that layer's cycle group for its next recording. Round
 * robin and random choice share the group's own position, while the shared counter belongs to the
 * caller.
 */
#include "engine/samples/SampleGroup.h"

#include "engine/SharedRandom.h"

namespace zevrin
{

SampleCycleGroup::SampleCycleGroup (int cycleGroupId, int root, int layer) noexcept
    : id (cycleGroupId),
      rootNote (root),
      velocityLayer (layer)
{
}

QASample* SampleCycleGroup::next (CycleMode mode, int& counter) noexcept
{
    if (samples.empty())
        return nullptr;

    // A single recording bypasses the modes; nextRandom() would otherwise search forever for a
    // different one.
    const auto index = size() == 1                        ? 0
                       : mode == CycleMode::roundRobin    ? nextRoundRobin()
                       : mode == CycleMode::sharedCounter ? nextCounted (counter)
                                                          : nextRandom();

    return samples[static_cast<size_t> (index)].get();
}

void SampleCycleGroup::resetCycle() noexcept
{
    position = 0;
    rotation = 0;
}

int SampleCycleGroup::nextRoundRobin() noexcept
{
    // Each atomic is read once, so the index stays in range even if another engine moves them
    // meanwhile. Three recordings play as 0 1 2, 1 2 0, 2 0 1.
    const int step = position, shift = rotation;
    position = (step + 1) % size();

    // Each round starts one recording later, so that the pattern is not heard. With two, that would repeat one.
    if (step + 1 == size() && size() > 2)
        rotation = (shift + 1) % size();

    return (step + shift) % size();
}

int SampleCycleGroup::nextCounted (int& counter) noexcept
{
    if (! samples.front()->usesSharedCounter())
        return nextRoundRobin();

    // The counter may come from a larger group: a 4 is out of range among three recordings, so
    // recording 0 plays.
    const auto index = counter < size() ? counter : 0;
    counter = (counter + 1) % size();
    return index;
}

int SampleCycleGroup::nextRandom() noexcept
{
    const int last = position;
    auto index = last;

    while (index == last)
        index = static_cast<int> (nextSharedRandom() % samples.size());

    position = index;
    return index;
}

SampleGroup::SampleGroup (int groupId, juce::String groupName) : id (groupId), name (std::move (groupName)) {}

SampleCycleGroup* SampleGroup::findCycleGroup (int key, int velocityLayer) noexcept
{
    for (auto& cycleGroup : cycleGroups)
        if (cycleGroup.getRootNote() == key && cycleGroup.getVelocityLayer() == velocityLayer)
            return &cycleGroup;

    return nullptr;
}

QASample*
SampleGroup::selectSample (int key, int velocity, const VelocityLayers& layers, CycleMode mode, int& counter) noexcept
{
    // A key without recordings counts zero layers; findLayer() then gives 0, no cycle group
    // matches, and the result is nullptr.
    const auto numLayers = static_cast<int> (std::ranges::count (cycleGroups, key, &SampleCycleGroup::getRootNote));
    auto* cycleGroup = findCycleGroup (key, layers.findLayer (velocity, numLayers));

    return cycleGroup != nullptr ? cycleGroup->next (mode, counter) : nullptr;
}

} // namespace zevrin
