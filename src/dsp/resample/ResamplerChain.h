#pragma once

#include "dsp/resample/RateStages.h"

namespace zevrin
{

/** Chooses the engine's rate for a host rate, and holds the stages that lead from the one to the other.

    The standard rates from 32000 to 192000 Hz are reached from 44100 or 48000 Hz. For any other rate there is no stage,
    and the engine runs at the host's rate.
*/
class ResamplerChain
{
public:
    /** The most that process() can put out at once, and the most that any stage takes in for that. */
    static constexpr size_t maxHostSamples = 1024, maxInputSamples = maxHostSamples * 3 / 2;

    explicit ResamplerChain (int hostRate);

    int getEngineRate() const noexcept { return engineRate; }
    bool converts() const noexcept { return ! stages.empty(); }

    /** What the next `hostSamples` take, in one call of process() or in several. */
    size_t engineSamplesFor (size_t hostSamples) const noexcept { return inputSamplesFor (0, hostSamples); }

    /** Fills `host` from `engine`, which holds engineSamplesFor() its length. Only for a chain that converts. */
    void process (const Block& engine, const Block& host) noexcept;

    /** Forgets the signal so far, as a new chain would have. */
    void reset() noexcept;

private:
    struct Stage
    {
        std::unique_ptr<SRC> converter;
        ScratchBlock output { maxInputSamples };
    };

    size_t inputSamplesFor (size_t firstStage, size_t hostSamples) const noexcept;

    int engineRate;
    std::vector<Stage> stages; // the engine's side first
};

} // namespace zevrin
