/*
 * Passes the host's transport, tempo and parameters on to the riff, its player and the follower,
 * and writes the riff's state. Sync, tempo and following are changed under the engine's lock,
 * while reading the current riff takes the riff's own lock.
 */
#include "riff/play/ZVEPhrasor.h"

#include "core/host/QAPluginExtAPI.h"
#include "core/messaging/QAPluginController.h"
#include "core/params/QAParameterList.h"
#include "engine/QAInstrument.h"
#include "riff/io/RiffFile.h"

namespace zevrin
{

ZVEPhrasor::ZVEPhrasor (QAPluginExtAPI& owner,
                        QAInstrument& instrument,
                        QAPluginController& pluginController,
                        const ZVELocalCtrlModule& controlModule)
    : QAPhrasor (owner, instrument, pluginController, controlModule),
      follower (owner, getPlayer(), *this)
{
}

const juce::MidiBuffer& ZVEPhrasor::followHost (const HostPosition& position, int numSamples)
{
    return follower.process (position, numSamples);
}

void ZVEPhrasor::setSyncEnabled (bool shouldSync)
{
    // Held across both steps, so no block rendered under it sees the sync switched on with the
    // riff's old tempo. hostTempoChanged() takes it again, which the re-entrant
    // juce::CriticalSection allows.
    const juce::ScopedLock scope (engine.getLock());
    setSyncedToHost (shouldSync);
    hostTempoChanged();
}

void ZVEPhrasor::setPlayRequested (bool shouldPlay)
{
    if (shouldPlay)
        getPlayer().requestStart();
    else
        getPlayer().requestStop();
}

void ZVEPhrasor::setFollowsHost (bool shouldFollow)
{
    const juce::ScopedLock scope (engine.getLock());
    follower.setEnabled (shouldFollow);
}

void ZVEPhrasor::hostTempoChanged()
{
    const juce::ScopedLock scope (engine.getLock());

    // Without sync the riff keeps its own tempo and meter, and a change of the host's is ignored.
    if (isSyncedToHost())
    {
        const auto& host = processor.getParameterList().getTiming();
        setTempo (validTempoOrDefault (host.bpm), false);
        setTimeSignature ({ host.numerator, host.denominator }, false);
    }
}

std::unique_ptr<juce::XmlElement> ZVEPhrasor::createStateXml() const
{
    // Covers the whole reading, as a load on another thread may swap the current riff. A riff that
    // still waits for installation is the one saved.
    const juce::ScopedLock scope (getRiff().getLock());
    const auto& current = getCurrentRiff();
    const auto name = withoutModifiedMark (current.name);

    auto element = createRiffXml (current);
    element->setAttribute ("Path", current.path.getFullPathName());
    element->setAttribute ("Name", name.isEmpty() ? untitled : name);
    element->setAttribute ("Ext", current.extension);
    return element;
}

void ZVEPhrasor::applyRiffTiming()
{
    const auto isSynced = processor.getParameterList().isOn (Param::riffSync);
    processor.setParameterValue (Param::riffSync, isSynced ? Param::on : Param::off, false);

    {
        const juce::ScopedLock scope (getRiff().getLock());
        applySettings (getCurrentRiff());
    }

    controller.postCommand (UiCommand::riffSettingsChanged);
    processor.setParameterFromControl (Param::pitchBend, 0.0f, nullptr);
}

} // namespace zevrin
