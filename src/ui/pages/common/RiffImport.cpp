/*
 * Guards the replacement of a riff behind a question about unsaved changes, then imports a MIDI
 * file as a step in the edit history. The work is passed along as a callback, because the question
 * is asynchronous: it may run before askBeforeDiscarding returns, or long after.
 */
#include "ui/pages/common/RiffImport.h"

#include "riff/edit/RiffStepNames.h"
#include "riff/play/QAPhrasor.h"
#include "ui/controls/windows/WarningOptions.h"

namespace zevrin
{

void askBeforeDiscarding (const RiffHeader& riff,
                          juce::Component* associated,
                          DiscardButtons buttons,
                          std::function<void()> proceed)
{
    if (riff.clean)
    {
        proceed();
        return;
    }

    const auto isYesNo = buttons == DiscardButtons::yesNo;
    const auto options =
        makeWarningOptions ("RiffUnsavedWarning", { isYesNo ? "Yes" : "OK", isYesNo ? "No" : "Cancel" }, associated);

    juce::AlertWindow::showAsync (options,
                                  [proceed = std::move (proceed)] (int result)
                                  {
                                      // Result 1 is the first button, "Yes" or "OK".
                                      if (result == 1)
                                          proceed();
                                  });
}

void importMidiFileNow (QAPhrasor& phrasor, const std::function<void()>& completion, const juce::String& midiPath)
{
    // Checked here, after any answer, since playback may start while the question is open. The
    // completion is then not called either.
    if (phrasor.isPlaying())
        return;

    // The step must be opened before the import, so that the import's edits fall into it.
    phrasor.getEditController().beginNewTransaction (RiffStep::loadMidi);
    phrasor.importMidiFile (midiPath);

    if (completion != nullptr)
        completion();
}

void confirmDiscardChanges (QAPhrasor& phrasor,
                            juce::Component* associated,
                            std::function<void()> completion,
                            const juce::String& midiPath)
{
    // The phrasor is held by reference and must outlive the question; the completion and path are
    // copies.
    askBeforeDiscarding (phrasor.getRiff(), associated, DiscardButtons::okCancel,
                         [&phrasor, completion = std::move (completion), midiPath]
                         { importMidiFileNow (phrasor, completion, midiPath); });
}

} // namespace zevrin
