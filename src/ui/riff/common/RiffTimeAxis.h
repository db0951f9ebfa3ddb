#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** The one horizontal scale that every lane of the riff canvas shares: x = tick x pixels per tick + the margin.

    The viewer owns it; the lanes hold a reference, so that a zoom anywhere moves all of them at once.
*/
struct RiffTimeAxis
{
    static constexpr float pixelsPerTickAtZoomOne = 0.11666667f; // 56 px a quarter note
    static constexpr float lowestZoom = 0.17857143f, highestZoom = 20.0f;
    static constexpr int margin = 10;

    float tickToX (double tick) const noexcept { return static_cast<float> (tick * pixelsPerTick) + margin; }
    double xToTick (double x) const noexcept { return (x - margin) / pixelsPerTick; }

    /** The tick nearest an x, a tie going to the later one, as the grid's snapping does. */
    int nearestTickAt (double x) const noexcept { return static_cast<int> (std::lround (xToTick (x))); }

    /** The tick nearest an x, within the riff. */
    int roundedTickAt (double x, int riffLength) const noexcept
    {
        return juce::jlimit (0, riffLength, nearestTickAt (x));
    }

    /** Keeps the zoom within its limits, and the pixels per tick in step with it. */
    void setZoom (float newZoom) noexcept
    {
        zoom = juce::jlimit (minZoom, highestZoom, newZoom);
        pixelsPerTick = zoom * pixelsPerTickAtZoomOne;
    }

    /** The zoom at which a riff just fills a width, never below the lowest, nor above the highest: a short riff must
        not turn the limits round.
    */
    static float fittingZoom (int width, int riffLength) noexcept
    {
        const auto fit = static_cast<float> (width - 2 * margin) / static_cast<float> (std::max (1, riffLength))
                         / pixelsPerTickAtZoomOne;
        return juce::jlimit (lowestZoom, highestZoom, fit);
    }

    void setMinZoom (float newMinimum) noexcept
    {
        minZoom = juce::jlimit (lowestZoom, highestZoom, newMinimum);
        setZoom (zoom);
    }

    float zoom = 1.0f;
    float minZoom = lowestZoom;
    float pixelsPerTick = pixelsPerTickAtZoomOne;
};

} // namespace zevrin
