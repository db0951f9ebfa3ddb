#include "demo-line/DemoLine.h"
#include "engine/control/Keys.h"
#include "host/player/OfflineHost.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "plugin/Installation.h"
#include "support/Signals.h"

#include <gtest/gtest.h>
#include <juce_dsp/juce_dsp.h>

#include <iomanip>
#include <iostream>

namespace zevrin
{
namespace
{
/** A note of the line that the fingers pluck: played plain, slid into, or as the first note of a legato passage, and
    not reached legato from the note before it, which the line marks by holding that note on into it. */
struct Pluck
{
    double seconds;
    int key, velocity;
};

std::vector<Pluck> plucksOf (const Song& song)
{
    auto events = song.getEvents();
    events.updateMatchedPairs();

    std::vector<Pluck> plucks;
    auto style = Key::sustain;
    auto lastEnd = 0.0;
    for (const auto* event : events)
    {
        const auto& message = event->message;
        if (! message.isNoteOn())
            continue;

        const auto key = message.getNoteNumber();
        if (key < Key::lowestNote)
        {
            style = key;
            continue;
        }
        if (key > Key::highestNote)
            continue;

        const auto seconds = message.getTimeStamp();
        const auto isLegato = seconds < lastEnd - 1.0e-6;
        lastEnd = event->noteOffObject != nullptr ? event->noteOffObject->message.getTimeStamp() : seconds;
        const auto isFingered = style == Key::sustain || style == Key::slideInOut || style == Key::legatoSlide
                                || style == Key::hammerOnPullOff;
        if (! isLegato && isFingered)
            plucks.push_back ({ seconds, key, message.getVelocity() });
    }
    return plucks;
}

/** How long the stroke of a note is heard for, before the note settles. */
constexpr double strokeSeconds = 0.15;

/** The centroid of the power spectrum, in octaves above 1 Hz, and the level in dB, of the sound's stroke from
    `seconds`, both channels mixed. */
std::pair<double, double> toneAt (const juce::AudioBuffer<float>& audio, double sampleRate, double seconds)
{
    const auto start = (int) std::round (seconds * sampleRate), length = (int) (strokeSeconds * sampleRate);
    const auto order = (int) std::ceil (std::log2 ((double) length));
    const auto size = (size_t) 1 << order;

    std::vector<float> buffer (2 * size);
    double power = 0.0;
    for (int i = 0; i < length && start + i < audio.getNumSamples(); ++i)
    {
        const auto mixed = 0.5f * (audio.getSample (0, start + i) + audio.getSample (1, start + i));
        const auto phase = juce::MathConstants<double>::twoPi * (double) i / (double) length;
        buffer[(size_t) i] = mixed * (float) (0.5 - 0.5 * std::cos (phase));
        power += juce::square ((double) mixed);
    }
    juce::dsp::FFT (order).performFrequencyOnlyForwardTransform (buffer.data());

    double weighted = 0.0, total = 0.0;
    for (size_t bin = 1; bin < size / 2; ++bin)
    {
        const auto binPower = juce::square ((double) buffer[bin]);
        weighted += binPower * (double) bin * sampleRate / (double) size;
        total += binPower;
    }
    return { std::log2 (weighted / total), 10.0 * std::log10 (power / (double) length) };
}
} // namespace

/** The demo line is heard as one bass throughout: from one plucked note to the next, the tone of the stroke and its
    level, once pitch and velocity are allowed for, change no more than between an open string played softly and a
    fretted one. A note's partials lie as many octaves above another's as its pitch does, so its stroke's centroid
    follows the pitch: on the real bass the loud open E's stroke lies 1.1 octaves below the open A's and 2.0 below a
    loud F#2's, an octave and a half higher, and the tone that makes one bass is the centroid above the fundamental. */
TEST (DemoLineTest, EachPluckedNoteSoundsLikeTheOneBeforeIt)
{
    constexpr double largestToneStep = 1.8, meanToneStep = 0.6; // octaves
    constexpr double largestLevelStep = 3.0;                    // dB

    Installation installation;
    const Song song (createDemoLine());
    const HostSettings settings;
    const auto audio = OfflineHost (std::make_unique<Zvr2AudioProcessor>(), settings).play (song).audio;

    const auto plucks = plucksOf (song);
    ASSERT_GT (plucks.size(), 20u);

    // The engine's gain is in proportion to velocity.
    constexpr double loudestVelocity = 127.0, keysPerOctave = 12.0;
    const auto toneOf = [&] (const Pluck& pluck)
    {
        const auto [octaves, level] = toneAt (audio, settings.sampleRate, pluck.seconds);
        return std::pair (octaves - pluck.key / keysPerOctave, level - toDecibels (pluck.velocity / loudestVelocity));
    };

    double sum = 0.0, largest = 0.0, largestLevel = 0.0;
    auto last = toneOf (plucks.front());
    for (size_t i = 1; i < plucks.size(); ++i)
    {
        const auto tone = toneOf (plucks[i]);
        const auto step = std::abs (tone.first - last.first);
        sum += step;
        largest = std::max (largest, step);
        largestLevel = std::max (largestLevel, std::abs (tone.second - last.second));
        EXPECT_LE (step, largestToneStep) << "key " << plucks[i].key << " at " << plucks[i].seconds << " s";
        last = tone;
    }

    const auto mean = sum / (double) (plucks.size() - 1);
    std::cout << std::fixed << std::setprecision (2) << plucks.size()
              << " plucked notes; the centroid above the fundamental steps by " << mean << " octaves on average and "
              << largest << " at most, the level by " << largestLevel << " dB at most" << std::endl;

    EXPECT_LE (mean, meanToneStep);
    EXPECT_LE (largestLevel, largestLevelStep);
}

} // namespace zevrin
