/*
 * A console tool that either sets the instrument's sample folder or hosts a plug-in module and
 * saves a picture of its editor window. run() picks the command from the words, and its result
 * becomes the exit code. For a screenshot the display's wait function is replaced before the
 * module is loaded, then the window is photographed repeatedly until it shows enough colours.
 */
#include "core/app/SafeFiles.h"
#include "host/player/OfflineHost.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "platform/Console.h"

#include <dxgi.h>
#include <iostream>
#include <set>

namespace zevrin
{
namespace
{
constexpr auto usage = R"(    zevrin-probe sample-folder FOLDER      gives the instrument a new sample folder
    zevrin-probe screenshot MODULE OUT.png  opens a module's editor and photographs its window
)";

// Stands in for a COM method, so it takes the interface pointer first and uses the same calling
// convention. Sleeping 16 ms gives about 60 frames a second.
HRESULT STDMETHODCALLTYPE waitForOneFrame (IDXGIOutput*)
{
    juce::Thread::sleep (16);
    return S_OK;
}

/** JUCE repaints when IDXGIOutput::WaitForVBlank returns, which Wine 8 does not implement. All outputs of a process
    share one table of functions, so mending it here serves the module too.
*/
void supplyVerticalBlank()
{
    // The slot follows 3 functions of IUnknown, 4 of IDXGIObject and 3 of IDXGIOutput itself.
    constexpr int slotOfWaitForVBlank = 10;

    IDXGIFactory* factory = nullptr;
    IDXGIAdapter* adapter = nullptr;
    IDXGIOutput* output = nullptr;

    if (FAILED (CreateDXGIFactory (IID_PPV_ARGS (&factory))) || FAILED (factory->EnumAdapters (0, &adapter))
        || FAILED (adapter->EnumOutputs (0, &output)))
        throw std::runtime_error ("there is no display");

    auto& slot = (*reinterpret_cast<void***> (output))[slotOfWaitForVBlank];
    DWORD protection = 0;
    // The table may lie in read-only memory, where the write below would crash.
    VirtualProtect (&slot, sizeof (slot), PAGE_READWRITE, &protection);
    slot = reinterpret_cast<void*> (waitForOneFrame);
}

// Tells a drawn editor from a blank window by counting colours on every fourth pixel both ways. An
// empty image has none and gives false.
bool showsPictures (const juce::Image& image)
{
    std::set<juce::uint32> colours;

    for (auto y = 0; y < image.getHeight(); y += 4)
        for (auto x = 0; x < image.getWidth(); x += 4)
            colours.insert (image.getPixelAt (x, y).getARGB());

    return colours.size() > 1000;
}

bool takeScreenshot (const juce::File& module, const juce::File& png)
{
    supplyVerticalBlank();

    OfflineHost host (module);
    host.getPlugin().prepareToPlay (HostSettings().sampleRate, HostSettings().blockSize);

    const std::unique_ptr<juce::AudioProcessorEditor> editor (host.getPlugin().createEditorIfNeeded());
    if (editor == nullptr)
        return false;

    juce::Component window;
    window.setOpaque (true);
    window.addToDesktop (0);
    window.setVisible (true);
    window.addAndMakeVisible (*editor);

    for (auto seconds = 0; seconds < 120; seconds += 2)
    {
        // Repeated each round, as the editor may change its size while it loads.
        window.setSize (editor->getWidth(), editor->getHeight());
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2000);

        if (const auto image = juce::createSnapshotOfNativeWindow (window.getWindowHandle()); showsPictures (image))
            return writeFileSafely (png,
                                    [&] (auto& out) { return juce::PNGImageFormat().writeImageToStream (image, out); });
    }

    // Sixty rounds of two seconds passed without a picture, and no file was written.
    return false;
}

bool run (const juce::StringArray& words)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    if (words.size() == 2 && words[0] == "sample-folder")
        return std::make_unique<Zvr2AudioProcessor>()->setInstrumentFolder (words[1]);

    if (words.size() == 3 && words[0] == "screenshot")
        return takeScreenshot (words[1], words[2]);

    std::cout << usage;
    return false;
}
} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    try
    {
        return zevrin::run (zevrin::startConsoleProgram (argc, argv)) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        std::cerr << "zevrin-probe: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
