#include "engine/clocks/ClockList.h"

#include <algorithm>
#include <utility>

namespace zevrin
{

void ClockList::add (QAClock& clock, const ClockTiming& timing)
{
    clock.start (timing);

    if (std::ranges::find (clocks, &clock) != clocks.end())
        return;

    // While nothing renders, no tick closes the gaps; filling one is better than growing.
    if (const auto gap = std::ranges::find (clocks, nullptr); clocks.size() == clocks.capacity() && gap != clocks.end())
        *gap = &clock;
    else
        clocks.push_back (&clock);
}

void ClockList::remove (QAClock& clock)
{
    if (const auto found = std::ranges::find (clocks, &clock); found != clocks.end())
        removeAt (static_cast<size_t> (found - clocks.begin()));
}

void ClockList::removeAll()
{
    for (size_t index = 0; index < clocks.size(); ++index)
        removeAt (index);
}

void ClockList::removeAt (size_t index)
{
    // Unlisted first: stopping a player sets parameters, which may ask for its removal again.
    if (auto* clock = std::exchange (clocks[index], nullptr))
        clock->stop();
}

void ClockList::tick()
{
    // By index, since a tick may append to the list.
    for (size_t index = 0; index < clocks.size(); ++index)
        if (auto* clock = clocks[index]; clock != nullptr && (clock->tick() || ! clock->isRunning()))
            removeAt (index);

    std::erase (clocks, nullptr);
}

int ClockList::skipIdleTicks (int limit)
{
    for (const auto* clock : clocks)
        if (clock != nullptr)
            limit = clock->countIdleTicks (limit);

    for (int ticks = 0; ticks < limit && ! clocks.empty(); ++ticks)
        tick();

    return limit;
}

} // namespace zevrin
