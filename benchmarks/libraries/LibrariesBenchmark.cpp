// What the sample libraries cost: the time to generate each on all cores and its size on disk, and the memory that one
// instance holds once it has loaded its libraries. Run by scripts/benchmark; under `taskset -c 0-7` the generation has
// eight cores.

#include "content/installer/Libraries.h"
#include "core/app/LocalAppInfo.h"
#include "engine/samples/QASample.h"
#include "instrument/Zvr2AudioProcessor.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace zevrin
{
namespace
{
constexpr double bytesPerMegabyte = 1.0e6;

/** The pages of this process that are in memory. */
double residentMegabytes()
{
    juce::StringArray fields;
    fields.addTokens (juce::File ("/proc/self/statm").loadFileAsString(), " ", {});
    return fields[1].getDoubleValue() * (double) sysconf (_SC_PAGESIZE) / bytesPerMegabyte;
}

void generate (benchmark::State& state, bass::Library library)
{
    const auto& info = getLocalAppInfo();
    const auto name = library == bass::Library::common ? info.getCommonInstrumentName()
                      : library == bass::Library::pick ? info.getLibraryName (LocalAppInfo::pickLibrary)
                                                       : info.getLibraryName (LocalAppInfo::fingerLibrary);
    const auto entries = bass::catalogueOf (library);

    for (auto _ : state)
    {
        const juce::TemporaryFile folder;
        const auto result = installLibrary (folder.getFile(), name, entries, [] (auto&&...) { return true; });

        state.PauseTiming();
        if (result.failed())
            state.SkipWithError (result.getErrorMessage().toRawUTF8());

        auto bytes = std::int64_t {};
        for (const auto& file : folder.getFile().findChildFiles (juce::File::findFiles, false))
            bytes += file.getSize();

        state.counters["megabytesOnDisk"] = (double) bytes / bytesPerMegabyte;
        state.counters["entries"] = (double) entries.size();
        folder.getFile().deleteRecursively();
        state.ResumeTiming();
    }
}

/** The installed instrument, as a host loads it. */
void oneInstance (benchmark::State& state)
{
    for (auto _ : state)
    {
        const auto before = residentMegabytes();
        const auto samplesBefore = sampleMemoryMB();
        {
            Zvr2AudioProcessor processor;
            processor.prepareToPlay (48000.0, 512);
            processor.getLoader().waitUntilLoaded();

            if (! processor.getLoader().hasSucceeded())
                return state.SkipWithError ("The sample libraries are not installed");

            state.counters["processMegabytes"] = residentMegabytes();
            state.counters["instanceMegabytes"] = residentMegabytes() - before;
            state.counters["sampleMegabytes"] = (sampleMemoryMB() - samplesBefore) * 0x1p20 / bytesPerMegabyte;
        }
    }
}

BENCHMARK (oneInstance)->Iterations (1)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (generate, fingers, bass::Library::fingers)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (generate, pick, bass::Library::pick)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (generate, common, bass::Library::common)->Iterations (1)->Unit (benchmark::kSecond);
} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
