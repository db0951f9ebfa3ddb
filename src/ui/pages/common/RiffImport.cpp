#include "ui/pages/common/RiffImport.h"

#include "riff/play/QAPhrasor.h"

namespace zevrin
{

namespace
{
void importNow (QAPhrasor& phrasor, const std::function<void()>& completion, const juce::String& midiPath)
{
    if (phrasor.isPlaying())
        return;

    phrasor.getEditController().beginNewTransaction ("Load New Riff From Midi");
    phrasor.importMidiFile (midiPath);

    if (completion != nullptr)
        completion();
}
} // namespace

void confirmDiscardChanges (QAPhrasor& phrasor,
                            juce::Component* associated,
                            std::function<void()> completion,
                            const juce::String& midiPath)
{
    if (phrasor.getRiff().isClean())
    {
        importNow (phrasor, completion, midiPath);
        return;
    }

    const auto options = juce::MessageBoxOptions()
                             .withIconType (juce::MessageBoxIconType::WarningIcon)
                             .withTitle (juce::translate ("Warning"))
                             .withMessage (juce::translate ("RiffUnsavedWarning"))
                             .withButton (juce::translate ("OK"))
                             .withButton (juce::translate ("Cancel"))
                             .withAssociatedComponent (associated);

    juce::AlertWindow::showAsync (options,
                                  [&phrasor, completion = std::move (completion), midiPath] (int result)
                                  {
                                      if (result == 1)
                                          importNow (phrasor, completion, midiPath);
                                  });
}

} // namespace zevrin
