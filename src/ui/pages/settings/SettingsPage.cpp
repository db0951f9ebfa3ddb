/*
 * Holds what the settings pages have in common: the drawing of frames and captions, the text font
 * and the look of text buttons.
 */
#include "ui/pages/settings/SettingsPage.h"

#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
const juce::Colour frameColour { 0xffd4d4d4 };
constexpr float frameCorner = 3.0f, frameLine = 1.0f;
} // namespace

// The table is moved into a constant member, so a page's frames and captions stay fixed for its
// life.
SettingsPage::SettingsPage (juce::Component& panel, QAPluginExtAPI& owner, PageDrawing pageDrawing)
    : DraggableComponent (&panel),
      processor (owner),
      background (std::move (pageDrawing))
{
}

void SettingsPage::paint (juce::Graphics& g)
{
    paintSettingsPage (g, background);
}

void paintSettingsPage (juce::Graphics& g, const PageDrawing& drawing)
{
    g.setColour (frameColour);

    for (const auto& frame : drawing.frames)
        g.drawRoundedRectangle (frame, frameCorner, frameLine);

    g.setColour (juce::Colours::black);
    g.setFont (getSettingsTextFont());

    // Keys are translated at each paint, so captions follow a language change on the next repaint;
    // texts too long for their box end in an ellipsis.
    for (const auto& caption : drawing.captions)
        g.drawText (juce::translate (caption.key), caption.area, caption.justification, true);
}

juce::Font getSettingsTextFont()
{
    return chooseByLanguage (helveticaRegular14.getFont(), fzHeiRegular14.getFont());
}

FXClickTextButton& styleSettingsButton (FXClickTextButton& button, const char* textKey)
{
    button.setLookAndFeel (&getSharedWhiteLookAndFeel());
    // Translated once, unlike the captions: a button keeps its text until it is styled again.
    button.setButtonText (juce::translate (textKey));
    button.setTextColour (juce::Colours::black);
    return button;
}

} // namespace zevrin
