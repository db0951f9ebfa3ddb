/*
 * Stands in for the plugin's processor, parameter list and controller, so that code which needs
 * them runs without a host or sound. Parameter changes and offline renders go on to callbacks that
 * a test may set, while posted commands collect in a list until they are taken.
 */
#pragma once

#include "core/host/QAPluginExtAPI.h"
#include "core/messaging/QAPluginController.h"
#include "core/params/QAParameterList.h"

namespace zevrin
{

/** Stores every value, then hands it to `onChange`, where a test can route it. */
struct FakeParameterList final : QAParameterList
{
    // An index without a parameter is ignored. The callback gets the value read back from the
    // parameter, which is the one that was stored, and it runs inside this call.
    void applyParameter (int index, float value) override
    {
        if (auto* param = findParam (index))
        {
            param->setValue (value);

            if (onChange)
                onChange (index, param->getValue());
        }
    }

    std::function<void (int index, float value)> onChange;
};

struct FakeController final : QAPluginController
{
    using QAPluginController::popEngineEvent;
    using QAPluginController::popNoteCommand;
    using QAPluginController::QAPluginController;

    /** The commands posted since the last call. */
    std::vector<UiCommand> takeCommands()
    {
        // Delivery passes waiting commands to dispatchCommand, which fills the list, so it must
        // come before the list is taken. The exchange leaves the list empty for the next call.
        deliverUpdates();
        return std::exchange (dispatched, {});
    }

    void dispatchCommand (UiCommand command) override { dispatched.push_back (command); }

    std::vector<UiCommand> dispatched;
};

/** A processor with real parameters and queues but no sound, whose editor counts as open. */
struct FakeProcessor : QAPluginExtAPI
{
    FakeProcessor()
    {
        parameters.createHostParameters (*this);
        setEditorOpen (true);
    }

    using QAPluginExtAPI::setEditorOpen;
    using QAPluginExtAPI::setHostSampleRate;

    QAParameterList& getParameterList() noexcept override { return parameters; }
    // The file operations do nothing and report failure.
    bool setInstrumentFolder (const juce::File&) override { return false; }
    bool saveStateToFile (const juce::File&) override { return false; }
    bool loadStateFromFile (const juce::File&) override { return false; }
    // A running balance, which is back at 0 once each suspension has been matched by a resume.
    void setProcessingSuspended (bool shouldSuspend) override { suspensions += shouldSuspend ? 1 : -1; }

    void renderOffline (juce::AudioBuffer<float>& audio, const juce::MidiBuffer& midi) override
    {
        // The buffer is cleared first, so a render without a callback is silent, and a callback
        // can add to it without meeting old samples.
        audio.clear();

        if (onRenderOffline)
            onRenderOffline (audio, midi);
    }

    const juce::String getName() const override { return "Fake"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    /** The host's twin of a parameter, or null. */
    juce::RangedAudioParameter* findHostParameter (int index) const
    {
        // A host parameter's ID is its index written as text, so index 12 is found as "12".
        for (auto* parameter : getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
                ranged->paramID == juce::String (index))
                return ranged;

        return nullptr;
    }

    // Members are built in this order. The controller receives the processor while that is still
    // under construction, so the parameters must come before it to be ready if it asks for them.
    // The callbacks and the suspension balance are built only after the controller.
    FakeParameterList parameters;
    FakeController controller { *this };
    std::atomic<int> suspensions { 0 };
    std::function<void (juce::AudioBuffer<float>&, const juce::MidiBuffer&)> onRenderOffline;
};

} // namespace zevrin
