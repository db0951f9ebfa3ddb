#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{
/** A MIDI file laid out in seconds, and the transport that goes with it. */
class Song
{
public:
    explicit Song (juce::MidiFile);

    /** The channel messages of all tracks, in order of time. */
    const juce::MidiMessageSequence& getEvents() const noexcept { return events; }

    juce::AudioPlayHead::PositionInfo positionAt (double seconds) const;

    /** A file with this song's tempo and metre, and other events, which are stamped in seconds. */
    juce::MidiFile withEvents (const juce::MidiMessageSequence&) const;

private:
    /** A stretch of one tempo and metre. */
    struct Section
    {
        double seconds = 0.0, quarters = 0.0;
        double barStart = 0.0; ///< in quarters: some bar line of this metre
        double secondsPerQuarter = 0.5;
        juce::AudioPlayHead::TimeSignature metre;

        double quartersAt (double time) const { return quarters + (time - seconds) / secondsPerQuarter; }
    };

    void startSection (const juce::MidiMessage& tempoOrMetre);
    const Section& sectionAt (double seconds) const;

    juce::MidiMessageSequence events;
    std::vector<Section> sections { Section {} };
};
} // namespace zevrin
