#pragma once

#include "bass-model/Techniques.h"

namespace zevrin::bass
{
/** The three libraries. The engine plays one of the first two, with the third beside it. */
enum class Library
{
    fingers,
    pick,
    common
};

/** One sample of a library: where the engine looks for it, and how it is played. */
struct CatalogueEntry
{
    int groupId;
    juce::String groupName;
    int root, layer, takeNumber;

    Technique technique;
    StringType string;
    int fret;
    Hand hand;

    /** The sample. It is the same every time. */
    std::vector<float> render() const;

private:
    /** How the sample is played: where the hand tries again, as in the best of a few attempts. */
    struct Attempt
    {
        juce::Random random;
        double effort = 1.0;
    };
    Attempt chooseAttempt() const;

    /** The first `seconds` of the take that `random` draws. */
    std::vector<float> hear (juce::Random& random, double effort, double seconds) const;

    Take takeOf (juce::Random&, double effort = 1.0) const;
};

/** Everything that the engine can ask of a library.

    Each entry longer than the engine's head costs it `BufSize` frames of 16 bits in memory, 16 KiB at the 8192 that
    a new installation sets, so further layers and takes go only where repeats are heard most.
*/
std::vector<CatalogueEntry> catalogueOf (Library);
} // namespace zevrin::bass
