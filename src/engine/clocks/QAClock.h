#pragma once

#include <atomic>

namespace zevrin
{

/** How a clock is to run. Positions are in beats, and `interval` times `factor` is the beats between two firings. */
struct ClockTiming
{
    double interval = 1.0;
    double factor = 1.0;
    const std::atomic<double>* increment = nullptr; // beats per sample, read at every tick
    double startPosition = 0.0;
    bool fireAtStart = false;
};

/** Does something at a later sample, without a thread or a timer of its own.

    The engine ticks every clock that was given to QAInstrument::addClock() once per sample. A clock fires when its
    position reaches (count + offset) intervals past the start position. Everything here is guarded by the engine's
    lock.
*/
class QAClock
{
public:
    virtual ~QAClock() = default;

    virtual void start (const ClockTiming&);
    virtual void stop() { running = false; }

    /** Moves on by one sample and fires if it is time. Returns true when the clock has finished. */
    virtual bool tick();

    /** How many of the coming ticks, at most `limit`, are certain not to fire.

        The engine renders the voices over that many samples in one go. A clock whose tick() drives other clocks must
        answer for them as well.
    */
    virtual int countIdleTicks (int limit) const noexcept;

    bool isRunning() const noexcept { return running; }

protected:
    /** Returns true when the clock has finished. To fire again later, advance `count`. */
    virtual bool onTick() = 0;

    ClockTiming timing;
    double position = 0.0;
    double count = 0.0;  // intervals up to the next firing; start() makes it 0 or 1
    double offset = 0.0; // intervals by which that firing is displaced; start() leaves it alone

private:
    double getFiringPosition() const noexcept;

    bool running = false;
};

} // namespace zevrin
