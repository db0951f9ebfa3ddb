#include "fx/equaliser/QAEQV1.h"
#include "fx/equaliser/SpectrumAnalyser.h"
#include "fx/reverb/ReverbImpulseResponse.h"
#include "ui/fx/EQGLCore.h"
#include "ui/fx/IRSpectrumUI.h"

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
} // namespace

BENCHMARK (waterfallOfALargeHall)->Unit (benchmark::kMillisecond);
BENCHMARK (curvesOfEightBands)->Unit (benchmark::kMicrosecond);
BENCHMARK (handingOverTwoSpectra)->Unit (benchmark::kMicrosecond);

} // namespace zevrin

BENCHMARK_MAIN();
