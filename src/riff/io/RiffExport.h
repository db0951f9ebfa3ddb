#pragma once

#include "riff/model/RiffContext.h"

namespace zevrin
{

class QAPluginExtAPI;
struct InterfaceSettings;

/** How an exported MIDI file says which string plays a note: the rows of InterfaceSettings::riffExportModeNames. */
namespace StringAssignmentMode
{
constexpr int none = 0, keyswitch = 1, channel = 2;
}

// Message thread. Both export the riff as it is now, at the tempo and meter in force, and leave no file on failure.

/** One track, in the settings' export mode. */
bool writeRiffMidiFile (const juce::File&, const RiffContext&, const InterfaceSettings&);

/** 24-bit stereo at the host's rate: the riff, and then its sound until it has died away, as a bounce takes it. The
    caller keeps the host's blocks out meanwhile.
*/
bool writeRiffAudioFile (const juce::File&, const RiffContext&, QAPluginExtAPI&);

} // namespace zevrin
