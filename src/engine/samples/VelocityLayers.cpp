/*
 * Turns a velocity into a layer by stepping past each boundary that it does not exceed.
 */
#include "engine/samples/VelocityLayers.h"

#include <algorithm>

namespace zevrin
{

VelocityLayers::VelocityLayers (std::initializer_list<int> initialBoundaries)
    : boundaries (initialBoundaries.begin(), initialBoundaries.end())
{
}

void VelocityLayers::set (int index, int velocity) noexcept
{
    if (index >= 0 && index < size())
        boundaries[static_cast<size_t> (index)] = velocity;
}

int VelocityLayers::findLayer (int velocity, int numLayers) const noexcept
{
    if (numLayers == 2)
        return velocity <= getSplit() ? 1 : 0;

    // Stops at the last layer or the last boundary, whichever comes first, so get() stays in
    // range. With boundaries 100 and 60 and three layers, velocity 80 gives layer 1 and 50 gives
    // layer 2.
    const auto softestLayer = std::min (numLayers - 1, size());
    auto layer = 0;

    while (layer < softestLayer && velocity <= get (layer))
        ++layer;

    return layer;
}

} // namespace zevrin
