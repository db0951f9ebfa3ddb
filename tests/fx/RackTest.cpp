/*
 * Exercises the whole rack with its effects on, using noise and random settings instead of
 * measuring a single effect. The tests check that a bypassed rack returns its input exactly, that
 * block size and unusable values change nothing, that the output stays finite, that playing
 * allocates no memory, and that other threads may set and read parameters meanwhile. Random
 * choices start from fixed seeds, so a failing single-threaded test fails again at the same round.
 */
#include "Rack.h"
#include "core/params/ParameterTable.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <thread>

namespace zevrin
{
namespace
{

const Values everythingOn { { Param::compToggle, Param::on },
                            { Param::eqToggle, Param::on },
                            { Param::echoToggle, Param::on },
                            { Param::reverbToggle, Param::on } };

const ParamInfo& randomParameter (juce::Random& random)
{
    // The end of a juce::Range is left out of the draw, so the 1 is what makes reverbSend
    // reachable.
    return getParameterTable()[static_cast<size_t> (random.nextInt ({ Param::fxRunning, Param::reverbSend + 1 }))];
}

/** Often an end of the range, where trouble is. */
float randomValue (const ParamInfo& info, juce::Random& random)
{
    // Toggles are on three times out of four, which keeps most of the effects playing.
    if (info.range.kind == ParamInfo::Kind::toggle)
        return Param::fromBool (random.nextInt (4) != 0);

    // The factor runs from -0.2 to 1.2, so a range of 0 to 10 yields -2 to 12. About two values in
    // seven lie outside and rely on setParameter to limit them.
    return juce::jmap (random.nextFloat() * 1.4f - 0.2f, info.range.minimum, info.range.maximum);
}

Audio noise (int numSamples)
{
    // The same seed on each call gives the same samples, which the comparisons between two racks
    // depend on.
    juce::Random random (1);
    std::vector<float> samples (static_cast<size_t> (numSamples));
    std::ranges::generate (samples, [&] { return random.nextFloat() * 2.0f - 1.0f; });
    return stereo (samples);
}

} // namespace

TEST (Rack, BypassedOrEmptyItLeavesTheSignalAlone)
{
    Rack bypassed (everythingOn), empty;
    bypassed.run (noise (1000));
    bypassed.set ({ { Param::fxRunning, Param::off } });
    bypassed.run (noise (3000));
    // 3000 samples after the bypass, the equaliser may still be crossfading, so its bands change
    // in the middle of that.
    bypassed.set ({ { Param::eqEnabled + 1, Param::off }, { Param::eqEnabled, Param::off } });
    bypassed.run (noise (4000));
    EXPECT_FALSE (bypassed.isActive());

    const auto input = noise (1300);

    for (auto* rack : { &bypassed, &empty })
        EXPECT_TRUE (std::ranges::equal (channelOf (rack->run (input), 1), channelOf (input, 1)));
}

TEST (Rack, BlockSizeAndNonFiniteValuesDoNotChangeTheSound)
{
    Rack whole (everythingOn), pieces (everythingOn);

    // Each parameter is sent a NaN and an infinity; the comparison holds if neither replaces the
    // value already set.
    for (int index = 0; index < Param::count; ++index)
        pieces.set ({ { index, std::nanf ("") }, { index, std::numeric_limits<float>::infinity() } });

    const auto expected = whole.run (noise (30000));
    auto audio = noise (30000);

    // 75 divides 30000 evenly, so the last block ends exactly at the end of the buffer.
    for (size_t start = 0; start < 30000; start += 75)
        pieces.processBlock (juce::dsp::AudioBlock<float> (audio).getSubBlock (start, 75));

    for (int i = 0; i < audio.getNumSamples(); ++i)
        ASSERT_NEAR (audio.getSample (1, i), expected.getSample (1, i), 1.0e-5f) << i;
}

TEST (Rack, RandomSettingsStayFiniteAndSilenceReturns)
{
    juce::Random random (7);
    const auto loud = noise (700);

    for (const auto rate : { 44100.0, 48000.0 })
    {
        Rack rack (everythingOn, rate);

        for (int round = 0; round < 1500; ++round)
        {
            const auto& info = randomParameter (random);
            rack.setParameter (info.index, randomValue (info, random));

            // A draw below noBand is raised to it, which lifts the solo again.
            if (round % 40 == 0)
                rack.getEqualiser().setSoloBand (std::max (random.nextInt ({ -8, 8 }), QAEQV1::noBand));

            ASSERT_TRUE (isFinite (channelOf (rack.run (loud), 1))) << "round " << round << ", " << info.shortName;
        }

        // The echo can be set to delays of up to a minute, far longer than the silence of eight to
        // nine seconds that follows.
        rack.set ({ { Param::echoToggle, Param::off } });
        EXPECT_LT (peakOf (channelOf (rack.run (constant (400000, 0.0f)), 1).last (1000)), 1.0e-6);
    }
}

TEST (Rack, AutomationAndTempoChangesNeverTouchTheHeap)
{
    Rack rack (everythingOn);
    rack.getEqualiser().setAnalysisOn (true);
    rack.getCompressor().getDisplay().isOn = rack.getEcho().getDisplay().isOn = rack.getReverb().getDisplay().isOn =
        true;

    juce::Random random (3);
    const auto input = noise (256);
    auto audio = input;
    // Whatever needs memory is created above this line, since allocations are counted from here
    // on.
    const AllocationCounter allocations;

    for (int round = 0; round < 4000; ++round)
    {
        // The equaliser's other settings are included because the audio thread builds their filters.
        if (const auto& info = randomParameter (random); info.automatable || info.index < Param::echoToggle)
            rack.setParameter (info.index, randomValue (info, random));

        rack.setTempo (random.nextInt (300), 4);
        // Passing true reuses the buffer's memory. For the same reason processBlock is called
        // directly: run takes and returns its own copy of the audio.
        audio.makeCopyOf (input, true);
        rack.processBlock (audio);
    }

    EXPECT_EQ (allocations.getCount(), 0);
}

TEST (Rack, SeveralThreadsMaySetAndReadWhileItPlays)
{
    Rack rack (everythingOn);
    rack.getEqualiser().setAnalysisOn (true);
    // One for each thread; the main thread plays until both have counted themselves out.
    std::atomic<int> numBusy { 2 };

    const auto fiddle = [&] (int seed)
    {
        juce::Random random (seed);
        std::vector<float> points (2 * SpectrumAnalyser::pointCount);

        for (int round = 0; round < 1000; ++round)
        {
            const auto& info = randomParameter (random);
            rack.setParameter (info.index, randomValue (info, random));
            rack.getEqualiser().readSpectra (points, points);
            rack.getEqualiser().getBandMagnitude (round % Param::numEqBands, 3.0f);

            // Restores run from both threads, so they also overlap with each other and with single
            // settings.
            if (round % 250 == 0)
                rack.restore ({ { Param::eqGain, 3.0f } });
        }

        --numBusy;
    };

    // Declared after everything the threads refer to, so they are joined before it is destroyed,
    // even when the assertion below ends the test early.
    const std::jthread first (fiddle, 1), second (fiddle, 2);
    const auto input = noise (128);

    while (numBusy > 0)
        ASSERT_TRUE (isFinite (channelOf (rack.run (input), 0)));
}

} // namespace zevrin
