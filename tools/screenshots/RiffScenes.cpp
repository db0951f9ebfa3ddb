/*
 * Opens the editor on a sixteen-bar groove and takes the riff page through a chain of views: the
 * string view, the whole riff zoomed out, the piano roll and the chord selector. One editor serves
 * them all, so zoom, selection, colours and view mode carry over from one picture to the next, and
 * each stage sets again whatever the stage before it changed.
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "ui/riff/DenseRiff.h"
#include "ui/riff/page/RiffPageFactory.h"

namespace zevrin
{

void shootRiffPage (const Camera& camera)
{
    const ScopedUserFolders folders;
    const auto libraryFolder = TestLibraries { .groups = { 95, 96, 97 }, .roots = { 45, 52, 57 } }.install (folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({},
                       [] (Zvr2AudioProcessor& owner) -> std::unique_ptr<juce::AudioProcessorEditor>
                       { return std::make_unique<Zvr2AudioProcessorEditor> (owner, getPagesWithRiff()); });
    auto& processor = host.processor;
    auto& phrasor = processor.getPhrasor();
    writeGroove (phrasor, 16);
    phrasor.getRiff().name = "Funk in E";

    auto& settings = processor.getParameterList().getSettings();
    settings.riffStringView = true;
    processor.getParameterList().editorMemory.currentPage = "riff";

    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    auto* page = findRiffPanel (processor);

    // Without a riff page the scene ends here and saves no pictures.
    if (page == nullptr)
        return;

    auto& viewer = page->getRiffViewer();
    auto& selection = viewer.getSelection();
    // Bars count from tick 0, so the third bar starts at 2 * ticksPerWhole and ends at 3 *
    // ticksPerWhole.
    const auto& bar3 =
        phrasor.getRiff().getStringTrack (2).getNotesInRange ({ 2 * ticksPerWhole, 3 * ticksPerWhole }, true);
    selection.addNotes (bar3);
    // The viewer and the phrasor each take a loop range of their own, so both are given the second
    // bar. The head then goes 720 ticks into that bar.
    viewer.setLoopRange ({ ticksPerWhole, 2 * ticksPerWhole });
    phrasor.setLoopRange ({ ticksPerWhole, 2 * ticksPerWhole });
    phrasor.setLoopEnabled (true);
    viewer.getHead().setPosition (ticksPerWhole + 720, true);
    page->refreshControls();
    // Selected again after the refresh, so that the picture shows these notes whatever the refresh
    // did to the selection.
    selection.addNotes (bar3);
    viewer.repaintNoteViews();

    // Dark comes first, so the loop ends in light mode and the next stage has to turn dark mode on
    // again.
    for (const auto isDark : { true, false })
    {
        viewer.setDarkMode (isDark);
        camera.save (isDark ? "riff-page" : "riff-page-light", *editor);
    }

    // The whole riff at once: the densest the grid gets.
    auto& axis = viewer.getContext().axis;
    axis.setZoom (axis.minZoom);
    viewer.getCurrentMap().refreshAfterZoom();
    viewer.setDarkMode (true);
    camera.save ("riff-page-whole", *editor);

    // The same riff on the piano roll, with each string's path through its notes.
    axis.setZoom (1.0f);
    // Set before the view mode changes, so the piano roll already has it when it comes up.
    settings.riffConnectNotesOfSameString = true;
    viewer.setViewMode (true);
    viewer.getPianoRoll().setDisplayFlag (true);
    selection.addNotes (bar3);
    viewer.repaintNoteViews();

    for (const auto isDark : { true, false })
    {
        viewer.setDarkMode (isDark);
        camera.save (isDark ? "riff-piano-roll" : "riff-piano-roll-light", *editor);
    }

    // A chord lane over the groove, and the selector open on its second block.
    if (phrasor.getRiff().getChordBlocks().empty())
    {
        auto& edits = phrasor.getEditController();
        constexpr std::array<std::pair<int, int>, 4> chords { { { 4, 1 }, { 9, 0 }, { 2, 0 }, { 4, 1 } } };

        for (size_t i = 0; i < chords.size(); ++i)
        {
            const auto begin = static_cast<int> (i) * ticksPerWhole;
            // The pair is passed in reverse, second value first: { 9, 0 } goes in as 0, 9. Each
            // block lasts one whole note, so block 1 runs from ticksPerWhole to 2 * ticksPerWhole.
            edits.addChordBlock (
                phrasor.createChordBlock (chords[i].second, chords[i].first, { begin, begin + ticksPerWhole }));
        }
    }

    viewer.setDarkMode (true);
    viewer.getChordLane().repaint();
    viewer.openChordSelector (phrasor.getRiff().getChordBlocks()[1]);
    camera.save ("riff-chord-selector", *editor);
}

} // namespace zevrin
