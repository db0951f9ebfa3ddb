#pragma once

#include "core/host/QAPluginExtAPI.h"
#include "engine/QAInstrument.h"
#include "engine/control/ZVELocalCtrlModule.h"
#include "instrument/HostPace.h"
#include "instrument/HostTransport.h"
#include "instrument/LibraryLoader.h"
#include "instrument/SignalChain.h"
#include "instrument/StateDocument.h"
#include "instrument/ZVEParameterList.h"
#include "instrument/ZVLocalPluginController.h"
#include "riff/play/ZVEPhrasor.h"
#include "tab/play/QATabPlayer.h"

namespace zevrin
{

/** One instance of the instrument: owns every part, and is all that the host sees of them.

    Each block is rendered under the engine's lock. A change message goes out when a library load begins and when it
    has ended. While a library loads, a live block returns at once and a bounce's block waits for the load.
*/
class Zvr2AudioProcessor final : public QAPluginExtAPI,
                                 public juce::ChangeBroadcaster,
                                 public juce::VSTCallbackHandler,
                                 private PlayerHooks
{
public:
    /** Without a factory there is no editor. */
    explicit Zvr2AudioProcessor (EditorFactory = {});
    ~Zvr2AudioProcessor() override;

    ZVEParameterList& getParameterList() noexcept override { return parameters; }
    QAInstrument& getEngine() noexcept { return engine; }
    ZVLocalPluginController& getController() noexcept { return controller; }
    ZVELocalCtrlModule& getControlModule() noexcept { return controlModule; }
    QAFxModuleV1& getFx() noexcept { return signalChain.getFx(); }
    QABassAmpModule& getAmp() noexcept { return signalChain.getAmp(); }
    ZVEPhrasor& getPhrasor() noexcept { return phrasor; }
    QATabPlayer& getTabPlayer() noexcept { return tabPlayer; }
    LibraryLoader& getLoader() noexcept { return loader; }
    StateDocument& getState() noexcept { return state; }
    const PresetManagers& getPresets() const noexcept { return state.getPresets(); }

    /** Starts loading a library in the background. */
    void loadInstrument (const juce::String& libraryName) { loader.load (libraryName); }

    /** Message thread. An editor gives its port when it is built, and null before it goes. */
    void setEditorPort (EditorPort*);

    /** Any thread but the audio thread: before a load may let go of a library. On the message thread the editor is told
        at once; from any other, by the command that ends the load. */
    void libraryAboutToGo();

    /** Message thread. Shows a message box over the editor; without a screen it stays unanswered. */
    void showMessage (juce::MessageBoxIconType, PresetHost::Question);

    //==============================================================================
    bool setInstrumentFolder (const juce::File&) override;
    bool saveStateToFile (const juce::File&) override;
    bool loadStateFromFile (const juce::File&) override;
    void setProcessingSuspended (bool) override;
    void renderOffline (juce::AudioBuffer<float>&, const juce::MidiBuffer&) override;

    //==============================================================================
    /** Both start the instrument afresh, as a new instance would: what it plays from then on is what it played the
        last time from there.
    */
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void reset() override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    /** JUCE's VST 2.4 wrapper tells an export from live playing only as it resumes, so the processor asks the host
        at each block. Some hosts never say: then an export shows in the pace of the blocks.
    */
    void handleVstHostCallbackAvailable (std::function<VstHostCallbackType>&&) override;
    juce::pointer_sized_int handleVstManufacturerSpecific (juce::int32, juce::pointer_sized_int, void*, float) override
    {
        return 0;
    }

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int size) override;

    bool hasEditor() const override { return editorFactory != nullptr; }
    juce::AudioProcessorEditor* createEditor() override;

    const juce::String getName() const override { return "Zevrin"; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    /** The one program is the current global preset, and "Default" before there is one. */
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override {}

private:
    void blockStart() override { phrasor.blockStart(); }
    bool isRiffPlaying() const override { return phrasor.isPlaying(); }
    void rewindTab() override { tabPlayer.jumpTo (0, 0); }

    void setRates (double hostRate);
    void startAfresh();
    void render (juce::AudioBuffer<float>&, bool mayWaitForDisk);
    bool isHeldOff (int numSamples);
    bool askHostWhetherOffline (int numSamples);
    void warn (const juce::String& message);

    /** Before every part, since some name what they make in the user's language: a new riff is "Untitled". */
    const bool languageChosen = chooseLanguage();
    static bool chooseLanguage();

    const EditorFactory editorFactory;
    std::atomic<int> numSuspensions { 0 };
    std::atomic<bool> startsNewRender { true };
    std::function<VstHostCallbackType> vstHost;
    HostPace pace;          // audio thread
    bool hostRaces = false; // audio thread: the host asks for blocks far faster than they play

    ZVEParameterList parameters { *this };
    QAInstrument engine;
    ZVLocalPluginController controller { *this };
    SignalChain signalChain { engine.getVoiceContext(), engine.getVibratoManager(), parameters };
    ZVELocalCtrlModule controlModule { *this, engine, parameters, controller };
    ZVEPhrasor phrasor { *this, engine, controller, controlModule };
    QATabPlayer tabPlayer { *this, engine, controller };
    HostTransport transport { *this };
    std::optional<EngineRateAdapter> rateAdapter;
    StateDocument state { *this };
    LibraryLoader loader; // last, so that its thread has ended before any other part goes

    JUCE_DECLARE_NON_COPYABLE (Zvr2AudioProcessor)
};

} // namespace zevrin
