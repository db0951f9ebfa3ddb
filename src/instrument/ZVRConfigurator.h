#pragma once

#include "core/params/QAParameterList.h"
#include "engine/QAConfigurator.h"
#include "engine/voices/VibratoManager.h"
#include "engine/voices/VoiceContext.h"

namespace zevrin
{

/** Turns the parameters into this bass's gains and envelopes, articulation by articulation.

    Everything here is guarded by the engine's lock.
*/
class ZVRConfigurator : public QAConfigurator
{
public:
    ZVRConfigurator (const VoiceContext&, VibratoManager&, QAParameterList&);

    void configureVoice (NoteParameters&, const QASample&, VoiceEnvelopeSettings&, const NotePart&, QAVoice&) override;
    void updateVoice (QAVoice&, const VoiceUpdate&) override;
    void applyVoiceGain (std::span<float> left, std::span<float> right, const QAVoice&) override;
    bool isVoiceGainGliding (const QAVoice&) const override;
    void voiceReleased (QAVoice&) override;
    void voiceFinished (QAVoice&) override;
    void clearVoices() override;

    void applyOutputGains (std::span<float> left, std::span<float> right) override;

    /** Ends the glides of the pan gains at once, as the host restarts. */
    void settleOutputGains() noexcept;

private:
    /** A voice's level: a fixed factor, times a mixer fader if its articulation has one. */
    struct VoiceGain
    {
        float factor = 1.0f;
        QAParamFloat* fader = nullptr;
    };

    VoiceGain findVoiceGain (const QAVoice&) const noexcept;
    std::pair<float, float> findPanGains() const noexcept;
    double findStartPosition (int articulation) const noexcept;
    VoiceEnvelopeSettings findEnvelope (int articulation, const NotePart&) const noexcept;

    /** How long to wait, in seconds, for a note that is meant to start so many milliseconds into its sample. */
    float findDelay (float leadInMilliseconds) const noexcept;

    void followHoldPedal (QAVoice&) const noexcept;
    void handOver (QAVoice&, const VoiceUpdate&) const noexcept;

    const VoiceContext& context;
    VibratoManager& vibrato;
    QAParameterList& parameters;

    std::vector<QAVoice*> releasingVoices; // oldest first
    ParamSmoother leftPanGain, rightPanGain;
};

} // namespace zevrin
