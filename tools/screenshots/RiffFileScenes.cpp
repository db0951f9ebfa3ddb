/*
 * Fills a scoped user folder with six saved riffs, starts a new riff with an undo history, then
 * opens the editor on it and saves five pictures. One phrasor is shared throughout: first it is
 * the source of the saved files, then it holds the riff on show. View settings and the current
 * page are written before the editor is created, so the riff page can be found straight
 * afterwards.
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "support/Gestures.h"
#include "ui/riff/DenseRiff.h"
#include "ui/riff/page/RiffPageFactory.h"

namespace zevrin
{

/** The riff page with its right pane on each of its pages, after a few edits and a dice bar, and the riff browser and
    save window over a folder of saved riffs.
*/
void shootRiffFiles (const Camera& camera)
{
    // Declared first so that it is destroyed last, after the editor and the processor that use
    // these folders.
    const ScopedUserFolders folders;
    const auto libraryFolder = TestLibraries { .groups = { 95, 96, 97 }, .roots = { 45, 52, 57 } }.install (folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({},
                       [] (Zvr2AudioProcessor& owner) -> std::unique_ptr<juce::AudioProcessorEditor>
                       { return std::make_unique<Zvr2AudioProcessorEditor> (owner, getPagesWithRiff()); });
    auto& processor = host.processor;
    auto& phrasor = processor.getPhrasor();
    auto& riffs = *processor.getPresets().getPresetManagerOfKind (PresetKind::riff);

    // A folder of riffs to browse, of every type.
    const std::array<std::tuple<const char*, int, float, int>, 6> saved { {
        { "Walking in G", 0, 96.0f, 4 },
        { "Drum Fill", 1, 120.0f, 2 },
        { "Octave Pump", 0, 128.0f, 8 },
        { "Turnaround", 1, 110.0f, 2 },
        { "Arpeggio", 2, 140.0f, 4 },
        { "Strummed Chords", 3, 90.0f, 4 },
    } };

    for (const auto& [name, type, tempo, bars] : saved)
    {
        writeGroove (phrasor, bars);
        phrasor.setTempo (tempo, true);
        // The phrasor's groove and tempo must be set before this call. The argument type + 3 runs
        // from 3 for type 0 to 6 for type 3.
        riffs.saveRiffPreset (riffs.getRootDirectory().getChildFile (juce::String (name) + ".ruvex"), "Ann", type + 3,
                              type);
    }

    auto& edits = phrasor.getEditController();
    edits.beginNewTransaction ("New Riff");
    edits.newRiff();
    writeGroove (phrasor, 8);
    phrasor.getRiff().name = "Funk in E";

    auto& settings = processor.getParameterList().getSettings();
    settings.riffStringView = true;
    settings.riffTopPanelVisible = false;
    settings.riffRightPanelVisible = true;
    processor.getParameterList().editorMemory.currentPage = "riff";

    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    auto* page = findRiffPanel (processor);

    if (page == nullptr)
        return;

    auto& viewer = page->getRiffViewer();
    page->refreshControls();

    // A few named steps, two of them undone.
    for (const auto* step : { "Transpose Notes", "Humanize Positions", "Dice Generation", "Time-Stretch" })
    {
        // A transaction for each step lets it be undone by itself. The names are only labels:
        // every step makes the same insert call.
        edits.beginNewTransaction (step);
        edits.insertNoteOnString (3, 5, 4 * ticksPerWhole + 240);
    }

    edits.undo();
    edits.undo();
    deliverMessages();
    // Messages are delivered on both sides of this wait: before it for what the edits queued,
    // after it for what the time bar queued while it worked.
    viewer.getTimeBar().waitUntilIdle (5000);
    deliverMessages();

    auto& pane = *viewer.getRightPane();
    // Must follow the order of the pane's page buttons, as one index picks both: button 1 is saved
    // as riff-midi-tools.
    const std::array names { "riff-history", "riff-midi-tools", "riff-options" };

    for (int index = 0; index < 3; ++index)
    {
        pane.getPageButton (index).triggerClick();
        deliverMessages();
        camera.save (names[static_cast<size_t> (index)], *editor);
    }

    auto& files = page->getFileCommands();
    files.showLoadWindow();
    camera.save ("riff-browser", *files.getLoadWindow());
    files.getLoadWindow()->setVisible (false);

    page->showSaveRiffWindow();
    camera.save ("riff-save", *files.getSaveWindow());
}

} // namespace zevrin
