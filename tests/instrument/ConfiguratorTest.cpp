/*
 * Plays notes through a voice pool set up by the configurator and measures the sound, the voices'
 * settings and the gains at the output. The rig joins the pool, the parameters and the vibrato,
 * and loads a main library together with its companion. A changed parameter does not reach
 * sounding voices by itself, so the pedal and wheel helpers set the value first and then announce
 * it. Time passes only as audio is rendered, so each measurement also moves the notes on.
 */
#include "engine/samples/SampleDatabase.h"
#include "instrument/ZVRConfigurator.h"
#include "support/AllocationCounter.h"
#include "support/FakeProcessor.h"
#include "support/PoolRig.h"
#include "support/TestLibraries.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

using testing::ElementsAre;
using Type = NoteCommand::Type;

constexpr double rate = 44100.0;

NotePart note (int articulation, int pitch = 47)
{
    return {
        .articulation = articulation, .pitch = pitch, .velocity = 127, .followsVibrato = true, .legatoLevel = 0.6f
    };
}

/** The pool under the product's configurator. */
struct ConfiguredRig : PoolRig
{
    // The configurator must be in the context before a note starts. The members are declared in
    // the order they need one another: the vibrato takes the parameters, and the configurator
    // takes both.
    explicit ConfiguredRig (const juce::File& folder, const char* library = "ZVRFg")
    {
        auto& database = SampleDatabase::getInstance();
        context.configurator = &configurator;
        pool.setLibraries (
            { database.loadInstrument (folder, library).library, database.loadInstrument (folder, "ZVRCm").library });
    }

    std::vector<float> play (double seconds) { return render (static_cast<size_t> (seconds * rate)).left; }

    /** The level of the note, relative to its recording's, over the next fifth of a second. */
    double nextLevel() { return amplitudeAt (play (0.2), hertzOfKey (47), rate) / TestLibraries::noteAmplitude; }

    void setPedal (bool isDown)
    {
        parameters.setParameter (Param::holdPedal, Param::fromBool (isDown));
        pool.updateActiveVoices (VoiceUpdate::holdPedalChanged());
    }

    void setWheel (float position)
    {
        parameters.setParameter (Param::vibrato, position);
        vibrato.markChanged (VibratoManager::Change::wheel);
        vibrato.applyPendingChanges();
    }

    /** Plays on, and returns how far the first voice's vibrato went: in cents, and in decibels. */
    std::pair<double, double> measureVibrato (double seconds)
    {
        // Refers to the voice that is first now, which has to stay in the pool until the
        // measurement is over.
        const auto& measured = pool.getActiveVoices()[0]->getVibrato();
        // Starting from 1 means that just rises are recorded; a factor that dips below 1 leaves no
        // trace in the result.
        auto pitch = 1.0f, volume = 1.0f;

        for (int step = 0; step < seconds * 1000.0; ++step)
        {
            play (0.001);
            pitch = std::max (pitch, measured.getPitchFactor());
            volume = std::max (volume, measured.getVolumeFactor());
        }

        return { centsBetween (pitch, 1.0), toDecibels (volume) };
    }

    FakeParameterList parameters;
    VibratoManager vibrato { pool, parameters };
    ZVRConfigurator configurator { context, vibrato, parameters };
};

struct ConfiguratorTest : testing::Test
{
    // Must come before the folder, whose initialiser installs the libraries into it.
    ScopedUserFolders userFolders;
    const juce::File folder = TestLibraries { .roots = { 47 } }.install (userFolders);
};

TEST_F (ConfiguratorTest, EachArticulationSoundsAloneAndAtTheLevelOfItsFader)
{
    struct Case
    {
        int articulation, pitch;
        double gain;
        const char* library = "ZVRFg";
    };

    // The factors 0.3, 0.4, 0.7, 0.9 and 1.1 are the fader values set below, and the 0.6 of
    // articulation 13 is the legato level from note(). Articulation 10, for example, is expected
    // at 0.5 * 0.7 * 1.5 = 0.525 of its recording.
    for (const auto& c : { Case { 96, 47, 0.5 },
                           { 96, 47, 0.5, "ZVRPk" },
                           { 2, 47, 0.5 * 0.3 },
                           { 2, 47, 0.5 * 0.3 * 1.5, "ZVRPk" },
                           { 9, 0, 0.5 * 0.4 },
                           { 10, 0, 0.5 * 0.7 * 1.5 },
                           { 13, 47, 0.5 * 0.6 },
                           { 31, 47, 0.5 * 0.9 * 0.5 },
                           { 64, -1, 0.5 * 1.1 },
                           { 88, 47, 0.5 * 0.8 },
                           { 55, 47, 0.5 * 0.8 },
                           { 40, 47, 1.0 },
                           { 48, 0, 1.0 } })
    {
        SCOPED_TRACE (c.articulation);
        ConfiguredRig rig (folder, c.library);

        for (const auto& [index, value] : { std::pair { Param::slapVolumeRatio, 0.5f },
                                            { Param::buzzGain, 0.3f },
                                            { Param::fretAttackGain, 0.4f },
                                            { Param::fretReleaseGain, 0.7f },
                                            { Param::releaseGain, 0.9f },
                                            { Param::fxGain, 1.1f } })
            rig.parameters.setParameter (index, value);

        rig.start (note (c.articulation, c.pitch));
        const auto& recorded = rig.pool.getActiveVoices()[0]->getSample();
        std::vector<float> head (FrameWindow::getStorageSize (recorded.getHead().end, recorded.getNumChannels()));
        recorded.readStream (head, 0);
        // Recordings may differ in level, so the gain is judged against the peak of the very
        // sample the voice chose.
        const auto recordedLevel = peakOf ({ head.data(), static_cast<size_t> (recorded.getHead().end) });

        // Skips the beginning of the note, so that the next 0.15 s are measured after any fade at
        // its start.
        rig.play (0.25);
        const auto sound = rig.play (0.15);

        EXPECT_NEAR (peakOf (sound) / recordedLevel, c.gain, 0.02 * c.gain);
        EXPECT_THAT (groupsHeardIn (sound, rate), ElementsAre (c.articulation));
        EXPECT_EQ (isPickHeardIn (sound, rate), c.articulation == 96 && juce::String (c.library) == "ZVRPk");
    }
}

TEST_F (ConfiguratorTest, StartTimeMovesWhereANoteStartsAndDelaysThoseThatWouldComeEarly)
{
    ConfiguredRig rig (folder);

    // Start times are in milliseconds, positions in frames at 44100 Hz and delays in seconds. 35
    // ms are 1543.5 frames, rounded to 1544; 1323, 1764 and 2205 frames are 30, 40 and 50 ms.
    for (const auto& [articulation, startTime, position, delay] : { std::tuple { 96, 35.0f, 1544.0, 0.0f },
                                                                    { 58, 35.0f, 0.0, 0.0f },
                                                                    { 13, 50.0f, 1764.0, 0.0f },
                                                                    { 13, 25.0f, 1323.0, 0.01f },
                                                                    { 92, 30.0f, 1323.0, 0.01f },
                                                                    { 92, 41.0f, 2205.0, 0.0f } })
    {
        rig.parameters.setParameter (Param::startTime, startTime);
        rig.start (note (articulation));
        // Earlier notes may still be sounding, so the one just started is taken from the back.
        auto& voice = *rig.pool.getActiveVoices().back();

        EXPECT_DOUBLE_EQ (voice.getNote().startPosition, position) << articulation << " at " << startTime;
        EXPECT_FLOAT_EQ (voice.getEnvelope().getSettings().delayTime, delay) << articulation << " at " << startTime;
    }
}

TEST_F (ConfiguratorTest, ANoteEndsWithItsKeyUnlessThePedalHoldsItOrItIsAShot)
{
    ConfiguredRig rig (folder);

    // Returns whether anything still sounds 60 ms after the key went up. A pedal pressed here
    // stays down after the call.
    const auto tap = [&rig] (const NotePart& tapped, bool pressPedal)
    {
        rig.start (tapped);
        rig.play (0.1);

        if (pressPedal)
            rig.setPedal (true);

        rig.send (Type::noteOff, tapped);
        rig.play (0.06);
        return ! rig.getPitches().empty();
    };

    EXPECT_FALSE (tap (note (96), false));
    EXPECT_TRUE (tap (note (42, 0), false));
    // The shot is still ringing. Left alone, it would make the next check pass whatever the pedal
    // did.
    rig.pool.stopAllVoices();

    EXPECT_TRUE (tap (note (96), true));
    const auto heldLevel = rig.nextLevel();
    rig.play (0.8);
    EXPECT_GT (rig.nextLevel(), 0.95 * heldLevel);

    rig.setPedal (false);
    rig.play (0.06);
    EXPECT_TRUE (rig.getPitches().empty());
}

TEST_F (ConfiguratorTest, AHandOverFadesTheOldNoteOutEvenUnderThePedal)
{
    ConfiguredRig rig (folder);
    rig.setPedal (true);
    rig.parameters.setParameter (Param::startTime, 25.0f);
    rig.start (note (96));
    rig.start (note (82, 0));
    rig.play (0.1);

    // The old note has pitch 47 and goes although the pedal is down. The other one survives even
    // the command to end all notes, because the pedal holds it.
    rig.pool.updateActiveVoices (VoiceUpdate::handOver (47, 13, 25.0f));
    rig.send (Type::allNotesOff);

    // The two renders bracket the end of the fade: the old note is still there after 34 ms and
    // gone after 36 ms.
    rig.play (0.034);
    EXPECT_THAT (rig.getPitches(), ElementsAre (47, 0));
    rig.play (0.002);
    EXPECT_THAT (rig.getPitches(), ElementsAre (0));
}

TEST_F (ConfiguratorTest, TheWheelBringsInAVibratoThatOnlyRises)
{
    ConfiguredRig rig (folder);
    rig.parameters.setParameter (Param::modPitchRange, 100.0f);
    rig.parameters.setParameter (Param::autoMod, Param::off);
    rig.start (note (96));

    rig.setWheel (0.0005f);
    // A wheel this close to zero must give no vibrato at all, hence the exact comparison.
    EXPECT_EQ (rig.measureVibrato (0.3), std::pair (0.0, 0.0));

    rig.setWheel (0.5f);
    const auto [cents, decibels] = rig.measureVibrato (0.4);
    // Half the wheel over a range of 100 cents gives 50. The 0.4 s measured are longer than one
    // cycle of about 0.26 s, so the peak is sure to fall inside.
    EXPECT_NEAR (cents, 50.0, 1.1);
    EXPECT_NEAR (decibels, 3.0, 0.01);

    // Two whole cycles average out at half the depth.
    EXPECT_NEAR (centsBetween (pitchOf (rig.play (0.52), rate), hertzOfKey (47)), 25.0, 6.0);

    rig.setWheel (0.0f);
    // Gives the vibrato time to die away before the measurement, which keeps the largest value it
    // meets.
    rig.play (0.05);
    EXPECT_EQ (rig.measureVibrato (0.3).first, 0.0);
}

TEST_F (ConfiguratorTest, TheAutomaticVibratoWaitsAndFadesInEvenOnAStolenVoice)
{
    ConfiguredRig rig (folder);
    rig.pool.rebuildVoices (2);
    rig.parameters.setParameter (Param::autoMod, Param::on);
    rig.setWheel (1.0f);

    // The third note finds both voices taken and has to steal one, whose vibrato must begin its
    // wait afresh.
    for (int i = 0; i < 3; ++i)
        rig.start (note (96));

    // The three windows follow one another: nothing up to 0.25 s, part of the depth up to 0.65 s,
    // and the full 50 cents by 1.45 s.
    EXPECT_EQ (rig.measureVibrato (0.25).first, 0.0);
    EXPECT_THAT (rig.measureVibrato (0.4).first, testing::AllOf (testing::Gt (15.0), testing::Lt (27.0)));
    EXPECT_NEAR (rig.measureVibrato (0.8).first, 50.0, 1.1);
}

TEST_F (ConfiguratorTest, GlidingGainsDoNotDependOnTheBlockSize)
{
    const auto play = [this] (size_t blockSize)
    {
        ConfiguredRig rig (folder);
        rig.setWheel (1.0f);

        for (const auto& started : { note (96), note (7, 0), note (2) })
            rig.start (started);

        return rig.render (60000, blockSize);
    };

    const auto expected = play (512);
    // The comparison is exact, sample for sample. 60000 is a multiple of neither 512 nor 1100, so
    // those renders also end in a shorter block.
    EXPECT_TRUE (play (64) == expected);
    EXPECT_TRUE (play (1100) == expected);
}

TEST_F (ConfiguratorTest, TooManyRingingReleasesDampTheOldestWithoutAllocating)
{
    ConfiguredRig rig (folder);
    rig.pool.rebuildVoices (256);
    rig.setPedal (true);
    rig.setWheel (1.0f);

    // Set up before the counter starts, so that the count covers just the notes, the rendering and
    // the releases.
    std::array<float, 16> left {}, right {};
    const AllocationCounter allocations;

    for (int i = 0; i < 252; ++i)
    {
        rig.start (note (96));
        // Sixteen frames a turn are so few that the voices damped last are still in the pool when
        // they are counted.
        rig.pool.render (left, right);
        rig.send (Type::noteOff, note (96));
    }

    EXPECT_EQ (allocations.getCount(), 0);

    const auto voices = rig.pool.getActiveVoices();
    // The pedal keeps all 252 released notes ringing; 250 may go on, so the two at the front, the
    // oldest, are damped.
    EXPECT_EQ (std::ranges::count_if (voices, &QAVoice::isDamped), 2);
    EXPECT_TRUE (voices[0]->isDamped() && voices[1]->isDamped());
}

TEST_F (ConfiguratorTest, PanTurnsDownTheOtherSideOnly)
{
    ConfiguredRig rig (folder);
    rig.parameters.setParameter (Param::masterVolume, 0.5f);

    // The side panned towards keeps the master volume of 0.5. At -50 the right gets 0.5 * (1 -
    // 0.5) = 0.25, and at 25 the left gets 0.5 * (1 - 0.25) = 0.375.
    for (const auto& [pan, leftGain, rightGain] : { std::array { -50.0f, 0.5f, 0.25f }, { 25.0f, 0.375f, 0.5f } })
    {
        rig.parameters.setParameter (Param::pan, pan);
        std::vector<float> left (4000, 1.0f), right = left;
        rig.configurator.applyOutputGains (left, right);

        // The input is all ones, so a sample reads as the gain. The last of 4000 is used to let a
        // glide from the previous gain finish.
        EXPECT_NEAR (left.back(), leftGain, 1.0e-4f);
        EXPECT_NEAR (right.back(), rightGain, 1.0e-4f);
    }
}

} // namespace
} // namespace zevrin
