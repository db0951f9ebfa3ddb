/*
 * Converts between ticks, grid lines, bar positions and text, using a meter, grid and length that
 * another thread may change meanwhile. The two position conversions therefore work on one copy of
 * the meter, so that bars of one never mix with beats of another. Storing a meter raises the flag
 * that consumeTimeSignatureChanged() clears.
 */
#include "riff/model/RiffTiming.h"

namespace zevrin
{

void RiffTiming::storeTimeSignature (TimeSignature newMeter) noexcept
{
    // A host may send meters that no file could hold, such as 4/1; only those that cannot be counted are changed.
    newMeter = { std::clamp (newMeter.numerator, 1, TimeSignature::maxNumerator),
                 std::clamp (newMeter.denominator, 1, TimeSignature::maxDenominator) };

    // Storing the same meter again raises no flag, and a raised one stays up until it is consumed.
    if (meter.exchange (newMeter) != newMeter)
        timeSignatureChanged = true;
}

int RiffTiming::snapToGrid (int tick, std::span<const int> groovePositions) const noexcept
{
    if (groovePositions.empty())
    {
        const auto grid = getGridTicks();
        // Halfway goes up: with a grid of 120, tick 180 gives 240.
        return static_cast<int> (std::lround (static_cast<double> (tick) / grid)) * grid;
    }

    const auto offset = tick % getTicksPerBeat();
    const auto after = std::ranges::upper_bound (groovePositions, offset);

    if (after == groovePositions.begin() || after == groovePositions.end())
        return tick - offset + groovePositions.back();

    const auto before = *std::prev (after);
    // Halfway goes to the earlier position here: between 0 and 160, offset 80 gives 0.
    return tick - offset + (*after - offset < offset - before ? *after : before);
}

int RiffTiming::ceilToGrid (int tick) const noexcept
{
    const auto grid = getGridTicks();
    return static_cast<int> (std::ceil (static_cast<double> (tick) / grid)) * grid;
}

int RiffTiming::floorToGrid (int tick) const noexcept
{
    return tick - tick % getGridTicks();
}

std::vector<int> RiffTiming::makeGroovePositions (int swingPercent) const
{
    const auto beat = getTicksPerBeat(), grid = getGridTicks();
    const auto steps = beat / grid;

    // A beat of one step has no second step to delay; the empty result makes snapToGrid() use the
    // plain grid.
    if (steps <= 1)
        return {};

    // Multiplying first keeps the integer division from losing the swing: 50 percent of a 120 grid
    // gives 6000 / 300 = 20.
    const auto delay = swingPercent * grid / (100 * 3);
    std::vector<int> positions;

    for (int step = 0; step < steps; ++step)
        positions.push_back (step * grid + (step % 2 == 1 ? delay : 0));

    // Lets an offset late in the beat snap on to the next one.
    if (positions.back() < beat)
        positions.push_back (beat);

    return positions;
}

int RiffTiming::positionToTick (RiffPosition position) const noexcept
{
    const auto current = getTimeSignature();
    // Summed in 64 bits, as large fields could overflow an int before the clamp.
    const auto tick = std::int64_t { position.bar } * current.getTicksPerBar()
                      + std::int64_t { position.beat } * current.getTicksPerBeat()
                      + std::int64_t { position.sixteenth } * ticksPerSixteenth + position.tick;

    // The fields may have been typed.
    return static_cast<int> (
        std::clamp<std::int64_t> (tick, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

RiffPosition RiffTiming::tickToPosition (int tick) const noexcept
{
    const auto current = getTimeSignature();
    const auto inBar = tick % current.getTicksPerBar(), inBeat = inBar % current.getTicksPerBeat();

    return { tick / current.getTicksPerBar(), inBar / current.getTicksPerBeat(), inBeat / ticksPerSixteenth,
             inBeat % ticksPerSixteenth };
}

std::optional<int> RiffTiming::parsePosition (const juce::String& text) const
{
    const auto fields = juce::StringArray::fromTokens (text, ".", "");

    if (fields.size() != 4)
        return std::nullopt;

    RiffPosition position;

    for (int index = 0; index < fields.size(); ++index)
        position.setDisplayField (index, static_cast<int> (std::clamp<juce::int64> (fields[index].getLargeIntValue(),
                                                                                    -maxStoredTick, maxStoredTick)));

    const auto tick = positionToTick (position);
    return isTickInRange (tick) ? std::optional (tick) : std::nullopt;
}

int RiffTiming::clampTickToRiff (double tick) const noexcept
{
    // The last tick is the length less one; zero, negative and NaN input all give 0.
    return tick > 0.0 ? static_cast<int> (std::min (std::ceil (tick), getLength() - 1.0)) : 0;
}

} // namespace zevrin
