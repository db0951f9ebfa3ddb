#pragma once

#include "dsp/basic/InterpolatedTable.h"

#include <juce_dsp/juce_dsp.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <span>
#include <vector>

namespace zevrin
{

/** The magnitude spectrum of 2048 samples, in dB, with a Blackman-Harris window. One thread at a time. */
class IRSpectrumAnalyser
{
public:
    static constexpr int fftOrder = 11, fftSize = 1 << fftOrder, numBins = fftSize / 2 + 1;
    static constexpr double floorDb = -130.0;

    IRSpectrumAnalyser();

    /** Samples past the end of `samples` count as silence. The table runs from 0 Hz in steps of a bin at 44100 Hz. */
    InterpolatedTable computeSpectrum (std::span<const float> samples);

private:
    juce::dsp::FFT fft { fftOrder };
    std::vector<float> window, work;
    const double sampleRate = 44100.0;
};

/** The reverb's impulse response as a waterfall of twelve rows, the back row at the top: nine rows show the spectrum
    at successive moments of the response, later ones lower, smaller and fainter; the others lie flat, up to three of
    them in front to show the pre-delay. Message thread only.
*/
class IRSpectrumUI final : public juce::Component
{
public:
    static constexpr int numRows = 12, numSlices = 9, maxLeadingRows = 3;

    IRSpectrumUI();

    /** Works out the slices of a response. Nothing is redrawn until reset(). */
    void setImpulseResponse (const juce::AudioBuffer<float>&, double sampleRate);

    /** Rebuilds the rows from the slices, and repaints. */
    void reset();

    /** How many flat rows stand in front of the slices, from 0 to 3. */
    void setLeadingRows (int numLeading) noexcept { leadingRows = juce::jlimit (0, maxLeadingRows, numLeading); }
    int getLeadingRows() const noexcept { return leadingRows; }

    /** The rows that a pre-delay in milliseconds shows as empty. */
    static int leadingRowsForPreDelay (int milliseconds) noexcept;

    const juce::Path& getRowPath (int row) const { return rows[static_cast<size_t> (row)]; }
    float getRowAlpha (int row) const noexcept;
    float getSliceMinimum (int slice) const { return sliceMinima.at (static_cast<size_t> (slice)); }
    size_t getNumSlices() const noexcept { return slices.size(); }

    /** The first sample of each slice, for a response of that many samples. */
    static std::array<int, numSlices> getSliceStarts (int numSamples) noexcept;

    static int getBaseLineY (int row) noexcept { return 124 + 5 * row; }
    static int getSliceStartX (int row) noexcept { return 11 + 10 * row; }
    static int getSliceEndX (int row) noexcept { return 368 + 10 * row; }

    void paint (juce::Graphics&) override;

private:
    void buildRowPaths();
    juce::Path buildSliceRow (int row, int slice) const;

    IRSpectrumAnalyser analyser;
    std::array<juce::Path, numRows> rows;
    std::vector<InterpolatedTable> slices;
    std::vector<float> sliceMinima;
    int leadingRows = 0;
    double sampleRate = 44100.0;
};

} // namespace zevrin
