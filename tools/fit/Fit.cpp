/** Measures the model against recorded notes, for fitting it.

    zevrin-fit FOLDER renders the sustained notes of both libraries at the pitches of the recordings named
    sustain-NOTE-soft.wav and sustain-NOTE-loud.wav in FOLDER and in its folder "more", and prints how far each lies
    from its recording, per note, band and stretch of time. Without a FOLDER it measures only the model itself.
    FIT_MODE chooses what else it prints: "fund" the fall of the fundamental, "ring" how long a held note rings at each
    key from 40 to 69 and at 75, "onset" how a note starts, "centroid" the brightness of the attack, "glide" the pitch
    of a low note as it rings, "all" the fall, the ring and the distances, "bands" the real note's and ours per band
    over finer stretches, "short" the staccato notes' lengths and the level, length and bands of a released note's noise
    beside the real ones, "partials" each partial's level and fall, the real note's beside ours (with fingers, or the
    first of FIT_HANDS), "bright" how much brighter a loud note starts than a soft one, and "release" how far the noises
    of notes let go lie from the recordings named release-NOTE.wav, "strings" how far each real note's partials stretch
    beside the model's strings at its pitch, and so on which string it was played. Each recording is played on the
    highest string that holds it, as the library plays it by default, or with FIT_STRINGS "played" on that string.
    FIT_NOTES ("Fs3-loud,C4-soft") limits "bands" and "partials" to some notes. FIT_HANDS ("fingers,pick") and FIT_TAKES
    ("0,1") choose what is rendered, FIT_RENDERS a folder to write the renders to.
*/
#include "bass-model/Catalogue.h"
#include "support/Signals.h"
#include "support/Timbre.h"

#include <complex>
#include <future>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>
#include <numeric>
#include <set>

using namespace zevrin;
using namespace zevrin::bass;

namespace
{
int keyOfName (const juce::String& pitch)
{
    const auto letter = juce::String ("C D EF G A B").indexOfChar (pitch[0]);
    const auto isSharp = pitch[1] == 's';
    const auto octave = pitch.substring (isSharp ? 2 : 1).getIntValue();
    return 12 * (octave + 2) + letter + (isSharp ? 1 : 0);
}

struct Rec
{
    juce::String name;
    int key;
    bool soft;
    std::vector<float> samples;
    size_t string = 0; ///< counted from the lowest: where the model plays it in the fit
};

/** Every key from the open E to the G string's fourteenth fret, where a held note must still ring five seconds on, and
    D#4 above them. */
std::vector<int> keysThatRing()
{
    constexpr int openE = 40, fourteenthFretOfG = 69, dSharp4 = 75;
    std::vector<int> keys;
    for (auto key = openE; key <= fourteenthFretOfG; ++key)
        keys.push_back (key);
    keys.push_back (dSharp4);
    return keys;
}

const CatalogueEntry* find (const std::vector<CatalogueEntry>& entries, int group, int root, int layer, int take)
{
    for (const auto& e : entries)
        if (e.groupId == group && e.root == root && e.layer == layer && e.takeNumber == take)
            return &e;
    return nullptr;
}

int sustainGroupOf (int key)
{
    if (key < 40)
        return 98;
    int s = 0;
    for (int i = 0; i < 4; ++i)
        if (strings[(size_t) i].openKey <= key)
            s = i;
    return 97 - s;
}

double rmsDb (Samples s, double from, double until)
{
    const auto a = (size_t) (from * sampleRate), b = std::min (s.size(), (size_t) (until * sampleRate));
    if (b <= a)
        return -200.0;
    return toDecibels (rmsOf (s.subspan (a, b - a)));
}
/** The share of a pluck's first 150 ms that lies above 1 kHz, in dB, through a Hann window. */
double shareAbove1kHz (Samples samples)
{
    constexpr int order = 14;
    constexpr auto size = (size_t) 1 << order;
    const auto window = samples.subspan ((size_t) (leadIn * sampleRate), (size_t) (0.15 * sampleRate));
    std::vector<float> buffer (2 * size);
    for (size_t i = 0; i < window.size(); ++i)
        buffer[i] =
            window[i]
            * (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * (double) i / (double) window.size()));
    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data());
    double above = 0.0, all = 0.0;
    for (size_t bin = 1; bin < size / 2; ++bin)
    {
        const auto power = juce::square ((double) buffer[bin]);
        all += power;
        above += (double) bin * sampleRate / (double) size >= 1000.0 ? power : 0.0;
    }
    return 10.0 * std::log10 (above / all);
}

double centsOfPartial (Samples samples, double hertz, int number)
{
    const auto turnPerFrame = juce::MathConstants<double>::twoPi * hertz * number / sampleRate;
    const auto period = (size_t) std::round (sampleRate / hertz);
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

size_t onsetOf (Samples s)
{
    const auto peak = peakOf (s);
    size_t onset = 0;
    while (onset < s.size() && std::abs (s[onset]) < 0.05 * peak)
        ++onset;
    return onset;
}

int stringOf (int key)
{
    int s = 0;
    for (int i = 0; i < 4; ++i)
        if (strings[(size_t) i].openKey <= key)
            s = i;
    return s;
}

double lengthOf (Samples s)
{
    const auto window = (size_t) (0.01 * sampleRate);
    std::vector<double> levels;
    for (size_t i = 0; i + window <= s.size(); i += window)
        levels.push_back (toDecibels (rmsOf (s.subspan (i, window))));
    const auto loudest = std::ranges::max_element (levels);
    auto last = loudest;
    for (auto it = loudest; it != levels.end(); ++it)
        if (*it > *loudest - 40.0)
            last = it;
    return (double) ((size_t) (last - levels.begin()) * window - onsetOf (s)) / sampleRate;
}

/** Where each partial of a note lies, found as the peak of a long transform near where the ones below it point. */
std::vector<double> partialsOf (Samples s, double f0, double highest)
{
    const auto onset = onsetOf (s);
    const int order = 17;
    std::vector<float> buffer (2 << order);
    const auto from = onset + (size_t) (0.2 * sampleRate), length = std::min ((size_t) sampleRate, s.size() - from);
    for (size_t i = 0; i < length; ++i)
        buffer[i] =
            s[from + i]
            * (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * (double) i / (double) length));
    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data());
    const auto hertzPerBin = sampleRate / (double) (1 << order);
    std::vector<double> found;
    auto spacing = f0;
    for (int n = 1; n * f0 < highest; ++n)
    {
        const auto guess = found.empty() ? f0 : found.back() + spacing;
        const auto a = (size_t) ((guess - 0.3 * f0) / hertzPerBin), b = (size_t) ((guess + 0.3 * f0) / hertzPerBin);
        auto best = a;
        for (auto bin = a; bin <= b && bin < (1u << order) / 2; ++bin)
            if (buffer[bin] > buffer[best])
                best = bin;
        const auto l = std::log (buffer[best - 1] + 1e-20f), c = std::log (buffer[best] + 1e-20f),
                   r = std::log (buffer[best + 1] + 1e-20f);
        const auto hz = ((double) best + 0.5 * (l - r) / (l - 2 * c + r)) * hertzPerBin;
        if (! found.empty())
            spacing = hz - found.back();
        found.push_back (hz);
    }
    return found;
}

/** How far a note's partials stretch above their whole multiples, B in (f_n / n f_1)^2 = (1 + B n^2) / (1 + B). Each
    partial from the fourth up to 5 kHz gives a stretch of its own; one that a rattle or a neighbour pulls aside strays
    from the others, so the median is taken. */
double stretchOf (Samples s, double f0)
{
    const auto hz = partialsOf (s, f0, std::min (5000.0, 30.0 * f0));
    std::vector<double> each;
    for (size_t n = 3; n < hz.size(); ++n)
    {
        // Where a partial has faded into the noise the track loses it, and the ones above it with it.
        if (const auto spacing = (hz[n] - hz[n - 1]) / hz[0]; spacing < 0.8 || spacing > 1.3)
            break;
        const auto number = (double) n + 1.0, ratio = juce::square (hz[n] / (number * hz[0]));
        each.push_back ((ratio - 1.0) / (number * number - ratio));
    }
    std::ranges::sort (each);
    return each.empty() ? 0.0 : each[each.size() / 2];
}

/** The stretch of the model's string `string` stopped at `fret`. */
double stretchOn (size_t string, int fret)
{
    return strings[string].stiffness * juce::square (scaleLength / placeOfFret (fret));
}

/** The string, counted from the lowest, that a real note was most likely played on: the one whose stretch at the
    note's fret lies nearest the note's own, as ratios. A stretch too small to tell, as of a note whose top partials
    rattle onto whole multiples, counts as the least of any. */
size_t playedStringOf (Samples s, int key)
{
    const auto measured = std::max (2.0e-6, stretchOf (s, hertzOfKey (key)));
    auto best = (size_t) 0;
    auto nearest = std::numeric_limits<double>::infinity();
    for (size_t string = 0; string < strings.size(); ++string)
        if (const auto fret = key - strings[string].openKey; fret >= 0 && fret <= lastFret)
            if (const auto apart = std::abs (std::log (stretchOn (string, fret) / measured)); apart < nearest)
                best = string, nearest = apart;
    return best;
}

/** The level in dB of one partial over a window of 0.15 s that starts `time` seconds after the onset. */
double partialLevelAt (Samples s, double hertz, double time)
{
    const auto from = onsetOf (s) + (size_t) (time * sampleRate), length = (size_t) (0.15 * sampleRate);
    if (from + length > s.size())
        return -200.0;
    return toDecibels (amplitudeAt (s.subspan (from, length), hertz, sampleRate));
}

/** The level in dB of the loudest 10 ms. */
double loudestDb (Samples s)
{
    const auto window = (size_t) (0.01 * sampleRate);
    auto loudest = -200.0;
    for (size_t i = 0; i + window <= s.size(); i += window)
        loudest = std::max (loudest, toDecibels (rmsOf (s.subspan (i, window))));
    return loudest;
}

/** The share in dB of a sound's energy over its first half second that lies from `low` to `high` hertz. */
double bandShareDb (Samples s, double low, double high)
{
    const int order = 15;
    std::vector<float> buffer (2 << order);
    std::copy_n (s.begin(), std::min (s.size(), (size_t) (0.5 * sampleRate)), buffer.begin());
    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data());
    double within = 0, total = 0;
    for (size_t bin = 1; bin < (1u << order) / 2; ++bin)
    {
        const auto p = juce::square ((double) buffer[bin]);
        const auto hertz = (double) bin * sampleRate / (double) (1 << order);
        total += p;
        within += hertz >= low && hertz < high ? p : 0.0;
    }
    return 10.0 * std::log10 (within / total);
}

/** Writes a render into the folder `renders`, if one is named. */
void writeRender (const juce::String& renders, const juce::String& name, Samples s)
{
    if (renders.isEmpty())
        return;
    auto file = juce::File (renders).getChildFile (name + ".wav");
    file.deleteFile();
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> w (
        wav.createWriterFor (file.createOutputStream().release(), sampleRate, 1, 24, {}, 0));
    const float* ch[] { s.data() };
    w->writeFromFloatArrays (ch, 1, (int) s.size());
}
} // namespace

int main (int argc, char** argv)
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    const auto takesArg = juce::SystemStats::getEnvironmentVariable ("FIT_TAKES", "0,1");
    auto takes = juce::StringArray::fromTokens (takesArg, ",", {});
    const auto hands = juce::SystemStats::getEnvironmentVariable ("FIT_HANDS", "fingers,pick");
    const auto mode = juce::SystemStats::getEnvironmentVariable ("FIT_MODE", "timbre");
    const auto verbose = juce::SystemStats::getEnvironmentVariable ("FIT_VERBOSE", "1") == "1";
    const auto renders = juce::SystemStats::getEnvironmentVariable ("FIT_RENDERS", {});

    std::vector<Rec> recs;
    const auto given = args.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (args[0]);
    for (const auto& folder : { given, given.getChildFile ("more") })
        if (given != juce::File())
            for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "sustain-*.wav"))
            {
                auto sound = readSound (file);
                const auto parts = juce::StringArray::fromTokens (file.getFileNameWithoutExtension(), "-", {});
                recs.push_back ({ parts[1] + " " + parts[2], keyOfName (parts[1]), parts[2] == "soft",
                                  std::move (sound->samples) });
            }
    std::ranges::sort (recs, {}, [] (const Rec& r) { return std::pair (r.key, ! r.soft); });

    // The library plays a note on the highest string that holds it, while the hand stays low on the neck. A bassist
    // plays it where the hand sits, and a note stopped high on a thicker string loses its mids and highs sooner: with
    // FIT_STRINGS "played" the model plays each note where its partials' stretch says the real one was played.
    const auto onHighest = juce::SystemStats::getEnvironmentVariable ("FIT_STRINGS", "highest") != "played";
    for (auto& r : recs)
        r.string = onHighest ? (size_t) stringOf (r.key) : playedStringOf (r.samples, r.key);

    if (mode == "real")
    {
        for (const auto& folder : { given, given.getChildFile ("more") })
            for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.wav"))
                if (auto sound = readSound (file))
                    std::cout << file.getFileName() << ": below 35 Hz " << std::fixed << std::setprecision (1)
                              << Onset (sound->samples, sound->sampleRate).lowShare << " dB, above 5 kHz "
                              << Onset (sound->samples, sound->sampleRate).highRise << " dB, length "
                              << std::setprecision (3) << lengthOf (sound->samples) << " s\n";
        return 0;
    }

    if (mode == "release")
    {
        // The noise of a note let go, on every string that holds the recording's pitch, as the model's test measures
        // the one at C2.
        constexpr std::array<Timbre::Stretch, 4> stretches {
            { { 0.0, 0.03 }, { 0.03, 0.08 }, { 0.08, 0.15 }, { 0.15, 0.22 } }
        };
        constexpr int releaseOnE = 30;
        const auto entries = catalogueOf (Library::common);
        std::vector<double> distances;
        for (const auto& folder : { given, given.getChildFile ("more") })
            for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "release-*.wav"))
            {
                const auto sound = readSound (file);
                const Timbre real (sound->samples, sound->sampleRate, stretches);
                const auto key =
                    keyOfName (file.getFileNameWithoutExtension().fromFirstOccurrenceOf ("-", false, false));
                std::cout << file.getFileName() << ":";
                for (auto string = 0; string < 4; ++string)
                {
                    const auto fret = key - strings[(size_t) string].openKey;
                    if (fret < 0 || fret > 22)
                        continue;
                    const auto* e = find (entries, releaseOnE - string, key, 0, 0);
                    const auto d = Timbre (e->render(), sampleRate, stretches).distanceTo (real);
                    distances.push_back (d);
                    std::cout << " string " << 4 - string << " fret " << fret << " " << std::fixed
                              << std::setprecision (1) << d;
                }
                std::cout << '\n';
            }
        std::cout << "release mean " << std::setprecision (2)
                  << std::accumulate (distances.begin(), distances.end(), 0.0) / (double) distances.size() << " worst "
                  << std::ranges::max (distances) << std::endl;
        return 0;
    }

    if (mode == "short")
    {
        // The short sounds at the five pitches that the recordings hold: how long a staccato note lasts, and how loud,
        // long and low the noise of a note let go is against the attack of a loud sustain at that pitch, the real one
        // and ours (which the engine plays at half gain, beside the hand's noise at one and a half).
        constexpr int releaseOnE = 30, releaseNoise = 10, staccatoOnE = 93, sustainOnE = 97;
        constexpr double halfGain = -6.02, oneAndAHalf = 3.52;
        constexpr std::array<Timbre::Stretch, 4> releaseStretches {
            { { 0.0, 0.03 }, { 0.03, 0.08 }, { 0.08, 0.15 }, { 0.15, 0.22 } }
        };
        const auto common = catalogueOf (Library::common), fingers = catalogueOf (Library::fingers);
        const auto recording = [&] (const juce::String& name)
        {
            for (const auto& folder : { given, given.getChildFile ("more") })
                if (const auto file = folder.getChildFile (name); file.existsAsFile())
                    return std::move (readSound (file)->samples);
            return std::vector<float>();
        };
        const auto describe = [] (Samples sound, double attack, double gain)
        {
            std::cout << std::fixed << std::setprecision (1) << " level " << loudestDb (sound) + gain - attack
                      << " dB, length " << std::setprecision (3) << lengthOf (sound) << " s, bands"
                      << std::setprecision (1);
            for (const auto [low, high] :
                 { std::pair (30.0, 120.0), { 120.0, 960.0 }, { 960.0, 3840.0 }, { 3840.0, 16000.0 } })
                std::cout << " " << bandShareDb (sound, low, high);
            std::cout << '\n';
        };
        const auto handNoise = find (common, releaseNoise, 0, 0, 0)->render();
        for (const auto* pitch : { "E1", "C2", "Fs2", "Fs3", "C4" })
        {
            const auto key = keyOfName (pitch);
            const auto string = stringOf (key);
            const auto realStaccato = recording ("staccato-" + juce::String (pitch) + ".wav");
            const auto realRelease = recording ("release-" + juce::String (pitch) + ".wav");
            const auto realSustain = recording ("sustain-" + juce::String (pitch) + "-loud.wav");
            const auto ours = find (fingers, sustainOnE - string, key, 0, 0)->render();
            const auto staccato = find (fingers, staccatoOnE - string, key, 0, 0)->render();
            const auto release = find (common, releaseOnE - string, key, 0, 0)->render();
            writeRender (renders, "staccato-" + juce::String (pitch), staccato);
            writeRender (renders, "release-" + juce::String (pitch), release);
            std::cout << pitch << " staccato: real " << std::fixed << std::setprecision (3)
                      << (realStaccato.empty() ? 0.0 : lengthOf (realStaccato)) << " s, ours " << lengthOf (staccato)
                      << " s\n";
            if (! realRelease.empty() && ! realSustain.empty())
            {
                std::cout << "  real release:";
                describe (realRelease, loudestDb (realSustain), 0.0);
            }
            std::cout << "  our release: ";
            describe (release, loudestDb (ours), halfGain);
            if (! realRelease.empty())
                std::cout << "  our release lies " << std::setprecision (1)
                          << Timbre (release, sampleRate, releaseStretches)
                                 .distanceTo (Timbre (realRelease, sampleRate, releaseStretches))
                          << " dB from the real one\n";
            if (! realRelease.empty() && verbose)
            {
                // How each band falls over the release, in stretches of 20 ms, relative to the first: the real one's
                // above ours.
                std::vector<Timbre::Stretch> fine;
                for (auto from = 0.0; from < 0.25; from += 0.02)
                    fine.push_back ({ from, from + 0.02 });
                const Timbre realLevels (realRelease, sampleRate, fine), ourLevels (release, sampleRate, fine);
                for (size_t stretch = 0; stretch < fine.size(); ++stretch)
                {
                    std::cout << "    " << std::setprecision (2) << fine[stretch].first << std::setprecision (0);
                    for (const auto* levels : { &realLevels, &ourLevels })
                    {
                        std::cout << "  |";
                        for (const auto level : levels->levels[stretch])
                            std::cout << std::setw (4) << level;
                    }
                    std::cout << '\n';
                }
            }
            std::cout << "  the hand:    ";
            describe (handNoise, loudestDb (ours), oneAndAHalf);
        }
        return 0;
    }

    if (mode == "bands")
    {
        // The levels per band over finer stretches, relative to the first, the real note's above ours.
        static constexpr std::array<Timbre::Stretch, 9> fine { { { 0.0, 0.15 },
                                                                 { 0.15, 0.3 },
                                                                 { 0.3, 0.6 },
                                                                 { 0.6, 1.0 },
                                                                 { 1.0, 1.5 },
                                                                 { 1.5, 2.0 },
                                                                 { 2.0, 2.5 },
                                                                 { 2.5, 3.0 },
                                                                 { 3.0, 4.0 } } };
        const auto notes =
            juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("FIT_NOTES", ""), ",", {});
        const auto library = hands.startsWith ("pick") ? Library::pick : Library::fingers;
        const auto entries = catalogueOf (library);
        for (const auto& r : recs)
        {
            if (! notes.isEmpty() && ! notes.contains (r.name.replace (" ", "-")))
                continue;
            const auto* e =
                find (entries, r.key < 40 ? sustainGroupOf (r.key) : 97 - (int) r.string, r.key, r.soft ? 1 : 0, 0);
            const Timbre ours (e->render(), sampleRate, fine), real (r.samples, sampleRate, fine);
            std::cout << r.name << ": per stretch, real / ours, bands from 30 Hz\n";
            for (size_t st = 0; st < fine.size(); ++st)
            {
                std::cout << "  " << std::setw (4) << std::fixed << std::setprecision (2) << fine[st].first << " ";
                for (size_t b = 0; b < 7; ++b)
                    std::cout << std::setw (4) << std::setprecision (0) << real.levels[st][b];
                std::cout << "  |";
                for (size_t b = 0; b < 7; ++b)
                    std::cout << std::setw (4) << std::setprecision (0) << ours.levels[st][b];
                std::cout << '\n';
            }
        }
        return 0;
    }
    if (mode == "strings")
    {
        // Which string and fret each note was most likely played on: a partial's stretch above its whole multiple
        // grows with the string's stiffness for the length that rings, which the fret sets. The real note's stretch,
        // ours on the highest string, and that of each place of the model's strings that holds the note.
        const auto entries = catalogueOf (Library::fingers);
        for (const auto& r : recs)
        {
            const auto* e = find (entries, sustainGroupOf (r.key), r.key, r.soft ? 1 : 0, 0);
            std::cout << r.name << ": real " << std::scientific << std::setprecision (2)
                      << stretchOf (r.samples, hertzOfKey (r.key)) << ", ours on the highest string "
                      << stretchOf (e->render(), hertzOfKey (r.key)) << "; on";
            for (size_t string = 0; string < strings.size(); ++string)
                if (const auto fret = r.key - strings[string].openKey; fret >= 0 && fret <= lastFret)
                    std::cout << " string " << 4 - string << " fret " << fret << " " << stretchOn (string, fret);
            std::cout << "; played on string " << 4 - playedStringOf (r.samples, r.key) << '\n';
        }
        return 0;
    }
    if (mode == "partials")
    {
        // Each partial's level at the onset and how fast it falls over three spans, the real note's beside ours.
        const auto notes =
            juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("FIT_NOTES", ""), ",", {});
        const auto library = hands.startsWith ("pick") ? Library::pick : Library::fingers;
        const auto entries = catalogueOf (library);
        for (const auto& r : recs)
        {
            if (! notes.isEmpty() && ! notes.contains (r.name.replace (" ", "-")))
                continue;
            const auto* e =
                find (entries, r.key < 40 ? sustainGroupOf (r.key) : 97 - (int) r.string, r.key, r.soft ? 1 : 0, 0);
            const auto ours = e->render();
            const auto f0 = hertzOfKey (r.key);
            const auto real = partialsOf (r.samples, f0, 8000.0), model = partialsOf (ours, f0, 8000.0);
            const std::array<double, 5> times { 0.05, 0.3, 1.0, 2.0, 3.3 };
            const auto describe = [&] (Samples s, double hz, double top)
            {
                std::array<double, 5> level {};
                for (size_t i = 0; i < times.size(); ++i)
                    level[i] = partialLevelAt (s, hz, times[i]) - top;
                char buffer[120];
                snprintf (buffer, sizeof buffer, "%+5.0f %5.1f %5.1f %5.1f %5.1f", level[0],
                          (level[0] - level[1]) / 0.25, (level[1] - level[2]) / 0.7, (level[2] - level[3]) / 1.0,
                          (level[3] - level[4]) / 1.3);
                return std::string (buffer);
            };
            auto topOf = [&] (Samples s, const std::vector<double>& hz)
            {
                double top = -200;
                for (auto h : hz)
                    top = std::max (top, partialLevelAt (s, h, 0.05));
                return top;
            };
            const auto realTop = topOf (r.samples, real), ourTop = topOf (ours, model);
            std::cout << r.name << " (key " << r.key << "): n, Hz real/ours, level at 0.05 s, dB/s over 0.05-0.3, "
                      << "0.3-1, 1-2, 2-3.3 s: real | ours\n";
            for (size_t n = 0; n < std::min (real.size(), model.size()); ++n)
                std::cout << "  " << std::setw (2) << n + 1 << " " << std::fixed << std::setprecision (0)
                          << std::setw (5) << real[n] << " " << std::setw (5) << model[n] << "  "
                          << describe (r.samples, real[n], realTop) << " | " << describe (ours, model[n], ourTop)
                          << "\n";
        }
        return 0;
    }
    for (const auto& handName : juce::StringArray::fromTokens (hands, ",", {}))
    {
        const auto library = handName == "pick" ? Library::pick : Library::fingers;
        const auto entries = catalogueOf (library);

        if (mode == "centroid")
        {
            std::cout << handName << " centroid (octaves) of 150 ms from the onset, loud t0 t1 / soft t0 t1:";
            for (const auto key : { 40, 45, 48, 50, 52, 55, 57 })
            {
                std::cout << " " << key << ":";
                for (const auto layer : { 0, 1 })
                    for (const auto take : { 0, 1 })
                    {
                        const auto* e = find (entries, sustainGroupOf (key), key, layer, take);
                        const auto s = e->render();
                        const auto peak = peakOf (s);
                        size_t onset = 0;
                        while (std::abs (s[onset]) < 0.05 * peak)
                            ++onset;
                        const int order = 13;
                        std::vector<float> buffer (2 << order);
                        const auto length = (size_t) (0.15 * sampleRate);
                        for (size_t i = 0; i < length; ++i)
                            buffer[i] = s[onset + i]
                                        * (float) (0.5
                                                   - 0.5
                                                         * std::cos (juce::MathConstants<double>::twoPi * (double) i
                                                                     / (double) length));
                        juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data());
                        double w = 0, t = 0;
                        for (size_t bin = 1; bin < (1u << order) / 2; ++bin)
                        {
                            const auto p2 = juce::square ((double) buffer[bin]);
                            w += p2 * (double) bin * sampleRate / (double) (1 << order);
                            t += p2;
                        }
                        std::cout << (layer == 1 && take == 0 ? " / " : " ") << std::fixed << std::setprecision (2)
                                  << std::log2 (w / t);
                    }
            }
            std::cout << std::endl;
            continue;
        }
        if (mode == "bright")
        {
            // A loud note's share of its first 150 ms above 1 kHz over a soft one's, in dB, both takes averaged, as the
            // model's test measures it.
            struct Pair
            {
                int string, key;
            };
            std::vector<Pair> pairs;
            for (auto s = 0; s < 4; ++s)
                for (const auto fret : { 0, 1, 3, 5, 9, 13 })
                    pairs.push_back ({ s, strings[(size_t) s].openKey + fret });
            std::vector<std::future<double>> jobs;
            for (const auto p : pairs)
                jobs.push_back (std::async (std::launch::async,
                                            [&, p]
                                            {
                                                const auto share = [&] (int layer, int take)
                                                {
                                                    const auto* e = find (entries, 97 - p.string, p.key, layer, take);
                                                    return shareAbove1kHz (e->render());
                                                };
                                                return 0.5 * (share (0, 0) + share (0, 1))
                                                       - 0.5 * (share (1, 0) + share (1, 1));
                                            }));
            std::cout << handName
                      << " loud over soft above 1 kHz (dB), per string from the lowest, frets 0 1 3 5 9 13:";
            auto least = 100.0;
            for (size_t i = 0; i < jobs.size(); ++i)
            {
                const auto d = jobs[i].get();
                least = std::min (least, d);
                std::cout << (i % 6 == 0 ? "\n " : "") << " " << std::fixed << std::setprecision (1) << d;
            }
            std::cout << "\n  least " << least << std::endl;
            continue;
        }
        if (mode == "glide")
        {
            struct G
            {
                int group, key;
            };
            std::vector<G> gs { { 98, 35 }, { 97, 40 }, { 97, 43 }, { 97, 47 }, { 97, 51 }, { 97, 56 }, { 97, 62 },
                                { 96, 45 }, { 96, 57 }, { 96, 67 }, { 94, 55 }, { 94, 66 }, { 94, 77 } };
            std::vector<std::future<std::string>> jobs;
            for (const auto g : gs)
                for (const auto layer : { 0, 1 })
                    jobs.push_back (std::async (
                        std::launch::async,
                        [&, g, layer]
                        {
                            const auto* e = find (entries, g.group, g.key, layer, 0);
                            const auto s = e->render();
                            const auto f0 = hertzOfKey (g.key);
                            const auto c = [&] (double a, double b) {
                                return centsOfPartial (
                                    Samples (s).subspan ((size_t) (a * sampleRate), (size_t) ((b - a) * sampleRate)),
                                    f0, 2);
                            };
                            char buf[200];
                            snprintf (buf, sizeof buf, "%d%s: %+.1f %+.1f %+.1f %+.1f | ", g.key, layer ? "s" : "l",
                                      c (0.1, 0.3), c (0.335, 1.335), c (1.2, 1.5), c (2.5, 3.0));
                            return std::string (buf);
                        }));
            std::cout << handName << " cents of partial 2 at 0.1-0.3, 0.33-1.33, 1.2-1.5, 2.5-3 s:\n";
            for (auto& j : jobs)
                std::cout << j.get();
            std::cout << std::endl;
            continue;
        }
        if (mode == "onset")
        {
            // From the first sample above a twentieth of the peak: the share of the first 60 ms' energy below 35 Hz,
            // and the power above 5 kHz per sample in the first 5 ms over that in the 45 ms after them.
            struct Start
            {
                int key, layer;
                Onset onset;
            };
            std::vector<std::future<Start>> jobs;
            for (auto key = 37; key <= 73; key += 3)
                for (const auto layer : { 0, 1 })
                    jobs.push_back (std::async (std::launch::async,
                                                [&, key, layer]
                                                {
                                                    const auto* e = find (entries, sustainGroupOf (key), key, layer, 0);
                                                    const auto s = e->render();
                                                    return Start { key, layer, Onset (s, sampleRate) };
                                                }));
            std::vector<double> lows, highs;
            std::cout << handName << " onset, key loud/soft: dB below 35 Hz, dB above 5 kHz\n";
            for (auto& j : jobs)
            {
                const auto o = j.get();
                lows.push_back (o.onset.lowShare);
                highs.push_back (o.onset.highRise);
                std::cout << "  " << o.key << (o.layer == 0 ? "l" : "s") << ": " << std::fixed << std::setprecision (1)
                          << o.onset.lowShare << " " << o.onset.highRise;
            }
            const auto median = [] (std::vector<double> v)
            {
                std::ranges::sort (v);
                return v[v.size() / 2];
            };
            std::cout << "\n  below 35 Hz median " << median (lows) << " worst " << std::ranges::max (lows)
                      << "; above 5 kHz median " << median (highs) << " worst " << std::ranges::max (highs)
                      << std::endl;
            continue;
        }
        if (mode == "staccato")
        {
            std::cout << handName << " staccato length (s) to 40 dB below its loudest 10 ms:";
            for (const auto key : { 40, 42, 45, 48, 54, 60, 66, 72 })
            {
                const auto* e = find (entries, 93 - stringOf (key), key, 0, 0);
                std::cout << " " << key << ":" << std::fixed << std::setprecision (3) << lengthOf (e->render());
            }
            std::cout << std::endl;
            continue;
        }
        if (mode == "fund" || mode == "all")
        {
            std::vector<std::future<std::pair<int, double>>> jobs;
            for (const auto key : { 40, 42, 45, 48, 54, 60, 66, 69, 72, 75 })
                jobs.push_back (std::async (std::launch::async,
                                            [&, key]
                                            {
                                                const auto* e = find (entries, sustainGroupOf (key), key, 0, 0);
                                                const auto s = e->render();
                                                const auto f0 = hertzOfKey (key);
                                                const auto at = [&] (double t)
                                                {
                                                    return toDecibels (
                                                        amplitudeAt (Samples (s).subspan ((size_t) (t * sampleRate),
                                                                                          (size_t) (0.2 * sampleRate)),
                                                                     f0, sampleRate));
                                                };
                                                return std::pair (key, (at (0.5) - at (2.5)) / 2.0);
                                            }));
            std::cout << handName << " fundamental dB/s 0.5-2.7 s:";
            for (auto& j : jobs)
            {
                auto [k, d] = j.get();
                std::cout << " " << k << ":" << std::fixed << std::setprecision (1) << d;
            }
            std::cout << std::endl;
            if (mode == "fund")
                continue;
        }
        if (mode == "ring" || mode == "both" || mode == "all")
        {
            std::vector<std::future<std::pair<int, double>>> jobs;
            for (const auto key : keysThatRing())
                for (const auto& t : takes)
                    jobs.push_back (std::async (std::launch::async,
                                                [&, key, t]
                                                {
                                                    const auto* e =
                                                        find (entries, sustainGroupOf (key), key, 0, t.getIntValue());
                                                    const auto s = e->render();
                                                    return std::pair (key, rmsDb (s, 5.0, 5.5) - rmsDb (s, 0.0, 0.5));
                                                }));
            std::cout << handName << " ring (5-5.5 s below 0-0.5 s):";
            for (auto& j : jobs)
            {
                auto [k, d] = j.get();
                std::cout << " " << k << ":" << std::fixed << std::setprecision (1) << d;
            }
            std::cout << std::endl;
            if (mode == "ring")
                continue;
        }

        struct Result
        {
            double distance;
            std::vector<std::array<double, 7>> diff;
        };
        std::vector<std::future<Result>> jobs;
        for (const auto& r : recs)
            for (const auto& t : takes)
                jobs.push_back (std::async (
                    std::launch::async,
                    [&, t]
                    {
                        const auto* e = find (entries, r.key < 40 ? sustainGroupOf (r.key) : 97 - (int) r.string, r.key,
                                              r.soft ? 1 : 0, t.getIntValue());
                        const auto s = e->render();
                        writeRender (renders, r.name.replace (" ", "-") + "-" + handName + "-" + t, s);
                        const Timbre ours (s, sampleRate), real (r.samples, 44100.0);
                        Result res { ours.distanceTo (real), {} };
                        for (size_t st = 0; st < 4; ++st)
                        {
                            std::array<double, 7> d {};
                            for (size_t b = 0; b < 7; ++b)
                                d[b] = ours.levels[st][b] - real.levels[st][b];
                            res.diff.push_back (d);
                        }
                        return res;
                    }));

        std::vector<double> perNote;
        std::array<std::array<double, 7>, 4> sq {};
        size_t index = 0;
        if (verbose)
            std::cout << handName << "              dB     30   120   240   480   960  1k9  3k8 | per stretch\n";
        for (const auto& r : recs)
        {
            double sum = 0;
            std::array<std::array<double, 7>, 4> d {};
            for (size_t ti = 0; ti < (size_t) takes.size(); ++ti)
            {
                auto res = jobs[index++].get();
                sum += res.distance;
                for (size_t st = 0; st < 4; ++st)
                    for (size_t b = 0; b < 7; ++b)
                    {
                        d[st][b] += res.diff[st][b] / takes.size();
                        sq[st][b] += juce::square (res.diff[st][b]);
                    }
            }
            perNote.push_back (sum / takes.size());
            if (verbose)
            {
                std::cout << "  " << std::setw (10) << std::left << r.name << std::right << std::fixed
                          << std::setprecision (2) << std::setw (6) << perNote.back() << std::setprecision (0)
                          << std::showpos;
                for (size_t b = 0; b < 7; ++b)
                {
                    double m = 0;
                    for (size_t st = 0; st < 4; ++st)
                        m += d[st][b] / 4;
                    std::cout << std::setw (6) << m;
                }
                std::cout << " |";
                for (size_t st = 1; st < 4; ++st)
                {
                    std::cout << " ";
                    for (size_t b = 0; b < 7; ++b)
                        std::cout << std::setw (4) << d[st][b];
                }
                std::cout << std::noshowpos << '\n';
            }
        }
        const auto mean = std::reduce (perNote.begin(), perNote.end()) / (double) perNote.size();
        double first10 = 0;
        {
            // the ten of the main folder
            std::set<juce::String> main { "E1", "C2", "Fs2", "C3", "A3" };
            int n = 0;
            for (size_t i = 0; i < recs.size(); ++i)
                if (main.contains (recs[i].name.upToFirstOccurrenceOf (" ", false, false)))
                {
                    first10 += perNote[i];
                    ++n;
                }
            first10 /= n;
        }
        if (! verbose)
        {
            std::cout << handName.substring (0, 1) << ":";
            for (auto d : perNote)
                std::cout << " " << std::fixed << std::setprecision (1) << d;
            std::cout << "  ";
        }
        std::cout << handName << " mean " << std::setprecision (3) << mean << " worst " << std::ranges::max (perNote)
                  << " ten " << first10 << std::endl;
        if (verbose)
        {
            std::cout << "  rms per stretch/band:\n";
            for (size_t st = 0; st < 4; ++st)
            {
                std::cout << "   ";
                for (size_t b = 0; b < 7; ++b)
                    std::cout << std::setw (6) << std::setprecision (1)
                              << std::sqrt (sq[st][b] / (recs.size() * takes.size()));
                std::cout << '\n';
            }
        }
    }
}
