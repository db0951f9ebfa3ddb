#pragma once

#include <cstdint>

namespace zevrin
{

/** Marsaglia's xorshift with 96 bits of state, which starts from the same seeds every time and after every reset().

    Not thread-safe: each owner keeps its own, or guards it.
*/
class RandomGenerator
{
public:
    std::uint32_t next() noexcept;

    /** One draw, as a whole number from -limit to +limit. */
    int nextOffset (int limit) noexcept;

    void reset() noexcept { *this = {}; }

private:
    std::uint32_t x = 123456789, y = 362436069, z = 521288629;
};

/** The next number of the generator that the editing tools of the whole process draw from. Any thread may call it.
    What is played draws from its own engine's generator instead, so that a render repeats whatever else runs.
*/
std::uint32_t nextSharedRandom() noexcept;

/** One draw of the shared generator, as a whole number from -limit to +limit. */
int nextSharedRandomOffset (int limit) noexcept;

/** Puts the shared generator back to the state it starts in, so that a test sees the same draws every time. */
void resetSharedRandom() noexcept;

} // namespace zevrin
