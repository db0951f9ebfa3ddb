/*
 * Fills a temporary folder with presets, then pictures the preset bars with their browsers and
 * save dialogs, and the tuning bar. The global presets are shown through the bar inside the
 * editor; the echo, amp and tuning bars are built on their own and set on a Backdrop. The files
 * have to be written and rated before the rescan, and a preset loaded before the editor is opened.
 * Dialogs and browsers are hidden again once they are pictured.
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "support/Gestures.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"
#include "ui/presets/PresetBrowsers.h"
#include "ui/presets/SamplesComponent.h"

namespace zevrin
{

namespace
{
/** A strip of the page's colour behind a bar, as the page would show it. */
class Backdrop final : public juce::Component
{
public:
    // Leaves a margin of 10 on all sides, so a bar of 200 by 30 gets a strip of 220 by 50. The bar
    // must already have its size, and it is not owned: it is declared before its strip and so
    // outlives it.
    Backdrop (juce::Component& bar, juce::Colour colour) : background (colour)
    {
        setSize (bar.getWidth() + 20, bar.getHeight() + 20);
        bar.setTopLeftPosition (10, 10);
        addAndMakeVisible (bar);
    }

    void paint (juce::Graphics& g) override { g.fillAll (background); }

private:
    const juce::Colour background;
};

struct Sample
{
    // Relative to the preset root and without an extension; a part before the slash becomes a
    // subfolder.
    const char* path;
    const char* category;
    const char* type;
    const char* dist;
    int rating;
};

constexpr Sample globalPresets[] {
    { "Fingerstyle/Round Wound", "Funk", "Lead", "Clean", 4 },
    { "Fingerstyle/Motown Flat", "R&B", "Rhythm", "Clean", 5 },
    { "Fingerstyle/Thumb Pluck", "Funk", "Slap", "Clean", 3 },
    { "Live/Stadium Grit", "Rock", "Rhythm", "Overdrive", 4 },
    { "Live/Doom Fuzz", "Metal", "Lead", "Metal", 2 },
    { "Clean DI", "Pop", "Rhythm", "Clean", 3 },
    { "Jazz Upright Feel", "Jazz", "Ambience", "Clean", 5 },
    { "Dub Sub", "Reggae", "Ambience", "Overdrive", 1 },
};

void showAndShoot (const Camera& camera, const juce::String& name, juce::Component& component)
{
    // Skips a component that already has a window, since adding it again could replace that
    // window.
    if (! component.isOnDesktop())
        component.addToDesktop (0);

    component.setVisible (true);
    camera.save (name, component);
}
} // namespace

void shootPresets (const Camera& camera)
{
    const ScopedUserFolders folders;
    TestLibraries { .groups = { 95 }, .roots = { 45 } }.install (folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({}, createStandardEditor);
    auto& processor = host.processor;
    auto& global = processor.getPresets().getGlobal();
    const auto root = global.getRootDirectory();

    for (const auto& preset : globalPresets)
    {
        const auto file = root.getChildFile (juce::String (preset.path) + ".zvrstate");
        global.saveGlobalPreset (file, { .author = "Quelto Audio",
                                         .lib = "Finger",
                                         .dist = preset.dist,
                                         .type = preset.type,
                                         .category = preset.category });
        // Comes after the save, as the rating is given to a file that must exist by then.
        setPresetRating (file, preset.rating);
    }

    auto& echoes = *processor.getPresets().getPresetManagerOfKind (PresetKind::echo);

    for (const auto* name : { "Slapback", "Dotted Eighths", "Dub Tail", "Ping Pong" })
        echoes.storeFxPreset (echoes.getRootDirectory().getChildFile (juce::String (name) + ".fxechostate"),
                              "Quelto Audio", 5);

    // Runs once all files and ratings are in place, so one scan takes in the whole set before a
    // preset is loaded.
    global.rescan();
    global.loadPreset (root.getChildFile ("Fingerstyle/Motown Flat.zvrstate"));
    processor.getLoader().waitUntilLoaded();

    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    // The cast is unchecked, so createStandardEditor has to go on making a
    // Zvr2AudioProcessorEditor.
    auto& bar = static_cast<Zvr2AudioProcessorEditor&> (*editor).getTopBar().getPresetBar();
    // Moves the volume after the preset was loaded, so that the sound differs from it. The
    // modified state is then worked out and the messages delivered before the bar is pictured.
    processor.setParameterFromControl (Param::masterVolume, 1.4f, nullptr);
    processor.getParameterList().updateModifiedState();
    deliverMessages();
    showAndShoot (camera, "preset-bar-in-editor", *editor);

    bar.getWindows().showBrowser();
    auto& browserWindow = *bar.getWindows().getBrowserWindow();
    // Sorts by the column with id 8; false means descending order.
    browserWindow.getBrowser()->getTable().getHeader().setSortColumnId (8, false);
    camera.save ("preset-browser", browserWindow);

    bar.showSaveDialog();
    camera.save ("preset-save-dialog", *bar.getWindows().getSaveDialog());
    bar.getWindows().getSaveDialog()->setVisible (false);
    browserWindow.setVisible (false);

    // Stands outside the editor and has windows of its own. These are pictured first, and the bar
    // itself is put on its strip afterwards.
    PresetComponent echoBar (processor, PresetKind::echo);
    echoBar.getWindows().showBrowser();
    camera.save ("preset-browser-echo", *echoBar.getWindows().getBrowserWindow());
    echoBar.getWindows().getBrowserWindow()->setVisible (false);
    echoBar.showSaveDialog();
    camera.save ("preset-save-dialog-echo", *echoBar.getWindows().getSaveDialog());
    echoBar.getWindows().getSaveDialog()->setVisible (false);

    Backdrop echoStrip (echoBar, juce::Colour (0xff26292d));
    showAndShoot (camera, "preset-bar-effect", echoStrip);

    PresetComponent ampBar (processor, PresetKind::amp);
    Backdrop ampStrip (ampBar, juce::Colour (0xff373b41));
    showAndShoot (camera, "preset-bar-amp", ampStrip);

    // Set before the tuning bar is built, so the bar finds this value from the start.
    processor.getParameterList().editorMemory.tuneSaved = false;
    SamplesComponent tuneBar (processor, "ZVRFg", nullptr);
    Backdrop tuneStrip (tuneBar, juce::Colours::white);
    showAndShoot (camera, "tuning-bar", tuneStrip);
}

} // namespace zevrin
