/*
 * Checks both directions between a riff and its files: export to MIDI, compared byte by byte where
 * the format matters, or to a WAV rendered offline, and import, which turns keyswitches, string
 * keys and controllers of a MIDI file back into tones and lanes. The export tests work on a loaded
 * four-note riff through the phrasor. The import tests write tracks made by hand to a temporary
 * file and convert that. Both compare notes through the same text form.
 */
#include "riff/RiffRig.h"
#include "riff/io/MidiImport.h"
#include "riff/io/RiffExport.h"

#include <gmock/gmock.h>

namespace zevrin
{
namespace
{

/** Every note as "begin-end string/fret articulation", with ">" for a legato, or as "begin-end key". */
std::string describe (const RiffData& riff)
{
    juce::StringArray notes;

    for (const auto& note : riff.collectNotes (true, false, true))
    {
        auto text = juce::String (note->begin) + "-" + juce::String (note->end) + " ";

        // The number of ">" is the numeric value of the legato kind. "Sus>>" is therefore one
        // legato, of the kind that keyswitch 29 asks for, and not two.
        if (const auto* tone = note->asTone())
            text << tone->string << "/" << tone->fret << " " << nameAt (ArticulationCodes, tone->articulation)
                 << juce::String::repeatedString (">", tone->legato);
        else
            text << note->getMidiNoteNumber();

        notes.add (text);
    }

    return notes.joinIntoString (", ").toStdString();
}

struct RiffExport : testing::Test, RiffRig
{
    RiffExport() { load (fourNoteRiff); }

    juce::File exportFile (QAFileExporter::Mode mode = QAFileExporter::Mode::midi)
    {
        return phrasor.exportToFile (mode);
    }

    // Gives the file as two-digit bytes with spaces between, so that a run of bytes can be
    // searched for as text.
    juce::String exportHex (int mode)
    {
        parameters.getSettings().riffExportMode = mode;
        juce::MemoryBlock bytes;
        exportFile().loadFileAsData (bytes);
        return juce::String::toHexString (bytes.getData(), static_cast<int> (bytes.getSize()));
    }
};

TEST_F (RiffExport, WritesAStandardMidiFileThatImportsAsTheSameRiff)
{
    const auto hex = exportHex (StringAssignmentMode::keyswitch).toStdString();
    // 14 bytes of file header, 8 of track header and 0x6d = 109 of track data make 131.
    EXPECT_EQ (exportFile().getSize(), 131);
    // Format 1 with one track, at 0x01e0 = 480 ticks a quarter. The tempo 0x07a120 is 500000
    // microseconds a quarter, or 120 a minute, and the meter is 4 over 2 to the power 2.
    EXPECT_THAT (hex, testing::StartsWith ("4d 54 68 64 00 00 00 06 00 01 00 01 01 e0 4d 54 72 6b 00 00 00 6d "
                                           "00 ff 51 03 07 a1 20 00 ff 58 04 04 02 01 60"));
    // The track closes with the sustain pedal, controller 64, at 0 and then the end-of-track
    // event.
    EXPECT_THAT (hex, testing::EndsWith ("79 b0 40 00 00 ff 2f 00"));

    const auto imported = phrasor.createRiffFromMidi (exportFile().getFullPathName());
    ASSERT_TRUE (imported);
    // The keyswitches turn back into articulations and strings, but the room made for them stays:
    // the first note begins at 2, after 24 and 100.
    EXPECT_EQ (describe (*imported), "2-478 1/0 Sus, 480-958 1/3 Sus, 960-1438 2/0 PM, 1440-1798 3/2 Slap");
    EXPECT_EQ (imported->measures, 1);
    EXPECT_EQ (imported->name, "Four");
}

TEST_F (RiffExport, ModesDropOnlyStringSelectNotesAndTheFileIsNeverStale)
{
    // Controller 100 has the same number as a string-select key. Whatever drops those keys must
    // look at the kind of message, or this event would vanish with them.
    addPoint (phrasor, Lane::controller (100), 0, 5.0f);
    phrasor.getRiff().addChordBlock (phrasor.createChordBlock (1, 9, { 0, 480 }));
    phrasor.setTimeSignature ({ 6, 8 }, true);

    const auto plain = exportHex (StringAssignmentMode::none).toStdString();
    // 0x0f4240 is 1000000 microseconds a quarter, twice the value written for 4/4, and 06 03 is 6
    // over 2 to the power 3.
    EXPECT_THAT (plain, testing::HasSubstr ("ff 51 03 0f 42 40 00 ff 58 04 06 03 01 60"));
    // A status byte is left out while it stays the same. So this reads as controller 1 at 0,
    // controller 100 at 5, the marker "Am", key 24 at velocity 30 and, two ticks later, key 40 at
    // velocity 100.
    EXPECT_THAT (plain, testing::HasSubstr ("b0 01 00 00 64 05 00 ff 06 02 41 6d 00 90 18 1e 02 28 64"));
    // 0x65 = 101 at velocity 30 would be a string-select note.
    EXPECT_THAT (plain, testing::Not (testing::HasSubstr ("65 1e")));

    // The string moves into the channel: string 1 plays with status 93, on the fourth channel,
    // while the keyswitch stays on the first.
    EXPECT_THAT (exportHex (StringAssignmentMode::channel).toStdString(), testing::HasSubstr ("90 18 1e 02 93 28 64"));
}

TEST_F (RiffExport, GivesNoPathWithoutAFile)
{
    const auto folder = exportFile().getParentDirectory();
    phrasor.getRiff().name = "../x";
    // A name with a path in it may not lead out of the export folder.
    EXPECT_EQ (exportFile().getParentDirectory(), folder);

    folder.deleteRecursively();
    // create() makes a plain file here, not a folder, so nothing can be written below that path.
    folder.create();
    EXPECT_EQ (exportFile(), juce::File());
    EXPECT_EQ (exportFile (QAFileExporter::Mode::wav), juce::File());
    folder.deleteFile();

    phrasor.loadRiffFromXml (nullptr);
    EXPECT_EQ (exportFile(), juce::File());
}

TEST_F (RiffExport, RendersAudioInBlocksWithTheHostHeldOff)
{
    // Stands in for the instrument: one sample of 0.5 on the second channel marks where key 52,
    // the last note, begins.
    processor.onRenderOffline = [this] (juce::AudioBuffer<float>& block, const juce::MidiBuffer& midi)
    {
        EXPECT_GT (processor.suspensions, 0);

        for (const auto event : midi)
            if (event.getMessage().isNoteOn() && event.data[1] == 52)
                block.setSample (1, event.samplePosition, 0.5f);
    };

    const auto file = exportFile (QAFileExporter::Mode::wav);
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    // One bar of 1920 ticks at 50 samples each is 96000, plus one.
    EXPECT_EQ (std::tuple (reader->lengthInSamples, reader->numChannels, reader->bitsPerSample),
               std::tuple (96001, 2u, 24u));

    // The last note begins at tick 1440. The marker is one sample wide, so an error of a single
    // sample in placing a block would miss it.
    reader->read (&audio, 0, 1, 1440 * 50, true, true);
    EXPECT_NEAR (audio.getSample (1, 0), 0.5f, 1.0e-4f);
    // The count has to be back at zero, or the host would stay held off after the export.
    EXPECT_EQ (processor.suspensions, 0);
}

TEST_F (RiffExport, AnAudioFileTakesTheSoundThatRingsOnAndFadesOutOneThatNeverEnds)
{
    // A sound that dies away a quarter of a second after the bar line ends the file there; one that rings for good is
    // cut ten seconds after it, with a fade rather than a click.
    for (const auto [ringsFor, frames] : { std::pair { 0.25, 96001 + 7 * 2048 }, { 60.0, 96001 + 480000 } })
    {
        // Counts samples across blocks, as the callback isn't told where in the render its block
        // lies.
        juce::int64 rendered = 0;
        processor.onRenderOffline = [&, ringsFor] (juce::AudioBuffer<float>& block, const juce::MidiBuffer&)
        {
            for (auto i = 0; i < block.getNumSamples(); ++i, ++rendered)
                for (auto channel = 0; channel < block.getNumChannels(); ++channel)
                    block.setSample (channel, i, rendered < 96001 + juce::roundToInt (ringsFor * 48000) ? 0.25f : 0.0f);
        };

        const auto file = exportFile (QAFileExporter::Mode::wav);
        const std::unique_ptr<juce::AudioFormatReader> reader (
            juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
        ASSERT_NE (reader, nullptr);
        // A quarter of a second is 12000 samples, which end within the sixth block of 2048 after
        // the bar. The seventh is silent, and the file stops after it.
        EXPECT_EQ (reader->lengthInSamples, frames) << ringsFor;

        // The long sound must still be at full level 2100 samples from the end, so its fade has to
        // fit into the rest. In the short file this point is 12236 samples after the bar, past the
        // sound's 12000.
        reader->read (&audio, 0, 4, reader->lengthInSamples - 2100, true, true);
        EXPECT_NEAR (audio.getSample (0, 0), ringsFor > 1.0 ? 0.25f : 0.0f, 1.0e-4f) << ringsFor;
        reader->read (&audio, 0, 1, reader->lengthInSamples - 1, true, true);
        EXPECT_NEAR (audio.getSample (0, 0), 0.0f, 1.0e-3f) << ringsFor;
    }
}

struct MidiImport : testing::Test
{
    struct Note
    {
        int key, begin, end, velocity = 100;
    };

    // The sequence sorts its events by time as they are added, so notes may overlap freely.
    static juce::MidiMessageSequence makeTrack (const std::vector<Note>& notes)
    {
        juce::MidiMessageSequence track;

        for (const auto& note : notes)
        {
            track.addEvent (juce::MidiMessage::noteOn (1, note.key, static_cast<juce::uint8> (note.velocity)),
                            note.begin);
            track.addEvent (juce::MidiMessage::noteOff (1, note.key), note.end);
        }

        return track;
    }

    /** By way of a file on disk. */
    std::optional<RiffData> import (std::initializer_list<juce::MidiMessageSequence> tracks, int timeFormat = 480)
    {
        juce::MidiFile midi;
        midi.setTicksPerQuarterNote (timeFormat);

        for (const auto& track : tracks)
            midi.addTrack (track);

        const juce::TemporaryFile file (".mid");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the next line reads it.
        midi.writeTo (*file.getFile().createOutputStream());
        return convertMidiToRiff (context, file.getFile(), options);
    }

    FakeRiffContext context;
    MidiImportOptions options;
};

TEST_F (MidiImport, HearsKeyswitchesAsTheInstrumentDoes)
{
    // In the second case keyswitch 26 asks for PM, but a velocity of 63 gives DN where 64 gives
    // PM. In the fifth, key 57 goes to 2/12 after a note at 4/15 but to 4/2 after one at 1/1, so
    // the notes before decide the place. In the sixth, string key 100 puts key 52 on string 1 for
    // one note, and the next 52 goes to 3/2.
    const std::pair<std::vector<Note>, const char*> cases[] {
        // The oldest note-on ends first, and an overlap on one string is a legato.
        { { { 40, 0, 200 }, { 40, 100, 300 }, { 41, 400, 400 }, { 20, 0, 9 } }, "0-200 1/0 Sus>, 100-300 1/0 Sus" },
        { { { 26, 0, 5 }, { 40, 10, 20, 64 }, { 40, 30, 40, 63 }, { 33, 50, 55 }, { 36, 60, 70 } },
          "10-20 1/0 PM, 30-40 1/0 DN, 60-70 0/1 Pop" },
        // A slide-in is for one note; under a note the same key slides out.
        { { { 27, 0, 5 }, { 42, 10, 20 }, { 42, 30, 90 }, { 27, 50, 60 }, { 81, 70, 80 }, { 97, 95, 99 } },
          "10-20 1/2 SI, 30-90 1/2 Sus, 50-60 27, 70-80 81, 95-99 97" },
        { { { 34, 0, 5 }, { 38, 10, 20 }, { 45, 30, 40 }, { 47, 50, 60 }, { 55, 70, 80 } },
          "50-60 1/7 Sus, 70-80 3/5 Sus" },
        { { { 70, 0, 10 }, { 57, 20, 30 }, { 41, 40, 50 }, { 57, 60, 70 } },
          "0-10 4/15 Sus, 20-30 2/12 Sus, 40-50 1/1 Sus, 60-70 4/2 Sus" },
        { { { 100, 0, 5, 30 }, { 52, 10, 20 }, { 52, 30, 40 }, { 100, 50, 55, 90 }, { 52, 60, 70 }, { 53, 80, 90 } },
          "10-20 1/12 Sus, 30-40 3/2 Sus, 60-70 1/12 Sus, 80-90 2/8 Sus" },
        { { { 25, 0, 5 }, { 57, 10, 20 }, { 36, 30, 40 } }, "10-20 3/22 NH, 30-40 0/1 NH" },
        { { { 31, 0, 9 }, { 33, 1, 9 }, { 45, 10, 20 }, { 50, 30, 40 } }, "10-20 2/0 Slap, 30-40 3/0 Pop" },
        { { { 24, 0, 9 }, { 26, 1, 9 }, { 45, 10, 20, 63 }, { 45, 30, 40, 62 } }, "10-20 2/0 Sus, 30-40 2/0 PM" },
        // A chord under a legato keyswitch moves as one; a key inside it is dropped.
        { { { 29, 0, 30, 30 }, { 41, 1, 200 }, { 48, 5, 200 }, { 44, 80, 90 }, { 50, 100, 300 } },
          "1-200 1/1 Sus>>, 5-200 2/3 Sus>>, 100-300 1/3 Sus, 100-300 2/5 Sus" },
    };

    for (const auto& [notes, expected] : cases)
        EXPECT_EQ (describe (*import ({ makeTrack (notes) })), expected);
}

TEST_F (MidiImport, TakesTheLastPlayingTrackAndTheFilesTiming)
{
    juce::MidiMessageSequence conductor;
    conductor.addEvent (juce::MidiMessage::tempoMetaEvent (666666));
    conductor.addEvent (juce::MidiMessage::timeSignatureMetaEvent (3, 4));

    auto bass = makeTrack ({ { 43, 960, 2880 } });
    bass.addEvent (juce::MidiMessage::pitchWheel (1, 16383), 100);
    bass.addEvent (juce::MidiMessage::controllerEvent (1, 7, 99), 200);

    // The bass is the last track that has notes: the empty one after it is passed over, and so is
    // the earlier one with key 60.
    const auto riff = import ({ conductor, makeTrack ({ { 60, 0, 10 } }), bass, {} }, 960);
    // 960 ticks a quarter are halved to the riff's 480, so 960-2880 becomes 480-1440.
    EXPECT_EQ (describe (*riff), "480-1440 1/3 Sus");
    // 666666 microseconds a quarter come to 90 a minute. The note ends right on the first 3/4 bar
    // line, at 1440, and the riff still gets a second bar.
    EXPECT_EQ (std::tuple (riff->tempo, riff->timeSignature, riff->measures),
               std::tuple (90.0f, TimeSignature { 3, 4 }, 2));
    // A full bend of 16383 is 100 in the lane's units, and tick 100 of the file is 50 here.
    EXPECT_EQ (riff->getLane (Lane::bend)->getPoints().at (0)->getPosition(), (PointPosition { 50, 100.0f }));
    EXPECT_EQ (riff->getLane (Lane::volume)->getPoints().at (0)->getPosition(), (PointPosition { 100, 99.0f }));

    context.setSyncedToHost (true);
    // Synced to the host, the riff doesn't take the file's 3/4. A bar then has 1920 ticks, and the
    // end at 1440 lies within the first.
    EXPECT_EQ (import ({ conductor, bass }, 960)->measures, 1);
}

TEST_F (MidiImport, SurvivesNonsense)
{
    // A meter of 0 over 2 to the power 200.
    const juce::uint8 wildMeter[] { 0xff, 0x58, 4, 0, 200, 1, 96 };
    auto track = makeTrack ({ { 40, 0, 1 }, { 41, 2, 0x0fffffff } });
    track.addEvent (juce::MidiMessage::tempoMetaEvent (0));
    track.addEvent (juce::MidiMessage (wildMeter, sizeof (wildMeter)));

    // At one tick a quarter, times grow 480-fold. The end of key 41 then passes the range of an
    // int, so the note is dropped and the length stops at 256 bars. The tempo and meter fall back
    // to their defaults.
    const auto riff = import ({ track }, 1);
    EXPECT_EQ (describe (*riff), "0-480 1/0 Sus");
    EXPECT_EQ (std::tuple (riff->tempo, riff->timeSignature, riff->measures),
               std::tuple (120.0f, TimeSignature {}, 256));

    EXPECT_FALSE (import ({ track }, 0));
    // A negative format counts SMPTE frames, here 25 a second, and so gives no length for a
    // quarter.
    EXPECT_FALSE (import ({ track }, -25 * 256));
    EXPECT_FALSE (import ({}));
    EXPECT_FALSE (convertMidiToRiff (context, juce::File(), options));
}

} // namespace
} // namespace zevrin
