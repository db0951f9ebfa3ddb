// The position editor of the detail bar: four numbers typed, dragged, stepped, or typed whole.

#include "ui/riff/panels/NotePositionEditor.h"
#include "riff/model/RiffTiming.h"
#include "support/Gestures.h"

#include <gmock/gmock.h>

namespace zevrin
{

namespace
{
// Drives the editor without a window: key presses and mouse events are handed straight to its
// handlers, and the callback given to it records in a list the ticks it applies. The tests start
// from tick 2055 and compare the text of the four fields and that list, so an entry that must be
// dropped shows as an empty list.
struct NotePositionEditorTest : testing::Test
{
    NotePositionEditorTest() { editor.setPosition (2055); }

    juce::String shown() const
    {
        juce::String text;

        for (auto field = 0; field < 4; ++field)
            text << editor.getFieldText (field);

        return text;
    }

    bool press (int code) { return editor.keyPressed (juce::KeyPress (code)); }

    /** A click on one of the numbers: the editor hears it as their mouse listener. */
    void focusField (int field)
    {
        // The numbers are the children from index 1 on, so field 0 is child 1.
        auto* number = editor.getChildComponent (1 + field);
        const auto centre = number->getLocalBounds().getCentre().toFloat();
        const juce::MouseEvent e (juce::Desktop::getInstance().getMainMouseSource(), centre, {}, 0, 0, 0, 0, 0, number,
                                  number, juce::Time::getCurrentTime(), centre, juce::Time::getCurrentTime(), 1, false);
        editor.mouseDown (e);
    }

    // Members are built in this order and destroyed in reverse: JUCE must be up before the editor,
    // a component, exists, and the callback writes to the list above it.
    const juce::ScopedJuceInitialiser_GUI gui;
    RiffTiming timing;
    std::vector<int> applied;
    NotePositionEditor editor { timing,
                                [this] (int tick)
                                {
                                    applied.push_back (tick);
                                    return tick;
                                },
                                NotePositionEditor::noteOn };
};
} // namespace

TEST_F (NotePositionEditorTest, ShowsBarBeatSixteenthAndTickAndStepsThroughTheTickSum)
{
    EXPECT_EQ (shown(), " 2. 1. 2. 15");
    // Setting the position from outside must not come back through the callback.
    editor.setPosition (2055);
    EXPECT_TRUE (applied.empty());

    editor.setPosition (119);
    // One tick more than 119 is 120, a whole sixteenth: the step carries into the next field, and
    // the tick field falls to 0.
    editor.stepField (3, 1);
    EXPECT_EQ (applied.back(), 120);
    EXPECT_EQ (shown(), " 1. 1. 2. 0");

    // No field has the focus: keys are left to others.
    EXPECT_FALSE (press ('5'));
    EXPECT_FALSE (press (juce::KeyPress::upKey));
}

TEST_F (NotePositionEditorTest, TypedDigitsApplyOnReturnAndAFullNumberTakesTheDigitInPlaceOfItsLast)
{
    focusField (1);
    ASSERT_EQ (editor.getFocusedField(), 1);

    // Return before any typing only gives up the focus.
    EXPECT_TRUE (press (juce::KeyPress::returnKey));
    EXPECT_TRUE (applied.empty());

    focusField (1);
    // The leading zero does not use up a place, so two more digits still fit before the field is
    // full.
    press ('0');
    press ('5');
    EXPECT_EQ (editor.getFieldText (1), ". 5");
    press ('3');
    EXPECT_EQ (editor.getFieldText (1), ". 53");
    press ('2');
    EXPECT_EQ (editor.getFieldText (1), ". 52");
    EXPECT_TRUE (applied.empty());

    // Escape drops what was typed; a fresh number goes in on Return.
    press (juce::KeyPress::escapeKey);
    EXPECT_EQ (editor.getFieldText (1), ". 1");
    focusField (1);
    press ('3');
    press (juce::KeyPress::returnKey);
    ASSERT_EQ (applied.size(), 1u);
    // Only the beat changes, from 1 to 3; bar, sixteenth and tick keep their values, which gives
    // 3015.
    EXPECT_EQ (applied.back(), 1920 + 2 * 480 + 120 + 15);
    EXPECT_EQ (editor.getFocusedField(), -1);
}

TEST_F (NotePositionEditorTest, DraggingANumberStepsItOncePerTenPixels)
{
    focusField (0);
    auto* number = editor.getChildComponent (1);
    // The press position stays at y 13 in these events, so the drag distance is 13 minus y.
    const auto at = [&] (float y)
    {
        const juce::Point<float> p (5.0f, y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, {}, 0, 0, 0, 0, 0, number,
                                 number, juce::Time::getCurrentTime(), { 5.0f, 13.0f }, juce::Time::getCurrentTime(), 1,
                                 true);
    };

    editor.mouseDown (at (13.0f));
    editor.mouseDrag (at (3.0f));
    EXPECT_TRUE (applied.empty());
    // By now the drag is 25 pixels up: two whole steps of a bar, applied in one call, 2055 + 3840
    // = 5895.
    editor.mouseDrag (at (-12.0f));
    ASSERT_EQ (applied.size(), 1u);
    EXPECT_EQ (applied.back(), 2055 + 2 * 1920);
}

TEST_F (NotePositionEditorTest, TheWholePositionTypedInTheBoxIsTakenOnlyWithinTheRiffsBars)
{
    struct Case
    {
        const char* text;
        int expected; // -1 for an entry that is dropped
    };

    for (const auto& [text, expected] :
         { Case { "1.1.1.0", 0 }, Case { "3.1.1.0", 3840 }, Case { "0.1.1.0", -1 }, Case { "2.1", -1 },
           Case { "257.1.1.0", -1 }, Case { "256.4.4.119", 491519 } })
    {
        applied.clear();
        auto& box = editor.getTextBox();
        box.setVisible (true);
        box.setText (text);
        // The text box reports Return through a posted message, so the entry is only handled once
        // messages are delivered.
        box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        deliverMessages();
        EXPECT_FALSE (box.isVisible());

        if (expected < 0)
            EXPECT_TRUE (applied.empty()) << text;
        else
            EXPECT_EQ (applied, std::vector<int> { expected }) << text;
    }
}

} // namespace zevrin
