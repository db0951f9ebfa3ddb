#pragma once

#include "riff/model/RiffTiming.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A position of the riff as bar, beat, sixteenth and tick, changed by typing into one of the numbers, dragging it
    up or down, the wheel, the arrow keys, or by typing the whole position after a double click.

    It never changes the riff: it hands the wanted tick to its callback and shows the tick that comes back.
    Message thread.
*/
class NotePositionEditor final : public juce::Component, public juce::SettableTooltipClient
{
public:
    enum Kind
    {
        noteOn,
        noteOff,
        controllerPosition
    };

    /** Takes the wanted tick; returns the tick that was applied. */
    using Apply = std::function<int (int tick)>;

    NotePositionEditor (const RiffTiming&, Apply, int kind);
    ~NotePositionEditor() override;

    void setPosition (int ticks);

    /** The same ticks, split again by a changed meter. */
    void refreshPosition();

    int getPosition() const noexcept { return positionTicks; }
    const RiffPosition& getShownPosition() const noexcept { return position; }

    /** Adds to one number, without a range check: the tick sum carries it. */
    void stepField (int field, int delta);

    int getFocusedField() const noexcept { return focusedField; }
    /** The box that takes a whole position, shown by a double click. */
    class NotePositionDetailEditor final : public juce::TextEditor
    {
    };

    juce::TextEditor& getTextBox() noexcept { return *textBox; }
    juce::String getFieldText (int field) const;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void enablementChanged() override { repaint(); }
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusLost (FocusChangeType) override;
    void resized() override;

    static constexpr int dragStep = 10;

private:
    class NoteDetailComponent;

    void refreshFields();
    int fieldAt (juce::Point<int>) const;
    void setFocusMarks (int field);
    void typeDigit (int digit);
    void endTyping();
    void applyTextBox();
    void closeTextBox();
    int typedNumber() const { return typedText.getIntValue(); }

    const RiffTiming& timing;
    int positionTicks = -1;
    RiffPosition position { -1, -1, -1, -1 };
    int dragAnchor = 0;
    std::unique_ptr<NotePositionDetailEditor> textBox;
    const Apply apply;
    bool hovered = false, typing = false;
    juce::String typedText;
    std::array<std::unique_ptr<NoteDetailComponent>, 4> fields;
    int focusedField = -1;
};

/** The meter as numerator/denominator: a single click turns it into a text box that takes only digits and "/". */
class TimeSignatureLabel final : public juce::Label
{
public:
    TimeSignatureLabel();

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

protected:
    void editorShown (juce::TextEditor*) override;

private:
    bool hovered = false;
};

} // namespace zevrin
