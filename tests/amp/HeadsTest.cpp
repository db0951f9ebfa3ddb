/*
 * Checks the amp's heads, both through a whole AmpRig and as single stages fed by runThrough. The
 * rig tests mostly compare two levels from the same amp, so that the cabinet and the input level
 * cancel out. The stage tests use constant signals or sines, whose expected output can be worked
 * out by hand, and read the end of it, once the stage has settled.
 */
#include "AmpRig.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{
using namespace Param;

constexpr float vintage15 = 0, bass500 = 1, bassPro = 2;

// Works on its own copy of the audio in chunks of at most maxAmpChunk. The stage keeps its state,
// so a second call carries on where the first ended.
template <typename Stage>
Audio runThrough (Stage& stage, Audio audio)
{
    forEachChunk (audio, maxAmpChunk, [&] (const Block& chunk) { stage.process (chunk); });
    return audio;
}

TEST (HeadsTest, EachControlMovesTheLevelByItsFigure)
{
    // The decibels are the change from the head's untouched level at that frequency, not a level
    // in themselves. Sums show their parts: 66 off and 64 at 2.55 give -1.58 - 16.5. An ampType of
    // 7 expects the same 1.43 as bassPro.
    struct Case
    {
        float head;
        AmpSettings changes;
        double hertz, decibels;
    };

    // A shelf has half its gain at its frequency.
    const Case cases[] {
        { vintage15, { { vintage66Enabled, off } }, 1000, -1.58 },
        { vintage15, { { ampType, bass500 } }, 1000, 3.23 },
        { vintage15, { { ampType, bassPro } }, 1000, 1.43 },
        { vintage15, { { ampType, 7 } }, 1000, 1.43 },
        { vintage15, { { vintage66Volume, 2.55f } }, 1000, -16.5 },
        { vintage15, { { vintage66Volume, 0.05f } }, 1000, -66 },
        { vintage15, { { vintage66Volume, 10 } }, 4000, 6 + 3 },
        { vintage15, { { vintage66Bass, 10 } }, 280, 6 - 6 },
        { vintage15, { { vintage66Bass, 0 } }, 280, -6 },
        { vintage15, { { vintage66Treble, 10 } }, 500, 6 },
        { vintage15, { { vintage64Volume, 0 }, { vintage64Bass, 0 }, { vintage64Treble, 0 } }, 1000, 0 },
        { vintage15, { { vintage66Enabled, off }, { vintage64Volume, 2.55f } }, 1000, -1.58 - 16.5 },
        { vintage15, { { vintageUltraLow, on } }, 500, -9 + 0.05 },

        { bass500, { { bass500Gain, 6 } }, 1000, 1.2 },
        { bass500, { { bass500Master, 10 } }, 1000, 6 },
        { bass500, { { bass500Bass, 10 } }, 300, 7.5 - 9 },
        { bass500, { { bass500Bass, 0 } }, 300, -3 },
        { bass500, { { bass500Mid, 0 } }, 750, -12 },
        { bass500, { { bass500Mid, 10 } }, 750, 9 },
        { bass500, { { bass500Treble, 10 } }, 1000, 7.5 },
        { bass500, { { bass500UltraHigh, on } }, 2600, 4.5 },
        { bass500, { { bass500UltraLow, on } }, 600, -12 + 3 },
        { bass500, { { bass500GraphicEqGain, 20 } }, 40, 6 },
        { bass500, { { bass500GraphicEqGain + 8, -12 } }, 9000, -6 },
        { bass500, { { bass500GraphicEqGain + 4, 12 }, { bass500GraphicEqEnabled, off } }, 600, 0 },

        { bassPro, { { bassProMaster, 10 } }, 1000, 6 },
        { bassPro, { { bassProGain, 8 } }, 2000, 3.6 + 3 + 1.5 },
        { bassPro, { { bassProBass, 10 } }, 150, 6 - 8 },
        { bassPro, { { bassProMid, 10 } }, 900, 12 },
        { bassPro, { { bassProMid, 10 }, { bassProMidFrequency, 1 } }, 220, 12 - 3 },
        { bassPro, { { bassProMid, 0 }, { bassProMidFrequency, 9 } }, 2800, -12 },
        { bassPro, { { bassProTreble, 10 } }, 4000, 7.5 - 3 },
        { bassPro, { { bassProUltraHigh, on } }, 3000, 4.5 },
        { bassPro, { { bassProUltraLow, on } }, 600, -12 + 3 },
        { bassPro, { { bassProGraphicEqGain + 4, 12 } }, 600, 12 },
        { bassPro, { { bassProGraphicEqLevel, -5 } }, 600, -5 },
        { bassPro, { { bassProGraphicEqLevel, -5 }, { bassProGraphicEqEnabled, off } }, 600, 0 },
        { bassPro, { { bassProGraphicEqLevel, -5 }, { bassProCompression, on }, { bassProFxBypassed, on } }, 600, 0 },
        { bassPro, { { bassProCompression, on }, { bassProCompressionRatio, 0 } }, 600, 0 },
    };

    for (const auto& [head, changes, hertz, decibels] : cases)
    {
        AmpRig rig ({ { ampType, head } });
        // Measured on the same rig before the changes. The later measurement skips the first 0.7
        // s, which outlasts the 0.2 s that a switch of heads takes.
        const auto before = rig.levelAt (hertz);
        rig.set (changes);

        EXPECT_NEAR (rig.levelAt (hertz) - before, decibels, 0.1) << testing::PrintToString (changes);
    }
}

TEST (HeadsTest, ASwitchKeepsTheOldHeadForATenthOfASecondThenCrossfadesForAnother)
{
    QAAmpGain silent (0.1f, 0.0f), unity, doubled (0.1f, 2.0f);
    SwitchableNodes nodes;
    nodes.addNodes ({ &silent, &unity, &doubled });

    // At 44.1 kHz the wait and the crossfade take 4410 samples each. Sample 4410 is the first of
    // the crossfade, still with no weight on the new node. The run of 6615 ends 2205 samples in,
    // at one half, so the rest starts at 0.5 and reaches 1 at sample 2205. The second choice then
    // needs another 8820 samples and is done by 11025, before the last sample is read.
    nodes.select (1);
    const auto start = runThrough (nodes, inStereo (std::vector (6615, 1.0f)));
    EXPECT_EQ (start.getSample (1, 4410), 0.0f);
    EXPECT_GT (start.getSample (1, 4411), 0.0f);

    // Another choice in the middle of the crossfade waits its turn.
    nodes.select (2);
    const auto rest = runThrough (nodes, inStereo (std::vector (12000, 1.0f)));
    EXPECT_NEAR (rest.getSample (1, 0), 0.5f, 0.001f);
    EXPECT_EQ (rest.getSample (1, 2205), 1.0f);
    EXPECT_EQ (rest.getSample (1, 11999), 2.0f);
}

TEST (HeadsTest, TheBass500WaveshaperFollowsItsCurveAndItsLibrary)
{
    for (const auto& [knob, fingers, input, shaped, outputDb] : { std::tuple { 6.0f, true, 0.5f, 0.784, -6.0 },
                                                                  { 6.0f, false, -0.5f, -0.784, -6.0 },
                                                                  { 8.0f, true, 0.5f, 0.957125, -10.5 },
                                                                  { 10.0f, false, 1.0f / 3.0f, 17.0 / 9.0, -15.0 } })
    {
        BAMP_BA500::BA500VardoModel model;
        model.setKnob (knob);
        model.setFingerRange (fingers);

        // The input is constant, so the last sample is the curve's value times the output gain:
        // 0.784 at -6 dB gives about 0.393.
        const auto output = runThrough (model, inStereo (std::vector (22051, input)));
        EXPECT_NEAR (output.getSample (1, 22050), shaped * juce::Decibels::decibelsToGain (outputDb), 1.0e-5) << knob;
    }

    AmpRig rig ({ { ampType, bass500 }, { bass500Gain, 10 } });
    // So quiet a sine stays on the nearly straight start of the curve, where the two libraries
    // differ by 9.0 / 1.8, a factor of 5 or 13.98 dB.
    const auto fingered = rig.levelAt (200, 0.001);
    rig.amp.libraryChanged (false);
    EXPECT_NEAR (rig.levelAt (200, 0.001) - fingered, toDecibels (9.0 / 1.8), 0.15);
}

TEST (HeadsTest, TheBassProOverdriveClipsEachBandAtItsOwnLevel)
{
    for (const auto& [hertz, clipDb] :
         { std::pair { 55.0, -6.0 }, { 400.0, -6.0 }, { 2000.0, -6.0 }, { 10000.0, -4.5 } })
    {
        BAMP_SVT4::SVT4OverDrive overdrive;
        overdrive.setDrive (8.0f);

        const auto output = runThrough (overdrive, inStereo (makeSine (hertz, 44100, 44100, 0.7)));
        // The input peaks at 0.7, or -3.1 dB, so a peak near -6 dB shows that the band was held
        // down.
        EXPECT_NEAR (toDecibels (peakOf (channelOf (output, 1).last (8820))), clipDb, 0.3) << hertz;
    }
}

TEST (HeadsTest, TheBassProCompressorWorksAtFourToOneAndMakesUpForItInTheLongRun)
{
    BAMP_SVT4::SVT4Compressor compressor;
    compressor.setEnabled (true);

    const auto levelAfter = [&] (float decibels, size_t numSamples)
    {
        const auto input = inStereo (std::vector (numSamples, juce::Decibels::decibelsToGain (decibels)));
        return toDecibels (channelOf (runThrough (compressor, input), 1).back());
    };

    // The order matters, as the compressor keeps its state. Thirty seconds at -24 dB let the
    // make-up gain restore the level in full. The jump of 12 dB then comes out as 3 dB, giving
    // -21, because 3000 samples, or 68 ms, are too short for the make-up to follow.
    EXPECT_NEAR (levelAfter (-24.0f, 30 * 44100), -24.0, 0.1);
    EXPECT_NEAR (levelAfter (-12.0f, 3000), -24.0 + 12.0 / 4.0, 0.2);
}

TEST (HeadsTest, TheLimiterTurnsALoudSineDownToItsCeilingWithoutSquaringIt)
{
    AmpLimiter limiter;
    limiter.setEnabled (true);

    const auto output = runThrough (limiter, inStereo (makeSine (100, 44100, 44100, 4.0)));
    const auto settled = channelOf (output, 1).last (22050);
    EXPECT_NEAR (peakOf (settled), 0.89125, 1.0e-6);
    // Clipping would add a strong third harmonic: a square wave at this ceiling has about 0.38 at
    // 300 Hz.
    EXPECT_LT (amplitudeAt (settled, 300, 44100), 0.02);

    for (const auto& [head, switchIndex] : { std::pair { bass500, bass500Limiter }, { bassPro, bassProLimiter } })
    {
        AmpRig rig ({ { ampType, head }, { switchIndex, on } });
        // Without the limiter, doubling the amplitude could add up to 6 dB.
        EXPECT_NEAR (rig.levelAt (200, 2.0), rig.levelAt (200, 4.0), 0.1) << head;
    }
}
} // namespace
} // namespace zevrin
