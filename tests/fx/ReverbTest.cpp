/*
 * Checks the reverb by sending an impulse or a constant through a whole rack and judging what
 * comes back besides the dry signal. A rack with the reverb switched on supplies its response as
 * plain samples, and the tests measure energy, peaks, delay or spectrum in them. Responses of
 * known shape are written to temporary WAV files and loaded as the user's own. After a change of
 * type during playing, the test waits for the pending load before it listens again.
 */
#include "Rack.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{

struct Reverb : Rack
{
    explicit Reverb (const Values& values = {}, double rateToUse = 44100.0) : Rack (values, rateToUse)
    {
        setParameter (Param::reverbToggle, Param::on);
    }

    /** The left channel's response to an impulse, without the impulse. */
    std::vector<float> hear (int numSamples)
    {
        const auto output = run (impulse (numSamples));
        std::vector wet (output.getReadPointer (0), output.getReadPointer (0) + numSamples);
        // The dry impulse passes at unity gain and lands on the first sample. Taking 1 from it
        // leaves what the reverb added, which may begin on that same sample.
        wet[0] -= 1.0f;
        return wet;
    }

    bool loadUser (const juce::File& file) { return getReverb().loadUserImpulseResponse (file.getFullPathName()); }
    // Throws when there is no user response yet, so a test has to load one first.
    Audio userResponse() { return getReverb().getImpulseResponseBuffer (ReverbType::user).value().getSamples(); }
};

double energyDb (Samples samples)
{
    // The root mean square times the root of the count is the root of the summed squares, so
    // silence after a response does not change the result.
    return toDecibels (rmsOf (samples) * std::sqrt (samples.size()));
}

juce::File writeMonoWav (const std::vector<float>& samples, double rate = 44100.0)
{
    const auto file = juce::File::createTempFile (".wav");
    const auto* channel = samples.data();
    // The writer takes over the released stream. It is a temporary that dies at the end of this
    // statement, which completes the file before a caller opens it.
    std::unique_ptr<juce::AudioFormatWriter> (
        juce::WavAudioFormat().createWriterFor (file.createOutputStream().release(), rate, 1, 32, {}, 0))
        ->writeFromFloatArrays (&channel, 1, static_cast<int> (samples.size()));
    return file;
}

} // namespace

TEST (Reverb, EachSpaceRingsAtItsLevelFromTheFirstBlock)
{
    // A normalised response holds 1/64 of the energy, and the default send is -18 dB.
    for (const auto& [type, length, levelDb] :
         { std::tuple { -1, 41895, 6.0 }, { 1, 70560, 12.0 }, { 2, 88201, 11.0 }, { 3, 185220, 10.0 } })
    {
        Reverb reverb ({ { Param::reverbType, static_cast<float> (type) }, { Param::reverbVolume, 2.0f } });
        const auto wet = reverb.hear (length + 2000);
        const Samples all (wet);

        // For type -1 this comes to -18.06 - 18 + 2 + 6 = -28.06 dB, the first term being 10 log10
        // (1/64).
        EXPECT_NEAR (energyDb (all), -18.06 - 18.0 + 2.0 + levelDb, 0.1) << type;
        EXPECT_GT (peakOf (all.first (44)), 0.1 * peakOf (all)) << "no leading silence";
        EXPECT_GT (energyDb (all.subspan (all.size() / 2)), energyDb (all) - 55.0) << "the tail fills its length";
        EXPECT_LT (peakOf (all.last (2000)), 1.0e-7);
    }
}

TEST (Reverb, PreDelayIsCountedInEngineSamples)
{
    // One millisecond is 44.1 samples and counts as 44, while 500 ms are exactly 22050. The 22150
    // samples heard leave room for the 100 compared after the longer delay.
    for (const auto& [milliseconds, expected] : { std::pair { 1.0f, 44u }, { 500.0f, 22050u } })
    {
        const auto plain = Reverb().hear (100);
        const auto delayed = Reverb ({ { Param::reverbPreDelay, milliseconds } }).hear (22150);
        EXPECT_LT (peakOf (Samples (delayed).first (expected)), 1.0e-6);

        for (size_t i = 0; i < plain.size(); ++i)
            ASSERT_NEAR (delayed[expected + i], plain[i], 1.0e-6f);
    }
}

TEST (Reverb, SizeAndToneShapeTheResponse)
{
    Reverb reverb;
    // With every sample at 1, a sample of the shaped response reads directly as the gain at that
    // point.
    ASSERT_TRUE (reverb.loadUser (writeMonoWav (std::vector (10001, 1.0f))));

    const std::pair bassOn { Param::reverbBassEnabled, Param::on }, trebleOn { Param::reverbTrebleEnabled, Param::on };
    // The steps build on one another in this order. The bass gain of 6 dB does nothing in the
    // fourth while the bass is off, and shows as 10^(6/20) = 1.995 once the fifth enables it. The
    // last step relies on the bass still being on; its -20 comes out as 0.126, which is -18 dB,
    // and the treble gain leaves a constant signal alone.
    const std::tuple<Values, float, float> steps[] {
        { { { Param::reverbSize, 150.0f } }, 2.991f, 4.981f },
        { { { Param::reverbSize, 75.0f } }, 1.032f, 1.063f },
        { { { Param::reverbSize, 50.0f } }, 1.046f, 0.063f },
        { { { Param::reverbSize, 100.0f }, { Param::reverbBassGain, 6.0f } }, 1.0f, 1.0f },
        { { bassOn }, 1.995f, 1.995f },
        { { trebleOn, { Param::reverbBassGain, -20.0f }, { Param::reverbTrebleGain, 9.0f } }, 0.126f, 0.126f },
    };

    for (const auto& [values, middle, end] : steps)
    {
        reverb.restore (values);
        EXPECT_NEAR (reverb.userResponse().getSample (0, 5000), middle, 0.002f);
        // Sample 10000 is the last one, and reading it from channel 1 also shows that a mono file
        // fills both channels.
        EXPECT_NEAR (reverb.userResponse().getSample (1, 10000), end, 0.002f);
    }

    const Values bright { trebleOn, { Param::reverbTrebleGain, 12.0f } };
    EXPECT_NEAR (Reverb (bright).gainAt (1000.0), Reverb().gainAt (1000.0), 1.0);
    EXPECT_GT (amplitudeAt (Reverb (bright).hear (4000), 12000.0, 44100.0),
               1.5 * amplitudeAt (Reverb().hear (4000), 12000.0, 44100.0));
}

TEST (Reverb, KeepsItsUserResponseWhenAFileIsUnusable)
{
    Reverb reverb;
    EXPECT_FALSE (reverb.getReverb().getImpulseResponseBuffer (ReverbType::user));
    ASSERT_TRUE (reverb.loadUser (writeMonoWav ({ 0.0f, 0.0f, 0.5f })));

    const auto text = juce::File::createTempFile (".wav");
    text.replaceWithText ("not audio");

    // The last file is one sample longer than a minute: 60 * 8000 + 1 = 480001 samples at 8000 Hz.
    for (const auto& file : { text, text.getParentDirectory(), text.getSiblingFile ("missing.wav"), writeMonoWav ({}),
                              writeMonoWav ({ 1.0f, std::nanf ("") }), writeMonoWav ({ 1.0f }, 1.0),
                              writeMonoWav (std::vector (60 * 8000 + 1, 0.1f), 8000.0) })
        EXPECT_FALSE (reverb.loadUser (file)) << file.getSize() << " bytes";

    reverb.restore ({ { Param::reverbType, 4.0f }, { Param::reverbSend, 0.0f } });
    reverb.setSampleRate (44100.0);
    // The file's single non-zero sample holds all the energy, so normalising to 1/64 makes it 1/8
    // = 0.125 whatever its recorded height. It stays at index 2, behind its two silent samples.
    EXPECT_NEAR (reverb.hear (10)[2], 0.125f, 1.0e-5f);
}

TEST (Reverb, ANewResponseArrivesFromTheLoadingThreadWhileItPlays)
{
    Reverb reverb;
    reverb.hear (512);
    reverb.set ({ { Param::reverbType, 3.0f } });
    reverb.getReverb().finishPendingLoad();

    // The shortest space in the first test ends after 41895 samples and type 3 after 185220, so
    // sound in samples 49000 to 49999 tells the two apart.
    EXPECT_GT (peakOf (Samples (reverb.hear (50000)).last (1000)), 1.0e-6) << "longer than the room rings";
}

TEST (Reverb, FadesOutWhenSwitchedAndComesBackEmpty)
{
    for (const auto index : { Param::reverbToggle, Param::fxRunning })
    {
        // The equaliser's longer fade keeps a bypassed rack running after the reverb's has ended.
        Reverb reverb ({ { Param::eqToggle, Param::on } });
        reverb.hear (1000);
        reverb.set ({ { index, Param::off } });
        const auto fading = reverb.run (constant (8000, 0.0f));

        EXPECT_GT (peakOf (channelOf (fading, 0).first (100)), 1.0e-4);
        // The fade has to end in exact silence within 4410 samples, a tenth of a second.
        EXPECT_EQ (peakOf (channelOf (fading, 0).subspan (4410)), 0.0);
        EXPECT_EQ (reverb.isActive(), index != Param::fxRunning);

        reverb.set ({ { index, Param::on } });
        // Silence goes in here, so anything heard would be a tail left over from before the
        // switch.
        EXPECT_EQ (peakOf (channelOf (reverb.run (constant (8000, 0.0f)), 0)), 0.0);
        EXPECT_GT (peakOf (reverb.hear (1000)), 1.0e-4);
    }
}

TEST (Reverb, MetersTheLevelOfEitherPolarity)
{
    for (const auto sign : { 1.0f, -1.0f })
    {
        Reverb reverb ({ { Param::reverbSend, 0.0f } });
        auto& display = reverb.getReverb().getDisplay();
        display.isOn = true;
        const auto output = reverb.playFrame (QAReverbV1::Display::framesPerSecond, sign * 0.5f);

        const auto check = [&] (int channel, QAWaveHistory& input, QAWaveHistory& wet)
        {
            const auto wetDb = addedPeakDb (output, channel, sign * 0.5f);
            // Guards against two silent readings agreeing. A failure leaves just this lambda, so
            // the other channel is still checked.
            ASSERT_GT (wetDb, -40.0f);
            EXPECT_NEAR (input.readNext(), -6.02f, 0.01f) << sign;
            EXPECT_NEAR (wet.readNext(), wetDb, 0.01f) << sign;
        };

        check (0, display.input.left, display.output.left);
        check (1, display.input.right, display.output.right);
    }
}

TEST (Reverb, HearsTheEchoThroughItsOwnSend)
{
    const auto levelAfterRepeat = [] (float sendDb)
    {
        Reverb reverb ({ { Param::echoToggle, Param::on }, { Param::echoReverbSend, sendDb } });
        reverb.setTempo (60.0, 4);
        // A beat at 60 lasts 44100 samples, and the window opens 2900 after it. Any reverb in it
        // that had not come through the echo's send would pull the difference below 12 dB.
        return energyDb (Samples (reverb.hear (60000)).subspan (47000));
    };

    EXPECT_NEAR (levelAfterRepeat (0.0f) - levelAfterRepeat (-12.0f), 12.0, 0.1);
}

} // namespace zevrin
