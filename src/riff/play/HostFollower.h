#pragma once

#include "riff/play/QAMidiPlayerV1.h"

namespace zevrin
{

/** Where the host is at the start of a block. The defaults are those of a host that does not say. */
struct HostPosition
{
    bool isPlaying = false; // or recording
    double quarterNotes = 0.0;
    std::int64_t samples = 0;
    double bpm = 120.0;
};

/** Starts, stops and positions the riff player with the host's transport, and collects the MIDI of each block.

    Guarded by the engine's lock.
*/
class HostFollower
{
public:
    HostFollower (QAPluginExtAPI&, QAMidiPlayerV1&, const RiffTiming&);

    void setEnabled (bool);

    /** The result is valid until the next call. */
    const juce::MidiBuffer& process (const HostPosition&, int numSamples);

private:
    static constexpr size_t reservedBytes = 1 << 18;

    void follow (const HostPosition&, int numSamples, bool transportStarts);
    bool hasJumped (const HostPosition&, double tick, double blockTicks) const noexcept;

    QAPluginExtAPI& processor;
    QAMidiPlayerV1& player;
    const RiffTiming& timing;

    bool enabled = false;
    bool wasPlaying = false;
    bool wasCountingIn = false;

    // Where the next block begins if the host does not jump; nowhere before the first.
    std::optional<std::int64_t> expectedSample;
    double expectedTick = 0.0;

    juce::MidiBuffer midi;
};

} // namespace zevrin
