#pragma once

#include "riff/vocab/RiffTime.h"

#include <span>

namespace zevrin
{

/** The musical time in force: the riff's own, or with its tempo and meter replaced by the host's.

    Every value is an atomic, so any thread may read. RiffContext does the writing.
*/
class RiffTiming
{
public:
    float getTempo() const noexcept { return tempo; }
    TimeSignature getTimeSignature() const noexcept { return meter; }
    juce::String getTimeSignatureText() const { return getTimeSignature().toString(); }
    int getTicksPerBeat() const noexcept { return getTimeSignature().getTicksPerBeat(); }
    int getTicksPerBar() const noexcept { return getTimeSignature().getTicksPerBar(); }

    /** Whether the meter has changed since this was last asked. */
    bool consumeTimeSignatureChanged() noexcept { return timeSignatureChanged.exchange (false); }

    int getMeasures() const noexcept { return measures; }

    /** Of the riff, in ticks. */
    int getLength() const noexcept { return measures * getTicksPerBar(); }

    bool isLoopEnabled() const noexcept { return loopEnabled; }
    TickRange getLoopRange() const noexcept { return loopRange; }

    int getQuantize() const noexcept { return quantizeIndex; }
    int getGridTicks() const noexcept { return getQuantizeGrid (quantizeIndex).ticks; }
    bool isGridTriplet() const noexcept { return getQuantizeGrid (quantizeIndex).isTriplet; }

    /** To the nearest grid line or, given ascending offsets within a beat, to the nearest of those. */
    int snapToGrid (int tick, std::span<const int> groovePositions = {}) const noexcept;
    int ceilToGrid (int tick) const noexcept;
    int floorToGrid (int tick) const noexcept;

    /** The grid lines of one beat, its end included, with every second one delayed by up to a third of a step. */
    std::vector<int> makeGroovePositions (int swingPercent) const;

    int positionToTick (RiffPosition) const noexcept;
    RiffPosition tickToPosition (int tick) const noexcept;

    /** The tick of a text such as "2.1.1.0", if it is one and lies within the longest riff. */
    std::optional<int> parsePosition (const juce::String&) const;

    /** Whether a tick lies within the longest riff. */
    bool isTickInRange (int tick) const noexcept { return tick >= 0 && tick < getTicksPerBar() * maxRiffMeasures; }

    /** Rounds up to a tick of the riff. */
    int clampTickToRiff (double tick) const noexcept;

protected:
    void storeTimeSignature (TimeSignature) noexcept;

    std::atomic<float> tempo { defaultRiffTempo };
    std::atomic<int> quantizeIndex { defaultQuantize };
    std::atomic<int> measures { 1 };
    std::atomic<bool> loopEnabled { false };
    std::atomic<TickRange> loopRange { TickRange { 0, 0 } };

private:
    std::atomic<TimeSignature> meter { TimeSignature {} };
    std::atomic<bool> timeSignatureChanged { false };
};

} // namespace zevrin
