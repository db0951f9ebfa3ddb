#pragma once

#include <span>

namespace zevrin
{

class QASample;
class QAVoice;
struct NoteParameters;
struct NotePart;
struct VoiceEnvelopeSettings;

/** A change that concerns the voices already playing. */
struct VoiceUpdate
{
    enum class Kind
    {
        holdPedalChanged,
        handOver // the voices of one pitch are about to give way to a legato note
    };

    static constexpr VoiceUpdate holdPedalChanged() noexcept { return { Kind::holdPedalChanged }; }

    static constexpr VoiceUpdate handOver (int oldPitch, int newArticulation, float fadeMilliseconds) noexcept
    {
        return { Kind::handOver, oldPitch, newArticulation, fadeMilliseconds };
    }

    Kind kind;
    int pitch = -1;
    int nextArticulation = -1;
    float milliseconds = 0.0f;
};

/** What makes the general sampler this bass: the gains and envelopes of its voices, and what follows their mix.

    Every call is made with the engine's lock held. Paired spans have the same length, at most 512 samples.
*/
class QAConfigurator
{
public:
    virtual ~QAConfigurator() = default;

    /** Fills in where a note starts and its envelope, before the voice takes it. */
    virtual void
    configureVoice (NoteParameters&, const QASample&, VoiceEnvelopeSettings&, const NotePart&, QAVoice&) = 0;

    virtual void updateVoice (QAVoice&, const VoiceUpdate&) = 0;

    /** Scales a run of one voice's output by the gain of its articulation. Each call is one step of a gliding gain. */
    virtual void applyVoiceGain (std::span<float> left, std::span<float> right, const QAVoice&) = 0;

    /** While this holds for any voice, the pool renders runs of a single sample. */
    virtual bool isVoiceGainGliding (const QAVoice&) const = 0;

    /** The voice has entered its release, or its key has gone up while the pedal holds it. */
    virtual void voiceReleased (QAVoice&) = 0;

    virtual void voiceFinished (QAVoice&) = 0;

    /** The voices are about to be destroyed. */
    virtual void clearVoices() = 0;

    /** The stages that the mix of a sub-block passes, in this order and in place. Mono output skips the last two. */
    virtual void processBuses (std::span<float> /*left*/, std::span<float> /*right*/) {}
    virtual void processAmp (std::span<float> /*left*/, std::span<float> /*right*/) {}
    virtual void processFx (std::span<float> /*left*/, std::span<float> /*right*/) {}
    virtual void applyOutputGains (std::span<float> left, std::span<float> right) = 0;
};

} // namespace zevrin
