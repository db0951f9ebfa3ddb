/*
 * Plays single notes through the default sound of each library, effects included, and checks that
 * none comes within a decibel of full scale and that the amp's switch changes the average loudness
 * by no more than 4 dB. All notes of a test go through one rig, one after another.
 */
#include "instrument/ProcessorRig.h"
#include "plugin/Installation.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
constexpr int sustain = 24, lastKeyswitch = 34, lowestKey = 35, highestKey = 77;

struct HeadroomTest : testing::TestWithParam<const char*>
{
    HeadroomTest()
    {
        rig.processor.loadInstrument (GetParam());
        rig.processor.getLoader().waitUntilLoaded();
    }

    // The keyswitch is released before the note starts. The note ends at sample 9600, 0.2 s at
    // this rate, which leaves 0.1 s of the take for its release.
    ProcessorRig::Take play (int keyswitch, int key, int velocity)
    {
        rig.keyDown (keyswitch);
        rig.keyUp (keyswitch, 10);
        rig.keyDown (key, velocity, 20);
        rig.keyUp (key, 9600);
        return rig.render (0.3);
    }

    Installation installation;

    // The cabinets are half a decibel louder at this rate than at 44100 Hz.
    ProcessorRig rig { { .sampleRate = 48000.0, .isDry = false } };
};
} // namespace

TEST_P (HeadroomTest, TheDefaultSoundStaysADecibelUnderFullScale)
{
    for (auto keyswitch = sustain; keyswitch <= lastKeyswitch; ++keyswitch)
    {
        for (auto key = lowestKey; key <= highestKey; ++key)
        {
            // The top velocities of a sustain are accents; the loudest plain note lies just under them.
            for (const auto velocity : { 127, keyswitch == sustain ? 125 : 127 })
            {
                const auto take = play (keyswitch, key, velocity);
                EXPECT_LT (toDecibels (take.audio.getMagnitude (0, take.audio.getNumSamples())), -1.0)
                    << "keyswitch " << keyswitch << ", key " << key << ", velocity " << velocity;
            }
        }
    }
}

TEST_P (HeadroomTest, SwitchingTheAmpOffKeepsTheLoudnessWithinReach)
{
    const auto loudnessWithAmp = [this] (float amp)
    {
        rig.set (Param::ampEnabled, amp);
        // Half a second is rendered and thrown away, so the change of the switch itself is not
        // measured.
        rig.render (0.5);

        auto sum = 0.0;
        // Averages decibels, not powers, so each of the five keys counts equally however loud it
        // is.
        for (const auto key : { 40, 45, 50, 55, 60 })
            sum += toDecibels (rmsOf (play (sustain, key, 110).left())) / 5.0;
        return sum;
    };

    const auto withAmp = loudnessWithAmp (Param::on);
    // Without this lower bound, two nearly silent sounds would pass the comparison below.
    EXPECT_GT (withAmp, -28.0);
    EXPECT_NEAR (loudnessWithAmp (Param::off), withAmp, 4.0);
}

INSTANTIATE_TEST_SUITE_P (Libraries,
                          HeadroomTest,
                          testing::Values ("ZVRFg", "ZVRPk"),
                          [] (const auto& test) { return std::string (test.param); });

} // namespace zevrin
