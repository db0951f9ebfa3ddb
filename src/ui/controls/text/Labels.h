#pragma once

#include "ui/controls/common/QAImageControl.h"
#include "ui/controls/common/QATransparentComponent.h"

namespace zevrin
{

/** What follows a number to give its unit, spelt as everywhere in the interface: " dB", " ms", but ":1" for a ratio,
    and nothing for no unit.
*/
juce::String unitAfterNumber (const juce::String& unit);

/** Gives a label's editor its font and colour, without a border and with the text half-way down. */
void styleEditor (juce::TextEditor&, const juce::Font&, juce::Colour, juce::Justification);

/** A label for a number between a fixed prefix and suffix. Editing shows the number alone. */
class QALabel : public juce::Label, public QAImageControl
{
public:
    explicit QALabel (const juce::String& suffix = {}, const juce::String& text = {});

    /** These two show from the next setText() on. */
    void setPrefix (const juce::String& newPrefix) { prefix = newPrefix; }
    void setSuffix (const juce::String& newSuffix) { suffix = newSuffix; }

    void setText (const juce::String& newRawText, juce::NotificationType);
    const juce::String& getRawText() const noexcept { return rawText; }

protected:
    /** An edit is about to be applied: the last chance to correct it. */
    virtual void checkEditedText (juce::TextEditor&) {}

    void paint (juce::Graphics&) override;
    void editorShown (juce::TextEditor*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;

private:
    juce::String prefix, suffix, rawText;
};

/** A label over a picture of one frame or three (normal, hovered, edited), or over a box that suits its window. */
class FXLabel : public juce::Label, public QAImageControl
{
public:
    explicit FXLabel (Resource picture = {}, const juce::String& name = {}, bool hasWhiteBox = false);

protected:
    void paint (juce::Graphics&) override;
    void editorShown (juce::TextEditor*) override;

private:
    void paintBackground (juce::Graphics&);

    const FieldStyle fieldStyle;
};

/** The text field of the white dialogs. */
class FXLabelWhite : public FXLabel
{
public:
    FXLabelWhite (juce::Label::Listener*, Resource picture, bool hasWhiteBox);

protected:
    void editorShown (juce::TextEditor*) override;
};

/** A plain label, which a screen reader announces by its title and then its text. */
class QASimpleLabel : public juce::Label
{
public:
    using juce::Label::Label;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
};

/** The text of a table's cell: a screen reader can reach it, while clicks go to the row. */
class ReadonlyLabelAccessible : public QATransparentComponent
{
public:
    ReadonlyLabelAccessible (const juce::Font&, juce::Colour, juce::Justification);

    void setText (const juce::String& title, const juce::String& text);
    void paint (juce::Graphics&) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    const juce::Font font;
    const juce::Colour colour;
    const juce::Justification justification;
    juce::String title, text;
};

} // namespace zevrin
