#pragma once

#include "presets/PresetEntry.h"
#include "ui/controls/Alerts.h"
#include "ui/pages/EditorRig.h"
#include "ui/presets/GlobalPresetComponent.h"

namespace zevrin
{

/** The editor open on a real instrument, with a few global presets of its own saved in the presets folder. */
class PresetScreenRig : public EditorRig
{
protected:
    QAPresetManager& global = processor.getPresets().getGlobal();
    const juce::File presetsFolder = global.getRootDirectory();

    GlobalPresetComponent& getBar() { return find<GlobalPresetComponent>(); }
    juce::String getBarText() { return getBar().getMenuButton().getButtonText(); }

    /** Where a button of the global bar is, in the editor. */
    Point centreOf (juce::Component& component)
    {
        return editor->getLocalArea (&component, component.getLocalBounds()).getCentre();
    }

    /** Saves the instrument as it is under each name, one master volume apart, the last one current. */
    std::vector<juce::File> savePresets (std::initializer_list<const char*> names, const juce::File& folder = {})
    {
        std::vector<juce::File> files;
        auto volume = 0.5f;

        for (const auto* name : names)
        {
            host.set (Param::masterVolume, volume);
            volume += 0.25f;
            const auto file =
                (folder == juce::File() ? presetsFolder : folder).getChildFile (juce::String (name) + ".zvrstate");
            EXPECT_TRUE (global.saveGlobalPreset (file, { .author = "Ann", .category = "Funk" }));
            files.push_back (file);
        }

        processor.getParameterList().clearModifiedState();
        settle();
        return files;
    }

    /** Every preset file below the folder with its contents. */
    std::map<juce::String, juce::String> readPresets() const
    {
        std::map<juce::String, juce::String> disk;

        for (const auto& file : presetsFolder.findChildFiles (juce::File::findFiles, true))
            disk[file.getRelativePathFrom (presetsFolder)] = file.loadFileAsString();

        return disk;
    }

    /** Turns the master volume knob on the main page up. */
    void turnKnob()
    {
        // Straight to the knob: through the window it would be covered by any browser open above it, as on a
        // display too small to show both side by side.
        auto* knob = editor->getComponentAt (464, 410);
        ASSERT_NE (knob, nullptr);
        Mouse (*knob).press().dragBy (0, -30).release();
        settle();
    }

    /** Clicks the button of that text in the message box that is up, and waits for what it loads. */
    void answer (const juce::String& buttonText)
    {
        clickAlertButton (buttonText);
        processor.getLoader().waitUntilLoaded();
        deliverMessages();
    }

    void waitForLibrary()
    {
        processor.getLoader().waitUntilLoaded();
        settle();
    }

    float getVolume() { return host.get (Param::masterVolume); }
};

} // namespace zevrin
