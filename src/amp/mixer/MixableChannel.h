#pragma once

#include "amp/mixer/AmpHistory.h"
#include "amp/mixer/Panning.h"

namespace zevrin
{

/** A strip of the cabinet mixer: gain, the effect that the subclass adds as its child, pan, meter and polarity.

    A channel that is not active fades out and then costs nothing. setActive() and getHistory() are for any thread;
    the rest belongs to the audio thread, as in every stage.
*/
class MixableChannel : public AmpProcessor
{
public:
    void setActive (bool shouldBeActive) noexcept { wantedActive = shouldBeActive; }
    AmpHistory& getHistory() noexcept { return history; }

    /** A factor from 0 to 2. */
    void setGain (float factor) noexcept { gain.setGain (factor); }
    void setPan (float percent) noexcept { panning.setPan (percent); }
    void setInverted (bool isInverted) noexcept { polarity.setGain (isInverted ? -1.0f : 1.0f); }

    /** Adds what the channel makes of `input` to `mix`. The two may be the same block. */
    void addTo (const Block& mix, const Block& input) noexcept;

    void setSampleRate (float rate) override;

protected:
    MixableChannel() = default;

private:
    static constexpr float fadeSeconds = 0.1f;

    void followActivity() noexcept;

    std::atomic<bool> wantedActive { false };
    bool active = false;
    QAFadeIn fadeIn { fadeSeconds };
    QAFadeOut fadeOut { fadeSeconds };

    QAAmpGain gain, polarity;
    Panning panning;
    AmpHistory history;
    ScratchBlock scratch { maxAmpChunk };
};

} // namespace zevrin
