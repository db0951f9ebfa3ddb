#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** The user's Documents folder, which need not exist. */
juce::File getDocumentsFolder();

} // namespace zevrin
