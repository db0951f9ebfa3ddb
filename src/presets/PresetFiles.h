#pragma once

#include "presets/PresetHost.h"

namespace zevrin
{

// The files that hold one effect, the whole rack, or the amp. A load that returns false has changed nothing, and a
// save that returns false has left the old file. Values are brought into range; what a file leaves out stays as it is.

bool saveFxPreset (
    PresetHost&, const juce::File&, PresetKind, const juce::String& author, const juce::String& category);
bool loadFxPreset (PresetHost&, const juce::File&, PresetKind);

bool saveAmpPreset (PresetHost&, const juce::File&, const juce::String& author, const juce::String& category);
bool loadAmpPreset (PresetHost&, const juce::File&);

} // namespace zevrin
