#pragma once

#include "core/params/Param.h"

#include <juce_core/juce_core.h>

#include <array>

namespace zevrin
{

/** The kinds of MIDI message that can drive a parameter. States store these numbers. */
namespace MidiSource
{
constexpr int noteOnVelocity = 0;
constexpr int noteOffVelocity = 1;
constexpr int aftertouch = 2;
constexpr int pitchBend = 3;
constexpr int count = 132;

constexpr int controller (int number) noexcept
{
    return 4 + number;
}

/** The two controllers that the instrument keeps for itself. */
constexpr int strum = controller (118), cycleReset = controller (119);

/** The name in the assignment window. */
juce::String getDisplayName (int source);
} // namespace MidiSource

/** "Bend", then the 128 controllers as "7.Volume". */
const juce::StringArray& controllerDisplayNames();

/** Which parameter each MIDI source drives. Every entry is an atomic of its own, so any thread may call. */
class MidiAssignmentMap
{
public:
    /** Starts with the usual assignments: bend, modulation, breath, volume, pan and sustain. */
    MidiAssignmentMap();

    /** A parameter index, or Param::none. */
    int getParameterFor (int source) const noexcept { return current[static_cast<size_t> (source)]; }
    void assign (int source, int parameterIndex) noexcept { current[static_cast<size_t> (source)] = parameterIndex; }
    void clear() noexcept;

    /** Gives the parameter to the next source that moves; Param::none cancels. */
    void setLearnIndex (int parameterIndex) noexcept { learnIndex = parameterIndex; }
    int getLearnIndex() const noexcept { return learnIndex; }

    /** Completes a pending learn with this source. False when none was pending. */
    bool learn (int source) noexcept;

    void markAsSaved() noexcept;
    bool differsFromSaved() const noexcept;

private:
    std::array<std::atomic<int>, MidiSource::count> current, saved;
    std::atomic<int> learnIndex { Param::none };
};

} // namespace zevrin
