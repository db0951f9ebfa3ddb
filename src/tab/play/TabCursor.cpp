/*
 * Steps a play position through a track in playing order, and looks up beats and markers by bar.
 * advance moves on by one beat and hands over to goToNextBar when the bar has no more; that leads
 * back to the start of a repeat or on to a later bar, which findEnding picks among alternate
 * endings. repeatPass and endingPass carry the counts between calls until jumpTo clears them.
 */
#include "tab/play/TabCursor.h"

namespace zevrin
{

void TabCursor::jumpTo (TabPosition target, const TabTrack& track) noexcept
{
    position = target;

    // The way back in goToNextBar sets the position itself instead of coming through here, or its
    // count would be lost on each return.
    if (target == TabPosition {} || track.getBar (target.bar).header.repeatStart)
        repeatPass = endingPass = 0;
}

void TabCursor::advance (const TabTrack& track) noexcept
{
    ++position.beat;

    if (track.findBeat (position) == nullptr)
        goToNextBar (track);
}

void TabCursor::goToNextBar (const TabTrack& track) noexcept
{
    auto bar = position.bar;

    // A repeatCount of 1 plays the section twice: the first time 0 < 1 leads back, the second time
    // 1 < 1 fails.
    if (repeatPass < track.getBar (bar).header.repeatCount)
    {
        while (bar > 0 && ! track.getBar (bar).header.repeatStart)
            --bar;

        ++repeatPass;
        position = { bar, 0 };
        return;
    }

    if (++bar < track.getNumBars() && track.getBar (bar).header.alternateEndings != 0)
        bar = findEnding (track, bar);

    jumpTo ({ bar < track.getNumBars() ? bar : 0, 0 }, track);
}

// The ending of this pass; failing that, the bar after the repeat, or the end of the track.
int TabCursor::findEnding (const TabTrack& track, int firstBar) noexcept
{
    // Passes 0, 1 and 2 test the bits 1, 2 and 4. A shift by 32 or more would be undefined, so
    // such a pass matches no ending.
    const auto mask = endingPass < std::numeric_limits<juce::uint32>::digits ? 1u << endingPass : 0u;

    for (auto bar = firstBar; bar < track.getNumBars(); ++bar)
    {
        if (track.getBar (bar).header.alternateEndings & mask)
        {
            ++endingPass;
            return bar;
        }

        if (bar > firstBar && track.getBar (bar - 1).header.repeatCount > 0)
            return bar;
    }

    return track.getNumBars();
}

std::optional<TabPosition> findBeatAt (const TabTrack& track, double bars) noexcept
{
    constexpr double tolerance = 0.005;

    // Negated as a whole, so that NaN is turned away as well.
    if (! (bars >= -tolerance && bars < track.getNumBars() - tolerance))
        return std::nullopt;

    // 2.996 becomes 3.001 and so counts as the start of bar 3, not as the end of bar 2.
    const auto barIndex = static_cast<int> (bars + tolerance);
    const auto& bar = track.getBar (barIndex);
    const auto& signature = bar.header.timeSignature;
    const auto quartersPerBar = signature.numerator * 4.0 / signature.denominator.value;
    auto start = static_cast<double> (barIndex);

    for (int beatIndex = 0; const auto& beat : bar.beats)
    {
        if (std::abs (bars - start) <= tolerance)
            return TabPosition { barIndex, beatIndex };

        start += beat.getLengthInQuarters() / quartersPerBar;
        ++beatIndex;
    }

    return std::nullopt;
}

std::optional<int> findMarker (const TabTrack& track, int fromBar, int step) noexcept
{
    for (auto bar = fromBar + step; bar >= 0 && bar < track.getNumBars(); bar += step)
        if (track.getBar (bar).header.markerName.isNotEmpty())
            return bar;

    return std::nullopt;
}

} // namespace zevrin
