#pragma once

#include "host/player/Song.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zevrin
{
struct HostSettings
{
    double sampleRate = 44100.0;
    int blockSize = 512;
};

struct Rendering
{
    juce::AudioBuffer<float> audio;
    juce::MidiMessageSequence midi; ///< what the plug-in sent, stamped in seconds
};

/** Plays songs through a plug-in as a workstation does when it bounces: as fast as it can, flagged as offline, with
    the transport running. Everything happens on the message thread.
*/
class OfflineHost : private juce::AudioPlayHead
{
public:
    /** Loads a VST3 bundle or a VST 2.4 library, or throws a HostError. */
    explicit OfflineHost (const juce::File& module, HostSettings = {});

    /** An instance of a VST3 bundle or a VST 2.4 library, created as a host creates one; or throws a HostError. */
    static std::unique_ptr<juce::AudioProcessor> loadModule (const juce::File&, HostSettings = {});

    /** Hosts a processor that is part of this program. */
    explicit OfflineHost (std::unique_ptr<juce::AudioProcessor>, HostSettings = {});

    juce::AudioProcessor& getPlugin() noexcept { return *plugin; }

    /** The plug-in's own bytes, without its format's wrapping, so that a state can go from one format to another. */
    juce::MemoryBlock getState();
    void setState (const juce::MemoryBlock&);

    /** Plays from the start until `tailSeconds` after the last event; the plug-in's latency is taken out.
        Throws a HostError if that is more than an hour.
    */
    Rendering play (const Song&, double tailSeconds = 2.0);

private:
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    HostSettings settings;
    PositionInfo position;
    std::unique_ptr<juce::AudioProcessor> plugin;
};
} // namespace zevrin
