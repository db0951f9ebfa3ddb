#include "riff/play/HostFollower.h"

#include "core/host/QAPluginExtAPI.h"
#include "core/params/Param.h"

namespace zevrin
{

HostFollower::HostFollower (QAPluginExtAPI& owner, QAMidiPlayerV1& riffPlayer, const RiffTiming& riffTiming)
    : processor (owner),
      player (riffPlayer),
      timing (riffTiming)
{
    midi.ensureSize (reservedBytes);
}

void HostFollower::setEnabled (bool shouldFollow)
{
    enabled = shouldFollow;
    expectedSample.reset();

    // Nobody would ask a held player for its note-offs any more.
    if (! enabled && player.isHeld())
        player.requestStop();
}

const juce::MidiBuffer& HostFollower::process (const HostPosition& host, int numSamples)
{
    midi.clear();

    if (enabled)
    {
        if (wasPlaying && ! host.isPlaying)
            player.stopNow();

        if (std::isfinite (host.quarterNotes))
            follow (host, numSamples, host.isPlaying && ! wasPlaying);
    }

    wasPlaying = host.isPlaying;
    return midi;
}

void HostFollower::follow (const HostPosition& host, int numSamples, bool transportStarts)
{
    // A start on a beat must not miss that beat for an error in the last digit.
    constexpr double roundingError = 1.0e-6;

    const auto quartersPerSample = validTempoOrDefault (host.bpm) / 60.0 / processor.getHostSampleRate();
    const auto tick = host.quarterNotes * ticksPerQuarter;
    const auto blockTicks = numSamples * quartersPerSample * ticksPerQuarter;
    const auto firstTick = timing.clampTickToRiff (tick - roundingError);

    if (hasJumped (host, tick, blockTicks))
        player.locate (firstTick);

    if (transportStarts && ! player.isPlaying())
    {
        player.startAt (firstTick);
        processor.setParameterValue (Param::riffPlay, Param::on, true);
    }

    if (host.isPlaying && player.isHeld())
        player.generateMidi (midi, tick, tick + blockTicks, quartersPerSample);

    expectedSample = host.samples + (host.isPlaying ? numSamples : 0);
    expectedTick = tick + (host.isPlaying ? blockTicks : 0.0);
    wasCountingIn = tick < 0.0;
}

bool HostFollower::hasJumped (const HostPosition& host, double tick, double blockTicks) const noexcept
{
    if (! expectedSample)
        return true;

    // Before the start the riff waits at tick 0, and hosts differ in what they count there.
    if (tick < 0.0)
        return expectedTick > 0.0;

    if (! wasCountingIn && host.samples != *expectedSample)
        return true;

    // The samples may run on while the music leaps, and all that was skipped would then sound at once.
    return std::abs (tick - expectedTick) > ticksPerSixteenth + blockTicks;
}

} // namespace zevrin
