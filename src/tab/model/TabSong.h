#pragma once

#include "tab/model/TabBeat.h"

namespace zevrin
{

/** Titles, tab authors, track and chord names, markers and beat texts are stored behind one leading character (in the
    binary formats, their length), which tells a blank marker from none. This is the text without it.
*/
inline juce::String getDisplayText (const juce::String& storedText)
{
    return storedText.substring (1);
}

inline juce::String toStoredText (const juce::String& text)
{
    return "t" + text;
}

struct TabTimeSignature
{
    int getTicks() const noexcept { return numerator * denominator.getTicks(); }

    bool operator== (const TabTimeSignature& other) const noexcept
    {
        return numerator == other.numerator && denominator.value == other.denominator.value;
    }

    TabDuration denominator;
    int numerator = 4;
};

enum class TabTripletFeel
{
    none,
    eighths,
    sixteenths
};

/** What all tracks have in common in one bar. */
struct TabMeasureHeader
{
    int number = 1;
    int start = firstTabTick; // only the binary formats count it
    TabTimeSignature timeSignature;
    TabTripletFeel tripletFeel = TabTripletFeel::none;
    int tempo = 0;
    int keySignature = 0; // 0..7 sharps; 8..14 for one to seven flats
    int keyType = 0;
    bool doubleBar = false;

    juce::String markerName; // see getDisplayText(); empty without a marker
    juce::uint32 markerColor = 0;

    bool repeatStart = false;
    int repeatCount = 0;               // when positive, how often playback goes back from the end of this bar
    juce::uint32 alternateEndings = 0; // bit 0 for the first pass
};

/** One bar of one track. In a song that has been read, every bar has at least one beat. */
struct TabMeasure
{
    using BeatRange = std::pair<int, int>; // the indices of a first and a last beat

    TabMeasureHeader header;
    std::vector<TabBeat> beats;
    std::vector<BeatRange> beamGroups, tupletRuns;
    int layoutX = 0;
};

struct TabString
{
    int number = 1; // 1 is the highest
    int tuning = 0; // the MIDI pitch of the open string
};

struct TabChannel
{
    int channel = 0, effectChannel = 0;
    int program = 25, volume = 127, balance = 64;
    int chorus = 0, reverb = 0, phaser = 0, tremolo = 0;
};

/** A beat of a track, by its indices. */
struct TabPosition
{
    bool operator== (const TabPosition&) const = default;

    int bar = 0, beat = 0;
};

struct TabTrack
{
    int getNumBars() const noexcept { return static_cast<int> (measures.size()); }
    const TabMeasure& getBar (int index) const noexcept { return measures[static_cast<size_t> (index)]; }

    /** Null if there is no such beat. */
    const TabBeat* findBeat (TabPosition) const noexcept;

    /** The beat that is written after this one, or null. */
    const TabBeat* findNextBeat (TabPosition) const noexcept;

    int number = 0;
    juce::String name; // see getDisplayText()
    int fretCount = 0, capo = 0;
    bool isPercussion = false, isTwelveString = false, isBanjo = false;
    bool isGuitar = false; // a Guitar Pro 6 track on a grand staff

    std::vector<TabString> strings; // highest first; the readers cut five and six down to four
    std::vector<TabMeasure> measures;

    int midiPort = 0;
    TabChannel channel;
    juce::uint32 color = 0;
    int layoutWidth = 0;
};

bool isPlayableBassTrack (const TabTrack&) noexcept;

struct TabLyrics
{
    struct Line
    {
        int startingMeasure = 0;
        juce::String text;
    };

    int trackNumber = 0;
    std::vector<Line> lines;
};

struct SongPageSetup
{
    int pageWidth = 210, pageHeight = 297; // millimetres, like the margins
    int leftMargin = 10, topMargin = 15, rightMargin = 10, bottomMargin = 10;
    float scoreSize = 1.0f;
    int headerAndFooterFlags = 0;

    juce::String title = "%TITLE%", subtitle = "%SUBTITLE%", artist = "%ARTIST%", album = "%ALBUM%";
    juce::String words = "Words by %WORDS%", music = "Music by %MUSIC%";
    juce::String wordsAndMusic = "Words & Music by %WORDSMUSIC%";
    juce::String copyright = "Copyright %COPYRIGHT%\nAll Rights Reserved - International Copyright Secured";
    juce::String pageNumber = "Page %N%/%P%";
};

/** A score as the readers leave it: plain data, which nothing changes once it has been handed to the player. */
struct TabSong
{
    static constexpr int defaultTempo = 120;

    /** The tempo to play at, which a file need not state. */
    int getPlaybackTempo() const noexcept { return tempo > 0 ? tempo : defaultTempo; }

    /** False for an index out of range. */
    bool isPlayableTrack (int index) const noexcept;
    std::optional<int> findFirstPlayableTrack() const noexcept;

    juce::String title, tabAuthor; // see getDisplayText()
    juce::String subtitle, artist, album, words, music, copyright, instructions;
    TabLyrics lyrics;
    SongPageSetup pageSetup;

    juce::String tempoName;
    int tempo = 0;
    bool hideTempo = true, tripletFeel = false;
    int key = 0, octave = 0;

    std::vector<TabMeasureHeader> measureHeaders;
    std::vector<TabTrack> tracks;
};

} // namespace zevrin
