/*
 * Turns the reverb's settings into a rendered impulse response and runs the audio through a
 * convolution with it. Setters change `shape` under shapeMutex; loadImpulseResponse() copies it to
 * loadedShape and asks the convolver to reload, which then calls renderLoadedShape() on its loader
 * thread. Rendering works on a snapshot, so the mutex is held only for the copy. process() reads
 * atomics and the audio thread's own state, and so never waits for a setter or a render.
 */
#include "fx/reverb/QAReverbV1.h"

#include "core/app/Trace.h"

namespace zevrin
{
namespace
{

/** Added to the send for each ReverbType, to make up for the convolution's normalising. */
constexpr std::array responseLevelsDb { 6.0f, 12.0f, 11.0f, 10.0f, 0.0f };

// In decibels. A smaller change is not even stored, so a slow drift is still measured from the
// last stored gain and gets through once it adds up.
constexpr float shelfGainTolerance = 0.001f;

} // namespace

ReverbImpulseResponse QAReverbV1::Shape::render (double engineRate) const
{
    // The user response is dereferenced unchecked: both ways here, loadImpulseResponse() and
    // getImpulseResponseBuffer(), test hasResponse() first.
    auto response = type == ReverbType::user ? *userResponse : ReverbImpulseResponse::builtIn (type);
    response.setSize (sizePercent);
    response.applyTone (bass.getGainIfOn(), treble.getGainIfOn(), engineRate);
    return response;
}

QAReverbV1::QAReverbV1 (const std::atomic<bool>& isRackRunning) : rackRunning (isRackRunning)
{
    // The type is unchanged, so this reloads nothing; it is called to set responseLevel, which
    // starts at 1 and not at the 11 dB of the hall.
    setType (shape.type);
}

void QAReverbV1::setSampleRate (double newRate)
{
    // The lock ends with this statement. It must not last until prepare(), which may need
    // renderLoadedShape(), and that takes the same mutex.
    if (const std::scoped_lock lock (shapeMutex); std::exchange (sampleRate, newRate) != newRate)
        trace ("prepare to play, sample rate:" + juce::String (newRate)
               + ", max Samples per block:" + juce::String (maxFxChunkSize));

    fadeOut.setSampleRate (static_cast<float> (newRate));
    fadeOut.stop();
    isSounding = false;
    convolution.prepare (newRate);
}

void QAReverbV1::reset() noexcept
{
    fadeOut.stop();
    isSounding = false;
    convolution.requestReset();
}

void QAReverbV1::process (const Block& chunk) noexcept
{
    // The first block after silence clears what the convolution still holds, or an old tail would
    // be heard again.
    if (! std::exchange (isSounding, true))
        convolution.requestReset();

    if (! isWanted() && ! fadeOut.isRunning())
        fadeOut.start();

    // Read once, so that a chunk is measured at both ends or at neither.
    const auto isMetered = display.isOn.load();

    if (isMetered)
        display.input.measure (magnitudesOf (chunk, magnitudes));

    // The decibels add up before the conversion: volume 0 and send -9 give about 0.355, and the
    // hall's 11 dB about 3.55, so the chunk is multiplied by about 1.26.
    chunk.multiplyBy (juce::Decibels::decibelsToGain (volumeDb + sendDb) * responseLevel);
    convolution.process (chunk);

    // A fade that has begun runs to its end, even if the reverb is wanted again by then.
    if (fadeOut.isRunning())
    {
        fadeOut.processBuffer (chunk);
        // Once the fade has ended, isActive() is false unless the reverb is wanted again; in that
        // case the next block starts with a reset convolution.
        isSounding = fadeOut.isRunning();
    }

    if (isMetered)
        display.output.measure (magnitudesOf (chunk, magnitudes));
}

void QAReverbV1::setType (ReverbType newType)
{
    // change() takes the mutex itself, so it has to come before the lock below. The level is then
    // read from the stored type, so that the two agree even if two threads set the type at once.
    change (shape.type, newType);

    const std::scoped_lock lock (shapeMutex);
    responseLevel = juce::Decibels::decibelsToGain (responseLevelsDb[static_cast<size_t> (shape.type)]);
}

void QAReverbV1::setSendLevel (float decibels) noexcept
{
    if (! sendLocked)
        sendDb = decibels;
}

void QAReverbV1::setShelfGain (Shelf& shelf, float decibels)
{
    const std::scoped_lock lock (shapeMutex);

    if (std::abs (shelf.gainDb - decibels) < shelfGainTolerance)
        return;

    // Stored even while the shelf is off, ready for when it is switched on.
    shelf.gainDb = decibels;

    if (reloadOnChange && shelf.isOn)
        loadImpulseResponse();
}

void QAReverbV1::setReloadOnChange (bool shouldReload)
{
    const std::scoped_lock lock (shapeMutex);
    reloadOnChange = shouldReload;
}

void QAReverbV1::reloadImpulseResponse()
{
    {
        const std::scoped_lock lock (shapeMutex);
        reloadOnChange = true;
        loadImpulseResponse();
    }

    // Outside the lock, because the render being waited for needs the mutex too.
    finishPendingLoad();
}

bool QAReverbV1::loadUserImpulseResponse (const juce::String& path)
{
    // juce::File expects an absolute path, so that is tested before one is made.
    const auto exists = juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile();

    {
        const std::scoped_lock lock (shapeMutex);
        userImpulseResponsePath = path;

        // A path that is already loaded counts as a success and is not read again.
        if (! exists || path == loadedUserPath)
            return exists;
    }

    // Read without the lock, so that a slow disk holds up no setter. A stream that could not be
    // opened is null, which read() answers with nothing.
    auto response = ReverbImpulseResponse::read (juce::File (path).createInputStream());

    if (! response)
        return false;

    const std::scoped_lock lock (shapeMutex);
    // A render under way keeps the old response alive through its own copy of the pointer.
    shape.userResponse = std::make_shared<const ReverbImpulseResponse> (std::move (*response));
    loadedUserPath = path;
    return true;
}

juce::String QAReverbV1::getUserImpulseResponsePath() const
{
    const std::scoped_lock lock (shapeMutex);
    return userImpulseResponsePath;
}

std::optional<ReverbImpulseResponse> QAReverbV1::getImpulseResponseBuffer (ReverbType slot) const
{
    std::unique_lock lock (shapeMutex);
    auto [wanted, rate] = std::pair (shape, sampleRate);
    lock.unlock();

    // Must come before hasResponse(), which is to judge the slot asked for and not the type that
    // is playing.
    wanted.type = slot;

    if (slot < ReverbType::room || slot > ReverbType::user || ! wanted.hasResponse())
        return std::nullopt;

    return wanted.render (rate);
}

/** With shapeMutex held. */
void QAReverbV1::loadImpulseResponse()
{
    if (shape.hasResponse())
    {
        // The loader renders this copy, so settings stored while reloadOnChange is off stay
        // unheard until the next load.
        loadedShape = shape;
        convolution.requestReload();
    }
}

ImpulseResponse QAReverbV1::renderLoadedShape() const
{
    std::unique_lock lock (shapeMutex);
    const auto [wanted, rate] = std::pair (loadedShape, sampleRate);
    lock.unlock();

    const auto preDelay = static_cast<int> (static_cast<float> (wanted.preDelayMs * 0.001) * static_cast<float> (rate));
    trace ("load ir:" + juce::String (static_cast<int> (wanted.type))
           + ", predelay samples:" + juce::String (preDelay));

    const auto response = wanted.render (rate);
    return { response.withPreDelay (preDelay), response.getSampleRate() };
}

void QAReverbV1::resetHistories() noexcept
{
    display.input.clear();
    display.output.clear();
}

} // namespace zevrin
