/*
 * Gathers parameter changes as bits and hands them to the running vibratos in one pass. The wheel
 * comes first, since it decides which voices have a vibrato at all, and then only the marked
 * settings are passed on. A vibrato that starts takes all its settings from the parameters,
 * whether through the wheel or through addVoice().
 */
#include "engine/voices/VibratoManager.h"

#include "core/params/QAParameterList.h"
#include "engine/voices/QAAudioModule.h"
#include "engine/voices/QAVoice.h"

namespace zevrin
{
namespace
{

constexpr float wheelThreshold = 0.001f;
constexpr unsigned everyChange = ~0u;

} // namespace

VibratoManager::VibratoManager (const QAAudioModule& voicePool, const QAParameterList& parameterList)
    : pool (voicePool),
      parameters (parameterList)
{
}

void VibratoManager::applyPendingChanges() noexcept
{
    // Reads and clears in one step, so a change marked from here on is kept for the next call.
    const auto changes = pendingChanges.exchange (0);

    if ((changes & flagOf (Change::wheel)) != 0)
        followWheel();

    if (changes != 0)
        for (auto* voice : pool.getActiveVoices())
            if (voice->getVibrato().isRunning())
                apply (changes, voice->getVibrato());
}

void VibratoManager::addVoice (QAVoice& voice) noexcept
{
    // Unlike followWheel(), this does not look at followsVibrato, so that choice lies with the
    // caller.
    if (isWheelUp)
        startVoiceVibrato (voice);
}

void VibratoManager::removeVoice (QAVoice& voice) noexcept
{
    voice.getVibrato().reset();
}

void VibratoManager::followWheel() noexcept
{
    // Lowering the wheel stops no vibrato: its depth just glides down.
    const auto wasWheelUp = std::exchange (isWheelUp, parameters.getParameterValue (Param::vibrato) > wheelThreshold);

    // Only the step from down to up starts anything. Moving the wheel from 0.2 to 0.5 just reaches
    // the running vibratos as a new wheel value, through apply().
    if (isWheelUp && ! wasWheelUp)
        for (auto* voice : pool.getActiveVoices())
            if (voice->getNote().followsVibrato)
                startVoiceVibrato (*voice);
}

void VibratoManager::startVoiceVibrato (QAVoice& voice) const noexcept
{
    // An idle vibrato is passed over by applyPendingChanges(), so its settings may be out of date
    // and are all renewed before it starts.
    apply (everyChange, voice.getVibrato());

    voice.getVibrato().start ({ .startTime = parameters.getParameterValue (Param::modStartTime),
                                .fadeInTime = parameters.getParameterValue (Param::modAttackTime),
                                .holdTime = parameters.getParameterValue (Param::modHoldTime),
                                .decayTime = parameters.getParameterValue (Param::modDecayTime),
                                .sustainFraction = parameters.getParameterValue (Param::modSustain) / 100.0f,
                                .isAutomatic = parameters.isOn (Param::autoMod) },
                              pool.getContext().sampleRate);
}

void VibratoManager::apply (unsigned changes, VoiceVibrato& vibrato) const noexcept
{
    const auto includes = [changes] (Change change) { return (changes & flagOf (change)) != 0; };

    if (includes (Change::wheel))
        vibrato.setWheel (parameters.getParameterValue (Param::vibrato));

    // The parameter is a period: 200 gives a rate of 5. The lower bound of 1 prevents a division
    // by zero and limits the rate to 1000.
    if (includes (Change::rate))
        vibrato.setRate (1000.0f / std::max (1.0f, parameters.getParameterValue (Param::modTime)));

    if (includes (Change::volumeRange))
        vibrato.setVolumeRange (parameters.getParameterValue (Param::modVolumeRange));

    if (includes (Change::pitchRange))
        vibrato.setPitchRange (parameters.getParameterValue (Param::modPitchRange) / 100.0f);
}

} // namespace zevrin
