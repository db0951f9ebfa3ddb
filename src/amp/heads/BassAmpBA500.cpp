/*
 * Runs the signal through a graphic equaliser, voicing, gain, overdrive, tone controls, master and
 * limiter, in the order the children are added. The gain knob sets both the gain stage and the
 * overdrive, which is enabled once the knob passes overdriveKnobStart. There a treble shelf feeds
 * the waveshaper, whose drive depends on the knob and on the finger or pick range.
 */
#include "amp/heads/BassAmpBA500.h"

#include "core/params/Param.h"

namespace zevrin
{

namespace BAMP_BA500
{
namespace
{
// With a drive of 1, a sample of 0.5 leaves a headroom of 0.5 and gives 1 - 0.125 = 0.875. Once
// drive times sample passes 1, shaped exceeds 1 and is bent towards 2, so a shaped value of 2
// gives 1.5.
float waveshape (float sample, float drive) noexcept
{
    const auto headroom = 1.0f - drive * std::abs (sample);
    const auto shaped = 1.0f - headroom * headroom * headroom;

    return std::copysign (shaped > 1.0f ? 2.0f - 1.0f / shaped : shaped, sample);
}
} // namespace

BA500VardoModel::BA500VardoModel()
{
    addChildren ({ &outputGain });
}

void BA500VardoModel::setKnob (float newKnob) noexcept
{
    knob = newKnob;
    drive.setTargetValue ((usesFingerRange ? fingerDrive : pickDrive) (knob));
    outputGain.setGainDb (outputDb (knob));
}

void BA500VardoModel::setFingerRange (bool shouldUseFingerRange) noexcept
{
    // The drive depends on the range too, so a change of range applies the stored knob again.
    if (std::exchange (usesFingerRange, shouldUseFingerRange) != shouldUseFingerRange)
        setKnob (knob);
}

void BA500VardoModel::process (const Block& block) noexcept
{
    drive.shape (block, waveshape);
    AmpProcessor::process (block);
}

void BA500VardoModel::setSampleRate (float rate)
{
    // The drive is no child of this stage, so the base class does not pass the rate on to it.
    drive.setSampleRate (rate);
    AmpProcessor::setSampleRate (rate);
}

void BA500OverDrive::setDrive (float knob) noexcept
{
    constexpr auto emphasisDb = KnobRange::overdrive (0.0f, 12.0f);

    setEnabled (knob > overdriveKnobStart);
    emphasis.setGain (emphasisDb (knob));
    model.setKnob (knob);
}
} // namespace BAMP_BA500

BassAmpBA500::BassAmpBA500()
{
    addChildren (
        { &graphicEq, &voicing, &gain, &overdrive, &bass, &treble, &mid, &ultraLow, &ultraHigh, &master, &limiter });
}

void BassAmpBA500::setParameter (int index, float value) noexcept
{
    switch (index)
    {
        case Param::bass500Gain: return setGain (value);
        case Param::bass500Bass: return bass.setCompensatedGain (toneKnobToDb (value, -6, 15), 9.0f / 15.0f);
        case Param::bass500Mid: return mid.setGain (toneKnobToDb (value, -12, 9));
        case Param::bass500Treble: return treble.setGain (toneKnobToDb (value, -15, 15));
        case Param::bass500Master: return master.setKnob (value);
        case Param::bass500UltraHigh: return ultraHigh.setEnabled (Param::toBool (value));
        case Param::bass500UltraLow: return ultraLow.setEnabled (Param::toBool (value));
        case Param::bass500Limiter: return limiter.setEnabled (Param::toBool (value));
        case Param::bass500GraphicEqEnabled: return graphicEq.setEnabled (Param::toBool (value));
        // An index not named above counts as a band: bass500GraphicEqGain + 2 sets band 2.
        default: return graphicEq.setBandGain (index - Param::bass500GraphicEqGain, value);
    }
}

void BassAmpBA500::setGain (float knob) noexcept
{
    gain.setKnob (knob);
    overdrive.setDrive (knob);
}

} // namespace zevrin
