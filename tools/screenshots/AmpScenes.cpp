/*
 * Pictures the amplifier page of the editor: three amp heads, then four cabinets, and last the amp
 * switched off. One host and processor last through all the scenes, while the editor is built anew
 * for each picture. The parameters and editorMemory set beforehand therefore carry over from scene
 * to scene until something sets them back.
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "core/params/ParameterText.h"
#include "instrument/ProcessorRig.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"

namespace zevrin
{

void shootAmp (const Camera& camera)
{
    const ScopedUserFolders folders;
    const auto libraryFolder = TestLibraries { .groups = { 95, 96, 97 }, .roots = { 40, 45, 52 } }.install (folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({ .isDry = false }, createStandardEditor);
    auto& processor = host.processor;
    auto& memory = processor.getParameterList().editorMemory;
    memory.currentPage = "amp";

    const auto shoot = [&] (const juce::String& name)
    {
        // Lives for one picture and is destroyed on return, before the next scene changes the
        // parameters.
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        host.send (juce::MidiMessage::allNotesOff (1));
        host.render (0.1);

        host.keyDown (40, 45);

        // The meters show what the last few blocks measured.
        for (int block = 0; block < 6; ++block)
        {
            host.render (0.05);
            processor.getController().periodicRefresh();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (60);
        }

        camera.save (name, *editor);
    };

    for (int head = 0; head < 3; ++head)
    {
        host.set (Param::ampType, static_cast<float> (head));
        shoot ("amp-head-" + juce::String (ampModelNames[head]).toLowerCase());
    }

    host.set (Param::ampType, 2.0f);
    host.set (Param::cabMic2Mute, Param::off);
    memory.ampPageView = 1;

    for (int cabinet = 0; cabinet < 4; ++cabinet)
    {
        host.set (Param::cabType, static_cast<float> (cabinet));
        host.set (Param::cabMic1Type, static_cast<float> (cabinet));
        // Keeps the second microphone two types away from the first, so that the two differ for
        // all four cabinets: cabinet 3 gets types 3 and (3 + 2) % 4 = 1.
        host.set (Param::cabMic2Type, static_cast<float> ((cabinet + 2) % 4));
        shoot (juce::String ("amp-cabinet-") + cabinetNames[cabinet]);
    }

    memory.ampPageView = 0;
    host.set (Param::ampType, 0.0f);
    host.set (Param::ampEnabled, Param::off);
    shoot ("amp-head-vintage15-off");
}

} // namespace zevrin
