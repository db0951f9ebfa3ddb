/*
 * Hosts the sample editor in a resizable window and puts a question before closing while tunings
 * are unsaved. The saved and the confirmed path end in the same change message, which JUCE
 * delivers asynchronously, so a listener that destroys the window does so after the handler has
 * returned.
 */
#include "ui/pages/samples/QASampleEditorWindowV1.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/windows/WarningOptions.h"

namespace zevrin
{

QASampleEditorWindowV1::QASampleEditorWindowV1 (Zvr2AudioProcessor& processor, const juce::String& libraryName)
    : QAWindowWhite ("Edit"),
      parameters (processor.getParameterList()),
      tooltipWindow (*this, parameters.getSettings()),
      editor (*this, processor, libraryName)
{
    setContentNonOwned (&editor, true);

    const auto desktop = juce::Desktop::getInstance().getDisplays().getTotalBounds (true);
    // The upper limits come from the whole desktop, not one display, and std::max keeps them from
    // dropping below the minimum.
    setResizeLimits (minimumWidth, minimumHeight, std::max (minimumWidth, desktop.getWidth()),
                     std::max (minimumHeight, desktop.getHeight()));
    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

void QASampleEditorWindowV1::closeButtonPressed()
{
    if (parameters.editorMemory.tuneSaved)
        return sendChangeMessage();

    // The answer may come after the window has gone.
    juce::AlertWindow::showAsync (makeWarningOptions ("EditUnsavedWarning", { "OK", "Cancel" }, this),
                                  [window = juce::Component::SafePointer (this)] (int result)
                                  {
                                      if (window == nullptr || result != 1)
                                          return;

                                      // The flag lives in the parameter list, outside the window,
                                      // so a later close goes through unasked.
                                      window->parameters.editorMemory.tuneSaved = true;
                                      window->sendChangeMessage();
                                  });
}

} // namespace zevrin
