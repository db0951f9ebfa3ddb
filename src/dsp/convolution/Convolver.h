#pragma once

#include "dsp/basic/Fades.h"
#include "platform/Resource.h"

#include <atomic>
#include <functional>

namespace zevrin
{

/** One or two channels of a response, at any rate. */
struct ImpulseResponse
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 44100.0;

    /** Applied after normalising. It travels with the samples so that it is crossfaded with them. */
    float gain = 1.0f;

    /** Empty if the bytes are not a WAV file. */
    static ImpulseResponse fromWav (Resource);
};

/** Convolution without latency whose response can be changed from any thread, the audio thread included.

    The owner does not hand responses in; it gives a function that makes the current one, and says when that has gone
    out of date. A loader thread, one for the whole process, then calls the function, builds a juce::dsp::Convolution
    from the result and passes it to process(), which crossfades to it and passes the old one back to be freed. So the
    audio thread neither allocates nor frees, and a burst of requests costs one or two loads.

    Responses are brought to the prepared rate and normalised to an energy of 1/64. They are not trimmed.
*/
class Convolver
{
public:
    /** Called by the loader or from prepare(), never twice at once. What it reads must outlive the Convolver. */
    using ResponseSource = std::function<ImpulseResponse()>;

    /** A `headSize` above 0 convolves all that follows that many samples in partitions of that size, which is much
        cheaper for long responses.
    */
    explicit Convolver (ResponseSource, int headSize = 0);
    ~Convolver();

    /** Returns with the current response loaded and the past forgotten. Must not overlap process(). */
    void prepare (double sampleRate);

    /** Any thread: the source has a new response. The old one sounds until that is ready. */
    void requestReload() noexcept;

    /** Any thread: the next process() starts from silence. */
    void requestReset() noexcept { resetWanted = true; }

    /** Returns when the next process() will find the requested response ready. Not for a real-time thread. */
    void finishPendingLoad();

    /** Audio thread: convolves a block of any length in place. Gives silence before the first prepare(). */
    void process (const Block&) noexcept;

private:
    class Engine;
    class Loader;

    std::unique_ptr<Engine> buildEngine();
    void serveRequests();

    void takeIncomingEngine() noexcept;
    void retireOutgoingEngine() noexcept;
    void restartFromSilence() noexcept;
    void processChunk (const Block&) noexcept;

    juce::SharedResourcePointer<Loader> loader;
    const ResponseSource source;
    const int headSize;
    double preparedRate = 0.0; // guarded by the loader's lock

    std::atomic<bool> reloadWanted { false }, resetWanted { false };
    std::atomic<Engine*> incoming { nullptr }, retired { nullptr }; // owned by whoever takes them out

    std::unique_ptr<Engine> current, outgoing;
    QACrossFade crossFade { 0.05f, FadeCurve::linear };
    ScratchBlock scratch;

    JUCE_DECLARE_NON_COPYABLE (Convolver)
};

} // namespace zevrin
