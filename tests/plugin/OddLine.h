#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

/** 51 eighths at 120 beats a minute, as many on each of three keys, so that recordings which alternate on each key
    end a pass on the other one than they began with.
*/
inline juce::MidiFile oddLine()
{
    constexpr int ticksPerEighth = 240, numNotes = 51;
    constexpr std::array keys { 40, 43, 45 };

    juce::MidiMessageSequence notes;
    for (int note = 0; note < numNotes; ++note)
    {
        const auto key = keys[static_cast<size_t> (note) % keys.size()];
        notes.addEvent (juce::MidiMessage::noteOn (1, key, (juce::uint8) 100), note * ticksPerEighth);
        notes.addEvent (juce::MidiMessage::noteOff (1, key), note * ticksPerEighth + ticksPerEighth * 9 / 10);
    }

    juce::MidiFile file;
    file.setTicksPerQuarterNote (2 * ticksPerEighth);
    file.addTrack (notes);
    return file;
}

} // namespace zevrin
