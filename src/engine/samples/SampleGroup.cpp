#include "engine/samples/SampleGroup.h"

namespace zevrin
{

SampleCycleGroup::SampleCycleGroup (int cycleGroupId, int root, int layer, size_t indexInLibrary) noexcept
    : id (cycleGroupId),
      rootNote (root),
      velocityLayer (layer),
      index (indexInLibrary)
{
}

QASample* SampleCycleGroup::next (Alternation& alternation) const noexcept
{
    if (samples.empty() || index >= alternation.places.size())
        return nullptr;

    auto& place = alternation.places[index];
    const auto mode = alternation.mode;
    const auto chosen = size() == 1                        ? 0
                        : mode == CycleMode::roundRobin    ? nextRoundRobin (place)
                        : mode == CycleMode::sharedCounter ? nextCounted (place, alternation.counter)
                                                           : nextRandom (place, alternation.random);

    return samples[static_cast<size_t> (chosen)].get();
}

int SampleCycleGroup::nextRoundRobin (CyclePlace& place) const noexcept
{
    const auto [step, shift] = place;
    place.position = (step + 1) % size();

    // Each round starts one recording later, so that the pattern is not heard. With two, that would repeat one.
    if (step + 1 == size() && size() > 2)
        place.rotation = (shift + 1) % size();

    return (step + shift) % size();
}

int SampleCycleGroup::nextCounted (CyclePlace& place, int& counter) const noexcept
{
    if (! samples.front()->usesSharedCounter())
        return nextRoundRobin (place);

    const auto chosen = counter < size() ? counter : 0;
    counter = (counter + 1) % size();
    return chosen;
}

int SampleCycleGroup::nextRandom (CyclePlace& place, RandomGenerator& random) const noexcept
{
    const auto last = place.position;
    auto chosen = last;

    while (chosen == last)
        chosen = static_cast<int> (random.next() % samples.size());

    place.position = chosen;
    return chosen;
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
SampleGroup::selectSample (int key, int velocity, const VelocityLayers& layers, Alternation& alternation) noexcept
{
    const auto numLayers = static_cast<int> (std::ranges::count (cycleGroups, key, &SampleCycleGroup::getRootNote));
    auto* cycleGroup = findCycleGroup (key, layers.findLayer (velocity, numLayers));

    return cycleGroup != nullptr ? cycleGroup->next (alternation) : nullptr;
}

} // namespace zevrin
