#pragma once

#include <cstdint>

namespace zevrin
{

/** The next number of the one generator that the whole process draws from (Marsaglia's xorshift with 96 bits of
    state). Any thread may call it.
*/
std::uint32_t nextSharedRandom() noexcept;

/** One draw, as a whole number from -limit to +limit. */
int nextSharedRandomOffset (int limit) noexcept;

/** Puts the generator back to the state it starts in, so that a test sees the same draws every time. */
void resetSharedRandom() noexcept;

} // namespace zevrin
