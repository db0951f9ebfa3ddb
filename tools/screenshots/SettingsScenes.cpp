/*
 * Takes pictures of the settings panel and of the sample editor, each scene with its own user
 * folders, test libraries and processor. Both wait for the loader before creating the editor, then
 * open their window by clicking its tab in the top bar. The message loop has to run after such a
 * click, so that work the click leaves queued or on timers is done before the window is used.
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "support/Gestures.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"

namespace zevrin
{

void shootSettings (const Camera& camera)
{
    const ScopedUserFolders folders;
    TestLibraries { .groups = { 95, 96, 97 }, .roots = { 45, 52, 57 } }.install (folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({}, createStandardEditor);
    auto& processor = host.processor;
    processor.getLoader().waitUntilLoaded();
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    // The cast is unchecked and relies on createStandardEditor making this editor type.
    auto& pluginEditor = static_cast<Zvr2AudioProcessorEditor&> (*editor);

    // Opening it as the user does: through the tab.
    auto* tab = &findAll<TopBar> (pluginEditor).at (0)->getWindowTab (TopBar::WindowTab::settings);
    tab->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (400);

    auto& panel = *pluginEditor.getSettingsPanel();
    // In the order of PageIndex, since the loop number is cast to that type: page 1 is saved as
    // settings-midi.
    constexpr const char* names[] { "system", "midi", "sample", "display", "about" };

    for (int page = 0; page < 5; ++page)
    {
        panel.getTab (static_cast<QASettingsPanelV1::PageIndex> (page)).triggerClick();
        // Key 45, one of the installed roots, is held while the picture is taken. It is released
        // afterwards, and the longer render gives the note time to fade before the next page.
        host.keyDown (45);
        host.render (0.05);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (600);
        camera.save (juce::String ("settings-") + names[page], panel);
        host.keyUp (45);
        host.render (0.5);
    }

    tab->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (400);
}

} // namespace zevrin

namespace zevrin
{

void shootSampleEditor (const Camera& camera)
{
    const ScopedUserFolders folders;
    TestLibraries { .groups = { 98, 97, 96, 93, 92, 77, 74 }, .roots = { 35, 40, 45, 47, 50, 52, 55, 57 } }.install (
        folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({}, createStandardEditor);
    auto& processor = host.processor;
    processor.getLoader().waitUntilLoaded();
    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    auto& pluginEditor = static_cast<Zvr2AudioProcessorEditor&> (*editor);

    auto& tab = findAll<TopBar> (pluginEditor).at (0)->getWindowTab (TopBar::WindowTab::sampleEditor);
    tab.triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (200);

    auto& window = *pluginEditor.getSampleEditorWindow();
    auto& table = window.getEditor();

    // A few rows retuned and selected together, as after a drag.
    for (int row = 0; row < 3; ++row)
    {
        // The row picks its value, so rows 0, 1 and 2 get 12, -7 and 30.
        table.setSampleValue (std::array { 12, -7, 30 }[static_cast<size_t> (row)], row, QASampleEditor::tuneColumn);
        // Only row 0 clears the earlier selection; rows 1 and 2 are added to it, which leaves all
        // three selected.
        table.getTable().selectRow (row, true, row == 0);
    }

    table.setSampleValue (1.3, 1, QASampleEditor::gainColumn);
    // Cleared before updateTuneName, so that the tune bar is refreshed with the tuning marked as
    // unsaved.
    processor.getParameterList().editorMemory.tuneSaved = false;
    table.getTuneBar().updateTuneName();
    table.getTable().updateContent();
    camera.save ("sample-editor", window);

    // The false asks for a backwards sort on column 2.
    table.getTable().getHeader().setSortColumnId (2, false);
    // Sent synchronously, so the filter's listeners have run before the picture is taken.
    table.getStringFilter().setSelectedId (5, juce::sendNotificationSync);
    camera.save ("sample-editor-string-4", window);

    // The sort and the filter stay in place, so this is the same table in less room.
    window.setSize (600, 420);
    camera.save ("sample-editor-small", window);

    processor.getParameterList().editorMemory.tuneSaved = true;
}

} // namespace zevrin
