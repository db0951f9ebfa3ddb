#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

constexpr int ticksPerQuarter = 480;
constexpr int ticksPerWhole = 4 * ticksPerQuarter;
constexpr int ticksPerSixteenth = ticksPerQuarter / 4;

constexpr int maxRiffMeasures = 256;
constexpr float defaultRiffTempo = 120.0f;
constexpr int defaultQuantize = 4; // "1/16"

/** No file may place anything further from tick 0, so that sums of ticks cannot overflow. */
constexpr int maxStoredTick = 1 << 24;

/** False for a value that is not a number. */
constexpr bool isStorableTick (double tick) noexcept
{
    return tick >= -maxStoredTick && tick <= maxStoredTick;
}

/** The tempo itself, or the default in place of one that cannot be played. */
constexpr float validTempoOrDefault (double bpm) noexcept
{
    return bpm >= 1.0 && bpm <= std::numeric_limits<float>::max() ? static_cast<float> (bpm) : defaultRiffTempo;
}

/** The ticks from `begin` up to `end`. The default, {-1, -1}, is no range at all. */
struct TickRange
{
    constexpr bool isEmpty() const noexcept { return begin == end && begin < 0; }
    constexpr int getLength() const noexcept { return end - begin; }
    bool operator== (const TickRange&) const = default;

    int begin = -1, end = -1;
};

constexpr TickRange emptyTickRange() noexcept
{
    return {};
}

constexpr TickRange makeTickRange (int begin, int end) noexcept
{
    return { begin, std::max (begin, end) };
}

/** The range that covers both; an empty one adds nothing. */
constexpr TickRange uniteTickRanges (TickRange a, TickRange b) noexcept
{
    if (b.isEmpty())
        return a;

    b = makeTickRange (b.begin, b.end);
    return a.isEmpty() ? b : TickRange { std::min (a.begin, b.begin), std::max (a.end, b.end) };
}

constexpr void extendTickRange (TickRange& range, int begin, int end) noexcept
{
    range = uniteTickRanges (range, { begin, end });
}

struct TimeSignature
{
    constexpr int getTicksPerBeat() const noexcept { return ticksPerWhole / denominator; }
    constexpr int getTicksPerBar() const noexcept { return numerator * getTicksPerBeat(); }
    juce::String toString() const;
    bool operator== (const TimeSignature&) const = default;

    static constexpr int maxNumerator = 255, maxDenominator = 128;

    int numerator = 4, denominator = 4;
};

/** Reads "6/8" or "3/4Tri" without judging it. */
TimeSignature parseTimeSignature (const juce::String&);

/** The one rule for meters from files, imports and the user's typing. */
constexpr bool isValidTimeSignature (int numerator, int denominator) noexcept
{
    return numerator >= 1 && numerator <= TimeSignature::maxNumerator && denominator >= 2
           && denominator <= TimeSignature::maxDenominator && (denominator & (denominator - 1)) == 0;
}

constexpr TimeSignature validTimeSignatureOrDefault (TimeSignature meter) noexcept
{
    return isValidTimeSignature (meter.numerator, meter.denominator) ? meter : TimeSignature {};
}

struct QuantizeGrid
{
    int ticks;
    bool isTriplet;
};

/** The grid of a row of GridNames; any other index gives the default's. */
QuantizeGrid getQuantizeGrid (int index) noexcept;

/** A tick as bar, beat, sixteenth and rest. The first three count from 0 here, and from 1 on display. */
struct RiffPosition
{
    /** Fields are numbered 0 to 3; any other number reads 0 and is not written. */
    int getField (int index) const noexcept;
    int getDisplayField (int index) const noexcept;
    void setDisplayField (int index, int value) noexcept;
    void addToField (int index, int delta) noexcept;

    /** "1.1.1.0" at the start. */
    juce::String toString() const;
    bool operator== (const RiffPosition&) const = default;

    int bar = 0, beat = 0, sixteenth = 0, tick = 0;
};

} // namespace zevrin
