/*
 * Plays a song through an offline host into a small plugin whose answer is known to the frame, and
 * feeds the host and the file readers missing and broken files. The plugin records how it was
 * prepared and the last transport position it was given, and the test reads both after the
 * rendering. The song changes tempo and metre midway, so times, quarters and bar starts must all
 * be worked out across the change.
 */
#include "host/player/OfflineHost.h"

#include "demo-line/DemoLine.h"
#include "host/player/HostError.h"
#include "host/player/HostFiles.h"

#include <gtest/gtest.h>

namespace zevrin
{
namespace
{
/** Answers each note with a click that comes as late as it says it will, and passes MIDI through. */
class Clicker : public juce::AudioProcessorGraph
{
public:
    void prepareToPlay (double, int) override
    {
        wasPreparedOffline = isNonRealtime();
        setPlayConfigDetails (0, 1, getSampleRate(), getBlockSize());
        // At 150 frames the latency is longer than the test's block of 97, so a click falls in a
        // later block than its note.
        setLatencySamples (150);
    }

    using AudioProcessorGraph::processBlock;

    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override
    {
        position = *getPlayHead()->getPosition();
        const auto start = (int) *position.getTimeInSamples();

        // The MIDI buffer is read and left as it is, which is what passes the notes on to the
        // host.
        for (const auto event : midi)
            if (event.getMessage().isNoteOn())
                clickFrame = start + event.samplePosition + getLatencySamples();

        if (juce::isPositiveAndBelow (clickFrame - start, audio.getNumSamples()))
            audio.setSample (0, clickFrame - start, 1.0f);
    }

    bool wasPreparedOffline = false;
    juce::AudioPlayHead::PositionInfo position;
    int clickFrame = -1;
};

/** A bar of 4/4 at 120 (2 s), then 6/8 at 60, with a note four quarters into that (at 6 s). */
juce::MidiFile songWithChanges()
{
    juce::MidiMessageSequence conductor, notes;
    // At 100 ticks a quarter, tick 400 is four quarters or 2 s at the standard 120. From there a
    // quarter lasts a second, which puts tick 800 at 6 s.
    conductor.addEvent (juce::MidiMessage::tempoMetaEvent (1'000'000), 400);
    conductor.addEvent (juce::MidiMessage::timeSignatureMetaEvent (6, 8), 400);
    notes.addEvent (juce::MidiMessage::noteOn (1, 40, 0.8f), 800);

    juce::MidiFile file;
    file.setTicksPerQuarterNote (100);
    file.addTrack (conductor);
    file.addTrack (notes);
    return file;
}

TEST (OfflineHostTest, PlaysToTheFrameWithATransportThatFollowsTheSong)
{
    OfflineHost host (std::make_unique<Clicker>(), { .sampleRate = 48000.0, .blockSize = 97 });
    const Song song (songWithChanges());
    const auto rendering = host.play (song, 0.5);

    // Six seconds and a tail of 0.5 s make 6.5 * 48000 = 312000 frames. The click belongs at 6 *
    // 48000 = 288000, so the host must have taken the 150 frames of latency out.
    ASSERT_EQ (rendering.audio.getNumSamples(), 312'000);
    EXPECT_EQ (rendering.audio.getSample (0, 288'000), 1.0f);

    const auto& clicker = dynamic_cast<Clicker&> (host.getPlugin());
    EXPECT_TRUE (clicker.wasPreparedOffline && clicker.position.getIsPlaying());
    EXPECT_EQ (*clicker.position.getBpm(), 60.0);
    // The song ends 4 + 4.5 = 8.5 quarters in. The position is that of the start of a block, hence
    // the tolerance. Bars of 6/8 are three quarters long, so they begin at 4, 7 and 10.
    EXPECT_NEAR (*clicker.position.getPpqPosition(), 8.5, 0.01);
    EXPECT_NEAR (*clicker.position.getPpqPositionOfLastBarStart(), 7.0, 1.0e-9);

    const Song sent (song.withEvents (rendering.midi));
    ASSERT_EQ (sent.getEvents().getNumEvents(), 1);
    EXPECT_NEAR (sent.getEvents().getEventTime (0), 6.0, 1.0e-6);
}

TEST (OfflineHostTest, RefusesMissingAndBrokenFiles)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto song = folder.getChildFile ("song.mid");

    writeMidiFile (song, createDemoLine());
    EXPECT_NO_THROW (readMidiFile (song));
    // The song is a plain file, so no file can be created beneath it.
    EXPECT_THROW (writeWavFile (song.getChildFile ("out.wav"), { 1, 0 }, 44100.0), HostError);

    for (const auto* name : { "broken.so", "broken.vst3" })
    {
        const auto file = folder.getChildFile (name);
        for (const auto exists : { false, true })
        {
            SCOPED_TRACE (file.getFileName() + (exists ? " exists" : " is missing"));
            if (exists)
                file.replaceWithText ("MThd and then nonsense");

            // The braces matter: with parentheses this would declare a variable called file
            // instead of constructing a host from it.
            EXPECT_THROW (OfflineHost { file }, HostError);
            EXPECT_THROW (readMidiFile (file), HostError);
            EXPECT_THROW (readStateFile (file), HostError);
        }
    }
}
} // namespace
} // namespace zevrin
