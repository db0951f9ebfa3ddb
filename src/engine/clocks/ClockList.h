#pragma once

#include "engine/clocks/QAClock.h"

#include <vector>

namespace zevrin
{

/** The running clocks of one engine, in the order in which they were added. It owns none of them.

    A clock may add and remove any clock, itself included, from inside its tick.
*/
class ClockList
{
public:
    ClockList() { clocks.reserve (reservedClocks); }

    /** Starts the clock; one that is listed already keeps its place. */
    void add (QAClock&, const ClockTiming&);

    /** Stops the clock if it is listed. */
    void remove (QAClock&);
    void removeAll();

    /** Ticks every clock once, and drops those that have finished or stopped. */
    void tick();

    /** Ticks on for as long as no clock can fire, at most `limit` times, and returns how often that was. */
    int skipIdleTicks (int limit);

private:
    static constexpr size_t reservedClocks = 64;

    void removeAt (size_t index);

    std::vector<QAClock*> clocks; // null where a clock has left since the last tick
};

} // namespace zevrin
