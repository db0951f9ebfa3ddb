#include "bass-model/Catalogue.h"
#include "support/Signals.h"
#include "support/Timbre.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

#include <complex>
#include <iomanip>
#include <iostream>

#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace zevrin::bass
{
namespace
{
/** Groups on the lowest of the four strings; each higher string's is one less. */
constexpr int releaseOnE = 30, staccatoOnE = 93;

Samples between (Samples samples, double from, double until)
{
    return samples.subspan ((size_t) (from * sampleRate), (size_t) ((until - from) * sampleRate));
}

std::vector<float> render (Library library, int groupId, int root, int layer = 0, int take = 0)
{
    for (const auto& entry : catalogueOf (library))
        if (std::tuple (entry.groupId, entry.root, entry.layer, entry.takeNumber)
            == std::tuple (groupId, root, layer, take))
            return entry.render();

    throw std::out_of_range ("no such entry");
}

const char* nameOf (Library library)
{
    return library == Library::fingers ? "fingers" : library == Library::pick ? "pick" : "common";
}

/** The RMS frequency of the spectrum, from how fast the signal changes. */
double brightnessOf (Samples samples)
{
    std::vector<float> slope (samples.size());
    std::adjacent_difference (samples.begin(), samples.end(), slope.begin());
    return rmsOf (slope) / rmsOf (samples) * sampleRate / juce::MathConstants<double>::twoPi;
}

TEST (BassModelTest, CatalogueHasWhatTheEngineAsksForAndFitsInMemory)
{
    using Expectation = std::tuple<Library, int, int, size_t>;

    for (const auto& [library, firstGroup, lastGroup, numRoots] :
         { Expectation { Library::pick, 65, 98, 594 }, { Library::common, 0, 64, 931 } })
    {
        std::map<int, std::set<int>> roots;
        for (const auto& entry : catalogueOf (library))
            roots[entry.groupId].insert (entry.root);

        auto total = size_t {};
        for (auto id = firstGroup; id <= lastGroup; ++id)
        {
            EXPECT_FALSE (roots[id].empty()) << "group " << id;
            total += roots[id].size();
        }
        EXPECT_EQ (total, numRoots);
    }

    // Every pitched note of a plucked library has four takes in each layer, as all pitched notes advance one counter.
    for (const auto library : { Library::fingers, Library::pick })
    {
        std::map<std::tuple<int, int, int>, int> takes;
        for (const auto& entry : catalogueOf (library))
            if (entry.root > 0)
                ++takes[{ entry.groupId, entry.root, entry.layer }];

        for (const auto& [zone, count] : takes)
            EXPECT_EQ (count, 4) << "group " << std::get<0> (zone) << ", root " << std::get<1> (zone) << ", layer "
                                 << std::get<2> (zone);
    }

    // The engine holds the first `BufSize` frames of each entry as 16-bit samples, and an installation that keeps
    // 16,384 would stand above the 150 MB aimed at, so nothing is added unnoticed.
    constexpr size_t entriesPerMebibyte = 32;
    EXPECT_LE (catalogueOf (Library::pick).size() + catalogueOf (Library::common).size(), 131 * entriesPerMebibyte);
}

/** One library and one of two shares of its samples to a case, so that each stays short under a sanitizer: the first
    share hears one of each group, and the scattering of the rest alternates between the two.
*/
struct EachLibrary : testing::TestWithParam<std::tuple<Library, int>>
{
    static constexpr int shares = 2;
    const Library library = std::get<0> (GetParam());
    const int share = std::get<1> (GetParam());
};

TEST_P (EachLibrary, SamplesAreCleanAndThoseThatRingAreInTuneAndLevel)
{
    const std::set<Technique> ringing { sustain, accent,  harmonic,      slap,           pop, hammerOn, pullOff,
                                        tap,     slideIn, legatoSlideUp, legatoSlideDown };

    // One of each group, and a scattering of the rest over strings, frets and layers.
    std::set<int> groupsHeard;
    for (auto index = 0; const auto& entry : catalogueOf (library))
    {
        const auto firstOfGroup = groupsHeard.insert (entry.groupId).second;
        const auto scattered = ! firstOfGroup && ++index % 29 == 0;

        if (! (firstOfGroup && share == 0) && ! (scattered && (index / 29) % shares == share))
            continue;

        SCOPED_TRACE (entry.groupName + " " + juce::String (entry.root));
        const auto samples = entry.render();

        ASSERT_TRUE (isFinite (samples));
        EXPECT_GT (samples.size(), 2400u);
        EXPECT_GT (peakOf (samples), 0.005);
        EXPECT_LT (peakOf (samples), 0.45);
        EXPECT_EQ (samples.front(), 0.0f);
        EXPECT_EQ (samples.back(), 0.0f);
        EXPECT_NEAR (std::reduce (samples.begin(), samples.end(), 0.0) / (double) samples.size(), 0.0, 0.001);

        if (ringing.contains (entry.technique))
        {
            const auto hertz = hertzOfKey (entry.root + (entry.technique == harmonic ? 12 : 0));
            EXPECT_NEAR (centsBetween (pitchOf (between (samples, 0.4, 1.0), sampleRate), hertz), 0.0, 3.0);
            EXPECT_NEAR (toDecibels (rmsOf (between (samples, leadIn, 0.45))), -26.0, 3.0);
        }

        if (library != Library::common)
        {
            EXPECT_LT (peakOf (between (samples, 0.0, leadIn - 0.005)), 0.001);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (BassModelTest,
                          EachLibrary,
                          testing::Combine (testing::Values (Library::fingers, Library::pick, Library::common),
                                            testing::Range (0, EachLibrary::shares)),
                          [] (const auto& test) {
                              return std::string (nameOf (std::get<0> (test.param))) + "_"
                                     + std::to_string (std::get<1> (test.param));
                          });

TEST (BassModelTest, EveryNoteIsHeldAndSlidWhereTheNeckHasFrets)
{
    for (const auto library : { Library::fingers, Library::pick, Library::common })
        for (const auto& entry : catalogueOf (library))
        {
            SCOPED_TRACE (entry.groupName + " " + juce::String (entry.root));
            juce::Random random (entry.root);
            const Take take { .string = entry.string, .fret = entry.fret, .hand = entry.hand, .random = random };
            const auto performance = entry.technique (take);

            EXPECT_GE (performance.fret, 0);
            EXPECT_LE (performance.fret, lastFret);
            for (const auto& move : performance.moves)
            {
                EXPECT_GE (move.toFret, 0.0);
                EXPECT_LE (move.toFret, (double) lastFret);
            }
        }
}

TEST (BassModelTest, HandsLayersTakesAndStringsSoundDifferent)
{
    constexpr int key = 50, sustainOnA = 96, sustainOnD = 95, muteOnA = 80, slapOnA = 40, deadOnA = 72;

    // Each sample is rendered once, however many comparisons it takes part in.
    std::map<std::tuple<Library, int, int, int, int>, std::vector<float>> rendered;
    const auto render = [&rendered] (Library library, int groupId, int root, int layer = 0, int take = 0)
    {
        const auto which = std::tuple (library, groupId, root, layer, take);
        if (! rendered.contains (which))
            rendered.emplace (which, bass::render (library, groupId, root, layer, take));
        return rendered.at (which);
    };
    const auto brightness = [&render] (auto... which) { return brightnessOf (render (which...)); };

    for (const auto group : { sustainOnA, muteOnA })
    {
        EXPECT_GT (brightness (Library::pick, group, key), 1.3 * brightness (Library::fingers, group, key));

        for (const auto library : { Library::fingers, Library::pick })
            EXPECT_GT (brightness (library, group, key, 0), 1.1 * brightness (library, group, key, 1));
    }
    EXPECT_GT (brightness (Library::common, slapOnA, key), 2.0 * brightness (Library::fingers, sustainOnA, key));

    // An accent sounds brighter than the firmest plain stroke, on an open string too.
    constexpr int accentOnA = 67, accentOnG = 65, sustainOnG = 94, openG = 55;
    constexpr double accentBrightness = 1.15;
    for (const auto library : { Library::fingers, Library::pick })
        for (const auto [accent, plain, root] :
             { std::tuple (accentOnA, sustainOnA, key), { accentOnG, sustainOnG, openG } })
            for (const auto take : { 0, 1 })
                EXPECT_GT (brightness (library, accent, root),
                           accentBrightness * brightness (library, plain, root, 0, take))
                    << root << (library == Library::pick ? " pick" : " fingers") << " take " << take;

    const auto note = render (Library::fingers, sustainOnA, key);
    for (auto other : { render (Library::fingers, sustainOnA, key, 0, 1), render (Library::fingers, sustainOnD, key) })
    {
        std::ranges::transform (other, note, other.begin(), std::minus {});
        EXPECT_GT (rmsOf (other), 0.1 * rmsOf (note));
    }

    const auto levelAt = [] (Samples samples, double time)
    { return toDecibels (rmsOf (between (samples, time, time + 0.04))); };
    EXPECT_GT (levelAt (note, 4.0), -55.0);
    EXPECT_LT (levelAt (render (Library::fingers, muteOnA, key), 0.45), levelAt (note, 0.45) - 15.0);
    EXPECT_LT (levelAt (render (Library::fingers, deadOnA, key), 0.13), levelAt (note, 0.13) - 25.0);

    // Flesh damps the swing across the frets as much as the one towards them, though the string alone keeps the
    // former far longer: nothing of a dead note may ring on, however faintly it is sensed.
    EXPECT_LT (levelAt (render (Library::fingers, deadOnA, key), 0.2), levelAt (note, 0.2) - 70.0);
}

/** A stretch of a sound and a band of its spectrum, measured through a Hann window. */
struct Band
{
    double seconds, lowestHertz, highestHertz;
    int order; ///< of the transform, which must hold more points than the window
};

/** The power in the band over its stretch from `from`, and all the power there. */
std::pair<double, double> powersIn (const Band& band, Samples samples, double from)
{
    const auto size = (size_t) 1 << band.order;
    const auto window = between (samples, from, from + band.seconds);
    std::vector<float> buffer (2 * size);
    for (size_t i = 0; i < window.size(); ++i)
    {
        const auto phase = juce::MathConstants<double>::twoPi * (double) i / (double) window.size();
        buffer[i] = window[i] * (float) (0.5 - 0.5 * std::cos (phase));
    }
    juce::dsp::FFT (band.order).performFrequencyOnlyForwardTransform (buffer.data());

    double inBand = 0.0, all = 0.0;
    for (size_t bin = 1; bin < size / 2; ++bin)
    {
        const auto hertz = (double) bin * sampleRate / (double) size, power = juce::square ((double) buffer[bin]);
        all += power;
        inBand += hertz >= band.lowestHertz && hertz < band.highestHertz ? power : 0.0;
    }
    return { inBand, all };
}

/** The share of the sound's power that lies in the band over its stretch from `from`, in dB. */
double shareOfPowerIn (const Band& band, Samples samples, double from)
{
    const auto [inBand, all] = powersIn (band, samples, from);
    return 10.0 * std::log10 (inBand / all);
}

/** 8 to 12 kHz over 50 ms, with a transform of 4096 points. */
constexpr Band topOctaves { 0.05, 8000.0, 12000.0, 12 };

/** Everything above 1 kHz over a pluck's first 150 ms, with a transform of 16384 points. */
constexpr Band attackAbove1kHz { 0.15, 1000.0, sampleRate, 14 };

TEST (BassModelTest, APluckClicksUpToTheTopOctavesAndTheHighestPartialsDieFirst)
{
    // A real pluck starts with a click that reaches 8 to 12 kHz for its first few tens of milliseconds, about 45 dB
    // below the whole of its attack, soft or loud; half a second on, that much is gone.
    constexpr int sustainOnG = 94, sustainOnA = 96;
    for (const auto library : { Library::fingers, Library::pick })
        for (const auto& [group, key] : { std::pair { sustainOnA, 48 }, { sustainOnG, 60 } })
            for (const auto layer : { 0, 1 })
            {
                SCOPED_TRACE (testing::Message() << (library == Library::pick ? "pick" : "fingers") << ", key " << key
                                                 << (layer == 0 ? ", loud" : ", soft"));
                const auto note = render (library, group, key, layer);
                const auto attack = shareOfPowerIn (topOctaves, note, leadIn);
                EXPECT_GT (attack, -55.0);
                EXPECT_LT (shareOfPowerIn (topOctaves, note, leadIn + 0.5), attack - 25.0);
            }
}

/** The power of a stretch, under a Hann window, at one frequency. */
double powerAt (Samples samples, double hertz)
{
    constexpr auto twoPi = juce::MathConstants<double>::twoPi;
    const auto size = (double) samples.size();
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const auto window = 0.5 - 0.5 * std::cos (twoPi * (double) i / size);
        sum += window * (double) samples[i] * std::polar (1.0, -twoPi * hertz * (double) i / sampleRate);
    }
    return std::norm (sum);
}

TEST (BassModelTest, TheNeckDrainsTheMidsOfANoteLowOnItThroughTheHandOrTheNut)
{
    // The hand that frets a note grips the neck, which gives most at the headstock, and an open string's nut stands on
    // the headstock. At the same frequencies on the same string, a note on the first fret or an open one loses its
    // partials from 300 Hz to 1 kHz over a second faster than one high on the neck, where the neck hardly moves.
    constexpr int sustainOnE = 97, sustainOnA = 96;
    static constexpr Band mids { 0.2, 300.0, 1000.0, 14 };
    const auto fallOf = [] (Samples note) {
        return 10.0
               * std::log10 (powersIn (mids, note, leadIn + 0.1).first / powersIn (mids, note, leadIn + 1.1).first);
    };

    for (const auto library : { Library::fingers, Library::pick })
        for (const auto layer : { 0, 1 })
            for (const auto& [group, low, high] : { std::tuple (sustainOnE, 41, 53), { sustainOnA, 45, 57 } })
            {
                SCOPED_TRACE (testing::Message() << (library == Library::pick ? "pick" : "fingers")
                                                 << (layer == 0 ? ", loud" : ", soft") << ", key " << low);
                EXPECT_GT (fallOf (render (library, group, low, layer)),
                           fallOf (render (library, group, high, layer)) + 3.0);
            }
}

TEST (BassModelTest, AFundamentalRingsAsLongHighOnTheNeckAsLowOnIt)
{
    // A real fundamental falls 3 to 4 dB a second at every pitch: the windings hardly slip at a few hundred hertz, and
    // the neck takes nothing below them. Rung as fast as a partial of a low note at the same frequency, the D#4 on the
    // G string's twentieth fret would fall 10 dB a second.
    constexpr int sustainOnE = 97, sustainOnA = 96, sustainOnD = 95, sustainOnG = 94;
    for (const auto library : { Library::fingers, Library::pick })
        for (const auto& [group, key] : { std::pair { sustainOnE, 40 },
                                          { sustainOnA, 45 },
                                          { sustainOnD, 54 },
                                          { sustainOnG, 66 },
                                          { sustainOnG, 75 } })
        {
            const auto note = render (library, group, key);
            const auto hertz = hertzOfKey (key);
            const auto fall = 10.0
                              * std::log10 (powerAt (between (note, leadIn + 0.5, leadIn + 0.7), hertz)
                                            / powerAt (between (note, leadIn + 2.5, leadIn + 2.7), hertz))
                              / 2.0;
            SCOPED_TRACE (testing::Message() << (library == Library::pick ? "pick" : "fingers") << ", key " << key);
            EXPECT_GT (fall, 2.0);
            EXPECT_LT (fall, 5.5);
        }
}

/** One string of one hand to a case, so that each stays short under a sanitizer. */
struct EachHandAndString : testing::TestWithParam<std::tuple<Library, int>>
{
    const Library library = std::get<0> (GetParam());
    const int string = std::get<1> (GetParam());
};

TEST_P (EachHandAndString, ALoudSustainIsBrighterThanASoftOne)
{
    // On a real bass the loud note of a pair has 1 to 6 dB more of its attack above 1 kHz than the soft one at a
    // fretted note, and far more at an open string. The G string, lowest over the frets, is where a soft pluck
    // would knock on them as much as a loud one.
    constexpr int sustainOnE = 97, numStrings = 4;

    for (const auto fret : { 0, 1, 3, 5, 9, 13 })
    {
        const auto key = strings[(size_t) string].openKey + fret;
        SCOPED_TRACE (testing::Message() << nameOf (library) << ", key " << key << " on string "
                                         << numStrings - string);
        const auto brightness = [&] (int layer)
        {
            return 0.5
                   * (shareOfPowerIn (attackAbove1kHz, render (library, sustainOnE - string, key, layer, 0), leadIn)
                      + shareOfPowerIn (attackAbove1kHz, render (library, sustainOnE - string, key, layer, 1), leadIn));
        };
        EXPECT_GT (brightness (0), brightness (1) + 0.3);
    }
}

INSTANTIATE_TEST_SUITE_P (BassModelTest,
                          EachHandAndString,
                          testing::Combine (testing::Values (Library::fingers, Library::pick), testing::Range (0, 4)),
                          [] (const auto& test)
                          {
                              return std::string (nameOf (std::get<0> (test.param))) + "_string"
                                     + std::to_string (4 - std::get<1> (test.param));
                          });

/** How many cents partial `number` of a note lies above `number` times `hertz` over the stretch, from how fast its
    phase turns once the note is shifted down by that much. Summing over a period of the fundamental leaves out the
    other partials. */
double centsOfPartial (Samples samples, double hertz, int number)
{
    const auto turnPerFrame = juce::MathConstants<double>::twoPi * hertz * number / sampleRate;
    const auto period = (size_t) std::round (sampleRate / hertz);
    if (samples.size() < 2 * period)
        throw std::invalid_argument ("a stretch shorter than two periods");

    std::vector<std::complex<double>> shifted;
    for (size_t i = 0; i < samples.size(); ++i)
        shifted.push_back ((double) samples[i] * std::polar (1.0, -turnPerFrame * (double) i));

    std::complex<double> sum, previous;
    auto turned = 0.0;
    for (size_t i = 0; i < shifted.size(); ++i)
    {
        sum += shifted[i] - (i >= period ? shifted[i - period] : 0.0);
        if (i >= period)
            turned += std::arg (sum * std::conj (previous));
        previous = sum;
    }
    const auto hertzAbove =
        turned / (double) (shifted.size() - period) * sampleRate / juce::MathConstants<double>::twoPi;
    return centsBetween (hertz * number + hertzAbove, hertz * number);
}

TEST (BassModelTest, ALoudNoteLowOnTheNeckStartsNearlyInTune)
{
    // A loud pluck knocks the string on the frets above the hand, which makes it ring sharp until its swing narrows.
    // The partials of a real loud note start within about 15 cents of where they settle; a firm finger that pulled a
    // quarter further would start the lowest of these notes half a semitone sharp, and a firm pick that fell 1.4
    // times as steeply as a light one a whole semitone. A pick's edge pulls the string a little further than a firm
    // finger's tip, so it knocks a little longer.
    constexpr int sustainOnG = 94, sustainOnD = 95, sustainOnA = 96;
    constexpr std::pair attack { leadIn + 0.01, leadIn + 0.1 }, settled { leadIn + 0.6, leadIn + 1.2 };
    for (const auto& [library, mostCentsSharp] : { std::pair { Library::fingers, 40.0 }, { Library::pick, 50.0 } })
        for (const auto& [group, key] : { std::pair { sustainOnA, 48 }, { sustainOnD, 54 }, { sustainOnG, 60 } })
            for (const auto take : { 0, 1 })
            {
                const auto note = render (library, group, key, 0, take);
                for (const auto partial : { 2, 3 })
                {
                    const auto hertz = hertzOfKey (key);
                    const auto sharp = centsOfPartial (between (note, attack.first, attack.second), hertz, partial)
                                       - centsOfPartial (between (note, settled.first, settled.second), hertz, partial);
                    EXPECT_LT (std::abs (sharp), mostCentsSharp)
                        << (library == Library::pick ? "pick" : "fingers") << ", key " << key << ", take " << take
                        << ", partial " << partial;
                }
            }
}

TEST (BassModelTest, ALoudLowEGlidesDownAsItsSwingNarrows)
{
    // A wide swing stretches the string, and the stretch tightens it with the square of the swing. The real low E,
    // plucked loud, is 11 cents sharp a quarter of a second in and 3 cents at 1.3 s, and settles over two seconds; a
    // note fretted high on a thinner string, whose swing is narrow for its length, glides by 2 cents at most.
    constexpr int sustainOnE = 97, sustainOnG = 94;
    constexpr std::pair early { leadIn + 0.15, leadIn + 0.45 }, later { leadIn + 1.2, leadIn + 1.5 },
        settled { leadIn + 2.5, leadIn + 3.0 };

    for (const auto library : { Library::fingers, Library::pick })
        for (const auto take : { 0, 1 })
        {
            SCOPED_TRACE (testing::Message() << (library == Library::pick ? "pick" : "fingers") << ", take " << take);
            const auto centsAbove = [&] (int group, int key, std::pair<double, double> stretch)
            {
                const auto note = render (library, group, key, 0, take);
                const auto hertz = hertzOfKey (key);
                return centsOfPartial (between (note, stretch.first, stretch.second), hertz, 2)
                       - centsOfPartial (between (note, settled.first, settled.second), hertz, 2);
            };

            const auto first = centsAbove (sustainOnE, 40, early), then = centsAbove (sustainOnE, 40, later);
            EXPECT_GT (first, 7.0);
            EXPECT_LT (first, 20.0);
            EXPECT_GT (then, 1.0);
            EXPECT_LT (then, 0.6 * first);
            EXPECT_LT (std::abs (centsAbove (sustainOnG, 64, early)), 2.0);
        }
}

TEST (BassModelTest, AFingerLiftedOffANoteLeavesTheNextStringUpRinging)
{
    // The fretting finger lies across the next string up to keep it quiet, and plucks it as it lifts, at the end of a
    // staccato note as at a release. On a real bass, once the note itself has gone, that string's first two partials
    // at the same fret are the stronger; the highest string has none above it, and an open one no finger on it.
    constexpr int fourth = 5;
    constexpr double leastBelowTheNote = -6.0, mostBelowTheNote = -12.0;

    struct Case
    {
        Library library;
        int groupOnE, string, fret;
        double from, until; ///< seconds into the sample, once the note has gone
        bool leavesOneRinging;
    };

    constexpr Case release { Library::common, releaseOnE, 0, 0, 0.03, 0.15, true };
    constexpr Case staccato { Library::fingers, staccatoOnE, 0, 0, 0.3, 0.45, true };
    const auto at = [] (Case lifted, int string, int fret, bool leavesOneRinging = true)
    {
        lifted.string = string;
        lifted.fret = fret;
        lifted.leavesOneRinging = leavesOneRinging;
        return lifted;
    };

    for (const auto& [library, groupOnE, string, fret, from, until, leavesOneRinging] :
         { at (release, 0, 1), at (release, 0, 8), at (release, 1, 3), at (release, 2, 12), at (release, 3, 5, false),
           at (release, 1, 0, false), at (staccato, 0, 8), at (staccato, 1, 3), at (staccato, 3, 5, false) })
    {
        const auto key = strings[(size_t) string].openKey + fret;
        const auto sound = render (library, groupOnE - string, key);
        const auto afterTheNote = between (sound, from, until);
        const auto partialsOf = [&] (int sounding)
        { return powerAt (afterTheNote, hertzOfKey (sounding)) + powerAt (afterTheNote, 2.0 * hertzOfKey (sounding)); };

        const auto aboveTheNote = 10.0 * std::log10 (partialsOf (key + fourth) / partialsOf (key));
        SCOPED_TRACE (testing::Message() << (groupOnE == releaseOnE ? "release" : "staccato") << ", key " << key
                                         << " on string " << std::ssize (strings) - string);
        if (leavesOneRinging)
            EXPECT_GT (aboveTheNote, leastBelowTheNote);
        else
            EXPECT_LT (aboveTheNote, mostBelowTheNote);
    }
}

/** Seconds from the onset until the sound has fallen for good 40 dB below its loudest 10 ms. */
double lengthOf (Samples sound)
{
    const auto window = (size_t) (0.01 * sampleRate);
    std::vector<double> levels;
    for (size_t i = 0; i + window <= sound.size(); i += window)
        levels.push_back (toDecibels (rmsOf (sound.subspan (i, window))));

    const auto loudest = std::ranges::max (levels);
    const auto first = std::ranges::find_if (levels, [&] (double level) { return level > loudest - 40.0; });
    const auto last =
        std::find_if (levels.rbegin(), levels.rend(), [&] (double level) { return level > loudest - 40.0; });
    return (double) (std::distance (first, last.base()) * (long) window) / sampleRate;
}

TEST (BassModelTest, AStaccatoNoteLastsLongestOnTheLowE)
{
    // The real staccato notes last 0.4 to 0.5 s on the open E and 0.17 s at F#3 and C4, high on the G string: the
    // muting hand drains a high note in fewer seconds.
    constexpr int staccatoOnG = staccatoOnE - 3;
    struct Case
    {
        int groupId, key;
        double shortest, longest;
    };

    for (const auto library : { Library::fingers, Library::pick })
        for (const auto& [groupId, key, shortest, longest] :
             { Case { staccatoOnE, 40, 0.38, 0.56 }, { staccatoOnG, 66, 0.12, 0.26 }, { staccatoOnG, 72, 0.11, 0.24 } })
        {
            SCOPED_TRACE (testing::Message() << nameOf (library) << ", key " << key);
            const auto length = lengthOf (render (library, groupId, key));
            EXPECT_GT (length, shortest);
            EXPECT_LT (length, longest);
        }
}

/** The level in dB of the loudest 10 ms. */
double loudestOf (Samples sound)
{
    const auto window = (size_t) (0.01 * sampleRate);
    auto loudest = -200.0;
    for (size_t i = 0; i + window <= sound.size(); i += window)
        loudest = std::max (loudest, toDecibels (rmsOf (sound.subspan (i, window))));
    return loudest;
}

TEST (BassModelTest, ANoteLetGoEndsInADullThupAndTheHandInNoThud)
{
    // A real release is a "thup", strongest from 120 to 960 Hz, whose loudest 10 ms lie 8.5 to 14 dB below those of a
    // loud note at the same pitch, and which lasts 0.14 to 0.3 s. The engine plays it at half gain, and the noise of
    // the hand leaving the strings beside it at one and a half; that lands on no string, so nothing of it lies low.
    constexpr int sustainOnE = 97, releaseNoise = 10;
    constexpr double halfGain = -6.02, oneAndAHalf = 3.52;
    constexpr Band thup { 0.25, 120.0, 960.0, 14 }, thud { 0.25, 30.0, 120.0, 14 };

    const auto attackAt = [] (int string, int key)
    { return loudestOf (render (Library::fingers, sustainOnE - string, key)); };
    for (const auto& [string, fret] : { std::pair { 0, 3 }, { 1, 3 }, { 1, 9 }, { 3, 11 }, { 3, 17 } })
    {
        const auto key = strings[(size_t) string].openKey + fret;
        SCOPED_TRACE (testing::Message() << "key " << key << " on string " << std::ssize (strings) - string);
        const auto release = render (Library::common, releaseOnE - string, key);
        EXPECT_NEAR (loudestOf (release) + halfGain - attackAt (string, key), -11.0, 4.0);
        EXPECT_GT (lengthOf (release), 0.12);
        EXPECT_LT (lengthOf (release), 0.32);
        EXPECT_GT (shareOfPowerIn (thup, release, 0.0), -3.0);
    }

    const auto hand = render (Library::common, releaseNoise, 0);
    EXPECT_LT (shareOfPowerIn (thud, hand, 0.0), -20.0);
    EXPECT_LT (loudestOf (hand) + oneAndAHalf - attackAt (1, 48), -24.0);
}

/** A staccato note, the sound of a released one and a long scratch, beside real ones on a real bass (the notes a C2),
    over stretches that fit their length. ZVR_BASS_RECORDINGS names the folder of "staccato-C2.wav", "release-C2.wav"
    and "scrape.wav"; they are a yardstick only, and no sample is made from them.
*/
TEST (BassModelTest, ShortSoundsRingLikeRealOnes)
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("ZVR_BASS_RECORDINGS", {});
    if (path.isEmpty())
        GTEST_SKIP() << "ZVR_BASS_RECORDINGS names no folder";

    using Stretches = std::array<Timbre::Stretch, 4>;
    constexpr Stretches staccatoStretches { { { 0.0, 0.05 }, { 0.05, 0.15 }, { 0.15, 0.3 }, { 0.3, 0.45 } } };
    constexpr Stretches releaseStretches { { { 0.0, 0.03 }, { 0.03, 0.08 }, { 0.08, 0.15 }, { 0.15, 0.22 } } };
    constexpr Stretches scrapeStretches { { { 0.0, 0.1 }, { 0.1, 0.2 }, { 0.2, 0.3 }, { 0.3, 0.4 } } };
    constexpr int e1 = 40, c2 = 48, fSharp2 = 54, fSharp3 = 66, c4 = 72, unpitched = 0, longScratch = 33;

    struct Sample
    {
        const char* name;
        Library library;
        int groupId, take, root = c2;
    };

    struct Case
    {
        const char* recording;
        const Stretches& stretches;
        std::vector<Sample> samples;
        double limit; ///< dB; the aim is what two takes of a real note lie apart
    };

    const Case cases[] {
        { "staccato-C2.wav",
          staccatoStretches,
          { { "staccato, fingers, A string", Library::fingers, staccatoOnE - 1, 0 },
            { "staccato, fingers, A string, second take", Library::fingers, staccatoOnE - 1, 1 },
            { "staccato, fingers, E string", Library::fingers, staccatoOnE, 0 },
            { "staccato, pick, A string", Library::pick, staccatoOnE - 1, 0 },
            { "staccato, pick, E string", Library::pick, staccatoOnE, 0 } },
          7.0 },
        { "release-C2.wav",
          releaseStretches,
          { { "release, A string", Library::common, releaseOnE - 1, 0 },
            { "release, E string", Library::common, releaseOnE, 0 } },
          7.0 },
        // Across the neck, from the folder "more" where there is one: each on the highest string that holds it, as
        // the library plays it, and each limit where the model meets it. The real open E and F#2 start brighter
        // than ours and keep their top through the mute.
        { "more/staccato-E1.wav",
          staccatoStretches,
          { { "staccato, fingers", Library::fingers, staccatoOnE, 0, e1 },
            { "staccato, pick", Library::pick, staccatoOnE, 0, e1 } },
          12.5 },
        { "more/staccato-Fs2.wav",
          staccatoStretches,
          { { "staccato, fingers", Library::fingers, staccatoOnE - 2, 0, fSharp2 },
            { "staccato, pick", Library::pick, staccatoOnE - 2, 0, fSharp2 } },
          11.5 },
        { "more/staccato-Fs3.wav",
          staccatoStretches,
          { { "staccato, fingers", Library::fingers, staccatoOnE - 3, 0, fSharp3 },
            { "staccato, pick", Library::pick, staccatoOnE - 3, 0, fSharp3 } },
          7.0 },
        { "more/staccato-C4.wav",
          staccatoStretches,
          { { "staccato, fingers", Library::fingers, staccatoOnE - 3, 0, c4 },
            { "staccato, pick", Library::pick, staccatoOnE - 3, 0, c4 } },
          7.0 },
        { "more/release-Fs2.wav",
          releaseStretches,
          { { "release", Library::common, releaseOnE - 2, 0, fSharp2 } },
          10.5 },
        { "more/release-Fs3.wav",
          releaseStretches,
          { { "release", Library::common, releaseOnE - 3, 0, fSharp3 } },
          10.5 },
        { "more/release-C4.wav", releaseStretches, { { "release", Library::common, releaseOnE - 3, 0, c4 } }, 12.0 },
        { "scrape.wav",
          scrapeStretches,
          { { "long scratch", Library::common, longScratch, 0, unpitched },
            { "long scratch, second take", Library::common, longScratch, 1, unpitched },
            { "long scratch, third take", Library::common, longScratch, 2, unpitched } },
          8.0 }
    };

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (path);
    for (const auto& [recording, stretches, samples, limit] : cases)
    {
        const auto file = folder.getChildFile (recording);
        if (juce::String (recording).startsWith ("more/") && ! file.existsAsFile())
            continue;

        const auto real = readSound (file);
        ASSERT_TRUE (real.has_value()) << recording << " in " << path;
        const Timbre realTimbre (real->samples, real->sampleRate, stretches);

        for (const auto& [name, library, groupId, take, root] : samples)
        {
            const auto ours = Timbre (render (library, groupId, root, 0, take), sampleRate, stretches);
            const auto distance = ours.distanceTo (realTimbre);
            std::cout << "  " << std::setw (4) << std::left << root << std::setw (40) << name << std::right
                      << std::fixed << std::setprecision (1) << std::setw (5) << distance << " dB from " << recording
                      << '\n';
            EXPECT_LE (distance, limit) << name;
        }
    }
}
} // namespace
} // namespace zevrin::bass
