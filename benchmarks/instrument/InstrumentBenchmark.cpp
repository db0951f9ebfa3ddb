// One bass line through the installed instrument, and through FluidSynth as a yardstick. Run by scripts/benchmark.

#include "instrument/Zvr2AudioProcessor.h"

#include <benchmark/benchmark.h>
#include <fluidsynth.h>

#include <ctime>
#include <numeric>

namespace zevrin
{
namespace
{
constexpr int blockSize = 128;
constexpr double lineSeconds = 60.0;

/** Eighth notes at 120 bpm, climbing from the open E again and again. */
juce::MidiBuffer makeLine (double sampleRate)
{
    constexpr int firstKey = 40, numKeys = 18;
    constexpr double spacing = 0.25, length = 0.2;
    juce::MidiBuffer line;

    for (int note = 0; note < lineSeconds / spacing; ++note)
    {
        const auto key = firstKey + note % numKeys;
        line.addEvent (juce::MidiMessage::noteOn (1, key, juce::uint8 { 100 }),
                       juce::roundToInt (note * spacing * sampleRate));
        line.addEvent (juce::MidiMessage::noteOff (1, key), juce::roundToInt ((note * spacing + length) * sampleRate));
    }

    return line;
}

/** The line cut into blocks beforehand, so that cutting it is not measured. */
std::vector<juce::MidiBuffer> makeBlocks (double sampleRate)
{
    std::vector<juce::MidiBuffer> blocks (static_cast<size_t> (lineSeconds * sampleRate / blockSize));

    for (const auto event : makeLine (sampleRate))
        blocks[static_cast<size_t> (event.samplePosition / blockSize)].addEvent (event.getMessage(),
                                                                                 event.samplePosition % blockSize);

    return blocks;
}

double readSeconds (clockid_t clock)
{
    timespec time {};
    clock_gettime (clock, &time);
    return static_cast<double> (time.tv_sec) + 1.0e-9 * static_cast<double> (time.tv_nsec);
}

/** Plays the line once in each iteration. The share of a core counts every thread, the disk thread included. */
void measureLoad (benchmark::State& state, double sampleRate, const auto& renderBlock)
{
    const auto blocks = makeBlocks (sampleRate);
    const auto start = readSeconds (CLOCK_PROCESS_CPUTIME_ID);

    for (auto _ : state)
        std::ranges::for_each (blocks, renderBlock);

    const auto spent = readSeconds (CLOCK_PROCESS_CPUTIME_ID) - start;
    state.counters["percentOfCore"] = 100.0 * spent / (lineSeconds * static_cast<double> (state.iterations()));
}

//==============================================================================
using SetUp = void (*) (QAParameterList&);

void defaultSound (QAParameterList&) {}

void dry (QAParameterList& parameters)
{
    parameters.setParameter (Param::ampEnabled, Param::off);
    parameters.setParameter (Param::fxRunning, Param::off);
}

void everythingOn (QAParameterList& parameters)
{
    using namespace Param;
    constexpr float bassPro = 2.0f, largeHall = 3.0f, boostDecibels = 1.0f;

    const auto setAll = [&] (int first, int howMany, float value)
    {
        for (int index = first; index < first + howMany; ++index)
            parameters.setParameter (index, value);
    };

    parameters.setParameter (ampType, bassPro);
    parameters.setParameter (reverbType, largeHall);

    for (const auto index :
         { bassProCompression, bassProLimiter, bassProUltraHigh, bassProUltraLow, compToggle, eqToggle, echoToggle })
        parameters.setParameter (index, on);

    setAll (bassProGraphicEqGain, numGraphicEqBands, boostDecibels);
    setAll (cabMic1Mute, numCabChannels, off);
    setAll (eqGain, numEqBands, boostDecibels);
    setAll (eqActivated, 2 * numEqBands, on);   // and enabled
    setAll (tapActivated, 2 * numEchoTaps, on); // and enabled
}

/** The instrument as a host bounces it: faster than the clock, so a voice must wait for the disk rather than skip. */
class Instrument
{
public:
    Instrument (SetUp setUp, double sampleRate)
    {
        setUp (processor.getParameterList());
        processor.setNonRealtime (true);
        processor.prepareToPlay (sampleRate, blockSize);

        if (! processor.getLoader().hasSucceeded())
            throw std::runtime_error ("The sample libraries are not installed");
    }

    void render (const juce::MidiBuffer& events)
    {
        midi.addEvents (events, 0, -1, 0);
        processor.processBlock (audio, midi);
    }

    bool isSounding() const { return audio.getMagnitude (0, blockSize) > 1.0e-4f; }

private:
    Zvr2AudioProcessor processor;
    juce::AudioBuffer<float> audio { 2, blockSize };
    juce::MidiBuffer midi;
};

void instrument (benchmark::State& state, SetUp setUp, double sampleRate)
{
    Instrument bass (setUp, sampleRate);
    measureLoad (state, sampleRate, [&] (const juce::MidiBuffer& events) { bass.render (events); });
}

void worstBlocks (benchmark::State& state)
{
    constexpr double sampleRate = 48000.0;
    Instrument bass (defaultSound, sampleRate);
    std::vector<double> times;

    measureLoad (state, sampleRate,
                 [&] (const juce::MidiBuffer& events)
                 {
                     const auto start = readSeconds (CLOCK_THREAD_CPUTIME_ID);
                     bass.render (events);
                     times.push_back (readSeconds (CLOCK_THREAD_CPUTIME_ID) - start);
                 });

    std::ranges::sort (times);
    const auto mean = std::reduce (times.begin(), times.end()) / static_cast<double> (times.size());

    state.counters["meanMicroseconds"] = 1.0e6 * mean;
    state.counters["percentile99.9OverMean"] = times[times.size() * 999 / 1000] / mean;
}

void constructionToFirstSound (benchmark::State& state)
{
    const auto firstNote = makeBlocks (48000.0).front();

    for (auto _ : state)
    {
        auto instrument = std::make_unique<Instrument> (defaultSound, 48000.0);

        for (instrument->render (firstNote); ! instrument->isSounding();)
            instrument->render ({});

        state.PauseTiming();
        instrument.reset();
        state.ResumeTiming();
    }
}

//==============================================================================
void fluidSynth (benchmark::State& state, bool withEffects)
{
    constexpr double sampleRate = 48000.0;
    constexpr int fingeredBass = 33, octave = 12;

    const std::unique_ptr<fluid_settings_t, decltype (&delete_fluid_settings)> settings (new_fluid_settings(),
                                                                                         delete_fluid_settings);
    fluid_settings_setnum (settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint (settings.get(), "synth.reverb.active", withEffects);
    fluid_settings_setint (settings.get(), "synth.chorus.active", withEffects);

    const std::unique_ptr<fluid_synth_t, decltype (&delete_fluid_synth)> synth (new_fluid_synth (settings.get()),
                                                                                delete_fluid_synth);

    if (fluid_synth_sfload (synth.get(), "/usr/share/sounds/sf2/FluidR3_GM.sf2", 1) == FLUID_FAILED)
        return state.SkipWithError ("fluid-soundfont-gm is not installed");

    fluid_synth_program_change (synth.get(), 0, fingeredBass);
    float left[blockSize], right[blockSize];

    measureLoad (state, sampleRate,
                 [&] (const juce::MidiBuffer& events)
                 {
                     // A velocity of 0 is a note-off.
                     for (const auto event : events)
                         fluid_synth_noteon (synth.get(), 0, event.data[1] - octave, event.data[2]);

                     fluid_synth_write_float (synth.get(), blockSize, left, 0, 1, right, 0, 1);
                 });
}

void configure (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations (3)->Unit (benchmark::kMillisecond)->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE (fluidSynth, dry, false)->Apply (configure);
BENCHMARK_CAPTURE (fluidSynth, withEffects, true)->Apply (configure);
BENCHMARK_CAPTURE (instrument, dry, dry, 48000.0)->Apply (configure);
BENCHMARK_CAPTURE (instrument, dryAt96000, dry, 96000.0)->Apply (configure);
BENCHMARK_CAPTURE (instrument, defaultSound, defaultSound, 48000.0)->Apply (configure);
BENCHMARK_CAPTURE (instrument, everythingOn, everythingOn, 48000.0)->Apply (configure);
BENCHMARK (worstBlocks)->Apply (configure);
BENCHMARK (constructionToFirstSound)->Apply (configure);
} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
