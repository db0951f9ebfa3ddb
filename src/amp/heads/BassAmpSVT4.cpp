/*
 * Chains the effects, voicing, gain, overdrive, tone stack, ultra switches, master and limiter, in
 * the order the children are added. setParameter() hands each value to the stage it belongs to,
 * and the gain knob moves both the gain and the overdrive. The compressor and graphic equaliser
 * have switches of their own inside the effects block, which has one more around both.
 */
#include "amp/heads/BassAmpSVT4.h"

#include "core/params/Param.h"

namespace zevrin
{

namespace BAMP_SVT4
{
void AmpEQ::setBass (float knob) noexcept
{
    bass.setCompensatedGain (toneKnobToDb (knob, -6, 12), 8.0f / 12.0f);
}

void AmpEQ::setMid (float knob) noexcept
{
    // Only the lowest of the frequencies lies where a bass has enough energy for a boost to add much loudness.
    midKnob = knob;
    mid.setCompensatedGain (toneKnobToDb (knob, -12, 12), midFrequencyIndex == 0 ? 3.0f / 12.0f : 0.0f);
}

void AmpEQ::setTreble (float knob) noexcept
{
    treble.setCompensatedGain (toneKnobToDb (knob, -15, 15), 3.0f / 15.0f);
}

void AmpEQ::setMidFrequencyIndex (int position) noexcept
{
    // Position 1 gives index 0 and position 5 gives index 4; 0 or less ends at index 0, and 9 at
    // index 4. The lower bound must come before the cast, as a negative number would turn into a
    // huge size_t.
    midFrequencyIndex = std::min (static_cast<size_t> (std::max (position, 1) - 1), midFrequencies.size() - 1);
    mid.setFrequency (midFrequencies[midFrequencyIndex]);
    // The compensation depends on the frequency index, so the stored knob is applied again once
    // the index is set.
    setMid (midKnob);
}
} // namespace BAMP_SVT4

BassAmpSVT4::BassAmpSVT4()
{
    addChildren ({ &effects, &voicing, &gain, &overdrive, &tone, &ultraHigh, &ultraLow, &master, &limiter });
}

void BassAmpSVT4::setParameter (int index, float value) noexcept
{
    switch (index)
    {
        case Param::bassProGain: return setGain (value);
        case Param::bassProBass: return tone.setBass (value);
        case Param::bassProMid: return tone.setMid (value);
        case Param::bassProMidFrequency: return tone.setMidFrequencyIndex (static_cast<int> (value));
        case Param::bassProTreble: return tone.setTreble (value);
        case Param::bassProMaster: return master.setKnob (value);
        case Param::bassProUltraHigh: return ultraHigh.setEnabled (Param::toBool (value));
        case Param::bassProUltraLow: return ultraLow.setEnabled (Param::toBool (value));
        case Param::bassProLimiter: return limiter.setEnabled (Param::toBool (value));
        // The parameter says bypassed and the stage wants enabled, hence the negation.
        case Param::bassProFxBypassed: return effects.setEnabled (! Param::toBool (value));
        case Param::bassProCompression: return effects.compressor.setEnabled (Param::toBool (value));
        // This moves the threshold; the compressor's ratio is a constant.
        case Param::bassProCompressionRatio: return effects.compressor.setThresholdKnob (value);
        case Param::bassProGraphicEqEnabled: return effects.graphicEq.setEnabled (Param::toBool (value));
        case Param::bassProGraphicEqLevel: return effects.graphicEq.setLevel (value);
        default: return effects.graphicEq.setBandGain (index - Param::bassProGraphicEqGain, value);
    }
}

void BassAmpSVT4::setGain (float knob) noexcept
{
    gain.setKnob (knob);
    overdrive.setDrive (knob);
}

} // namespace zevrin
