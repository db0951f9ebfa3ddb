/*
 * Plays queued events and running clocks into voices and renders their mix in engine time. A block
 * goes through beginBlock(), the queueing of events, one scaling of their positions, any number of
 * render() calls and endBlock(). Events wait in a sorted list that an index walks through as the
 * sample counter advances; the control module turns each into a command, which goes to the MIDI
 * output and then to the voices. The control module and the configurator are used without a null
 * check, so both have to be set before the first render.
 */
#include "engine/QAInstrument.h"

#include "core/app/Trace.h"
#include "core/params/QAParameterList.h"
#include "engine/Fingerboard.h"
#include "engine/control/QAControlModule.h"

namespace zevrin
{

QAInstrument::QAInstrument (const QAParameterList& parameterList, int streamBufferSize)
    : parameters (parameterList),
      voiceContext { .streamBufferSize = streamBufferSize, .velocityLayers = VelocityLayers() }
{
    // Space is set aside here so that queueing events and writing MIDI need not allocate during a
    // block while they stay within these sizes.
    pendingEvents.reserve (reservedEvents);
    midiOutput.ensureSize (reservedMidiBytes);
    meter.setSampleRate (voiceContext.sampleRate);

    // The pointer is read when the callback runs, so the control module may be set after
    // construction.
    voiceContext.onSpecialSampleStarted = [this] { controlModule->postUiCommand (UiCommand::samplePlayed); };
}

QAInstrument::~QAInstrument()
{
    trace ("~QAInstrument out");
}

void QAInstrument::setControlModule (QAControlModule* newControlModule)
{
    // Events and note commands are handled under the same lock, so the pointer cannot change in
    // the middle of one.
    const juce::ScopedLock scope (lock);
    controlModule = newControlModule;
}

void QAInstrument::setConfigurator (QAConfigurator* newConfigurator)
{
    const juce::ScopedLock scope (lock);
    voiceContext.configurator = newConfigurator;
}

void QAInstrument::setSampleRate (double engineRate)
{
    const juce::ScopedLock scope (lock);
    voiceContext.sampleRate = engineRate;
    meter.setSampleRate (engineRate);
}

void QAInstrument::setEventTimeScale (double scale)
{
    const juce::ScopedLock scope (lock);
    eventTimeScale = scale;
}

//==============================================================================
void QAInstrument::beginBlock (int numHostSamples) noexcept
{
    blockStart = sampleCounter;
    hostBlockSize = numHostSamples;
}

void QAInstrument::addPendingEvent (const EngineEvent& event)
{
    // The upper bound places an event behind those at the same position, so a note-off and a
    // note-on for one sample keep the order in which they were added.
    const auto place = std::ranges::upper_bound (pendingEvents, event.samplePosition, {}, &EngineEvent::samplePosition);
    pendingEvents.insert (place, event);
}

void QAInstrument::addPendingEvents (const juce::MidiBuffer& midi, bool generatedByRiff)
{
    for (const auto message : midi)
        if (const auto event = EngineEvent::fromMidi ({ message.data, static_cast<size_t> (message.numBytes) },
                                                      message.samplePosition, generatedByRiff))
            addPendingEvent (*event);
}

void QAInstrument::scalePendingEvents (int lastPosition)
{
    // Truncating and limiting never swap two positions, so the list stays sorted. With a scale of
    // 0.5 and a last position of 49, positions 90 and 101 become 45 and 49. The result overwrites
    // the host position, so this may run once per block.
    for (auto& event : pendingEvents)
        event.samplePosition = std::min (static_cast<int> (event.samplePosition * eventTimeScale), lastPosition);
}

void QAInstrument::flushPendingEvents()
{
    handleEventsUpTo (std::numeric_limits<int>::max());
}

void QAInstrument::endBlock()
{
    // Events that rendering did not reach are still carried out. The list and its index must then
    // be reset together, or the next block's first events would be passed over.
    flushPendingEvents();
    pendingEvents.clear();
    nextEvent = 0;

    // Whatever is played between two blocks belongs at the start of the next.
    blockStart = sampleCounter;
}

void QAInstrument::advanceSampleCounter (int numSamples)
{
    const juce::ScopedLock scope (lock);
    // Both move together, so the position within the block stays at zero while time goes on.
    blockStart = sampleCounter += numSamples;
    controlModule->advanceBlock();
}

void QAInstrument::render (float* const* channels, int numChannels, int numSamples)
{
    if (numChannels != 1 && numChannels != 2)
        return;

    const juce::ScopedNoDenormals noDenormals;
    const auto isStereo = numChannels == 2;

    for (int start = 0; start < numSamples; start += maxSubBlockSize)
    {
        const auto length = static_cast<size_t> (std::min (maxSubBlockSize, numSamples - start));
        // In mono the voices and the buses still get a right channel, but it goes to a scratch
        // buffer that is reused from its start for each sub-block.
        auto* right = isStereo ? channels[1] + start : unheardChannel.data();

        renderSubBlock ({ channels[0] + start, length }, { right, length }, isStereo);
    }
}

void QAInstrument::renderSubBlock (std::span<float> left, std::span<float> right, bool isStereo)
{
    controlModule->advanceBlock();
    vibratoManager.applyPendingChanges();

    // The channels arrive with old contents, which would be heard wherever no voice plays.
    std::ranges::fill (left, 0.0f);
    std::ranges::fill (right, 0.0f);
    playSubBlock (left, right);

    auto& configurator = *voiceContext.configurator;
    configurator.processBuses (left, right);
    configurator.processAmp (left, right);

    // The meter is fed in stereo only, so mono rendering leaves its level unchanged.
    if (isStereo)
    {
        configurator.processFx (left, right);
        configurator.applyOutputGains (left, right);
        meter.process (left, right);
    }

    activeVoiceCount = static_cast<int> (voicePool.getActiveVoices().size());
}

// Each sample has its events, then its clocks, then its voices. Until the next event or firing nothing can change what
// the voices do, so they render that whole stretch at once.
void QAInstrument::playSubBlock (std::span<float> left, std::span<float> right)
{
    while (! left.empty())
    {
        // With an event at position 100 and the block at 0, the first turn ticks sample 0 and may
        // then skip up to 99 more. If no clock fires sooner, the voices render 100 samples and the
        // next turn starts exactly on the event.
        handleEventsUpTo (getPositionInBlock());
        clocks.tick();
        ++sampleCounter;

        // One sample has been ticked already, hence the limit of one less than what is left.
        const auto idleSamples =
            clocks.skipIdleTicks (countSamplesBeforeNextEvent (static_cast<int> (left.size()) - 1));
        sampleCounter += idleSamples;

        const auto length = static_cast<size_t> (1 + idleSamples);
        voicePool.render (left.first (length), right.first (length));
        left = left.subspan (length);
        right = right.subspan (length);
    }
}

void QAInstrument::handleEventsUpTo (int position)
{
    // The index moves on before the handler runs, so an event is not handled twice even if
    // handling it leads back here. Handled events stay in the list until endBlock().
    while (nextEvent < pendingEvents.size() && pendingEvents[nextEvent].samplePosition <= position)
        handleEvent (pendingEvents[nextEvent++]);
}

int QAInstrument::countSamplesBeforeNextEvent (int limit) const noexcept
{
    if (nextEvent == pendingEvents.size())
        return limit;

    // The counter already stands one past the sample whose events were handled, so an event on the
    // very next sample gives 0 and the stretch is a single sample long.
    return std::min (limit, pendingEvents[nextEvent].samplePosition - getPositionInBlock());
}

//==============================================================================
NoteCommand QAInstrument::handleEvent (const EngineEvent& event)
{
    const juce::ScopedLock scope (lock);
    const auto command = controlModule->processEvent (event);
    execute (command);
    return command;
}

void QAInstrument::handleNoteCommand (NoteCommand command)
{
    const juce::ScopedLock scope (lock);

    // An event's command comes from processEvent() and goes straight to execute(); a command
    // passed in here gets the control module's processing first, unless it opts out.
    if (! command.skipPostProcessing)
        controlModule->processNoteCommand (command);

    execute (command);
}

void QAInstrument::execute (const NoteCommand& command)
{
    if (command.type == NoteCommand::Type::nothing)
        return;

    sendToMidiOut (command);
    sendToVoices (command);
}

void QAInstrument::sendToVoices (const NoteCommand& command)
{
    voicePool.handleNoteCommand (command);
}

void QAInstrument::sendToMidiOut (const NoteCommand& command)
{
    using enum NoteCommand::Type;
    const auto& note = command.note;

    const auto isNote = command.type == noteOn || command.type == noteOff || command.type == dampString;
    // When the reserved space is nearly used up, notes are left out of the MIDI output instead of
    // making the buffer grow. The voices still get them.
    const auto hasRoom = static_cast<size_t> (midiOutput.data.size()) < reservedMidiBytes - roomForOneNote;

    if (! (isNote && (note.display || note.midiOut) && hasRoom))
        return;

    // Damping a string goes out as a note-off.
    const auto status = command.type == noteOn ? EngineEvent::noteOn : EngineEvent::noteOff;
    // A negative output velocity means that none was set, and the low byte of the note's own
    // velocity is used. That byte can reach 255, so it is limited to 127 below.
    const auto velocity = note.outputVelocity >= 0 ? note.outputVelocity : note.velocity & 0xff;
    const std::uint8_t bytes[] { static_cast<std::uint8_t> (status | getMidiChannelFor (note.playedString)),
                                 static_cast<std::uint8_t> ((note.pitch + note.transposition) & 0x7f),
                                 static_cast<std::uint8_t> (std::min (velocity, 127)) };

    // Undoes the scaling of the events: at a scale of 0.5, engine position 50 is host position
    // 100. Rounding can land just past the block, so the result is limited to its last sample; the
    // inner maximum keeps the range valid when the host block is empty.
    const auto hostPosition = juce::roundToInt (getPositionInBlock() / eventTimeScale);
    midiOutput.addEvent (bytes, sizeof (bytes), std::clamp (hostPosition, 0, std::max (hostBlockSize - 1, 0)));
}

int QAInstrument::getMidiChannelFor (int string) const noexcept
{
    const auto& settings = parameters.getSettings();

    if (! settings.perStringChannels || ! isValidString (string))
        return 0;

    // The channel is combined with the status byte, so it must fit the lower four bits whatever
    // the setting holds.
    return std::clamp (settings.stringChannels[static_cast<size_t> (string)].load(), 0, 15);
}

//==============================================================================
void QAInstrument::addClock (QAClock& clock, const ClockTiming& timing)
{
    const juce::ScopedLock scope (lock);
    clocks.add (clock, timing);
}

void QAInstrument::removeClock (QAClock& clock)
{
    const juce::ScopedLock scope (lock);
    clocks.remove (clock);
}

void QAInstrument::stopAllClocks()
{
    const juce::ScopedLock scope (lock);
    clocks.removeAll();
    // This takes the lock a second time, which works because a juce::CriticalSection can be
    // re-entered by the thread that holds it.
    handleNoteCommand ({ NoteCommand::Type::allNotesOff });
}

ClockTiming QAInstrument::everyMilliseconds (double milliseconds) const noexcept
{
    const auto& timing = parameters.getTiming();
    // The increment is a pointer into the parameter list's timing and not a copy, so the list has
    // to outlive the clocks that use it.
    return { .interval = milliseconds, .factor = timing.beatsPerMillisecond, .increment = &timing.beatsPerSample };
}

//==============================================================================
void QAInstrument::updateActiveVoices (const VoiceUpdate& update)
{
    const juce::ScopedLock scope (lock);
    voicePool.updateActiveVoices (update);
}

void QAInstrument::stopAllVoices()
{
    const juce::ScopedLock scope (lock);
    voicePool.stopAllVoices();
}

void QAInstrument::resetCycles()
{
    const juce::ScopedLock scope (lock);
    voicePool.resetCycles();
}

void QAInstrument::setVoiceCount (int voiceCount)
{
    voicePool.rebuildVoices (std::clamp (voiceCount, QAAudioModule::minVoiceCount, QAAudioModule::maxVoiceCount));
}

} // namespace zevrin
