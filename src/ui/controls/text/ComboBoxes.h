#pragma once

#include "ui/controls/common/Binding.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

/** A combo box with a picture of its arrow at the right.

    Three frames (normal, hovered, open) make it a field of the white windows, filled in the white style and outlined
    otherwise. Two frames (hovered, open) show only under the mouse.
*/
class QASimpleComboBox : public juce::ComboBox
{
public:
    QASimpleComboBox (juce::ComboBox::Listener*, Resource picture, bool hasWhiteStyle);

    void mouseEnter (const juce::MouseEvent&) override { repaint(); }
    void mouseExit (const juce::MouseEvent&) override { repaint(); }
    void paint (juce::Graphics&) override;

protected:
    const juce::Image& getImage() const noexcept { return image; }

private:
    const juce::Image image;
    const FieldStyle fieldStyle;
};

/** Draws its own text, and shows a fixed one in place of the item's while it is disabled. */
class QASimpleCustomComboBox : public QASimpleComboBox
{
public:
    QASimpleCustomComboBox (juce::ComboBox::Listener*, Resource picture);

    void setCustomText (const juce::String& textWhileDisabled) { customText = textWhileDisabled; }
    void setTextInset (int leftMargin) noexcept { textInset = leftMargin; }

    void paint (juce::Graphics&) override;

private:
    juce::String customText;
    int textInset = 0;
};

/** A combo box bound to a parameter, whose values 0, 1, 2... are the item IDs 1, 2, 3... */
class FXComboBox : public QASimpleComboBox, public QAAutomationControl
{
public:
    FXComboBox (juce::ComboBox::Listener*, Resource picture, QAParameterList*, int index);

    void parameterChanged() override;
    void mouseDown (const juce::MouseEvent&) override;

protected:
    bool resetOrAssign (const juce::MouseEvent&, PressRule);
};

/** A bound combo box that shows a picture of the chosen item, of one frame or two (normal, hovered). */
class QAComboBoxV1 : public FXComboBox
{
public:
    QAComboBoxV1 (juce::ComboBox::Listener*, Resource picture, QAParameterList*, int index);

    /** Give every item a picture, in their order, or none. */
    void addItemImage (const juce::Image& picture) { itemImages.add (picture); }
    void addItemImage (Resource picture) { addItemImage (loadImage (picture)); }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void paintText (juce::Graphics&);

    juce::Array<juce::Image> itemImages;
};

} // namespace zevrin
