/*
 * Plays noise, sines and constant signals through a whole amp and compares the output with worked
 * figures, with another rig or with silence. Settings given to AmpRig's constructor are in place
 * before prepare, while a later set reaches an amp already prepared, so its effect may arrive
 * gradually. The rig keeps its state between plays, which the tests of tails, fades and meters
 * rely on.
 */
#include "AmpRig.h"
#include "core/params/ParameterTable.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <thread>

namespace zevrin
{
namespace
{
using namespace Param;
using enum AmpChannel;

Audio makeNoise (int numSamples, float amplitude = 0.25f)
{
    // The fixed seed gives the same noise for the same length and amplitude, so tests call this
    // again instead of keeping a copy.
    juce::Random random (1);
    Audio audio (2, numSamples);

    for (const auto channel : { 0u, 1u })
        for (auto& sample : samplesOf (audio, channel))
            sample = amplitude * (2.0f * random.nextFloat() - 1.0f);

    return audio;
}

void setAtRandom (QABassAmpModule& amp, juce::Random& random)
{
    const auto index = random.nextInt ({ QABassAmpModule::firstParameter, QABassAmpModule::lastParameter + 1 });
    // The factor below runs from -0.3 to 1.3, so about 0.3 / 1.6, or 19%, of the draws fall beyond
    // each end.
    const auto& range = getParameterTable()[static_cast<size_t> (index)].range;

    // A little past either end, so that the extremes come up often.
    amp.setParameter (index, std::lerp (range.minimum, range.maximum, 1.6f * random.nextFloat() - 0.3f));
    amp.setChannelActive (static_cast<AmpChannel> (random.nextInt (numCabChannels)), random.nextBool());
    amp.libraryChanged (random.nextBool());
}

TEST (AmpModuleTest, TheDiCarriesTheDrySignalThroughTheMixer)
{
    struct Case
    {
        AmpSettings settings;
        float left, right;
        int delay = 0;
        double rate = 44100.0;
    };

    // By default the DI halves the signal, and a pan of -50 halves the right side again to 0.25.
    // Delays are cut to whole samples: 5 ms at 44.1 kHz is 220.5 and gives 220, while 0.01 ms at
    // 48 kHz is 0.48 and gives none. With the amp off, the master gain of 0 must not apply.
    const Case cases[] { { {}, 0.5f, 0.5f },
                         { { { cabDiGain, 1 } }, 1, 1 },
                         { { { ampEnabled, off }, { cabMasterGain, 0 } }, 1, 1 },
                         { { { cabDiInverted, on } }, -0.5f, -0.5f },
                         { { { cabMasterPan, -50 } }, 0.5f, 0.25f },
                         { { { cabMasterGain, 9 }, { cabDiGain, NAN } }, 1, 1 },
                         { { { cabDiDelay, 5 } }, 0.5f, 0.5f, 220 },
                         { { { cabDiDelay, 5 } }, 0.5f, 0.5f, 240, 48000.0 },
                         { { { cabDiDelay, 0.01f } }, 0.5f, 0.5f, 0, 48000.0 } };

    for (const auto& [settings, left, right, delay, rate] : cases)
    {
        const auto input = makeNoise (1300), output = AmpRig (settings, { di }, rate).play (input);

        Audio expected (2, 1300);
        expected.clear();
        expected.addFrom (0, delay, input, 0, 0, 1300 - delay, left);
        expected.addFrom (1, delay, input, 1, 0, 1300 - delay, right);

        for (const auto channel : { 0, 1 })
            EXPECT_EQ (largestDifference (channelOf (output, channel), channelOf (expected, channel)), 0.0)
                << testing::PrintToString (settings);
    }
}

TEST (AmpModuleTest, EqualMicrophonesCancelWhenOneIsInvertedAndLeaveTheRoomNothing)
{
    AmpRig rig ({ { cabType, 2 }, { cabMic2Type, 0 }, { cabMic2Inverted, on } }, { mic1, mic2, room });
    EXPECT_LT (peakOf (channelOf (rig.play (makeNoise (20000)), 0)), 1.0e-5);

    // Mic 2 panned hard left keeps its level there and still cancels mic 1, while the right side
    // loses it and hears mic 1. The room is moved off the left, and the first 10000 samples are
    // left for the change.
    rig.set ({ { cabMic2Pan, -100 }, { cabRoomPan, 100 } });
    const auto output = rig.play (makeNoise (20000));
    EXPECT_LT (peakOf (channelOf (output, 0).last (10000)), 1.0e-5);
    EXPECT_GT (peakOf (channelOf (output, 1).last (10000)), 0.01);
}

TEST (AmpModuleTest, TheRoomRingsOnAfterTheCabinet)
{
    const auto tailOf = [] (std::initializer_list<AmpChannel> channels)
    {
        AmpRig rig ({}, channels);
        rig.play (rig.sine (1000, 0.2));
        // The second play is silence, so its last 1000 samples hold only what still rings. The
        // room alone gives exactly 0, as it is fed by the active microphones.
        return rmsOf (channelOf (rig.play (rig.sine (0, 0.1)), 0).last (1000));
    };

    EXPECT_GT (tailOf ({ mic1, room }), 10.0 * tailOf ({ mic1 }));
    EXPECT_EQ (tailOf ({ room }), 0.0);
}

TEST (AmpModuleTest, AllSixteenCabinetSoundsDifferButAreAboutAsLoudAtBothRates)
{
    std::set<int> colours;

    for (const auto cabinet : { 0.0f, 1.0f, 2.0f, 3.0f })
    {
        for (const auto microphone : { 0.0f, 1.0f, 2.0f, 3.0f })
        {
            const AmpSettings settings { { cabType, cabinet }, { cabMic1Type, microphone } };
            AmpRig rig (settings), at48k (settings, { mic1 }, 48000.0);
            const auto level = rig.levelAt (130, 1.0);

            EXPECT_NEAR (level, AmpRig().levelAt (130, 1.0), 0.5) << cabinet << ", " << microphone;
            // Ten times the logarithm of 48000 / 44100 is 0.37 dB, hence the 0.4.
            EXPECT_NEAR (at48k.levelAt (130, 1.0), level + 0.4, 0.3); // normalised over more samples
            colours.insert (juce::roundToInt (1000.0 * rig.levelAt (2500)));
        }
    }

    EXPECT_EQ (colours.size(), 16u);
}

TEST (AmpModuleTest, ACabinetChosenWhilePlayingArrivesFromTheLoadingThread)
{
    const AmpSettings settings { { cabType, 3 }, { cabMic1Type, 1 } };
    const auto expected = AmpRig (settings).levelAt (2500);

    AmpRig rig;
    rig.set (settings);

    // Each turn plays 1.2 s of signal, then lets the loading thread run. The loop ends only once
    // the level is within 0.001 dB of the rig that had these settings before prepare.
    while (std::abs (rig.levelAt (2500) - expected) > 0.001)
        std::this_thread::yield();
}

TEST (AmpModuleTest, SwitchesFadeEvenWhenThrownBackHalfWay)
{
    const std::function<void (QABassAmpModule&, bool)> switches[] {
        [] (auto& amp, bool isOn) { amp.setParameter (ampEnabled, fromBool (isOn)); },
        [] (auto& amp, bool isOn) { amp.setParameter (cabDiInverted, fromBool (! isOn)); },
        [] (auto& amp, bool isOn) { amp.setChannelActive (di, isOn); }
    };

    for (const auto& throwSwitch : switches)
    {
        AmpRig rig ({}, { di });
        auto previous = 0.5f, largestStep = 0.0f;

        // The six throws alternate from off to on, so the last leaves the output back at 0.5.
        // Inversion swings by 1, from 0.5 to -0.5, which at under 0.003 a sample takes more than
        // 333 samples, so the first block of 300 ends in mid-fade. The previous sample is kept
        // across blocks, so a jump at a border counts too.
        for (auto isOn = false; const auto numSamples : { 300u, 1000u, 17700u, 2000u, 100u, 17700u })
        {
            throwSwitch (rig.amp, std::exchange (isOn, ! isOn));
            const auto output = rig.play (inStereo (std::vector (numSamples, 1.0f)));

            for (const auto sample : channelOf (output, 1))
                largestStep = std::max (largestStep, std::abs (sample - std::exchange (previous, sample)));
        }

        // A switch that did nothing would pass the other two checks.
        EXPECT_GT (largestStep, 0.0f);
        EXPECT_LT (largestStep, 0.003f);
        EXPECT_EQ (previous, 0.5f);
    }
}

TEST (AmpModuleTest, MetersShowPeaksOnlyWhileAskedFor)
{
    AmpRig rig ({ { cabMasterPan, 50 }, { cabDiInverted, on } }, { di });
    auto &whole = rig.amp.getHistory(), &strip = rig.amp.getHistory (di);

    rig.play (rig.sine (441, 0.1));
    whole.setEnabled (true);
    strip.setEnabled (true);
    EXPECT_EQ (whole.getInputLevel (0), -70.0f);

    rig.play (rig.sine (441, 0.1));
    // An amplitude of 0.1 is -20 dB. The DI's half gain makes it -26.02, and the pan to the right
    // halves the left once more to -32.04.
    EXPECT_NEAR (whole.getInputLevel (0), -20.0, 0.01);
    EXPECT_NEAR (strip.getOutputLevel (0), -26.02, 0.01);
    EXPECT_NEAR (whole.getOutputLevel (0), -32.04, 0.01);
    EXPECT_NEAR (whole.getOutputLevel (1), -26.02, 0.01);

    whole.setEnabled (false);
    EXPECT_EQ (whole.getOutputLevel (1), -70.0f);

    rig.play (rig.sine (0, 0.1));
    EXPECT_EQ (strip.getOutputLevel (0), -70.0f);
}

TEST (AmpModuleTest, ARenderAfterPrepareDoesNotDependOnWhatWentBefore)
{
    const AmpSettings settings { { ampType, 2 }, { bassProGain, 9 }, { bassProCompression, on }, { cabType, 1 } };
    const auto first = AmpRig (settings, { mic1, room, di }).play (makeNoise (10000));

    AmpRig used ({}, { mic1, room, di }, 48000.0);
    used.set (settings);
    used.play (makeNoise (4600, 1.0f));

    // The first pass moves the amp from 48 to 44.1 kHz and the second prepares it at the rate it
    // already has; either way nothing of the earlier noise may remain, to the last bit.
    for (int pass = 0; pass < 2; ++pass)
    {
        used.amp.prepare (44100.0);
        EXPECT_EQ (largestDifference (channelOf (used.play (makeNoise (10000)), 1), channelOf (first, 1)), 0.0);
    }
}

TEST (AmpModuleTest, StaysFiniteAndOffTheHeapUnderRandomSettingsFromThreeThreadsThenFallsSilent)
{
    for (const auto rate : { 33000.0, 44100.0, 48000.0 })
    {
        AmpRig rig ({}, { mic1 }, rate);
        const auto noise = makeNoise (1500, 1.0f);
        auto audio = noise;

        const auto meddle = [&] (std::stop_token stop, int seed)
        {
            for (juce::Random random (seed); ! stop.stop_requested(); juce::Thread::sleep (1))
            {
                setAtRandom (rig.amp, random);
                rig.amp.getHistory().setEnabled (random.nextBool());
            }
        };

        {
            // The end of this scope stops and joins both threads, so nothing changes the settings
            // during the silence played afterwards.
            const std::jthread first (meddle, 1), second (meddle, 2);
            const AllocationCounter allocations;
            juce::Random random (3);

            for (int block = 0; block < 1500; ++block)
            {
                setAtRandom (rig.amp, random);
                Block (audio).copyFrom (noise);
                rig.amp.processStereo (random.nextInt (1500), audio.getArrayOfWritePointers());
                ASSERT_TRUE (isFinite (channelOf (audio, 0)) && isFinite (channelOf (audio, 1)));
            }

            EXPECT_EQ (allocations.getCount(), 0);
        }

        EXPECT_LT (peakOf (channelOf (rig.play (rig.sine (0, 5.0)), 0).last (1000)), 1.0e-6);
    }
}
} // namespace
} // namespace zevrin
