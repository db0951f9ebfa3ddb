#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{
/** Eight bars in E minor and a last note, with their keyswitches and tempo: fingers with slides and hammer-ons, then
    palm mute, then slap. The first note is an open E on the first beat.
*/
juce::MidiFile createDemoLine();
} // namespace zevrin
