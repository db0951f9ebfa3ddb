#include "dsp/convolution/Convolver.h"

#include "support/AllocationCounter.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <thread>

namespace zevrin
{
namespace
{
constexpr float normalisedGain = 0.125f;

/** A convolver whose response is a single echo. */
struct Echo
{
    explicit Echo (int headSize = 0) : convolver ([this] { return makeResponse(); }, headSize) {}

    ImpulseResponse makeResponse() const
    {
        ImpulseResponse response { { 1, 6000 } };
        response.samples.clear();
        response.samples.setSample (0, delay, sign);
        return response;
    }

    Samples feed (float value)
    {
        Block (audio).fill (value);
        convolver.process (audio);
        return channelOf (audio, 1);
    }

    std::atomic<int> delay { 0 };
    std::atomic<float> sign { 1.0f };
    juce::AudioBuffer<float> audio { 2, 8000 };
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
        echo.convolver.prepare (44100.0);

        const auto output = echo.feed (1.0f);
        EXPECT_LT (peakOf (output.first (5000)), 1.0e-6);
        EXPECT_NEAR (output[5000], normalisedGain, 1.0e-6);

        echo.convolver.requestReset();
        EXPECT_EQ (peakOf (echo.feed (0.0f)), 0.0);
    }
}

TEST (ConvolverTest, CrossfadesToANewResponseWithoutTouchingTheHeap)
{
    Echo echo;
    echo.convolver.prepare (44100.0);
    echo.sign = -1.0f;
    echo.convolver.requestReload();
    echo.convolver.finishPendingLoad();

    const AllocationCounter allocations;
    const auto output = echo.feed (1.0f);
    echo.convolver.requestReload();
    EXPECT_EQ (allocations.getCount(), 0);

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
            echo.sign = i < 40 ? 1.0f : -1.0f;
            echo.convolver.requestReload();
            echo.convolver.requestReset();
            EXPECT_LT (peakOf (echo.feed (1.0f)), normalisedGain + 1.0e-5);
        }

        while (echo.feed (1.0f).back() > 1.0e-5f - normalisedGain)
            std::this_thread::yield();
    };

    const std::jthread first (play), second (play), third (play);
}
} // namespace
} // namespace zevrin
