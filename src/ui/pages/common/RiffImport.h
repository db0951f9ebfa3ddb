#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

class QAPhrasor;
struct RiffHeader;

/** A page that can take a MIDI file as the new riff, such as the riff page. */
class MidiRiffTarget
{
public:
    virtual ~MidiRiffTarget() = default;

    /** As the free function below, with the page's own riff sequencer. */
    virtual void confirmDiscardChanges (std::function<void()> completion, const juce::String& midiPath) = 0;
};

/** The buttons of the question whether unsaved changes may go. Either way the first one, answer 1, lets them go. */
enum class DiscardButtons
{
    okCancel,
    yesNo
};

/** Runs `proceed` at once when the riff has no unsaved changes. Otherwise it asks, over `associated`, and runs it only
    when the user lets the changes go; any other answer, or closing the question, changes nothing. Message thread only.
*/
void askBeforeDiscarding (const RiffHeader&,
                          juce::Component* associated,
                          DiscardButtons,
                          std::function<void()> proceed);

/** Makes the MIDI file the riff, under the file's name, as one undoable step, and then calls the completion. When the
    riff has unsaved changes the user is asked first, over `associated`, and a refusal changes nothing. While the riff
    plays, nothing happens at all. Message thread only.
*/
void confirmDiscardChanges (QAPhrasor&,
                            juce::Component* associated,
                            std::function<void()> completion,
                            const juce::String& midiPath);

/** The same without asking: the step "Load New Riff From Midi", unless the riff plays. */
void importMidiFileNow (QAPhrasor&, const std::function<void()>& completion, const juce::String& midiPath);

} // namespace zevrin
