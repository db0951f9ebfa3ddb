/*
 * Builds a message box of fixed size on top of JUCE's AlertWindow, with its own buttons, painting
 * and layout. Each button carries a result and ends the modal state with it. The keyboard takes
 * the same path, since keyPressed() only triggers buttons.
 */
#include "ui/controls/windows/QAAlertWindow.h"

#include "resources/SharedImages.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/controls/windows/WhiteComponent.h"

namespace zevrin
{

QAAlertWindow::QAAlertWindow (const juce::String& title,
                              const juce::String& ownMessage,
                              const juce::StringArray& buttonTexts,
                              juce::MessageBoxIconType iconType,
                              juce::Component* associated)
    : juce::AlertWindow (title, ownMessage, iconType, associated),
      message (ownMessage),
      icon (loadImage (iconType == juce::MessageBoxIconType::WarningIcon ? Resources::WhiteTitleWarn_png
                                                                         : Resources::WhiteTitleInfor_png)),
      closeButton (nullptr, Resources::WhiteIconClose_png)
{
    // A lone button answers 1. Three buttons answer 1, 2 and 0, as the last one takes lastResult.
    // With no buttons at all, the close button answers 1.
    const auto lastResult = buttonTexts.size() > 1 ? 0 : 1;

    for (int i = 0; i < buttonTexts.size(); ++i)
    {
        auto* button = answers.add (std::make_unique<FXClickTextButton> (nullptr, Resources::WhiteControlButton01_png));
        button->setTextColour (Palette::ink);
        addAnswer (*button, buttonTexts[i], i + 1 < buttonTexts.size() ? i + 1 : lastResult);
    }

    addAnswer (closeButton, juce::translate ("__close"), lastResult);

    // Otherwise the focus would go to the topmost button, which is the close button, and Return would press that.
    setWantsKeyboardFocus (true);

    // Has to precede setLookAndFeel(), which calls lookAndFeelChanged(), where the drop shadow
    // depends on isOpaque().
    setOpaque (! juce::Desktop::canUseSemiTransparentWindows());
    setLookAndFeel (&getSharedWhiteLookAndFeel());
    // Keeps the centre that the base class chose, and makes resized() place the buttons, which
    // must exist by now.
    setBounds (getBounds().withSizeKeepingCentre (460, 180));
}

void QAAlertWindow::addAnswer (juce::Button& button, const juce::String& caption, int result)
{
    button.setButtonText (caption);
    button.setWantsKeyboardFocus (true);
    // A click leaves the keyboard focus where it was, while Tab can still reach the button.
    button.setMouseClickGrabsKeyboardFocus (false);
    button.onClick = [this, result] { exitModalState (result); };
    addAndMakeVisible (button);
}

void QAAlertWindow::paint (juce::Graphics& g)
{
    constexpr int margin = 21;
    // The picture is drawn at half its pixel size, so the layout uses half its width.
    const auto iconSize = icon.getWidth() / 2;

    // Where windows cannot be translucent, the corners outside the rounded panel need a colour of
    // their own.
    if (isOpaque())
        g.fillAll (Palette::windowBackdrop);

    paintPanel (g, getLocalBounds(), { .colour = Palette::paper, .cornerSize = 6.0f });
    drawImageHalfSize (g, margin, margin, icon);

    // One font serves both the title and the message, so it is chosen for the two texts together.
    g.setFont (withFaceFor (getName() + message, getLocalisedTextFont()));
    g.setColour (juce::Colours::black);
    // At a height of 180 the text gets 57 pixels, from 70 to 127, and so ends above the buttons,
    // which start at 138.
    g.drawFittedText (message, margin, 70, getWidth() - 2 * margin, getHeight() - 123, juce::Justification::centred, 3);
    g.drawFittedText (getName(), iconSize + 31, margin, getWidth() - iconSize - 52, iconSize,
                      juce::Justification::centredLeft, 1);
}

void QAAlertWindow::resized()
{
    constexpr int lastX = 350, pitch = 100;

    // Fills the line from the right: three buttons start at 150, 250 and 350, and a single one at
    // 350.
    for (int i = 0; i < answers.size(); ++i)
        answers[i]->setBounds (lastX - pitch * (answers.size() - 1 - i), getHeight() - 42, 90, 20);

    closeButton.setBounds (getWidth() - 41, 23, 26, 26);
}

bool QAAlertWindow::keyPressed (const juce::KeyPress& key)
{
    // A button that holds the focus gets Return before the window does, so this serves the case
    // where none has it. Without answers, Return stays unhandled.
    if (key.isKeyCode (juce::KeyPress::returnKey) && ! answers.isEmpty())
        answers.getFirst()->triggerClick();
    else if (key.isKeyCode (juce::KeyPress::escapeKey))
        closeButton.triggerClick();
    else
        return false;

    return true;
}

void QAAlertWindow::lookAndFeelChanged()
{
    // As the base class does, but without laying the window out anew around its text.
    const auto styleFlags = getLookAndFeel().getAlertBoxWindowFlags();

    setUsingNativeTitleBar ((styleFlags & juce::ComponentPeer::windowHasTitleBar) != 0);
    setDropShadowEnabled (isOpaque() && (styleFlags & juce::ComponentPeer::windowHasDropShadow) != 0);
}

} // namespace zevrin
