#pragma once

#include "engine/SharedRandom.h"
#include "engine/samples/CycleMode.h"
#include "engine/samples/QASample.h"
#include "engine/samples/VelocityLayers.h"

#include <deque>
#include <span>

namespace zevrin
{

/** Where an engine stands in the alternation of one key and layer: the take played last and the round's shift. */
struct CyclePlace
{
    int position = 0, rotation = 0;
};

/** One engine's own way through the takes of a library. Libraries are shared by every engine in the process, but what
    one engine has played never moves another on, so that each instance sounds as it would alone.
*/
struct Alternation
{
    CycleMode mode = CycleMode::roundRobin;
    std::span<CyclePlace> places; // one for each cycle group of the library, by its index
    int& counter;                 // one for all the pitched notes of the engine
    RandomGenerator& random;
};

/** The recordings of one key and velocity layer, among which a note alternates. */
class SampleCycleGroup
{
public:
    /** The index counts the cycle groups of the library, in the order in which they are added. */
    SampleCycleGroup (int cycleGroupId, int root, int layer, size_t indexInLibrary) noexcept;

    int getId() const noexcept { return id; }
    int getRootNote() const noexcept { return rootNote; }
    int getVelocityLayer() const noexcept { return velocityLayer; }
    size_t getIndex() const noexcept { return index; }
    const std::vector<std::unique_ptr<QASample>>& getSamples() const noexcept { return samples; }

    /** Only while the library is being built. */
    void addSample (std::unique_ptr<QASample> sample) { samples.push_back (std::move (sample)); }

    /** Returns nullptr if there are no samples, or if the alternation has no place for this group. */
    QASample* next (Alternation&) const noexcept;

private:
    int size() const noexcept { return static_cast<int> (samples.size()); }

    int nextRoundRobin (CyclePlace&) const noexcept;
    int nextCounted (CyclePlace&, int& counter) const noexcept;
    int nextRandom (CyclePlace&, RandomGenerator&) const noexcept;

    const int id, rootNote, velocityLayer;
    const size_t index;
    std::vector<std::unique_ptr<QASample>> samples;
};

/** All the recordings of one articulation in one library. Its structure never changes once the library is built. */
class SampleGroup
{
public:
    SampleGroup (int groupId, juce::String groupName);

    int getId() const noexcept { return id; }
    const juce::String& getName() const noexcept { return name; }
    std::deque<SampleCycleGroup>& getCycleGroups() noexcept { return cycleGroups; }
    const std::deque<SampleCycleGroup>& getCycleGroups() const noexcept { return cycleGroups; }

    SampleCycleGroup* findCycleGroup (int key, int velocityLayer) noexcept;

    /** The next recording for a note; nullptr unless the key is the root of one, for none is ever stretched to fit. */
    QASample* selectSample (int key, int velocity, const VelocityLayers&, Alternation&) noexcept;

private:
    const int id;
    const juce::String name;
    std::deque<SampleCycleGroup> cycleGroups;
};

} // namespace zevrin
