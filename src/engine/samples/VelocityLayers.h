#pragma once

#include <atomic>
#include <initializer_list>
#include <vector>

namespace zevrin
{

/** The velocities at which one layer of recordings gives way to the next, highest first. Layer 0 is the loudest.

    Their number is fixed; any thread may read or move them.
*/
class VelocityLayers
{
public:
    explicit VelocityLayers (std::initializer_list<int> initialBoundaries = { 63 });

    int size() const noexcept { return static_cast<int> (boundaries.size()); }
    int get (int index) const noexcept { return boundaries[static_cast<size_t> (index)]; }

    /** An index outside the list is ignored. */
    void set (int index, int velocity) noexcept;

    /** The highest velocity that counts as soft where there are only two choices. */
    int getSplit() const noexcept { return get (size() > 1 ? 1 : 0); }

    int findLayer (int velocity, int numLayers) const noexcept;

private:
    std::vector<std::atomic<int>> boundaries;
};

} // namespace zevrin
