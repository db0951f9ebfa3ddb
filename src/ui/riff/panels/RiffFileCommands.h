#pragma once

#include "instrument/Zvr2AudioProcessor.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/buttons/PopUpButtons.h"
#include "ui/pages/common/RiffImport.h"
#include "ui/riff/panels/RiffBrowser.h"

namespace zevrin
{

/** Writes the riff through the exporter and puts the result at the destination, with the mode's extension added when
    the name lacks it. An existing destination is replaced only once the new file is complete beside it, so a failure
    leaves it as it was. The exporter's temporary file goes in any case. Message thread.
*/
bool exportRiffTo (QAFileExporter&, const juce::File& destination, QAFileExporter::Mode);

/** The riff page's file commands: a new riff, the browser, save and save-as, MIDI import, MIDI and audio export, the
    previous and next riff of the riff folders, and loading by path. Whatever would throw unsaved changes away asks
    first. It owns the file button with its menu, the previous and next buttons, the browser window and the save window.

    Dialogs are asynchronous: a command ends when its dialog opens. Their answers find the sequencer through the
    processor, so that they still reach the riff after the page is gone. Message thread.
*/
class RiffFileCommands final : public juce::ChangeListener, private juce::AsyncUpdater
{
public:
    struct Callbacks
    {
        std::function<void()> titleChanged;
    };

    RiffFileCommands (Zvr2AudioProcessor&, juce::Component& page, const bool& playing, Callbacks);
    ~RiffFileCommands() override;

    /** The menu's items by id, from 1: new, load, save, save as, import MIDI, export MIDI, export audio. */
    void onFileMenuItem (int id);

    void newRiffWithCheck();
    void newRiffNow();
    void showLoadWindow();

    /** Rewrites the file that the riff was read from or saved to; any other riff opens the save window. */
    void saveRiff();
    void showSaveRiffWindow();

    void importMidiWithCheck();
    void showImportChooser();
    void onImportChosen (const juce::File&);

    void exportMidi() { showExportChooser (QAFileExporter::Mode::midi); }
    void exportAudio() { showExportChooser (QAFileExporter::Mode::wav); }

    void loadPreviousRiff() { stepThroughRiffs (false); }
    void loadNextRiff() { stepThroughRiffs (true); }

    void loadRiffFileWithCheck (const juce::String& path);
    void loadRiffFileNow (const juce::String& path);

    /** The tab page's track as the new riff; see the free function. */
    void confirmDiscardChanges (std::function<void()> completion, const juce::String& midiPath);

    QAPopUpClickButtonV1& getFileButton() noexcept { return fileButton; }
    FXClickButton& getPreviousButton() noexcept { return prevRiffButton; }
    FXClickButton& getNextButton() noexcept { return nextRiffButton; }
    juce::PopupMenu& getFileMenu() noexcept { return fileMenu; }

    /** Null until first shown. */
    QARiffLoadWindowV1* getLoadWindow() noexcept { return loadWindow.get(); }
    QARiffSaveWindowV1* getSaveWindow() noexcept { return saveWindow.get(); }
    juce::FileChooser* getImportChooser() noexcept { return importChooser.get(); }
    juce::FileChooser* getExportChooser() noexcept { return exportChooser.get(); }

private:
    /** Asks before an unsaved riff is replaced; then, if the page is still there, replaces it as asked. */
    void askBeforeReplacing (DiscardButtons, std::function<void()> replace);

    void handleAsyncUpdate() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void onRiffSaved();
    void onSaveWindowClosed() { onRiffSaved(); }
    void showExportChooser (QAFileExporter::Mode);
    void onExportChosen (const juce::File&, QAFileExporter::Mode);
    void stepThroughRiffs (bool forwards);
    void showSaveFailure();

    Zvr2AudioProcessor& processor;
    juce::Component& page;
    const bool& playing;
    const Callbacks callbacks;
    QAPresetManager& riffPresets;

    juce::PopupMenu fileMenu;
    QAPopUpClickButtonV1 fileButton;
    FXClickButton prevRiffButton, nextRiffButton;

    std::unique_ptr<QARiffLoadWindowV1> loadWindow;
    std::unique_ptr<QARiffSaveWindowV1> saveWindow;
    std::unique_ptr<juce::FileChooser> importChooser, exportChooser;

    JUCE_DECLARE_NON_COPYABLE (RiffFileCommands)
};

} // namespace zevrin
