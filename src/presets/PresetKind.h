#pragma once

namespace zevrin
{

enum class PresetKind
{
    global = 0,
    compressor = 1,
    echo = 2,
    equaliser = 3,
    reverb = 4,
    rack = 5, // all four effects in one file; it has no manager
    tuning = 6,
    chord = 7,
    pattern = 8,
    riff = 9,
    amp = 10
};

} // namespace zevrin
