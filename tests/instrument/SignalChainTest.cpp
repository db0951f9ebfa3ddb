/*
 * Measures what the amplifier, cabinet and effects do to a single note, mostly by comparing two
 * renders. Settings are checked against figures in decibels, echoes by the sample at which they
 * begin, and repeated or reset instances sample for sample. The note's own pitch doubles as the
 * equaliser's frequency, so that filter figures can be worked out on paper. The last test leaves
 * notes out and drives amplifier and effects directly with noise and random settings.
 */
#include "core/params/ParameterTable.h"
#include "instrument/ProcessorRig.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
using namespace Param;
using Values = std::vector<std::pair<int, float>>;

constexpr int key = 47;
const auto pitch = static_cast<float> (hertzOfKey (key));

// Applies the values in the order given, so a later entry has the last word on an index that
// appears twice.
void setAll (ProcessorRig& rig, const Values& values)
{
    for (const auto& [index, value] : values)
        rig.set (index, value);
}

/** How loud a note is on the right, in decibels, once every switch has settled. */
double levelOfNote (ProcessorRig& rig)
{
    rig.keyDown (key);
    // At 44100 Hz the last 17640 samples are the final 0.4 s of the second. Only the amplitude at
    // the note's pitch counts.
    return toDecibels (amplitudeAt (rig.render (1.0).right().last (17640), pitch, rig.options.sampleRate));
}

int firstSoundIn (Samples samples)
{
    // A take that is silent throughout gives its length, not -1.
    return static_cast<int> (std::ranges::find_if (samples, [] (float x) { return x != 0.0f; }) - samples.begin());
}

struct SignalChainTest : testing::Test
{
    ScopedUserFolders folders;
    const juce::File samples = TestLibraries { .groups = { 96 }, .roots = { key } }.install (folders);
};
} // namespace

TEST_F (SignalChainTest, SettingsMoveANoteByTheirFiguresLiveAndAfterARestore)
{
    struct Case
    {
        Values common, change;
        double decibels;
    };

    const Values amp { { ampEnabled, on } }, bassPro { { ampEnabled, on }, { ampType, 2 } };
    const Values diOnly { { ampEnabled, on }, { cabDiSolo, on }, { cabDiGain, 1 } };
    const Values rack { { reverbToggle, off }, { fxRunning, on } };
    const Values equaliser { { reverbToggle, off }, { fxRunning, on }, { eqToggle, on }, { eqFrequency, pitch } };

    // Pan -50 halves the right side: -6.02 dB. A second microphone with the same response doubles
    // the amplitude: +6.02, and inverted at 0.9 it leaves a tenth: -20. A gain of 6 with a makeup
    // of -2 gives 4. A filter passes its cutoff at -3.01, and with order 6 an octave beyond it
    // about 10 log10 (1 + 2^12), or 36.1 dB, is lost. Switching the rack off also cancels the
    // equaliser's gain.
    const Case cases[] {
        { {}, diOnly, 0.0 },
        { diOnly, { { cabMasterPan, -50 } }, -6.02 },
        { amp, { { vintage66Volume, 2.55f } }, -16.5 },
        { amp, { { cabMic2Type, 0 }, { cabMic2Mute, off } }, 6.02 },
        { amp, { { cabMic2Type, 0 }, { cabMic2Mute, off }, { cabMic2Inverted, on }, { cabMic2Gain, 0.9f } }, -20.0 },
        { bassPro, { { bassProMaster, 10 } }, 6.0 },
        { rack, { { compToggle, on }, { compThreshold, 0 }, { compMakeupGain, 4 } }, 4.0 },
        { equaliser, { { eqGain, 6 }, { eqMakeupGain, -2 } }, 4.0 },
        { equaliser, { { eqFilterType, 0 } }, -3.01 },
        { equaliser, { { eqFilterType, 0 }, { eqOrder, 6 }, { eqFrequency, 2 * pitch } }, -36.13 },
        { equaliser, { { eqGain, 6 }, { fxRunning, off } }, 0.0 },
    };

    for (const auto& [common, change, decibels] : cases)
    {
        SCOPED_TRACE (testing::PrintToString (change));
        ProcessorRig reference, live, restored;

        setAll (reference, common);
        setAll (live, common);
        // Some sound is processed first, so that the change meets running stages and not ones that
        // have yet to start.
        live.render (0.05);
        setAll (live, change);
        // Gets the same settings in one go from the saved state, so a figure that holds live but
        // is lost in saving or loading shows up here.
        restored.restoreState (*live.saveState());

        const auto expected = levelOfNote (reference) + decibels;
        EXPECT_NEAR (levelOfNote (live), expected, 0.05);
        EXPECT_NEAR (levelOfNote (restored), expected, 0.05);
    }
}

TEST_F (SignalChainTest, TheEchoFollowsTheHostsTempoAndMetre)
{
    // A quarter at 120 BPM is 0.5 s, or 22050 samples at 44100 Hz. 120.9 gives the same, as only
    // the whole number counts; its exact quarter would be about 21886. With eighths as the beat
    // the delay doubles to 44100.
    for (const auto& [bpm, beatUnit, delay] :
         { std::tuple { 120.0, 4, 22050 }, { 120.9, 4, 22050 }, { 240.0, 4, 11025 }, { 120.0, 8, 44100 } })
    {
        const auto play = [&] (float echo)
        {
            ProcessorRig rig;
            rig.transport.setBpm (bpm);
            rig.transport.setTimeSignature (juce::AudioPlayHead::TimeSignature { 6, beatUnit });
            setAll (rig, { { reverbToggle, off }, { fxRunning, on }, { echoToggle, echo } });
            rig.keyDown (key);
            // Long enough for the latest echo, at 44100 + 308 samples or just over 1 s.
            return rig.render (1.1);
        };

        const auto dry = play (off);
        auto echoes = play (on);
        // Taking away the dry render leaves the echoes alone. This works only because both renders
        // of the note are identical.
        Block (echoes.audio).subtract (juce::dsp::AudioBlock<const float> (dry.audio));

        EXPECT_NEAR (firstSoundIn (echoes.left()) - firstSoundIn (dry.left()), delay, 2) << bpm;
        // The right side's echo comes 308 samples after the left's, at any of the tempos.
        EXPECT_NEAR (firstSoundIn (echoes.right()) - firstSoundIn (dry.right()), delay + 308, 2) << bpm;
    }
}

TEST_F (SignalChainTest, ABounceRepeatsEvenWhenItsResponsesChangeOnTheWay)
{
    const auto bounce = []
    {
        ProcessorRig rig ({ .blockSize = 64, .isDry = false });
        const auto initialState = rig.saveState();
        std::vector<float> sound;

        const auto playOn = [&]
        {
            // 0.04 s is a good 1760 samples at 44100 Hz, too short for a crossfade to finish
            // before the next change.
            const auto take = rig.render (0.04);
            sound.insert (sound.end(), take.left().begin(), take.left().end());
        };

        rig.keyDown (key);

        // Each comes while the change before it is still being crossfaded.
        for (const auto index : { cabType, cabMic1Type, reverbType, cabMic2Type, cabMic2Mute, reverbSize })
        {
            playOn();
            rig.set (index, index == cabMic2Mute ? off : 3.0f);
        }

        playOn();
        // Going back to the initial state changes all of the responses at once, in the middle of
        // the last crossfade.
        rig.restoreState (*initialState);
        playOn();
        playOn();
        return sound;
    };

    const auto first = bounce();

    for (int pass = 0; pass < 3; ++pass)
        EXPECT_TRUE (bounce() == first);
}

// A host that resets the instrument, as a VST3 host does when it stops processing, hears nothing of what came before:
// no note that still sounds, nothing in the rack, the amp or the rate converter, no glide of a gain.
TEST_F (SignalChainTest, AfterAResetANoteSoundsAsInANewInstance)
{
    const ProcessorRig::Options live { .sampleRate = 96000.0, .isDry = false, .isOffline = false };
    const Values everything { { fxRunning, on }, { compToggle, on }, { echoToggle, on }, { reverbToggle, on } };

    const auto playNote = [] (ProcessorRig& rig)
    {
        rig.keyDown (key, 90);
        return rig.render (0.25).audio;
    };

    // Both instances get the same settings, so that the only difference is what the second has
    // played before its reset.
    ProcessorRig fresh (live);
    setAll (fresh, everything);
    const auto expected = playNote (fresh);

    ProcessorRig used (live);
    setAll (used, everything);
    used.set (mic1Volume, 0.3f);
    used.keyDown (key, 127);
    used.render (0.2);
    // The volume returns to its default shortly before the reset. The setting is then the same as
    // in the new instance, but its gain is still gliding, and the reset has to end that glide.
    used.set (mic1Volume, used.processor.getParameterList().getParam (mic1Volume).getDefault());
    used.keyUp (key, 64);
    // 64 samples let the release and the glide begin, but not finish.
    used.render (64 / live.sampleRate);

    used.processor.reset();
    const auto actual = playNote (used);

    // Guards against two silent takes, which would also be equal.
    EXPECT_GT (rmsOf (channelOf (expected, 0)), 0.01);
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_TRUE (std::ranges::equal (channelOf (actual, channel), channelOf (expected, channel))) << channel;
}

TEST_F (SignalChainTest, TheLevelHoldsWhileOneCabinetGivesWayToAnother)
{
    ProcessorRig rig;
    rig.set (ampEnabled, on);
    rig.keyDown (key);
    // Waits for the attack and for switching the amplifier on to be over, so that only the change
    // of cabinet moves the level.
    rig.render (0.6);

    // These two need the most and the least gain after their responses have been normalised.
    for (const auto choice : { 3.0f, 0.0f })
    {
        setAll (rig, { { cabType, choice }, { cabMic1Type, choice } });
        const auto take = rig.render (0.4);
        const auto settled = peakOf (take.between (0.3, 0.4));

        // The peak of the whole take includes the crossfade, and may exceed the level that follows
        // by less than 3 dB. Two responses that simply added up would push it higher.
        EXPECT_LT (toDecibels (peakOf (take.left()) / settled), 3.0) << choice;
    }
}

TEST_F (SignalChainTest, APresetForOneEffectLeavesTheOthersPlaying)
{
    ProcessorRig rig;
    PresetHost& presetHost = rig.processor.getState();
    auto& equaliser = rig.processor.getFx().getEqualiser();

    setAll (rig, { { fxRunning, on }, { reverbType, 3 } });
    rig.keyDown (key);
    rig.keyUp (key, 10000);
    // The key is long up by then, so what is measured is the reverb's tail.
    const auto tail = rmsOf (rig.render (0.6).between (0.5, 0.6));

    // The loading function does nothing, so no setting changes. What could still be lost is the
    // running state of the other effects, here the reverb's tail.
    presetHost.loadInBulk (PresetKind::equaliser, [] {});
    EXPECT_GT (rmsOf (rig.render (0.2).between (0.1, 0.2)), 0.1 * tail);

    // The reverse case: loading for the reverb must not touch the equaliser's solo band.
    equaliser.setSoloBand (0);
    presetHost.loadInBulk (PresetKind::reverb, [] {});
    EXPECT_EQ (equaliser.getSoloBand(), 0);
}

TEST_F (SignalChainTest, AnySettingsAtFullScaleStayFiniteAndEndInSilence)
{
    // A fixed seed, so that a failure comes back on the next run.
    juce::Random random (5);
    juce::AudioBuffer<float> audio (2, 700);

    // A host rate that has no converter becomes the engine's, and the last has no room for the highest cutoffs.
    for (const auto rate : { 44100.0, 48000.0, 33000.0 })
    {
        ProcessorRig rig ({ .sampleRate = rate, .isDry = false });

        const auto play = [&] (float amplitude)
        {
            for (const auto channel : { 0u, 1u })
                for (auto& sample : samplesOf (audio, channel))
                    sample = random.nextBool() ? amplitude : -amplitude;

            // The two stages are called directly and not through the processor's own block, so
            // denormals have to be switched off here.
            const juce::ScopedNoDenormals noDenormals;
            rig.processor.getAmp().processStereo (audio.getNumSamples(), audio.getArrayOfWritePointers());
            rig.processor.getFx().processBlock (audio);
            return isFinite (channelOf (audio, 0)) && isFinite (channelOf (audio, 1));
        };

        // At 33000 Hz only frequencies up to 16500 Hz exist, so a cutoff of 20000 lies beyond what
        // that rate can hold.
        setAll (rig, { { compToggle, on }, { eqToggle, on }, { echoToggle, on }, { tapHighCutFrequency, 20000 } });

        for (int round = 0; round < 100; ++round)
            ASSERT_TRUE (play (1.0f)) << rate << " Hz";

        for (int round = 0; round < 1500; ++round)
        {
            // The end of the range is exclusive, hence the + 1. Solos and mutes are drawn only
            // once in 20 rounds, because they can silence whole channels and would hide what the
            // other settings do.
            const auto index = round % 20 == 0 ? random.nextInt ({ cabMic1Solo, cabMasterMute + 1 })
                                               : random.nextInt ({ fxRunning, cabDiInverted + 1 });
            const auto& info = getParameterTable()[static_cast<size_t> (index)];

            // A little past either end, so that the extremes come up often.
            rig.set (index, info.range.kind == ParamInfo::Kind::toggle
                                ? fromBool (random.nextInt (3) != 0)
                                : std::lerp (info.range.minimum, info.range.maximum, 1.4f * random.nextFloat() - 0.2f));

            // Of 100 rounds, 80 are loud and 20 silent, so decaying sound is covered as well as
            // full scale.
            ASSERT_TRUE (play (round % 100 < 80 ? 1.0f : 0.0f)) << rate << " Hz, " << info.shortName;
        }

        // Short echoes, so that the longest feedback dies in the time that the test has.
        setAll (rig, { { fxRunning, on }, { echoToggle, on }, { echoGrid, 11 }, { echoBpmSync, on } });
        rig.processor.getFx().setTempo (300.0, 1);

        // 1200 blocks of 700 samples are 840000 samples, about 19 s at 44100 Hz, for the random
        // settings' last echoes and tails to die away.
        for (int round = 0; round < 1200; ++round)
            ASSERT_TRUE (play (0.0f));

        EXPECT_LT (peakOf (channelOf (audio, 0)), 1.0e-5) << rate;
    }
}

} // namespace zevrin
