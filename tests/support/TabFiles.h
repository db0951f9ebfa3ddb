#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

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
    juce::String title = "Riff", tabAuthor;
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

/** Writes a file into the temporary folder and returns its path. */
juce::String save (const Bytes&, const juce::String& name);
juce::String save (const Score&, const juce::String& name = "Song.gp");

/** Two bars at 125 beats a minute on five strings, with rests between some of the notes. */
Binary makeFunkLine();

inline constexpr std::array funkPitches { 43, 43, 55, 55, 53, 55, 53, 50, 48, 50, 53 };
inline constexpr std::array funkQuarters { 0.0, 1.0, 2.0, 2.5, 3.0, 3.5, 4.5, 5.5, 6.5, 7.0, 7.5 };

} // namespace zevrin::TabFiles
