#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

class Zvr2AudioProcessor;

/** Keeps the tempo, the riff and the tab in step with the host's transport, and begins the alternation of takes
    afresh whenever the transport starts from the start of the timeline. Audio thread, under the engine's lock.
*/
class HostTransport
{
public:
    explicit HostTransport (Zvr2AudioProcessor& owner) noexcept : processor (owner) {}

    /** Call at the start of each block. Returns the block's MIDI of a riff that follows the host. */
    const juce::MidiBuffer& follow (const juce::AudioPlayHead*, int numSamples);

private:
    struct Position;

    void followTempo (const Position&);
    void followTab (const Position&);
    void stopped();

    Zvr2AudioProcessor& processor;
    bool wasPlaying = false;
    double lastQuarterNotes = 0.0;
};

} // namespace zevrin
