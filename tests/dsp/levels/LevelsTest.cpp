/*
 * Checks the rings that carry level frames to a reader and the envelopes that smooth gains.
 * Samples are collected into one pending frame, a push moves it into the ring, and readNext takes
 * the oldest or, when none is left, returns the floor given at construction. The envelope tests
 * compare single steps with known coefficients.
 */
#include "dsp/levels/EnvelopeDetectors.h"
#include "dsp/levels/LevelRings.h"

#include <gtest/gtest.h>

#include <vector>

namespace zevrin
{

TEST (LevelRings, AFullRingCarriesItsPeakIntoTheNextFrameThatFits)
{
    QAWaveHistory history (50.0f, -70.0f);
    EXPECT_EQ (history.readNext(), -70.0f);

    // The ring holds three frames, so the fourth peak, 0.5, stays pending. The peak is signed:
    // -1.0 leaves its frame at the floor of -70.
    for (const auto sample : { 1.0f, -1.0f, 0.1f, 0.5f })
    {
        history.feed (sample);
        history.pushPeak();
    }

    EXPECT_EQ (history.getNumAvailable(), 3);
    EXPECT_NEAR (history.readNext(), 0.0f, 0.01f);

    // One frame was read, so this push fits. The pending 0.5 outweighs 0.01 and arrives as -6.02
    // dB.
    history.feed (0.01f);
    history.pushPeak();

    for (const auto expected : { -70.0f, -20.0f, -6.02f })
        EXPECT_NEAR (history.readNext(), expected, 0.01f);

    // This frame is in the ring when clear runs, and has to be gone afterwards.
    history.pushPeak();
    history.clear();
    EXPECT_EQ (history.getNumAvailable(), 0);
}

TEST (LevelRings, FramesRunAcrossBlocks)
{
    // 50 frames per second at 44100 Hz make 882 samples per frame. The dips sit on the last sample
    // of the first frame and the first of the second, so a boundary off by one would mix them up.
    std::vector<float> gains (1764, 1.0f);
    gains[881] = 0.5f;
    gains[882] = 0.1f;

    QAGRHistory history (50.0f);
    // 512 samples do not fill a frame, and the count must go on in the next call. A frame keeps
    // its lowest gain.
    history.measure (std::span (gains).first (512));
    EXPECT_EQ (history.getNumAvailable(), 0);

    history.measure (std::span (gains).subspan (512));
    EXPECT_EQ (history.getNumAvailable(), 2);
    EXPECT_NEAR (history.readNext(), -6.02f, 0.01f);
    EXPECT_NEAR (history.readNext(), -20.0f, 0.01f);
}

TEST (LevelRings, ASendRemembersTheGainOfItsPeak)
{
    QAWaveSend send (50.0f, -200.0f);
    send.feed (0.5f, 0.25f);
    // The sample is quieter than 0.5, so its gain of 0.9 is ignored and the frame keeps 0.25,
    // which is -12.04 dB.
    send.feed (0.4f, 0.9f);
    send.pushLevels();
    // Nothing was fed since the last push: the frame reads -100 dB at unchanged gain. That differs
    // from an empty ring, which gives -200 for both.
    send.pushLevels();

    for (const auto expected : { SendLevel { -6.02f, -12.04f }, { -100.0f, 0.0f }, { -200.0f, -200.0f } })
    {
        const auto frame = send.readNext();
        EXPECT_NEAR (frame.levelDb, expected.levelDb, 0.01f);
        EXPECT_NEAR (frame.sendDb, expected.sendDb, 0.01f);
    }
}

TEST (EnvelopeDetectors, TimesBecomeCoefficientsAtTheCurrentRate)
{
    EnvelopeDetectorV1 detector;
    // Both coefficients fit 1 - exp (-2.2 / n), where n is 44.1 and then 48 samples, one
    // millisecond at each rate.
    EXPECT_NEAR (detector.getCoefficient(), 0.0486627, 1.0e-7);
    detector.setSampleRate (48000.0);
    EXPECT_NEAR (detector.getCoefficient(), 0.0447989, 1.0e-7);

    CfAttRelEnvelope smoother;
    smoother.setAttackTime (5.0);
    smoother.setReleaseTime (200.0);
    // The result stays close to the first argument and moves a little towards the second. Falling
    // gain uses the attack time, rising gain the much longer release time, hence the far smaller
    // step below.
    EXPECT_NEAR (smoother.smoothGain (1.0, 0.0), 1.0 - 0.0024912, 1.0e-7);
    EXPECT_NEAR (smoother.smoothGain (0.0, 1.0), 0.0000998, 1.0e-7);
}

TEST (EnvelopeDetectors, AutomaticGainNeverLiftsTheInputPastFullScale)
{
    // With so large a value the envelope barely moves by itself, so what changes below comes from
    // the limit at full scale.
    AutoGainEnvelope envelope (44100.0, 1.0e12);
    envelope.setOffset (-1.0);
    EXPECT_NEAR (envelope.track (-6.0, 0.0), 0.0, 1.0e-6);
    // An input of 6 dB allows at most -6 dB of gain, and that applies at once. The next line shows
    // that it is not undone as soon as the input drops.
    EXPECT_NEAR (envelope.track (6.0, 0.0), -6.0, 1.0e-6);
    EXPECT_NEAR (envelope.track (-6.0, 0.0), -6.0, 1.0e-6);
}

} // namespace zevrin
