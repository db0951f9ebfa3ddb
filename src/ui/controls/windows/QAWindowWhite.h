#pragma once

#include "core/app/InterfaceSettings.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A resizable desktop window that shows nothing but its content and two buttons. Closing it only hides it. */
class QAWindowWhite : public juce::DocumentWindow
{
public:
    explicit QAWindowWhite (const juce::String& title);

    /** Centres the window on the main display. */
    void centreOnMainDisplay();

    /** Lets the window be resized from the least size up to the display's user area; where there is no display, it
        keeps the least size.
    */
    void limitSizeToDisplay (const juce::Displays::Display*, int minimumWidth, int minimumHeight);

    /** Brings the window up in the middle of the main display, on the desktop and in front of the others, and keeps it
        above every other window if asked.
    */
    void showCentred (bool alwaysOnTop);

    juce::BorderSize<int> getBorderThickness() override { return { 0, 0, 11, 11 }; }
    juce::BorderSize<int> getContentComponentBorder() override { return {}; }

    bool keyPressed (const juce::KeyPress&) override;
    void closeButtonPressed() override;
};

/** Shows a window's tooltips as bubbles inside it, unless the user has switched them off.

    A part of the window that has a tooltip window of its own, for the time that it has it, shows its tips there and
    not here.
*/
class QATooltipWindow final : public juce::TooltipWindow
{
public:
    QATooltipWindow (juce::Component& parent, const InterfaceSettings&);

    juce::String getTipFor (juce::Component&) override;

private:
    bool belongsToAnotherTooltipWindow (const juce::Component&) const;

    const InterfaceSettings& settings;
};

/** The grip in the editor's corner. */
class CornerResizer final : public juce::ResizableCornerComponent
{
public:
    CornerResizer (juce::Component* componentToResize, juce::ComponentBoundsConstrainer*);

    void paint (juce::Graphics&) override;

private:
    const juce::Image image;
};

} // namespace zevrin
