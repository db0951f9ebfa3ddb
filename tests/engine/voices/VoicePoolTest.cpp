/*
 * Plays notes through a voice pool and compares the sound with the recording, with playback from
 * memory, or with levels and pitches worked out by hand. Each rig loads the library written just
 * before it, sends commands to its pool of four voices and renders blocks, while a plain
 * configurator adds nothing of its own. The rig has to be gone before the same library is written
 * and loaded anew, since its pool keeps the old one in use. Rendering offline waits for the disk
 * and gives repeatable sound; the tests of live playing switch that off.
 */
#include "engine/samples/LibraryFolder.h"
#include "support/AllocationCounter.h"
#include "support/PoolRig.h"
#include "support/TestLibraries.h"

#include <gmock/gmock.h>

#include <thread>

namespace zevrin
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using Type = NoteCommand::Type;

/** Plays every sample as it is, from its first frame, with a release of one second and damping of 10 ms. */
struct PlainConfigurator final : QAConfigurator
{
    // The envelope is replaced as a whole, so stages not named here fall back to their defaults.
    void configureVoice (
        NoteParameters& note, const QASample&, VoiceEnvelopeSettings& envelope, const NotePart&, QAVoice&) override
    {
        note.startPosition = startPosition;
        envelope = { .releaseTime = 1.0f, .dampingTime = 0.01f };
    }

    void updateVoice (QAVoice&, const VoiceUpdate&) override {}
    void applyVoiceGain (std::span<float>, std::span<float>, const QAVoice&) override {}
    bool isVoiceGainGliding (const QAVoice&) const override { return false; }
    void voiceReleased (QAVoice&) override { ++numReleases; }
    void voiceFinished (QAVoice&) override {}
    void clearVoices() override {}
    void applyOutputGains (std::span<float>, std::span<float>) override {}

    double startPosition = 0.0;
    // Counts the voices that were told of their release.
    int numReleases = 0;
};

// The context points at the configurator inside this same object, so a rig must not be copied or
// moved. The head length also sets the size of the stream buffers, so a test that shortens one
// shortens both.
struct PlainRig : PoolRig
{
    explicit PlainRig (const LibraryFolder& folder, const PreloadOptions& options = { .headLength = 1000 })
    {
        context.configurator = &configurator;
        context.streamBufferSize = options.headLength;
        context.diskStreaming = options.streaming;
        pool.rebuildVoices (4);
        pool.setLibraries ({ folder.load ("Lib", options) });
    }

    PlainConfigurator configurator;
};

// Velocity 127 gives full level, so an untransposed note sounds at the level of its recording.
NotePart note (int pitch, int transposition = 0)
{
    return { .articulation = 97, .pitch = pitch, .transposition = transposition, .velocity = 127 };
}

struct VoicePoolTest : testing::Test
{
    /** Keys 40 to 47 of two groups, all playing this. */
    void writeKeys (std::span<const float> audio) const
    {
        std::vector<LibraryWriter::Entry> entries;

        for (int key = 40; key < 48; ++key)
            entries.insert (entries.end(), { { 96, key }, { 97, key } });

        folder.write ("Lib", audio, entries);
    }

    LibraryFolder folder;
    const std::vector<float> noise = makeExactNoise (20000);
    // A constant 0.25 lets the voices be counted from the level: four of them add up to exactly
    // 1.0.
    const std::vector<float> steady = std::vector<float> (100000, 0.25f);
};

TEST_F (VoicePoolTest, AnUnshiftedNoteIsItsRecordingInEveryFormat)
{
    for (const auto format : { LibraryWriter::Format { 1, 2 }, { 1, 3 }, { 2, 2 }, { 2, 3 } })
    {
        folder.write ("Lib", noise, { { 97, 40 } }, format);
        PlainRig rig (folder);
        rig.start (note (40));

        // Frames are interleaved. In stereo, frame 3 is noise[6] on the left and noise[7] on the
        // right; in mono the stride is 1 and both indices name the same value.
        const auto stride = static_cast<size_t> (format.numChannels);
        const auto numFrames = noise.size() / stride;
        const auto [left, right] = rig.render (numFrames);

        for (size_t i = 0; i + 1 < numFrames; ++i)
            ASSERT_EQ (std::pair (left[i], right[i]), std::pair (noise[i * stride], noise[(i + 1) * stride - 1]))
                << format.numChannels << " channels of " << format.bytesPerSample << " bytes, frame " << i;

        EXPECT_THAT (rig.getPitches(), IsEmpty());
    }
}

TEST_F (VoicePoolTest, AHeadHeldInSixteenBitsSoundsBitForBitLikeOneInFloats)
{
    // The same frames in 24 bits, but for a last one that 16 bits cannot hold, which keeps that head in floats.
    auto marked = noise;
    marked.back() += 0x1p-23f;

    const auto play = [this] (std::span<const float> audio, const PreloadOptions& options, int transposition)
    {
        folder.write ("Lib", audio, { { .groupId = 97, .rootNote = 40 } }, { 2, 3 });
        // The rig holds the library, so the load in the return statement gets the same one, with
        // the head that was just played, whatever its own options say. In stereo the recording has
        // 10000 frames, and three semitones up 8000 rendered frames use about 8000 * 1.189 = 9514
        // of them.
        PlainRig rig (folder, options);
        rig.start (note (40, transposition));

        // Up to three semitones up, never as far as the last frame.
        return std::pair (rig.render (8000, 333), folder.load ("Lib")->getSamples()[0]->getHead().holdsPcm());
    };

    for (const auto transposition : { -5, 0, 3 })
    {
        SCOPED_TRACE (transposition);
        // The bits can only be compared if the reference really is held in floats, hence the
        // assertion.
        const auto [expected, isPcm] = play (marked, { .streaming = false }, transposition);
        ASSERT_FALSE (isPcm);

        for (const auto& options : { PreloadOptions { .streaming = false }, PreloadOptions { .headLength = 1000 } })
        {
            const auto [played, isPlayedPcm] = play (noise, options, transposition);
            EXPECT_TRUE (isPlayedPcm);
            EXPECT_TRUE (played == expected);
        }
    }
}

TEST_F (VoicePoolTest, StreamingSoundsLikePlayingFromMemoryHoweverTimeAndTheFileAreCut)
{
    using Loop = LibraryWriter::Loop;

    // Each call builds a new rig, so no voice or buffer state passes from one run to the next.
    const auto play = [this] (const PreloadOptions& options, int transposition, double startPosition, size_t blockSize)
    {
        PlainRig rig (folder, options);
        rig.configurator.startPosition = startPosition;
        rig.start (note (40, transposition));
        return rig.render (16000, blockSize);
    };

    // A loop's first frame follows a blend from disk but the recording itself from memory, a 441st apart.
    for (const auto& [loop, tolerance] : { std::pair<std::optional<Loop>, float> { {}, 0.0f },
                                           { Loop { 2000, 7777 }, 0.001f },
                                           { Loop { 0, 900 }, 0.001f } })
    {
        folder.write ("Lib", noise, { { .groupId = 97, .rootNote = 40, .loop = loop } }, { 2, 2 });

        // The starts lie at the first frame, beyond the head of 1000 and before the recording.
        // Even the slowest case, a semitone down, uses about 15100 of only 10000 frames in 16000
        // rendered ones, so without a loop the end is silent, and with one it must still sound.
        for (const auto& [transposition, start] : { std::pair { -1, 0.0 }, { 7, 2205.0 }, { 25, -300.0 } })
        {
            SCOPED_TRACE (testing::Message() << "loop " << loop.value_or (Loop {}).end << ", shift " << transposition);
            const auto expected = play ({ .streaming = false }, transposition, start, 512);
            const auto streamed = play ({ .headLength = 1000 }, transposition, start, 512);

            EXPECT_EQ (peakOf (Samples (expected.left).last (100)) > 0.0, loop.has_value());
            EXPECT_TRUE (
                testing::Value (streamed.right, testing::Pointwise (testing::FloatNear (tolerance), expected.right)));

            // Changing only how the work is cut must not change a single value, so no tolerance is
            // needed here, not even with a loop. The cuts are single frames, blocks far longer
            // than a head and buffer of 37 frames, and a head that is purged before the note
            // starts.
            EXPECT_TRUE (streamed == play ({ .headLength = 1000 }, transposition, start, 1));
            EXPECT_TRUE (streamed == play ({ .headLength = 37 }, transposition, start, 1100));
            EXPECT_TRUE (streamed == play ({ .headLength = 1000, .purgeAtStart = true }, transposition, start, 64));
        }
    }
}

TEST_F (VoicePoolTest, PitchFollowsTuneMasterTuneTranspositionAndBendAtAnyRate)
{
    struct Case
    {
        double cents;
        int tune = 0, masterTune = 440, transposition = 0;
        bool followsBend = false;
        double rate = 44100.0;
    };

    // The sine is long enough for the highest case: 25 semitones up, 16000 rendered frames use
    // about 67800 of it.
    writeKeys (makeSine (100.0, 44100.0, 100000, 0.5));

    // From 440 to 446 is about 23.4 cents, within half a cent of 23. A master tune of 429 would be
    // 44 cents down but is expected to have no effect. The bend ratio of 2 adds 1200 cents only
    // where the note follows it, so two semitones down end at 1000.
    for (const auto& c : { Case { .cents = 0, .rate = 48000.0 },
                           { .cents = -15, .tune = -15 },
                           { .cents = 23, .masterTune = 446 },
                           { .cents = 0, .masterTune = 429 },
                           { .cents = 2500, .transposition = 25 },
                           { .cents = 1000, .transposition = -2, .followsBend = true } })
    {
        PlainRig rig (folder);
        rig.context.sampleRate = c.rate;
        rig.context.masterTune = c.masterTune;
        rig.context.pitchBendRatio = 2.0f;
        // The tune lasts only as long as the library stays loaded, so the next round, with a new
        // rig, starts without it.
        rig.context.libraries.playing->findSample ("G97", 40, 0, 0)->setTune (c.tune);

        auto bent = note (40, c.transposition);
        bent.followsPitchBend = c.followsBend;
        rig.start (bent);

        const auto sound = rig.render (16000).left;
        EXPECT_NEAR (centsBetween (pitchOf (sound, c.rate), 100.0), c.cents, 0.5);
        EXPECT_NEAR (peakOf (sound), 0.5, 0.005);
    }
}

TEST_F (VoicePoolTest, LevelFollowsVelocitySensitivityAndSampleGain)
{
    writeKeys (steady);

    // The level is 1 - sensitivity + sensitivity * velocity / 127, so 32 at 0.25 gives 0.75 +
    // 8/127. Velocity 200 counts as 127. A negative velocity is silent, though the formula would
    // leave about half. A voice velocity that is not -1 takes the place of the note's velocity.
    for (const auto& [velocity, voiceVelocity, sensitivity, gain] : { std::tuple { 200, -1, 1.0f, 1.0f },
                                                                      { -1, -1, 0.5f, 0.0f },
                                                                      { 127, 32, 1.0f, 32.0f / 127.0f },
                                                                      { 32, -1, 0.25f, 0.75f + 8.0f / 127.0f } })
    {
        PlainRig rig (folder);
        rig.context.velocitySensitivity = sensitivity;
        rig.context.libraries.playing->findSample ("G97", 40, 0, 0)->setGain (2.0f);
        rig.start ({ .articulation = 97, .pitch = 40, .velocity = velocity, .voiceVelocity = voiceVelocity });

        // The steady 0.25 times the sample gain of 2 makes the 0.5.
        EXPECT_FLOAT_EQ (rig.render (10).left.back(), 0.5f * gain) << "velocity " << velocity;
    }
}

TEST_F (VoicePoolTest, CommandsReachJustTheVoicesTheyName)
{
    writeKeys (steady);
    PlainRig rig (folder);

    const auto pitchesAfter = [&rig] (double seconds)
    {
        rig.render (static_cast<size_t> (seconds * 44100.0));
        return rig.getPitches();
    };

    const NotePart otherString { .articulation = 96, .pitch = 43, .velocity = 100 };
    auto undampable = note (42);
    undampable.dampable = false;

    // The last two find no sample, as neither key 60 nor group 12 was written, and so take none of
    // the four voices.
    for (const auto& started : { note (40), note (41), undampable, otherString, note (60), NotePart { 12, 40 } })
        rig.start (started);

    EXPECT_THAT (pitchesAfter (0.01), ElementsAre (40, 41, 42, 43));

    // Each of these misses in one point: the transposition differs, key 43 sounds in group 96 and
    // not 97, and no voice is playing key 44.
    rig.send (Type::noteOff, note (40, 1));
    rig.send (Type::noteOff, note (43));
    rig.send (Type::dampString, note (44));
    EXPECT_EQ (rig.configurator.numReleases, 0);

    rig.send (Type::noteOffWhileHeld, note (40));
    EXPECT_FALSE (rig.pool.getActiveVoices()[0]->isReleasing());
    rig.send (Type::noteOff, note (40));
    EXPECT_TRUE (rig.pool.getActiveVoices()[0]->isReleasing());
    EXPECT_EQ (rig.configurator.numReleases, 1);
    // The release lasts a second, so the voice is still there after a tenth of one.
    EXPECT_THAT (pitchesAfter (0.1), ElementsAre (40, 41, 42, 43));

    // Damping names key 40 but ends the other dampable voice of group 97 as well. Key 42 resists,
    // and 43 belongs to another group. The 0.011 seconds just outlast the damping time of 0.01.
    rig.send (Type::dampString, note (40));
    EXPECT_THAT (pitchesAfter (0.011), ElementsAre (42, 43));

    rig.send (Type::sustainLifted);
    EXPECT_THAT (pitchesAfter (0.011), ElementsAre (42));

    // Now key 42 goes too, but by its release of a second: it is still there after 0.95 seconds
    // and gone after 1.01.
    rig.send (Type::allNotesOff);
    EXPECT_THAT (pitchesAfter (0.95), ElementsAre (42));
    EXPECT_THAT (pitchesAfter (0.06), IsEmpty());
}

TEST_F (VoicePoolTest, AFullPoolFadesOutItsOldestVoiceForTheNewNote)
{
    writeKeys (steady);
    PlainRig rig (folder);

    auto undampable = note (40);
    undampable.dampable = false;

    for (const auto& started : { undampable, note (41), note (42), note (43) })
        rig.start (started);

    rig.render (100);
    rig.start (note (44));
    // Three voices hold 0.75 while the old one, undampable or not, has faded to 0.375 of its 0.25.
    // That is the halfway level of an exponential release, so the fade takes about 44 frames, a
    // thousandth of a second. The new note is not heard yet; it starts in the same place once the
    // fade is over.
    EXPECT_NEAR (rig.render (22).left.back(), 0.75f + 0.25f * 0.375f, 0.01f);
    EXPECT_EQ (rig.render (30).left.back(), 1.0f);
    EXPECT_THAT (rig.getPitches(), ElementsAre (44, 41, 42, 43));

    rig.start (note (45));
    rig.render (50);
    EXPECT_THAT (rig.getPitches(), ElementsAre (44, 45, 42, 43));

    // A note that is over before its voice is free must not be left hanging.
    rig.start (note (46));
    rig.send (Type::noteOff, note (46));
    rig.render (50);
    // Key 46 was to take the place of 42. The old voice still fades out, but the note that has
    // ended meanwhile is not started.
    EXPECT_THAT (rig.getPitches(), ElementsAre (44, 45, 43));
}

TEST_F (VoicePoolTest, LiveAVoiceNeitherWaitsForTheDiskNorAllocatesNorPlaysStaleFrames)
{
    writeKeys (noise);
    PlainRig rig (folder);
    // This note plays to its end first and leaves frames from the disk behind in the voice. The
    // next note must not play those while its own are missing.
    rig.start (note (41));
    rig.render (noise.size());
    rig.context.renderingOffline = false;

    std::vector<float> left (5000), right (5000);

    {
        // With the disk thread paused, only the 1000 frames of the head can sound. The pool
        // renders into buffers made beforehand, because rig.render returns new ones and would be
        // counted itself.
        const auto stalled = folder.database.getDiskThread().pause();
        const AllocationCounter allocations;
        rig.start (note (40));
        rig.pool.render (left, right);
        EXPECT_EQ (allocations.getCount(), 0);
    }

    EXPECT_EQ (left[999], noise[999]);
    EXPECT_EQ (peakOf (Samples (left).subspan (1000)), 0.0);

    rig.context.renderingOffline = true;
    // The voice moved on through the silence, so it resumes at frame 5000 and not at 1000, where
    // the head ended.
    EXPECT_EQ (rig.render (1).left[0], noise[5000]);
}

TEST_F (VoicePoolTest, AContainerCutAfterLoadingGivesSilenceRatherThanAHang)
{
    writeKeys (noise);
    PlainRig rig (folder);
    // The frames start after 32 bytes and take 2 bytes each, so 2500 of them stay whole and frame
    // 2500 loses its second byte. Half a frame must not be played.
    folder.cutContainer ("Lib", 32 + 2 * 2500 + 1);
    rig.start (note (40));

    const auto sound = rig.render (noise.size()).left;
    EXPECT_EQ (sound[2499], noise[2499]);
    EXPECT_EQ (peakOf (Samples (sound).subspan (2500)), 0.0);
    // The voice still ends at the announced length instead of waiting for frames that never come.
    EXPECT_THAT (rig.getPitches(), IsEmpty());
}

TEST_F (VoicePoolTest, APurgedHeadIsKeptOnceItHasBeenPlayed)
{
    writeKeys (noise);
    PlainRig rig (folder, { .headLength = 1000, .purgeAtStart = true });
    EXPECT_EQ (sampleMemoryMB(), 0.0f);

    rig.start (note (40));
    rig.render (noise.size());
    rig.context.renderingOffline = false;

    // With the disk paused, these 1000 frames can only come from a head kept since the first note.
    const auto stalled = folder.database.getDiskThread().pause();
    rig.start (note (40));
    EXPECT_EQ (rig.render (1000).left.back(), noise[999]);
}

TEST_F (VoicePoolTest, AnEngineIsUndisturbedByAnotherThatSwitchesLibrariesOnItsOwnThread)
{
    folder.write ("Lib", noise, { { .groupId = 97, .rootNote = 40, .loop = { { 100, 19000 } } } });
    folder.write ("Other", noise, { { 97, 40 } });

    const auto holdANote = [this]
    {
        PlainRig rig (folder);
        rig.start (note (40, 3));
        // At three semitones up, 200000 frames use about 238000 of the recording, which takes the
        // voice round the loop some twelve times, so it depends on the shared disk thread
        // throughout.
        return rig.render (200000);
    };

    const auto solo = holdANote();

    std::jthread neighbour (
        [this]
        {
            PlainRig rig (folder);

            // Declared after the rig, so at the end of the scope this thread is stopped and joined
            // before the rig it renders with is destroyed.
            const std::jthread audio (
                [&rig] (std::stop_token stop)
                {
                    while (! stop.stop_requested())
                    {
                        rig.start (note (40));
                        rig.render (2500);
                        std::this_thread::yield();
                    }
                });

            for (int i = 0; i < 20; ++i)
            {
                // Libraries and voices are exchanged while the other thread renders with the same
                // pool. Here Lib may also be the very library the undisturbed engine is playing,
                // as a loaded library is shared.
                rig.pool.setLibraries ({ folder.load (i % 2 == 0 ? "Other" : "Lib", { .headLength = 500 }) });
                rig.pool.rebuildVoices (2 + i);
            }
        });

    EXPECT_TRUE (holdANote() == solo);

    // The neighbour's rig holds its library and its place with the disk thread until it ends, so
    // it has to be joined before the counts can be zero.
    neighbour.join();
    EXPECT_THAT (folder.database.getLoadedLibraries(), IsEmpty());
    EXPECT_EQ (folder.database.getDiskThread().engineCount(), 0);
}

TEST (VoiceEnvelopeTest, EachCurvePassesItsHalfwayLevelsAndEnds)
{
    using enum VoiceEnvelopeSettings::Curve;

    // The exponential stages are 1.587 (1 - e^-0.5) on the way up, and one less that on the way down.
    for (const auto& [curve, halfAttack, halfRelease] : { std::tuple { exponential, 0.6246f, 0.3754f },
                                                          { quadratic, 0.25f, 0.75f },
                                                          { quadraticRelease, 0.6246f, 0.75f },
                                                          { linear, 0.5f, 0.5f },
                                                          { rationalAttack, 0.75f, 0.3754f },
                                                          { rationalRelease, 0.6246f, 0.25f } })
    {
        SCOPED_TRACE (static_cast<int> (curve));

        VoiceEnvelope envelope;
        // At 1000 samples a second the delay takes 250 samples and attack and release 1000 each.
        // The three named after one stage differ from the exponential curve in that stage alone.
        envelope.start ({ .delayTime = 0.25f, .attackTime = 1.0f, .releaseTime = 1.0f, .curve = curve }, 1000.0);

        const auto levelAfter = [&envelope] (int numSamples)
        {
            // Takes exactly numSamples steps and returns the level of the last, so successive
            // calls add up.
            while (--numSamples > 0)
                envelope.next();

            return envelope.next();
        };

        EXPECT_EQ (levelAfter (250), 0.0001f);
        EXPECT_NEAR (levelAfter (500), halfAttack, 0.001f);
        EXPECT_EQ (levelAfter (600), 1.0f);

        envelope.startRelease();
        // The delay applies to the release too: the level holds at 1 for another 250 samples
        // before it falls.
        EXPECT_EQ (levelAfter (250), 1.0f);
        EXPECT_NEAR (levelAfter (500), halfRelease, 0.001f);
        EXPECT_LE (levelAfter (500), 0.0f);
    }
}

} // namespace
} // namespace zevrin
