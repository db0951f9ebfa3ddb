/*
 * Moves a clock through beats, one increment per sample, fires it once its due position is
 * reached, and predicts how long it will stay quiet.
 */
#include "engine/clocks/QAClock.h"

namespace zevrin
{

void QAClock::start (const ClockTiming& newTiming)
{
    timing = newTiming;
    position = timing.startPosition;
    count = timing.fireAtStart ? 0.0 : 1.0;
    running = true;
}

bool QAClock::tick()
{
    if (! running)
        return false;

    position += timing.increment->load (std::memory_order_relaxed);
    return position >= getFiringPosition() && onTick();
}

int QAClock::countIdleTicks (int limit) const noexcept
{
    if (! running)
        return limit;

    // Stops two ticks short, since tick() gathers rounding errors that this division does not have.
    const auto ticks = (getFiringPosition() - position) / timing.increment->load (std::memory_order_relaxed) - 2.0;

    // Compared before the cast, since a double beyond the range of int cannot be converted. One
    // beat to go at 1/1024 beat per sample gives 1022 idle ticks.
    if (ticks >= limit)
        return limit;

    return ticks > 0.0 ? static_cast<int> (ticks) : 0;
}

double QAClock::getFiringPosition() const noexcept
{
    return (count + offset) * (timing.interval * timing.factor) + timing.startPosition;
}

} // namespace zevrin
