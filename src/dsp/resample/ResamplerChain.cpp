/*
 * Builds the list of converters for a host rate and runs audio through them from the engine's side
 * to the host's. Lengths are worked out the other way, from the host samples wanted back to the
 * engine samples needed.
 */
#include "dsp/resample/ResamplerChain.h"

namespace zevrin
{

namespace
{
struct Route
{
    int hostRate, engineRate;
    int numDoublings;
    bool endsWithTwoThirds;
};

constexpr Route routes[] { { 32000, 48000, 0, true },  { 64000, 48000, 1, true },   { 88200, 44100, 1, false },
                           { 96000, 48000, 1, false }, { 176400, 44100, 2, false }, { 192000, 48000, 2, false } };
} // namespace

ResamplerChain::ResamplerChain (int hostRate) : engineRate (hostRate)
{
    const auto route = std::ranges::find (routes, hostRate, &Route::hostRate);

    // 44100 and 48000 end here too: no stages, and the engine runs at the host's rate.
    if (route == std::end (routes))
        return;

    engineRate = route->engineRate;

    for (int i = 0; i < route->numDoublings; ++i)
        stages.push_back ({ std::make_unique<TwoXInterpolator>() });

    // The shift gives the rate after the doublings: 48000 << 1 is 96000, and two thirds of that is
    // 64000.
    if (route->endsWithTwoThirds)
        stages.push_back ({ std::make_unique<PolyphaseDecimator> (engineRate << route->numDoublings) });
}

size_t ResamplerChain::inputSamplesFor (size_t firstStage, size_t hostSamples) const noexcept
{
    // For 1024 fresh samples at 64000 Hz the decimator takes 1536, and so the interpolator takes
    // 768.
    return firstStage == stages.size()
               ? hostSamples
               : stages[firstStage].converter->inputSamplesFor (inputSamplesFor (firstStage + 1, hostSamples));
}

void ResamplerChain::process (const Block& engine, const Block& host) noexcept
{
    const juce::ScopedNoDenormals noDenormals;
    auto input = engine;

    for (size_t i = 0; i + 1 < stages.size(); ++i)
    {
        // The later stages have not run yet, so their answer still fits this block.
        const auto output = stages[i].output.get (host.getNumChannels(), inputSamplesFor (i + 1, host.getNumSamples()));
        stages[i].converter->process (std::exchange (input, output), output);
    }

    // The last stage writes straight into the host's block.
    stages.back().converter->process (input, host);
}

void ResamplerChain::reset() noexcept
{
    for (auto& stage : stages)
        stage.converter->reset();
}

} // namespace zevrin
