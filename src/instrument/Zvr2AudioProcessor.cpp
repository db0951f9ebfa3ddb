#include "instrument/Zvr2AudioProcessor.h"

#include "core/app/Language.h"
#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/app/Settings.h"
#include "core/app/ThreadChecks.h"
#include "core/app/Trace.h"
#include "core/app/VersionCheck.h"
#include "engine/samples/LibraryFormat.h"
#include "platform/Registry.h"

namespace zevrin
{

namespace
{
constexpr double initialSampleRate = 44100.0;
constexpr int initialBlockSize = 512;

std::atomic<int> instanceCount { 0 };

/** Whether a key or the hold pedal goes up. */
constexpr bool letsGo (const EngineEvent& event) noexcept
{
    constexpr int holdPedal = 64, lowestPressedValue = 64;

    return event.status == EngineEvent::noteOff || (event.status == EngineEvent::noteOn && event.data2 == 0)
           || (event.status == EngineEvent::controller && event.data1 == holdPedal && event.data2 < lowestPressedValue);
}
} // namespace

bool Zvr2AudioProcessor::chooseLanguage()
{
    selectLanguageByName (readInfoSetting ("Language"));
    return true;
}

Zvr2AudioProcessor::Zvr2AudioProcessor (EditorFactory factory)
    : editorFactory (std::move (factory)),
      engine (parameters, readInfoSetting ("BufSize").getIntValue()),
      loader (*this, ++instanceCount)
{
    trace ("processor const");

    engine.setConfigurator (&signalChain);
    controlModule.setPlayerHooks (this);
    phrasor.getRiff().onModified = [this] { parameters.setRiffModified (true); };
    parameters.initialise();
    setRates (initialSampleRate);
    checkForUpdate();

    const auto& app = getLocalAppInfo();

    if (! loadStateFromFile (app.getPresetsFolder().getChildFile ("Default." + getGlobalPresetExtension())))
        loadInstrument (app.getDefaultLibraryName());

    if (! tabPlayer.hasSong())
        tabPlayer.loadTabFile (parameters.tabFilePath.get());

    if (wrapperType == wrapperType_Standalone)
    {
        // The input is never heard, and with one the standalone warns of feedback.
        getBus (true, 0)->enable (false);
        prepareToPlay (initialSampleRate, initialBlockSize);
    }

    controller.startUpdates();
}

Zvr2AudioProcessor::~Zvr2AudioProcessor()
{
    trace ("processor dest");
    loader.waitUntilLoaded();

    // A player that stops sets parameters, so this must happen while all the parts are still there.
    engine.stopAllClocks();
    engine.stopAllVoices();
    controlModule.setPlayerHooks (nullptr);
    --instanceCount;
}

bool Zvr2AudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto isMonoOrStereo = [] (const juce::AudioChannelSet& channels)
    { return channels == juce::AudioChannelSet::mono() || channels == juce::AudioChannelSet::stereo(); };

    const auto input = layout.getMainInputChannelSet();
    return isMonoOrStereo (layout.getMainOutputChannelSet()) && (input.isDisabled() || isMonoOrStereo (input));
}

//==============================================================================
void Zvr2AudioProcessor::prepareToPlay (double sampleRate, int)
{
    setRates (sampleRate);
    startAfresh();
    getKeyboardState().reset();
    parameters.markAsPrepared();
    startsNewRender = true;
}

void Zvr2AudioProcessor::reset()
{
    startAfresh();
    startsNewRender = true;
}

// Nothing sounds on, nothing glides, the hand is back at the nut with plain notes, as a restored state has it, and the
// alternation of takes begins its course again. A host that plays the same again from here thus hears the same again.
void Zvr2AudioProcessor::startAfresh()
{
    const juce::ScopedLock lock (engine.getLock());
    engine.stopAllVoices();
    engine.resetCycles();
    controlModule.resetHandAndArticulation();
    parameters.settleSmoothedValues();
    signalChain.reset();

    // A host may reset an instrument that it has not prepared yet.
    if (rateAdapter)
        rateAdapter->reset();
}

void Zvr2AudioProcessor::setRates (double hostRate)
{
    const juce::ScopedLock lock (engine.getLock());
    const auto wholeRate = static_cast<int> (hostRate >= 1.0 ? hostRate : initialSampleRate);

    setHostSampleRate (wholeRate);
    const auto engineRate = rateAdapter.emplace (wholeRate, engine).getEngineRate();

    parameters.setEngineRate (engineRate);
    signalChain.setSampleRate (engineRate);
    tabPlayer.updateTempoSync();
}

void Zvr2AudioProcessor::handleVstHostCallbackAvailable (std::function<VstHostCallbackType>&& host)
{
    vstHost = std::move (host);
}

bool Zvr2AudioProcessor::askHostWhetherOffline (int numSamples)
{
    // The host call that asks for the process level, and its answers for a host that does not say and for an export.
    constexpr juce::int32 getCurrentProcessLevel = 23;
    constexpr juce::pointer_sized_int unknownLevel = 0, offlineLevel = 4;

    if (vstHost == nullptr)
        return false;

    const auto level = vstHost (getCurrentProcessLevel, 0, 0, nullptr, 0.0f);
    setNonRealtime (level == offlineLevel);
    return level == unknownLevel
           && pace.isFasterThanRealTime (numSamples, getHostSampleRate(), juce::Time::getMillisecondCounterHiRes());
}

bool Zvr2AudioProcessor::isHeldOff (int numSamples)
{
    // A host that does not say whether it exports gives itself away by asking for blocks far faster than they play.
    hostRaces = askHostWhetherOffline (numSamples);

    if (loader.isLoading())
    {
        // Live, a block during a load is let go at once. A bounce waits, or it would lose its first notes; should the
        // load never end, the bounce plays what it can.
        if (! isRenderingOffline() && ! hostRaces)
            return true;

        loader.waitDuringBounce();
    }

    return numSuspensions > 0;
}

void Zvr2AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const AudioThreadScope audioThread;

    if (isHeldOff (buffer.getNumSamples()))
        return;

    const juce::ScopedLock lock (engine.getLock());
    const auto numSamples = buffer.getNumSamples();

    // Each bounce starts afresh, so that the second one sounds like the first.
    if (! isRenderingOffline())
        startsNewRender = true;
    else if (startsNewRender.exchange (false))
        startAfresh();

    engine.beginBlock (numSamples);
    const auto& riffMidi = transport.follow (getPlayHead(), numSamples);

    getKeyboardState().mergeInto (midi, numSamples);
    engine.addPendingEvents (midi);
    engine.addPendingEvents (riffMidi, true);

    // A mono output shares its buffer with a stereo input.
    juce::AudioBuffer output (buffer.getArrayOfWritePointers(),
                              std::min (buffer.getNumChannels(), getTotalNumOutputChannels()), numSamples);
    // A host that races through its blocks renders for a file, whatever it says, and so has the time to wait for the
    // disk: a voice that played silence where its recording came late would make each of its bounces another.
    render (output, isRenderingOffline() || hostRaces);

    midi.clear();

    if (parameters.getSettings().midiOut)
        midi.addEvents (engine.getMidiOutput(), 0, -1, 0);

    engine.clearMidiOutput();
    controller.processQueuedEvents();
}

void Zvr2AudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const AudioThreadScope audioThread;

    if (isHeldOff (buffer.getNumSamples()))
        return;

    const juce::ScopedLock lock (engine.getLock());

    // What is let go of now would otherwise hang once the bypass ends.
    for (const auto message : midi)
    {
        if (const auto event = EngineEvent::fromMidi ({ message.data, static_cast<size_t> (message.numBytes) }, 0);
            event && letsGo (*event))
        {
            getKeyboardState().follow (message.getMessage());
            engine.handleEvent (*event);
        }
    }

    rateAdapter->advanceWithoutRendering (buffer.getNumSamples());
}

void Zvr2AudioProcessor::renderOffline (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi)
{
    const AudioThreadScope audioThread;
    loader.waitUntilLoaded();
    const ScopedSuspension suspension (*this);
    const juce::ScopedLock lock (engine.getLock());

    engine.beginBlock (buffer.getNumSamples());
    engine.addPendingEvents (midi);
    render (buffer, true);

    // These notes were played for a file, not for the host.
    engine.clearMidiOutput();
}

void Zvr2AudioProcessor::render (juce::AudioBuffer<float>& buffer, bool mayWaitForDisk)
{
    engine.getVoiceContext().renderingOffline = mayWaitForDisk;
    rateAdapter->process (buffer);
    engine.endBlock();
}

void Zvr2AudioProcessor::setProcessingSuspended (bool shouldSuspend)
{
    const juce::ScopedLock lock (getCallbackLock());
    suspendProcessing ((numSuspensions += shouldSuspend ? 1 : -1) > 0);
}

//==============================================================================
void Zvr2AudioProcessor::getStateInformation (juce::MemoryBlock& block)
{
    copyXmlToBinary (*state.createStateXml(), block);
}

void Zvr2AudioProcessor::setStateInformation (const void* data, int size)
{
    if (const auto xml = StateDocument::readHostBlock (
            { static_cast<const char*> (data), static_cast<size_t> (std::max (size, 0)) }))
        state.restoreState (*xml);
}

bool Zvr2AudioProcessor::saveStateToFile (const juce::File& file)
{
    return writeXmlSafely (file, *state.createStateXml());
}

bool Zvr2AudioProcessor::loadStateFromFile (const juce::File& file)
{
    return getPresets().getGlobal().loadPreset (file);
}

bool Zvr2AudioProcessor::setInstrumentFolder (const juce::File& folder)
{
    expectMessageThread();
    const auto& app = getLocalAppInfo();
    const auto key = app.getInstrumentFolderKey();

    // Instances share their libraries by name, so they must all agree on the folder.
    if (instanceCount != 1)
    {
        warn (juce::translate ("SetPathError1") + app.getProductCode() + juce::translate ("SetPathError2"));
        return false;
    }

    if (readInstSetting (key) == folder.getFullPathName())
    {
        warn (juce::translate ("SetPathError3"));
        return false;
    }

    // Letting go of the library that plays for a folder without one would leave the instrument silent.
    if (! folder.getChildFile (loader.getLibraryName() + LibraryFormat::configurationSuffix).existsAsFile())
    {
        warn (juce::translate ("SetPathError5"));
        return false;
    }

    writeInstSetting (key, folder.getFullPathName());

    if (readInstSetting (key) != folder.getFullPathName())
    {
        warn (juce::translate ("SetPathError4"));
        return false;
    }

    updateRegisteredSampleFolder (folder);
    loader.reload();
    return true;
}

const juce::String Zvr2AudioProcessor::getProgramName (int)
{
    const auto& global = getPresets().getGlobal();
    const auto name = global.hasCurrentName() ? global.getCurrentName() : juce::String();
    return name.isEmpty() ? "Default" : name;
}

//==============================================================================
juce::AudioProcessorEditor* Zvr2AudioProcessor::createEditor()
{
    return hasEditor() ? editorFactory (*this).release() : nullptr;
}

void Zvr2AudioProcessor::setEditorPort (EditorPort* port)
{
    expectMessageThread();
    setEditorOpen (port != nullptr);
    controller.setEditorPort (port);
}

void Zvr2AudioProcessor::libraryAboutToGo()
{
    // From another thread, waiting for the message thread could wait for ever: a host may hold it until this thread
    // is done. The editor then hears of the new library when the load has ended, and whatever of the old library it
    // shows keeps that alive until then.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    if (auto* port = controller.getEditorPort())
        port->libraryAboutToGo();
}

void Zvr2AudioProcessor::warn (const juce::String& message)
{
    showMessage (juce::MessageBoxIconType::WarningIcon,
                 { .title = juce::translate ("Warning"), .message = message, .buttons = { juce::translate ("OK") } });
}

void Zvr2AudioProcessor::showMessage (juce::MessageBoxIconType icon, PresetHost::Question question)
{
    expectMessageThread();

    // JUCE's message box crashes without a screen to centre on. Nobody could answer it there anyway.
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return trace (question.title + ": " + question.message);

    auto options = juce::MessageBoxOptions()
                       .withIconType (icon)
                       .withTitle (question.title)
                       .withMessage (question.message)
                       .withAssociatedComponent (getActiveEditor());

    for (const auto& button : question.buttons)
        options = options.withButton (button);

    juce::AlertWindow::showAsync (
        options, question.onAnswer ? std::move (question.onAnswer) : [] (int) {});
}

} // namespace zevrin
