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
/** A note of the line that starts with a stroke of its own: fingered or slid into, and not reached legato. */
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
        if (! isLegato && (style == Key::sustain || style == Key::slideInOut))
            plucks.push_back ({ seconds, key, message.getVelocity() });
    }
    return plucks;
}

/** The centroid of the power spectrum, in octaves above 1 Hz, and the level in dB, of the sound's first 150 ms from
    `seconds`, both channels mixed. */
std::pair<double, double> toneAt (const juce::AudioBuffer<float>& audio, double sampleRate, double seconds)
{
    constexpr int order = 13, size = 1 << order;
    const auto start = (int) std::round (seconds * sampleRate), length = (int) (0.15 * sampleRate);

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
        weighted += binPower * (double) bin * sampleRate / size;
        total += binPower;
    }
    return { std::log2 (weighted / total), 10.0 * std::log10 (power / length) };
}
} // namespace

/** The demo line is heard as one bass throughout: from one plucked note to the next, the tone of the stroke and its
    level, once velocity is allowed for, change no more than between an open string played softly and a fretted one. */
TEST (DemoLineTest, EachPluckedNoteSoundsLikeTheOneBeforeIt)
{
    Installation installation;
    const Song song (createDemoLine());
    const HostSettings settings;
    const auto audio = OfflineHost (std::make_unique<Zvr2AudioProcessor>(), settings).play (song).audio;

    const auto plucks = plucksOf (song);
    ASSERT_GT (plucks.size(), 20u);

    double sum = 0.0, largest = 0.0, largestLevelStep = 0.0;
    auto [lastOctaves, lastLevel] = toneAt (audio, settings.sampleRate, plucks.front().seconds);
    lastLevel -= toDecibels (plucks.front().velocity / 127.0);
    for (size_t i = 1; i < plucks.size(); ++i)
    {
        auto [octaves, level] = toneAt (audio, settings.sampleRate, plucks[i].seconds);
        level -= toDecibels (plucks[i].velocity / 127.0);

        const auto step = std::abs (octaves - lastOctaves);
        sum += step;
        if (step > largest)
            largest = step;
        largestLevelStep = std::max (largestLevelStep, std::abs (level - lastLevel));
        EXPECT_LE (step, 1.8) << "key " << plucks[i].key << " at " << plucks[i].seconds << " s";

        std::tie (lastOctaves, lastLevel) = std::pair (octaves, level);
    }

    const auto mean = sum / (double) (plucks.size() - 1);
    std::cout << std::fixed << std::setprecision (2) << plucks.size() << " plucked notes; the centroid steps by "
              << mean << " octaves on average and " << largest << " at most, the level by " << largestLevelStep
              << " dB at most" << std::endl;

    EXPECT_LE (mean, 0.6);
    EXPECT_LE (largestLevelStep, 3.0);
}

} // namespace zevrin
