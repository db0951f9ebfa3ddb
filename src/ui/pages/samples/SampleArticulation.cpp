/*
 * Turns a sample's articulation code and root note into the group, string and fret to list, and
 * converts between note numbers and the pitch filter's text. The string and fret lookups go
 * through groupOf first, so the code ranges are tested in one place.
 */
#include "ui/pages/samples/SampleArticulation.h"

namespace zevrin
{

namespace SampleArticulation
{
namespace
{
constexpr int openStrings[] { 55, 50, 45, 40, 35 };
constexpr const char* names[] { "Sustain", "Staccato", "Harmonic" };

/** The first code of each group, which is string 1. */
constexpr int firstCodes[] { 94, 90, 74 };
// The ranges 94-98, 90-93 and 74-77 must not overlap, as groupOf returns the first match: a fifth
// string for the second group would claim 94.
constexpr int numStringsOf[] { 5, 4, 4 };
} // namespace

int groupOf (int code) noexcept
{
    for (int group = 0; group < 3; ++group)
        if (code >= firstCodes[group] && code < firstCodes[group] + numStringsOf[group])
            return group;

    return -1;
}

int stringOf (int code) noexcept
{
    const auto group = groupOf (code);
    return group < 0 ? 0 : code - firstCodes[group] + 1;
}

int getSampleFret (int code, int rootNote) noexcept
{
    const auto group = groupOf (code);

    if (group < 0)
        return -1;

    // Code 95 is string 2, open at 50, so a root note of 57 gives fret 7.
    const auto interval = rootNote - openStrings[stringOf (code) - 1];

    if (group != 2)
        return interval;

    // A natural harmonic sounds over the node that gives its interval above the open string.
    constexpr std::pair<int, int> nodes[] { { 0, 12 }, { 7, 7 }, { 12, 5 }, { 16, 9 }, { 19, 3 } };

    for (const auto& [nodeInterval, fret] : nodes)
        if (interval == nodeInterval)
            return fret;

    return -1;
}

const char* nameOf (int group) noexcept
{
    return juce::isPositiveAndBelow (group, 3) ? names[group] : "";
}

juce::String getPitchItemText (int note)
{
    static constexpr const char* letters[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // For 35, the remainder 11 picks "B" and 35 / 12 - 2 gives octave 0. The note must not be
    // negative, or the index would be too.
    return letters[note % 12] + juce::String (note / 12 - 2) + "(" + juce::String (note) + ")";
}

int parsePitchItemText (const juce::String& text)
{
    const auto open = text.indexOfChar ('(');

    // Text without a bracket is read as a plain number, so "60" gives 60.
    if (open < 0)
        return text.getIntValue();

    const auto close = text.indexOfChar (open, ')');
    return (close < 0 ? text.substring (open + 1) : text.substring (open + 1, close)).getIntValue();
}
} // namespace SampleArticulation

} // namespace zevrin
