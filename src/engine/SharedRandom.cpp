#include "engine/SharedRandom.h"

#include <juce_core/juce_core.h>

namespace zevrin
{

namespace
{

struct XorshiftState
{
    std::uint32_t x = 123456789, y = 362436069, z = 521288629;
};

// The state is too wide for one lock-free atomic, and the lock is only ever held for a handful of instructions.
juce::SpinLock stateLock;
XorshiftState state;

} // namespace

std::uint32_t nextSharedRandom() noexcept
{
    const juce::SpinLock::ScopedLockType scope (stateLock);

    auto t = state.x ^ (state.x << 16);
    t ^= t >> 5;
    t ^= t << 1;

    state = { state.y, state.z, t ^ state.y ^ state.z };
    return state.z;
}

int nextSharedRandomOffset (int limit) noexcept
{
    limit = std::max (limit, 0);
    return static_cast<int> (nextSharedRandom() % (2 * static_cast<std::uint32_t> (limit) + 1)) - limit;
}

void resetSharedRandom() noexcept
{
    const juce::SpinLock::ScopedLockType scope (stateLock);
    state = {};
}

} // namespace zevrin
