/*
 * Turns mouse input on the equaliser's curve into parameter writes for the band under the pointer.
 * Hovering over a handle selects its band; a press stores the band, its Q and gain and the list of
 * parameters whose gestures it opens; each drag step works out new values from the whole offset
 * since the press and writes them; the release closes the same list. A drag step relies on what
 * the press stored, so it does nothing without one that hit a handle. A double click takes another
 * path and adds a band.
 */
#include "ui/fx/EQControlPanel.h"

#include "core/app/Trace.h"
#include "core/params/QAParameterList.h"

namespace zevrin
{

// Each handle is hit within a square around its centre: with a margin of 9 and a size of 19, that
// is 9 pixels to either side. Handles of bands that are not activated are passed over, and where
// squares overlap, the earlier handle in the vector wins.
int EQControlPanel::findBandAt (juce::Point<int> position) const
{
    for (const auto& handle : handles)
    {
        const juce::Rectangle<int> square (handle.position.x - margin, handle.position.y - margin, pointSize,
                                           pointSize);

        if (equaliser.getBand (handle.band).activated && square.contains (position))
            return handle.band;
    }

    return -1;
}

void EQControlPanel::mouseMove (const juce::MouseEvent& e)
{
    const auto hit = findBandAt (e.getPosition());

    // Moving within the selected band's handle sends no message, and leaving a handle keeps its
    // band selected.
    if (hit >= 0 && hit != selectedBand)
    {
        select (hit);
        sendChangeMessage();
        repaint();
    }

    setMouseCursor (hit >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    updateMouseCursor();
}

// The list matches what mouseDrag() writes for the same type, so that each of its writes falls
// inside an open gesture. A parameter added to one has to be added to the other.
std::vector<int> EQControlPanel::getGestureParameters (int band) const
{
    const auto type = equaliser.getBand (band).type;
    std::vector<int> indices { Param::eqFrequency + band };

    if (isCut (type))
        indices.push_back (Param::eqQ + band);
    else if (type == BandType::bandPass)
        indices.push_back (Param::eqSecondFrequency + band);
    else
        indices.insert (indices.end(), { Param::eqGain + band, Param::eqQ + band });

    return indices;
}

void EQControlPanel::mouseDown (const juce::MouseEvent& e)
{
    const auto hit = findBandAt (e.getMouseDownPosition());

    if (hit < 0)
    {
        dragging = false;
        return;
    }

    dragging = true;
    dragBand = hit;
    lastOffset = {};

    // The drag applies its whole offset to these starting values; applied to the current ones, it
    // would add up at each step.
    const auto settings = equaliser.getBand (hit);
    qAtDown = settings.q;
    gainAtDown = settings.gainDb;
    trace ("drag started");

    gestureParameters = getGestureParameters (hit);

    for (const auto index : gestureParameters)
        writer.beginGesture (index);

    if (settings.type == BandType::bandPass)
    {
        // The half width is in log10 units: edges at 100 and 10000 Hz with the handle at 1000 Hz
        // give 1. The handle lies on a whole pixel, so the two distances can differ slightly, and
        // the larger is kept.
        const auto centre =
            static_cast<float> (handles[static_cast<size_t> (hit)].position.x) * frequencySlope + frequencyOffset;
        bandPassHalfWidth =
            std::max (centre - std::log10 (settings.frequency), std::log10 (settings.secondFrequency) - centre);
    }
}

void EQControlPanel::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || dragBand < 0)
        return;

    const auto offset = e.getOffsetFromDragStart();

    if (offset == lastOffset)
        return;

    lastOffset = offset;
    auto x = e.getMouseDownX() + offset.x, y = e.getMouseDownY() + offset.y;
    trace ("mouse drag, offset from start, x:" + juce::String (offset.x) + ", y:" + juce::String (offset.y));

    const auto b = dragBand;
    auto& handle = handles[static_cast<size_t> (b)];
    const auto type = static_cast<BandType> (parameters.getInt (Param::eqFilterType + b));
    // Values that the chosen branch leaves alone are written back below as they were.
    auto f = parameters.getParameterValue (Param::eqFrequency + b);
    auto f2 = parameters.getParameterValue (Param::eqSecondFrequency + b);
    auto g = parameters.getParameterValue (Param::eqGain + b);
    auto q = parameters.getParameterValue (Param::eqQ + b);
    const auto isSoloed = b == equaliser.getSoloBand();

    if (e.mods.isCommandDown())
    {
        // With the command key, Q moves along a tenth-root scale, so that low values get most of
        // the travel. From a Q of 1, which lies at about 0.684, 10 pixels up lead to 0.784 and a Q
        // of about 3.6. The limit to 0 to 1 keeps Q within 0.1 and 40.
        const auto skewed = std::pow ((qAtDown - 0.1f) / 39.9f, 0.1f) - static_cast<float> (offset.y) * 0.01f;
        q = 0.1f + 39.9f * std::pow (juce::jlimit (0.0f, 1.0f, skewed), 10.0f);
    }
    else if (e.mods.isShiftDown() && ! isSoloed)
    {
        if (! isCut (type))
        {
            // Each pixel is 0.36 dB, so 50 pixels up from 0 dB reach the limit of 18 dB.
            g = juce::jlimit (-18.0f, 18.0f, gainAtDown - static_cast<float> (offset.y) * 0.36f);
            handle.position.y = static_cast<int> ((g - gainOffset) / gainSlope);
        }
    }
    else
    {
        x = juce::jlimit (margin, 1049 - margin, x);
        y = juce::jlimit (margin, 227 - margin, y);
        f = std::pow (10.0f, xToLog10Hertz (static_cast<float> (x)));

        if (isCut (type) || type == BandType::bandPass)
        {
            handle.position = { x, zeroLineY };

            if (type == BandType::bandPass)
            {
                const auto k = bandPassHalfWidth;
                auto centre = std::log10 (f);
                // The pair is placed evenly about the pointer's frequency on the log axis. Where
                // one edge would leave the axis, it stops at the end and the other is set 2k away,
                // so the band keeps its width: k = 0.5 always spans a factor of ten.
                f = std::pow (10.0f, centre - k);
                f2 = std::pow (10.0f, centre + k);

                if (f < lowestEqHertz)
                {
                    centre = log10Lowest + k;
                    f = lowestEqHertz;
                    f2 = std::pow (10.0f, log10Lowest + 2.0f * k);
                    handle.position.x = static_cast<int> ((centre - frequencyOffset) / frequencySlope + 1.0f);
                }
                else if (f2 > highestEqHertz)
                {
                    centre = log10Highest - k;
                    f2 = highestEqHertz;
                    f = std::pow (10.0f, log10Highest - 2.0f * k);
                    handle.position.x = static_cast<int> ((centre - frequencyOffset) / frequencySlope + 1.0f);
                }
            }
        }
        else if (isSoloed)
        {
            handle.position.x = x;
        }
        else
        {
            handle.position = { x, y };
            g = yToDecibels (static_cast<float> (y));
        }
    }

    trace ("EQ point:new Coord, x:" + juce::String (x) + ", y:" + juce::String (y) + " for Freq:" + juce::String (f)
           + " gain:" + juce::String (g));

    writer.write (Param::eqFrequency + b, f, parameterSource);

    if (type == BandType::bandPass)
        writer.write (Param::eqSecondFrequency + b, f2);
    else if (isCut (type))
        writer.write (Param::eqQ + b, q, parameterSource);
    else
    {
        writer.write (Param::eqGain + b, g, parameterSource);
        writer.write (Param::eqQ + b, q, parameterSource);
    }

    updateBandCurve (b);
    updateTotalCurve();

    if (isSoloed)
        updateSoloRange (b);

    sendChangeMessage();
    repaint();
}

void EQControlPanel::mouseUp (const juce::MouseEvent&)
{
    lastOffset = {};

    // The gestures that the press began end, whichever band is selected by now.
    if (dragging)
        for (const auto index : gestureParameters)
            writer.endGesture (index);

    gestureParameters.clear();
    dragging = false;
    dragBand = -1;
}

void EQControlPanel::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (equaliser.getActivatedBandCount() >= Param::numEqBands)
        return;

    const auto inner = juce::Rectangle<int> (margin, margin, std::max (0, getWidth() - 2 * margin),
                                             std::max (0, getHeight() - 2 * margin));
    const auto position = e.getMouseDownPosition();

    if (! inner.contains (position))
        return;

    const auto band =
        addBand (xToLog10Hertz (static_cast<float> (position.x)), yToDecibels (static_cast<float> (position.y)), 1.0f);

    if (band < 0)
        return;

    select (band);
    updateBandHandle (band);
    updateTotalCurve();
    repaint();
    sendChangeMessage();
}

} // namespace zevrin
