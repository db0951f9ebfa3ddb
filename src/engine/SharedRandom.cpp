#include "engine/SharedRandom.h"

#include <juce_core/juce_core.h>

namespace zevrin
{

namespace
{

// The state is too wide for one lock-free atomic, and the lock is only ever held for a handful of instructions.
juce::SpinLock sharedLock;
RandomGenerator shared;

int toOffset (std::uint32_t draw, int limit) noexcept
{
    limit = std::max (limit, 0);
    return static_cast<int> (draw % (2 * static_cast<std::uint32_t> (limit) + 1)) - limit;
}

} // namespace

std::uint32_t RandomGenerator::next() noexcept
{
    auto t = x ^ (x << 16);
    t ^= t >> 5;
    t ^= t << 1;

    x = y;
    y = z;
    z = t ^ x ^ y;
    return z;
}

int RandomGenerator::nextOffset (int limit) noexcept
{
    return toOffset (next(), limit);
}

std::uint32_t nextSharedRandom() noexcept
{
    const juce::SpinLock::ScopedLockType scope (sharedLock);
    return shared.next();
}

int nextSharedRandomOffset (int limit) noexcept
{
    return toOffset (nextSharedRandom(), limit);
}

void resetSharedRandom() noexcept
{
    const juce::SpinLock::ScopedLockType scope (sharedLock);
    shared.reset();
}

} // namespace zevrin
