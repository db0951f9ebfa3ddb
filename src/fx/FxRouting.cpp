// How the rack's parameters reach its effects.

#include "core/params/ParameterTable.h"
#include "fx/QAFxModuleV1.h"

namespace zevrin
{
namespace
{

/** A run of parameters that hold the same setting of each band or tap. */
template <typename Setting>
struct ParameterRun
{
    // The parameter of band or tap 0; those of the following ones come directly after it.
    int firstIndex;
    Setting setting;
};

// The order matters: setEqualiserParameter() finds a run by division, so run k has to start at
// eqFilterType + k * numEqBands. A new setting needs its row at the place that its parameters take
// in the numbering.
constexpr ParameterRun<BandParameter> bandRuns[] {
    { Param::eqFilterType, BandParameter::type },
    { Param::eqFrequency, BandParameter::frequency },
    { Param::eqQ, BandParameter::q },
    { Param::eqGain, BandParameter::gain },
    { Param::eqOrder, BandParameter::order },
    { Param::eqActivated, BandParameter::activated },
    { Param::eqEnabled, BandParameter::enabled },
    { Param::eqSecondFrequency, BandParameter::secondFrequency },
};

// Bound to the parameter numbering in the same way, counted from tapActivated in steps of
// numEchoTaps.
constexpr ParameterRun<TapParameter> tapRuns[] {
    { Param::tapActivated, TapParameter::activated },
    { Param::tapEnabled, TapParameter::switchedOn },
    { Param::tapSlaps, TapParameter::slaps },
    { Param::tapFeedback, TapParameter::feedback },
    { Param::tapPan, TapParameter::pan },
    { Param::tapVolume, TapParameter::volume },
    { Param::tapHighCutEnabled, TapParameter::highCutOn },
    { Param::tapLowCutEnabled, TapParameter::lowCutOn },
    { Param::tapHighCutFrequency, TapParameter::highCutFrequency },
    { Param::tapLowCutFrequency, TapParameter::lowCutFrequency },
};

// Brings a value into the form that the setters expect. The index is used as a subscript, so the
// table has to be in index order and the caller must have checked the index.
float limitToRange (int index, float value)
{
    const auto& range = getParameterTable()[static_cast<size_t> (index)].range;

    // Any accepted number becomes one of the two values that stand for on and off.
    if (range.kind == ParamInfo::Kind::toggle)
        return Param::fromBool (Param::toBool (value));

    // Presets reach the user's response, which lies beyond the range that the reverb page offers.
    const auto maximum = index == Param::reverbType ? static_cast<float> (ReverbType::user) : range.maximum;
    return juce::jlimit (range.minimum, maximum, value);
}

} // namespace

// The reverse of the lookup in setEqualiserParameter(). The setting must have a row in bandRuns,
// since the result of the search is used as it stands, and the band is not checked either.
int QAFxModuleV1::eqParameterIndex (BandParameter parameter, int band) noexcept
{
    return std::ranges::find (bandRuns, parameter, &ParameterRun<BandParameter>::setting)->firstIndex + band;
}

void QAFxModuleV1::setParameter (int index, float value)
{
    // NaN has to be stopped here: it compares false with both limits, so jlimit would pass it on,
    // and its conversion to int further down is undefined.
    if (! ownsParameter (index) || ! std::isfinite (value))
        return;

    value = limitToRange (index, value);

    // The chain relies on the numbering: the rack's switch, then compressor, equaliser, echo and
    // reverb, with each page from the equaliser on starting at its toggle. The switch is tested
    // first, as it also lies below eqToggle and would otherwise end up with the compressor, which
    // ignores it.
    if (index == Param::fxRunning)
        running = Param::toBool (value);
    else if (index < Param::eqToggle)
        setCompressorParameter (index, value);
    else if (index < Param::echoToggle)
        setEqualiserParameter (index, value);
    else if (index < Param::reverbToggle)
        setEchoParameter (index, value);
    else
        setReverbParameter (index, value);
}

void QAFxModuleV1::setCompressorParameter (int index, float value) noexcept
{
    // A number without a case of its own is dropped, unlike in the equaliser and the echo, where
    // the default computes a run.
    switch (index)
    {
        case Param::compToggle: compressorOn = Param::toBool (value); break;
        case Param::compAttack: compressor.setAttack (value); break;
        case Param::compRelease: compressor.setRelease (value); break;
        case Param::compSoftKnee: compressor.setSoftKnee (Param::toBool (value)); break;
        case Param::compThreshold: compressor.setThreshold (value); break;
        case Param::compRatio: compressor.setRatio (value); break;
        case Param::compRmsDetection: compressor.setRmsDetection (Param::toBool (value)); break;
        case Param::compAutoGain: compressor.setAutoGain (Param::toBool (value)); break;
        case Param::compAutoRelease: compressor.setAutoRelease (Param::toBool (value)); break;
        case Param::compMakeupGain: compressor.setMakeupGain (value); break;
        case Param::compDetectorAttack: compressor.setDetectorAttack (value); break;
        case Param::compDetectorRelease: compressor.setDetectorRelease (value); break;
        default: break;
    }
}

void QAFxModuleV1::setEqualiserParameter (int index, float value) noexcept
{
    switch (index)
    {
        case Param::eqToggle: equaliser.setEnabled (Param::toBool (value)); break;
        case Param::eqMakeupGain: equaliser.setMakeupGain (value); break;

        default:
            // With the offset numEqBands + 1, the division gives run 1, the frequency, and the
            // subtraction below gives band 1. The single parameters need their own cases above,
            // because the division knows nothing but runs.
            const auto& run = bandRuns[(index - Param::eqFilterType) / Param::numEqBands];
            equaliser.setBandParameter (index - run.firstIndex, run.setting, value);
    }
}

// Tempo, sync and beat unit are only stored here; updateEchoTempo() hands them to the echo on the
// audio thread. If the host counts in eighths while the tempo is set, freeBeatUnit becomes 8 and
// stays so when the host later changes to quarters.
void QAFxModuleV1::setEchoParameter (int index, float value)
{
    // An echo that runs free keeps the beat unit that the host had when its tempo was last set.
    if (index == Param::echoBpm || index == Param::echoBpmSync)
        freeBeatUnit = hostBeatUnit.load();

    switch (index)
    {
        case Param::echoToggle: echoOn = Param::toBool (value); break;
        // The conversion drops the fraction, so 2.9 selects 2.
        case Param::echoGrid: echo.setGrid (static_cast<int> (value)); break;
        case Param::echoBpm: freeTempo = value; break;
        case Param::echoBpmSync: echoSynced = Param::toBool (value); break;
        case Param::echoSend: echo.setSendLevel (value); break;
        case Param::echoReverbSend: echo.setReverbSendLevel (value); break;

        default:
            // The same division as for the bands: the quotient picks the setting, and the distance
            // from the run's start is the tap.
            const auto& run = tapRuns[(index - Param::tapActivated) / Param::numEchoTaps];
            echo.setTapParameter (index - run.firstIndex, run.setting, value);
    }
}

// Takes what lies beyond the other pages' bounds; ownsParameter() has already ruled out anything
// above reverbSend.
void QAFxModuleV1::setReverbParameter (int index, float value)
{
    switch (index)
    {
        case Param::reverbToggle: reverb.setEnabled (Param::toBool (value)); break;
        case Param::reverbBassEnabled: reverb.setBassEnabled (Param::toBool (value)); break;
        case Param::reverbTrebleEnabled: reverb.setTrebleEnabled (Param::toBool (value)); break;
        // limitToRange() has capped the value at ReverbType::user, so the conversion cannot go
        // beyond that type.
        case Param::reverbType: reverb.setType (static_cast<ReverbType> (static_cast<int> (value))); break;
        case Param::reverbSize: reverb.setSize (static_cast<int> (value)); break;
        case Param::reverbPreDelay: reverb.setPreDelay (static_cast<int> (value)); break;
        case Param::reverbBassGain: reverb.setBassGain (value); break;
        case Param::reverbTrebleGain: reverb.setTrebleGain (value); break;
        case Param::reverbVolume: reverb.setVolume (value); break;
        case Param::reverbSend: reverb.setSendLevel (value); break;
        default: break;
    }
}

} // namespace zevrin
