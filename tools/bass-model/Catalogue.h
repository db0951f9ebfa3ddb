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
};

/** Everything that the engine can ask of a library.

    Each entry longer than the engine's head costs it 32 KiB of memory (16,384 frames of 16 bits), so further layers
    and takes go only where repeats are heard most.
*/
std::vector<CatalogueEntry> catalogueOf (Library);
} // namespace zevrin::bass
