// Loading, saving and generating grow as n log n at worst: ten times the notes should cost under fifteen times as much.
// A riff is loaded from its file and saved to one, as the user does, so that the text costs its share.

#include "core/app/SafeFiles.h"
#include "riff/FakeRiffContext.h"
#include "riff/io/RiffFile.h"
#include "riff/midi/GeneratedRiff.h"

#include <benchmark/benchmark.h>

namespace zevrin
{
namespace
{

/** Overlapping notes on four strings, with legatos among them. */
struct LongRiff : FakeRiffContext
{
    explicit LongRiff (const benchmark::State& state)
    {
        setMeasures (maxRiffMeasures);

        for (int index = 0; index < state.range (0); ++index)
            addTone (*this, 1 + index % 4, index % 13, { index * 24, index * 24 + 100 })->legato = index % 3;
    }
};

void loadRiff (benchmark::State& state)
{
    LongRiff context (state);
    const juce::TemporaryFile file (RiffFileExtension);

    if (! writeXmlSafely (file.getFile(), *createRiffXml (context.getRiff())))
        return state.SkipWithError ("The riff could not be written");

    for (auto _ : state)
    {
        const auto element = parseXmlSafely (file.getFile());

        if (element == nullptr)
            return state.SkipWithError ("The riff could not be parsed");

        readRiffXml (context.getRiff(), context, *element, RiffFileExtension);
    }
}

void saveRiff (benchmark::State& state)
{
    const LongRiff context (state);
    const juce::TemporaryFile file (RiffFileExtension);

    for (auto _ : state)
        if (! writeXmlSafely (file.getFile(), *createRiffXml (context.getRiff())))
            return state.SkipWithError ("The riff could not be written");
}

void generateRiff (benchmark::State& state)
{
    const LongRiff context (state);

    for (auto _ : state)
        benchmark::DoNotOptimize (GeneratedRiff::from (context.getRiff()));
}

BENCHMARK (loadRiff)->Arg (2000)->Arg (20000)->Unit (benchmark::kMillisecond);
BENCHMARK (saveRiff)->Arg (2000)->Arg (20000)->Unit (benchmark::kMillisecond);
BENCHMARK (generateRiff)->Arg (2000)->Arg (20000)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace zevrin
