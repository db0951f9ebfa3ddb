#pragma once

namespace zevrin
{

/** The shape of a note's envelope. Times are in seconds. */
struct VoiceEnvelopeSettings
{
    /** Where a name mentions only one stage, the other is exponential. */
    enum class Curve
    {
        exponential,
        quadratic,
        quadraticRelease,
        linear,
        rationalAttack,
        rationalRelease
    };

    float delayTime = 0.0f; // precedes the attack, and again the release
    float attackTime = 0.0f, holdTime = 0.0f, decayTime = 0.0f;
    float sustainLevel = 0.0f; // dB
    float releaseTime = 0.0f, dampingTime = 0.0f;
    bool pedal = false; // stretches the release to a minute and a half
    Curve curve = Curve::exponential;
    float curveShape = 2.0f; // the bend of the rational curves
};

/** A voice's amplitude envelope. The voice is over when it reaches zero. */
class VoiceEnvelope
{
public:
    void start (const VoiceEnvelopeSettings&, double newSampleRate) noexcept;

    /** Takes new settings in mid-note; a release that is under way starts again from the present level. */
    void computeCoefficients (const VoiceEnvelopeSettings&) noexcept;

    void setPedal (bool isDown) noexcept;
    void setDampingTime (float seconds) noexcept;

    /** Cuts the release down to the damping time, if that is shorter. */
    void damp() noexcept;

    void startRelease() noexcept;

    bool isReleasing() const noexcept { return stage == Stage::release; }
    const VoiceEnvelopeSettings& getSettings() const noexcept { return settings; }

    float next() noexcept
    {
        if (stage == Stage::attack)
            stepAttack();
        else if (stage == Stage::release)
            stepRelease();
        else if (samplesHeld < holdSamples)
            ++samplesHeld;
        else
            level += (sustainGain - level) * decay.coefficient;

        return level;
    }

private:
    enum class Stage
    {
        attack,
        decay,
        release
    };

    /** A stage's duration, in the form that each kind of curve needs. */
    struct Duration
    {
        double samples = 1.0;
        float coefficient = 1.0f;
    };

    Duration toDuration (float seconds) const noexcept;
    float getProgress (Duration) const noexcept;
    float bend (float progress) const noexcept;

    void stepAttack() noexcept;
    void stepRelease() noexcept;

    VoiceEnvelopeSettings settings;
    double sampleRate = 44100.0;

    Duration attack, decay, release, damping;
    double delaySamples = 0.0, holdSamples = 0.0;
    float sustainGain = 1.0f;

    Stage stage = Stage::attack;
    double stageCounter = 1.0, samplesHeld = 0.0;
    float level = 0.0f, releaseStartLevel = 0.0f;
};

} // namespace zevrin
