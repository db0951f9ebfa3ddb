#pragma once

#include "bass-model/Performance.h"

#include <juce_core/juce_core.h>

namespace zevrin::bass
{
/** Plays a performance on the string model and returns the finished sample: through the instrument's electronics, at
    its level, and starting and ending at zero.
*/
std::vector<float> record (const Performance&, juce::Random&);
} // namespace zevrin::bass
