#pragma once

#include "core/params/Param.h"

#include <juce_core/juce_core.h>

#include <span>

namespace zevrin
{

/** What is fixed about a parameter. */
struct ParamInfo
{
    enum class Kind
    {
        real,
        logarithmic,
        whole,
        toggle
    };

    struct Range
    {
        Kind kind;
        float minimum, maximum, defaultValue;
    };

    int index;
    juce::String shortName; // the name in hosts, presets and states
    juce::String longName;  // a title, then perhaps lines of help
    Range range;
    bool automatable = true; // by MIDI controllers and, below Param::numHostParams, by the host
    bool savedInState = true;
    bool countsForPreset = true; // changing it marks the preset as modified
    bool resettable = true;      // by a Ctrl-click on its control
};

/** All parameters, in the order of their indexes. */
std::span<const ParamInfo> getParameterTable();

} // namespace zevrin
