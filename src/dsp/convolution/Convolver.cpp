#include "dsp/convolution/Convolver.h"

#include "platform/Semaphore.h"

#include <mutex>

namespace zevrin
{

namespace
{
/** JUCE transforms a whole partition for every call, however short the block. */
constexpr size_t partitionSize = 256;

/** The whole tail is multiplied once for each of its partitions, so a very long one pays for a longer head. */
int fitHeadSize (int headSize, int length) noexcept
{
    constexpr int mostTailPartitions = 48;
    return length > mostTailPartitions * headSize ? 2 * headSize : headSize;
}
} // namespace

ImpulseResponse ImpulseResponse::fromWav (Resource wav)
{
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::MemoryInputStream (wav.data(), wav.size(), false), true));

    if (reader == nullptr)
        return {};

    const auto length = static_cast<int> (reader->lengthInSamples);
    ImpulseResponse response { { reader->numChannels > 1 ? 2 : 1, length }, reader->sampleRate };
    reader->read (&response.samples, 0, length, 0, true, true);
    return response;
}

/** The thread that builds and frees the engines of all convolvers. */
class Convolver::Loader : private juce::Thread
{
public:
    Loader() : juce::Thread ("Impulse response loader") { startThread(); }

    ~Loader() override
    {
        signalThreadShouldExit();
        wake();
        stopThread (-1);
    }

    void wake() noexcept { work.signal(); }

    /** Held while a convolver is served, and so never taken by an audio thread. */
    std::mutex lock;
    std::vector<Convolver*> clients;

    /** JUCE's convolutions insist on a queue, which takes one writer at a time. Loading and resetting write to it. */
    juce::dsp::ConvolutionMessageQueue queue;
    juce::SpinLock queueWriteLock;

private:
    void run() override
    {
        for (work.wait(); ! threadShouldExit(); work.wait())
        {
            const std::scoped_lock guard (lock);

            for (auto* client : clients)
                client->serveRequests();
        }
    }

    Semaphore work;
};

namespace
{
/** Brings a response to the rate it will be played at, as JUCE would, and normalises all its channels by the one
    with the most energy to an energy of 1/64.
*/
juce::AudioBuffer<float> prepareResponse (ImpulseResponse response, double sampleRate)
{
    auto& samples = response.samples;

    if (response.sampleRate != sampleRate && samples.getNumSamples() > 0)
    {
        const auto ratio = response.sampleRate / sampleRate;
        juce::MemoryAudioSource source (samples, false);
        juce::ResamplingAudioSource resampler (&source, false, samples.getNumChannels());
        juce::AudioBuffer<float> resampled (samples.getNumChannels(),
                                            juce::roundToInt (std::max (1.0, samples.getNumSamples() / ratio)));

        resampler.setResamplingRatio (ratio);
        resampler.prepareToPlay (resampled.getNumSamples(), response.sampleRate);
        resampler.getNextAudioBlock ({ &resampled, 0, resampled.getNumSamples() });
        samples = std::move (resampled);
    }

    float mostEnergy = 0.0f;

    for (int channel = 0; channel < samples.getNumChannels(); ++channel)
    {
        const auto* data = samples.getReadPointer (channel);
        mostEnergy = std::max (mostEnergy, std::inner_product (data, data + samples.getNumSamples(), data, 0.0f));
    }

    if (mostEnergy >= 1.0e-8f)
        samples.applyGain (0.125f / std::sqrt (mostEnergy));

    return std::move (samples);
}

juce::AudioBuffer<float> copyOfRange (const juce::AudioBuffer<float>& samples, int start, int length)
{
    juce::AudioBuffer<float> range (samples.getNumChannels(), length);

    for (int channel = 0; channel < samples.getNumChannels(); ++channel)
        range.copyFrom (channel, 0, samples, channel, start, length);

    return range;
}

} // namespace

/** A convolution with one response for life.

    The head of a response is convolved without latency in short partitions and what follows it in partitions as
    long as the head. The far tail of a long response, from `farStart` on, is convolved in partitions of
    `farPartition`, whose latency is hidden by feeding it the input `farStart - farPartition` samples late: a hall of
    four seconds then costs about half of what one size of tail partition would.
*/
class Convolver::Engine
{
public:
    Engine (Loader& owner, ImpulseResponse response, double sampleRate, int headSize)
        : queueWriteLock (owner.queueWriteLock),
          gain (response.gain),
          parts (split (prepareResponse (std::move (response), sampleRate), headSize)),
          convolution (Convolution::NonUniform { parts.headSize }, owner.queue)
    {
        load (convolution, std::move (parts.near), sampleRate);

        if (parts.far.getNumSamples() > 0)
        {
            far = std::make_unique<FarTail> (owner.queue);
            load (far->convolution, std::move (parts.far), sampleRate);
        }
    }

    void process (Block block) noexcept
    {
        if (far != nullptr)
            far->delayInput (block);

        convolution.process (juce::dsp::ProcessContextReplacing<float> (block));

        if (far != nullptr)
            block.add (far->process (block.getNumChannels(), block.getNumSamples()));

        block.multiplyBy (gain);
        hasPast = true;
    }

    void reset() noexcept
    {
        if (! std::exchange (hasPast, false))
            return;

        const juce::SpinLock::ScopedLockType guard (queueWriteLock);
        convolution.reset();

        if (far != nullptr)
            far->reset();
    }

private:
    using Convolution = juce::dsp::Convolution;

    static constexpr int farPartition = 16384, farStart = 2 * farPartition;

    /** A response this long or longer keeps its far tail apart. */
    static constexpr int shortestWithFarTail = 2 * farStart;

    struct FarTail
    {
        explicit FarTail (juce::dsp::ConvolutionMessageQueue& queue)
            : convolution (Convolution::Latency { farPartition }, queue)
        {
            delayLine.clear();
            delayed.clear();
        }

        /** Keeps the chunk, and puts what came `delay` samples before it into `delayed`. */
        void delayInput (const Block& chunk) noexcept
        {
            const auto length = static_cast<int> (chunk.getNumSamples());

            for (int channel = 0; channel < static_cast<int> (chunk.getNumChannels()); ++channel)
            {
                auto* line = delayLine.getWritePointer (channel);
                auto* out = delayed.getWritePointer (channel);
                const auto* in = chunk.getChannelPointer (static_cast<size_t> (channel));

                for (int i = 0, position = writePosition; i < length; ++i, position = (position + 1) % delay)
                    out[i] = std::exchange (line[position], in[i]);
            }

            writePosition = (writePosition + length) % delay;
        }

        Block process (size_t numChannels, size_t numSamples) noexcept
        {
            auto block = Block (delayed).getSubsetChannelBlock (0, numChannels).getSubBlock (0, numSamples);
            convolution.process (juce::dsp::ProcessContextReplacing<float> (block));
            return block;
        }

        void reset() noexcept
        {
            convolution.reset();
            delayLine.clear();
            writePosition = 0;
        }

        static constexpr int delay = farStart - farPartition;

        Convolution convolution;
        juce::AudioBuffer<float> delayLine { static_cast<int> (maxBlockChannels), delay };
        juce::AudioBuffer<float> delayed { static_cast<int> (maxBlockChannels), static_cast<int> (partitionSize) };
        int writePosition = 0;
    };

    struct Parts
    {
        juce::AudioBuffer<float> near, far;
        int headSize;
    };

    static Parts split (juce::AudioBuffer<float> samples, int headSize)
    {
        const auto length = samples.getNumSamples();

        if (headSize == 0 || length < shortestWithFarTail)
            return { std::move (samples), {}, fitHeadSize (headSize, length) };

        return { copyOfRange (samples, 0, farStart), copyOfRange (samples, farStart, length - farStart),
                 fitHeadSize (headSize, farStart) };
    }

    /** The samples are at the rate and normalised already. */
    void load (Convolution& target, juce::AudioBuffer<float> samples, double sampleRate)
    {
        {
            const juce::SpinLock::ScopedLockType guard (queueWriteLock);
            target.loadImpulseResponse (std::move (samples), sampleRate, Convolution::Stereo::yes,
                                        Convolution::Trim::no, Convolution::Normalise::no);
        }

        // Preparing finishes the load. In the other order a unit impulse would play until JUCE's thread had run.
        target.prepare ({ sampleRate, partitionSize, maxBlockChannels });
    }

    juce::SpinLock& queueWriteLock;
    const float gain;
    Parts parts; // handed to the convolutions by the constructor
    Convolution convolution;
    std::unique_ptr<FarTail> far;
    bool hasPast = false;
};

Convolver::Convolver (ResponseSource sourceToUse, int headSizeToUse)
    : source (std::move (sourceToUse)),
      headSize (headSizeToUse),
      scratch (partitionSize)
{
    const std::scoped_lock guard (loader->lock);
    loader->clients.push_back (this);
}

Convolver::~Convolver()
{
    const std::scoped_lock guard (loader->lock);
    std::erase (loader->clients, this);

    delete incoming.load();
    delete retired.load();
}

void Convolver::prepare (double sampleRate)
{
    const std::scoped_lock guard (loader->lock);

    crossFade.setSampleRate (static_cast<float> (sampleRate));
    crossFade.stop();
    outgoing.reset();
    delete retired.exchange (nullptr);

    if (std::unique_ptr<Engine> ready { incoming.exchange (nullptr) })
        current = std::move (ready);

    const auto rateChanged = std::exchange (preparedRate, sampleRate) != sampleRate;

    if (reloadWanted.exchange (false) || rateChanged)
        current = buildEngine();

    current->reset();
}

void Convolver::requestReload() noexcept
{
    if (! reloadWanted.exchange (true))
        loader->wake();
}

void Convolver::finishPendingLoad()
{
    const std::scoped_lock guard (loader->lock);
    serveRequests();
}

std::unique_ptr<Convolver::Engine> Convolver::buildEngine()
{
    return std::make_unique<Engine> (*loader, source(), preparedRate, headSize);
}

void Convolver::serveRequests()
{
    delete retired.exchange (nullptr);

    if (preparedRate > 0.0 && reloadWanted.exchange (false))
        delete incoming.exchange (buildEngine().release());
}

void Convolver::process (const Block& block) noexcept
{
    if (current == nullptr)
    {
        block.clear();
        return;
    }

    takeIncomingEngine();

    if (resetWanted.exchange (false))
        restartFromSilence();

    forEachChunk (block, partitionSize, [this] (const Block& chunk) { processChunk (chunk); });
}

void Convolver::takeIncomingEngine() noexcept
{
    // The engine that this puts out of use must find the way back to the loader free.
    if (outgoing != nullptr || retired != nullptr || incoming == nullptr)
        return;

    outgoing = std::exchange (current, std::unique_ptr<Engine> (incoming.exchange (nullptr)));
    crossFade.start();
}

void Convolver::retireOutgoingEngine() noexcept
{
    crossFade.stop();
    retired = outgoing.release();
    loader->wake();
}

void Convolver::restartFromSilence() noexcept
{
    if (outgoing != nullptr)
        retireOutgoingEngine();

    current->reset();
}

void Convolver::processChunk (const Block& chunk) noexcept
{
    if (outgoing == nullptr)
        return current->process (chunk);

    const auto fresh = scratch.copyOf (chunk);
    current->process (fresh);
    outgoing->process (chunk);
    crossFade.processBuffer (fresh, chunk);

    if (! crossFade.isRunning())
        retireOutgoingEngine();
}

} // namespace zevrin
