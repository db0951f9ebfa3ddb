#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <vector>

namespace zevrin
{

constexpr int tabTicksPerQuarter = 960;
constexpr int tabTicksPerWhole = 4 * tabTicksPerQuarter;
constexpr int firstTabTick = tabTicksPerQuarter;

/** A note value with its dots and its tuplet. */
struct TabDuration
{
    /** The length without the tuplet. */
    constexpr int getPlainTicks() const noexcept
    {
        const auto base = tabTicksPerWhole / value;
        return base + (dotted ? base / 2 : doubleDotted ? base * 3 / 4 : 0);
    }

    constexpr int getTicks() const noexcept { return getPlainTicks() * tupletTimes / tupletEnters; }

    int value = 1; // 1 a whole note, 2 a half, 4 a quarter...
    bool dotted = false, doubleDotted = false;
    int tupletEnters = 1, tupletTimes = 1; // 3 and 2 for a triplet
};

/** A corner of a bend or of a tremolo-bar movement. */
struct TabBendPoint
{
    static constexpr int endPosition = 1200;
    static constexpr int unitsPerQuarterTone = 25; // files, and the amounts shown, count hundredths of a tone

    bool operator== (const TabBendPoint&) const = default;

    int position = 0; // 0..endPosition across the note
    int value = 0;    // quarter tones
    bool vibrato = false;
};

enum class TabSlide
{
    shift,
    legato,
    outDownwards,
    outUpwards,
    inFromBelow,
    inFromAbove,
    none
};

constexpr bool leadsToNextNote (TabSlide type) noexcept
{
    return type == TabSlide::shift || type == TabSlide::legato;
}

constexpr bool isSlideOut (TabSlide type) noexcept
{
    return type == TabSlide::outDownwards || type == TabSlide::outUpwards;
}

constexpr bool isSlideIn (TabSlide type) noexcept
{
    return type == TabSlide::inFromBelow || type == TabSlide::inFromAbove;
}

/** The sign drawn for a bend (1 to 5) or for the tremolo bar (6 to 11). A file may hold any number. */
enum class TabBendShape
{
    none,
    bend,
    bendAndRelease,
    bendReleaseBend,
    prebend,
    prebendAndRelease,
    dip,
    dive,
    releaseUp,
    invertedDip,
    barReturn,
    releaseDown,
    prebendAndBend
};

enum class TabHarmonic
{
    natural,
    artificial,
    tapped,
    pinch,
    semi
};

enum class TabGraceTransition
{
    none,
    slide,
    bend,
    hammer
};

/** How one note is played. */
struct TabNoteEffect
{
    bool bend = false;
    TabBendShape bendType = TabBendShape::none;
    int bendValue = 0; // hundredths of a tone
    std::vector<TabBendPoint> bendPoints;

    bool harmonic = false;
    TabHarmonic harmonicType = TabHarmonic::natural;
    int harmonicFret = 0;

    bool grace = false, graceDead = false;
    int graceDuration = 1; // 1 a 64th, 2 a 32nd, 3 a 16th
    int graceVelocity = 100, graceFret = 0;
    TabGraceTransition graceTransition = TabGraceTransition::none;

    bool trill = false;
    int trillFret = 0;
    TabDuration trillDuration;

    bool tremoloPicking = false;
    TabDuration tremoloPickingDuration;

    bool hasFingering = false;
    int fingeringLeft = 0, fingeringRight = 0;

    bool slide = false;
    TabSlide slideType = TabSlide::none;

    bool hammer = false; // a hammer-on or pull-off from this note to the next
    bool vibrato = false, deadNote = false, ghost = false, accent = false, heavyAccent = false;
    bool palmMute = false, staccato = false, letRing = false;
};

struct TabNoteEvent
{
    int fret = -1; // above the capo
    int velocity = 100;
    int string = 1; // 1 is the highest

    bool isTied = false;      // continues the note before it on its string
    bool isTieOrigin = false; // is continued by the next
    int tieOriginMeasure = -1, tieOriginBeat = -1, tieOriginNote = -1;

    TabNoteEffect effect;
    bool tapped = false;
};

struct TabVoice
{
    TabDuration duration;
    std::vector<TabNoteEvent> notes; // none for a rest
    bool empty = true;               // the voice has neither notes nor a rest here
};

/** A change of a track's sound or of the tempo. It is read, but not played. */
struct TabMixTableChange
{
    static constexpr int unchanged = -1;

    struct Item
    {
        int value = unchanged;
        int transition = 0; // beats
        bool allTracks = false;
    };

    int instrument = unchanged;
    std::array<Item, 6> controls; // volume, pan, chorus, reverb, phaser, tremolo
    Item tempo;
    bool hideTempo = false;
};

struct TabChord
{
    int baseFret = 0;
    std::vector<int> frets; // highest string first; negative where a string is left out
    juce::String name;      // see getDisplayText()
};

/** Everything that starts together in one bar of one track. Only the first voice is shown and played. */
struct TabBeat
{
    /** The beat's part in a swung pair. */
    enum class Feel
    {
        straight,
        stretched,
        shortened
    };

    enum class Stroke
    {
        none,
        up,
        down
    };

    const std::vector<TabNoteEvent>& getNotes() const noexcept { return voices[0].notes; }
    const TabDuration& getDuration() const noexcept { return voices[0].duration; }

    /** How long the beat plays, swing included. */
    double getLengthInQuarters() const noexcept
    {
        const auto swing = feel == Feel::stretched ? 1.5 : feel == Feel::shortened ? 0.5 : 1.0;
        return getDuration().getTicks() * swing / tabTicksPerQuarter;
    }

    std::array<TabVoice, 2> voices;
    int start = firstTabTick; // only the binary formats count it
    Feel feel = Feel::straight;

    juce::String text; // see getDisplayText()
    TabChord chord;
    std::optional<TabMixTableChange> mixTableChange;

    // Strums are read, but the strings of a beat always sound together.
    Stroke strokeDirection = Stroke::none;
    int strokeDuration = 0; // a note value
    int pickStroke = 0;
    bool rasgueado = false;

    bool fadeIn = false, vibrato = false, tapping = false, slapping = false, popping = false;

    bool tremoloBar = false;
    TabBendShape tremoloBarType = TabBendShape::dip;
    int tremoloBarValue = 0; // hundredths of a tone
    std::vector<TabBendPoint> tremoloBarPoints;

    // What any of its notes has: see summariseNoteEffects().
    bool hasTiedNote = false, palmMute = false, harmonic = false, staccato = false, vibratoNote = false;
    bool tremoloPicking = false, slide = false, hammer = false, bend = false, ghost = false, deadNote = false;
    bool trill = false, accent = false;
    TabHarmonic harmonicType = TabHarmonic::natural;
    TabSlide slideType = TabSlide::none;
    TabDuration tremoloPickingDuration;
    int deadNoteVelocity = 0;

    // For the staff.
    bool beamed = false;
    int beamGroupIndex = -1; // into TabMeasure::beamGroups
    int layoutX = 0;
};

} // namespace zevrin
