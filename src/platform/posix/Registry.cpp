/*
 * Does nothing, since there is no registry here to update.
 */
#include "platform/Registry.h"

namespace zevrin
{

void updateRegisteredSampleFolder (const juce::File&) {}

} // namespace zevrin
