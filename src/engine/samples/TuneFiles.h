#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

class QASample;
class SampleDatabase;

// A tuning file holds the user's changes to the tune and gain of single samples. Its extension is its library's name.

/** Resets the file's library and the common library, then applies the file's entries to whichever of their samples are
    loaded. Returns false, and changes nothing, if this is not a tuning file.
*/
bool readTuneFile (SampleDatabase&, const juce::File&);

/** Writes those of the samples that have been changed, and returns whether that worked. */
bool writeTuneFile (std::vector<QASample*> samples, const juce::File&, const juce::String& authorName);

} // namespace zevrin
