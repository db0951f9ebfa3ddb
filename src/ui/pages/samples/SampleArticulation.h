#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** What the table lists of a sample: its articulation, its string and its fret. */
namespace SampleArticulation
{
/** 0 sustain, 1 staccato, 2 harmonic, or -1 for a sample that the table does not list. */
int groupOf (int code) noexcept;

/** Counted from 1, the highest string; 0 for a code that is not listed. */
int stringOf (int code) noexcept;

/** -1 where no fret gives the sample. */
int getSampleFret (int code, int rootNote) noexcept;

/** "Sustain", "Staccato" or "Harmonic", untranslated. */
const char* nameOf (int group) noexcept;

/** "B0(35)", "C3(60)". */
juce::String getPitchItemText (int note);

/** The note number of a pitch filter's text. */
int parsePitchItemText (const juce::String&);
} // namespace SampleArticulation

} // namespace zevrin
