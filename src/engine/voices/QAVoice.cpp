/*
 * Turns a note into sound by stepping a fractional position through its sample, interpolating
 * there and scaling by envelope, velocity and vibrato. play() starts the note, or parks it as
 * pending while the current one fades. render() works in runs, and a run that ends the note calls
 * stop(), which starts the pending note within the same buffer. Subclasses supply the frames
 * through findWindow().
 */
#include "engine/voices/QAVoice.h"

#include "engine/PitchRatio.h"
#include "engine/QAConfigurator.h"
#include "engine/samples/LibraryFormat.h"

namespace zevrin
{
namespace
{

constexpr size_t maxRunLength = 512;
constexpr float stealFadeTime = 0.001f;

// Ten octaves up. It keeps the position finite whatever a tuning file asks for.
constexpr double maxSpeed = 1024.0;

/** Niemitalo's optimal four-point, third-order interpolator for input that is oversampled twice. */
float interpolate4 (float fraction, float before, float at, float next, float afterNext) noexcept
{
    const auto z = fraction - 0.5f;
    const auto even1 = next + at, odd1 = next - at;
    const auto even2 = afterNext + before, odd2 = afterNext - before;

    const auto c0 = 0.45868972f * even1 + 0.04131402f * even2;
    const auto c1 = 0.48068026f * odd1 + 0.17577925f * odd2;
    const auto c2 = -0.246185f * even1 + 0.24614027f * even2;
    const auto c3 = -0.36030924f * odd1 + 0.10174986f * odd2;

    return ((c3 * z + c2) * z + c1) * z + c0;
}

/** One channel of interleaved frames, between the one pointed to and the next. */
template <int stride>
float readAt (const float* frame, float fraction) noexcept
{
    // The interpolator does not pass through the frames: at fraction 0 it weights the frame itself
    // by only about 0.59 and blends in its neighbours. Whole positions skip it and so keep the
    // exact value.
    return fraction == 0.0f ? *frame
                            : interpolate4 (fraction, frame[-stride], *frame, frame[stride], frame[2 * stride]);
}

float getMasterTuneRatio (int hertz) noexcept
{
    if (hertz < 430 || hertz > 450)
        return 1.0f;

    // Rounded to whole cents: 442 Hz is 7.85 cents above 440 and becomes 8.
    return centsToPitchRatio (juce::roundToInt (1200.0 * std::log2 (hertz / 440.0)));
}

float getVelocityGain (int velocity, float sensitivity) noexcept
{
    if (velocity <= 0)
        return 0.0f;

    // With a sensitivity of 0.5, velocity 64 gives 0.5 + 0.5 * 64 / 127, about 0.75.
    return 1.0f - sensitivity + sensitivity * static_cast<float> (std::min (velocity, 127)) / 127.0f;
}

} // namespace

QAVoice::QAVoice (const VoiceContext& voiceContext) : context (voiceContext), vibrato (voiceContext.sampleRate) {}

void QAVoice::play (const Note& newNote, std::uint64_t newSerialNumber)
{
    // Taken at once, so a stolen voice counts as the youngest even while its old note fades.
    serialNumber = newSerialNumber;

    if (isActive())
    {
        // A further note during the fade replaces this one, which then never sounds.
        pendingNote = newNote;
        prepareSteal();
    }
    else
    {
        start (newNote);
    }
}

void QAVoice::start (const Note& newNote)
{
    sample = newNote.sample;
    note = newNote.parameters;
    damped = releaseNotified = false;
    envelope.start (newNote.envelope, context.sampleRate);
    velocityGain = getVelocityGain (note.velocity, context.velocitySensitivity);

    const auto pitchRatio = centsToPitchRatio (sample->getTune()) * getMasterTuneRatio (context.masterTune)
                            * semitonesToPitchRatio (static_cast<float> (note.transposition));

    // Twelve semitones up, at an output rate twice the library's and with no other tuning, gives 2
    // * 0.5 = 1 frame per output sample. The bend stays out because getSpeed() applies it afresh
    // for each run.
    unbentSpeed = pitchRatio * LibraryFormat::sampleRate / context.sampleRate;
    increment = getSpeed() * vibrato.getPitchFactor();
    position = note.startPosition;

    sampleStarted (*sample, static_cast<std::int64_t> (std::max (0.0, position)));
}

void QAVoice::startRelease()
{
    if (! isActive() || isReleasing())
        return;

    envelope.startRelease();

    // After an earlier markReleased() the configurator already knows of the release.
    if (! releaseNotified)
        markReleased();
}

void QAVoice::markReleased()
{
    releaseNotified = true;
    context.configurator->voiceReleased (*this);
}

void QAVoice::damp()
{
    if (isActive() && note.dampable)
        releaseQuickly();
}

void QAVoice::prepareSteal()
{
    // Goes past damp(), so a note that is not dampable makes way too. The short time has to be set
    // before the envelope is damped.
    envelope.setDampingTime (stealFadeTime);
    releaseQuickly();
}

void QAVoice::releaseQuickly()
{
    envelope.damp();
    damped = true;
    startRelease();
}

void QAVoice::stop()
{
    sampleStopped();
    sample = nullptr;
    // The sample is already null here, so the callback must not use getSample() or
    // getArticulation(). The pending note is taken only afterwards, so a cancelPendingNote() made
    // in the callback still counts.
    context.configurator->voiceFinished (*this);

    if (const auto next = std::exchange (pendingNote, {}))
        start (*next);
}

double QAVoice::getSpeed() const noexcept
{
    return std::min (maxSpeed, unbentSpeed * (note.followsPitchBend ? context.pitchBendRatio.load() : 1.0f));
}

void QAVoice::render (std::span<float> left, std::span<float> right)
{
    std::array<float, maxRunLength> runLeft, runRight;

    for (size_t done = 0; done < left.size() && isActive();)
    {
        const auto maxLength = std::min (maxRunLength, left.size() - done);
        const auto run = sample->getNumChannels() == 1 ? renderRun<1> (runLeft.data(), runRight.data(), maxLength)
                                                       : renderRun<2> (runLeft.data(), runRight.data(), maxLength);

        // Done on the voice's own run, before mixing, so the gain touches no other voice, and
        // before stop(), while the sample can still be read.
        context.configurator->applyVoiceGain ({ runLeft.data(), run.length }, { runRight.data(), run.length }, *this);

        juce::FloatVectorOperations::add (left.data() + done, runLeft.data(), run.length);
        juce::FloatVectorOperations::add (right.data() + done, runRight.data(), run.length);
        done += run.length;

        if (run.endsNote)
            stop();
    }
}

template <int numChannels>
QAVoice::Run QAVoice::renderRun (float* left, float* right, size_t maxLength)
{
    // Read once per run, so a pitch bend takes effect at the next run, at most 512 samples later.
    const auto speed = getSpeed();
    const auto gain = velocityGain * sample->getGain();
    const auto endPosition = sample->getLoop().has_value() ? std::numeric_limits<double>::infinity()
                                                           : static_cast<double> (sample->getNumFrames());
    FrameWindow window;

    for (size_t i = 0; i < maxLength; ++i)
    {
        const auto readPosition = position;
        position += increment;
        increment = speed * vibrato.getPitchFactor();

        if (vibrato.isRunning())
            vibrato.next();

        left[i] = right[i] = 0.0f;

        if (readPosition < 0.0)
            continue;

        // The envelope waits for the lead-in to pass, while the vibrato already runs. From
        // position -2 at speed 1, two silent samples go by and the attack begins with frame 0.
        const auto level = envelope.next();

        // The position is already the next sample's. The sample at i stays at the zero set above
        // and still counts, so a run is never empty and render() always moves on.
        if (level <= 0.0f || position >= endPosition)
            return { i + 1, true };

        const auto frameIndex = static_cast<std::int64_t> (readPosition);

        if (frameIndex >= window.end)
        {
            window = findWindow (frameIndex);
            jassert (! window.holdsPcm());
        }

        const auto* frame = window.getFrame (frameIndex, numChannels);
        const auto fraction = static_cast<float> (readPosition - static_cast<double> (frameIndex));
        const auto amplitude = level * gain * vibrato.getVolumeFactor();

        left[i] = amplitude * readAt<numChannels> (frame, fraction);
        right[i] = numChannels == 1 ? left[i] : amplitude * readAt<numChannels> (frame + 1, fraction);
    }

    return { maxLength, false };
}

FrameWindow QAVoice::getSilence (std::int64_t frame) noexcept
{
    // Kept short so that a streaming voice looks for its late block again after 32 frames, instead
    // of staying silent for the whole block.
    constexpr int length = 32;
    static constexpr std::array<float, FrameWindow::getStorageSize (length, 2)> zeros {};

    return { .storage = zeros.data(), .begin = frame, .end = frame + length };
}

FrameWindow QAVoice::inFloats (const FrameWindow& window, std::int64_t frame, std::int64_t end) noexcept
{
    if (! window.holdsPcm())
        return window;

    // Each frame comes out as the very float that the file reader gives for it.
    const auto numChannels = sample->getNumChannels();
    // From frame 1000, an end of 5000 gives a stretch up to 1128, and an end of 1050 stops it
    // there. The conversion starts a little before the frame because the interpolator also reads
    // its predecessor.
    const auto stretchEnd = std::min (end, frame + convertedLength);
    const auto* first = window.getPcmFrame (frame - FrameWindow::framesBefore, numChannels);
    std::transform (first, first + FrameWindow::getStorageSize (stretchEnd - frame, numChannels), converted.begin(),
                    pcm16ToFloat);

    return { .storage = converted.data(), .begin = frame, .end = stretchEnd };
}

FrameWindow QAMemoryVoice::findWindow (std::int64_t frame)
{
    const auto& loop = getSample().getLoop();
    const auto whole = getSample().getHead();

    // Every lap of a loop sees the same frames under higher numbers.
    const auto shift = loop.has_value() ? frame - loop->wrap (frame) : 0;
    // If wrap() takes frame 750 to 150 in a loop that ends at 300, the shift is 600 and the window
    // ends at 900, where the next lap asks for a new one.
    const auto end = shift + (loop.has_value() ? std::min (loop->end, whole.end) : whole.end);

    if (frame >= end)
        return getSilence (frame);

    auto window = whole;
    window.begin = shift;
    window.end = end;
    return inFloats (window, frame, end);
}

} // namespace zevrin
