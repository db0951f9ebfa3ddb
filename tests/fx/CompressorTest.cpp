/*
 * Measures the gain that a rack with its compressor switched on applies to known signals. The
 * helper plays a constant level and divides the last output sample by the input, which gives the
 * gain at that moment. The compressor keeps its state between runs, so consecutive calls on one
 * object act as one continuous sound. One test leaves the rack out and examines the curve's gain
 * table directly; the last reads the display's histories.
 */
#include "Rack.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{

struct Compressor : Rack
{
    explicit Compressor (const Values& values = {}) : Rack (values) { setParameter (Param::compToggle, Param::on); }

    /** The gain in decibels at the end of a stretch of constant magnitude. */
    double gainAfter (float inputDb, int numSamples)
    {
        // The input is negative and the right channel is read, so a detector that missed negative
        // samples, or an unprocessed right channel, would show.
        const auto magnitude = juce::Decibels::decibelsToGain (inputDb);
        return toDecibels (run (constant (numSamples, -magnitude)).getSample (1, numSamples - 1) / -magnitude);
    }
};

} // namespace

TEST (Compressor, SettlesOnItsTransferCurve)
{
    const std::pair soft { Param::compSoftKnee, Param::on };
    // The defaults act as a threshold of -18 dB at a ratio of 2: an input of -6 dB is 12 dB over
    // and loses 6 dB. Above 0 dB the reduction grows no further. Ratio 8 with 10 dB of makeup
    // turns -2 dB into -16 * 7 / 8 + 10 = -4 dB.
    const std::tuple<Values, float, double> cases[] {
        { {}, -24.0f, 0.0 },
        { {}, -6.0f, -6.0 },
        { {}, 0.0f, -9.0 },
        { {}, 12.0f, -9.0 },
        { { { Param::compRmsDetection, Param::on } }, -6.0f, -6.0 },
        { { { Param::compRatio, 8.0f }, { Param::compMakeupGain, 10.0f } }, -2.0f, -4.0 },
        { { { Param::compRatio, 0.0f } }, 0.0f, 0.0 },
        { { { Param::compThreshold, -0.03f } }, 0.0f, 0.0 },
        { { soft }, -18.0f, -0.94 },
        { { soft, { Param::compThreshold, -10.0f } }, 0.0f, -5.0 },
        { { soft, { Param::compThreshold, -50.0f } }, -30.0f, -10.0 },
    };

    for (const auto& [values, inputDb, expected] : cases)
        EXPECT_NEAR (Compressor (values).gainAfter (inputDb, 22050), expected, 0.05) << "at " << inputDb << " dB";

    EXPECT_NEAR (Compressor().gainAt (100.0, juce::Decibels::decibelsToGain (-6.0)), -5.64, 0.1);
}

TEST (Compressor, EveryCurveFallsSmoothlyToItsEndPoint)
{
    std::vector<double> gains (CompressorCurve::tableSize);

    for (const auto knee : { 0.0f, 0.5f })
        for (const auto threshold : { -59.9f, -50.0f, -18.0f, -15.0f, -3.0f, -0.02f, 0.0f })
        {
            CompressorCurve (threshold, 8.0f, knee).buildGainTable (gains);
            // The last entry belongs to an input of 0 dB: a threshold of -50 dB gives -43.75 dB.
            EXPECT_NEAR (toDecibels (gains.back()), threshold * 7 / 8, 0.01) << threshold;

            // Each step may lie between -0.055 and 0.005 dB, which rules out a jump at the knee.
            for (size_t i = 1; i < gains.size(); ++i)
                ASSERT_NEAR (toDecibels (gains[i] / gains[i - 1]), -0.025, 0.03) << threshold << ", entry " << i;
        }
}

TEST (Compressor, AttacksAndReleasesAtItsTimes)
{
    // The smoother is within 11 % of a step after 4 attack times or 2.5 release times.
    Compressor compressor ({ { Param::compAttack, 50.0f }, { Param::compRelease, 200.0f } });
    const auto depth = 1.0 - juce::Decibels::decibelsToGain (-9.0);

    // 8820 samples are 200 ms, or four attack times: 1 - 0.645 * 0.889 = 0.426, about -7.4 dB.
    EXPECT_NEAR (compressor.gainAfter (0.0f, 8820), toDecibels (1.0 - depth * 0.889), 0.05);
    // Another second completes the reduction, so that the release starts from the full depth.
    compressor.gainAfter (0.0f, 44100);
    EXPECT_NEAR (compressor.gainAfter (-40.0f, 22050), toDecibels (1.0 - depth * 0.111), 0.05);
}

TEST (Compressor, AutomaticReleaseLetsGoOfPeaksButHoldsSteadySound)
{
    const auto gainAfterBurst = [] (int length)
    {
        Compressor compressor ({ { Param::compAutoRelease, Param::on }, { Param::compAttack, 0.1f } });
        compressor.gainAfter (0.0f, length);
        return compressor.gainAfter (-40.0f, 4410);
    };

    // Both bursts outlast the 0.1 ms attack, the short one by nine times, so the difference lies
    // in the release.
    EXPECT_LT (gainAfterBurst (22050), -8.0);
    EXPECT_GT (gainAfterBurst (40), -5.0);
}

TEST (Compressor, AutomaticGainMakesUpWithoutPassingFullScale)
{
    Compressor compressor ({ { Param::compAutoGain, Param::on } });
    EXPECT_NEAR (compressor.gainAfter (-40.0f, 100), 3.5, 0.05);
    EXPECT_LE (peakOf (channelOf (compressor.run (stereo (makeSine (80.0, 44100.0, 22050, 2.0))), 0)), 1.0001);
}

TEST (Compressor, MetersTheLevelOfEitherPolarityOnlyWhileItsPageShows)
{
    Compressor compressor;
    auto& display = compressor.getCompressor().getDisplay();
    compressor.gainAfter (-6.0f, 22050);
    EXPECT_EQ (display.gainReduction.getNumAvailable(), 0);

    // One display frame each, at a level that the compressor has settled on.
    display.isOn = true;

    for (const auto sign : { 1.0f, -1.0f })
    {
        compressor.run (constant (588, sign * juce::Decibels::decibelsToGain (-6.0f)));
        EXPECT_NEAR (display.input.left.readNext(), -6.0f, 0.05f) << sign;
        EXPECT_NEAR (display.input.right.readNext(), -6.0f, 0.05f) << sign;
        EXPECT_NEAR (display.gainReduction.readNext(), -6.0f, 0.05f) << sign;
        EXPECT_NEAR (display.output.left.readNext(), -12.0f, 0.05f) << sign;
        EXPECT_NEAR (display.output.right.readNext(), -12.0f, 0.05f) << sign;
    }
}

} // namespace zevrin
