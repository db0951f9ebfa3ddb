// One bass line through the installed instrument, and through FluidSynth as a yardstick. Run by scripts/benchmark.
// Its costs are measured as a host bounces it; its spikes and the wait for its first sound as a live host plays it.

#include "instrument/Zvr2AudioProcessor.h"

#include <benchmark/benchmark.h>
#include <fluidsynth.h>

#include <chrono>
#include <ctime>
#include <numeric>
#include <thread>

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

/** The instrument as a host plays it. Bouncing, faster than the clock, a voice waits for the disk rather than skip;
    live, it falls silent instead, and a library loads while the blocks go by in silence.
*/
class Instrument
{
public:
    enum class Mode
    {
        bounce,
        live
    };

    Instrument (SetUp setUp, double sampleRate, Mode mode = Mode::bounce)
    {
        setUp (processor.getParameterList());
        processor.setNonRealtime (mode == Mode::bounce);
        processor.prepareToPlay (sampleRate, blockSize);

        if (mode == Mode::bounce)
            requireLibrary();
    }

    void requireLibrary()
    {
        processor.getLoader().waitUntilLoaded();

        if (! processor.getLoader().hasSucceeded())
            throw std::runtime_error ("The sample libraries are not installed");
    }

    bool hasFailedToLoad()
    {
        const auto& loader = processor.getLoader();
        return ! loader.isLoading() && ! loader.hasSucceeded();
    }

    /** As JUCE's plug-in wrappers call it. */
    void render (const juce::MidiBuffer& events)
    {
        const juce::ScopedLock lock (processor.getCallbackLock());
        midi.addEvents (events, 0, -1, 0);

        if (processor.isSuspended())
            audio.clear();
        else
            processor.processBlock (audio, midi);

        // Neither what the processor sends out nor what it was not there to hear is the next block's input.
        midi.clear();
    }

    bool isSounding() const { return audio.getMagnitude (0, blockSize) > juce::Decibels::decibelsToGain (-60.0f); }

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

//==============================================================================
using Clock = std::chrono::steady_clock;

double secondsSince (Clock::time_point start)
{
    return std::chrono::duration<double> (Clock::now() - start).count();
}

/** Keeps the time of a live host's audio thread, which starts each block at its time and never sooner. */
class BlockClock
{
public:
    explicit BlockClock (double sampleRate)
        : period (std::chrono::duration_cast<Clock::duration> (std::chrono::duration<double> (blockSize / sampleRate)))
    {
    }

    void waitForNextBlock()
    {
        std::this_thread::sleep_until (due);
        due += period;
    }

private:
    const Clock::duration period;
    Clock::time_point due = Clock::now();
};

/** The wall time of each block, played live, so that waits for locks and for the disk, and preemption, all count. */
void worstBlocks (benchmark::State& state)
{
    constexpr double sampleRate = 48000.0;
    const auto blocks = makeBlocks (sampleRate);

    Instrument bass (defaultSound, sampleRate, Instrument::Mode::live);
    bass.requireLibrary();
    BlockClock clock (sampleRate);

    // A second of silence first, as a host runs while the player reaches for the strings.
    for (int block = 0; block < sampleRate / blockSize; ++block)
    {
        clock.waitForNextBlock();
        bass.render ({});
    }

    std::vector<double> times;
    times.reserve (blocks.size() * static_cast<size_t> (state.max_iterations));

    for (auto _ : state)
    {
        for (const auto& events : blocks)
        {
            clock.waitForNextBlock();
            const auto start = Clock::now();
            bass.render (events);
            times.push_back (secondsSince (start));
        }
    }

    std::ranges::sort (times);
    const auto mean = std::reduce (times.begin(), times.end()) / static_cast<double> (times.size());
    const auto percentile = times[times.size() * 999 / 1000];

    state.counters["meanMicroseconds"] = 1.0e6 * mean;
    state.counters["percentile99.9Microseconds"] = 1.0e6 * percentile;
    state.counters["percentile99.9OverMean"] = percentile / mean;
}

/** Live, from the start of construction: the key is struck in every block until a block sounds. */
void constructionToFirstSound (benchmark::State& state)
{
    constexpr double sampleRate = 48000.0;
    const auto keyStruck = makeBlocks (sampleRate).front();

    for (auto _ : state)
    {
        const auto start = Clock::now();
        Instrument bass (defaultSound, sampleRate, Instrument::Mode::live);
        BlockClock clock (sampleRate);

        for (auto hasSounded = false; ! hasSounded; hasSounded = bass.isSounding())
        {
            if (bass.hasFailedToLoad())
                return state.SkipWithError ("The sample libraries are not installed");

            clock.waitForNextBlock();
            bass.render (keyStruck);
        }

        state.SetIterationTime (secondsSince (start));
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
BENCHMARK (constructionToFirstSound)->Iterations (3)->Unit (benchmark::kMillisecond)->UseManualTime();
} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
