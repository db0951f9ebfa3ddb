/*
 * Turns an impulse response into a waterfall of spectrum curves. setImpulseResponse has the
 * analyser make a dB table from each of nine stretches and shifts them all by one offset. reset
 * then builds the paths that paint strokes, so a new response or a new number of leading rows
 * reaches the paths only through reset.
 */
#include "ui/fx/IRSpectrumUI.h"

#include "ui/controls/common/Palette.h"

namespace zevrin
{

namespace
{
constexpr double loudestReference = -80.0, loudestShownDb = -25.0, lowestLog10Hertz = 1.699;
constexpr int rowHeight = 125, leftMargin = 11;
} // namespace

IRSpectrumAnalyser::IRSpectrumAnalyser() : window (fftSize), work (2 * fftSize)
{
    double sum = 0.0;

    for (int i = 0; i < fftSize; ++i)
    {
        const auto phase = juce::MathConstants<double>::twoPi * i / (fftSize - 1);
        const auto value =
            0.35875 - 0.48829 * std::cos (phase) + 0.14128 * std::cos (2 * phase) - 0.01168 * std::cos (3 * phase);
        window[static_cast<size_t> (i)] = static_cast<float> (value);
        sum += value;
    }

    // Scales the window to a mean of 1, so that after the division by fftSize a constant 1.0 reads
    // 0 dB in bin 0, and a full-scale sine on a bin about -6 dB.
    for (auto& value : window)
        value = static_cast<float> (value * fftSize / sum);
}

InterpolatedTable IRSpectrumAnalyser::computeSpectrum (std::span<const float> samples)
{
    // The transform works in place, so the last result has to be wiped, or it would stand in for
    // the samples that a short input lacks.
    std::ranges::fill (work, 0.0f);

    for (size_t i = 0; i < std::min (samples.size(), static_cast<size_t> (fftSize)); ++i)
        work[i] = samples[i] * window[i];

    fft.performRealOnlyForwardTransform (work.data(), true);

    InterpolatedTable table (0.0, sampleRate / fftSize, numBins);
    auto values = table.getValues();

    for (size_t i = 0; i < static_cast<size_t> (numBins); ++i)
    {
        const auto magnitude = std::hypot (work[2 * i], work[2 * i + 1]) / fftSize;
        values[i] =
            magnitude > 0.0f ? std::max (floorDb, 20.0 * std::log10 (static_cast<double> (magnitude))) : floorDb;
    }

    return table;
}

//==============================================================================
IRSpectrumUI::IRSpectrumUI()
{
    setInterceptsMouseClicks (false, false);
}

std::array<int, IRSpectrumUI::numSlices> IRSpectrumUI::getSliceStarts (int numSamples) noexcept
{
    std::array<int, numSlices> starts {};
    // 44100 samples give starts at 2205, 4410 and so on to 19845, which is 45 % of the length.
    // Below 20 samples the step is 0 and all slices start at 0.
    const auto step = static_cast<int> (numSamples * 0.05);

    for (int slice = 0; slice < numSlices; ++slice)
        starts[static_cast<size_t> (slice)] = (slice + 1) * step;

    return starts;
}

int IRSpectrumUI::leadingRowsForPreDelay (int milliseconds) noexcept
{
    return milliseconds < 125 ? 0 : (milliseconds < 250 ? 1 : (milliseconds < 375 ? 2 : 3));
}

void IRSpectrumUI::setImpulseResponse (const juce::AudioBuffer<float>& response, double rate)
{
    sampleRate = rate;
    slices.clear();
    sliceMinima.clear();

    if (response.getNumChannels() < 1)
        return;

    const std::span samples (response.getReadPointer (0), static_cast<size_t> (response.getNumSamples()));
    // Starting at -80 limits the lift to 55 dB: a peak of -40 moves up by 15 to -25, but silence
    // at -130 only reaches -75.
    auto loudest = loudestReference;

    for (const auto start : getSliceStarts (response.getNumSamples()))
    {
        slices.push_back (
            analyser.computeSpectrum (samples.subspan (std::min (samples.size(), static_cast<size_t> (start)))));
        loudest = std::max (loudest, *std::ranges::max_element (slices.back().getValues()));
    }

    // One common offset keeps the slices' loudness relative to each other. It leaves no value
    // above -25, so a minimum is never the zero that buildSliceRow could not divide by.
    for (auto& slice : slices)
    {
        auto values = slice.getValues();

        for (auto& value : values)
            value += loudestShownDb - loudest;

        sliceMinima.push_back (static_cast<float> (*std::ranges::min_element (values)));
    }
}

void IRSpectrumUI::reset()
{
    for (auto& row : rows)
        row.clear();

    if (slices.size() == numSlices)
        buildRowPaths();

    repaint();
}

juce::Path IRSpectrumUI::buildSliceRow (int row, int slice) const
{
    const auto start = getSliceStartX (row), end = getSliceEndX (row), base = getBaseLineY (row);
    const auto span = end - start;
    const auto numPoints = static_cast<int> (span * 0.5);
    // The log10 of the frequency gained per point of 2 pixels: at 44100 Hz about 0.0148, so each
    // point lies some 3.5 % above the last, from 50 Hz up.
    const auto step = 2.0 / span * (std::log10 (sampleRate / 2.0) - lowestLog10Hertz);
    const auto height = static_cast<int> (std::pow (0.85, slice) * rowHeight);
    const auto minimum = static_cast<double> (sliceMinima[static_cast<size_t> (slice)]);
    const auto& table = slices[static_cast<size_t> (slice)];

    juce::Path path;
    path.startNewSubPath (static_cast<float> (leftMargin - row), static_cast<float> (base));
    path.lineTo (static_cast<float> (start), static_cast<float> (base));
    auto isFirst = true;

    for (int k = 0; k < numPoints; ++k)
    {
        const auto x = start + 2 * (k + 1);

        // The first point drawn is k = 17, at start + 36; a curve leads up to it from the base
        // line.
        if (x - start < 35)
            continue;

        // Above the analysis's own top the last bin holds, so that a response at a higher rate shows no spike.
        const auto value = table.getValueClamped (std::pow (10.0, lowestLog10Hertz + k * step));
        // The minimum lies on the base line, and 0 dB would lie height above it: with a minimum of
        // -100, a value of -25 in slice 0 rises 0.75 * 125, cut to 93 pixels.
        const auto y =
            value > minimum ? base - static_cast<int> ((value - minimum) / std::abs (minimum) * height) : base;

        if (std::exchange (isFirst, false))
            path.quadraticTo (static_cast<float> (start + 17), static_cast<float> (y), static_cast<float> (x),
                              static_cast<float> (y));
        else
            path.lineTo (static_cast<float> (x), static_cast<float> (y));
    }

    path.lineTo (static_cast<float> (end), static_cast<float> (base));
    return path;
}

void IRSpectrumUI::buildRowPaths()
{
    for (int row = 0; row < numRows; ++row)
    {
        if (const auto slice = row - leadingRows; slice >= 0 && slice < numSlices)
        {
            rows[static_cast<size_t> (row)] = buildSliceRow (row, slice);
        }
        else
        {
            // A flat row is appended to the path it finds, so reset has to clear the rows first.
            auto& path = rows[static_cast<size_t> (row)];
            path.startNewSubPath (static_cast<float> (leftMargin - row), static_cast<float> (getBaseLineY (row)));
            path.lineTo (static_cast<float> (getSliceEndX (row)), static_cast<float> (getBaseLineY (row)));
        }
    }
}

float IRSpectrumUI::getRowAlpha (int row) const noexcept
{
    // Leading rows run 0.1, 0.2, 0.3. The first slice has 1.0 and each later row about 0.082 less,
    // which gives 0.1 in row 11 when no rows lead.
    return row < leadingRows ? static_cast<float> (row + 1) * 0.1f
                             : 1.0f - 0.9f / static_cast<float> (numRows - 1) * static_cast<float> (row - leadingRows);
}

void IRSpectrumUI::paint (juce::Graphics& g)
{
    const juce::PathStrokeType stroke (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt);

    for (int row = 0; row < numRows; ++row)
    {
        if (rows[static_cast<size_t> (row)].isEmpty())
            continue;

        g.setColour (Palette::accentLine.withAlpha (getRowAlpha (row)));
        g.strokePath (rows[static_cast<size_t> (row)], stroke);
    }
}

} // namespace zevrin
