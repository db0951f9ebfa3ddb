#pragma once

#include "engine/control/ZVELocalCtrlModule.h"
#include "support/FakeProcessor.h"

namespace zevrin
{

/** A command as it reached the voices. */
struct PlayedCommand : NoteCommand
{
    std::int64_t sample = 0; // the engine's sample counter
};

/** Leaves the voices and their mix as they are. */
struct NeutralConfigurator : QAConfigurator
{
    void configureVoice (NoteParameters&, const QASample&, VoiceEnvelopeSettings&, const NotePart&, QAVoice&) override
    {
    }
    void updateVoice (QAVoice&, const VoiceUpdate&) override {}
    void applyVoiceGain (std::span<float>, std::span<float>, const QAVoice&) override {}
    bool isVoiceGainGliding (const QAVoice&) const override { return false; }
    void voiceReleased (QAVoice&) override {}
    void voiceFinished (QAVoice&) override {}
    void clearVoices() override {}
    void applyOutputGains (std::span<float>, std::span<float>) override {}
};

struct RecordingEngine final : QAInstrument
{
    explicit RecordingEngine (const QAParameterList& parameterList) : QAInstrument (parameterList, 256)
    {
        played.reserve (8192);
    }

    void sendToVoices (const NoteCommand& command) override
    {
        played.push_back ({ command, getSampleCounter() });
        QAInstrument::sendToVoices (command);
    }

    std::vector<PlayedCommand> played;
};

/** The real engine and control module on a fake processor, at 44100 Hz and 120 beats a minute, without samples.

    It records what reaches the voices and MIDI out. A test program that uses it links zevrin_engine. Players are
    attached with control.setPlayerHooks(), and their parameters routed with parameters.onChange.
*/
struct EngineRig
{
    EngineRig() { engine.setConfigurator (&configurator); }

    /** Each of these acts at once, between two blocks. */
    NoteCommand keyDown (int key, int velocity = 100) { return send (EngineEvent::noteOn, key, velocity); }
    NoteCommand keyUp (int key, int velocity = 64) { return send (EngineEvent::noteOff, key, velocity); }

    NoteCommand send (std::uint8_t status, int data1, int data2)
    {
        return engine.handleEvent (EngineEvent::make (status, data1, data2));
    }

    void set (int parameter, double value) { parameters.setParameter (parameter, static_cast<float> (value)); }

    /** One host block. */
    void renderBlock (int numSamples, const juce::MidiBuffer& midi = {})
    {
        const juce::ScopedLock scope (engine.getLock());
        audio.setSize (2, numSamples, false, false, true);

        engine.beginBlock (numSamples);
        engine.addPendingEvents (midi);
        engine.render (audio.getArrayOfWritePointers(), 2, numSamples);
        engine.endBlock();
    }

    void render (int numSamples, int blockSize = 512)
    {
        for (; numSamples > 0; numSamples -= blockSize)
            renderBlock (std::min (blockSize, numSamples));
    }

    void wait (double milliseconds) { render (juce::roundToInt (milliseconds * engine.getSampleRate() / 1000.0)); }

    /** Every command since the last call, noises included. */
    std::vector<PlayedCommand> takeCommands()
    {
        auto commands = engine.played;
        engine.played.clear();
        return commands;
    }

    /** The same, keeping only the starts and ends of notes proper. */
    std::vector<PlayedCommand> takeNotes()
    {
        auto commands = takeCommands();
        std::erase_if (commands, [] (const auto& command) { return ! (command.note.display || command.note.midiOut); });
        return commands;
    }

    /** What has gone to MIDI out since the last call, stamped with its position in its block. */
    std::vector<juce::MidiMessage> takeMidi()
    {
        std::vector<juce::MidiMessage> messages;

        for (const auto event : engine.getMidiOutput())
            messages.push_back (event.getMessage());

        engine.clearMidiOutput();
        return messages;
    }

    FakeProcessor processor;
    FakeParameterList& parameters = processor.parameters;
    NeutralConfigurator configurator;
    RecordingEngine engine { parameters };
    ZVELocalCtrlModule control { processor, engine, parameters, processor.controller };
    juce::AudioBuffer<float> audio { 2, 4096 };
};

} // namespace zevrin
