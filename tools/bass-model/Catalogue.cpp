#include "bass-model/Catalogue.h"

#include "bass-model/Recording.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <complex>
#include <random>
#include <span>

namespace zevrin::bass
{
namespace
{
enum class Roots
{
    everyFret,
    harmonics,
    whiteKeys,   ///< from the third fret up; the engine transposes them for the black keys
    belowLowE,   ///< the five frets that only the fifth string has
    lowNotes,    ///< those, and the notes that a capo puts below the lowest string
    unpitched,   ///< root 0
    withoutPitch ///< root -1
};

constexpr int allStrings = -1, fifthString = -2;

// Set: a note that the hand tries again is tried five times, and each try heard in part fades out within 50 ms.
constexpr int attemptsAtHardNotes = 5;
constexpr double shortestFade = 0.05;

/** How many takes a plucked library holds of each note. Every pitched group has as many, since by default all pitched
    notes advance one counter over them, and four plucks of a key in a row are then four plucks of their own. */
constexpr int takesOfANote = 4;

/** A group, or a block of four in which the lowest string has the id given and each higher string one less. */
struct Family
{
    int id;
    const char* name; ///< users' tuning files refer to it
    Technique technique;
    int string;
    Roots roots;
    int loudTakes = 1, softTakes = 0;
};

// clang-format off
constexpr Family pluckedFamilies[] {
    { 68, "Accent",          accent,          allStrings,  Roots::everyFret, takesOfANote },
    { 69, "LowAccent",       accent,          fifthString, Roots::lowNotes,  takesOfANote },
    { 73, "DeadNote",        deadNote,        allStrings,  Roots::everyFret, takesOfANote },
    { 77, "Harmonic",        harmonic,        allStrings,  Roots::harmonics, takesOfANote },
    { 81, "PalmMute",        palmMute,        allStrings,  Roots::everyFret, takesOfANote, takesOfANote },
    { 82, "SweepDown",       sweepDown,       0,           Roots::unpitched, 2 },
    { 83, "SweepUp",         sweepUp,         0,           Roots::unpitched, 2 },
    { 84, "SweepDownUp",     sweepDownAndUp,  1,           Roots::unpitched, 2 },
    { 85, "SweepUpDown",     sweepUpAndDown,  0,           Roots::unpitched, 2 },
    { 89, "SlideIn",         slideIn,         allStrings,  Roots::everyFret, takesOfANote },
    { 93, "Repeat",          staccato,        allStrings,  Roots::everyFret, takesOfANote },
    { 97, "Sustain",         sustain,         allStrings,  Roots::everyFret, takesOfANote, takesOfANote },
    { 98, "LowSustain",      sustain,         fifthString, Roots::belowLowE, takesOfANote, takesOfANote }
};

constexpr Family commonFamilies[] {
    {  3, "Buzz",            fretBuzz,        allStrings,  Roots::everyFret },
    {  4, "LowBuzz",         fretBuzz,        fifthString, Roots::lowNotes },
    {  8, "FingerNoise",     fingerNoise,     allStrings,  Roots::unpitched, 3 },
    {  9, "LowFingerNoise",  fingerNoise,     fifthString, Roots::unpitched },
    { 10, "ReleaseNoise",    handRelease,     1,           Roots::unpitched, 4 },
    { 14, "HammerOn",        hammerOn,        allStrings,  Roots::everyFret },
    { 18, "PullOff",         pullOff,         allStrings,  Roots::everyFret },
    { 22, "Pop",             pop,             allStrings,  Roots::everyFret },
    { 26, "DeadPop",         deadPop,         allStrings,  Roots::unpitched, 3 },
    { 30, "Release",         noteRelease,     allStrings,  Roots::everyFret },
    { 31, "LowRelease",      noteRelease,     fifthString, Roots::lowNotes },
    { 32, "ShortScratch",    shortScratch,    1,           Roots::unpitched, 3 },
    { 33, "LongScratch",     longScratch,     0,           Roots::unpitched, 3 },
    { 37, "LegatoSlideDown", legatoSlideDown, allStrings,  Roots::everyFret },
    { 41, "Slap",            slap,            allStrings,  Roots::everyFret },
    { 42, "SlapLeft",        leftHandSlap,    1,           Roots::unpitched, 2 },
    { 43, "SlapRight",       rightHandSlap,   2,           Roots::unpitched, 2 },
    { 47, "StringSlap",      stringSlap,      allStrings,  Roots::unpitched, 2 },
    { 51, "DeadSlap",        deadSlap,        allStrings,  Roots::unpitched, 3 },
    { 55, "SlideOut",        slideOut,        allStrings,  Roots::whiteKeys },
    { 59, "LegatoSlideUp",   legatoSlideUp,   allStrings,  Roots::everyFret },
    { 63, "Tap",             tap,             allStrings,  Roots::everyFret },
    { 64, "BendNoise",       bendNoise,       2,           Roots::withoutPitch, 2 }
};
// clang-format on

/** Whether the engine asks for the root that lies `fret` semitones above the open string. */
bool isAskedFor (Roots roots, const StringType& string, int fret)
{
    // The low groups hold the roots up to 50 that the engine asks for, as the catalogue's test counts them. Set: a
    // noise is played on the fourth fret.
    constexpr int highestLowNote = 50, fretOfNoises = 4;
    const auto key = string.openKey + fret;

    switch (roots)
    {
        case Roots::everyFret: return true;
        case Roots::whiteKeys: return fret >= 3 && ! juce::MidiMessage::isMidiNoteBlack (key);
        case Roots::belowLowE: return key < strings.front().openKey;
        case Roots::lowNotes: return key <= highestLowNote;
        case Roots::unpitched:
        case Roots::withoutPitch: return fret == fretOfNoises;

        // Partials 2, 3, 5 and 6. The fourth is the third of the next string up, which the highest string lacks.
        case Roots::harmonics:
            return fret == 0 || fret == 7 || fret == 16 || fret == 19
                   || (fret == 12 && string.openKey == strings.back().openKey);
    }
    return false;
}

/** How strongly a note's fundamental rings once its attack is over, over as much of that stretch as the note lasts:
    nothing, for a note that is over by then. */
double bodyOf (const std::vector<float>& note, int key)
{
    // Set: from 0.37 to 1.1 s into the sample.
    constexpr size_t first = 16384, end = 49152;
    const auto last = std::min (note.size(), end);
    const auto turn = std::polar (1.0, juce::MathConstants<double>::twoPi * hertzOfKey (key) / sampleRate);

    std::complex<double> sum;
    for (auto i = first; i < last; ++i)
        sum = sum * turn + (double) note[i];
    return std::abs (sum);
}

/** How bright a pluck sounds: the centroid of the power spectrum of its first 150 ms, in octaves above 1 Hz. */
double brightnessOf (const std::vector<float>& note)
{
    constexpr int order = 13, size = 1 << order;
    const auto start = (size_t) juce::roundToInt (leadIn * sampleRate), length = (size_t) (0.15 * sampleRate);

    std::vector<float> buffer (2 * size);
    for (size_t i = 0; i < length && start + i < note.size(); ++i)
        buffer[i] =
            note[start + i]
            * (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * (double) i / (double) length));
    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data());

    auto weighted = 0.0, total = 0.0;
    for (size_t bin = 1; bin < size / 2; ++bin)
    {
        const auto power = juce::square ((double) buffer[bin]);
        weighted += power * (double) bin;
        total += power;
    }
    return total > 0.0 ? std::log2 (weighted / total * sampleRate / size) : 0.0;
}

/** Whether the hand tries a note several times, and what makes one try better than another. */
enum class Choice
{
    once,
    fullest,  ///< the frets now and then leave a note thrown at them without its fundamental
    likeFirst ///< the third and fourth takes keep the first one's tone, as a player's hand does from pluck to pluck
};

Choice choiceFor (Technique technique, int takeNumber)
{
    if (technique == slap || technique == pop || technique == accent)
        return Choice::fullest;

    const auto isPlainPluck = technique == sustain || technique == staccato || technique == palmMute;
    return isPlainPluck && takeNumber >= 2 ? Choice::likeFirst : Choice::once;
}

void addGroup (std::vector<CatalogueEntry>& entries,
               const Family& family,
               int id,
               const juce::String& name,
               const StringType& string,
               Hand hand)
{
    for (auto fret = 0; fret <= lastFret; ++fret)
    {
        if (! isAskedFor (family.roots, string, fret))
            continue;

        const auto root = family.roots == Roots::unpitched      ? 0
                          : family.roots == Roots::withoutPitch ? -1
                                                                : string.openKey + fret;

        for (auto layer = 0; const auto takes : { family.loudTakes, family.softTakes })
        {
            for (auto take = 0; take < takes; ++take)
                entries.push_back ({ id, name, root, layer, take, family.technique, string, fret, hand });
            ++layer;
        }
    }
}
} // namespace

CatalogueEntry::Attempt CatalogueEntry::chooseAttempt() const
{
    // Neighbouring seeds give alike first numbers, so the entry's place is scrambled before it is used as one.
    std::seed_seq place { groupId, root, layer, takeNumber, (int) hand };
    std::array<std::uint32_t, 1> seed;
    place.generate (seed.begin(), seed.end());
    juce::Random random (seed.front());

    const auto choice = choiceFor (technique, takeNumber);
    if (choice == Choice::once)
        return { random };

    // Each attempt is heard only as long as the choice needs. A later take pulls a little further or less far than
    // meant where that keeps the first take's tone, as a player does who hears it; a few percent, within what a hand
    // varies anyway, turn a pluck's knocks on the frets, and with them its brightness, a long way. Set: 5 and 10 %, and
    // the first 1.2 s of a note thrown at the frets, or 0.6 s of a plain pluck's tone, by what each choice needs to
    // hear.
    constexpr double fullestSeconds = 1.2, toneSeconds = 0.6;
    constexpr double efforts[] { 1.0, 0.95, 1.05, 0.9, 1.1 };
    static_assert (std::size (efforts) == attemptsAtHardNotes);

    // Nor does a take keep the first one's tone that the frets have left without much of its fundamental, however near
    // its brightness lies, since the fundamental is what still rings seconds later: one is kept only where no attempt
    // rings with four fifths of the first take's. Set: with half, a fourth take of the open A fell 33 dB within 5 s,
    // 3.7 dB further than its first.
    constexpr double leastBodyOfTheFirst = 0.8, lostTheFundamental = 100.0;
    auto firstTone = 0.0, firstBody = 0.0;
    if (choice == Choice::likeFirst)
    {
        auto first = *this;
        first.takeNumber = 0;
        auto [firstRandom, firstEffort] = first.chooseAttempt();
        const auto firstNote = first.hear (firstRandom, firstEffort, toneSeconds);
        firstTone = brightnessOf (firstNote);
        firstBody = bodyOf (firstNote, root);
    }

    Attempt best { random };
    auto bestWorth = -std::numeric_limits<double>::infinity();
    for (const auto effort : efforts)
    {
        const Attempt attempt { random, choice == Choice::likeFirst ? effort : 1.0 };
        const auto trial = hear (random, attempt.effort, choice == Choice::fullest ? fullestSeconds : toneSeconds);
        const auto body = bodyOf (trial, root);
        const auto worth = choice == Choice::fullest
                               ? body
                               : -std::abs (brightnessOf (trial) - firstTone)
                                     - (body < leastBodyOfTheFirst * firstBody ? lostTheFundamental : 0.0);

        if (worth > bestWorth)
        {
            bestWorth = worth;
            best = attempt;
        }
    }
    return best;
}

std::vector<float> CatalogueEntry::hear (juce::Random& random, double effort, double seconds) const
{
    // It draws as many numbers as the whole take would, so the next attempt starts where that would leave off.
    auto performance = technique (takeOf (random, effort));
    performance.length = std::min (performance.length, seconds);
    performance.fadeOut = std::min (performance.fadeOut, shortestFade);
    return record (performance, random);
}

Take CatalogueEntry::takeOf (juce::Random& random, double effort) const
{
    return { .string = string,
             .fret = fret,
             .hand = hand,
             .isSoft = layer > 0,
             .isUpstroke = takeNumber % 2 == 1,
             .number = takeNumber,
             .effort = effort,
             .random = random };
}

std::vector<float> CatalogueEntry::render() const
{
    auto [random, effort] = chooseAttempt();
    return record (technique (takeOf (random, effort)), random);
}

std::vector<CatalogueEntry> catalogueOf (Library library)
{
    using Families = std::span<const Family>;
    const auto hand = library == Library::pick ? Hand::pick : Hand::fingers;
    std::vector<CatalogueEntry> entries;

    for (const auto& family : library == Library::common ? Families (commonFamilies) : Families (pluckedFamilies))
    {
        if (family.string != allStrings)
        {
            const auto& string = family.string == fifthString ? lowString : strings[(size_t) family.string];
            addGroup (entries, family, family.id, family.name, string, hand);
            continue;
        }

        // Players number their strings from the highest.
        for (auto index = 0; const auto& string : strings)
        {
            addGroup (entries, family, family.id - index, family.name + juce::String (std::ssize (strings) - index),
                      string, hand);
            ++index;
        }
    }
    return entries;
}
} // namespace zevrin::bass
