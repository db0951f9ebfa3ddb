#pragma once

#include "core/messaging/EngineEvent.h"

namespace zevrin
{

class QAInstrument;
class QAPluginExtAPI;

/** Lets an event drive the parameter assigned to its source, or completes a pending MIDI learn with that source. */
void applyMidiControl (const EngineEvent&, QAPluginExtAPI&, QAInstrument&);

} // namespace zevrin
