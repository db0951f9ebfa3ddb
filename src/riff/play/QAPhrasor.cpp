/*
 * Keeps the riff, the MIDI generated from it and the player in step while riffs are loaded, saved,
 * imported and exported. A load first puts the new riff in loadedRiff, where the generator sees it
 * at once through getCurrentRiff(); installLoadedRiff() then copies it into getRiff(), at once or
 * from the message loop. The riff's lock guards the exchange. Import and export install a waiting
 * riff first, because they work on getRiff().
 */
#include "riff/play/QAPhrasor.h"

#include "core/app/SafeFiles.h"
#include "core/app/ThreadChecks.h"
#include "core/host/QAPluginExtAPI.h"
#include "core/messaging/QAPluginController.h"
#include "core/params/QAParameterList.h"
#include "engine/QAInstrument.h"
#include "engine/control/ZVELocalCtrlModule.h"
#include "riff/io/MidiImport.h"
#include "riff/io/RiffExport.h"
#include "riff/io/RiffFile.h"

namespace zevrin
{

QAPhrasor::QAPhrasor (QAPluginExtAPI& owner,
                      QAInstrument& instrument,
                      QAPluginController& pluginController,
                      const ZVELocalCtrlModule& controlModule)
    : processor (owner),
      engine (instrument),
      controller (pluginController),
      control (controlModule),
      player (owner, instrument, *this, sequence),
      generator (sequence, getRiff().getLock(), [this]() -> const RiffData& { return getCurrentRiff(); })
{
    // Requested and awaited here, so the player has its events before anyone can start it.
    requestFullRegeneration();
    waitUntilGenerated();
}

QAPhrasor::~QAPhrasor()
{
    // A callback still queued would otherwise reach an object that is being destroyed.
    cancelPendingUpdate();

    for (const auto& file : exportedFiles)
        if (file.existsAsFile())
            file.deleteFile();
}

std::array<int, highestRiffString> QAPhrasor::getOpenStringPitches() const
{
    return control.getOpenPitches();
}

int QAPhrasor::getVelocitySplit() const
{
    return engine.getVelocityLayers().getSplit();
}

//==============================================================================
void QAPhrasor::loadRiffFromXml (const juce::XmlElement* element, const juce::String& sourceExtension)
{
    if (player.isPlaying())
        processor.setParameterFromControl (Param::riffPlay, Param::off, nullptr);

    auto newRiff = readRiff (element, sourceExtension);

    {
        const juce::ScopedLock scope (getRiff().getLock());
        // A riff still waiting from an earlier load moves into newRiff, and is freed after the
        // lock has been released.
        loadedRiff.swap (newRiff);
        applySettings (*loadedRiff);
    }

    player.setPosition (0);

    // A host may answer an action's parameter change by restoring a state.
    if (juce::MessageManager::existsAndIsCurrentThread() && ! editController.isApplyingAction())
        installLoadedRiff();
    else
        triggerAsyncUpdate();

    // The generator reads getCurrentRiff(), so this works even while the new riff still waits for
    // the message thread. The riff's lock is free by now, as the wait requires.
    requestFullRegeneration();
    waitUntilGenerated();
}

std::unique_ptr<RiffData> QAPhrasor::readRiff (const juce::XmlElement* element, const juce::String& sourceExtension)
{
    auto newRiff = std::make_unique<RiffData>();
    newRiff->name = untitled;
    newRiff->extension = sourceExtension;

    if (element != nullptr)
    {
        {
            // An element that names no top lane leaves the user's choice alone.
            const juce::ScopedLock scope (getRiff().getLock());
            newRiff->laneView.selectedLaneSlot = getCurrentRiff().laneView.selectedLaneSlot;
        }

        readRiffXml (*newRiff, *this, *element, sourceExtension);
        // The mark is no part of the name: "Verse*" comes back as "Verse".
        newRiff->name = withoutModifiedMark (element->getStringAttribute ("Name"));
        newRiff->extension = element->getStringAttribute ("Ext", sourceExtension);
        newRiff->path = fileFromStoredPath (element->getStringAttribute ("Path"));
    }

    return newRiff;
}

void QAPhrasor::handleAsyncUpdate()
{
    installLoadedRiff();
    controller.postCommand (UiCommand::riffSettingsChanged);
}

void QAPhrasor::installLoadedRiff()
{
    {
        const juce::ScopedLock scope (getRiff().getLock());

        // Nothing waits if an earlier call has installed it, as when a load on the message thread
        // overtakes a queued update.
        if (loadedRiff == nullptr)
            return;

        // Copied and released under one lock, so getCurrentRiff() switches between two equal riffs
        // and no reader under the lock sees an older one.
        getRiff() = *loadedRiff;
        loadedRiff.reset();

        // Again, in case the outgoing riff was edited while this one waited.
        applyRiffSettings();
    }

    // The undo steps belong to the riff just replaced. This is why a load during an action is put
    // off: the history should not be cleared while one of its steps is being applied.
    editController.clearUndoHistory();
    editController.reportWholeRiffChanged();
}

bool QAPhrasor::saveRiffFile()
{
    auto& current = getRiff();

    const auto file = current.getFile();

    if (! writeXmlSafely (file, *createRiffXml (current)))
        return false;

    current.ownFile = file;
    current.markSaved();
    return true;
}

//==============================================================================
std::optional<RiffData> QAPhrasor::createRiffFromMidi (const juce::String& pathOrName, const juce::MidiFile* parsed)
{
    const auto& parameters = processor.getParameterList();
    const MidiImportOptions options { .capoLogic = parameters.isOn (Param::capoLogic),
                                      .autoLegato = parameters.getInt (Param::autoLegato) != 0,
                                      .fretPosition = control.getHandPosition() };

    auto imported = parsed != nullptr ? convertMidiToRiff (*this, *parsed, pathOrName, options)
                                      : convertMidiToRiff (*this, fileFromStoredPath (pathOrName), options);

    if (imported)
        imported->path = getRiff().path;

    return imported;
}

void QAPhrasor::importMidiFile (const juce::String& pathOrName, const juce::MidiFile* parsed)
{
    // A riff still waiting would otherwise be installed later, over the import, and clear its undo
    // step.
    handleUpdateNowIfNeeded();

    if (const auto imported = createRiffFromMidi (pathOrName, parsed))
    {
        editController.loadRiff (*imported);
        player.setPosition (0);
        controller.postCommand (UiCommand::riffSettingsChanged);
    }
}

juce::String QAPhrasor::exportToFile (Mode mode)
{
    expectMessageThread();

    handleUpdateNowIfNeeded();
    return mode == Mode::midi ? exportMidi() : exportAudio();
}

juce::String QAPhrasor::exportMidi()
{
    if (! getRiff().hasAnythingToPlay())
        return {};

    const auto file = getExportFile (getRiff().name, ".mid");

    if (! writeRiffMidiFile (file, *this, processor.getParameterList().getSettings()))
        return {};

    // Noted so that the destructor can delete it.
    exportedFiles.addIfNotAlreadyThere (file);
    return file.getFullPathName();
}

juce::String QAPhrasor::exportAudio()
{
    const auto file = getExportFile (withoutModifiedMark (getRiff().name), ".wav");
    // Lasts until the function returns, because the file is rendered with the same processor that
    // the host calls.
    const ScopedSuspension suspension (processor);

    // On its own clock the player would sound a second time in the file. A held one rejoins the host afterwards.
    if (! player.isHeld())
        player.stopNow();

    // Silences what still rings, so that it does not end up at the start of the file.
    player.allNotesOff();
    const auto written = writeRiffAudioFile (file, *this, processor);
    player.allNotesOff(); // the last note may reach past the riff's end

    return written ? file.getFullPathName() : juce::String();
}

} // namespace zevrin
