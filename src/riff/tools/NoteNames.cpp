/*
 * Builds a note's name from its pitch class and its octave, counted from -2: 60 gives 60 / 12 - 2
 * = 3, hence C3.
 */
#include "riff/tools/NoteNames.h"

#include "riff/vocab/RiffKeys.h"
#include "riff/vocab/RiffNames.h"

namespace zevrin
{

juce::String getNoteName (int pitch)
{
    constexpr int lowestOctave = -2;
    const auto pitchClass = pitchClassOf (pitch);
    return nameAt (NoteNames, pitchClass) + juce::String ((pitch - pitchClass) / numPitchClasses + lowestOctave);
}

juce::String getNoteNameWithNumber (int pitch)
{
    return getNoteName (pitch) + "(" + juce::String (pitch) + ")";
}

} // namespace zevrin
