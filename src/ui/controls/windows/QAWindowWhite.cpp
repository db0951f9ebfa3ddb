/*
 * Shows and hides a white window, answers tooltip requests inside a parent component, and draws a
 * corner grip. showCentred places the window before it goes on the desktop, while Escape and the
 * close button both end in closeButtonPressed, which hides the window and keeps the object for
 * another showing. The tooltip window reads its settings whenever a tip is requested, so switching
 * tips off needs no call to it.
 */
#include "ui/controls/windows/QAWindowWhite.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

// Where the desktop cannot blend windows, JUCE makes the background opaque.
QAWindowWhite::QAWindowWhite (const juce::String& title)
    : juce::DocumentWindow (title, Palette::windowBackdrop.withAlpha (0.0f), maximiseButton | closeButton)
{
    setResizable (true, /* useBottomRightCornerResizer */ false);
    setDropShadowEnabled (false);
    setLookAndFeel (&getSharedWhiteLookAndFeel());

    // The content fills the whole window, and would cover the border.
    resizableBorder->setAlwaysOnTop (true);
}

void QAWindowWhite::centreOnMainDisplay()
{
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        setCentrePosition (display->userArea.getCentre());
}

void QAWindowWhite::limitSizeToDisplay (const juce::Displays::Display* display, int minimumWidth, int minimumHeight)
{
    // Without a display this area equals the minimum, so both limits meet and the size is fixed.
    juce::Rectangle<int> userArea { minimumWidth, minimumHeight };

    if (display != nullptr)
        userArea = display->userArea;

    // The maximum cannot fall below the minimum: a minimum width of 1200 on a user area 1024 wide
    // gives 1200 for both.
    setResizeLimits (minimumWidth, minimumHeight, std::max (minimumWidth, userArea.getWidth()),
                     std::max (minimumHeight, userArea.getHeight()));
}

void QAWindowWhite::showCentred (bool alwaysOnTop)
{
    setAlwaysOnTop (alwaysOnTop);
    centreOnMainDisplay();

    if (! isOnDesktop())
        addToDesktop();

    setVisible (true);
    toFront (true);
}

bool QAWindowWhite::keyPressed (const juce::KeyPress& key)
{
    // Returning false lets other handlers have the key.
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;

    closeButtonPressed();
    return true;
}

void QAWindowWhite::closeButtonPressed()
{
    // A modal showing ends with the result 0, which its modal callbacks receive.
    if (isCurrentlyModal())
        exitModalState (0);

    setVisible (false);
}

QATooltipWindow::QATooltipWindow (juce::Component& parent, const InterfaceSettings& preferences)
    : juce::TooltipWindow (&parent),
      settings (preferences)
{
    setOpaque (false);
    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

juce::String QATooltipWindow::getTipFor (juce::Component& component)
{
    return settings.tooltipsEnabled && ! belongsToAnotherTooltipWindow (component)
               ? juce::TooltipWindow::getTipFor (component)
               : juce::String();
}

bool QATooltipWindow::belongsToAnotherTooltipWindow (const juce::Component& component) const
{
    // Climbs from the component to just below this window's parent, looking for a tooltip window
    // among the children at each level. The parent's own level is left out, as this window sits
    // there.
    for (const auto* area = &component; area != nullptr && area != getParentComponent();
         area = area->getParentComponent())
        for (const auto* child : area->getChildren())
            if (child != this && dynamic_cast<const juce::TooltipWindow*> (child) != nullptr)
                return true;

    return false;
}

CornerResizer::CornerResizer (juce::Component* componentToResize, juce::ComponentBoundsConstrainer* limits)
    : juce::ResizableCornerComponent (componentToResize, limits),
      image (loadImage (Resources::RiffButtonResize_png))
{
}

void CornerResizer::paint (juce::Graphics& g)
{
    drawFrame (g, image, Frame::ofTwo (isMouseOver()), getLocalBounds());
}

} // namespace zevrin
