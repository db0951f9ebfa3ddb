/*
 * Drives the buttons and combo boxes with a simulated mouse and checks their state, their picture
 * and what their owner hears. takeHeard() returns the notifications since its last call, so each
 * check covers only the steps just before it. Most controls are bound to a parameter, which may
 * change through the control or through automate(), and the tests tell the two apart by what is
 * heard. A left click with ctrl resets a bound control to its parameter's default.
 */
#include "ControlsTest.h"
#include "resources/SharedImages.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/text/ComboBoxes.h"

namespace zevrin
{

TEST_F (ControlsTest, PressesAreClassifiedByRuleAndParameter)
{
    constexpr int both = Mouse::right | Mouse::ctrl;

    // With both a right click and ctrl held, the rule decides between assigning and resetting. If
    // the parameter does not allow the first choice, the other is taken, as for fretSound; without
    // a parameter the press stays normal. Alt assigns even where resetting comes first.
    const std::tuple<int, int, PressRule, Press> cases[] {
        { Param::masterVolume, Mouse::left, PressRule::assignFirst, Press::normal },
        { Param::masterVolume, Mouse::left | Mouse::alt, PressRule::resetFirst, Press::assign },
        { Param::masterVolume, both, PressRule::assignFirst, Press::assign },
        { Param::masterVolume, both, PressRule::resetFirst, Press::reset },
        { Param::masterVolume, Mouse::right, PressRule::resetOnly, Press::normal },
        { Param::fretSound, both, PressRule::assignFirst, Press::reset },                      // not automatable
        { Param::riffPlay, Mouse::left | Mouse::ctrl, PressRule::assignFirst, Press::normal }, // not resettable
        { Param::none, both, PressRule::assignFirst, Press::normal },
    };

    for (const auto& [index, keys, rule, expected] : cases)
        EXPECT_EQ (classifyPress (FXStateButton (nullptr, {}, &list, index), keys, rule), expected)
            << index << " " << keys;
}

TEST_F (ControlsTest, SwitchTogglesFollowsItsParameterAndLightsItsLamp)
{
    QAStateIndicator lamp ({}, false);
    QAStateButton button (this, Resources::FXSwitch01_png, &list, Param::buzzToggle, &lamp);
    place (button, 26, 26);
    EXPECT_TRUE (showsFrame (button, Resources::FXSwitch01_png, Frame::ofTwo (false)));

    Mouse (button).click();
    EXPECT_TRUE (button.getToggleState() && lamp.getState());
    EXPECT_EQ (takeHeard(), "click");

    // The press itself resets the switch to off and is heard as the one click. If the release also
    // counted, the switch would be on again.
    Mouse (button).press (Mouse::left | Mouse::ctrl).dragBy (1, 0).release();
    EXPECT_FALSE (button.getToggleState() || lamp.getState()) << "the release after a reset must not click";
    EXPECT_EQ (takeHeard(), "click");

    // A change from outside is heard as "change", not as "click", though button and lamp follow it
    // alike.
    automate (Param::buzzToggle, Param::on);
    EXPECT_TRUE (button.getToggleState() && lamp.getState());
    EXPECT_EQ (takeHeard(), "change");
}

TEST_F (ControlsTest, RadioButtonsShowTheirParameter)
{
    // Declared before the buttons, which hold a pointer to it, so that it is destroyed after them.
    QARadioButtonGroup group;
    juce::OwnedArray<QARadioButton> buttons;

    for (int value = 0; value < 3; ++value)
        place (*buttons.add (new QARadioButton (this, &group, value, {}, &list, Param::autoLegato)), 15, 15);

    const auto lit = [&]
    {
        std::string pattern;

        for (auto* button : buttons)
            pattern += button->getToggleState() ? "x" : "-";

        return pattern;
    };

    // The parameter's default is 1, so the middle button is lit without a click, and the reset
    // below returns to it.
    EXPECT_EQ (lit(), "-x-");
    Mouse (*buttons[0]).click();
    EXPECT_EQ (lit(), "x--");
    EXPECT_EQ (group.getSelectedValue(), 0);

    automate (Param::autoLegato, 2.0f);
    EXPECT_EQ (lit(), "--x");
    Mouse (*buttons[0]).click (Mouse::left | Mouse::ctrl);
    EXPECT_EQ (lit(), "-x-");

    // No button has the value 7, so the selection stays as it was; -1 clears it.
    group.setSelectedValue (7);
    EXPECT_EQ (lit(), "-x-");
    group.setSelectedValue (-1);
    EXPECT_EQ (lit(), "---");
}

TEST_F (ControlsTest, IndexButtonStepsThroughItsValuesOrItsFrames)
{
    QAIndexButton bound (this, {}, &list, Param::autoLegato), unbound (nullptr, Resources::WhiteIconSStar2_png);
    place (bound, 52, 34);
    place (unbound, 75, 26);

    // Starts at the default of 1 and wraps round after the last of three values: 1, 2, 0.
    Mouse (bound).click().click();
    EXPECT_EQ (bound.getIndex(), 0);
    Mouse (bound).click (Mouse::left | Mouse::ctrl);
    EXPECT_EQ (bound.getIndex(), 1);
    EXPECT_EQ (takeHeard(), "click click click");

    unbound.setIndex (4);
    EXPECT_TRUE (showsFrame (unbound, Resources::WhiteIconSStar2_png, { 4, 6 }));
    // Without a parameter the number of frames sets the range: with six frames, two clicks lead
    // from 4 to 5 and then to 0.
    Mouse (unbound).click().click();
    EXPECT_EQ (unbound.getIndex(), 0);
}

TEST_F (ControlsTest, PaletteReportsOnlyANewChoiceAndAlwaysHides)
{
    QAImageIndexButton palette ({ Resources::WhiteIconOK_png, Resources::WhiteIconClose_png }, nullptr, Param::none,
                                this);
    EXPECT_EQ (palette.getBounds(), juce::Rectangle (53, 26));

    // The first pass chooses a new picture. The second chooses the same one again, which must hide
    // the palette without a report.
    for (const auto* expected : { "change", "" })
    {
        palette.setVisible (true);
        Mouse (*palette.getChildComponent (1)).click();
        EXPECT_EQ (palette.getSelectedIndex(), 1);
        EXPECT_EQ (takeHeard(), expected);
        EXPECT_FALSE (palette.isVisible());
    }
}

TEST_F (ControlsTest, PressButtonActsOnceEvenWhenReleasedElsewhere)
{
    QADStateButton button (this, {});
    place (button, 20, 20);

    // The button is 20 wide, so a drag by 100 releases well outside it. The press has already
    // acted by then, and the release must neither undo nor repeat it.
    Mouse (button).press().dragBy (100, 0).release();
    Mouse (button).click();
    EXPECT_EQ (takeHeard(), "click click");
}

TEST_F (ControlsTest, ExportButtonExportsOnceForEachDrag)
{
    // Counts the requests by kind and returns an empty name, so no real file is involved.
    struct CountingExporter final : QAFileExporter
    {
        juce::String exportToFile (Mode mode) override
        {
            count += mode == Mode::midi;
            audio += mode == Mode::wav;
            return {};
        }

        int count = 0, audio = 0;
    } exporter;

    QAExportClickButton button (exporter, {});
    place (button, 26, 26);

    // A click without a drag exports nothing.
    Mouse (button).click();
    EXPECT_EQ (exporter.count, 0);

    // The system's drag swallows the first release.
    Mouse (button).press().dragBy (5, 0).dragBy (5, 0).press().dragBy (5, 0).release();
    EXPECT_EQ (exporter.count, 2);
    EXPECT_FALSE (button.isDown());

    // Shift asks for the audio only where the owner offers it.
    Mouse (button).press (Mouse::left | Mouse::shift).dragBy (5, 0).release();
    button.setAudioWithShift (true);
    Mouse (button).press (Mouse::left | Mouse::shift).dragBy (5, 0).release();
    Mouse (button).press().dragBy (5, 0).release();
    EXPECT_EQ (exporter.count, 4);
    EXPECT_EQ (exporter.audio, 1);
}

TEST_F (ControlsTest, ComboBoxFollowsItsParameterAndResets)
{
    QAComboBoxV1 pictures (nullptr, {}, &list, Param::playMode);
    FXComboBox box (this, {}, &list, Param::playMode);
    place (pictures, 26, 26);

    for (const auto picture : { Resources::WhiteIconOK_png, Resources::WhiteIconClose_png, Resources::FXSwitch01_png })
        pictures.addItemImage (picture);

    pictures.addItemList ({ "a", "b", "c" }, 1);
    box.addItemList ({ "a", "b", "c" }, 1);

    // Item ids start at 1, so the value 2 selects id 3, whose picture is the third one added.
    automate (Param::playMode, 2.0f);
    EXPECT_EQ (box.getSelectedId(), 3);
    EXPECT_TRUE (showsFrame (pictures, Resources::FXSwitch01_png, Frame::ofTwo (false)));
    // There is no item for -1: the choice stays, yet the change is still reported.
    automate (Param::playMode, -1.0f);
    EXPECT_EQ (box.getSelectedId(), 3);
    EXPECT_EQ (takeHeard(), "change change");

    // A reset by hand is heard as "choice", unlike the automated changes above.
    Mouse (box).click (Mouse::left | Mouse::ctrl);
    EXPECT_EQ (box.getSelectedId(), 1);
    EXPECT_EQ (takeHeard(), "choice");
}

} // namespace zevrin
