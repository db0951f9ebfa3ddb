#include "instrument/HostTransport.h"

#include "core/app/ThreadChecks.h"
#include "instrument/Zvr2AudioProcessor.h"

namespace zevrin
{

/** What the host says of its transport, with the defaults in place of whatever is missing or makes no sense. */
struct HostTransport::Position : HostPosition
{
    Position() = default;

    explicit Position (const juce::AudioPlayHead::PositionInfo& info)
    {
        isPlaying = info.getIsPlaying() || info.getIsRecording();
        samples = info.getTimeInSamples().orFallback (0);

        constexpr double fastestTempo = 10000.0, furthestPosition = 1.0e9;

        if (const auto hostBpm = info.getBpm(); hostBpm && *hostBpm > 0.0 && *hostBpm < fastestTempo)
            bpm = *hostBpm;

        if (const auto hostMeter = info.getTimeSignature();
            hostMeter && hostMeter->numerator > 0 && hostMeter->denominator > 0)
            meter = *hostMeter;

        if (const auto position = info.getPpqPosition(); position && std::abs (*position) < furthestPosition)
            quarterNotes = *position;

        // A host may start a little before the start, to run its pre-roll; it may also give only one of the two.
        constexpr double nearestAfterStart = 1.0e-6;
        const auto time = info.getTimeInSamples();
        isAtStart = info.getPpqPosition() ? quarterNotes < nearestAfterStart : time && *time <= 0;
    }

    double getBars() const noexcept { return quarterNotes / (4.0 / meter.denominator * meter.numerator); }

    juce::AudioPlayHead::TimeSignature meter;
    bool isAtStart = false; // at the start of the timeline, or before it
};

const juce::MidiBuffer& HostTransport::follow (const juce::AudioPlayHead* playHead, int numSamples)
{
    expectAudioThread();

    const auto info = playHead != nullptr ? playHead->getPosition() : juce::nullopt;
    const auto position = info ? Position (*info) : Position();

    if (info)
        followTempo (position);

    processor.getParameterList().setHostBeatPosition (position.quarterNotes);

    if (wasPlaying && ! position.isPlaying)
        stopped();

    // Whoever plays from the top, live or for a file, hears the same takes every time.
    if (! wasPlaying && position.isPlaying && position.isAtStart)
        processor.getEngine().resetCycles();

    followTab (position);

    wasPlaying = position.isPlaying;
    lastQuarterNotes = position.quarterNotes;
    return processor.getPhrasor().followHost (position, numSamples);
}

void HostTransport::followTempo (const Position& position)
{
    auto& parameters = processor.getParameterList();
    const auto& timing = parameters.getTiming();
    const auto [numerator, denominator] = position.meter;

    if (position.bpm != timing.bpm || numerator != timing.numerator || denominator != timing.denominator)
        parameters.setHostTempo (position.bpm, numerator, denominator);
}

void HostTransport::followTab (const Position& position)
{
    const auto& parameters = processor.getParameterList();

    if (! parameters.isOn (Param::tabFollowsHost))
        return;

    // After a jump backwards the tab stops, and joins in again at the next beat that the host passes.
    if (wasPlaying && position.isPlaying && position.quarterNotes < lastQuarterNotes
        && parameters.isOn (Param::tabPlay))
        processor.setParameterValue (Param::tabPlay, Param::off, true);

    if (! parameters.isOn (Param::tabPlay) && processor.getTabPlayer().locateBarPosition (position.getBars())
        && position.isPlaying)
        processor.setParameterValue (Param::tabPlay, Param::on, true);
}

void HostTransport::stopped()
{
    processor.getControlModule().resetOnTransportStop();
    processor.getEngine().stopAllClocks();
}

} // namespace zevrin
