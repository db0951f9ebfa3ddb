/*
 * Carries out the riff page's file commands: new, load, save, MIDI import, export and stepping
 * through the riff files. Commands that replace the riff go through askBeforeReplacing first, and
 * the replacement runs as a callback once the question is settled. Saving writes to the riff's own
 * file or opens the save window, which reports back through changeListenerCallback. File choosers
 * run asynchronously and call back into this object, so it owns them, and the destructor closes
 * them before anything else goes.
 */
#include "ui/riff/panels/RiffFileCommands.h"

#include "core/app/SafeFiles.h"
#include "resources/SharedImages.h"
#include "riff/edit/RiffStepNames.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetCommon.h"

namespace zevrin
{

namespace
{
using Mode = QAFileExporter::Mode;

constexpr int importFlags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                            | juce::FileBrowserComponent::filenameBoxIsReadOnly;
// The question about overwriting is left to the chooser; exportRiffTo itself asks nothing.
constexpr int exportFlags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                            | juce::FileBrowserComponent::warnAboutOverwriting
                            | juce::FileBrowserComponent::doNotClearFileNameOnRootChange;

struct MenuItem
{
    const char* key;
    bool systemText; // its text is the key's form for this system's menus
    Resource icon;
};

// The order fixes the menu ids: the item at index n gets id n + 1, and onFileMenuItem switches on
// these numbers. A new or moved item needs the same change there.
const std::array<MenuItem, 7>& getMenuItems()
{
    using namespace Resources;
    static const std::array<MenuItem, 7> items { {
        { "__RiffNew", true, WhiteIconNew_png },
        { "__RiffLoad", true, WhiteIconLoad_png },
        { "__RiffSave", false, WhiteIconSave2_png },
        { "__RiffSaveAs", false, WhiteIconSaveAs_png },
        { "__RiffImportMIDI", false, WhiteIconImport_png },
        { "__RiffExportMIDI", false, WhiteIconExport_png },
        { "__RiffExportAudio", false, WhiteIconExport_png },
    } };
    return items;
}

// Adds the extension and does not replace another one: "take" becomes "take.wav" and "take.v2"
// becomes "take.v2.wav". The comparison ignores case, so "take.WAV" stays.
juce::File withExtension (const juce::File& file, const juce::String& extension)
{
    return file.hasFileExtension (extension) ? file : juce::File (file.getFullPathName() + extension);
}
} // namespace

bool exportRiffTo (QAFileExporter& exporter, const juce::File& chosen, Mode mode)
{
    // A cancelled chooser returns an empty file, and nothing is exported then.
    if (chosen == juce::File())
        return false;

    const auto destination = withExtension (chosen, mode == Mode::midi ? ".mid" : ".wav");
    // The exporter writes to a path of its own choice; the steps below bring the result to the
    // chosen place.
    const juce::File written (exporter.exportToFile (mode));

    if (! written.existsAsFile())
        return false;

    // Has to return before the clean-up below, which would delete the very file that was asked
    // for.
    if (written == destination)
        return true;

    // Copied beside the destination first, then moved over it in one step.
    juce::TemporaryFile beside (destination, juce::TemporaryFile::useHiddenFile);
    // The move runs only after a complete copy, so a failed copy leaves an existing destination
    // untouched. The exporter's own file is removed in either case.
    const auto copied = written.copyFileTo (beside.getFile()) && beside.overwriteTargetFileWithTemporary();
    written.deleteFile();
    return copied;
}

//==============================================================================
RiffFileCommands::RiffFileCommands (Zvr2AudioProcessor& owner,
                                    juce::Component& riffPage,
                                    const bool& isPlaying,
                                    Callbacks pageCallbacks)
    : processor (owner),
      page (riffPage),
      playing (isPlaying),
      callbacks (std::move (pageCallbacks)),
      riffPresets (*owner.getPresets().getPresetManagerOfKind (PresetKind::riff)),
      fileButton (nullptr, Resources::RiffButtonFile_png),
      prevRiffButton (nullptr, Resources::RiffButtonPre_png),
      nextRiffButton (nullptr, Resources::RiffButtonNext_png)
{
    const auto& items = getMenuItems();

    for (size_t index = 0; index < items.size(); ++index)
    {
        const auto& item = items[index];
        // For a systemText item the lookup key gets a suffix, so "__RiffNew" is looked up as
        // "__RiffNewWin".
        const auto text = juce::translate (item.systemText ? juce::String (item.key) + "Win" : juce::String (item.key));
        // At most the top left 52 by 52 pixels are used; a smaller image keeps its size, so the
        // clip never reaches outside it.
        const auto icon = loadImage (item.icon);
        fileMenu.addItem (
            static_cast<int> (index) + 1, text, true, false,
            icon.getClippedImage ({ 0, 0, std::min (52, icon.getWidth()), std::min (52, icon.getHeight()) }));
    }

    // The page's own look draws the menu, as it does the page's other menus: it writes each item in a face that has
    // the item's script, and the items' icons at their size.
    fileMenu.setLookAndFeel (&getSharedLookAndFeelV1());
    fileButton.setExternalMenu (&fileMenu);
    fileButton.setTooltip (juce::translate ("File"));
    fileButton.onMenuResult = [this] (int id) { onFileMenuItem (id); };

    prevRiffButton.setTooltip (juce::translate ("__prevRiff"));
    prevRiffButton.onClick = [this] { loadPreviousRiff(); };
    nextRiffButton.setTooltip (juce::translate ("__nextRiff"));
    nextRiffButton.onClick = [this] { loadNextRiff(); };
}

RiffFileCommands::~RiffFileCommands()
{
    // A pending update would open a chooser on an object that is going away, so it is cancelled
    // first. The choosers follow, as their callbacks hold a plain pointer to this object.
    cancelPendingUpdate();
    importChooser.reset();
    exportChooser.reset();
    saveWindow.reset();
    loadWindow.reset();
}

// Ids are those given in the constructor, 1 to 7. Any other does nothing, such as the 0 that JUCE
// uses for a dismissed menu.
void RiffFileCommands::onFileMenuItem (int id)
{
    switch (id)
    {
        case 1: newRiffWithCheck(); break;
        case 2: showLoadWindow(); break;
        case 3: saveRiff(); break;
        case 4: showSaveRiffWindow(); break;
        case 5: importMidiWithCheck(); break;
        case 6: exportMidi(); break;
        case 7: exportAudio(); break;
        default: break;
    }
}

//==============================================================================
void RiffFileCommands::askBeforeReplacing (DiscardButtons buttons, std::function<void()> replace)
{
    // The replacement is dropped if the page has gone by the time of the answer. The functions
    // passed in capture this object while the check is on the page, so this object has to live as
    // long as the page does.
    askBeforeDiscarding (processor.getPhrasor().getRiff(), &page, buttons,
                         [safePage = juce::Component::SafePointer (&page), replace = std::move (replace)]
                         {
                             if (safePage != nullptr)
                                 replace();
                         });
}

void RiffFileCommands::newRiffWithCheck()
{
    askBeforeReplacing (DiscardButtons::okCancel, [this] { newRiffNow(); });
}

void RiffFileCommands::newRiffNow()
{
    auto& edits = processor.getPhrasor().getEditController();
    // Opens a named undo step before the riff is replaced, so that the replacement does not join
    // the edit before it.
    edits.beginNewTransaction (RiffStep::newRiff);
    // The callback captures the processor and not this object, so it does not depend on these
    // commands still existing.
    edits.newRiff ([&processor = processor]
                   { processor.getController().postCommand (UiCommand::riffSettingsChanged); });

    // An empty riff has nothing to lose: another can take its place without a question, until it is edited. Its undo
    // still brings the riff before it back.
    processor.getPhrasor().getRiff().markSaved();
}

void RiffFileCommands::showLoadWindow()
{
    // Built on first use and then kept; later calls show the same window with its list read
    // afresh.
    if (loadWindow == nullptr)
        loadWindow = std::make_unique<QARiffLoadWindowV1> (this, processor);

    loadWindow->showWithFreshList();
}

void RiffFileCommands::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The load window was given this object as its listener too, so the source is compared and
    // messages from anything but the save window are ignored.
    if (saveWindow != nullptr && source == saveWindow.get())
        onSaveWindowClosed();
}

//==============================================================================
void RiffFileCommands::saveRiff()
{
    auto& phrasor = processor.getPhrasor();
    const auto& riff = phrasor.getRiff();
    const auto file = riff.getFile();

    // Only the riff's own file is replaced without a question; a name alone may belong to an unrelated riff.
    if (riff.ownFile != file || ! file.existsAsFile())
    {
        // A riff without a file of its own, or whose file has since been moved or deleted, is
        // saved as with "save as".
        showSaveRiffWindow();
        return;
    }

    // A failed write returns before onRiffSaved, so the riff is not marked as saved and its
    // changes still count as unsaved.
    if (! phrasor.saveRiffFile())
    {
        showSaveFailure();
        return;
    }

    onRiffSaved();
}

void RiffFileCommands::showSaveFailure()
{
    showFailure (makeSaveFailedOptions (&page, processor.getPhrasor().getRiff().getFile()));
}

void RiffFileCommands::showSaveRiffWindow()
{
    // The window reads the riff's name, category and type in its constructor, so each call builds
    // a new one. The reset first makes sure that the old window is gone before the new one is
    // created.
    saveWindow.reset();
    saveWindow = std::make_unique<QARiffSaveWindowV1> (processor, processor.getPhrasor().getRiff());
    saveWindow->addChangeListener (this);
    saveWindow->showOnDesktop();
    saveWindow->setAlwaysOnTop (true);
    // Focus can only be taken by a component that is on screen, so this follows showOnDesktop.
    saveWindow->grabKeyboardFocus();
}

void RiffFileCommands::onRiffSaved()
{
    // Marked before the callback, so that whatever redraws the title already finds the riff saved.
    processor.getPhrasor().getRiff().markSaved();

    if (callbacks.titleChanged != nullptr)
        callbacks.titleChanged();
}

//==============================================================================
void RiffFileCommands::importMidiWithCheck()
{
    // The chooser opens from a later message, after the callback of the question has returned.
    // Several triggers before that message still open just one chooser.
    askBeforeReplacing (DiscardButtons::okCancel, [this] { triggerAsyncUpdate(); });
}

void RiffFileCommands::handleAsyncUpdate()
{
    showImportChooser();
}

void RiffFileCommands::showImportChooser()
{
    // Kept as a member because an asynchronous chooser must outlive this call; destroying it would
    // close it.
    importChooser = std::make_unique<juce::FileChooser> ("Import Midi", juce::File(), "*.mid;*.midi");
    importChooser->launchAsync (importFlags,
                                [this] (const juce::FileChooser& chooser) { onImportChosen (chooser.getResult()); });
}

void RiffFileCommands::onImportChosen (const juce::File& file)
{
    // The flag is a reference and is read when the file arrives: playback may have started while
    // the chooser was open, and the import is then dropped. An empty file means that the chooser
    // was cancelled.
    if (file == juce::File() || playing)
        return;

    importMidiFileNow (processor.getPhrasor(), {}, file.getFullPathName());
}

void RiffFileCommands::confirmDiscardChanges (std::function<void()> completion, const juce::String& midiPath)
{
    // The namespace is needed, because the member of the same name hides the free function here.
    zevrin::confirmDiscardChanges (processor.getPhrasor(), &page, std::move (completion), midiPath);
}

//==============================================================================
void RiffFileCommands::showExportChooser (Mode mode)
{
    const auto isMidi = mode == Mode::midi;
    exportChooser = std::make_unique<juce::FileChooser> (
        isMidi ? "Export Midi" : "Export Audio", juce::File::getSpecialLocation (juce::File::userDocumentsDirectory),
        isMidi ? "*.mid" : "*.wav");
    // The mode is copied into the callback, since the chooser answers after this method has
    // returned.
    exportChooser->launchAsync (exportFlags, [this, mode] (const juce::FileChooser& chooser)
                                { onExportChosen (chooser.getResult(), mode); });
}

void RiffFileCommands::onExportChosen (const juce::File& destination, Mode mode)
{
    // The phrasor serves as the exporter, so the export is of the riff as it is when the chooser
    // closes.
    exportRiffTo (processor.getPhrasor(), destination, mode);
}

//==============================================================================
void RiffFileCommands::stepThroughRiffs (bool forwards)
{
    const auto& entries = riffPresets.getEntries();
    // Steps from the preset list's current entry. A negative result is taken as no riff to go to.
    const auto index = wrapStep (riffPresets.getCurrentIndex(), static_cast<int> (entries.size()), forwards);

    if (index < 0)
        return;

    if (const auto path = entries[static_cast<size_t> (index)].file.getFullPathName(); path.isNotEmpty())
        loadRiffFileWithCheck (path);
}

void RiffFileCommands::loadRiffFileWithCheck (const juce::String& path)
{
    // The path is copied, as the caller's string may be gone when the question is answered.
    askBeforeReplacing (DiscardButtons::yesNo, [this, path] { loadRiffFileNow (path); });
}

void RiffFileCommands::loadRiffFileNow (const juce::String& path)
{
    const auto file = fileFromStoredPath (path);
    // The completion runs only after the file has loaded. If it does not parse, the current
    // preset, from which the next step counts, stays where it was.
    loadRiffFile (processor, file, [this, file] { riffPresets.setCurrentPreset (file, true); });
}

} // namespace zevrin
