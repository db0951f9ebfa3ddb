/*
 * Opens alerts, the MIDI assignment window and a popup button's menu as real windows, acts on them
 * by key, click or modal result, and checks what the caller, the map or the listener was told.
 * Answers come back asynchronously, so pending messages are delivered before an answer is checked.
 * The assignment tests share a knob bound to the master volume; its window has to be opened before
 * the table in it can be reached.
 */
#include "ControlsTest.h"
#include "ui/controls/Alerts.h"
#include "ui/controls/buttons/PopUpButtons.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/windows/QAAutomationWindowV1.h"

namespace zevrin
{

TEST_F (WindowTest, DismissingAQuestionNeverAgreesToIt)
{
    // In a row of several buttons the last one answers 0 and the others count from 1, so Replace,
    // Merge, Cancel give 1, 2 and 0. Escape and the close button must answer 0 like Cancel, but a
    // lone OK answers 1 even on Escape.
    const std::tuple<juce::StringArray, juce::String, int> cases[] {
        { { "OK", "Cancel" }, "Return", 1 },
        { { "OK", "Cancel" }, "Escape", 0 },
        { { "OK", "Cancel" }, "Close", 0 },
        { { "Replace", "Merge", "Cancel" }, "Replace", 1 },
        { { "Replace", "Merge", "Cancel" }, "Merge", 2 },
        { { "Replace", "Merge", "Cancel" }, "Cancel", 0 },
        { { "Replace", "Merge", "Cancel" }, "Close", 0 },
        { juce::StringArray ("OK"), "Escape", 1 },
    };
    page.setLookAndFeel (&getSharedLookAndFeelV1());

    for (const auto& [buttons, action, expected] : cases)
    {
        auto options = juce::MessageBoxOptions().withMessage ("Overwrite?").withAssociatedComponent (&page);
        // No case expects -1, so an alert that never answers fails the check.
        auto result = -1;

        for (const auto& text : buttons)
            options = options.withButton (text);

        juce::AlertWindow::showAsync (options, [&result] (int answer) { result = answer; });
        auto* alert = findAlert();
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getLocalBounds(), juce::Rectangle (460, 180));

        // The window manager hands the focus over a moment later.
        EXPECT_TRUE (waitForFocus (*alert));

        // Through the window, so that the key goes wherever the focus is.
        if (action == "Return" || action == "Escape")
            alert->getPeer()->handleKeyPress (juce::KeyPress::createFromDescription (action));
        else
            findAll<juce::Button> (*alert)
                .at (static_cast<size_t> (action == "Close" ? buttons.size() : buttons.indexOf (action)))
                ->triggerClick();

        // A triggered click and the modal answer both arrive as messages, so result is set here.
        // Close was found one past the text buttons, at index 2 for OK and Cancel.
        deliverMessages();
        EXPECT_EQ (result, expected) << buttons.joinIntoString ("/") << ": " << action;
    }
}

TEST_F (WindowTest, AWarningShowsTheWarningBadgeAndEveryOtherBoxTheInformationBadge)
{
    using enum juce::MessageBoxIconType;
    page.setLookAndFeel (&getSharedLookAndFeelV1());

    for (const auto [icon, isWarning] :
         { std::pair { WarningIcon, true }, { InfoIcon, false }, { QuestionIcon, false }, { NoIcon, false } })
    {
        // The title says Warning in all four boxes, so only the icon type can decide the badge.
        juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                          .withIconType (icon)
                                          .withTitle ("Warning")
                                          .withMessage ("Overwrite?")
                                          .withButton ("OK")
                                          .withAssociatedComponent (&page),
                                      nullptr);
        auto* alert = findAlert();
        ASSERT_NE (alert, nullptr);

        // Within the badge, beside its mark: amber for a warning, the accent's blue otherwise.
        const auto colour = alert->createComponentSnapshot ({ 28, 40, 1, 1 }).getPixelAt (0, 0);
        EXPECT_EQ (colour.getRed() > colour.getBlue(), isWarning)
            << static_cast<int> (icon) << ": " << colour.toString();

        alert->exitModalState (0);
        deliverMessages();
    }
}

struct AssignmentTest : WindowTest
{
    // The values are positions among the window's click buttons: perform uses them as an index, so
    // they must follow the order in which findAll meets the buttons.
    enum Action
    {
        assign,
        learn,
        clear
    };

    juce::Component& open()
    {
        Mouse (knob).click (Mouse::right);
        return *knob.getAssignmentWindow();
    }

    QATableListBoxV1& table() { return *findAll<QATableListBoxV1> (*knob.getAssignmentWindow()).at (0); }

    // Needs open() first. The row is selected before the click because the buttons act on the
    // table's selection.
    void perform (Action action, int row)
    {
        table().selectRow (row);
        clickButton (*findAll<FXClickButton> (*table().getParentComponent()).at (action));
    }

    QAKnob knob { this, 0.01, {}, &list, Param::masterVolume };
    MidiAssignmentMap& map = list.getMidiMap();
};

TEST_F (AssignmentTest, OpensOnThePresentSourceAndHidesOnEscape)
{
    auto& window = open();
    EXPECT_TRUE (window.isShowing());
    EXPECT_EQ (window.getLocalBounds(), juce::Rectangle (460, 600));
    EXPECT_EQ (table().getNumRows(), 132);
    EXPECT_EQ (getControllerName (table().getSelectedRow()), "7.Volume");
    EXPECT_EQ (getControllerName (MidiSource::strum), "118.Control");
    EXPECT_EQ (getControllerName (132), "");

    // The content must cover neither the close button nor the border.
    EXPECT_NE (dynamic_cast<juce::Button*> (window.getComponentAt (430, 35)), nullptr);
    EXPECT_NE (dynamic_cast<juce::ResizableBorderComponent*> (window.getComponentAt (455, 300)), nullptr);

    pressKey (window, juce::KeyPress::escapeKey);
    EXPECT_FALSE (window.isVisible());
}

TEST_F (AssignmentTest, EditsTheMapForTheParameterThatItWasOpenedOn)
{
    constexpr int volume = MidiSource::controller (7), foot = MidiSource::controller (4);
    open();
    // The knob moves on to another parameter while the window stays open; the edits below must
    // still go to the master volume.
    knob.setParameterIndex (Param::pan);

    // Neither of these two rows takes the edit, so the volume controller keeps its parameter and
    // the list stays unmodified.
    perform (clear, MidiSource::strum);
    perform (assign, MidiSource::cycleReset);
    EXPECT_EQ (map.getParameterFor (volume), Param::masterVolume);
    EXPECT_FALSE (list.isModified());

    // Attaching the foot controller takes the master volume off controller 7, rather than leaving
    // it on both.
    perform (assign, foot);
    EXPECT_EQ (map.getParameterFor (volume), Param::none);
    EXPECT_EQ (table().getModel()->getCellTooltip (foot, 1), "CC Name:4.Foot is attached to parameter M-Master Vol");
    EXPECT_TRUE (list.isModified());

    perform (learn, volume);
    EXPECT_EQ (map.getParameterFor (foot), Param::none);
    EXPECT_EQ (map.getLearnIndex(), Param::masterVolume);
}

TEST_F (AssignmentTest, TableShowsAChangeAtOnce)
{
    open();

    // A buffered component shows only what has been repainted.
    table().setBufferedToImage (true);
    auto& content = *table().getParentComponent();
    // Clipped to the table, so that a change in the look of the clicked button does not count.
    const auto before = takeSnapshot (content).getClippedImage (table().getBounds());

    perform (clear, table().getSelectedRow());
    EXPECT_FALSE (looksTheSame (before, takeSnapshot (content).getClippedImage (table().getBounds())));
}

TEST_F (WindowTest, MenuButtonsReportTheChoiceUnlessTheyAreGone)
{
    const auto closeMenuWith = [] (int itemId)
    {
        auto* menu = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (menu, nullptr);
        menu->exitModalState (itemId);
        deliverMessages();
    };

    auto selector = std::make_unique<QAPopupImageIndexButton> (
        this, std::vector<QAPopupImageIndexButton::Item> { { "Finger" }, { "Pick" } });
    place (*selector, 44, 27);

    // An item's id is its index plus one, so id 2 selects index 1. Choosing the same item again is
    // still told, while id 0, a menu dismissed without a choice, keeps the index and tells
    // nothing.
    for (const auto& [itemId, index, told] : { std::tuple { 2, 1, "click" }, { 2, 1, "click" }, { 0, 1, "" } })
    {
        Mouse (*selector).pressWithoutDelivery();
        closeMenuWith (itemId);
        EXPECT_EQ (selector->getSelectedIndex(), index);
        EXPECT_EQ (takeHeard(), told);
    }

    Mouse (*selector).pressWithoutDelivery();
    // The answer arrives after the button is gone and must neither reach it nor be told to the
    // listener.
    selector.reset();
    closeMenuWith (1);
    EXPECT_EQ (takeHeard(), "");
}

} // namespace zevrin
