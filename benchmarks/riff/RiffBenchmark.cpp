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

/** An older riff of one note, bent up and down again over the given number of ticks. Its bend is converted into a
    point wherever the value changes, but no more than every ten ticks.
*/
void loadOlderBentRiff (benchmark::State& state)
{
    const auto text = R"(<Riff Measures="999" Time-Signature="4/4" Quantize="1/16" Tempo="120" Ver="1.0"><Measure>
        <String ID="2"><Note Velocity="100" Begin="0" End=")"
                      + juce::String (state.range (0)) + R"(" Fret="3" Bend-Type="Bend">
            <Point Position="0" Value="0"/><Point Position="0.5" Value="4"/><Point Position="1" Value="0"/>
        </Note></String></Measure></Riff>)";
    const auto element = juce::parseXML (text);
    FakeRiffContext context;

    for (auto _ : state)
    {
        readRiffXml (context.getRiff(), context, *element, RiffFileExtension);
        benchmark::DoNotOptimize (createRiffXml (context.getRiff()));
    }

    state.counters["points"] = static_cast<double> (context.getRiff().getLane (Lane::bend)->getPoints().size());
}

BENCHMARK (loadRiff)->Arg (2000)->Arg (20000)->Unit (benchmark::kMillisecond);
BENCHMARK (saveRiff)->Arg (2000)->Arg (20000)->Unit (benchmark::kMillisecond);
BENCHMARK (generateRiff)->Arg (2000)->Arg (20000)->Unit (benchmark::kMillisecond);
BENCHMARK (loadOlderBentRiff)->Arg (10'000)->Arg (100'000)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace zevrin
