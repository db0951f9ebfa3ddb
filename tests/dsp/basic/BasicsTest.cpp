/*
 * Checks the small building blocks of the signal path against values worked out by hand: a delay
 * line, fades, a lookup table, an oscillator, a counter and a smoother. Most run at 44100 Hz
 * unless a test sets another rate, so times in seconds turn into the sample counts used below.
 */
#include "dsp/basic/CircularBuffer.h"
#include "dsp/basic/Curves.h"
#include "dsp/basic/Fades.h"
#include "dsp/basic/InterpolatedTable.h"
#include "dsp/basic/Modulators.h"
#include "support/AllocationCounter.h"
#include "support/Signals.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{
using testing::ElementsAre;

juce::AudioBuffer<float> constant (float value, int numSamples)
{
    juce::AudioBuffer<float> buffer (2, numSamples);
    Block (buffer).fill (value);
    return buffer;
}

TEST (CircularBufferTest, DelaysByItsLengthAndTakesANewOneOnlyBetweenBlocks)
{
    // 0.001 s at 44100 Hz is 44.1 samples, cut to 44. At 192000 Hz it is 192, the storage expected
    // below, which has to be available without a new allocation.
    CircularBufferMono line (0.001f, 44100.0f);
    EXPECT_EQ (line.getLength(), 44);

    const AllocationCounter allocations;
    line.setSampleRate (192000.0f);
    line.applyResize();
    line.setLengthSamples (3);
    line.applyResize();
    EXPECT_EQ (allocations.getCount(), 0);
    EXPECT_EQ (line.storageSize(), 192);

    // The new length waits for the next applyResize, so the loop still delays by 3: the inputs 1
    // to 5 come out as 0, 0, 0, 1, 2.
    line.setLengthSamples (1000); // as another thread might, in the middle of a block
    std::array samples { 1.0f, 2.0f, 3.0f, 4.0f, 5.0f };

    for (auto& sample : samples)
        line.exchange (sample);

    EXPECT_THAT (samples, ElementsAre (0, 0, 0, 1, 2));
}

TEST (CircularBufferTest, NoDelayStaysNoDelayAtAnotherRate)
{
    CircularBufferStereo line (0.005f, 44100.0f);
    line.setLengthSamples (0);
    // A rate change recomputes lengths given in seconds. Here it must not bring back the 240
    // samples that 0.005 s would be at 48000 Hz.
    line.setSampleRate (48000.0f);

    auto audio = constant (1.0f, 4);
    line.delaySamples (audio);
    EXPECT_THAT (channelOf (audio, 1), ElementsAre (1, 1, 1, 1));

    // Zero seconds is not the same as zero samples: it leaves a line of one sample, hence the
    // single 0 at the start.
    line.setLengthSeconds (0.0f);
    line.delaySamples (audio);
    EXPECT_THAT (channelOf (audio, 1), ElementsAre (0, 1, 1, 1));
}

TEST (FadesTest, FollowTheirCurvesAcrossBlocksAndEndInsideOne)
{
    QAFadeIn fadeIn (0.1f);
    QAFadeOut fadeOut (0.1f);
    QACrossFade crossFade (0.1f, FadeCurve::linear);
    fadeIn.start();
    fadeOut.start();
    crossFade.start();

    auto in = constant (1.0f, 4608), out = in, crossed = in, incoming = constant (3.0f, 512);
    // The fade of 4410 samples ends inside the ninth block, at offset 313, and the rest of that
    // block must already hold the final level.
    forEachChunk (in, 512, [&] (const Block& block) { fadeIn.processBuffer (block); });
    forEachChunk (out, 512, [&] (const Block& block) { fadeOut.processBuffer (block); });
    forEachChunk (crossed, 512, [&] (const Block& block) { crossFade.processBuffer (incoming, block); });

    for (const auto i : { 0, 1, 2000, 4409, 4410, 4607 })
    {
        // Progress divides by 4409, not 4410, so that the last sample of the fade, index 4409,
        // reaches exactly 1.
        const auto progress = std::min (1.0, i / 4409.0);
        // The fade out falls by 180 dB and is then exactly 0. Its tolerance scales with the value,
        // since a fixed one would hide errors near 1.0e-9.
        const auto falling = i < 4410 ? std::pow (10.0, -9.0 * progress) : 0.0;

        EXPECT_NEAR (in.getSample (1, i), progress, 1.0e-6) << i;
        EXPECT_NEAR (out.getSample (1, i), falling, falling * 1.0e-5) << i;
        EXPECT_NEAR (crossed.getSample (1, i), 1.0 + 2.0 * progress, 1.0e-6) << i;
    }

    EXPECT_FALSE (fadeIn.isRunning() || fadeOut.isRunning() || crossFade.isRunning());
}

TEST (FadesTest, ALowerRateEndsAFadeThatIsPastItsNewLength)
{
    QAFadeOut fade (0.1f);
    fade.setSampleRate (48000.0f);
    fade.start();

    auto audio = constant (1.0f, 4500);
    fade.processBuffer (audio);
    ASSERT_TRUE (fade.isRunning());

    // The fade has played 4500 of 4800 samples. At 44100 Hz its length is 4410, already passed, so
    // it must end here without waiting for another block.
    fade.setSampleRate (44100.0f);
    EXPECT_FALSE (fade.isRunning());
    // This time is little more than one sample, too short to have both a start and an end.
    EXPECT_THROW (QAFadeIn (0.00003f), std::range_error);
}

TEST (InterpolatedTableTest, InterpolatesInsideAndExtendsOrHoldsOutside)
{
    // Three points at 10, 12 and 14. Below the table both calls extend the first slope of 0.5, so
    // 8 gives -1; above it getValue follows the last slope to 5.5, while getValueClamped holds 4.
    InterpolatedTable table (10.0, 2.0, 3);
    std::ranges::copy (std::array { 0.0, 1.0, 4.0 }, table.getValues().begin());

    for (const auto& [x, extended, held] : { std::tuple { 8.0, -1.0, -1.0 },
                                             { 11.0, 0.5, 0.5 },
                                             { 13.0, 2.5, 2.5 },
                                             { 14.0, 4.0, 4.0 },
                                             { 15.0, 5.5, 4.0 } })
    {
        EXPECT_DOUBLE_EQ (table.getValue (x), extended) << x;
        EXPECT_DOUBLE_EQ (table.getValueClamped (x), held) << x;
    }
}

TEST (ModulatorsTest, KeepTheirTime)
{
    SineOscillator oscillator;
    // Set before the rate on purpose: the step must be recomputed to a quarter of a cycle per
    // sample, giving 0, 1, 0, -1.
    oscillator.setFrequency (12000.0);
    oscillator.setSampleRate (48000.0);

    for (const auto expected : { 0.0, 1.0, 0.0, -1.0, 0.0, 1.0 })
        EXPECT_NEAR (oscillator.next(), expected, 1.0e-6);

    MillisecondCounter counter;
    // 0.1 ms is 4.41 samples, so four ticks are false, and from the fifth on the result stays
    // true.
    counter.setTime (0.1f);

    for (const auto expected : { false, false, false, false, true, true })
        EXPECT_EQ (counter.tick(), expected);

    OnePoleSmoother smoother;
    smoother.setTarget (1.0f);

    // Takes 459 steps. The 460th, checked below, has covered nine tenths of the way to the target.
    for (int i = 1; i < 460; ++i)
        smoother.next();

    EXPECT_NEAR (smoother.next(), 0.9, 0.001);
    // The curve is geometric between 1 and 10, then lowered by 1: the square root of 10 minus 1 is
    // 2.1623. The shift is what allows an end at 0.
    EXPECT_NEAR (interpolateLogCurve (0.0, 9.0, 0.5), 2.1623, 1.0e-4);
}
} // namespace
} // namespace zevrin
