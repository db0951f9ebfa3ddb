#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

class QAPhrasor;

/** A page that can take a MIDI file as the new riff, such as the riff page. */
class MidiRiffTarget
{
public:
    virtual ~MidiRiffTarget() = default;

    /** As the free function below, with the page's own riff sequencer. */
    virtual void confirmDiscardChanges (std::function<void()> completion, const juce::String& midiPath) = 0;
};

/** Makes the MIDI file the riff, under the file's name, as one undoable step, and then calls the completion. When the
    riff has unsaved changes the user is asked first, over `associated`, and a refusal changes nothing. While the riff
    plays, nothing happens at all. Message thread only.
*/
void confirmDiscardChanges (QAPhrasor&,
                            juce::Component* associated,
                            std::function<void()> completion,
                            const juce::String& midiPath);

} // namespace zevrin
