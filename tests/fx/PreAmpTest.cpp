/*
 * Runs sines and an impulse through a preamp at 48 kHz and measures each channel, or the sum and
 * difference of the two. Each call builds a new preamp from a fake parameter list, so no state
 * passes from one measurement to the next.
 */
#include "fx/PreAmp.h"
#include "Rack.h"
#include "support/FakeProcessor.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{

/** The settled response to a signal, with the tone and the sound mode given and both volumes at 0.8. */
Audio throughPreAmp (Audio audio, float tone, float soundMode)
{
    FakeParameterList parameters;
    parameters.setParameter (Param::tone, tone);
    parameters.setParameter (Param::soundMode, soundMode);

    PreAmp preAmp (parameters);
    preAmp.setSampleRate (48000.0);
    // The silence gives the settings 83 ms to settle before the sound that is measured.
    auto silence = constant (4000, 0.0f);
    preAmp.process (silence);
    preAmp.process (audio);
    return audio;
}

} // namespace

TEST (PreAmp, ToneFiltersTheLeftChannelIntoBothUnlessFullyOpen)
{
    for (const auto& [tone, hertz] : { std::pair { 0.0f, 680.0 }, { 5.0f, 3095.0 }, { 10.0f, 20000.0 } })
    {
        auto input = stereo (makeSine (hertz, 48000.0, 9600));
        // With the right channel emptied, anything heard there has come from the left.
        input.clear (1, 0, input.getNumSamples());
        const auto output = throughPreAmp (input, tone, 1.0f);
        const auto isOpen = tone == 10.0f;

        // Each frequency with a closed tone control is that setting's cutoff: 0.8 lowered by 3 dB
        // is 0.566. Fully open, the left keeps 0.8 and the right stays silent.
        EXPECT_NEAR (amplitudeAt (channelOf (output, 0), hertz, 48000.0), isOpen ? 0.8 : 0.566, 0.005) << tone;
        EXPECT_NEAR (amplitudeAt (channelOf (output, 1), hertz, 48000.0), isOpen ? 0.0 : 0.566, 0.005) << tone;
    }
}

TEST (PreAmp, StereoModeAddsALateBrightSideThatCancelsInMono)
{
    const auto midAndSide = [] (const Audio& audio)
    {
        std::vector<float> mid, side;

        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            mid.push_back ((audio.getSample (1, i) + audio.getSample (0, i)) / 2);
            side.push_back ((audio.getSample (1, i) - audio.getSample (0, i)) / 2);
        }

        return std::pair (mid, side);
    };

    for (const auto& [hertz, sideDb] : { std::pair { 300.0, -3.01 }, { 20000.0, 6.0 } })
    {
        const auto [mid, side] = midAndSide (throughPreAmp (stereo (makeSine (hertz, 48000.0, 9600)), 10.0f, 0.0f));
        // The side is added to one channel and taken from the other, so the mid keeps its plain
        // 0.8.
        EXPECT_NEAR (amplitudeAt (mid, hertz, 48000.0), 0.8, 0.005);
        EXPECT_NEAR (toDecibels (amplitudeAt (side, hertz, 48000.0) / (0.8 * 0.8 * 0.3)), sideDb, 0.1);
    }

    const auto side = midAndSide (throughPreAmp (impulse (200), 10.0f, 0.0f)).second;
    // 96 samples are 2 ms. Without any side signal the search would end at 200 and fail.
    EXPECT_EQ (std::ranges::find_if (side, [] (float sample) { return sample != 0.0f; }) - side.begin(), 96);
}

} // namespace zevrin
