/*
 * Turns files into JUCE objects and back, and throws a HostError where a step it checks fails. The
 * readers test a file's content as well as its presence. The writers build the whole file in
 * memory first and hand it to writeBytes, so writing to disk happens in one place.
 */
#include "host/player/HostFiles.h"

#include "core/app/SafeFiles.h"
#include "host/player/HostError.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

namespace zevrin
{
namespace
{
void writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    if (! writeFileSafely (file,
                           [&] (juce::OutputStream& out) { return out.write (bytes.getData(), bytes.getSize()); }))
        throw HostError ("cannot write " + file.getFullPathName());
}
} // namespace

juce::MidiFile readMidiFile (const juce::File& file)
{
    juce::MidiFile midi;
    juce::FileInputStream in (file);

    // JUCE would otherwise end a note wherever its key is struck again.
    constexpr auto addMissingNoteOffs = false;
    // A directory fails existsAsFile. A zero time format is refused because ticks would then have
    // no length in seconds.
    if (! file.existsAsFile() || in.failedToOpen() || ! midi.readFrom (in, addMissingNoteOffs)
        || midi.getTimeFormat() == 0)
        throw HostError (file, "is not a MIDI file");
    return midi;
}

void writeMidiFile (const juce::File& file, const juce::MidiFile& midi)
{
    juce::MemoryOutputStream out;
    midi.writeTo (out);
    writeBytes (file, out.getMemoryBlock());
}

juce::MemoryBlock readStateFile (const juce::File& file)
{
    juce::MemoryBlock state;

    // XML text is converted to JUCE's binary form; other bytes are kept unchanged, provided JUCE
    // finds XML in them. Either way getXmlFromBinary can read the result.
    if (const auto xml = parseXmlSafely (file))
        juce::AudioProcessor::copyXmlToBinary (*xml, state);
    else if (! file.loadFileAsData (state)
             || juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()) == nullptr)
        throw HostError (file, "is neither a saved state nor a preset");

    return state;
}

void writeStateFile (const juce::File& file, const juce::MemoryBlock& state)
{
    writeBytes (file, state);
}

void writeWavFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::MemoryBlock bytes;
    auto out = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (out.get(), sampleRate, (unsigned) audio.getNumChannels(), 24, {}, 0));

    if (writer == nullptr)
        throw HostError ("a WAV file cannot hold this plug-in's output");

    out.release(); // the writer owns it now
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    // Destroying the writer completes the header and deletes the stream, which settles the size of
    // bytes, so this must come before writeBytes.
    writer.reset();
    writeBytes (file, bytes);
}
} // namespace zevrin
