/*
 * Checks that an engine running at its own rate is heard correctly at the host's rate. The adapter
 * sets the engine's rate and event scale, then calls render for as many engine samples as a host
 * block needs. SineEngine takes the engine's part and counts samples and events, so the tests can
 * compare its books with the audio that comes out.
 */
#include "dsp/resample/EngineRateAdapter.h"

#include "support/AllocationCounter.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{
/** Plays 1 kHz, at half the level on the right, and has at most one pending event. */
struct SineEngine : EngineRateAdapter::Source
{
    void setSampleRate (double engineRate) override { rate = engineRate; }
    void setEventTimeScale (double scale) override { timeScale = scale; }
    // Moves the event from host to engine samples. The limit keeps one at the end of a block
    // inside it: at half the rate, host sample 998 becomes 499.
    void scalePendingEvents (int last) override { event = std::min (static_cast<int> (event * timeScale), last); }
    // Stands for events delivered without rendering, so they count like those met in render.
    void flushPendingEvents() override { ++numDelivered; }
    void advanceSampleCounter (int numSamples) override { time += numSamples; }

    void render (float* const* channels, int numChannels, int numSamples) override
    {
        // Time runs on across calls, so a sample rendered twice or left out shifts the phase and
        // shows in the output.
        for (int i = 0; i < numSamples; ++i, ++time)
            for (int c = 0; c < numChannels; ++c)
                channels[c][i] = static_cast<float> (std::sin (2000.0 * std::numbers::pi * time / rate) / (c + 1));

        // Counts the event if it falls inside this stretch. The subtraction below then makes it
        // relative to the next one, and a negative, past event is not counted again.
        numDelivered += juce::isPositiveAndBelow (event, numSamples) ? 1 : 0;
        event -= numSamples;
    }

    double rate = 0.0, timeScale = 0.0;
    int time = 0, event = 0, numDelivered = 0;
};

struct Rates
{
    int host, engine;
};

// 44100, 48000 and 50000 pass unchanged, 88200 and 176400 run at 44100, and the others at 48000.
constexpr Rates rates[] { { 32000, 48000 }, { 44100, 44100 }, { 48000, 48000 },  { 50000, 50000 }, { 64000, 48000 },
                          { 88200, 44100 }, { 96000, 48000 }, { 176400, 44100 }, { 192000, 48000 } };

TEST (EngineRateAdapterTest, ASineArrivesCleanAndInTuneAtEveryRate)
{
    for (const auto [hostRate, engineRate] : rates)
    {
        SCOPED_TRACE (hostRate);
        SineEngine engine;
        EngineRateAdapter adapter (hostRate, engine);

        // One second of host audio, so the engine must have rendered exactly one second of its
        // own, with nothing extra kept back.
        juce::AudioBuffer<float> output (2, hostRate);
        adapter.process (output);
        EXPECT_EQ (engine.rate, engineRate);
        EXPECT_EQ (engine.time, engineRate);

        // The second half leaves out the start of the resampling.
        const auto left = channelOf (output, 0).last (static_cast<size_t> (hostRate / 2));
        const auto amplitude = amplitudeAt (left, 1000.0, hostRate);
        EXPECT_NEAR (amplitude, 1.0, 0.005);
        // A pure sine has an RMS of its amplitude divided by the square root of 2. Noise or
        // aliasing would raise the RMS alone.
        EXPECT_NEAR (rmsOf (left) * std::numbers::sqrt2, amplitude, 1.0e-5) << "more than the sine came out";
        EXPECT_NEAR (amplitudeAt (channelOf (output, 1), 1000.0, hostRate), 0.5, 0.005);

        // Skipping a second must move the engine's clock just as far as rendering one.
        adapter.advanceWithoutRendering (hostRate);
        EXPECT_EQ (engine.time, 2 * engineRate);
    }
}

TEST (EngineRateAdapterTest, BlockSizesChangeNeitherTheSoundNorLoseAnEventOnTheLastSample)
{
    // Mixes single samples, an empty block and sizes just past 1024 and 2048. They add up to 5599
    // samples.
    constexpr int sizes[] { 999, 999, 1, 1, 1, 1, 0, 2, 3, 1025, 1, 2049, 5, 512 };

    for (const auto [hostRate, engineRate] : rates)
    {
        SCOPED_TRACE (hostRate);
        SineEngine wholeEngine, engine;
        EngineRateAdapter adapter (hostRate, engine);

        juce::AudioBuffer<float> whole (2, std::reduce (std::begin (sizes), std::end (sizes)));
        // Mono against the stereo reference, so the number of channels must not alter the sound
        // either.
        juce::AudioBuffer<float> pieces (1, whole.getNumSamples());
        EngineRateAdapter (hostRate, wholeEngine).process (whole);

        const AllocationCounter allocations;

        for (int start = 0; const auto size : sizes)
        {
            juce::AudioBuffer<float> block (pieces.getArrayOfWritePointers(), 1, start, size);
            // On the last host sample, or at 0 for the empty block. A short block may need no new
            // engine sample, and an event not delivered by then would be overwritten in the next
            // round.
            engine.event = std::max (0, size - 1);
            adapter.process (block);
            start += size;
        }

        EXPECT_EQ (allocations.getCount(), 0);
        EXPECT_EQ (engine.numDelivered, std::ssize (sizes));
        // Compared for equality, not closeness: the way the audio is cut must not change a single
        // bit of rounding.
        EXPECT_TRUE (std::ranges::equal (channelOf (pieces, 0), channelOf (whole, 0)));
    }
}

TEST (EngineRateAdapterTest, RatesOutOfRangeRunAsTheNearestLimit)
{
    // The scale shows which limit applies: 1.5 is 48000 / 32000 and 0.25 is 48000 / 192000, so the
    // host rate is held between 32000 and 192000.
    for (const auto& [hostRate, timeScale] : { std::pair { 22050, 1.5 }, { 384000, 0.25 } })
    {
        SineEngine engine;
        EXPECT_EQ (EngineRateAdapter (hostRate, engine).getEngineRate(), 48000);
        EXPECT_EQ (engine.timeScale, timeScale);
    }
}
} // namespace
} // namespace zevrin
