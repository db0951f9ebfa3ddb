/*
 * Checks how the sample database reads libraries from disk, shares them, picks a sample for a note
 * and exchanges tunings with files. Apart from the tuning test, each test writes a library named
 * Lib, loads it and looks at what came out. Handles govern the order of steps: a library stays
 * loaded as long as one is held, so a test that writes or damages files again must first let go of
 * the last handle, or the next load returns the old library.
 */
#include "engine/samples/LibraryFolder.h"
#include "engine/samples/TuneFiles.h"

#include <gmock/gmock.h>

#include <bit>

namespace zevrin
{
namespace
{

using testing::ElementsAre;
using Edit = std::function<void()>;

struct SampleDatabaseTest : testing::Test
{
    /** Replaces text in the XML inside a configuration file. */
    Edit replaceInConfiguration (const char* from, const char* to) const
    {
        // The edit holds copies of the file and of both pointers, so it can run later, but the
        // texts must live until then, as literals do. The file is base64 around XML. Every
        // occurrence is replaced, which renames opening and closing tags alike, and encoding again
        // puts the new size in front.
        return [=, file = folder.path.getChildFile ("Lib_DBConfig.cf")]
        {
            juce::MemoryBlock bytes;
            ASSERT_TRUE (bytes.fromBase64Encoding (file.loadFileAsString()));
            // Without this check a text that does not occur would leave the library whole, and the
            // case would test nothing.
            ASSERT_TRUE (bytes.toString().contains (from));

            const auto xml = bytes.toString().replace (from, to);
            file.replaceWithText (juce::MemoryBlock (xml.toRawUTF8(), xml.getNumBytesAsUTF8()).toBase64Encoding());
        };
    }

    Edit setContainerByte (int position, char value) const
    {
        return [=, this]
        {
            // Opening an existing file this way does not empty it, so one byte changes and the
            // length stays.
            juce::FileOutputStream stream (folder.path.getChildFile ("Lib_1.dat"));
            stream.setPosition (position);
            stream.writeByte (value);
        };
    }

    /** The cycle indices of so many notes in a row. */
    static std::vector<int> alternate (SampleGroup& group, int key, CycleMode mode, int numNotes, int& counter)
    {
        std::vector<int> takes;

        // Every key asked for must have a sample at velocity 100, since the result is used at
        // once. The counter belongs to the caller, so a later call carries on from it.
        while (std::ssize (takes) < numNotes)
            takes.push_back (group.selectSample (key, 100, VelocityLayers(), mode, counter)->getCycleIndex());

        return takes;
    }

    LibraryFolder folder;
    SampleDatabase& database = folder.database;
    const std::vector<float> noise = makeExactNoise (30000);
};

TEST_F (SampleDatabaseTest, ADamagedLibraryFailsWithItsCodeAndLeavesNothingBehind)
{
    const auto configuration = folder.path.getChildFile ("Lib_DBConfig.cf");
    const auto container = folder.path.getChildFile ("Lib_1.dat");

    const auto moveContainerOutside = [&]
    {
        // The container still exists where the configuration then points, so its place outside the
        // folder is the only reason left for code 5.
        container.moveFileTo (folder.path.getSiblingFile ("Lib_1.dat"));
        replaceInConfiguration ("Lib_1.dat", "../Lib_1.dat")();
    };

    // Code 7 covers a configuration that is missing or cannot be decoded or parsed, and 5 a
    // container that is missing or does not match its description. The edits run after the library
    // has been written, so container.getSize() is the size of the fresh file. The text
    // 2000000000.AAAA announces two thousand million bytes and brings three. The offset past the
    // end is the largest signed 64-bit number, so adding even one frame to it would overflow.
    const std::tuple<const char*, int, Edit> cases[] {
        { "no configuration", 7, [&] { configuration.deleteFile(); } },
        { "a huge announced size", 7, [&] { configuration.replaceWithText ("2000000000.AAAA"); } },
        { "a negative size", 7, [&] { configuration.replaceWithText ("-1.AAAA"); } },
        { "broken XML", 7, replaceInConfiguration ("</DBConfigs>", "") },
        { "another root", 1, replaceInConfiguration ("DBConfigs", "Other") },
        { "no name", 6, replaceInConfiguration ("DBName=\"Lib\"", "") },
        { "a missing section", 2, replaceInConfiguration ("CycleConfigs", "Other") },
        { "an unknown owner", 3, replaceInConfiguration ("OwnerGroupID=\"97\"", "OwnerGroupID=\"1\"") },
        { "an unknown group", 4, replaceInConfiguration ("GroupName=\"G97\"", "GroupName=\"G1\"") },
        { "an unknown cycle group", 4, replaceInConfiguration ("G97\" CycleGroupID=\"", "G97\" CycleGroupID=\"9") },
        { "no container", 5, [&] { container.deleteFile(); } },
        { "a container outside the folder", 5, moveContainerOutside },
        { "a cut container", 5, [&] { folder.cutContainer ("Lib", container.getSize() - 1); } },
        { "a wrong magic", 5, setContainerByte (17, 'x') },
        { "three channels", 5, setContainerByte (18, 3) },
        { "one byte to a sample", 5, setContainerByte (19, 1) },
        { "a huge frame count", 5, setContainerByte (26, 1) },
        { "a negative frame count", 5, setContainerByte (27, -1) },
        { "a wrong tag", 5, setContainerByte (31, 'x') },
        { "an offset past the end", 5, replaceInConfiguration ("Offset=\"0", "Offset=\"9223372036854775807") },
        { "a negative offset", 5, replaceInConfiguration ("Offset=\"0", "Offset=\"-1") }
    };

    for (const auto& [damage, code, edit] : cases)
    {
        SCOPED_TRACE (damage);
        // Each round writes a whole library over the last damage. The handle of the trial load
        // dies at once and unloads the library. Were it kept, the load after the edit would be
        // served from memory and never meet the damage.
        folder.write ("Lib", noise, { { 96, 45 }, { 97, 40 } });
        ASSERT_NE (folder.load ("Lib"), nullptr);

        edit();
        const auto result = database.loadInstrument (folder.path, "Lib");

        // A failed load must neither leave the library registered nor keep heads that were read
        // before the damage was found.
        EXPECT_EQ (result.getCode(), code);
        EXPECT_FALSE (database.isLibraryLoaded ("Lib"));
        EXPECT_EQ (sampleMemoryMB(), 0.0f);
    }

    folder.write ("Lib", noise, { { 97, 40 } });
    // Seen from the folder Below, the name ../Lib leads back to the library just written, yet it
    // is refused with the code of a missing configuration. An empty path is refused the same way.
    EXPECT_EQ (database.loadInstrument (folder.path.getChildFile ("Below"), "../Lib").getCode(), 7);
    EXPECT_EQ (database.loadInstrument ({}, "Lib").getCode(), 7);
}

TEST_F (SampleDatabaseTest, ALibraryIsReadOnceAndStaysUntilItsLastUserLetsGo)
{
    // Sixteen equal entries become sixteen samples, each with its own head although they share one
    // recording. A head length of 0 still loads 16384 frames, so 16 * 16384 * 2 bytes make 524288,
    // or 0.5 MB. The tolerance leaves room for the few extra frames around each head.
    folder.write ("Lib", noise, std::vector<LibraryWriter::Entry> (16, { 97, 40 }));
    auto first = folder.load ("Lib", { .headLength = 0 });
    EXPECT_NEAR (sampleMemoryMB(), 0.5f, 0.001f); // 16 heads of 16384 frames, 16 bits each

    // With the files gone, the second load can only be served from memory.
    folder.path.deleteRecursively();
    auto second = folder.load ("Lib");
    EXPECT_EQ (first, second);

    first.reset();
    EXPECT_TRUE (database.isLibraryLoaded ("Lib"));

    second.reset();
    EXPECT_FALSE (database.isLibraryLoaded ("Lib"));
    EXPECT_EQ (sampleMemoryMB(), 0.0f);
}

TEST_F (SampleDatabaseTest, ACueExtendsTheHeadButNeverPastTheRecording)
{
    // The head ends on a multiple of the head length and keeps some distance from the cue. A cue
    // at 2400 gets 3000, which is 600 frames on, but at 2600 only 400 would remain, so the head
    // grows to 4000. A negative cue does not shorten the head, and one far beyond the range of an
    // int stops at the 30000 frames there are.
    for (const auto& [cue, headEnd] : { std::pair<std::int64_t, int> { 0, 1000 },
                                        { 2400, 3000 },
                                        { 2600, 4000 },
                                        { -5000, 1000 },
                                        { 1ll << 62, 30000 } })
    {
        folder.write ("Lib", noise, { { .groupId = 97, .cueStart = cue } });
        EXPECT_EQ (folder.load ("Lib", { .headLength = 1000 })->getSamples()[0]->getHead().end, headEnd) << cue;
    }
}

TEST_F (SampleDatabaseTest, AHeadHoldsTheVeryFloatsOfItsFileInSixteenBitsWhereverTheyFit)
{
    using Loop = LibraryWriter::Loop;
    using Format = LibraryWriter::Format;

    // One frame that needs more than 16 bits.
    auto fine = noise;
    // The noise moves in steps of 1/32768. Adding 2^-23, one step of a 24-bit sample, stays exact
    // in a float and in 24 bits but not in 16.
    fine[777] += 0x1p-23f;

    struct Case
    {
        const char* what;
        std::span<const float> audio;
        Format format;
        std::optional<Loop> loop;
        PreloadOptions options;
        // Whether the head is expected in 16 bits instead of floats.
        bool isPcm;
    };

    // What counts is the values inside the head, not the format of the file. Frame 777 forces
    // floats when the whole recording is held, but a head of 700 frames ends before it. In the
    // same way a loop's blend mixes two frames into values between the 16-bit steps, which matters
    // only if the head reaches the blend before frame 20000.
    const Case cases[] {
        { "a 16-bit head", noise, { 1, 2 }, {}, { .headLength = 1000 }, true },
        { "a 16-bit stereo recording held whole", noise, { 2, 2 }, {}, { .streaming = false }, true },
        { "16-bit values in 24 bits", noise, { 1, 3 }, {}, { .headLength = 1000 }, true },
        { "24-bit values", fine, { 1, 3 }, {}, { .streaming = false }, false },
        { "24-bit values beyond the head", fine, { 1, 3 }, {}, { .headLength = 700 }, true },
        { "a loop's blend", noise, { 1, 2 }, Loop { 10000, 20000 }, { .streaming = false }, false },
        { "a loop beyond the head", noise, { 1, 2 }, Loop { 10000, 20000 }, { .headLength = 1000 }, true },
    };

    for (const auto& [what, audio, format, loop, options, isPcm] : cases)
    {
        SCOPED_TRACE (what);
        folder.write ("Lib", audio, { { .groupId = 97, .loop = loop } }, format);
        const auto library = folder.load ("Lib", options);
        const auto& sample = *library->getSamples()[0];
        const auto head = sample.getHead();
        const auto numChannels = sample.getNumChannels();

        // The storage has room for the head and for the extra frames before and after it, so the
        // stream read from frame 0 covers the same window as the head.
        std::vector<float> fromFile (FrameWindow::getStorageSize (head.end, numChannels));
        sample.readStream (fromFile, 0);

        EXPECT_EQ (head.holdsPcm(), isPcm);
        // The one sample of the one loaded library accounts for all sample memory, at 2 or 4 bytes
        // a value. Scaling by 2^-20 is exact in floats, so the sizes can be compared without a
        // tolerance.
        EXPECT_EQ (sampleMemoryMB(), static_cast<float> (fromFile.size() * (isPcm ? 2 : 4)) * 0x1p-20f);

        // Comparing bit patterns also tells 0.0 from -0.0, which == would not. The frames before
        // the start have negative numbers, so framesBefore is added to get the place in the
        // storage.
        for (auto frame = -FrameWindow::framesBefore; frame < head.end + FrameWindow::framesAfter; ++frame)
            for (int channel = 0; channel < numChannels; ++channel)
                ASSERT_EQ (
                    std::bit_cast<std::uint32_t> (head.getSample (frame, channel, numChannels)),
                    std::bit_cast<std::uint32_t> (
                        fromFile[static_cast<size_t> ((frame + FrameWindow::framesBefore) * numChannels + channel)]))
                    << "frame " << frame << ", channel " << channel;
    }
}

TEST_F (SampleDatabaseTest, ALoopBlendsItsStartIntoItsEndAndResumesAfterTheBlend)
{
    folder.write ("Lib", noise, { { .groupId = 97, .loop = { { 10000, 20000 } } } });
    const auto library = folder.load ("Lib");

    // A window's storage opens with the frame before it.
    std::vector<float> frames (1000);
    // Index i is frame 19500 + i. The blend covers the last 441 frames of the loop, from i = 59,
    // frame 19559, where its weight is 0 and its partner is the loop start, noise[10000]. At i =
    // 499 the weight is 440/441 and the partner noise[10440]. At i = 500 the loop therefore goes
    // on at noise[10441], since the first 441 frames have already been heard in the blend.
    library->getSamples()[0]->readStream (frames, 19501);

    for (size_t i = 0; i < frames.size(); ++i)
    {
        const auto blend = std::max (0.0f, static_cast<float> (i) - 59.0f) / 441.0f;
        const auto expected = i < 500 ? std::lerp (noise[19500 + i], noise[9941 + i], blend) : noise[10441 + i - 500];
        ASSERT_NEAR (frames[i], expected, 1.0e-6f) << "frame " << i;
    }
}

TEST_F (SampleDatabaseTest, ImpossibleLoopsAreNotTaken)
{
    using Loop = LibraryWriter::Loop;

    // In turn: an end past the 30000 frames, an end before the start, a negative start, a length
    // of exactly 441 frames, which leaves nothing beside the blend, and a negative end. The
    // library must still load, just without a loop.
    for (const auto loop : { Loop { 100, 30001 }, { 20000, 10000 }, { -1, 20000 }, { 1000, 1441 }, { 0, -1 } })
    {
        folder.write ("Lib", noise, { { .groupId = 97, .loop = loop } });
        EXPECT_FALSE (folder.load ("Lib")->getSamples()[0]->getLoop()) << loop.start << " to " << loop.end;
    }

    // An end of 0 means the end of the recording, which is read back as 29999, the last frame.
    folder.write ("Lib", noise, { { .groupId = 97, .loop = Loop { 1000, 0 } } });
    EXPECT_EQ (folder.load ("Lib")->getSamples()[0]->getLoop()->end, 29999);

    // The loop flag must be exactly 1; another number switches the loop off.
    replaceInConfiguration ("UseLoop=\"1\"", "UseLoop=\"2\"")();
    EXPECT_FALSE (folder.load ("Lib")->getSamples()[0]->getLoop());
}

TEST_F (SampleDatabaseTest, VelocityChoosesAmongTheLayersOfTheExactKey)
{
    // Key 40 has four layers, key 41 two and key 42 one.
    folder.write (
        "Lib", noise,
        { { 97, 40, 0 }, { 97, 40, 1 }, { 97, 40, 2 }, { 97, 40, 3 }, { 97, 41, 0 }, { 97, 41, 1 }, { 97, 42 } });
    const auto library = folder.load ("Lib");

    const auto layerOf = [&] (int key, int velocity, const VelocityLayers& layers)
    {
        // A null result stands for a key without samples and is turned into -1, which no layer
        // uses.
        auto counter = 0;
        const auto* sample = library->findGroupById (97)->selectSample (key, velocity, layers, {}, counter);
        return sample != nullptr ? sample->getVelocityLayer() : -1;
    };

    // A threshold belongs to the softer layer: with 100, 70 and 40, velocity 100 already gets
    // layer 1 and 70 gets layer 2. Key 41 has only two layers and does not split at 100, since 90
    // still gets layer 0 and 70 gets layer 1. Key 43 has no sample, and its neighbour 42 does not
    // step in.
    const VelocityLayers three { 100, 70, 40 }, one;

    for (const auto [key, velocity, layer] : { std::array { 40, 127, 0 },
                                               { 40, 100, 1 },
                                               { 40, 70, 2 },
                                               { 40, 10, 3 },
                                               { 41, 90, 0 },
                                               { 41, 70, 1 },
                                               { 42, 1, 0 },
                                               { 43, 100, -1 } })
        EXPECT_EQ (layerOf (key, velocity, three), layer) << "key " << key << ", velocity " << velocity;

    // The default layers split once, between 63 and 64, so even velocity 1 gets no further than
    // layer 1 of the four on key 40.
    EXPECT_EQ (layerOf (41, 64, one), 0);
    EXPECT_EQ (layerOf (41, 63, one), 1);
    EXPECT_EQ (layerOf (40, 1, one), 1);
}

TEST_F (SampleDatabaseTest, TakesAlternateByMode)
{
    std::vector<LibraryWriter::Entry> entries (3, { 97, 40 });
    entries.insert (entries.end(), 3, { 97, 41 });
    entries.insert (entries.end(), 2, { 97, 42 });
    entries.insert (entries.end(), 3, { 10, 0 });
    folder.write ("Lib", noise, entries);

    const auto library = folder.load ("Lib");
    auto &notes = *library->findGroupById (97), &noises = *library->findGroupById (10);
    auto counter = 0;

    // With three takes, each round starts one take later than the last: 0 1 2, then 1 2 0, then 2
    // 0. With two takes that shift would play take 1 twice in a row, so they simply alternate. Key
    // 42 starts at 0 although key 40 has had eight notes, because each key counts for itself.
    EXPECT_THAT (alternate (notes, 40, CycleMode::roundRobin, 8, counter), ElementsAre (0, 1, 2, 1, 2, 0, 2, 0));
    EXPECT_THAT (alternate (notes, 42, CycleMode::roundRobin, 4, counter), ElementsAre (0, 1, 0, 1));
    EXPECT_THAT (alternate (notes, 42, CycleMode::random, 4, counter), ElementsAre (1, 0, 1, 0));

    library->resetCycles();
    EXPECT_THAT (alternate (notes, 40, CycleMode::roundRobin, 2, counter), ElementsAre (0, 1));

    // Notes of different keys carry on one count, which a noise in between leaves alone.
    EXPECT_THAT (alternate (notes, 40, CycleMode::sharedCounter, 2, counter), ElementsAre (0, 1));
    // The noises go by their own rounds, 0 1 2 and then 1, and key 41 takes up the shared count at
    // 2 where key 40 left it. The count folds back at the number of takes, so it stands at 2 again
    // after 2 0 1. Key 42 has two takes and folds that to 0, while an unfolded count of 5 would
    // give 1.
    EXPECT_THAT (alternate (noises, 0, CycleMode::sharedCounter, 4, counter), ElementsAre (0, 1, 2, 1));
    EXPECT_THAT (alternate (notes, 41, CycleMode::sharedCounter, 3, counter), ElementsAre (2, 0, 1));
    EXPECT_THAT (alternate (notes, 42, CycleMode::sharedCounter, 2, counter), ElementsAre (0, 1));
}

TEST_F (SampleDatabaseTest, ATuningReachesItsOwnLibraryAndItsCompanionsAlone)
{
    // The handles keep all four libraries loaded while the database is asked for their samples by
    // name.
    std::vector<LibraryHandle> libraries;

    for (const auto* name : { "ZVRFg", "ZVRPk", "ZVRPkCom1", "ZVRCm" })
    {
        folder.write (name, noise, { { 96, 45 }, { 97, 41 }, { 97, 40 }, { 97, 40 } });
        libraries.push_back (folder.load (name));
    }

    const auto tunesOf = [this] (const char* name)
    {
        std::vector<int> tunes;

        for (const auto* sample : database.getSamplesOfInstruments ({ name }))
            tunes.push_back (sample->getTune());

        return tunes;
    };

    // The samples do not come in the order written: picked[1] is the second take of key 40, though
    // the entries of that key were written last.
    const auto picked = database.getSamplesOfInstruments ({ "ZVRPk" });
    picked[1]->setTune (-15);
    picked[3]->setGain (0.5f);

    const auto file = folder.path.getChildFile ("Tune_Mine.ZVRPk");
    ASSERT_TRUE (writeTuneFile (picked, file, "Me"));
    // Only the two samples that were changed are written. The line checked next has the one-based
    // ID 2 for index 1 and fixes the order of attributes and the line ending too.
    EXPECT_EQ (juce::parseXML (file)->getChildByName ("SampleInfo")->getNumChildElements(), 2);
    EXPECT_THAT (file.loadFileAsString().toStdString(),
                 testing::HasSubstr ("<Sample ID=\"2\" DBName=\"ZVRPk\" Articulation=\"G97\" RootNote=\"40\" "
                                     "VelLayer=\"0\" Cycle=\"1\" Tune=\"-15\" Gain=\"1.0\"/>\r\n"));

    // Other values everywhere show what reading the file really sets. The companion ZVRPkCom1 is
    // left out and stays at 0.
    for (auto* sample : database.getSamplesOfInstruments ({ "ZVRFg", "ZVRPk", "ZVRCm" }))
        sample->setTune (7);

    picked[3]->setGain (2.0f);

    const auto notATuning = folder.path.getChildFile ("Other.ZVRPk");
    notATuning.replaceWithText ("<Other/>");
    // A file with another root must be refused before anything is reset, so the tunes of 7 survive
    // it.
    EXPECT_FALSE (readTuneFile (database, notATuning));
    EXPECT_THAT (tunesOf ("ZVRPk"), testing::Each (7));

    ASSERT_TRUE (readTuneFile (database, file));
    // Samples the file does not mention go back to 0. The companion ZVRPkCom1 also takes over the
    // -15, ZVRCm is only reset, and the unrelated ZVRFg keeps its 7.
    EXPECT_THAT (tunesOf ("ZVRPk"), ElementsAre (0, -15, 0, 0));
    EXPECT_THAT (tunesOf ("ZVRPkCom1"), ElementsAre (0, -15, 0, 0));
    EXPECT_THAT (tunesOf ("ZVRCm"), testing::Each (0));
    EXPECT_THAT (tunesOf ("ZVRFg"), testing::Each (7));
    EXPECT_EQ (picked[3]->getGain(), 0.5f);

    // Such a gain would turn the output into infinities.
    file.replaceWithText (file.loadFileAsString().replace ("0.5", "3e38"));
    // The number 3e38 still fits in a float, so it is read as finite and has to be cut to the
    // limit of 100.
    ASSERT_TRUE (readTuneFile (database, file));
    EXPECT_EQ (picked[3]->getGain(), 100.0f);
}

} // namespace
} // namespace zevrin
