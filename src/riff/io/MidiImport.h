#pragma once

#include "riff/model/RiffContext.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

/** The settings of the instrument by which strings and frets are chosen, as they are when it is played live. */
struct MidiImportOptions
{
    bool capoLogic = true;
    bool autoLegato = true;
    int fretPosition = 0;
};

/** A new riff from the last track that plays anything; none for a file without tracks or not timed in beats.

    The context is left as it is. The riff gets the file's tempo and meter unless the host's are in force.
*/
std::optional<RiffData>
convertMidiToRiff (RiffContext&, const juce::MidiFile&, const juce::String& name, const MidiImportOptions&);

/** The same for a file on disk, after which the riff is named. */
std::optional<RiffData> convertMidiToRiff (RiffContext&, const juce::File&, const MidiImportOptions&);

} // namespace zevrin
