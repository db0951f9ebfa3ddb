#pragma once

#include "ui/controls/windows/QAWindowWhite.h"
#include "ui/pages/samples/QASampleEditor.h"

namespace zevrin
{

/** The window of the sample editor. Closing it with unsaved tunings asks first.

    Its change message asks its owner to destroy it; it never closes itself.
*/
class QASampleEditorWindowV1 final : public QAWindowWhite, public juce::ChangeBroadcaster
{
public:
    static constexpr int minimumWidth = 550, minimumHeight = 300;

    QASampleEditorWindowV1 (Zvr2AudioProcessor&, const juce::String& libraryName);

    QASampleEditor& getEditor() noexcept { return editor; }

    /** As the settings panel's. */
    void setTooltipsEnabled (bool shouldShow)
    {
        if (! shouldShow)
            tooltipWindow.hideTip();
    }

    void closeButtonPressed() override;

private:
    ZVEParameterList& parameters;
    QATooltipWindow tooltipWindow;
    QASampleEditor editor;
};

} // namespace zevrin
