/*
 * Plays, loops, stops and exports a riff through a whole processor and checks both the sound that
 * comes out and the note messages that reach the engine. RiffHost restores a state with the riff
 * in it, and the tests then drive it by the host's transport or by the riff's own play switch.
 * Rendered takes are measured by pitch, peak and sample group, while the recorder's messages are
 * compared tick by tick or key by key. Most expectations rest on one shared bar of four notes,
 * which expectTheFourNotes recognises in live takes and in exported files alike. Positions are
 * counted in engine samples from an origin that has to be read just before playback starts.
 */
#include "engine/Articulation.h"
#include "instrument/ProcessorRig.h"
#include "riff/EventRecorder.h"
#include "riff/io/RiffExport.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace zevrin
{

namespace
{
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// At 120 BPM a quarter lasts 0.5 s, so a bar of four takes 2 s. With 480 ticks to the quarter,
// 1920 ticks make the bar, 960 ticks pass in a second, and a tick is 50 samples at 48000 Hz.
constexpr double secondsPerTick = 0.5 / ticksPerQuarter, secondsPerBar = 2.0;
constexpr double silence = 1.0e-4;

// A lane is heard only through the parameter that its controller is assigned to.
constexpr const char* assignments = R"(<Control ID="4" Parameter="M-Pitch Bend"/><Control ID="6" Parameter="M-Vibrato"/>
                                       <Control ID="69" Parameter="Hold Pedal Tog"/>)";

/** A host that has restored a state with a riff in it, and has run one block with its transport stopped. */
struct RiffHost : ProcessorRig, EventRecorder
{
    // ProcessorRig has to stay the first base: EventRecorder is built from the engine and control
    // module of the processor that ProcessorRig owns.
    RiffHost (const Options& rigOptions, bool followsHost, const juce::String& riff = fourNoteRiff)
        : ProcessorRig (rigOptions),
          EventRecorder (processor.getEngine(), processor.getControlModule())
    {
        // The riff and the lane assignments are pasted in as children of the root, so both have to
        // be well-formed XML fragments without a header. The follow switch travels in the state
        // too, and is thus in force before the first block.
        restoreState ("<ZVE_STATE Name='' Ver='4.1.0'>" + riff + assignments
                      + "<Parameter Name='R-Sync Host Playback Toggle' Index='282' Value='" + (followsHost ? "1" : "0")
                      + "'/><DBName Value='ZVRFg'/></ZVE_STATE>");
        // The state names a library, and its loading has to be over before the first note, or the
        // takes would hold silence.
        processor.getLoader().waitUntilLoaded();
        // Clicks would add a sample group and extra note-ons to what the tests compare, so a test
        // that wants them turns them on itself.
        set (Param::riffMetronome, Param::off);
        renderSamples (options.blockSize);
    }

    // The counter runs in engine samples, not host samples. On a 96000 Hz host a bar of 2 s still
    // advances it by 96000, not 192000.
    std::int64_t now() { return processor.getEngine().getSampleCounter(); }
    double getEngineSamplesPerTick() { return processor.getParameterList().getTiming().engineRate * secondsPerTick; }
    bool isPlaying() { return Param::toBool (get (Param::riffPlay)); }

    ZVEPhrasor& phrasor = processor.getPhrasor();
};

// Puts the loop attributes into the riff's opening tag by text replacement. The loop from 0 to
// 1920 covers exactly the one bar.
juce::String loopedRiff()
{
    return juce::String (fourNoteRiff).replace ("<Riff ", "<Riff loopMode='true' loopStart='0' loopEnd='1920' ");
}

/** Each beat has its pitch, from the recordings of its string and its articulation. */
void expectTheFourNotes (const ProcessorRig::Take& take, double startSeconds = 0.0)
{
    using namespace Articulation;

    // The order is the order of the beats, because startSeconds moves on by half a second with
    // each entry. The number given to on() is the string, so the third beat is heard on string 1
    // and the fourth on string 2.
    for (const auto& [key, group] :
         { std::pair { 40, sustain.on (0) }, { 43, sustain.on (0) }, { 45, palmMute.on (1) }, { 52, slap.on (2) } })
    {
        // The window keeps clear of the attack and of the next note. For the fourth beat it runs
        // from 1.65 to 1.85 s, so a take must reach at least 1.85 s past the start.
        const auto note = take.between (startSeconds + 0.15, startSeconds + 0.35);
        EXPECT_NEAR (centsBetween (pitchOf (note, take.sampleRate), hertzOfKey (key)), 0.0, 10.0) << key;
        // Exactly one group may sound, which also proves that the note before has been let go of
        // and has faded.
        EXPECT_THAT (groupsHeardIn (note, take.sampleRate), ElementsAre (group)) << key;
        startSeconds += 0.5;
    }
}

ProcessorRig::Take readAudioFile (const juce::File& file)
{
    // The reader takes over the stream that is released here, and the last argument has the stream
    // deleted if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
    ProcessorRig::Take take { { 2, static_cast<int> (reader->lengthInSamples) }, {}, reader->sampleRate };

    // Compared as a pair, so that a failure prints both figures.
    EXPECT_EQ (std::pair (reader->numChannels, reader->bitsPerSample), std::pair (2u, 24u));
    reader->read (&take.audio, 0, take.audio.getNumSamples(), 0, true, true);
    return take;
}

struct RiffTest : testing::Test
{
    // The folders have to be declared before the samples, since members are initialised in this
    // order and the library is installed into them.
    ScopedUserFolders folders;
    // One group for each articulation and string that the four notes use, and slapLeft for the
    // metronome's click.
    const juce::File samples = TestLibraries {
        .groups = { Articulation::sustain.on (0), Articulation::palmMute.on (1), Articulation::slap.on (2),
                    Articulation::slapLeft }
    }.install (folders);
};
} // namespace

TEST_F (RiffTest, AStateAndARunningTransportPlayTheRiffToTheSample)
{
    // A block of 441 or 64 samples does not hold a whole number of 50-sample ticks, so notes fall
    // inside blocks and not only at their edges. The block of 4096 is longer than many ticks and
    // must still place each event within itself.
    for (const auto& [rate, blockSize] : { std::pair { 48000.0, 64 },
                                           { 48000.0, 441 },
                                           { 48000.0, 512 },
                                           { 44100.0, 4096 },
                                           { 96000.0, 441 },
                                           { 96000.0, 2048 } })
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz in blocks of " << blockSize);
        RiffHost host ({ .sampleRate = rate, .blockSize = blockSize }, true);
        // The constructor has already run a block, so the counter is not zero here. Tick 0 of the
        // riff is whatever the counter shows when the transport starts.
        const auto origin = host.now();

        // The metronome is on, yet the expected messages hold no click: a riff that follows the
        // host leaves clicking out.
        host.set (Param::riffMetronome, Param::on);
        host.transport.setIsPlaying (true);
        expectTheFourNotes (host.render (secondsPerBar + 0.2));
        // The order is left open, because several messages can share a tick. Their positions are
        // still checked.
        EXPECT_THAT (host.takeMessages (origin, host.getEngineSamplesPerTick()),
                     UnorderedElementsAreArray (getFourNoteMessages()));
        EXPECT_TRUE (host.isPlaying());

        // One block is enough for the stop to reach the play switch, which the riff sets by itself
        // when it follows the host.
        host.transport.setIsPlaying (false);
        host.renderSamples (blockSize);
        EXPECT_FALSE (host.isPlaying());
    }
}

TEST_F (RiffTest, AFollowingRiffTakesTheHostsTempoAndCatchesUpAfterAJump)
{
    RiffHost host ({ .sampleRate = 48000.0 }, true);
    const auto autoLegato = host.get (Param::autoLegato);
    const auto origin = host.now();

    host.transport.setBpm (60.0);
    // Positions are in quarters, so this starts at tick 960. At 60 BPM a quarter takes a second,
    // and the fourth note, 480 ticks further on, is due 48000 samples after the origin. One sample
    // less is allowed for rounding.
    host.locate (2.0);
    host.transport.setIsPlaying (true);
    host.render (1.1);
    EXPECT_THAT (host.findNoteOns (52),
                 ElementsAre (testing::AllOf (testing::Ge (origin + 47999), testing::Le (origin + 48000))));
    // The notes 40 and 43 lie before the starting point and are not made up for. The keys ahead of
    // 45 and 52 include 101 and 102, in step with strings 1 and 2 in expectTheFourNotes.
    EXPECT_THAT (host.takePressedKeys(), ElementsAre (26, 101, 45, 31, 102, 52));
    // Playback overrides auto legato while it lasts. The value read at the top has to be back once
    // the riff has stopped, which the last line checks.
    EXPECT_EQ (host.get (Param::autoLegato), 0.0f);

    // The jump goes back to tick 480 while 52 is sounding. Only the sustained group may be left
    // after 0.3 s, so the slapped note must have been released by the jump.
    host.locate (1.0);
    EXPECT_THAT (groupsHeardIn (host.render (0.5).between (0.3, 0.5), 48000.0),
                 ElementsAre (Articulation::sustain.on (0)));

    // Nobody would ask for the note-off any more.
    host.set (Param::riffFollowsHost, Param::off);
    // Half a second is left for the held note to fade.
    EXPECT_LT (peakOf (host.render (0.6).between (0.5, 0.6)), silence);
    EXPECT_FALSE (host.isPlaying());
    EXPECT_EQ (host.get (Param::autoLegato), autoLegato);
}

TEST_F (RiffTest, ANoteThatReachesPastTheRiffEndsWithIt)
{
    // The bar ends at tick 1920. The first note would last to tick 4000, more than 4 s in, and the
    // second begins on the very tick at which the riff is over.
    const auto riff = R"(<Riff Measures="1" Ver="2.1"><String ID="4">
                           <Note Velocity="100" Begin="1440" End="4000" Fret="3"/>
                           <Note Velocity="100" Begin="1920" End="2400" Fret="5"/>
                         </String></Riff>)";

    for (const auto followsHost : { true, false })
    {
        // A bar is 96000 samples, so blocks of 500 put the riff's end exactly on the edge between
        // two blocks, where an event is easily lost or played twice.
        RiffHost host ({ .sampleRate = 48000.0, .blockSize = 500 }, followsHost, riff);

        if (followsHost)
            host.transport.setIsPlaying (true);
        else
            host.set (Param::riffPlay, Param::on);

        const auto take = host.render (2.6);
        // Loud just before the bar line, silent half a second after it: the note was cut by the
        // end of the riff and not by chance earlier.
        EXPECT_GT (peakOf (take.between (1.95, 2.0)), 0.01);
        EXPECT_LT (peakOf (take.between (2.5, 2.6)), silence) << "following: " << followsHost;
    }
}

TEST_F (RiffTest, ABendIsHeardEvenWhenPlaybackStartsAfterItsPoint)
{
    // The text replaces the riff's closing tag, so it has to bring that tag along. A point without
    // a curve type holds its value until the next point.
    const auto bend = R"(<cc-Bend><p tick="100" value="100"/><p tick="1900" value="0"/></cc-Bend></Riff>)";
    RiffHost host ({}, true, juce::String (fourNoteRiff).replace ("</Riff>", bend));

    // Quarter 1 is tick 480, between the points at 100 and 1900. No point comes up while the test
    // listens, so the value in force has to be looked up at the start. A full bend of 100 raises
    // key 43 by two semitones.
    host.locate (1.0);
    host.transport.setIsPlaying (true);
    const auto heard = pitchOf (host.render (0.4).between (0.2, 0.4), host.options.sampleRate);

    EXPECT_NEAR (centsBetween (heard, hertzOfKey (43 + 2)), 0.0, 10.0);
    // A lane that moves a parameter during playback must not count as an edit of the state.
    EXPECT_FALSE (host.processor.getParameterList().isModified());
}

TEST_F (RiffTest, OnItsOwnClockItLoopsClicksAndStopsAtTheEnd)
{
    for (const auto rate : { 48000.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        RiffHost host ({ .sampleRate = rate, .blockSize = 441 }, false, loopedRiff());
        auto expected = getFourNoteMessages();

        // The host's 77 BPM must have no effect here. The riff still takes 2 s for its bar.
        host.transport.setBpm (77.0);
        host.set (Param::riffPlay, Param::on);

        // Read after the play switch is set but before a block runs, since the riff moves only as
        // blocks are processed.
        const auto origin = host.now();
        expectTheFourNotes (host.render (secondsPerBar));
        EXPECT_THAT (host.takeMessages (origin), UnorderedElementsAreArray (expected));

        host.set (Param::riffMetronome, Param::on);
        // The clicks are note-ons of key 92 on the second and fourth quarter, at ticks 480 and
        // 1440. They join the expected messages of the second pass.
        expected.insert (expected.end(), { { 480, 0x90, 92, 100 }, { 1440, 0x90, 92, 100 } });
        // The click at 0.5 s still rings in this window together with key 43, so two groups are
        // heard.
        EXPECT_THAT (groupsHeardIn (host.render (secondsPerBar).between (0.65, 0.85), rate),
                     ElementsAre (Articulation::slapLeft, Articulation::sustain.on (0)));
        // The second pass begins one bar after the first, 2 s times 48000 engine samples. The same
        // figure holds for the 96000 Hz host, as the engine's count does not follow the host's
        // rate.
        EXPECT_THAT (host.takeMessages (origin + 96000, 50.0, 2.0), UnorderedElementsAreArray (expected));

        host.set (Param::riffPlay, Param::off);
        // The stop has to be played out before the loop and the position are changed, and the
        // messages it causes are dropped below before listening again.
        host.render (0.01);
        host.phrasor.setLoopEnabled (false);
        // From the middle of the bar 960 ticks remain, which is 1 s, so the 1.1 s rendered below
        // pass the end. The last two notes are heard, with the click at tick 1440.
        host.phrasor.getPlayer().setPosition (960);
        host.set (Param::riffPlay, Param::on);
        host.heard.clear();
        host.render (1.1);

        EXPECT_THAT (host.takePressedKeys(), ElementsAre (26, 101, 45, 31, 102, 52, 92));
        EXPECT_FALSE (host.isPlaying());
        // After the end the position goes back to where playback began, not to the riff's
        // beginning.
        EXPECT_EQ (host.phrasor.getCurrentTick(), 960);
    }
}

TEST_F (RiffTest, ExportsNeedNoAudioBlockAndSoundAsThePlayerDoes)
{
    for (const auto rate : { 48000.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        RiffHost host ({ .sampleRate = rate, .isOffline = false }, true);

        // No block is processed between this setting and the export, so the export has to pick it
        // up by itself.
        host.processor.getParameterList().getSettings().riffExportMode = StringAssignmentMode::keyswitch;
        // The exact size pins down the file's whole list of events: a missing or additional key
        // switch would change it.
        EXPECT_EQ (juce::File (host.phrasor.exportToFile (QAFileExporter::Mode::midi)).getSize(), 131);

        // The bar, and then what still rings of it.
        const auto take = readAudioFile (host.phrasor.exportToFile (QAFileExporter::Mode::wav));
        // Divides by the host's rate, as the file is written at that rate and not at the engine's.
        const auto seconds = take.audio.getNumSamples() / rate;
        // At 48000 Hz at least 96001 samples, so one more than the bar itself. An assertion,
        // because the windows below need a take of that length.
        ASSERT_GE (take.audio.getNumSamples(), juce::roundToInt (rate * secondsPerBar) + 1);
        EXPECT_LT (peakOf (take.between (seconds - 0.01, seconds)), silence);
        expectTheFourNotes (take);
    }
}

TEST_F (RiffTest, AnExportTakesTheSoundOnPastTheLastBarLineUntilItHasDiedAway)
{
    // The last note lasts to the bar line, where it is let go of, and rings on as it fades.
    const auto riff = R"(<Riff Measures="1" Ver="2.1"><String ID="4">
                           <Note Velocity="100" Begin="1440" End="1920" Fret="3"/>
                         </String></Riff>)";
    RiffHost host ({ .sampleRate = 48000.0 }, false, riff);

    const auto take = readAudioFile (host.phrasor.exportToFile (QAFileExporter::Mode::wav));
    const auto seconds = take.audio.getNumSamples() / take.sampleRate;
    // The note is still loud right before the bar line, so a file that ended there would cut it
    // off.
    EXPECT_GT (peakOf (take.between (1.99, 2.0)), 0.01);
    EXPECT_GT (seconds, secondsPerBar + 0.01);
    // The length comes from the fading sound and not from a long fixed tail.
    EXPECT_LT (seconds, secondsPerBar + 1.0);
    EXPECT_LT (peakOf (take.between (seconds - 0.01, seconds)), silence);
}

TEST_F (RiffTest, AnExportDuringPlaybackHoldsTheRiffOnceAndOnlyAFollowingRiffPlaysOn)
{
    for (const auto followsHost : { true, false })
    {
        SCOPED_TRACE (followsHost);
        RiffHost host ({ .sampleRate = 48000.0 }, followsHost);

        // Both the transport and the play switch are on, so the riff plays in either mode, once on
        // the host's clock and once on its own.
        host.transport.setIsPlaying (true);
        host.set (Param::riffPlay, Param::on);
        host.render (0.7);
        // Drops what playback has played so far, so that the list below holds only the export's
        // keys.
        host.heard.clear();

        expectTheFourNotes (readAudioFile (host.phrasor.exportToFile (QAFileExporter::Mode::wav)));
        // The recorder hears the export because it goes through the same engine. The whole riff
        // appears once, from its beginning, although playback stood at 0.7 s.
        EXPECT_THAT (host.takePressedKeys(), ElementsAre (24, 100, 40, 100, 43, 26, 101, 45, 31, 102, 52));

        host.render (0.5);
        // Key 45 is due at 1.0 s. A following riff is carried past it, from 0.7 to 1.2 s, while
        // one on its own clock was stopped by the export.
        EXPECT_EQ (host.findNoteOns (45).size(), followsHost ? 1u : 0u);
    }
}

TEST_F (RiffTest, ARiffSavedAsAPresetIsListedAndComesBackWithTheState)
{
    RiffHost host ({}, false);
    auto& presets = *host.processor.getPresets().getPresetManagerOfKind (PresetKind::riff);
    // The name has a dot of its own besides the extension, and the test does not create the
    // folder, so the save has to.
    const auto file = presets.getRootFolder().getChildFile ("Mine").getChildFile ("Groove 1.5.ruvex");
    const auto obstacle = presets.getRootFolder().getChildFile ("No folder");

    // Changes the riff, so that it counts as unsaved until a save succeeds.
    host.phrasor.setMeasures (2);
    // This is a plain file, so nothing can be stored beneath it and the save has to fail. A failed
    // save must leave the riff marked as changed.
    obstacle.create();
    EXPECT_FALSE (presets.saveRiffPreset (obstacle.getChildFile ("Lost.ruvex"), "Ann", 5, 1));
    EXPECT_FALSE (host.phrasor.getRiff().isClean());

    ASSERT_TRUE (presets.saveRiffPreset (file, "Ann", 5, 1));
    EXPECT_TRUE (host.phrasor.getRiff().isClean());

    const auto entry = presets.getCurrentEntry();
    // The numbers 5 and 1 come back as the names of the category and the type, and the two
    // measures as set above.
    EXPECT_EQ (std::tie (entry.file, entry.author, entry.category, entry.type, entry.key, entry.measures),
               std::tuple (file, "Ann", "Funk", "Fill", "E", 2));

    const auto state = host.saveState();
    // Empties the riff first, so that the file found below can only have come from the state.
    host.phrasor.loadRiffFromXml (nullptr);
    host.restoreState (*state);
    EXPECT_EQ (host.phrasor.getRiff().getFile(), file);

    // A preset file is itself a riff element and can be embedded in a state. Its XML header has to
    // go, since a declaration is not allowed inside a document.
    RiffHost other ({}, false, juce::parseXML (file)->toString (juce::XmlElement::TextFormat().withoutHeader()));
    other.set (Param::riffPlay, Param::on);
    expectTheFourNotes (other.render (secondsPerBar));
}

TEST_F (RiffTest, StartingLoopingLocatingAndStoppingStayOffTheHeap)
{
    // The three lanes cover a curve between two points, a single step and a switch that goes on
    // and off again, and they take the place of the riff's closing tag.
    const auto lanes = R"(<cc-Bend><p tick="0" value="0" curveType="curve"/><p tick="1900" value="100"/></cc-Bend>
                          <cc-1.Mod><p tick="500" value="127"/></cc-1.Mod>
                          <cc-64.Hold><p tick="100" value="127"/><p tick="1000" value="0"/></cc-64.Hold></Riff>)";

    for (const auto rate : { 48000.0, 96000.0 })
    {
        RiffHost host ({ .sampleRate = rate, .isDry = false, .isOffline = false }, true,
                       loopedRiff().replace ("</Riff>", lanes));
        juce::AudioBuffer<float> block (2, host.options.blockSize);
        juce::MidiBuffer midi;

        const auto expectNoAllocation = [&] (const char* step, double seconds)
        {
            const AllocationCounter allocations;

            // Whole blocks are run until the time is used up, so a step can last up to one block
            // longer than asked for.
            for (auto left = seconds * host.options.sampleRate; left > 0; left -= block.getNumSamples())
                host.processBlock (block, midi);

            EXPECT_EQ (allocations.getCount(), 0) << step << " at " << host.options.sampleRate;
        };

        // Room for the outgoing messages is made before any counting starts. With MIDI output on,
        // the buffer would otherwise have to grow inside a counted block.
        midi.ensureSize (4096);
        host.processor.getParameterList().getSettings().midiOut = true;
        host.set (Param::riffMetronome, Param::on);

        host.transport.setIsPlaying (true);
        expectNoAllocation ("starting with the host", 0.6);
        // After 0.6 s the riff is at tick 576: past the point at 500, which sets the vibrato to
        // its full 127, and between the pedal's 100 and 1000.
        EXPECT_EQ (std::pair (host.get (Param::vibrato), host.get (Param::holdPedal)), std::pair (1.0f, Param::on));
        // The jump, the tempo and the meter change together while notes are held, and the next
        // block has to deal with them all at once.
        host.locate (3.0);
        host.transport.setBpm (140.0);
        host.transport.setTimeSignature (juce::AudioPlayHead::TimeSignature { 7, 8 });
        expectNoAllocation ("locating, in another tempo and meter", 0.6);
        host.transport.setIsPlaying (false);
        expectNoAllocation ("stopping with the host", 0.1);

        host.set (Param::riffFollowsHost, Param::off);
        host.set (Param::riffPlay, Param::on);
        expectNoAllocation ("looping", secondsPerBar);
        EXPECT_TRUE (host.isPlaying());

        host.phrasor.setLoopEnabled (false);
        // The regeneration is waited for outside the counted step. Only the handover of the
        // finished MIDI to the audio block is counted.
        host.phrasor.requestFullRegeneration();
        host.phrasor.waitUntilGenerated();
        expectNoAllocation ("taking new MIDI and reaching the end", secondsPerBar + 0.1);
        EXPECT_FALSE (host.isPlaying());
    }
}

} // namespace zevrin
