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
    auto& pluginEditor = static_cast<Zvr2AudioProcessorEditor&> (*editor);

    // Opening it as the user does: through the tab.
    auto* tab = &findAll<TopBar> (pluginEditor).at (0)->getWindowTab (TopBar::WindowTab::settings);
    tab->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (400);

    auto& panel = *pluginEditor.getSettingsPanel();
    constexpr const char* names[] { "system", "midi", "sample", "display", "about" };

    for (int page = 0; page < 5; ++page)
    {
        panel.getTab (static_cast<QASettingsPanelV1::PageIndex> (page)).triggerClick();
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
