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
int fitHeadSize (int headSize, const ImpulseResponse& response) noexcept
{
    constexpr int mostTailPartitions = 48;
    return response.samples.getNumSamples() > mostTailPartitions * headSize ? 2 * headSize : headSize;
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

/** A convolution with one response for life. */
class Convolver::Engine
{
public:
    Engine (Loader& owner, ImpulseResponse response, double sampleRate, int headSize)
        : queueWriteLock (owner.queueWriteLock),
          gain (response.gain),
          convolution (Convolution::NonUniform { fitHeadSize (headSize, response) }, owner.queue)
    {
        {
            const juce::SpinLock::ScopedLockType guard (queueWriteLock);
            convolution.loadImpulseResponse (std::move (response.samples), response.sampleRate,
                                             Convolution::Stereo::yes, Convolution::Trim::no,
                                             Convolution::Normalise::yes);
        }

        // Preparing finishes the load. In the other order a unit impulse would play until JUCE's thread had run.
        convolution.prepare ({ sampleRate, partitionSize, maxBlockChannels });
    }

    void process (Block block) noexcept
    {
        convolution.process (juce::dsp::ProcessContextReplacing<float> (block));
        block.multiplyBy (gain);
        hasPast = true;
    }

    void reset() noexcept
    {
        if (! std::exchange (hasPast, false))
            return;

        const juce::SpinLock::ScopedLockType guard (queueWriteLock);
        convolution.reset();
    }

private:
    using Convolution = juce::dsp::Convolution;

    juce::SpinLock& queueWriteLock;
    const float gain;
    Convolution convolution;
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
