/*
 * Writes sample libraries of pure tones and later tells from rendered audio which of their groups
 * were played. writeLibrary mixes a quiet marker tone for the group into each recording, and
 * isMarkerHeard looks for that frequency. Both sides take their frequencies from the same
 * constants and getMarker, so they stay in agreement.
 */
#include "support/TestLibraries.h"

#include "engine/Articulation.h"
#include "engine/samples/LibraryFormat.h"
#include "library-writer/LibraryWriter.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <numeric>

namespace zevrin
{
namespace
{

using namespace Articulation;

// Group 0 is marked at 1500 Hz and group 10 at 2000 Hz; the pick marker lies two spacings below
// group 0, clear of them all.
constexpr double markerAmplitude = 0.03, markerSpacing = 50.0, pickMarker = 1400.0;

double getMarker (int group)
{
    return 1500.0 + markerSpacing * group;
}

// Both ends are included: 35 to 50 gives 16 keys.
std::vector<int> keysFrom (int lowest, int highest)
{
    std::vector<int> keys (static_cast<size_t> (highest - lowest + 1));
    std::iota (keys.begin(), keys.end(), lowest);
    return keys;
}

/** The roots that a real library has for a group, and no others. */
std::vector<int> getRoots (int group)
{
    // Roots of 0 or less mean no pitch: writeLibrary adds no note to them and exempts them from
    // the choice of roots.
    if (isSpecialArticulation (group))
        return { group == bendNoise ? -1 : 0 };

    if (isAnyOf (group, lowBuzz, lowRelease, lowAccent, lowSustain))
        return keysFrom (group == lowRelease ? 36 : 35, group == lowSustain ? 39 : 50);

    for (const auto block : { buzz, hammerOn, pullOff, pop, release, slideDown, slap, slideOut, slideUp, tap, accent,
                              deadNote, harmonic, palmMute, slideIn, repeat, sustain })
    {
        if (! block.contains (group))
            continue;

        // Group numbers fall as the strings rise by five keys each: the lowest string opens at 40,
        // the group three below it at 55.
        const auto open = 40 + 5 * (block.lowestString - group);
        auto keys = keysFrom (open, open + 22);

        if (harmonic.contains (group))
            keys = { open, open + 7, open + 16, open + 19 };

        if (group == harmonic.on (3))
            keys.push_back (open + 12);

        // Leaves the white keys from the third fret up: 43, 45, 47, 48 and so on for the string
        // that opens at 40.
        if (slideOut.contains (group))
            std::erase_if (keys,
                           [open] (int key) { return key < open + 3 || juce::MidiMessage::isMidiNoteBlack (key); });

        return keys;
    }

    return {};
}

// Adds to what is there, so calls layer tones. Turning a complex number replaces a sine call per
// sample, and the imaginary part starts at zero, without a click.
void addSine (std::vector<float>& signal, double hertz, double amplitude)
{
    const auto turn = std::polar (1.0, 2.0 * std::numbers::pi * hertz / LibraryFormat::sampleRate);

    for (auto phasor = std::complex (amplitude); auto& sample : signal)
    {
        sample += static_cast<float> (phasor.imag());
        phasor *= turn;
    }
}

void writeLibrary (const TestLibraries& plan, const juce::File& folder, const juce::String& name, int first, int last)
{
    LibraryWriter writer (folder, name);

    for (auto group = first; group <= last; ++group)
    {
        if (! plan.groups.empty() && ! plan.groups.contains (group))
            continue;

        const auto seconds = isAnyOf (group, sustain, lowSustain) ? plan.sustainSeconds : plan.otherSeconds;
        std::vector<float> markers (static_cast<size_t> (seconds * LibraryFormat::sampleRate));
        addSine (markers, getMarker (group), markerAmplitude);

        // The name decides, so a companion library under another name has no pick marker.
        if (name == getLocalAppInfo().getLibraryName (LocalAppInfo::pickLibrary))
            addSine (markers, pickMarker, markerAmplitude);

        writer.addGroup (group, "Group" + juce::String (group));

        for (const auto root : getRoots (group))
        {
            if (root > 0 && ! plan.roots.empty() && ! plan.roots.contains (root))
                continue;

            auto signal = markers;

            // Harmonics sound an octave above the root they are filed under.
            if (root > 0)
                addSine (signal, hertzOfKey (harmonic.contains (group) ? root + 12 : root), plan.noteAmplitude);

            const auto recording = writer.addRecording (signal);

            // All takes share one recording; they differ as entries, not in sound.
            for (int take = 0; take < plan.numTakes; ++take)
                writer.addEntry ({ .groupId = group, .rootNote = root, .recording = recording });
        }
    }

    const auto result = writer.finish();
    // A failure ends this function alone, and its callers carry on with the next library. The
    // macro needs a function that returns void.
    ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
}

/** A marker is a peak; the spread of a neighbour that starts or stops is not. */
bool isMarkerHeard (Samples signal, double hertz, double sampleRate, double pitchRatio)
{
    const auto levelAt = [&] (double offset)
    { return amplitudeAt (signal, (hertz + offset) * pitchRatio, sampleRate); };
    const auto level = levelAt (0.0);

    // The marker must exceed 0.0003 and stand out from the levels 25 Hz to either side, half the
    // way to its neighbours. In 0.1 s of signal, that distance lies just outside the window's main
    // lobe of 20 Hz. A pitch ratio scales all three frequencies.
    return level > markerAmplitude / 100.0 && level > 1.5 * levelAt (-markerSpacing / 2.0)
           && level > 1.5 * levelAt (markerSpacing / 2.0);
}

} // namespace

void TestLibraries::writeTo (const juce::File& folder) const
{
    const auto& app = getLocalAppInfo();
    // The groups split at firstOfPlayingLibrary: those below go once into the common library, the
    // others into each playing library.
    writeLibrary (*this, folder, app.getCommonInstrumentName(), 0, firstOfPlayingLibrary - 1);

    for (int index = 0; index < app.getNumLibraries(); ++index)
        writeLibrary (*this, folder, app.getLibraryName (index), firstOfPlayingLibrary, Articulation::count - 1);
}

void TestLibraries::writeCompanionTo (const juce::File& folder, const juce::String& name) const
{
    writeLibrary (*this, folder, name, firstOfPlayingLibrary, Articulation::count - 1);
}

juce::File TestLibraries::install (const ScopedUserFolders& folders) const
{
    const auto folder = folders.root.getChildFile ("Samples");
    writeTo (folder);

    folders.setSettings ("inst", { { "InstDir", folder.getFullPathName() } });
    folders.setSettings ("info", { { "BufSize", "16384" }, { "HasCmInst", "1" } });
    return folder;
}

double hertzOfKey (double key)
{
    // Key 81 is 440 Hz, an octave lower than MIDI's usual 69, so key 40 sounds at about 41.2 Hz.
    // Fractions of a key work too.
    return 440.0 * std::exp2 ((key - 81.0) / 12.0);
}

std::set<int> groupsHeardIn (Samples signal, double sampleRate, double pitchRatio)
{
    std::set<int> heard;

    for (int group = 0; group < Articulation::count; ++group)
        if (isMarkerHeard (signal, getMarker (group), sampleRate, pitchRatio))
            heard.insert (group);

    return heard;
}

bool isPickHeardIn (Samples signal, double sampleRate, double pitchRatio)
{
    return isMarkerHeard (signal, pickMarker, sampleRate, pitchRatio);
}

} // namespace zevrin
