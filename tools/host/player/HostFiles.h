#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** The files that the host reads and writes. Each function throws a HostError when it fails. */
namespace zevrin
{
juce::MidiFile readMidiFile (const juce::File&);
void writeMidiFile (const juce::File&, const juce::MidiFile&);

/** Reads a plug-in's state: either its bytes, or the XML document within them, as in a preset file. */
juce::MemoryBlock readStateFile (const juce::File&);
void writeStateFile (const juce::File&, const juce::MemoryBlock&);

/** Writes 24 bits to a sample. */
void writeWavFile (const juce::File&, const juce::AudioBuffer<float>&, double sampleRate);
} // namespace zevrin
