/*
 * Drives knobs, sliders, labels, threshold bars and envelope points with a simulated mouse and
 * keyboard, then checks the parameter, the picture or text, and the calls the page hears. A user's
 * drag reaches the page as start, value, end, and the page writes the value to the processor;
 * automation goes the other way and is heard as a change alone. The envelope curves are given the
 * processor itself and do not report to the page. Values persist within a test, so later steps
 * build on earlier ones.
 */
#include "ControlsTest.h"
#include "resources/SharedImages.h"
#include "ui/controls/envelopes/EnvelopeCurves.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QAMultipleSlidersV1.h"
#include "ui/controls/sliders/QASlider.h"

namespace zevrin
{

using testing::ElementsAre;

TEST_F (ControlsTest, KnobIsDraggedResetAndAutomated)
{
    QAKnob knob (this, 0.01, Resources::Knob01_png, &list, Param::masterVolume);
    place (knob, 54, 58);
    EXPECT_TRUE (showsFrame (knob, Resources::Knob01_png, { 15, 31 }));

    // Upwards raises the value: the whole range of 2.0 takes 100 pixels, so 25 of them add 0.5 to
    // the initial 1.0.
    Mouse (knob).press().dragBy (0, -25).release();
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::masterVolume), 1.5f);
    EXPECT_EQ (takeHeard(), "start value end");

    Mouse (knob).click (Mouse::left | Mouse::ctrl);
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::masterVolume), 1.0f);
    EXPECT_EQ (takeHeard(), "start value end") << "the reset belongs inside the host's gesture";

    automate (Param::masterVolume, 0.5f);
    EXPECT_TRUE (showsFrame (knob, Resources::Knob01_png, { 7, 31 }));
    EXPECT_EQ (takeHeard(), "change");
}

TEST_F (ControlsTest, BenderSpringsBack)
{
    QABender bender (this, 0.01, Resources::Wheel01_png, &list, Param::pitchBend);
    place (bender, 11, 66);

    Mouse mouse (bender);
    mouse.press().dragBy (0, 30);
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::pitchBend), -0.6f);
    mouse.release();
    EXPECT_EQ (list.getParameterValue (Param::pitchBend), 0.0f);
}

TEST_F (ControlsTest, LinkedKnobsFollowTheUserButNotAPreset)
{
    automate (Param::mic1Volume, 1.0f);
    automate (Param::mic2Volume, 1.8f);
    QAKnob first (this, 0.01, {}, &list, Param::mic1Volume), second (this, 0.01, {}, &list, Param::mic2Volume);
    place (first, 50, 50);
    first.addLinkedKnob (second);

    // The second knob has 0.2 left below its top of 2.0, so the pair stops after 0.2, although 40
    // pixels ask for 0.8.
    Mouse (first).press().dragBy (0, -20).dragBy (0, -20).release();
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::mic1Volume), 1.2f);
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::mic2Volume), 2.0f);

    automate (Param::mic1Volume, 0.5f);
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::mic2Volume), 2.0f);

    // 10 pixels down take 0.2 from the second knob's present 2.0; the preset's change to the first
    // has not been made up for.
    Mouse (first).press().dragBy (0, 10).release();
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::mic2Volume), 1.8f);
}

TEST_F (ControlsTest, ValueLabelAcceptsOnlyNewWellFormedValuesInRange)
{
    QAKnob knob (this, 0.1, {}, &list, Param::eqMakeupGain);
    knob.setTextValueSuffix ("dB");
    ValueLabel label;

    // Accepted text stays as typed, without the suffix. 19 is beyond the range, 0 is the value
    // already there, and the rest are malformed; a leading point passes after a minus sign but not
    // alone.
    for (const auto& [typed, shown] : { std::pair { "2.5", "2.5" },
                                        { "-.5", "-.5" },
                                        { "19", "0.0 dB" },
                                        { "0", "0.0 dB" },
                                        { ".5", "0.0 dB" },
                                        { "5.", "0.0 dB" },
                                        { "1.2.3", "0.0 dB" },
                                        { "1-", "0.0 dB" },
                                        { "", "0.0 dB" } })
    {
        // Attaching again brings back the knob's own value: even after an accepted 2.5 the editor
        // opens on 0.0.
        label.attachToSlider (&knob);
        label.showEditor();
        EXPECT_EQ (label.getCurrentTextEditor()->getText(), "0.0");
        typeInto (label, typed);
        EXPECT_EQ (label.getText(), shown) << typed;
    }

    automate (Param::eqMakeupGain, -3.0f);
    EXPECT_EQ (label.getText(), "-3.0 dB");
}

TEST_F (ControlsTest, ValueLabelAndKnobMayGoInEitherOrder)
{
    auto knob = std::make_unique<QAKnob> (this, 0.01, Resource {}, &list, Param::masterVolume);
    ValueLabel label;

    // This label dies at the end of the statement, and the knob's next move must not reach it.
    std::make_unique<ValueLabel>()->attachToSlider (knob.get());
    automate (Param::masterVolume, 0.25f);

    label.attachToSlider (knob.get());
    EXPECT_EQ (label.getText(), "0.25");
    knob.reset();
    EXPECT_EQ (label.getAttachedSlider(), nullptr);
}

TEST_F (ControlsTest, EffectFaderMovesOnlyWhenItsThumbIsGrabbed)
{
    FXSlider fader (this, 0.1, Resources::FXSlider01_png, &list, Param::eqMakeupGain);
    place (fader, 14, 226); // a track of 200, with the thumb from 100 to 126

    // The thumb's end is exclusive: 126 misses it, and 125 is its last row. A missed press still
    // reports an end on release, without a start.
    Mouse (fader).moveTo ({ 7, 126 }).press().dragBy (0, -50).release();
    EXPECT_EQ (takeHeard(), "end");

    // 50 of the 200 pixels are a quarter of the range from -18 to 18, which is 9.
    Mouse (fader).moveTo ({ 7, 125 }).press().dragBy (0, -50).release();
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::eqMakeupGain), 9.0f);
    EXPECT_EQ (takeHeard(), "start value end");

    Mouse (fader).click (Mouse::right | Mouse::ctrl);
    EXPECT_EQ (list.getParameterValue (Param::eqMakeupGain), 0.0f);
}

TEST_F (ControlsTest, TextSliderIsDraggedTypedAndReset)
{
    QATextSlider slider (this, 0.1, {}, &list, Param::eqMakeupGain);
    place (slider, 60, 20);

    Mouse (slider).press().dragBy (0, -25).release();
    EXPECT_EQ (slider.getDisplayedText(), "9.0");
    EXPECT_DOUBLE_EQ (slider.getSnappedValue(), 9.0);
    EXPECT_EQ (takeHeard(), "start value end");

    slider.setTextValueSuffix ("dB");
    Mouse (slider).click();
    EXPECT_EQ (findAll<juce::TextEditor> (slider).at (0)->getHighlightedText(), "9.0 dB");
    // The whole text is selected, so typing replaces it. Unlike the value label, the slider pulls
    // a number beyond the range back to the limit.
    typeInto (slider, "99");
    EXPECT_EQ (slider.getDisplayedText(), "18.0 dB");
    EXPECT_EQ (takeHeard(), "start value end");

    Mouse (slider).click();
    typeInto (slider, "3", juce::KeyPress::escapeKey);
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::eqMakeupGain), 18.0f);

    // The press with ctrl resets the value, and the drag after it changes nothing more.
    Mouse (slider).press (Mouse::left | Mouse::ctrl).dragBy (0, -25).release();
    EXPECT_EQ (slider.getDisplayedText(), "0.0 dB");
    EXPECT_EQ (takeHeard(), "start value end");

    slider.setEnabled (false);
    EXPECT_EQ (slider.getDisplayedText(), "--");
    slider.setShowValueWhenDisabled (true);
    EXPECT_EQ (slider.getDisplayedText(), "0.0 dB");
}

TEST_F (ControlsTest, TextSliderShowsTheDecimalsOfItsInterval)
{
    // The text is cut, not rounded: -2.7 becomes -2. A value that shows as zero loses its minus
    // sign.
    for (const auto& [interval, value, text] :
         { std::tuple { 0.01, 1.234, "1.23" }, { 0.5, 3.0, "3.0" }, { 1.0, -2.7, "-2" }, { 0.1, -0.01, "0.0" } })
    {
        QATextSlider slider (nullptr, interval, {}, nullptr, Param::none);
        slider.setRange (-10.0, 10.0);
        slider.setValue (value);
        EXPECT_EQ (slider.getDisplayedText(), text);
    }
}

TEST_F (ControlsTest, LogarithmicTextSliderCoversEqualRatiosInEqualDistances)
{
    automate (Param::eqFrequency, 100.0f);
    QATextSlider slider (this, 1.0, {}, &list, Param::eqFrequency, {}, true);

    Mouse mouse (slider);
    // 100 pixels cover the whole range, so 50 multiply 100 by 10 to the power of 1.5, about
    // 3162.3, which the interval makes 3162.
    mouse.press().dragBy (0, -50);
    EXPECT_EQ (slider.getValue(), 3162.0); // half of three decades
    mouse.dragBy (0, 200).release();
    EXPECT_EQ (slider.getValue(), 20.0);
}

TEST_F (ControlsTest, ThresholdsCannotCross)
{
    std::vector values { 100, 60, 40, 20 };
    QAMultipleSlidersV1 editor (values);
    place (editor, 15 + 127, 30); // a pixel for each velocity

    Mouse mouse (editor);
    mouse.moveTo ({ 30, 7 }).press();

    // Moving right lowers the threshold. From 100 it would reach 40, but it stops at 61, one above
    // its neighbour.
    for (int step = 0; step < 60; ++step)
        mouse.dragBy (1, 0);

    EXPECT_THAT (values, ElementsAre (61, 60, 40, 20));

    // The net move is 30 pixels left of the start, which would give 130; the threshold stops at
    // 125.
    for (int step = 0; step < 90; ++step)
        mouse.dragBy (-1, 0);

    EXPECT_THAT (values, ElementsAre (125, 60, 40, 20));

    mouse.release().click (Mouse::left | Mouse::ctrl);
    EXPECT_THAT (values, ElementsAre (95, 63, 47, 31));

    // The editor works on the caller's vector, so it finds the new size without being told.
    values.resize (3);
    mouse.click (Mouse::left | Mouse::ctrl);
    EXPECT_THAT (values, ElementsAre (95, 63, 31));
}

struct EnvelopeTest : ControlsTest
{
    static juce::Point<int> centreOf (EnvelopeCurve& curve, size_t point)
    {
        return findAll<ADSRPoint> (curve).at (point)->getPosition().translated (8, 8);
    }

    std::vector<float> valuesFrom (int first) const
    {
        std::vector<float> values;

        // Relies on the five parameters having consecutive indices.
        for (int i = 0; i < 5; ++i)
            values.push_back (list.getParameterValue (first + i));

        return values;
    }
};

TEST_F (EnvelopeTest, DraggingAPointChangesOnlyItsParameter)
{
    QAAHDSCurve curve (processor, list, Param::modStartTime, Param::modSustain);
    place (curve, 520, 140);
    const auto holdWidth = centreOf (curve, 2).x - centreOf (curve, 1).x;

    // The attack ends at 1000 with its point 120 pixels from the one before, though the mouse goes
    // 300. The later points shift along, so the hold keeps its width.
    Mouse (curve).moveTo (centreOf (curve, 1)).press().dragBy (300, 0).release();
    EXPECT_THAT (valuesFrom (Param::modStartTime), ElementsAre (260, 1000, 500, 500, 0));
    EXPECT_EQ (centreOf (curve, 1).x - centreOf (curve, 0).x, 120);
    EXPECT_NEAR (centreOf (curve, 2).x - centreOf (curve, 1).x, holdWidth, 1);

    // Points 3 and 4 share the sustain's height: raising one by 45 pixels lifts the other as well.
    Mouse (curve).moveTo (centreOf (curve, 4)).press().dragBy (0, -45).release();
    EXPECT_FLOAT_EQ (list.getParameterValue (Param::modSustain), 50.0f);
    EXPECT_EQ (centreOf (curve, 3).y, 106 - 45);

    Mouse (curve).moveTo (centreOf (curve, 1)).click (Mouse::left | Mouse::ctrl);
    EXPECT_THAT (valuesFrom (Param::modStartTime), ElementsAre (260, 750, 500, 500, 50));

    Mouse (curve).moveTo ({ 500, 5 }).click (Mouse::left | Mouse::ctrl);
    EXPECT_THAT (valuesFrom (Param::modStartTime), ElementsAre (260, 750, 500, 500, 0));
}

TEST_F (EnvelopeTest, PointGrabbedOffCentreMovesAsFarAsTheMouse)
{
    QAADSRCurve curve (processor, list, Param::startTime, Param::releaseTime);
    place (curve, 520, 140);
    automate (Param::attackTime, 500.0f);
    automate (Param::sustainLevel, -6.0f);

    const auto attack = centreOf (curve, 1);
    // Grabbed 7 pixels off centre, the point moves by 3; it must not jump to put its centre under
    // the mouse.
    Mouse (curve).moveTo (attack.translated (7, 0)).press().dragBy (3, 0).release();
    EXPECT_EQ (centreOf (curve, 1), attack.translated (3, 0));

    const auto sustain = centreOf (curve, 3);
    Mouse mouse (curve);
    mouse.moveTo (sustain.translated (2, 6)).press().dragBy (0, 5);
    EXPECT_NEAR (centreOf (curve, 3).y, sustain.y + 5, 1);
    mouse.dragBy (0, 100).release();
    EXPECT_EQ (list.getParameterValue (Param::sustainLevel), -99.0f);
}

} // namespace zevrin
