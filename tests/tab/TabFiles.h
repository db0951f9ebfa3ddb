#pragma once

#include "tab/readers/TabReader.h"

// Small Guitar Pro files, written by the tests themselves.
namespace zevrin::TabFiles
{

using Bytes = std::vector<std::uint8_t>;

Bytes operator+ (Bytes, const Bytes&);
Bytes int32 (int value);
Bytes bytesOf (const juce::String& text);

/** A file of version 3, 4 or 5 with one track in 4/4. */
struct Binary
{
    /** A beat without the two bytes that version 5 adds to it. A duration of 0 is a quarter, 1 an eighth. */
    Bytes note (int string, int fret, int duration = 0, const Bytes& noteEffects = {}) const;
    Bytes tie (int string) const;

    /** A number of beats and the beats, with version 5's additions. */
    Bytes voice (const std::vector<Bytes>& beats) const;

    /** Adds a bar, whose header is its flags and whatever they announce. */
    Binary& bar (const std::vector<Bytes>& beats, const Bytes& header = {}, const std::vector<Bytes>& secondVoice = {});

    Bytes write() const;

    int version = 510; // 300, 406, 500 or 510
    juce::String title = "Riff";
    int tempo = 125;
    std::vector<int> tuning { 43, 38, 33, 28 };
    int numBars = 0;
    Bytes headers, bars;
};

/** A score in XML. */
struct Score
{
    struct Note
    {
        int string, fret; // 0 is the lowest string
        juce::String properties, elements;
    };

    struct Beat
    {
        std::vector<Note> notes;
        juce::String rhythm = "<NoteValue>Quarter</NoteValue>";
        juce::String elements = "<Dynamic>F</Dynamic>";
    };

    using Staff = std::vector<Beat>;

    static juce::String property (const juce::String& name, const juce::String& tag = "Enable", const juce::var& = "");
    static juce::String track (const juce::String& pitches, int numStaves = 1, int capo = 0);

    /** Adds a bar of 4/4, unless the elements say otherwise, for every staff. */
    Score& barOfStaves (const std::vector<Staff>&, const juce::String& elements = {});
    Score& bar (const Staff&, const juce::String& elements = {});

    juce::String toXml() const;

    juce::String title = "Riff", tempo = "120 2", tracks = track ("28 33 38 43");
    juce::String masterBars, bars, voices, beats, notes, rhythms;
    int nextId = 0;
};

/** A ".gp" file. */
Bytes zip (const Bytes& score, const juce::String& entryName = "Content/score.gpif");

/** A plain ".gpx" file, whose score follows another file. */
Bytes container (const Bytes& score);

/** A compressed ".gpx" file from a text of ones and zeros. */
Bytes compressed (int length, const std::string& bits);

} // namespace zevrin::TabFiles
