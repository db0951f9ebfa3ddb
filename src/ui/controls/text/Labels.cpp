#include "ui/controls/text/Labels.h"

#include "ui/controls/common/Accessibility.h"
#include "ui/controls/common/Binding.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

juce::String unitAfterNumber (const juce::String& unit)
{
    if (unit.isEmpty() || unit.startsWithChar (':'))
        return unit;

    return " " + unit;
}

void styleEditor (juce::TextEditor& editor,
                  const juce::Font& font,
                  juce::Colour colour,
                  juce::Justification justification)
{
    const auto isLeftAligned = justification.testFlags (juce::Justification::left);

    editor.setJustification (justification);
    editor.applyFontToAllText (font);
    editor.applyColourToAllText (colour);
    editor.setBorder ({});
    editor.setColour (juce::CaretComponent::caretColourId, colour);

    // JUCE centres the text in what the indents leave, so any more would make it jump as the editor opens.
    editor.setIndents (isLeftAligned ? static_cast<int> (font.getHeight()) / 2 : 0, 0);
}

QALabel::QALabel (const juce::String& unit, const juce::String& initialText)
    : juce::Label ({}, initialText),
      QAImageControl ({}),
      suffix (unit)
{
    setLookAndFeel (&getSharedLookAndFeel());
    setFont (juce::Font (11.0f));
    setJustificationType (juce::Justification::centred);
}

void QALabel::setText (const juce::String& newRawText, juce::NotificationType notification)
{
    rawText = newRawText;
    juce::Label::setText (prefix + rawText + suffix, notification);
}

void QALabel::paint (juce::Graphics& g)
{
    g.drawImageAt (getImage(), 0, 0);
    juce::Label::paint (g);
}

void QALabel::editorShown (juce::TextEditor* field)
{
    using Editor = juce::TextEditor;
    const auto isBoxed = getImage().isNull();
    const auto none = juce::Colours::transparentWhite;

    field->setLookAndFeel (&getSharedLookAndFeel());
    field->setColour (Editor::highlightColourId, Palette::selectedText);
    field->setColour (Editor::highlightedTextColourId, juce::Colours::white);
    field->setColour (Editor::backgroundColourId, isBoxed ? juce::Colour (0xcfffffff) : none);
    field->setColour (Editor::outlineColourId, isBoxed ? juce::Colour (0xffeb9b0f) : none);
    field->setColour (Editor::focusedOutlineColourId, isBoxed ? Palette::accent : none);

    if (! isBoxed)
        field->applyColourToAllText (juce::Colour (0xffd2d2d2));

    field->setText (rawText, false);
    field->setInputRestrictions (0, numberCharacters);
    field->selectAll();
}

void QALabel::textEditorReturnKeyPressed (juce::TextEditor& field)
{
    // JUCE also comes here when the focus is lost, unless that is to discard the edit.
    checkEditedText (field);
    juce::Label::textEditorReturnKeyPressed (field);
}

FXLabel::FXLabel (Resource picture, const juce::String& name, bool hasWhiteBox)
    : juce::Label (name),
      QAImageControl (picture),
      fieldStyle (hasWhiteBox ? FieldStyle::filled : FieldStyle::outlined)
{
    setLookAndFeel (&getSharedLookAndFeelV1());
    setMinimumHorizontalScale (1.0f);
    setRepaintsOnMouseActivity (true);
}

void FXLabel::paint (juce::Graphics& g)
{
    paintBackground (g);
    juce::Label::paint (g);
}

void FXLabel::paintBackground (juce::Graphics& g)
{
    const auto area = getLocalBounds();
    const auto isHovered = isMouseOver (true);

    if (getImage().isValid())
    {
        if (holdsFrames (getImage(), 1, getHeight()))
            drawFrame (g, getImage(), {}, area);
        else if (holdsFrames (getImage(), 3, getHeight()))
            drawFrame (g, getImage(), Frame::ofThree (isHovered, isBeingEdited()), area);
    }
    else if (usesWhiteLookAndFeel (*this))
    {
        drawField (g, area, fieldStyle, isHovered, isBeingEdited());
    }
    else if (isEditable() && isHovered)
    {
        drawHoverOverlay (g, area);
    }
}

void FXLabel::editorShown (juce::TextEditor* field)
{
    const auto editFont = chooseByLanguage (dinProRegular16.getFont(), fzHeiRegular14.getFont().withHeight (16.0f));

    styleEditor (*field, editFont, juce::Colours::black, juce::Justification::centred);
}

FXLabelWhite::FXLabelWhite (juce::Label::Listener* listener, Resource picture, bool hasWhiteBox)
    : FXLabel (picture, {}, hasWhiteBox)
{
    if (listener != nullptr)
        addListener (listener);

    setColour (textColourId, juce::Colours::black);
    setFont (getLocalisedTextFont());
    setLookAndFeel (&getSharedWhiteLookAndFeel());
}

void FXLabelWhite::editorShown (juce::TextEditor* field)
{
    styleEditor (*field, getLookAndFeel().getLabelFont (*this), juce::Colours::black, juce::Justification::centredLeft);
}

std::unique_ptr<juce::AccessibilityHandler> QASimpleLabel::createAccessibilityHandler()
{
    juce::AccessibilityActions actions;

    if (isEditable())
        actions.addAction (juce::AccessibilityActionType::press, [this] { showEditor(); });

    return std::make_unique<TextAccessibilityHandler> (
        *this, [this] { return getText(); }, [this] { return getTitle() + " " + getText(); },
        isEditable() ? juce::AccessibilityRole::editableText : juce::AccessibilityRole::label, std::move (actions));
}

ReadonlyLabelAccessible::ReadonlyLabelAccessible (const juce::Font& ownFont,
                                                  juce::Colour ownColour,
                                                  juce::Justification ownJustification)
    : QATransparentComponent (0, 0),
      font (ownFont),
      colour (ownColour),
      justification (ownJustification)
{
    setWantsKeyboardFocus (true);
}

void ReadonlyLabelAccessible::setText (const juce::String& newTitle, const juce::String& newText)
{
    title = newTitle;

    if (std::exchange (text, newText) != newText)
        repaint();
}

void ReadonlyLabelAccessible::paint (juce::Graphics& g)
{
    g.setFont (withFaceFor (text, font));
    g.setColour (colour);
    g.drawText (text, getLocalBounds(), justification);
}

std::unique_ptr<juce::AccessibilityHandler> ReadonlyLabelAccessible::createAccessibilityHandler()
{
    return std::make_unique<TextAccessibilityHandler> (*this, [this] { return title + ":" + text; });
}

} // namespace zevrin
