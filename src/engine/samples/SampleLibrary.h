#pragma once

#include "engine/samples/SampleGroup.h"

namespace zevrin
{

/** The groups and containers of one library.

    It is built aside and published whole; after that nothing is added or removed, so whoever holds a handle may walk
    it from any thread without a lock.
*/
class SampleLibrary
{
public:
    explicit SampleLibrary (juce::String libraryName) : name (std::move (libraryName)) {}

    const juce::String& getName() const noexcept { return name; }

    /** Only while the library is being built. */
    void addGroup (int groupId, const juce::String& groupName) { groups.emplace_back (groupId, groupName); }
    void addContainer (ContainerHandle container) { containers.push_back (std::move (container)); }

    /** Each returns the first match, or nullptr. */
    ContainerHandle findFile (const juce::String& fileName) const;
    SampleGroup* findGroupById (int groupId) noexcept;
    SampleGroup* findGroupByName (const juce::String& groupName) noexcept;
    QASample* findSample (const juce::String& groupName, int key, int velocityLayer, int cycleIndex) noexcept;

    std::vector<QASample*> getSamples();

    void resetCycles() noexcept;

private:
    const juce::String name;
    std::deque<SampleGroup> groups;
    std::vector<ContainerHandle> containers;
};

/** One use of a loaded library. The library stays in memory for as long as any handle to it exists. */
using LibraryHandle = std::shared_ptr<SampleLibrary>;

} // namespace zevrin
