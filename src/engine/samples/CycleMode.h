#pragma once

namespace zevrin
{

/** How a note chooses among the recordings of one key. The values are those of the "Cycle Mode" parameter. */
enum class CycleMode
{
    roundRobin = 0,
    sharedCounter = 1, // all pitched notes of an engine advance one counter
    random = 2
};

} // namespace zevrin
