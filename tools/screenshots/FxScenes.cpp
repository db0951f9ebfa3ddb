/*
 * Pictures four pages of the effects rack, first with OpenGL and then without, which gives eight
 * files with names such as fx-echo-gl and fx-echo-software. Each renderer gets its own host and
 * editor, built after the setting is written. For each effect the page button is clicked, notes
 * are played and time passes so that the displays have something to show. With OpenGL, the
 * finished picture is put together from three layers by captureWithOpenGL().
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"
#include "ui/pages/fx/QAFXPanelV1.h"

namespace zevrin
{

namespace
{
/** What the window shows: the editor painted in software, with what OpenGL drew of the rack and the rack's controls
    over that.
*/
juce::Image captureWithOpenGL (const Camera& camera, juce::Component& editor, FXPanelWrapped& page)
{
    auto& panel = page.getPanel();
    // Asks for a frame and gets a future for it, so the wait below can be given up.
    auto frame = panel.captureNextFrame();

    // Tries up to 300 times with 10 ms of message loop between, about three seconds in all.
    // Blocking on the future instead would stop the messages of this thread while the frame is
    // pending.
    for (int wait = 0; wait < 300 && frame.wait_for (std::chrono::milliseconds (0)) != std::future_status::ready;
         ++wait)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    auto picture = camera.capture (editor);

    // If no frame came in time, the editor painted in software is returned alone, since get()
    // would block.
    if (frame.wait_for (std::chrono::milliseconds (0)) != std::future_status::ready)
        return picture;

    const auto scale = camera.getScale();
    // The page's bounds are relative to its parent, so they fit the picture only because the page
    // is a direct child of the editor. They are scaled like the picture: at scale 2, a page at y =
    // 60 lands at 120.
    const auto area = page.getBoundsInParent().toFloat() * scale;
    juce::Graphics g (picture);
    g.drawImage (frame.get(), area);
    // Drawn after the frame, which would otherwise cover the controls.
    g.drawImage (panel.createComponentSnapshot (panel.getLocalBounds(), true, scale), area);
    return picture;
}
} // namespace

void shootEffects (const Camera& camera)
{
    const ScopedUserFolders folders;
    const auto libraryFolder =
        TestLibraries { .groups = { 95, 96, 97 }, .roots = { 40, 45, 52, 57 } }.install (folders);

    for (const auto useOpenGL : { true, false })
    {
        // Written on each pass before the host and editor are built, so that they start with this
        // pass's renderer.
        folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" },
                                       { "GLEnabled", useOpenGL ? "true" : "false" } });

        ProcessorRig host ({}, createStandardEditor);
        auto& processor = host.processor;
        processor.getParameterList().editorMemory.currentPage = "fx";

        // Adding 1 or 2 to a parameter reaches the same setting of a further band or tap:
        // eqFrequency, eqFrequency + 1 and eqFrequency + 2 are set to 800, 60 and 5000.
        for (const auto& [index, value] :
             std::initializer_list<std::pair<int, float>> { { Param::fxRunning, 1.0f },
                                                            { Param::eqToggle, 1.0f },
                                                            { Param::eqFilterType + 1, 0.0f },
                                                            { Param::eqFrequency + 1, 60.0f },
                                                            { Param::eqActivated + 1, 1.0f },
                                                            { Param::eqEnabled + 1, 1.0f },
                                                            { Param::eqGain, 4.5f },
                                                            { Param::eqQ, 1.4f },
                                                            { Param::eqFrequency, 800.0f },
                                                            { Param::eqFilterType + 2, 3.0f },
                                                            { Param::eqFrequency + 2, 5000.0f },
                                                            { Param::eqGain + 2, -4.0f },
                                                            { Param::eqActivated + 2, 1.0f },
                                                            { Param::eqEnabled + 2, 1.0f },
                                                            { Param::reverbType, 3.0f },
                                                            { Param::reverbPreDelay, 140.0f },
                                                            { Param::compToggle, 1.0f },
                                                            { Param::compThreshold, -32.0f },
                                                            { Param::compRatio, 3.5f },
                                                            { Param::compSoftKnee, 1.0f },
                                                            { Param::echoToggle, 1.0f },
                                                            { Param::echoSend, 0.0f },
                                                            { Param::tapSlaps, 2.0f },
                                                            { Param::tapPan + 1, 70.0f },
                                                            { Param::tapSlaps + 2, 6.0f },
                                                            { Param::tapPan + 2, -20.0f },
                                                            { Param::tapEnabled + 2, 1.0f },
                                                            { Param::tapActivated + 2, 1.0f } })
            host.set (index, value);

        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        editor->setVisible (true);
        // Gives the editor a native window, which a JUCE OpenGL context needs before it can draw.
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);

        FXPanelWrapped* found = nullptr;
        for (auto* child : editor->getChildren())
            if (auto* fx = dynamic_cast<FXPanelWrapped*> (child))
                found = fx;

        // fail() throws, so the dereference below is not reached with a null pointer; main() turns
        // the failure into an exit status.
        if (found == nullptr)
            juce::ConsoleApplication::fail ("The editor did not open on the effects rack");

        auto& page = *found;
        const auto suffix = useOpenGL ? "-gl" : "-software";

        using Effect = QAFxModuleV1::Page;
        const std::pair<Effect, const char*> effects[] { { Effect::compressor, "fx-comp" },
                                                         { Effect::equaliser, "fx-eq" },
                                                         { Effect::echo, "fx-echo" },
                                                         { Effect::reverb, "fx-reverb" } };

        for (const auto& [effect, scene] : effects)
        {
            // triggerClick() posts the click instead of carrying it out at once, so the page
            // changes only while the message loop below runs.
            page.getPanel().getPageButton (effect).triggerClick();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (500);

            for (const auto key : { 40, 52 })
                host.keyDown (key);

            // The echo's sends need time to come round.
            for (int block = 0, blocks = effect == Effect::echo ? 90 : 30; block < blocks; ++block)
            {
                // Alternates short stretches of sound with a refresh and time for messages, so
                // that the displays follow along. The echo gets 90 * 0.02 = 1.8 of sound and the
                // other effects 30 * 0.02 = 0.6.
                host.render (0.02);
                processor.getController().periodicRefresh();
                juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
            }

            const auto name = juce::String (scene) + suffix;
            camera.save (name, useOpenGL ? captureWithOpenGL (camera, *editor, page) : camera.capture (*editor));
        }
    }
}

} // namespace zevrin
