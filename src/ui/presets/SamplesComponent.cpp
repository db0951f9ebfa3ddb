/*
 * Loads, saves and steps through tuning files for one library, working on the samples of the
 * shared database. Loading by dialog or by stepping reads the file first; once that succeeds, the
 * path and the saved flag in the parameter list follow, then the shown name, then a change message
 * to the listeners. Saving writes the tunings out and then takes the file as the current one.
 * Loading and stepping pass askThenRun first, because they would replace unsaved edits. The file
 * dialogs answer later, when the bar may already be gone.
 */
#include "ui/presets/SamplesComponent.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/app/Settings.h"
#include "engine/samples/SampleDatabase.h"
#include "engine/samples/TuneFiles.h"
#include "instrument/Zvr2AudioProcessor.h"

namespace zevrin
{

namespace
{
constexpr const char* tuneAuthor = "Quelto Audio";
// The name box is read-only, so a file to load is picked from the list and not typed.
constexpr int loadFlags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                          | juce::FileBrowserComponent::filenameBoxIsReadOnly;
constexpr int saveFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                          | juce::FileBrowserComponent::warnAboutOverwriting
                          | juce::FileBrowserComponent::doNotClearFileNameOnRootChange;
} // namespace

SamplesComponent::SamplesComponent (Zvr2AudioProcessor& owner,
                                    const juce::String& library,
                                    juce::ChangeListener* listener)
    : PresetComponentBase (owner, PresetKind::tuning, library, Style::white)
{
    if (listener != nullptr)
        addChangeListener (listener);

    samples = SampleDatabase::getInstance().getSamplesOfInstruments (getLibraryNames());
    // Stepping counts from the manager's current index, so the stored path is handed to the
    // manager before any button can be pressed.
    manager.setCurrentPreset (fileFromStoredPath (processor.getParameterList().tunePath.get()), true);
    updateTuneName();
    loadButton->setTooltip (juce::translate ("TuneLoad"));
}

SamplesComponent::~SamplesComponent() = default;

juce::StringArray SamplesComponent::getLibraryNames() const
{
    juce::StringArray names { libraryName };

    // With this setting at "1" the common instrument's samples join the library's own, both in the
    // list kept after a load and in what a save writes.
    if (readInfoSetting ("HasCmInst") == "1")
        names.add (getLocalAppInfo().getCommonInstrumentName());

    return names;
}

void SamplesComponent::updateTuneName()
{
    auto& parameters = processor.getParameterList();
    const auto path = parameters.tunePath.get();
    // A path without an existing file shows as "Default"; the stored path itself is left alone.
    const auto name = isExistingFile (path) ? juce::File (path).getFileNameWithoutExtension() : "Default";

    loadButton->setButtonText (
        skippedNotice.getText (withModifiedMark (name, ! parameters.editorMemory.tuneSaved, ModifiedMark::before)));
}

bool SamplesComponent::loadTuneFile (const juce::File& file)
{
    // The sample list is fetched again only after a successful read. A file that reads well but
    // leaves no samples for these libraries still counts as a failure.
    if (! file.existsAsFile() || ! readTuneFile (SampleDatabase::getInstance(), file))
        return false;

    samples = SampleDatabase::getInstance().getSamplesOfInstruments (getLibraryNames());
    return ! samples.empty();
}

bool SamplesComponent::saveTuneFile (const juce::File& chosen)
{
    // The library's name doubles as the file extension. For a library "abc", both "x" and "x.txt"
    // become "x.abc", while "x.abc" is kept.
    const auto file = chosen.hasFileExtension (libraryName) ? chosen : chosen.withFileExtension (libraryName);
    samples = SampleDatabase::getInstance().getSamplesOfInstruments (getLibraryNames());

    // A failed write returns before the flag and the path change, so the edits stay marked as
    // unsaved.
    if (! writeTuneFile (samples, file, tuneAuthor))
        return false;

    auto& parameters = processor.getParameterList();
    parameters.editorMemory.tuneSaved = true;
    parameters.tunePath.set (file.getFullPathName());

    // Registered first, so that stepping finds the new file without a rescan.
    manager.addFile (file);
    manager.setCurrentPreset (file, true);
    updateTuneName();
    return true;
}

void SamplesComponent::stepTune (bool previous)
{
    // A copy, and the same round as the other bars: a damaged file is passed over and named, not stood on for ever.
    const auto entries = manager.getEntries();
    const auto count = static_cast<int> (entries.size());
    auto index = manager.getCurrentIndex();
    PresetStep step;

    // The count caps the tries, so the loop ends after one round even if every file fails: with
    // three files, at most three are read. An empty library tries nothing.
    for (int tries = 0; tries < count && ! step.loaded; ++tries)
    {
        index = wrapStep (index, count, ! previous);
        const auto& entry = entries[static_cast<size_t> (index)];

        if (loadTuneFile (entry.file))
            step.loaded = true;
        else
            step.skipped.add (entry.name);
    }

    // If no file loaded, the path, the saved flag and the current index all stay as they were, and
    // no change message goes out.
    if (step.loaded)
    {
        // Set before the notice reports, because its callback is updateTuneName, which reads both
        // the path and the flag.
        auto& parameters = processor.getParameterList();
        parameters.tunePath.set (entries[static_cast<size_t> (index)].file.getFullPathName());
        parameters.editorMemory.tuneSaved = true;
        manager.setCurrentIndex (index);
    }

    skippedNotice.report (step); // and shows the name, or the files passed over

    if (step.loaded)
        sendChangeMessage();
}

// With unsaved edits the action is handed on to the warning and not run here, so a caller can't
// count on it having run when this returns.
void SamplesComponent::askThenRun (std::function<void()> action)
{
    if (processor.getParameterList().editorMemory.tuneSaved)
    {
        action();
        return;
    }

    askThen (makeUnsavedWarningOptions (this).withMessage (juce::translate ("EditUnsavedWarning")), *this,
             std::move (action));
}

void SamplesComponent::openLoadChooser()
{
    // Kept in a member because launchAsync returns at once, and the chooser has to live until the
    // dialog closes.
    loadChooser = std::make_unique<juce::FileChooser> ("Load Preset", manager.getRootFolder(), "*." + libraryName);
    loadChooser->launchAsync (loadFlags,
                              [safeThis = SafePointer (this)] (const juce::FileChooser& chooser)
                              {
                                  const auto file = chooser.getResult();

                                  // A cancelled dialog gives an empty file. The safe pointer is
                                  // null if the bar was deleted while the dialog was open.
                                  if (safeThis == nullptr || file == juce::File())
                                      return;

                                  if (! safeThis->loadTuneFile (file))
                                      return showFailure (makeLoadFailedOptions (safeThis, file));

                                  // A failed load has returned by now, so the path and flag go on
                                  // describing the previous tune. The change message comes last,
                                  // when listeners can already read the new state.
                                  auto& parameters = safeThis->processor.getParameterList();
                                  parameters.editorMemory.tuneSaved = true;
                                  parameters.tunePath.set (file.getFullPathName());
                                  safeThis->updateTuneName();
                                  safeThis->sendChangeMessage();
                              });
}

void SamplesComponent::openSaveChooser()
{
    saveChooser = std::make_unique<juce::FileChooser> ("Save to", manager.getRootFolder(), "*." + libraryName);
    saveChooser->launchAsync (
        saveFlags,
        [safeThis = SafePointer (this)] (const juce::FileChooser& chooser)
        {
            const auto file = chooser.getResult();

            // The save is the last condition, so a cancelled dialog neither writes nor reports a
            // failure. The message names the file with the library's extension, as saveTuneFile
            // does.
            if (safeThis != nullptr && file != juce::File() && ! safeThis->saveTuneFile (file))
                showFailure (makeSaveFailedOptions (safeThis, file.withFileExtension (safeThis->libraryName)));
        });
}

void SamplesComponent::buttonClicked (juce::Button* button)
{
    // Saving replaces no tunings, so it asks nothing. The step's direction is captured at the
    // press, since the action may run only after the warning is answered.
    if (button == &steps.save)
        openSaveChooser();
    else if (button == loadButton.get())
        askThenRun ([this] { openLoadChooser(); });
    else if (button == &steps.previous || button == &steps.next)
        askThenRun ([this, previous = button == &steps.previous] { stepTune (previous); });
}

} // namespace zevrin
