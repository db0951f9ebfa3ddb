#pragma once

#include "support/Signals.h"
#include "support/UserFolders.h"

#include <set>

namespace zevrin
{

/** Sample libraries made to be measured. Every recording is a steady sine at its note's pitch (noises have none),
    plus a quiet marker tone that names its group; the pick library adds a marker of its own.

    All groups and roots come to about 100 MB, so name those that the test plays.
*/
struct TestLibraries
{
    static constexpr float noteAmplitude = 0.5f;

    /** Writes the finger, pick and common libraries. */
    void writeTo (const juce::File& folder) const;

    /** Writes one more library of that name, with the playing libraries' groups. */
    void writeCompanionTo (const juce::File& folder, const juce::String& name) const;

    /** Writes them below the user's folders, with the settings that lead to them, and returns their folder. */
    juce::File install (const ScopedUserFolders&) const;

    std::set<int> groups {}; // empty for all
    std::set<int> roots {};  // empty for all; noises, which have no pitch, are always written
    double sustainSeconds = 2.5, otherSeconds = 0.5;
    int numTakes = 1;
};

/** The frequency at which a key sounds. */
double hertzOfKey (double key);

/** The groups whose markers are in a dry signal of at least 0.1 s. Give the pitch ratio of notes that are shifted. */
std::set<int> groupsHeardIn (Samples, double sampleRate, double pitchRatio = 1.0);

bool isPickHeardIn (Samples, double sampleRate, double pitchRatio = 1.0);

} // namespace zevrin
