#pragma once

#include "dsp/levels/LevelRings.h"
#include "fx/Effect.h"
#include "fx/equaliser/SpectrumRing.h"

namespace zevrin
{

/** The measuring half of the equaliser: the left channel's spectrum before and after it, and its output levels.

    The audio thread feeds it while the analysis is on; the public functions are the editor's.
*/
class QAEQHistory
{
public:
    /** Level frames per second, and so how often the editor should look. */
    static constexpr float displayRate = 50.0f;

    void setAnalysisOn (bool shouldBeOn) noexcept { analysisOn = shouldBeOn; }
    bool isAnalysisOn() const noexcept { return analysisOn; }

    /** SpectrumRing::readNext() on both sides; true when either had a frame. */
    bool readSpectra (std::span<float> prePoints, std::span<float> postPoints)
    {
        const auto readPre = preRing.readNext (prePoints);
        return postRing.readNext (postPoints) || readPre;
    }

    /** SpectrumRing::readLatest() on both sides; true when either had a frame. */
    bool readLatestSpectra (std::span<float> prePoints, std::span<float> postPoints)
    {
        const auto readPre = preRing.readLatest (prePoints);
        return postRing.readLatest (postPoints) || readPre;
    }

    int getFftSize() const noexcept { return preRing.getFftSize(); }
    StereoHistory<QAWaveHistory>& getOutputLevels() noexcept { return outputLevels; }

    /** Drops the unread spectra and levels. */
    void resetDisplay()
    {
        preRing.clear();
        postRing.clear();
        outputLevels.clear();
    }

protected:
    void setSampleRate (double sampleRate)
    {
        preRing.setSampleRate (sampleRate);
        postRing.setSampleRate (sampleRate);
    }

    void analyseInput (const Block& chunk) noexcept { preRing.push (samplesOf (chunk, 0)); }

    void analyseOutput (const Block& chunk) noexcept
    {
        postRing.push (samplesOf (chunk, 0));
        outputLevels.measure (magnitudesOf (chunk, magnitudes));
    }

private:
    std::atomic<bool> analysisOn { false };
    SpectrumRing preRing, postRing;
    StereoHistory<QAWaveHistory> outputLevels { displayRate, -70.0f };
    ScratchBlock magnitudes { maxFxChunkSize };
};

} // namespace zevrin
