#pragma once

#include "core/messaging/EngineEvent.h"
#include "core/messaging/NoteCommand.h"
#include "dsp/resample/EngineRateAdapter.h"
#include "engine/EngineLevelMeter.h"
#include "engine/clocks/ClockList.h"
#include "engine/voices/QAAudioModule.h"
#include "engine/voices/VibratoManager.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

class QAControlModule;
class QAParameterList;

/** The sampler of one plug-in instance: events become note commands, commands become voices and MIDI.

    A host block is beginBlock(), addPendingEvents(), the rate adapter's process() or plain render() calls, and
    endBlock(); the caller holds getLock() from first to last. The operations on events, commands, clocks and
    voices take the lock themselves and neither allocate nor free, so any thread may call them.
*/
class QAInstrument : public EngineRateAdapter::Source
{
public:
    static constexpr int maxSubBlockSize = 512;

    /** The stream buffer size is in frames; if it is not positive, the default applies. */
    explicit QAInstrument (const QAParameterList&, int streamBufferSize = 0);
    ~QAInstrument() override;

    /** Recursive. Guards the control module, the voices, the clocks and the playing state of the players. */
    const juce::CriticalSection& getLock() const noexcept { return lock; }

    /** Both must be set before the first event or block. */
    void setControlModule (QAControlModule*);
    void setConfigurator (QAConfigurator*);

    void setSampleRate (double engineRate) override;
    double getSampleRate() const noexcept { return voiceContext.sampleRate; }
    void setEventTimeScale (double scale) override;

    //==============================================================================
    void beginBlock (int numHostSamples) noexcept;

    /** Positions count host samples from the start of the block. Events at one position keep their order. */
    void addPendingEvent (const EngineEvent&);
    void addPendingEvents (const juce::MidiBuffer&, bool generatedByRiff = false);
    void scalePendingEvents (int lastPosition) override;
    void flushPendingEvents() override;

    /** Renders the block's next samples. Channel counts other than 1 and 2 render nothing. */
    void render (float* const* channels, int numChannels, int numSamples) override;

    /** Also handles any event that rendering did not reach, so that none is lost. */
    void endBlock();

    /** Lets time pass, and the players follow their requests, while the host bypasses the plug-in. */
    void advanceSampleCounter (int numSamples) override;

    /** The engine samples that lie before the one being rendered. Needs the lock. */
    std::int64_t getSampleCounter() const noexcept { return sampleCounter; }

    /** The notes played since it was last cleared, at their positions in the host's block. Both need the lock. */
    const juce::MidiBuffer& getMidiOutput() const noexcept { return midiOutput; }
    void clearMidiOutput() noexcept { midiOutput.clear(); }

    //==============================================================================
    /** Acts on an event now, whatever its position, and returns what the control module made of it. */
    NoteCommand handleEvent (const EngineEvent&);

    /** The whole path of a command: the control module (unless the command skips it), MIDI out, the voices. */
    void handleNoteCommand (NoteCommand);

    //==============================================================================
    /** Starts the clock, or restarts it in place. Its owner must remove it before destroying it. */
    void addClock (QAClock&, const ClockTiming&);
    void removeClock (QAClock&);

    /** Also releases every note. */
    void stopAllClocks();

    /** The timing of a clock whose interval is so many milliseconds at the present tempo. */
    ClockTiming everyMilliseconds (double milliseconds) const noexcept;

    //==============================================================================
    void updateActiveVoices (const VoiceUpdate&);
    void stopAllVoices();
    void resetCycles();

    /** Allocates, so it is neither for the audio thread nor for a holder of the lock. */
    void setVoiceCount (int voiceCount);

    /** From 0, where every velocity plays at full level, to 1. Any thread. */
    void setVelocitySensitivity (float sensitivity) noexcept { voiceContext.velocitySensitivity = sensitivity; }

    /** Each of these says in its own header what guards it. */
    VoiceContext& getVoiceContext() noexcept { return voiceContext; }
    QAAudioModule& getVoicePool() noexcept { return voicePool; }
    VibratoManager& getVibratoManager() noexcept { return vibratoManager; }
    VelocityLayers& getVelocityLayers() noexcept { return voiceContext.velocityLayers; }

    /** For the editor: safe from any thread. */
    float getOutputLevel (int channel) const noexcept { return meter.getLevel (channel); }
    int getActiveVoiceCount() const noexcept { return activeVoiceCount; }

protected:
    /** Where every finished command goes last; a subclass can listen in. */
    virtual void sendToVoices (const NoteCommand&);

private:
    static constexpr size_t reservedEvents = 4096, reservedMidiBytes = 65536, roomForOneNote = 16;

    void renderSubBlock (std::span<float> left, std::span<float> right, bool isStereo);
    void playSubBlock (std::span<float> left, std::span<float> right);
    void handleEventsUpTo (int position);
    int countSamplesBeforeNextEvent (int limit) const noexcept;
    int getPositionInBlock() const noexcept { return static_cast<int> (sampleCounter - blockStart); }

    void execute (const NoteCommand&);
    void sendToMidiOut (const NoteCommand&);
    int getMidiChannelFor (int string) const noexcept;

    const QAParameterList& parameters;
    juce::CriticalSection lock;
    QAControlModule* controlModule = nullptr;

    VoiceContext voiceContext;
    QAAudioModule voicePool { voiceContext, lock };
    VibratoManager vibratoManager { voicePool, parameters };
    ClockList clocks;

    std::vector<EngineEvent> pendingEvents; // by position
    size_t nextEvent = 0;
    double eventTimeScale = 1.0;

    std::int64_t sampleCounter = 0, blockStart = 0;
    int hostBlockSize = 0;
    juce::MidiBuffer midiOutput;

    std::array<float, maxSubBlockSize> unheardChannel {}; // the right channel of a mono output
    EngineLevelMeter meter;
    std::atomic<int> activeVoiceCount { 0 };

    JUCE_DECLARE_NON_COPYABLE (QAInstrument)
};

} // namespace zevrin
