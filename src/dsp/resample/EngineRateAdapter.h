#pragma once

#include "dsp/resample/ResamplerChain.h"

namespace zevrin
{

/** Lets an engine run at 44100 or 48000 Hz behind a host at any standard rate.

    Host rates below 32000 or above 192000 Hz are treated as those limits, and so play off pitch. An adapter is built
    while the audio is stopped and then belongs to the audio thread; it allocates nothing after its construction.
*/
class EngineRateAdapter
{
public:
    /** The engine. Before each block its pending events are positioned in host samples from the block's start. */
    class Source
    {
    public:
        virtual ~Source() = default;

        virtual void setSampleRate (double engineRate) = 0;

        /** Engine samples per host sample. */
        virtual void setEventTimeScale (double scale) = 0;

        /** Multiplies the pending positions by the time scale, truncates them and limits them to 0..`lastPosition`. */
        virtual void scalePendingEvents (int lastPosition) = 0;

        /** Carries out all pending events now. Called in place of render() when a block holds no engine sample. */
        virtual void flushPendingEvents() = 0;

        /** Overwrites one or two channels with the next samples, at least one, and moves the pending events that much
            earlier. A host block may take several calls.
        */
        virtual void render (float* const* channels, int numChannels, int numSamples) = 0;

        /** Lets time pass in silence. */
        virtual void advanceSampleCounter (int numSamples) = 0;
    };

    /** Tells the source its rate and its time scale. */
    EngineRateAdapter (int hostRate, Source&);

    int getEngineRate() const noexcept { return chain.getEngineRate(); }

    /** Renders a host block of any length. A buffer with neither one channel nor two is left as it is. */
    void process (juce::AudioBuffer<float>& hostBuffer);

    /** For a block in which the host bypasses the plug-in. */
    void advanceWithoutRendering (int hostSamples);

    /** Forgets the signal so far, as a new adapter would have. Allocates nothing. */
    void reset() noexcept { chain.reset(); }

private:
    int engineSamplesFor (int hostSamples) const noexcept;
    void render (const Block&);
    void renderAndConvert (const Block& hostChunk);

    Source& source;
    ResamplerChain chain;
    ScratchBlock engineOutput { ResamplerChain::maxInputSamples };
};

} // namespace zevrin
