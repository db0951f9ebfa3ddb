#include "engine/control/SampleMapping.h"

#include "engine/Articulation.h"
#include "engine/control/NoteList.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

namespace
{
/** Plays the recording that lies so many semitones higher, shifted back down. */
constexpr void borrowRecording (NotePart& note, int semitones) noexcept
{
    note.pitch += semitones;
    note.transposition -= semitones;
}

constexpr bool slidesUpIntoItsNote (int articulation) noexcept
{
    return Articulation::isAnyOf (articulation, Articulation::slideUp, Articulation::slideIn);
}

/** Up to this fret, the recording two frets lower would lack what makes the articulation: it would be an open string,
    or leave no room to slide from.
*/
constexpr int getRetuningThreshold (int articulation) noexcept
{
    using namespace Articulation;

    if (slidesUpIntoItsNote (articulation))
        return 4;

    return isAnyOf (articulation, hammerOn, slideDown, tap.on (0)) ? 3 : 2;
}

struct Harmonic
{
    int string, nodeFret;
    int correction; // semitones from the harmonic to the key
};

/** By key, from the lowest open string upwards. */
constexpr Harmonic harmonicsByKey[] {
    { 0, 12, 0 },  { 0, 12, 1 }, { 0, 12, 2 },  { 1, 12, -2 }, { 1, 12, -1 }, { 1, 12, 0 }, { 0, 7, -1 },
    { 0, 7, 0 },   { 0, 7, 1 },  { 2, 12, -1 }, { 2, 12, 0 },  { 2, 12, 1 },  { 1, 7, 0 },  { 1, 7, 1 },
    { 3, 12, -1 }, { 3, 12, 0 }, { 0, 9, 0 },   { 2, 7, 0 },   { 2, 7, 1 },   { 0, 3, 0 },  { 1, 9, -1 },
    { 1, 9, 0 },   { 3, 7, 0 },  { 3, 7, 1 },   { 1, 3, 0 },   { 2, 9, -1 },  { 2, 9, 0 },  { 3, 5, 0 },
    { 2, 3, -1 },  { 2, 3, 0 },  { 3, 9, -1 },  { 3, 9, 0 },   { 3, 9, 1 },   { 3, 3, -1 }, { 3, 3, 0 },
};

constexpr int lowestHarmonicKey = standardOpenPitches[0];
constexpr int highestHarmonicKey = lowestHarmonicKey + static_cast<int> (std::size (harmonicsByKey)) - 1;

/** Harmonics are filed an octave below their natural pitch. */
constexpr int getHarmonicRoot (int string, int nodeFret) noexcept
{
    return getNaturalHarmonicPitch (string, nodeFret) - 12;
}
} // namespace

void retune (NotePart& note, int detuning) noexcept
{
    note.playedString = note.string;
    note.playedFret = note.fret;

    if (detuning >= 0 || note.pitch <= 0)
        return;

    const auto threshold = getRetuningThreshold (note.articulation);
    const auto fretOfSamePitch = note.fret + detuning;

    if (note.fret > threshold)
        note.fret = fretOfSamePitch;
    else if (note.fret == threshold)
        --note.fret;

    borrowRecording (note, note.fret - fretOfSamePitch);
}

void convertToSlideOut (NotePart& note, int detuning) noexcept
{
    constexpr int lowestSlideOutRoot = 43;

    const auto soundingPitch = getSoundingPitch (note);
    const auto root = soundingPitch - detuning;
    const auto isBlackKey = root >= lowestSlideOutRoot && juce::MidiMessage::isMidiNoteBlack (root);

    // The highest string has no recording below its third fret, so that black key takes the one above it.
    const auto takesKeyAbove = note.string == numStrings - 1 && note.playedFret == lowestSlideOutFret;
    const auto fretsDown = takesKeyAbove ? -1 : static_cast<int> (isBlackKey);

    note.articulation = Articulation::slideOut.on (note.string);
    note.fret = note.playedFret - fretsDown;
    note.transposition = detuning + fretsDown;
    note.pitch = soundingPitch - note.transposition;
}

//==============================================================================
void CyclePlus::apply (NotePart& note) noexcept
{
    using namespace Articulation;

    // Every other articulation shares one further set of turns.
    static constexpr std::array<StringGroups, numGroups - 1> groups { palmMute,  slideIn, hammerOn, pullOff, slideUp,
                                                                      slideDown, slap,    repeat,   pop,     tap };

    if (note.pitch <= 0 || note.fret <= 0 || note.fret > highestFret || harmonic.contains (note.articulation))
        return;

    const auto group = std::ranges::find_if (groups, [&] (auto each) { return each.contains (note.articulation); });
    auto& turn = turns[group - groups.begin()][note.string][note.fret];

    const auto hasLower = note.fret > (slidesUpIntoItsNote (note.articulation) ? 2 : 1);
    const auto hasHigher =
        note.fret < (isAnyOf (note.articulation, pullOff, slideDown) ? highestFret - 1 : highestFret);

    if (turn != 0)
    {
        const auto step = ! hasHigher || (hasLower && turn == 1) ? -1 : 1;
        note.fret += step;
        borrowRecording (note, step);
    }

    turn = static_cast<std::uint8_t> ((turn + 1) % (hasLower && hasHigher ? 3 : 2));
}

//==============================================================================
bool placeHarmonicByKey (NotePart& note, int key, int capo) noexcept
{
    if (key < lowestHarmonicKey + capo || key > highestHarmonicKey)
        return false;

    const auto& harmonic = harmonicsByKey[key - capo - lowestHarmonicKey];

    note.playedString = note.string = harmonic.string;
    note.fret = harmonic.nodeFret;
    note.playedFret = harmonic.nodeFret + capo;
    note.transposition = harmonic.correction + capo;
    note.pitch = key - note.transposition;
    note.display = harmonic.correction == 0; // a shifted one has no place on the neck
    note.midiOut = true;
    return true;
}

bool placeHarmonicByFret (NotePart& note, int capo) noexcept
{
    if (getHarmonicInterval (note.fret - capo) == 0)
        return false;

    note.playedString = note.string;
    note.playedFret = note.fret;
    note.fret -= capo;

    // Over the fifth fret a string sounds as the next one does over the seventh, and only that one is recorded.
    if (note.fret == 5 && note.string < numStrings - 1)
    {
        ++note.string;
        note.fret = 7;
    }

    note.pitch = getHarmonicRoot (note.string, note.fret);
    note.transposition += capo;
    note.display = true;
    return true;
}

} // namespace zevrin
