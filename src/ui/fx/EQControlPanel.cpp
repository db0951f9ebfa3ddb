/*
 * Draws the responses of the activated equaliser bands, their sum and a round handle for each
 * band, and adds new bands through the parameter writer. Linear formulas fixed in the constructor
 * map log10 frequency to x and decibels to y, for curves and handles alike. Data runs from the
 * frequency grid to the band responses, from these to the total curve and then to paint, so a step
 * has to follow the one it reads from. updateBandHandle leaves the total curve to its caller.
 */
#include "ui/fx/EQControlPanel.h"

#include "ui/controls/buttons/FXRoundPoint.h"
#include "ui/fx/FXColours.h"

namespace zevrin
{

namespace
{
constexpr juce::uint32 fillColour = 0x1700b0ec;
} // namespace

bool EQControlPanel::hasGain (BandType type) noexcept
{
    // These types take their handle's height from the gain; handles of the others rest on the 0 dB
    // line.
    return type == BandType::lowShelf || type == BandType::peak || type == BandType::highShelf;
}

bool EQControlPanel::isCut (BandType type) noexcept
{
    return type == BandType::lowCut || type == BandType::highCut;
}

//==============================================================================
EQControlPanel::EQControlPanel (QAPluginExtAPI& owner, QAParameterList& list, QAEQV1& eq)
    : writer (owner),
      parameters (list),
      equaliser (eq)
{
    setSize (width, height);
    equaliser.addChangeListener (this);

    if (const auto& images = getFXPointImages(); ! images.empty() && images[0].isValid())
        pointSize = images[0].getWidth() / 2;

    margin = pointSize / 2;
    // The slopes are units per pixel, the offsets the value at pixel 0. With a margin of 10, 208
    // pixels span 36 dB: +18 dB falls at y 10, -18 dB at 218 and 0 dB at 114, which is the zero
    // line whatever the margin.
    frequencySlope = (log10Highest - log10Lowest) / static_cast<float> (1049 - 2 * margin);
    frequencyOffset = log10Lowest - static_cast<float> (margin) * frequencySlope;
    gainSlope = -36.0f / static_cast<float> (228 - 2 * margin);
    gainOffset = 18.0f - static_cast<float> (margin) * gainSlope;
    zeroLineY = static_cast<int> (std::lround (-gainOffset / gainSlope));

    buildGrid();
    buildBandHandles();

    for (int band = 0; band < Param::numEqBands; ++band)
        updateBandHandle (band);

    updateTotalCurve();
}

EQControlPanel::~EQControlPanel()
{
    // Nobody looks at the spectra once the curve has gone.
    equaliser.setAnalysisOn (false);
    equaliser.removeChangeListener (this);
}

void EQControlPanel::buildGrid()
{
    gridFrequencies = equaliser.getLogFrequencyGrid (gridSize);
    gridX.clear();

    const auto rate = equaliser.getSampleRate() > 0.0 ? equaliser.getSampleRate() : 44100.0;

    for (const auto angular : gridFrequencies)
    {
        // The grid is in radians per sample, so pi at 44100 Hz stands for 22050 Hz. The x
        // positions therefore depend on the sample rate and need rebuilding when it changes.
        const auto hertz = static_cast<double> (angular) * rate / juce::MathConstants<double>::twoPi;
        gridX.push_back ((static_cast<float> (std::log10 (hertz)) - frequencyOffset) / frequencySlope + 1.0f);
    }
}

void EQControlPanel::buildBandHandles()
{
    handles.clear();
    const auto& images = getFXPointImages();

    for (int band = 0; band < Param::numEqBands; ++band)
    {
        // Band 0 uses image 1, just as paint gives it colour 1 and keeps colour 0 for the total
        // curve. at() throws if the list is too short.
        auto point = std::make_shared<QAPoint> (images.at (static_cast<size_t> (band) + 1));
        handles.push_back ({ .band = band, .point = point, .radius = point->getRadius() });
    }

    selectHighestActiveBand();
}

void EQControlPanel::selectHighestActiveBand()
{
    // Sets the new point's flag but clears no old one: updateBandHandle does that first, and
    // buildBandHandles starts with fresh points. With no active band the selection stays -1.
    selectedBand = -1;

    for (int band = Param::numEqBands; --band >= 0;)
    {
        if (equaliser.getBand (band).activated)
        {
            selectedBand = band;
            handles[static_cast<size_t> (band)].point->selected = true;
            return;
        }
    }
}

bool EQControlPanel::hasActiveLowCut() const
{
    for (int band = 0; band < Param::numEqBands; ++band)
        if (const auto settings = equaliser.getBand (band); settings.activated && settings.type == BandType::lowCut)
            return true;

    return false;
}

void EQControlPanel::select (int band)
{
    if (selectedBand >= 0)
        handles[static_cast<size_t> (selectedBand)].point->selected = false;

    selectedBand = band;

    if (band >= 0)
        handles[static_cast<size_t> (band)].point->selected = true;
}

int EQControlPanel::addBand (float log10Hertz, float gainDb, float q)
{
    const auto band = equaliser.getFirstFreeBand();

    if (band == QAEQV1::noBand || band < 0)
        return -1;

    const auto hertz = std::pow (10.0f, log10Hertz);
    // Up to 100 Hz a new band becomes a low cut unless one is active already: 1.8 gives about 63
    // Hz and a low cut the first time, a peak the next. A low cut ignores the gain passed in.
    const auto isLowCut = hertz <= 100.0f && ! hasActiveLowCut();
    const auto* source = parameterSource;
    const std::array added { Param::eqFilterType + band, Param::eqFrequency + band, Param::eqGain + band,
                             Param::eqQ + band,          Param::eqOrder + band,     Param::eqEnabled + band,
                             Param::eqActivated + band };

    for (const auto index : added)
        writer.beginGesture (index);

    // Rebuilding is held off while the settings go in one by one and is back on before the
    // activation, which must stay the last write so that it finds the band complete.
    equaliser.setRebuildOnChange (false);
    writer.write (Param::eqFilterType + band, static_cast<float> (isLowCut ? BandType::lowCut : BandType::peak),
                  source);
    writer.write (Param::eqFrequency + band, hertz, source);
    writer.write (Param::eqGain + band, isLowCut ? 0.0f : gainDb, source);
    writer.write (Param::eqQ + band, q, source);
    writer.write (Param::eqOrder + band, 2.0f, source);
    writer.write (Param::eqEnabled + band, 1.0f, source);
    equaliser.setRebuildOnChange (true);
    writer.write (Param::eqActivated + band, 1.0f, source);

    for (const auto index : added)
        writer.endGesture (index);

    return band;
}

int EQControlPanel::toHandleX (float log10Hertz) const noexcept
{
    // The extra pixel matches the one in buildGrid, which keeps handles in line with the curves.
    return juce::roundToInt ((log10Hertz - frequencyOffset) / frequencySlope + 1.0f);
}

juce::Point<int> EQControlPanel::clampHandle (juce::Point<int> position) const noexcept
{
    // A frequency or gain beyond the scale leaves its handle at the edge, with the centre half a
    // point inside it.
    return { juce::jlimit (margin, 1049 - margin, position.x), juce::jlimit (margin, 227 - margin, position.y) };
}

void EQControlPanel::updateBandHandle (int band)
{
    if (band < 0)
        return;

    auto& handle = handles[static_cast<size_t> (band)];
    const auto settings = equaliser.getBand (band);

    if (settings.activated)
    {
        updateBandCurve (band);
        auto centre = settings.frequency;
        auto y = zeroLineY;

        // A band pass sits at the geometric mean of its two edges, the middle on a log scale: 200
        // and 800 Hz give 400.
        if (hasGain (settings.type))
            y = juce::roundToInt ((settings.gainDb - gainOffset) / gainSlope);
        else if (settings.type == BandType::bandPass)
            centre = std::sqrt (settings.frequency * settings.secondFrequency);

        handle.position = clampHandle ({ toHandleX (std::log10 (centre)), y });

        if (band == selectedBand)
            handle.point->selected = true;
    }
    else if (band == selectedBand)
    {
        handle.point->selected = false;
        selectHighestActiveBand();
        sendChangeMessage();
    }

    if (selectedBand >= 0 && band == equaliser.getSoloBand())
        updateSoloRange (band);
}

juce::Path EQControlPanel::buildCurvePath (std::span<const float> decibels) const
{
    juce::Path path;
    auto isDrawing = false;
    const auto top = static_cast<float> (margin) - 0.5f, bottom = static_cast<float> (228 - margin) + 0.5f;

    for (size_t i = 0; i < decibels.size() && i < gridX.size(); ++i)
    {
        const auto y = (decibels[i] - gainOffset) / gainSlope;

        // Off the scale the line breaks instead of running along the edge, and a new sub-path
        // starts on its return. The half pixel of slack keeps +18 and -18 dB themselves visible.
        // NaN fails both comparisons, hence the separate test.
        if (y < top || y > bottom || ! std::isfinite (y))
        {
            isDrawing = false;
            continue;
        }

        if (isDrawing)
            path.lineTo (gridX[i], y);
        else
            path.startNewSubPath (gridX[i], y);

        isDrawing = true;
    }

    return path;
}

void EQControlPanel::updateBandCurve (int band)
{
    auto& handle = handles[static_cast<size_t> (band)];
    handle.response = equaliser.getBandMagnitudes (band, gridFrequencies);

    if (const auto settings = equaliser.getBand (band); settings.type == BandType::peak && ! handle.response.empty())
    {
        // The grid seldom meets the peak itself, which would then look lower than its gain.
        const auto position = (std::log10 (settings.frequency) - log10Lowest) / QAEQV1::getGridStep (gridSize);
        // Of the two grid points around the centre frequency, the one nearer in linear frequency
        // takes the exact gain. The limits keep both indices inside the grid.
        const auto below = juce::jlimit (0, gridSize - 1, static_cast<int> (std::floor (position)));
        const auto above = std::min (gridSize - 1, below + 1);
        const auto angular = equaliser.toAngularFrequency (settings.frequency);
        const auto nearest = std::abs (gridFrequencies[static_cast<size_t> (below)] - angular)
                                     <= std::abs (gridFrequencies[static_cast<size_t> (above)] - angular)
                                 ? below
                                 : above;
        handle.response[static_cast<size_t> (nearest)] =
            equaliser.getBandMagnitude (band, std::log10 (settings.frequency));
    }

    handle.path = buildCurvePath (handle.response);
}

void EQControlPanel::updateTotalCurve()
{
    std::vector<float> sum (gridFrequencies.size(), 0.0f);

    // Filters in series multiply their magnitudes, so their decibels add: +6 and -2 give +4. The
    // size test leaves out a band whose response has not been built.
    for (const auto& handle : handles)
        if (equaliser.getBand (handle.band).isHeard() && handle.response.size() == sum.size())
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += handle.response[i];

    totalPath = buildCurvePath (sum);
    fillPath.clear();

    const auto clampY = [this] (float decibels)
    {
        // The fill needs one unbroken outline, so values are clamped here where the stroked path
        // breaks off; a non-finite one goes to the top edge.
        const auto y = (decibels - gainOffset) / gainSlope;
        return juce::jlimit (static_cast<float> (margin), static_cast<float> (227 - margin), std::isfinite (y) ? y : 0);
    };

    if (sum.empty())
        return;

    fillPath.startNewSubPath (gridX[0], clampY (sum[0]));

    for (size_t i = 0; i < sum.size(); ++i)
        fillPath.lineTo (gridX[i], clampY (sum[i]));

    // Closing along the 0 dB line shades what lies between it and the curve, boosts and cuts
    // alike.
    fillPath.lineTo (static_cast<float> (1050 - margin), static_cast<float> (zeroLineY));
    fillPath.lineTo (static_cast<float> (margin), static_cast<float> (zeroLineY));
    fillPath.closeSubPath();
}

void EQControlPanel::updateSoloRange (int band)
{
    if (selectedBand < 0 || band != equaliser.getSoloBand())
        return;

    const auto range = equaliser.getBandFrequencyRange (band);
    // The floor of 1 Hz keeps log10 from reaching minus infinity at a range edge of 0.
    const auto low = juce::jlimit (margin, 1049 - margin, toHandleX (std::log10 (std::max (1.0f, range.getStart()))));
    const auto high = juce::jlimit (margin, 1049 - margin, toHandleX (std::log10 (std::max (1.0f, range.getEnd()))));
    soloRange = { low, margin, high - low + 1, 228 - 2 * margin };
}

//==============================================================================
void EQControlPanel::paint (juce::Graphics& g)
{
    std::vector<int> active;

    for (int band = 0; band < Param::numEqBands; ++band)
        if (equaliser.getBand (band).activated)
            active.push_back (band);

    if (active.empty())
        return;

    for (const auto band : active)
    {
        const auto colour = fxPointColours[static_cast<size_t> (band) + 1];
        g.setColour (band == selectedBand ? colour : colour.withAlpha (static_cast<juce::uint8> (128)));
        g.strokePath (handles[static_cast<size_t> (band)].path, juce::PathStrokeType (1.0f));
    }

    g.setColour (juce::Colour (fillColour));
    g.fillPath (fillPath);
    g.setColour (fxPointColours[0]);
    g.strokePath (totalPath, juce::PathStrokeType (2.0f));

    if (const auto solo = equaliser.getSoloBand(); solo >= 0 && solo < Param::numEqBands)
    {
        g.setColour (fxPointColours[static_cast<size_t> (solo) + 1].withAlpha (static_cast<juce::uint8> (0x33)));
        g.fillRect (soloRange);
    }

    // Images are drawn with the current opacity, which a translucent colour set above may have
    // lowered.
    g.setOpacity (1.0f);

    for (const auto band : active)
    {
        const auto& handle = handles[static_cast<size_t> (band)];
        handle.point->draw (g, handle.position - juce::Point (handle.radius, handle.radius));
    }
}

void EQControlPanel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // A new sample rate moves the grid, so the curves are redone from it in order. Handle
    // positions and the solo range stay as they were last set.
    buildGrid();

    for (int band = 0; band < Param::numEqBands; ++band)
        updateBandCurve (band);

    updateTotalCurve();
    repaint();
}

} // namespace zevrin
