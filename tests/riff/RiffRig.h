#pragma once

#include "riff/FakeRiffContext.h"
#include "riff/play/ZVEPhrasor.h"
#include "support/EngineRig.h"

namespace zevrin
{

/** One bar: two sustained notes on the lowest string, a muted one and a slapped one. */
inline constexpr const char* fourNoteRiff = R"(
<Riff Category="Rock" Measures="1" Time-Signature="4/4" Quantize="1/16" Tempo="120" numStr="5" Inst="ZVR" Ver="2.1"
      Key="E" Path="" Name="Four" Ext=".ruvex">
  <String ID="4">
    <Note Velocity="100" Off-Velocity="64" Begin="0" End="480" Articulation="Sus" Fret="0" Legato="No Legato"/>
    <Note Velocity="100" Off-Velocity="64" Begin="480" End="960" Articulation="Sus" Fret="3" Legato="No Legato"/>
  </String>
  <String ID="3">
    <Note Velocity="90" Off-Velocity="64" Begin="960" End="1440" Articulation="PM" Fret="0" Legato="No Legato"/>
  </String>
  <String ID="2">
    <Note Velocity="110" Off-Velocity="64" Begin="1440" End="1800" Articulation="Slap" Fret="2" Legato="No Legato"/>
  </String>
</Riff>)";

/** The sequencer on the real engine, wired and routed as the processor does it, with a host that tests drive.

    Every event that the engine's control module is given is recorded.
*/
struct RiffRig : EngineRig, private PlayerHooks, private QAControlModule
{
    struct HeardEvent : EngineEvent
    {
        std::int64_t sample = 0; // the engine's sample counter
    };

    explicit RiffRig (double sampleRate = 48000.0)
    {
        heard.reserve (1 << 16);
        setRates (sampleRate, sampleRate);
        control.setPlayerHooks (this);
        engine.setControlModule (this);
        parameters.onChange = [this] (int index, float value) { route (index, Param::toBool (value)); };
    }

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
            const juce::ScopedLock scope (phrasor.getRiff().getLock());
            change();
        }

        phrasor.requestFullRegeneration();
        phrasor.waitUntilGenerated();
    }

    void locateHost (double tick)
    {
        host.samples = std::llround (tick / ticksPerQuarter * 60.0 / host.bpm * processor.getHostSampleRate());
        host.quarterNotes = tick / ticksPerQuarter;
    }

    void runHost (int numSamples, int blockSize = 512)
    {
        for (; numSamples > 0; numSamples -= blockSize)
        {
            const juce::ScopedLock scope (engine.getLock());
            renderBlock (blockSize, phrasor.followHost (host, blockSize));
            engine.clearMidiOutput();
            engine.played.clear();

            if (host.isPlaying)
            {
                host.samples += blockSize;
                host.quarterNotes =
                    static_cast<double> (host.samples) / processor.getHostSampleRate() * host.bpm / 60.0;
            }
        }
    }

    /** When each note-on of a key was heard. */
    std::vector<std::int64_t> findNoteOns (int key) const
    {
        std::vector<std::int64_t> samples;

        for (const auto& event : heard)
            if (event.status == EngineEvent::noteOn && event.data1 == key)
                samples.push_back (event.sample);

        return samples;
    }

    ZVEPhrasor phrasor { processor, engine, processor.controller, control };
    HostPosition host;
    std::vector<HeardEvent> heard;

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

    NoteCommand processEvent (const EngineEvent& event) override
    {
        if (heard.size() < heard.capacity())
            heard.push_back ({ event, engine.getSampleCounter() });

        return control.processEvent (event);
    }

    void processNoteCommand (NoteCommand& command) override { control.processNoteCommand (command); }
    void advanceBlock() override { control.advanceBlock(); }
    void postUiCommand (UiCommand command) override { control.postUiCommand (command); }
};

} // namespace zevrin
