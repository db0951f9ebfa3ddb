#include "ui/pages/samples/QASampleEditorWindowV1.h"

#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

QASampleEditorWindowV1::QASampleEditorWindowV1 (ZVEParameterList& list,
                                                const juce::String& libraryName,
                                                std::vector<QASample*> samples)
    : QAWindowWhite ("Edit"),
      parameters (list),
      tooltipWindow (*this, list.getSettings()),
      editor (*this, list, libraryName, std::move (samples))
{
    setContentNonOwned (&editor, true);

    const auto desktop = juce::Desktop::getInstance().getDisplays().getTotalBounds (true);
    setResizeLimits (minimumWidth, minimumHeight, std::max (minimumWidth, desktop.getWidth()),
                     std::max (minimumHeight, desktop.getHeight()));
    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

void QASampleEditorWindowV1::closeButtonPressed()
{
    if (parameters.editorMemory.tuneSaved)
        return sendChangeMessage();

    // The answer may come after the window has gone.
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::WarningIcon)
                                      .withTitle (juce::translate ("Warning"))
                                      .withMessage (juce::translate ("EditUnsavedWarning"))
                                      .withButton (juce::translate ("OK"))
                                      .withButton (juce::translate ("Cancel"))
                                      .withAssociatedComponent (this),
                                  [window = juce::Component::SafePointer (this)] (int result)
                                  {
                                      if (window == nullptr || result != 1)
                                          return;

                                      window->parameters.editorMemory.tuneSaved = true;
                                      window->sendChangeMessage();
                                  });
}

} // namespace zevrin
