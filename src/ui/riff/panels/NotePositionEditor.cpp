/*
 * Shows a riff position as four numbers side by side and turns clicks, drags, the wheel, keys,
 * typed text and accessibility requests into a wanted tick. A step or a typed number changes a
 * copy of the position, RiffTiming converts that copy to a tick, the callback answers with the
 * tick it applied, and setPosition() splits that one into the numbers again. A number being typed
 * stays apart from the stored position until Return. A double click swaps the four numbers for a
 * single text box, and the two are not shown together. The meter's label at the end is independent
 * of all this.
 */
#include "ui/riff/panels/NotePositionEditor.h"

#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
// ARGB: white at alpha 0x1a, which is 26 of 255 or about a tenth, so whatever lies behind stays
// visible.
constexpr juce::uint32 hoverTint = 0x1affffff;

const char* fieldTitleKey (int kind, int field)
{
    static constexpr const char* keys[3][4] {
        { "NoteOnDetailMeasure", "NoteOnDetailBeat", "NoteOnDetail16thNote", "NoteOnDetailTick" },
        { "NoteOffDetailMeasure", "NoteOffDetailBeat", "NoteOffDetail16thNote", "NoteOffDetailTick" },
        { "CCPosDetailMeasure", "CCPosDetailBeat", "CCPosDetail16thNote", "CCPosDetailTick" },
    };

    // A kind or field outside the table gives nullptr, and the number then simply goes without a
    // title.
    return juce::isPositiveAndBelow (kind, 3) && juce::isPositiveAndBelow (field, 4) ? keys[kind][field] : nullptr;
}
} // namespace

/** One of the four numbers. */
class NotePositionEditor::NoteDetailComponent final : public juce::Component
{
public:
    NoteDetailComponent (int fieldIndex, int kind, std::function<void (int, int)> onStep)
        : index (fieldIndex),
          step (std::move (onStep))
    {
        // The keys are handled by the editor around the numbers, so a number must not take the
        // focus from it.
        setWantsKeyboardFocus (false);

        if (const auto* key = fieldTitleKey (kind, index))
            setTitle (juce::translate (key));

        setHelpText (juce::translate ("__riffNotePosDetailOp"));
        setValue (0);
    }

    // Rebuilds the text and fits the width to it. The parent has to lay out its row again
    // afterwards, as refreshFields() does.
    void setValue (int newValue)
    {
        value = newValue;
        text = (index == 0 ? " " : ". ") + juce::String (value);
        setSize (std::max (20, static_cast<int> (std::ceil (font.getStringWidthFloat (text)))), 26);
        repaint();

        // Dropping the handler makes the next one start from the new value. During a change that
        // comes from the handler itself it must stay, because it owns the Value object whose
        // setValue() is still running.
        if (! settingFromAccessibility)
            invalidateAccessibilityHandler();
    }

    int getValue() const noexcept { return value; }
    const juce::String& getText() const noexcept { return text; }

    void setFocused (bool isFocused)
    {
        focused = isFocused;
        repaint();
    }

    void paint (juce::Graphics& g) override
    {
        if (focused)
            g.fillAll (juce::Colours::white);

        g.setColour (focused ? juce::Colours::black : juce::Colours::white);
        g.setFont (font);
        g.drawText (text, getLocalBounds(), juce::Justification::centredLeft, false);
    }

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        // Offers the number to assistive technology as a writable value. A change takes the same
        // route as a drag or the wheel, so the callback still decides what is applied.
        struct Value final : juce::AccessibilityNumericValueInterface
        {
            explicit Value (NoteDetailComponent& owner) : field (owner) {}

            bool isReadOnly() const override { return false; }
            double getCurrentValue() const override { return field.value; }
            void setValue (double newValue) override
            {
                // The request is absolute but step() takes a difference: with 3 shown, a request
                // for 5 sends +2. Fractions are cut off, so 5.8 also means 5.
                const auto wanted = static_cast<int> (newValue);

                if (wanted == field.value)
                    return;

                field.settingFromAccessibility = true;
                field.step (field.index, wanted - field.value);
                field.settingFromAccessibility = false;
            }

            NoteDetailComponent& field;
        };

        return std::make_unique<juce::AccessibilityHandler> (
            *this, juce::AccessibilityRole::label, juce::AccessibilityActions {},
            juce::AccessibilityHandler::Interfaces { std::make_unique<Value> (*this) });
    }

private:
    const int index;
    int value = 0;
    juce::String text;
    const std::function<void (int, int)> step;
    bool focused = false, settingFromAccessibility = false;
    const juce::Font font { QAFontSpec ("Helvetica", "Regular", 14.0f).getFont() };
};

// The timing is held by reference and must outlive the editor. The kind only picks the titles of
// the numbers.
NotePositionEditor::NotePositionEditor (const RiffTiming& riffTiming, Apply onApply, int kind)
    : timing (riffTiming),
      textBox (std::make_unique<NotePositionDetailEditor>()),
      apply (std::move (onApply))
{
    auto& box = *textBox;
    box.setMultiLine (false);
    box.setReadOnly (false);
    box.setScrollbarsShown (false);
    box.setIndents (0, 0);
    box.setJustification (juce::Justification::centred);
    box.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    box.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    box.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    box.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff101010));
    // Return is the one way to apply the text; Escape and a loss of focus both drop it.
    box.onReturnKey = [this] { applyTextBox(); };
    box.onEscapeKey = [this] { closeTextBox(); };
    box.onFocusLost = [this] { closeTextBox(); };
    addChildComponent (box);

    for (auto i = 0; i < 4; ++i)
    {
        fields[static_cast<size_t> (i)] = std::make_unique<NoteDetailComponent> (
            i, kind, [this] (int field, int delta) { stepField (field, delta); });
        addAndMakeVisible (*fields[static_cast<size_t> (i)]);
        // Lets the editor see the mouse events of its numbers too. They arrive in the number's own
        // coordinates, which is why the handlers convert them.
        fields[static_cast<size_t> (i)]->addMouseListener (this, false);
    }

    setWantsKeyboardFocus (true);
    // Comes after the loop because it calls resized(), which reads the text box and all four
    // numbers.
    setSize (120, 26);
}

// Defined here because destroying the array needs the complete NoteDetailComponent, which the
// header only declares.
NotePositionEditor::~NotePositionEditor() = default;

juce::String NotePositionEditor::getFieldText (int field) const
{
    return fields[static_cast<size_t> (field)]->getText();
}

// Shows a tick without calling the callback, so the owner can call it freely without starting a
// loop.
void NotePositionEditor::setPosition (int ticks)
{
    if (ticks == positionTicks)
        return;

    positionTicks = ticks;
    position = timing.tickToPosition (ticks);
    refreshFields();

    if (textBox->isVisible())
        textBox->setText (position.toString(), false);

    repaint();
}

void NotePositionEditor::refreshPosition()
{
    // The position starts at -1 ticks; until one is set there is nothing to split.
    if (positionTicks < 0)
        return;

    position = timing.tickToPosition (positionTicks);
    refreshFields();
    repaint();
}

// Brings the four numbers in line with the stored position, except that the one being typed shows
// the typed digits.
void NotePositionEditor::refreshFields()
{
    for (auto i = 0; i < 4; ++i)
    {
        auto& field = *fields[static_cast<size_t> (i)];
        const auto wanted = typing && i == focusedField ? typedNumber() : position.getDisplayField (i);

        // Setting a number measures text, repaints and drops its accessibility handler, so
        // unchanged ones are left alone.
        if (field.getValue() != wanted)
            field.setValue (wanted);
    }

    // A new value may have changed a number's width, so the row is centred again.
    resized();
}

void NotePositionEditor::resized()
{
    textBox->setBounds (getLocalBounds());
    auto total = 0;

    for (const auto& field : fields)
        total += field->getWidth();

    // Four numbers of 20 pixels in a width of 120 leave 40 over, so the row starts at x = 20.
    auto x = (getWidth() - total) / 2;

    for (const auto& field : fields)
    {
        field->setTopLeftPosition (x, 0);
        x += field->getWidth();
    }
}

// The numbers are not changed directly: they follow the tick the callback returns. If it returns
// the current tick, setPosition() stops early and they stay as they were.
void NotePositionEditor::stepField (int field, int delta)
{
    auto wanted = position;
    wanted.addToField (field, delta);
    setPosition (apply (timing.positionToTick (wanted)));
    repaint();
}

// Finds the number under a point, treating the space beside the row as part of the outer numbers.
// With the row from 20 to 100, x = 5 gives field 0 and x = 110 gives field 3; a point that fits
// none gives -1.
int NotePositionEditor::fieldAt (juce::Point<int> point) const
{
    for (auto i = 0; i < 4; ++i)
        if (fields[static_cast<size_t> (i)]->getBounds().contains (point))
            return i;

    if (point.x < fields.front()->getRight())
        return 0;

    if (point.x >= fields.back()->getX())
        return 3;

    return -1;
}

void NotePositionEditor::setFocusMarks (int field)
{
    for (auto i = 0; i < 4; ++i)
        fields[static_cast<size_t> (i)]->setFocused (i == field);
}

//==============================================================================
void NotePositionEditor::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void NotePositionEditor::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void NotePositionEditor::mouseDown (const juce::MouseEvent& e)
{
    // The event may come from one of the numbers, so its position is converted before it is
    // compared with the row.
    const auto local = e.getEventRelativeTo (this);

    if (e.getNumberOfClicks() >= 2 && ! textBox->isVisible())
    {
        textBox->setText (position.toString(), false);
        // Must be visible before it grabs the focus: a hidden component can't take it, and
        // focusLost() checks for the visible box to know that the focus only moved inside the
        // editor.
        textBox->setVisible (true);
        textBox->grabKeyboardFocus();

        for (auto& field : fields)
            field->setVisible (false);

        setFocusMarks (-1);
    }

    dragAnchor = juce::roundToInt (local.position.y);

    if (textBox->isVisible())
        return;

    focusedField = fieldAt (local.getPosition());
    setFocusMarks (focusedField);
    grabKeyboardFocus();
}

void NotePositionEditor::mouseDrag (const juce::MouseEvent& e)
{
    if (focusedField < 0 || textBox->isVisible())
        return;

    const auto y = juce::roundToInt (e.getEventRelativeTo (this).position.y);
    const auto d = y - dragAnchor;

    // A movement of exactly dragStep does not count yet; the first step comes at 11 pixels.
    if (std::abs (d) <= dragStep)
        return;

    // The anchor moves by whole steps only, so the remainder counts towards the next one. Dragging
    // down 25 pixels gives two steps of -1, moves the anchor by 20 and keeps 5.
    const auto steps = std::abs (d) / dragStep;
    dragAnchor += (d > 0 ? 1 : -1) * steps * dragStep;
    stepField (focusedField, d < 0 ? steps : -steps);
}

void NotePositionEditor::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The fields pass their wheel up to here as well as reporting it as our listener: one of the two is enough.
    if (e.eventComponent != this || wheel.deltaY == 0.0f)
        return;

    if (const auto field = fieldAt (e.getPosition()); field >= 0)
        stepField (field, wheel.deltaY > 0.0f ? 1 : -1);
}

void NotePositionEditor::paint (juce::Graphics& g)
{
    if (hovered)
    {
        g.setColour (juce::Colour (hoverTint));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);
    }
}

//==============================================================================
bool NotePositionEditor::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();

    // Returning false passes the key on to the parents, so shortcuts with a modifier still work,
    // as do plain keys while no number is chosen.
    if (mods.isShiftDown() || mods.isCtrlDown() || mods.isCommandDown() || mods.isAltDown() || focusedField < 0)
        return false;

    const auto code = key.getKeyCode();

    if (code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey)
    {
        // The first deletion starts from the number shown, so 12 becomes 1. Deleting the last
        // digit leaves an empty text, which reads as 0.
        if (! typing)
        {
            typing = true;
            typedText = juce::String (fields[static_cast<size_t> (focusedField)]->getValue()).dropLastCharacters (1);
        }
        else
        {
            typedText = typedText.dropLastCharacters (1);
        }

        refreshFields();
        repaint();
        return true;
    }

    if (code >= '0' && code <= '9')
    {
        typeDigit (code - '0');
        return true;
    }

    if (code >= juce::KeyPress::numberPad0 && code <= juce::KeyPress::numberPad9)
    {
        typeDigit (code - juce::KeyPress::numberPad0);
        return true;
    }

    if (code == juce::KeyPress::returnKey)
    {
        if (typing)
        {
            auto wanted = position;
            wanted.setDisplayField (focusedField, typedNumber());
            // Cleared before setPosition(), or refreshFields() would go on showing the typed
            // digits instead of the applied value.
            typing = false;
            setPosition (apply (timing.positionToTick (wanted)));
        }

        // Also refreshes the numbers when the callback returned the old tick and setPosition() did
        // nothing, so a refused number disappears.
        endTyping();
        return true;
    }

    if (code == juce::KeyPress::escapeKey)
    {
        endTyping();
        return true;
    }

    if (code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey)
    {
        focusedField = juce::jlimit (0, 3, focusedField + (code == juce::KeyPress::leftKey ? -1 : 1));
        typedText.clear();
        refreshFields();
        repaint();
        return true;
    }

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        stepField (focusedField, code == juce::KeyPress::upKey ? 1 : -1);
        return true;
    }

    return false;
}

// Adds a digit to the number being typed; the first digit replaces the number shown. The position
// stays as it is until Return.
void NotePositionEditor::typeDigit (int digit)
{
    if (! typing)
        typedText.clear();

    // Bar and tick take three digits, beat and sixteenth two. A beat typed as 12 and then 5
    // becomes 15, and a lone 0 followed by 7 becomes 7.
    const auto fullLength = focusedField == 0 || focusedField == 3 ? 3 : 2;

    // A full number takes the digit in place of its last one, so that a slip of the finger is mended by the next.
    if (typedText.length() >= fullLength)
        typedText = typedText.dropLastCharacters (1) + juce::String (digit);
    else
        typedText = typedText == "0" ? juce::String (digit) : typedText + juce::String (digit);

    typing = true;
    refreshFields();
    repaint();
}

// Leaves the chosen number and shows the stored position again, dropping digits that were not
// applied.
void NotePositionEditor::endTyping()
{
    typing = false;
    typedText.clear();
    focusedField = -1;
    refreshFields();

    // The parent gets the keys back, but only if the focus is in this editor, so it is not taken
    // from elsewhere. When it moves, focusLost() removes the marks.
    if (auto* parent = getParentComponent(); parent != nullptr && hasKeyboardFocus (true))
        parent->grabKeyboardFocus();

    repaint();
}

// Leaving the editor drops a half-typed number; it is not applied.
void NotePositionEditor::focusLost (FocusChangeType)
{
    if (textBox->isVisible())
        return;

    focusedField = -1;

    if (typing)
    {
        typing = false;
        refreshFields();
    }

    typedText.clear();
    setFocusMarks (-1);
}

void NotePositionEditor::applyTextBox()
{
    const auto text = textBox->getText();
    // Closed first, so the box goes away even when the text is rejected below. A later loss of
    // focus finds it hidden and does nothing.
    closeTextBox();

    const auto tokens = juce::StringArray::fromTokens (text, ".", {});

    if (tokens.size() != 4)
        return;

    const auto bar = tokens[0].getIntValue(), beat = tokens[1].getIntValue(), sixteenth = tokens[2].getIntValue(),
               tick = tokens[3].getIntValue();
    const auto ticksPerBar = timing.getTicksPerBar();
    const auto ticks =
        ticksPerBar * (bar - 1) + (beat - 1) * timing.getTicksPerBeat() + (sixteenth - 1) * ticksPerSixteenth + tick;

    // Only the sum is checked. The end of the last allowed bar is already outside, and a rejected
    // text leaves the position unchanged.
    if (ticks >= 0 && ticks < maxRiffMeasures * ticksPerBar)
        setPosition (apply (ticks));
}

void NotePositionEditor::closeTextBox()
{
    if (! textBox->isVisible())
        return;

    textBox->setVisible (false);

    for (auto& field : fields)
        field->setVisible (true);

    // No number is chosen after the box closes, so keys are ignored until the next click on one.
    focusedField = -1;
    setFocusMarks (-1);
}

//==============================================================================
TimeSignatureLabel::TimeSignatureLabel()
{
    // One click opens the editor, a double click is not needed, and losing the focus keeps the
    // typed text instead of discarding it.
    setEditable (true, false, false);
    setFont (QAFontSpec ("DINPro", "Regular", 16.0f).getFont());
    setJustificationType (juce::Justification::centred);
    // Keeps the text at full width instead of squeezing it when space is short.
    setMinimumHorizontalScale (1.0f);
    setColour (juce::Label::textColourId, juce::Colours::white);
    setLookAndFeel (&getSharedLookAndFeelV1());
}

void TimeSignatureLabel::mouseEnter (const juce::MouseEvent& e)
{
    hovered = true;
    repaint();
    juce::Label::mouseEnter (e);
}

void TimeSignatureLabel::mouseExit (const juce::MouseEvent& e)
{
    hovered = false;
    repaint();
    juce::Label::mouseExit (e);
}

void TimeSignatureLabel::paint (juce::Graphics& g)
{
    if (hovered)
    {
        g.setColour (juce::Colour (hoverTint));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);
    }

    // Drawn after the tint, so the text lies on top of it.
    getLookAndFeel().drawLabel (g, *this);
}

// Styles the text box each time the label opens one. Colour and font are applied to the existing
// text as well, since setting the colour id alone affects only text inserted later.
void TimeSignatureLabel::editorShown (juce::TextEditor* editor)
{
    editor->setText (getText(), false);
    editor->setWantsKeyboardFocus (true);
    editor->setJustification (juce::Justification::centred);
    editor->applyColourToAllText (juce::Colours::white);
    editor->setColour (juce::TextEditor::textColourId, juce::Colours::white);
    editor->applyFontToAllText (QAFontSpec ("DINPro", "Regular", 16.0f).getFont());
    editor->setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    editor->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    editor->setIndents (0, 4);
    // Limits the characters and the length, not the form: 12/16 fits, but so does 4//4.
    editor->setInputRestrictions (7, "0123456789/");
}

} // namespace zevrin
