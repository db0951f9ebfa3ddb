#pragma once

#include "presets/PresetKind.h"

#include <span>
#include <vector>

namespace zevrin
{

/** Parameters that differ from their defaults, each as its index and value. */
using Changes = std::vector<std::pair<int, float>>;

/** A preset for the amp or for one effect. */
struct ModulePreset
{
    PresetKind kind;
    const char* name;
    const char* genre;
    Changes changes;
};

/** A preset for the whole instrument, put together from those of its modules. */
struct GlobalPreset
{
    const char* name;
    const char* genre;
    int library;
    const char* type;
    const char* distortion;
    std::vector<const char*> modules;
    float trimDecibels; // brings the demo line to the loudness of the default sound
    Changes changes {};
};

std::span<const ModulePreset> getModulePresets();
std::span<const GlobalPreset> getGlobalPresets();

} // namespace zevrin
