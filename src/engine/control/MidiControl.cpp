/*
 * Reduces an event to a source number and a value from 0 to 1, then hands it to the first taker:
 * the cycle reset, a pending MIDI learn, or the parameter mapped to that source. Events without a
 * usable source end early and change nothing.
 */
#include "engine/control/MidiControl.h"

#include "core/host/QAPluginExtAPI.h"
#include "core/params/QAParameterList.h"
#include "engine/QAInstrument.h"
#include "engine/control/Keys.h"

namespace zevrin
{

namespace
{
struct SourceValue
{
    int source;
    float normalised;
};

/** Data entry and the parameter numbers only mean something as a sequence. */
constexpr bool isAssignableController (int number) noexcept
{
    return number != 6 && (number < 98 || number > 101) && number < 128;
}

constexpr bool isAssignableKey (int key) noexcept
{
    return key >= Key::lowestNote && key <= Key::lastEffectSlide && key != 80;
}

constexpr std::optional<SourceValue> findSource (const EngineEvent& event) noexcept
{
    const auto when = [] (bool takesPart, int source, int value, float fullScale = 127.0f) {
        return takesPart ? std::optional (SourceValue { source, static_cast<float> (value) / fullScale })
                         : std::nullopt;
    };

    const int data1 = event.data1, data2 = event.data2;

    switch (event.status)
    {
        // A note-on with velocity 0 yields no source, so it can neither be learned nor move a
        // parameter.
        case EngineEvent::noteOn: return when (isAssignableKey (data1) && data2 > 0, MidiSource::noteOnVelocity, data2);
        case EngineEvent::noteOff: return when (isAssignableKey (data1), MidiSource::noteOffVelocity, data2);
        case EngineEvent::controller:
            return when (isAssignableController (data1), MidiSource::controller (data1), data2);
        case EngineEvent::channelPressure: return when (true, MidiSource::aftertouch, data1);
        // Data byte 2 holds the upper seven bits: 64 and 0 give 8192, which is about 0.5 of the
        // full 16383.
        case EngineEvent::pitchBend: return when (true, MidiSource::pitchBend, data2 * 128 + data1, 16383.0f);
        default: return std::nullopt;
    }
}
} // namespace

void applyMidiControl (const EngineEvent& event, QAPluginExtAPI& processor, QAInstrument& engine)
{
    const auto found = findSource (event);

    if (! found)
        return;

    if (found->source == MidiSource::cycleReset)
    {
        // Lower values are swallowed as well, so this source never reaches MIDI learn or a
        // parameter.
        if (event.data2 == 127)
            engine.resetCycles();

        return;
    }

    auto& parameters = processor.getParameterList();

    // The event that completes a learn is used up by it and does not also set the newly assigned
    // parameter.
    if (parameters.getMidiMap().learn (found->source))
        return;

    if (const auto* param = parameters.findParam (parameters.getMidiMap().getParameterFor (found->source)))
        processor.setParameterValue (param->getIndex(), param->convertFrom0to1 (found->normalised), ! event.generated);
}

} // namespace zevrin
