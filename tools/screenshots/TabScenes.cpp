/*
 * Pictures the tab page before a song is opened, with one open, and during playback. Rendering
 * moves the processor on and deliverUpdates passes the result to the interface, so both come
 * before a picture that depends on them.
 */
#include "Scenes.h"
#include "instrument/ProcessorRig.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"
#include "ui/pages/tab/QATabPanelV1.h"

namespace zevrin
{

void shootTabPage (const Camera& camera)
{
    const ScopedUserFolders folders;
    TestLibraries { .groups = { 95, 96, 97 }, .roots = { 45, 52, 57 } }.install (folders);

    ProcessorRig host ({}, createStandardEditor);
    auto& processor = host.processor;
    const std::unique_ptr<juce::AudioProcessorEditor> created (processor.createEditorIfNeeded());
    auto& editor = dynamic_cast<Zvr2AudioProcessorEditor&> (*created);

    // Captures the panel's parent rather than the whole editor.
    camera.save ("tab-page-empty",
                 *dynamic_cast<QATabPanelV1*> (editor.switchToPage (PageId::tab))->getParentComponent());

    // Any song may be shown in place of the welcome tab.
    const auto song = juce::SystemStats::getEnvironmentVariable ("ZVR_TAB_SONG", ZEVRIN_WELCOME_TAB);
    auto& page = *dynamic_cast<QATabPanelV1*> (editor.switchToPage (PageId::tab));
    page.openChosenFile (juce::File (song));
    host.render (0.1);
    processor.getController().deliverUpdates();
    camera.save ("tab-page", editor);

    // A few beats in, with the playing beat lit.
    host.set (Param::tabPlay, Param::on);
    host.render (1.6);
    // Without this the picture could still show the state from before the render.
    processor.getController().deliverUpdates();
    camera.save ("tab-page-playing", editor);
    host.set (Param::tabPlay, Param::off);
}

} // namespace zevrin
