#include "ui/fx/EQControlPanel.h"

#include "core/app/Trace.h"
#include "core/params/QAParameterList.h"
#include "ui/controls/buttons/FXRoundPoint.h"
#include "ui/controls/common/Drawing.h"
#include "ui/fx/FXColours.h"

namespace zevrin
{

namespace
{
constexpr juce::uint32 fillColour = 0x1700b0ec;
const float log10Lowest = std::log10 (lowestEqHertz), log10Highest = std::log10 (highestEqHertz);

bool hasGain (BandType type) noexcept
{
    return type == BandType::lowShelf || type == BandType::peak || type == BandType::highShelf;
}

bool isCut (BandType type) noexcept
{
    return type == BandType::lowCut || type == BandType::highCut;
}
} // namespace

//==============================================================================
QAPoint::QAPoint (const juce::Image& twoStates)
    : normalImage (getFrame (twoStates, Frame::ofTwo (false))),
      selectedImage (getFrame (twoStates, Frame::ofTwo (true))),
      size (twoStates.getWidth() / 2),
      radius (twoStates.getWidth() / 4)
{
}

void QAPoint::draw (juce::Graphics& g, juce::Point<int> topLeft) const
{
    const auto& image = selected ? selectedImage : normalImage;

    if (image.isValid())
        g.drawImage (image, topLeft.x, topLeft.y, size, size, 0, 0, image.getWidth(), image.getHeight());
}

//==============================================================================
std::vector<float> FrequencyLines::getFrequencies()
{
    std::vector<float> frequencies;

    for (const auto decade : { 10.0f, 100.0f, 1000.0f })
        for (int step = decade == 10.0f ? 2 : 1; step <= 9; ++step)
            frequencies.push_back (decade * static_cast<float> (step));

    frequencies.insert (frequencies.end(), { 10000.0f, 20000.0f });
    return frequencies;
}

FrequencyLines::FrequencyLines()
{
    setInterceptsMouseClicks (false, false);

    for (const auto hertz : getFrequencies())
    {
        const auto x = std::log10 (hertz / lowestEqHertz) / (log10Highest - log10Lowest) * 1032.0f;
        juce::Path line;
        line.startNewSubPath (x, 0.0f);
        line.lineTo (x, 210.0f);
        lines.push_back (line);
    }
}

void FrequencyLines::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x0fffffff));

    for (const auto& line : lines)
        g.strokePath (line, juce::PathStrokeType (1.0f));
}

//==============================================================================
EQControlPanel::EQControlPanel (QAPluginExtAPI& owner, QAParameterList& list, QAEQV1& eq)
    : processor (owner),
      parameters (list),
      equaliser (eq)
{
    setSize (width, height);
    equaliser.addChangeListener (this);

    if (const auto& images = getFXPointImages(); ! images.empty() && images[0].isValid())
        pointSize = images[0].getWidth() / 2;

    margin = pointSize / 2;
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
        auto point = std::make_shared<QAPoint> (images.at (static_cast<size_t> (band) + 1));
        handles.push_back ({ .band = band, .point = point, .radius = point->getRadius() });
    }

    selectHighestActiveBand();
}

void EQControlPanel::selectHighestActiveBand()
{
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
    const auto isLowCut = hertz <= 100.0f && ! hasActiveLowCut();
    const auto* source = parameterSource;

    equaliser.setRebuildOnChange (false);
    processor.setParameterFromControl (Param::eqFilterType + band,
                                       static_cast<float> (isLowCut ? BandType::lowCut : BandType::peak), source);
    processor.setParameterFromControl (Param::eqFrequency + band, hertz, source);
    processor.setParameterFromControl (Param::eqGain + band, isLowCut ? 0.0f : gainDb, source);
    processor.setParameterFromControl (Param::eqQ + band, q, source);
    processor.setParameterFromControl (Param::eqOrder + band, 2.0f, source);
    processor.setParameterFromControl (Param::eqEnabled + band, 1.0f, source);
    equaliser.setRebuildOnChange (true);
    processor.setParameterFromControl (Param::eqActivated + band, 1.0f, source);
    return band;
}

int EQControlPanel::toHandleX (float log10Hertz) const noexcept
{
    return juce::roundToInt ((log10Hertz - frequencyOffset) / frequencySlope + 1.0f);
}

juce::Point<int> EQControlPanel::clampHandle (juce::Point<int> position) const noexcept
{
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

    for (const auto& handle : handles)
        if (equaliser.getBand (handle.band).isHeard() && handle.response.size() == sum.size())
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += handle.response[i];

    totalPath = buildCurvePath (sum);
    fillPath.clear();

    const auto clampY = [this] (float decibels)
    {
        const auto y = (decibels - gainOffset) / gainSlope;
        return juce::jlimit (static_cast<float> (margin), static_cast<float> (227 - margin), std::isfinite (y) ? y : 0);
    };

    if (sum.empty())
        return;

    fillPath.startNewSubPath (gridX[0], clampY (sum[0]));

    for (size_t i = 0; i < sum.size(); ++i)
        fillPath.lineTo (gridX[i], clampY (sum[i]));

    fillPath.lineTo (static_cast<float> (1050 - margin), static_cast<float> (zeroLineY));
    fillPath.lineTo (static_cast<float> (margin), static_cast<float> (zeroLineY));
    fillPath.closeSubPath();
}

void EQControlPanel::updateSoloRange (int band)
{
    if (selectedBand < 0 || band != equaliser.getSoloBand())
        return;

    const auto range = equaliser.getBandFrequencyRange (band);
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

    g.setOpacity (1.0f);

    for (const auto band : active)
    {
        const auto& handle = handles[static_cast<size_t> (band)];
        handle.point->draw (g, handle.position - juce::Point (handle.radius, handle.radius));
    }
}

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

    if (hit >= 0 && hit != selectedBand)
    {
        select (hit);
        sendChangeMessage();
        repaint();
    }

    setMouseCursor (hit >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    updateMouseCursor();
}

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

    const auto settings = equaliser.getBand (hit);
    qAtDown = settings.q;
    gainAtDown = settings.gainDb;
    trace ("drag started");

    gestureParameters = getGestureParameters (hit);

    for (const auto index : gestureParameters)
        parameters.beginParameterGesture (index);

    if (settings.type == BandType::bandPass)
    {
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
    auto f = parameters.getParameterValue (Param::eqFrequency + b);
    auto f2 = parameters.getParameterValue (Param::eqSecondFrequency + b);
    auto g = parameters.getParameterValue (Param::eqGain + b);
    auto q = parameters.getParameterValue (Param::eqQ + b);
    const auto isSoloed = b == equaliser.getSoloBand();

    if (e.mods.isCommandDown())
    {
        const auto skewed = std::pow ((qAtDown - 0.1f) / 39.9f, 0.1f) - static_cast<float> (offset.y) * 0.01f;
        q = 0.1f + 39.9f * std::pow (juce::jlimit (0.0f, 1.0f, skewed), 10.0f);
    }
    else if (e.mods.isShiftDown() && ! isSoloed)
    {
        if (! isCut (type))
        {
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

    processor.setParameterFromControl (Param::eqFrequency + b, f, parameterSource);

    if (type == BandType::bandPass)
        processor.setParameterFromControl (Param::eqSecondFrequency + b, f2, nullptr);
    else if (isCut (type))
        processor.setParameterFromControl (Param::eqQ + b, q, parameterSource);
    else
    {
        processor.setParameterFromControl (Param::eqGain + b, g, parameterSource);
        processor.setParameterFromControl (Param::eqQ + b, q, parameterSource);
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
            parameters.endParameterGesture (index);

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

void EQControlPanel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    buildGrid();

    for (int band = 0; band < Param::numEqBands; ++band)
        updateBandCurve (band);

    updateTotalCurve();
    repaint();
}

} // namespace zevrin
