/*
 * Plays impulses, sine bursts and constant levels through a rack with its echo on, and checks when
 * the repeats arrive, how loud they are and what the meters report. The helper rack starts with
 * the filters of its first two taps off, so the gaps between repeats are exactly silent and a
 * repeat can be found by looking for samples that are not zero. Tempo belongs to the running rack
 * and is set after construction, before the sound that should follow it. Tests that play twice on
 * one object rely on the taps still holding the earlier sound.
 */
#include "Rack.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{

/** The default taps without their filters. */
struct Echo : Rack
{
    explicit Echo (const Values& values = {}, double rateToUse = 44100.0)
        : Rack ({ { Param::echoToggle, Param::on } }, rateToUse)
    {
        for (int tap = 0; tap < 2; ++tap)
            set ({ { Param::tapLowCutEnabled + tap, Param::off }, { Param::tapHighCutEnabled + tap, Param::off } });

        // Applied last, so that a test can switch a filter back on.
        set (values);
    }
};

/** Where the channel is not silent, leaving out its first sample. */
std::vector<int> repeatsIn (const Audio& audio, int channel)
{
    // An impulse passes through dry at sample 0, hence the start at 1.
    std::vector<int> positions;

    for (int i = 1; i < audio.getNumSamples(); ++i)
        if (audio.getSample (channel, i) != 0.0f)
            positions.push_back (i);

    return positions;
}

} // namespace

TEST (Echo, RepeatsOnTheBeatWithTheRightSideLate)
{
    const auto output = Echo().run (impulse (50000));

    // A beat is 22050 samples, half a second at 120 BPM. The right side comes 308 samples, about 7
    // ms, later; that lateness is added once and does not grow with each repeat.
    EXPECT_EQ (repeatsIn (output, 0), (std::vector { 22050, 44100 }));
    EXPECT_EQ (repeatsIn (output, 1), (std::vector { 22358, 44408 }));
    EXPECT_EQ (output.getSample (0, 0), 1.0f);
    EXPECT_NEAR (output.getSample (0, 22050), 0.0629f, 0.0001f);
    EXPECT_NEAR (output.getSample (1, 44408), 0.0629f / 2, 0.0001f);
}

TEST (Echo, ALoneTapGetsTheWholeSendAndNoSpread)
{
    Echo echo ({ { Param::tapEnabled, Param::off },
                 { Param::tapPan + 1, 50.0f },
                 { Param::tapVolume + 1, -2.0f },
                 { Param::tapFeedback + 1, 200.0f } });
    const auto output = echo.run (impulse (50000));

    EXPECT_NEAR (output.getSample (0, 22050), 0.05f, 0.0001f);
    EXPECT_NEAR (output.getSample (1, 22050), 0.1f, 0.0001f);
    // The feedback of 200 is held to 95 %: 0.1 * 0.95 = 0.095, so the repeats still die away.
    EXPECT_NEAR (output.getSample (1, 44100), 0.095f, 0.0001f);
}

TEST (Echo, DelayFollowsTempoGridAndSlaps)
{
    // The tempo loses its fraction, so 120.9 gives half a second, and 450 counts as 300, a fifth
    // of a second. A beat unit of 8 doubles the delay; a unit of 0 leaves the shortest one, a
    // single sample.
    const std::tuple<double, int, Values, double, int> cases[] {
        { 120.9, 4, {}, 48000.0, 24000 },
        { 120.0, 8, {}, 44100.0, 44100 },
        { 450.0, 4, {}, 44100.0, 8820 },
        { 120.0, 0, {}, 44100.0, 1 },
        { 120.0, 4, { { Param::echoGrid, 15.0f }, { Param::tapSlaps, 2.0f } }, 44100.0, 33075 },
        { 120.0, 4, { { Param::echoGrid, 18.0f }, { Param::tapSlaps, 0.0f } }, 44100.0, 4134 },
        { 120.0, 4, { { Param::echoBpmSync, Param::off }, { Param::echoBpm, 240.0f } }, 44100.0, 11025 },
        { 0.0, 4, { { Param::echoGrid, 12.0f }, { Param::tapSlaps, 8.0f } }, 48000.0, 60 * 48000 },
    };

    for (const auto& [tempo, beatUnit, values, rate, expected] : cases)
    {
        Echo echo (values, rate);
        echo.setTempo (tempo, beatUnit);
        // The sound ends on the expected sample, so the comparison also proves that nothing was
        // heard earlier.
        EXPECT_EQ (repeatsIn (echo.run (impulse (expected + 1)), 0), std::vector { expected });
    }
}

TEST (Echo, OnlyAChangeOfWholeTempoEmptiesTheTaps)
{
    for (const auto& [tempo, survives] : { std::pair { 120.9, true }, { 121.0, false }, { 60.0, false } })
    {
        Echo echo;
        echo.run (impulse (30000));
        echo.setTempo (tempo, 4);
        // The impulse's second repeat, due at sample 44100, falls 14100 samples into this silent
        // run if the taps were kept.
        EXPECT_EQ (peakOf (channelOf (echo.run (constant (50000, 0.0f)), 0)) > 0.0, survives) << tempo;
    }
}

TEST (Echo, FiltersColourEveryRepeatAlike)
{
    for (const auto& [filter, hertz] :
         { std::pair { Param::tapLowCutEnabled, 120.0 }, { Param::tapHighCutEnabled, 12000.0 } })
    {
        Echo echo ({ { filter, Param::on } });
        auto burst = makeSine (hertz, 44100.0, 20000);
        // The burst is shorter than the delay of 22050, so it never overlaps its repeats, and
        // 66150 samples leave room for two of them.
        burst.resize (66150);
        const auto output = echo.run (stereo (burst));

        // At its cutoff the filter takes 3.01 dB off the plain repeat's -24.02 dB. The next repeat
        // is just 6.02 dB lower, which shows that the sound is not filtered again on each round.
        for (const auto& [start, expected] : { std::pair { 22050u, -27.03 }, { 44100u, -33.05 } })
            EXPECT_NEAR (toDecibels (amplitudeAt (channelOf (output, 0).subspan (start, 20000), hertz, 44100.0)),
                         expected, 0.1);
    }
}

TEST (Echo, ALockedSendKeepsItsLevel)
{
    Echo echo;
    echo.getEcho().setSendLocked (true);
    echo.set ({ { Param::echoSend, 0.0f } });
    EXPECT_NEAR (echo.run (impulse (22051)).getSample (0, 22050), 0.0629f, 0.0001f);
}

TEST (Echo, MetersTheLevelOfEitherPolarity)
{
    for (const auto sign : { 1.0f, -1.0f })
    {
        // At equal sends the echo and its send to the reverb are one signal; the two default taps share it.
        Echo echo ({ { Param::echoSend, 0.0f }, { Param::echoReverbSend, 0.0f } });
        // A beat unit of 0 shortens the delay to one sample, so the echoes fall within the one
        // frame played.
        echo.setTempo (120.0, 0);
        auto& display = echo.getEcho().getDisplay();
        display.isOn = true;
        const auto output = echo.playFrame (QADelayV1::Display::framesPerSecond, sign * 0.5f);

        // A failed ASSERT_GT leaves this lambda but not the test, so the other channel is still
        // checked.
        const auto check = [&] (int channel, QAWaveHistory& input, QAWaveSend& sent, QAWaveHistory& reverbSend)
        {
            const auto echoDb = addedPeakDb (output, channel, sign * 0.5f);
            ASSERT_GT (echoDb, -40.0f) << "the echoes begin within the frame";
            EXPECT_NEAR (input.readNext(), -6.02f, 0.01f) << sign;

            const auto [levelDb, sendDb] = sent.readNext();
            EXPECT_NEAR (levelDb, echoDb, 0.01f) << sign;
            EXPECT_NEAR (sendDb, -6.02f, 0.01f) << sign;
            EXPECT_NEAR (reverbSend.readNext(), echoDb, 0.01f) << sign;
        };

        check (0, display.input.left, display.output.left, display.reverbSend.left);
        check (1, display.input.right, display.output.right, display.reverbSend.right);
    }
}

TEST (Echo, HandsOutItsFreeTapsInOrder)
{
    Echo echo ({ { Param::tapActivated, Param::off } });

    // Tap 1 is already active and gets skipped; once six are in use the answer is noTap.
    for (const auto expected : { 0, 2, 3, 4, 5, QADelayV1::noTap })
        EXPECT_EQ (echo.getEcho().activateFirstFreeTap(), expected);
}

} // namespace zevrin
