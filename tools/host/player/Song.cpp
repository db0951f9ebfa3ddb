/*
 * Turns a MIDI file into channel events in seconds and a list of sections that maps seconds to
 * quarter notes. The constructor merges the tracks and sends tempo and metre events to
 * startSection; positionAt and withEvents look times up through sectionAt. The list starts with a
 * default section at zero and is never empty, which startSection and sectionAt rely on.
 */
#include "host/player/Song.h"

namespace zevrin
{
Song::Song (juce::MidiFile file)
{
    file.convertTimestampTicksToSeconds();

    juce::MidiMessageSequence all;
    for (auto track = 0; track < file.getNumTracks(); ++track)
        all.addSequence (*file.getTrack (track), 0.0);

    for (const auto* event : all)
    {
        if (event->message.isTempoMetaEvent() || event->message.isTimeSignatureMetaEvent())
            startSection (event->message);
        else if (event->message.getChannel() > 0)
            events.addEvent (event->message);
    }
}

void Song::startSection (const juce::MidiMessage& message)
{
    // The copy keeps what the event leaves alone. At half a second to a quarter, an event at 2 s
    // starts its section at quarter 4.
    auto section = sections.back();
    section.quarters = section.quartersAt (message.getTimeStamp());
    section.seconds = message.getTimeStamp();

    if (message.isTempoMetaEvent() && message.getMetaEventLength() >= 3)
    {
        section.secondsPerQuarter = message.getTempoSecondsPerQuarterNote();
    }
    else if (message.isTimeSignatureMetaEvent() && message.getMetaEventLength() >= 2
             && message.getMetaEventData()[1] < 8)
    {
        message.getTimeSignatureInfo (section.metre.numerator, section.metre.denominator);
        section.barStart = section.quarters;
    }

    // A zero tempo or numerator is dropped, as later divisions need both.
    if (section.secondsPerQuarter > 0.0 && section.metre.numerator > 0)
        sections.push_back (section);
}

const Song::Section& Song::sectionAt (double seconds) const
{
    // Steps back from the first section that starts later. Clamping to zero keeps that step inside
    // the list; of sections that start together, the last wins.
    return *std::prev (std::ranges::upper_bound (sections, std::max (0.0, seconds), {}, &Section::seconds));
}

juce::AudioPlayHead::PositionInfo Song::positionAt (double seconds) const
{
    const auto& section = sectionAt (seconds);
    const auto quarters = section.quartersAt (seconds);
    const auto quartersPerBar = 4.0 * section.metre.numerator / section.metre.denominator;

    juce::AudioPlayHead::PositionInfo position;
    position.setIsPlaying (true);
    position.setTimeInSeconds (seconds);
    position.setBpm (60.0 / section.secondsPerQuarter);
    position.setTimeSignature (section.metre);
    position.setPpqPosition (quarters);
    // In 4/4 with a bar line at quarter 4, quarter 9 lies 1 past its bar, which began at 8.
    position.setPpqPositionOfLastBarStart (quarters - std::fmod (quarters - section.barStart, quartersPerBar));
    return position;
}

juce::MidiFile Song::withEvents (const juce::MidiMessageSequence& others) const
{
    constexpr int ticksPerQuarter = 960;

    juce::MidiMessageSequence track;
    const auto add = [&] (const juce::MidiMessage& message, double seconds) {
        track.addEvent (
            message.withTimeStamp (std::round (ticksPerQuarter * sectionAt (seconds).quartersAt (seconds))));
    };

    for (const auto& section : sections)
    {
        // Events at the same time each leave a section; the last has gathered their changes and
        // stands for them.
        if (&section != &sectionAt (section.seconds))
            continue;

        add (juce::MidiMessage::tempoMetaEvent (juce::roundToInt (1.0e6 * section.secondsPerQuarter)), section.seconds);
        if (section.barStart == section.quarters)
            add (juce::MidiMessage::timeSignatureMetaEvent (section.metre.numerator, section.metre.denominator),
                 section.seconds);
    }

    for (const auto* event : others)
        add (event->message, event->message.getTimeStamp());

    juce::MidiFile file;
    file.setTicksPerQuarterNote (ticksPerQuarter);
    file.addTrack (track);
    return file;
}
} // namespace zevrin
