#pragma once

#include "engine/samples/CycleMode.h"
#include "engine/samples/QASample.h"
#include "engine/samples/VelocityLayers.h"

#include <deque>

namespace zevrin
{

/** The recordings of one key and velocity layer, among which a note alternates.

    All engines that hold the library share its place in the alternation. Their choices may interleave, but each is a
    valid one.
*/
class SampleCycleGroup
{
public:
    SampleCycleGroup (int cycleGroupId, int root, int layer) noexcept;

    int getId() const noexcept { return id; }
    int getRootNote() const noexcept { return rootNote; }
    int getVelocityLayer() const noexcept { return velocityLayer; }
    const std::vector<std::unique_ptr<QASample>>& getSamples() const noexcept { return samples; }

    /** Only while the library is being built. */
    void addSample (std::unique_ptr<QASample> sample) { samples.push_back (std::move (sample)); }

    /** Returns nullptr if there are no samples. The counter is the calling engine's own. */
    QASample* next (CycleMode, int& counter) noexcept;

    void resetCycle() noexcept;

private:
    int size() const noexcept { return static_cast<int> (samples.size()); }

    int nextRoundRobin() noexcept;
    int nextCounted (int& counter) noexcept;
    int nextRandom() noexcept;

    const int id, rootNote, velocityLayer;
    std::vector<std::unique_ptr<QASample>> samples;
    std::atomic<int> position { 0 }, rotation { 0 };
};

/** All the recordings of one articulation in one library. Its structure never changes once the library is built. */
class SampleGroup
{
public:
    SampleGroup (int groupId, juce::String groupName);

    int getId() const noexcept { return id; }
    const juce::String& getName() const noexcept { return name; }
    std::deque<SampleCycleGroup>& getCycleGroups() noexcept { return cycleGroups; }

    SampleCycleGroup* findCycleGroup (int key, int velocityLayer) noexcept;

    /** The next recording for a note; nullptr unless the key is the root of one, for none is ever stretched to fit. */
    QASample* selectSample (int key, int velocity, const VelocityLayers&, CycleMode, int& counter) noexcept;

private:
    const int id;
    const juce::String name;
    std::deque<SampleCycleGroup> cycleGroups;
};

} // namespace zevrin
