#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** "C3" for 60. */
juce::String getNoteName (int pitch);

/** "C3(60)" */
juce::String getNoteNameWithNumber (int pitch);

} // namespace zevrin
