#pragma once

#include "tab/readers/Gpif.h"

// The records of a score in XML, each read on its own. parseGpif() follows the ids between them.
namespace zevrin::Gpif
{

struct Note
{
    TabNoteEvent event; // its string counts from 0, the lowest, and its trill's fret is still a pitch
    std::optional<int> midiNumber;
};

struct Beat
{
    TabBeat beat; // without notes or a duration
    std::vector<int> noteIds;
    std::optional<int> rhythmId;
    int velocity = 0;
    bool isGraceBeat = false;
};

struct Track
{
    TabTrack track; // without bars
    size_t numStaves = 1;
};

void readScoreInfo (const juce::XmlElement& score, TabSong&);

/** The last tempo of the song in quarter notes per minute, or 0. */
int readTempo (const juce::XmlElement& masterTrack);

Track readTrack (const juce::XmlElement&, GpifVersion);
TabMeasureHeader readMasterBar (const juce::XmlElement&);
TabDuration readRhythm (const juce::XmlElement&);
Beat readBeat (const juce::XmlElement&, GpifVersion);
Note readNote (const juce::XmlElement&, GpifVersion);

/** The first child of that name; an element without attributes or children stands in for a missing one. */
const juce::XmlElement& child (const juce::XmlElement& parent, const char* tag);

/** The number at the start of the text, kept small enough to calculate with. */
int toNumber (const juce::String&);

/** The numbers that a child lists, with white space between them. */
std::vector<int> numbersIn (const juce::XmlElement& parent, const char* tag);

} // namespace zevrin::Gpif
