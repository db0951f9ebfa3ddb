#pragma once

#include "core/messaging/UiCommand.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace zevrin
{

class Zvr2AudioProcessor;

/** The editor as the processor knows it. Message thread only.

    Library loads reach the editor as the processor's change messages, one when a load begins and one when it has ended.
*/
class EditorPort
{
public:
    virtual ~EditorPort() = default;

    virtual void handleCommand (UiCommand) = 0;

    /** A library may be let go of as soon as this returns: whatever holds on to its samples must go now. */
    virtual void libraryAboutToGo() = 0;
};

using EditorFactory = std::function<std::unique_ptr<juce::AudioProcessorEditor> (Zvr2AudioProcessor&)>;

} // namespace zevrin
