/*
 * Feeds simple signals through a Convolver and compares the output with echoes placed by hand. The
 * convolver gets its response by calling a function given at construction; prepare and
 * requestReload make it call that function again, and process plays the result, fading over when a
 * new response arrives. Tests therefore change what the function returns first and ask for a
 * reload afterwards.
 */
#include "dsp/convolution/Convolver.h"

#include "support/AllocationCounter.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace zevrin
{
namespace
{
// Gain of a response after scaling to unit energy, so a lone echo of 1 comes out as 0.125 whatever
// its delay.
constexpr float normalisedGain = 0.125f;

/** A convolver whose response is a single echo. */
struct Echo
{
    // The function captures this, so an Echo has to stay where it was built.
    explicit Echo (int headSize = 0) : convolver ([this] { return makeResponse(); }, headSize) {}

    ImpulseResponse makeResponse() const
    {
        ImpulseResponse response { { 1, 6000 } };
        // A new AudioBuffer holds undefined samples, so it must be cleared before the echo is set.
        // The delay has to stay below 6000.
        response.samples.clear();
        response.samples.setSample (0, delay, sign);
        return response;
    }

    // Overwrites both channels with the value and convolves in place. The result is a view into
    // audio, valid until the next feed.
    Samples feed (float value)
    {
        Block (audio).fill (value);
        convolver.process (audio);
        return channelOf (audio, 1);
    }

    // Atomic, as the response may be built on another thread while a test changes these.
    std::atomic<int> delay { 0 };
    std::atomic<float> sign { 1.0f };
    juce::AudioBuffer<float> audio { 2, 8000 };
    // Declared last and so destroyed first: the values its function reads outlive any load.
    Convolver convolver;
};

TEST (ConvolverTest, SoundsRightFromTheFirstSampleAndForgetsOnRequest)
{
    for (const auto headSize : { 0, 2048 })
    {
        Echo echo (headSize);
        echo.convolver.prepare (44100.0);
        echo.delay = 5000;
        echo.convolver.requestReload();
        // The second prepare has to put the new response fully in place. A fade from the old one,
        // with its echo at 0, would be heard in the first 5000 samples.
        echo.convolver.prepare (44100.0);

        const auto output = echo.feed (1.0f);
        EXPECT_LT (peakOf (output.first (5000)), 1.0e-6);
        EXPECT_NEAR (output[5000], normalisedGain, 1.0e-6);

        // Without the reset, the ones fed before would go on sounding for 5000 samples.
        echo.convolver.requestReset();
        EXPECT_EQ (peakOf (echo.feed (0.0f)), 0.0);
    }
}

TEST (ConvolverTest, ALongResponseSoundsWholeAtEveryDistanceAndInBlocksOfAnyLength)
{
    // Echoes in the head, in the tail after it and far into the tail, the last beyond two seconds.
    constexpr std::array<std::pair<int, float>, 6> echoes {
        { { 0, 0.5f }, { 3000, -0.25f }, { 32767, 0.75f }, { 32768, -0.5f }, { 61000, 0.25f }, { 99999, 1.0f } }
    };
    // The squares add up to 2.1875, so each echo is divided by about 1.479. The last one, 1.0, is
    // expected as roughly 0.0845.
    const auto energy = std::accumulate (echoes.begin(), echoes.end(), 0.0f,
                                         [] (float sum, const auto& echo) { return sum + echo.second * echo.second; });

    Convolver convolver (
        [&]
        {
            ImpulseResponse response { { 2, 100000 } };
            response.samples.clear();

            for (const auto& [delay, value] : echoes)
                for (int channel = 0; channel < 2; ++channel)
                    response.samples.setSample (channel, delay, value);

            return response;
        },
        2048);
    convolver.prepare (44100.0);

    juce::AudioBuffer<float> audio (2, 110000);
    audio.clear();
    audio.setSample (0, 0, 1.0f);
    audio.setSample (1, 0, 1.0f);

    // Lengths run 1, 38, 75 and so on up to 334, then wrap to 71, so block edges fall at ever
    // different places. The last block is cut to what is left.
    for (int start = 0, length = 1; start < audio.getNumSamples(); start += length, length = length % 300 + 37)
        convolver.process (Block (audio).getSubBlock (
            static_cast<size_t> (start), static_cast<size_t> (std::min (length, audio.getNumSamples() - start))));

    const auto output = channelOf (audio, 1);
    auto expected = std::vector<float> (output.size());

    for (const auto& [delay, value] : echoes)
        expected[static_cast<size_t> (delay)] = value * normalisedGain / std::sqrt (energy);

    // Also checks the silence between the echoes, and stops at the first wrong sample instead of
    // reporting thousands.
    for (size_t index = 0; index < output.size(); ++index)
        ASSERT_NEAR (output[index], expected[index], 1.0e-5) << index;
}

TEST (ConvolverTest, CrossfadesToANewResponseWithoutTouchingTheHeap)
{
    Echo echo;
    echo.convolver.prepare (44100.0);
    echo.sign = -1.0f;
    echo.convolver.requestReload();
    // Waits for the load, so that the fade starts with the first sample fed below.
    echo.convolver.finishPendingLoad();

    const AllocationCounter allocations;
    const auto output = echo.feed (1.0f);
    // Asking for a reload must not allocate on its own account either, so it comes before the
    // count is read.
    echo.convolver.requestReload();
    EXPECT_EQ (allocations.getCount(), 0);

    // The fade takes 2205 samples, 0.05 s. At 1102, its middle, the two opposite responses cancel,
    // and 2205 is the first sample of the new one alone.
    for (const auto& [index, expected] : { std::pair { 0u, 1.0f }, { 1102u, 0.0f }, { 2205u, -1.0f } })
        EXPECT_NEAR (output[index], expected * normalisedGain, 1.0e-5) << index;
}

TEST (ConvolverTest, SeveralPlayOnTheirOwnThreadsAndEachEndsOnItsLastRequest)
{
    const auto play = []
    {
        Echo echo;
        echo.convolver.prepare (44100.0);

        for (int i = 0; i <= 40; ++i)
        {
            // The last of the 41 requests alone turns the echo negative, which makes it
            // recognisable in the output.
            echo.sign = i < 40 ? 1.0f : -1.0f;
            echo.convolver.requestReload();
            echo.convolver.requestReset();
            EXPECT_LT (peakOf (echo.feed (1.0f)), normalisedGain + 1.0e-5);
        }

        // Plays on until the output settles at -0.125. If the last request were lost, this loop
        // would not end.
        while (echo.feed (1.0f).back() > 1.0e-5f - normalisedGain)
            std::this_thread::yield();
    };

    // The destructors join, so the test lasts until all three have finished.
    const std::jthread first (play), second (play), third (play);
}
} // namespace
} // namespace zevrin
