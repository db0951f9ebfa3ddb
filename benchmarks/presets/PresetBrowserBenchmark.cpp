// A browser rebuilds its rows from copies of the manager's entries on every filter, and a refresh reads every file's
// opening tag again. Both should grow no faster than the number of presets: ten times the presets, under fifteen times
// the cost.

#include "instrument/Zvr2AudioProcessor.h"
#include "ui/presets/PresetBrowsers.h"

#include <benchmark/benchmark.h>

namespace zevrin
{
namespace
{
constexpr std::array categories { "Rock", "Funk", "Jazz", "Pop", "Metal" };

/** So many presets in folders of fifty, written once into a folder of their own, with the instrument's browser on them.
 */
struct Library
{
    explicit Library (const benchmark::State& state)
    {
        const auto count = static_cast<int> (state.range (0));
        folder.getFile().createDirectory();

        for (int index = 0; index < count; ++index)
        {
            juce::XmlElement preset ("ZVE_STATE");
            preset.setAttribute ("Author", "Player " + juce::String (index % 37));
            preset.setAttribute ("Category", categories[static_cast<size_t> (index) % categories.size()]);
            preset.setAttribute ("Rating", index % 6);
            const auto subFolder = folder.getFile().getChildFile ("Folder " + juce::String (index / 50));
            subFolder.createDirectory();
            preset.writeTo (subFolder.getChildFile ("Sound " + juce::String (index) + ".zvrstate"));
        }

        manager.scanRootFolder (folder.getFile());
    }

    const juce::TemporaryFile folder;
    Zvr2AudioProcessor processor;
    QAPresetManager& manager = processor.getPresets().getGlobal();
};

void rescanPresets (benchmark::State& state)
{
    Library library (state);

    for (auto _ : state)
        library.manager.rescan();

    state.counters["presets"] = static_cast<double> (library.manager.getEntries().size());
}

void searchPresets (benchmark::State& state)
{
    Library library (state);
    GlobalPresetContent browser (nullptr, library.processor);

    // The presets whose names begin with "Sound 1", about a ninth of them, sorted by name, as the user would type it.
    for (auto* child : browser.getChildren())
        if (auto* field = dynamic_cast<FXLabelWhite*> (child))
            field->setText ("Sound 1", juce::dontSendNotification);

    browser.sortOrderChanged (1, true);

    for (auto _ : state)
    {
        browser.applySearchFilter();
        benchmark::DoNotOptimize (browser.getShownEntries().size());
    }

    state.counters["shown"] = static_cast<double> (browser.getShownEntries().size());
}

BENCHMARK (rescanPresets)->Arg (500)->Arg (5000)->Unit (benchmark::kMillisecond);
BENCHMARK (searchPresets)->Arg (500)->Arg (5000)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::Logger::setCurrentLogger (nullptr);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
