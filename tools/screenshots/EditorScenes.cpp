/*
 * Pictures the editor's main page with several sets of keys and keyboard skins, then during a load
 * and after its samples are gone. One editor stays open throughout, so each scene starts from the
 * state the last one left, and the order matters: the library is deleted after the scenes that
 * play it.
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"

namespace zevrin
{

void shootEditor (const Camera& camera)
{
    // A few sine waves are library enough to move the meter.
    const ScopedUserFolders folders;
    const auto libraryFolder = TestLibraries { .groups = { 95, 96, 97 }, .roots = { 45, 52, 57 } }.install (folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({}, createStandardEditor);
    auto& processor = host.processor;

    // The top bar names the sound that is playing.
    auto& presets = processor.getPresets().getGlobal();
    presets.saveGlobalPreset (presets.getRootDirectory().getChildFile ("Round Wound.zvrstate"), { .category = "Funk" });
    processor.getParameterList().clearModifiedState();

    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    // Releases the previous scene's notes and renders a little before pressing new keys, so that
    // chords do not pile up. The refresh then passes the new state to the editor before the
    // picture.
    const auto shoot = [&] (const juce::String& name, std::initializer_list<int> keys, int keyboardSkin)
    {
        processor.getParameterList().getSettings().keyboardSkin = keyboardSkin;
        processor.getController().postCommand (UiCommand::keyboardSkinChanged);
        host.send (juce::MidiMessage::allNotesOff (1));
        host.render (0.1);

        for (const auto key : keys)
            host.keyDown (key);

        host.render (0.3);
        processor.getController().periodicRefresh();
        camera.save (name, *editor);
    };

    processor.getControlModule().setHandPosition (5);
    shoot ("main-page", { 45, 52, 57 }, 2);

    host.set (Param::capo, 3.0f);
    shoot ("main-page-capo", { 42, Key::forceString + 1 }, 0);

    // Undoes the capo of the previous scene, which would otherwise carry over.
    host.set (Param::capo, 0.0f);
    shoot ("main-page-harmonics", { Key::naturalHarmonic, 52 }, 1);

    // Goes before reload(), so that the load finds no samples.
    libraryFolder.deleteRecursively();

    {
        // The load cannot end while the host's callback is under way.
        const juce::ScopedLock callback (processor.getCallbackLock());
        processor.getLoader().reload();
        camera.save ("main-page-loading", *editor);
    }

    // Waits outside the block above: with the callback lock still held, the load could not end.
    processor.getLoader().waitUntilLoaded();
    shoot ("main-page-without-samples", { Key::sustain }, 2);
}

} // namespace zevrin
