#include "fx/equaliser/QAEQV1.h"
#include "fx/equaliser/SpectrumAnalyser.h"
#include "fx/reverb/ReverbImpulseResponse.h"
#include "ui/fx/CompUICore.h"
#include "ui/fx/DelayGLCore.h"
#include "ui/fx/EQGLCore.h"
#include "ui/fx/IRSpectrumUI.h"
#include "ui/fx/WaveUIGL.h"

#include <benchmark/benchmark.h>

namespace zevrin
{

namespace
{
/** What a release of the reverb's size knob costs the message thread: the waterfall of the new response. */
void waterfallOfALargeHall (benchmark::State& state)
{
    auto response = ReverbImpulseResponse::builtIn (ReverbType::largeHall);
    response.setSize (120);
    IRSpectrumUI view;
    view.setBounds (0, 0, 479, 180);

    for ([[maybe_unused]] auto _ : state)
    {
        view.setImpulseResponse (response.getSamples(), response.getSampleRate());
        view.reset();
    }
}

/** What one step of a drag costs: the responses of all eight bands along the curve. */
void curvesOfEightBands (benchmark::State& state)
{
    const std::atomic<bool> running { true };
    QAEQV1 equaliser { running };
    equaliser.setSampleRate (44100.0);

    for (int band = 0; band < Param::numEqBands; ++band)
    {
        equaliser.setBandParameter (band, BandParameter::type, static_cast<float> (band % 6));
        equaliser.setBandParameter (band, BandParameter::frequency, 40.0f * std::pow (2.0f, static_cast<float> (band)));
        equaliser.setBandParameter (band, BandParameter::gain, 3.0f);
        equaliser.setBandParameter (band, BandParameter::order, 4.0f);
        equaliser.setBandParameter (band, BandParameter::activated, 1.0f);
    }

    const auto grid = equaliser.getLogFrequencyGrid (500);

    for ([[maybe_unused]] auto _ : state)
        for (int band = 0; band < Param::numEqBands; ++band)
            benchmark::DoNotOptimize (equaliser.getBandMagnitudes (band, grid));
}

/** What the page's clock costs at each analysis frame: both spectra onto the display's points. */
void handingOverTwoSpectra (benchmark::State& state)
{
    EQGLCore core ({ 130, 44, 1032, 211 }, { 0, 0, 1280, 310 }, 2048);
    std::vector<float> frame (2 * SpectrumAnalyser::pointCount, 1.0f);

    for ([[maybe_unused]] auto _ : state)
        core.setSpectra (frame, frame);
}

/** What the compressor page's 13 ms clock costs: one value onto each of its three histories. */
void scrollingTheCompressorsHistory (benchmark::State& state)
{
    WaveUIGL history ({ 341, 45, 666, 209 }, { 0, 0, 1280, 310 });
    float level = -30.0f;

    for ([[maybe_unused]] auto _ : state)
    {
        history.pushValues (level, level - 3.0f, -3.0f);
        level = level > -1.0f ? -30.0f : level + 0.5f;
    }
}

/** What each step of a drag of a compressor's handle costs in building its curve anew. */
void redrawingTheCompressorsKnee (benchmark::State& state)
{
    QACompV1 compressor;
    compressor.setSoftKnee (true);
    float threshold = -40.0f;

    for ([[maybe_unused]] auto _ : state)
    {
        compressor.setThreshold (threshold);
        juce::Path path;

        for (const auto& element : compressor.getCurve().getElements())
            path.lineTo (CPointPanel::toPanel (element.end.inputDb, element.end.outputDb));

        benchmark::DoNotOptimize (path);
        threshold = threshold > -5.0f ? -40.0f : threshold + 0.3f;
    }
}

/** What the echo page's 20 ms clock costs: one level onto each side's half-disc. */
void sweepingTheEchosSends (benchmark::State& state)
{
    DelayGLCore sends ({ 0, 0, 1280, 310 });

    for ([[maybe_unused]] auto _ : state)
    {
        sends.pushLevel (DelayGLCore::Line::left, -12.0f, -3.0f);
        sends.pushLevel (DelayGLCore::Line::right, -15.0f, -3.0f);
    }
}
} // namespace

BENCHMARK (scrollingTheCompressorsHistory)->Unit (benchmark::kMicrosecond);
BENCHMARK (redrawingTheCompressorsKnee)->Unit (benchmark::kMicrosecond);
BENCHMARK (sweepingTheEchosSends)->Unit (benchmark::kMicrosecond);
BENCHMARK (waterfallOfALargeHall)->Unit (benchmark::kMillisecond);
BENCHMARK (curvesOfEightBands)->Unit (benchmark::kMicrosecond);
BENCHMARK (handingOverTwoSpectra)->Unit (benchmark::kMicrosecond);

} // namespace zevrin

BENCHMARK_MAIN();
