#pragma once

#include "dsp/levels/EnvelopeDetectors.h"
#include "dsp/levels/FrameRing.h"
#include "fx/Effect.h"
#include "fx/equaliser/SpectrumAnalyser.h"

#include <mutex>
#include <optional>

namespace zevrin
{

/** The running spectrum of one signal, 15 frames a second.

    The audio thread only copies the last samples of each frame into a lock-free ring; the transform, the spline and
    the smoothing are done by the thread that reads a frame. A full ring drops frames. setSampleRate() must not overlap
    push(); a mutex that the audio thread never takes keeps it apart from the readers.
*/
class SpectrumRing
{
public:
    SpectrumRing();

    void setSampleRate (double sampleRate);

    /** Audio thread. */
    void push (std::span<const float> samples) noexcept;

    /** Writes the oldest unread frame's linear magnitudes into the odd slots of `points`, which holds an (x, magnitude)
        pair for each of the SpectrumAnalyser::pointCount points. False, with `points` untouched, when there is none.
    */
    bool readNext (std::span<float> points);

    /** As readNext(), but reads every unread frame, so that a reader who fell behind shows the newest spectrum at once.
        The smoothing still steps through each frame, as if they had been read one by one.
    */
    bool readLatest (std::span<float> points);

    /** Drops the unread frames and lets the spectrum start again from silence. */
    void clear();

    /** The length of the transform, which the magnitudes grow with. */
    int getFftSize() const noexcept { return fftSize; }

private:
    void smoothTowards (const SpectrumAnalyser::Spectrum& newest) noexcept;

    static constexpr size_t ringFrames = 32;
    FrameRing<std::vector<float>, ringFrames> frames;
    std::atomic<int> fftSize { 0 };

    std::vector<float> window;
    size_t hop = 0, position = 0;

    std::mutex readerMutex;
    std::optional<SpectrumAnalyser> analyser;
    SpectrumAnalyser::Spectrum smoothed {};

    // These step once a frame, so their times are far shorter than what is seen.
    EnvelopeDetectorV1 riseDetector { initialFxRate, 0.01 }, fallDetector { initialFxRate, 0.2 };
};

} // namespace zevrin
