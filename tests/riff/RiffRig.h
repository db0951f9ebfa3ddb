/*
 * Lets riff tests play the phrasor on the engine against a simulated host. Parameter changes pass
 * through route to the phrasor's switches, while the player hooks forward block starts and report
 * whether a riff is playing. A test typically loads a riff, alters it through edit, places the
 * host with locateHost and renders with runHost.
 */
#pragma once

#include "riff/EventRecorder.h"
#include "riff/FakeRiffContext.h"
#include "riff/play/ZVEPhrasor.h"
#include "support/EngineRig.h"

namespace zevrin
{

/** The sequencer on the real engine, wired and routed as the processor does it, with a host that tests drive. */
struct RiffRig : EngineRig, EventRecorder, private PlayerHooks
{
    explicit RiffRig (double sampleRate = 48000.0) : EventRecorder (engine, control)
    {
        setRates (sampleRate, sampleRate);
        control.setPlayerHooks (this);
        parameters.onChange = [this] (int index, float value) { route (index, Param::toBool (value)); };
    }

    // Both links lead to the phrasor, which is destroyed right after this body, so they are cut
    // first.
    ~RiffRig() override
    {
        parameters.onChange = nullptr;
        control.setPlayerHooks (nullptr);
    }

    void setRates (double engineRate, double hostRate)
    {
        engine.setSampleRate (engineRate);
        parameters.setEngineRate (engineRate);
        processor.setHostSampleRate (hostRate);
    }

    void load (const juce::String& xml) { phrasor.loadRiffFromXml (juce::parseXML (xml).get()); }

    /** Makes a change under the riff's lock, and waits until the player can have it. */
    void edit (auto&& change)
    {
        {
            // The inner scope releases the lock before the wait below, so this thread doesn't hold
            // it while the riff is generated.
            const juce::ScopedLock scope (phrasor.getRiff().getLock());
            change();
        }

        phrasor.requestFullRegeneration();
        phrasor.waitUntilGenerated();
    }

    void locateHost (double tick)
    {
        // At 120 bpm and 48000 Hz, tick 480 is one quarter note, or 24000 samples.
        host.samples = std::llround (tick / ticksPerQuarter * 60.0 / host.bpm * processor.getHostSampleRate());
        host.quarterNotes = tick / ticksPerQuarter;
    }

    void runHost (int numSamples, int blockSize = 512)
    {
        // Only whole blocks are rendered: 1000 samples at the default size become 1024.
        for (; numSamples > 0; numSamples -= blockSize)
        {
            const juce::ScopedLock scope (engine.getLock());
            renderBlock (blockSize, phrasor.followHost (host, blockSize));
            engine.clearMidiOutput();
            engine.played.clear();

            // A stopped host still gets its blocks rendered, but its position stays put.
            if (host.isPlaying)
            {
                host.samples += blockSize;
                // Worked out afresh from the sample count, so rounding errors don't pile up from
                // block to block.
                host.quarterNotes =
                    static_cast<double> (host.samples) / processor.getHostSampleRate() * host.bpm / 60.0;
            }
        }
    }

    ZVEPhrasor phrasor { processor, engine, processor.controller, control };
    HostPosition host;

private:
    void route (int index, bool isOn)
    {
        switch (index)
        {
            case Param::riffMetronome: phrasor.setMetronomeEnabled (isOn); break;
            case Param::riffSync: phrasor.setSyncEnabled (isOn); break;
            case Param::riffPlay: phrasor.setPlayRequested (isOn); break;
            case Param::riffFollowsHost: phrasor.setFollowsHost (isOn); break;
            default: break;
        }
    }

    void blockStart() override { phrasor.blockStart(); }
    bool isRiffPlaying() const override { return phrasor.isPlaying(); }
    void rewindTab() override {}
};

} // namespace zevrin
