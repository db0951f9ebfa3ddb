/*
 * Runs the scenes named on the command line and writes their pictures as PNG files. main() sets up
 * a temporary home and JUCE, run() reads the options and calls the scenes in turn, and each scene
 * gets the same Camera. A failure is thrown by ConsoleApplication::fail(), ends the run and
 * becomes the exit status.
 */
#include "Scenes.h"
#include "core/app/Language.h"
#include "support/DisplayErrors.h"

#include <iostream>

namespace zevrin
{

namespace
{
// Maps the names accepted on the command line to functions. The order here is the order of a run
// that names no scene.
constexpr std::pair<const char*, void (*) (const Camera&)> scenes[] {
    { "controls", shootControls },
    { "windows", shootWindows },
    { "editor", shootEditor },
    { "presets", shootPresets },
    { "amp", shootAmp },
    { "settings", shootSettings },
    { "riff", shootRiffPage },
    { "tab", shootTabPage },
    { "effects", shootEffects },
    { "sample-editor", shootSampleEditor },
    { "riff-lanes", shootRiffLanes },
    { "riff-files", shootRiffFiles },
};

constexpr auto usage = "Usage: scripts/with-display zevrin-screenshots FOLDER [SCENE...] [--scale=2] [--chinese]";

void installLanguage (bool isChinese)
{
    const auto file =
        juce::File (ZEVRIN_TRANSLATIONS).getChildFile (isChinese ? "Translation_CN.txt" : "Translation_EN.txt");

    setLanguage (isChinese ? Language::chinese : Language::english);
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings (file, /* ignoreCaseOfKeys */ true));
}

int run (juce::ArgumentList arguments)
{
    // Options are taken out first, so that the folder is argument 0 and the rest are scene names.
    const auto isChinese = arguments.removeOptionIfFound ("--chinese");
    const auto scale = arguments.removeValueForOption ("--scale").getFloatValue();

    if (arguments.size() == 0 || arguments[0].isOption() || juce::Desktop::getInstance().isHeadless())
        juce::ConsoleApplication::fail (usage);

    // Without --scale the text is empty and reads as 0, which falls back to 2.
    const Camera camera (arguments[0].resolveAsFile(), scale > 0.0f ? scale : 2.0f);
    installLanguage (isChinese);

    if (arguments.size() == 1)
        for (const auto& [name, shoot] : scenes)
            arguments.arguments.add ({ name });

    for (int i = 1; i < arguments.size(); ++i)
    {
        const auto* scene =
            std::ranges::find_if (scenes, [&] (const auto& row) { return arguments[i].text == row.first; });

        // Names are checked as they are reached: a wrong third name fails after two scenes have
        // run.
        if (scene == std::end (scenes))
            juce::ConsoleApplication::fail ("There is no scene called " + arguments[i].text);

        scene->second (camera);
    }

    return 0;
}
} // namespace

juce::Image Camera::capture (juce::Component& component) const
{
    // Lets pending messages, such as asynchronous updates, arrive before the snapshot.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

void Camera::save (const juce::String& name, const juce::Image& image) const
{
    const auto file = folder.getChildFile (name + ".png");
    juce::MemoryOutputStream png;

    // The picture is encoded in memory first, so a failed encoding leaves an existing file
    // untouched.
    if (! (juce::PNGImageFormat().writeImageToStream (image, png) && folder.createDirectory()
           && file.replaceWithData (png.getData(), png.getDataSize())))
        juce::ConsoleApplication::fail ("Cannot write " + file.getFullPathName());

    std::cout << file.getFullPathName() << "\n";
}

} // namespace zevrin

int main (int argc, char** argv)
{
    // Choosing a language writes a setting, which must not be the user's.
    const auto home = juce::File::createTempFile ("home");
    home.createDirectory();
    // Set before JUCE starts, so nothing has yet looked up the real home.
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    zevrin::ignoreDisplayErrors();
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto status = juce::ConsoleApplication::invokeCatchingFailures ([&] { return zevrin::run ({ argc, argv }); });

    home.deleteRecursively();
    return status;
}
