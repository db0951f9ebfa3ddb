/*
 * Pictures controls, meters, envelope curves, menus, dialogs and a tooltip apart from the editor,
 * with a FakeProcessor behind those that need parameters. Most controls go on a Sheet, which owns
 * them, lines them up from left to right and draws the row in four states, one under the other.
 * Windows and curves are pictured in a single state instead. Menus must be open and modal when
 * they are captured, so they are opened, pictured and dismissed without running the message loop
 * in between.
 */
#include "Scenes.h"
#include "resources/SharedImages.h"
#include "support/FakeProcessor.h"
#include "support/Gestures.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/FXRoundPoint.h"
#include "ui/controls/buttons/PopUpButtons.h"
#include "ui/controls/common/Palette.h"
#include "ui/controls/envelopes/EnvelopeCurves.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/controls/indicators/QAPeakMeterV4.h"
#include "ui/controls/indicators/QASpinner.h"
#include "ui/controls/indicators/QAStarsV4.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QAMultipleSlidersV1.h"
#include "ui/controls/sliders/QASlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/windows/QAAlertWindow.h"
#include "ui/controls/windows/QAAutomationWindowV1.h"

namespace zevrin
{

namespace
{
using namespace Resources;

const juce::Colour darkPanel (0xff26292d);

std::vector<QAPopupImageIndexButton::Item> getLibraryItems()
{
    return { { "Finger", loadImage (MenuLibraryFinger01_png) }, { "Pick", loadImage (MenuLibraryPick01_png) } };
}

/** Puts a control into its other state: on, pressed, turned up or being edited. */
void activate (juce::Component& control)
{
    // The order of the casts matters: a ToggleButton is also a Button, and if Button were tested
    // first a toggle would be shown pressed rather than on. Toggles and labels are changed without
    // telling listeners. A slider goes to 85% of its length through its own skew, so a linear
    // range of 0 to 10 gives 8.5. A control that matches no branch stays as it is.
    if (auto* toggle = dynamic_cast<juce::ToggleButton*> (&control))
        toggle->setToggleState (true, juce::dontSendNotification);
    else if (auto* button = dynamic_cast<juce::Button*> (&control))
        button->setState (juce::Button::buttonDown);
    else if (auto* slider = dynamic_cast<juce::Slider*> (&control))
        slider->setValue (slider->proportionOfLengthToValue (0.85));
    else if (auto* label = dynamic_cast<juce::Label*> (&control))
        label->showEditor();
    else if (auto* point = dynamic_cast<FXRoundPoint*> (&control))
        point->setSelected (true);
    else if (auto* stars = dynamic_cast<QAStarsV4*> (&control))
        stars->setRating (3);
}

/** A row of controls, pictured once in each state. */
class Sheet final : public juce::Component
{
public:
    // Starts with room for the caption alone; add() widens the sheet from there, while the height
    // stays fixed. The look and feel is not owned, so it has to outlive the sheet.
    Sheet (juce::LookAndFeel& look, juce::Colour backgroundColour, int height) : background (backgroundColour)
    {
        setLookAndFeel (&look);
        setSize (captionWidth, height);
    }

    // Builds a control at the sheet's right edge, centred vertically, and passes the remaining
    // arguments on to its constructor. On a new sheet of height 110, a knob of 54 by 58 lands at x
    // = 90, y = (110 - 58) / 2 = 26, and the sheet grows to 90 + 54 + 14 = 158. The reference
    // returned is good for as long as the sheet lives.
    template <typename Control, typename... Arguments>
    Control& add (int width, int height, Arguments&&... arguments)
    {
        auto* control = new Control (std::forward<Arguments> (arguments)...);

        // Reads the width before setSize() below changes it, as the old right edge is where this
        // control begins.
        control->setBounds (getWidth(), (getHeight() - height) / 2, width, height);
        addAndMakeVisible (controls.add (control));
        setSize (control->getRight() + gap, getHeight());
        return *control;
    }

    // Draws the rows Normal, Hovered, Disabled and Active into one image. Active has to come last,
    // because nothing undoes activate(), whereas the disabled state is lifted again. Call it after
    // the last add(), since the picture takes its width from the sheet.
    void shoot (const Camera& camera, const juce::String& name)
    {
        setTopLeftPosition (50, 50);
        setOpaque (true);
        // Gives the sheet a window of its own. pointAt() calls getPeer(), which is null for a
        // component that is not on the desktop.
        addToDesktop (0);
        setVisible (true);

        const auto row = getLocalBounds() * camera.getScale();
        // Measured in scaled pixels: at scale 2, a sheet 110 high gives rows of 220 and a picture
        // 880 high.
        juce::Image picture (juce::Image::RGB, row.getWidth(), 4 * row.getHeight(), true);
        juce::Graphics g (picture);

        const auto addRow = [&] (const char* state)
        {
            // The name serves as the row's caption, which paint() draws.
            setName (state);
            // Rests the pointer in the top left corner, over the caption column, so that no
            // control is hovered in the plain row.
            pointAt ({});
            // setOrigin() counts from the current origin, so each later row moves down by one row
            // height, and the first, for which exchange() returns false, by nothing. With rows of
            // 220 the origins are 0, 220, 440 and 660.
            g.setOrigin (0, std::exchange (hasRow, true) ? row.getHeight() : 0);
            g.drawImageAt (camera.capture (*this), 0, 0);
        };

        addRow ("Normal");
        addRow ("Hovered");

        // One pointer can hover over one control at a time. The row was therefore drawn plain
        // first, and now each control is captured under the pointer and its area pasted over its
        // plain picture. The origin is still that of the Hovered row, so the area's own
        // coordinates fit.
        for (auto* control : controls)
        {
            const auto area = control->getBounds() * camera.getScale();
            pointAt (control->getBounds().getCentre());
            g.drawImageAt (camera.capture (*this).getClippedImage (area), area.getX(), area.getY());
        }

        // Disabling the parent is enough, as a JUCE component counts as disabled when its parent
        // is. Enabling it again before activate() keeps the Active row from looking greyed out.
        setEnabled (false);
        addRow ("Disabled");
        setEnabled (true);
        std::ranges::for_each (controls, [] (auto* control) { activate (*control); });
        addRow ("Active");

        camera.save (name, picture);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (background);
        g.setColour (background.contrasting (0.6f));
        g.setFont (helveticaRegular14.getFont());
        g.drawText (getName(), gap, 0, captionWidth, getHeight(), juce::Justification::centredLeft);
    }

private:
    // The caption width is also the x position of the first control; the gap follows each control
    // and indents the caption.
    static constexpr int captionWidth = 90, gap = 14;

    /** Moves the pointer, and reports that at once: the display's own report may come after the picture is taken. */
    void pointAt (juce::Point<int> position)
    {
        // The desktop wants a global position, while the peer wants one relative to its window.
        // The sheet is that window, so its local position serves unchanged.
        juce::Desktop::setMousePosition (localPointToGlobal (position));
        getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position.toFloat(), {}, 0.0f, 0.0f,
                                     juce::Time::currentTimeMillis());
    }

    const juce::Colour background;
    // Owns the controls that add() creates, so they are deleted with the sheet.
    juce::OwnedArray<juce::Component> controls;
    // False until the first row is drawn, which is how addRow() knows not to move down.
    bool hasRow = false;
};

void shootDarkSheet (const Camera& camera, QAParameterList* list)
{
    Sheet sheet (getSharedLookAndFeelV1(), darkPanel, 110);

    auto& knob = sheet.add<QAKnob> (54, 58, nullptr, 1.0, Knob01_png, list, Param::pan);
    sheet.add<QAKnob> (54, 58, nullptr, 0.01, Knob02_png, list, Param::mic1Volume);
    sheet.add<QAKnob> (13, 74, nullptr, 0.01, Slider02_png, list, Param::masterVolume);
    sheet.add<QABender> (11, 66, nullptr, 0.01, Wheel01_png, list, Param::pitchBend);
    sheet.add<FXSlider> (14, 90, nullptr, 0.1, FXSlider01_png, list, Param::eqMakeupGain);
    sheet.add<QATextSlider> (60, 20, nullptr, 0.1, Resource {}, list, Param::eqMakeupGain).setTextValueSuffix ("dB");
    sheet.add<BassKnob> (35, 20, nullptr, 0.01, list, Param::masterVolume)
        .setFont (dinProRegular16.getFont().withHeight (14));
    sheet.add<QAStateButton> (26, 26, nullptr, FXSwitch01_png).setDimWhenDisabled (true);
    sheet.add<FXStateButton> (26, 26, nullptr, FXSwitch01_png);
    sheet.add<FXRoundPoint> (19, 19, getFXPointImages()[1]);
    sheet.add<CornerResizer> (26, 26, &sheet, nullptr);

    auto& label = sheet.add<ValueLabel> (60, 26);
    label.setFont (dinProRegular16.getFont());
    // Ties the label to the first knob on the sheet, which is why add()'s reference to it was
    // kept.
    label.attachToSlider (&knob);

    sheet.add<FXComboBox> (70, 26, nullptr, IconSelection_png, list, Param::echoGrid).setText ("1/8");
    // The source returns the same two levels, 1.0 and 0.1, at each call. Calling timerCallback()
    // by hand spares the meter from waiting for its timer to tick before the picture.
    sheet
        .add<QAPeakMeterV4> (
            30, 97,
            [] {
                return std::array { 1.0f, 0.1f };
            },
            QAPeakMeterV4::Layout {})
        .timerCallback();
    sheet.add<QASpinner> (50, 50);
    sheet.shoot (camera, "controls-dark");
}

void shootPictureSheet (const Camera& camera, QAParameterList* list)
{
    Sheet sheet (getSharedLookAndFeelV1(), darkPanel, 70);

    sheet.add<QAIndexButton> (52, 34, nullptr, ButtonModes_png, list, Param::playMode);
    sheet.add<QAStateButton> (22, 65, nullptr, ButtonHoldpedal_png, list, Param::holdPedal);
    sheet.add<QAClickButton> (27, 27, nullptr, MenuMain_png);
    sheet.add<QAPopUpClickButtonV1> (27, 27, nullptr, MenuMain_png);
    sheet.add<QAPopupImageIndexButton> (44, 27, nullptr, getLibraryItems()).setSelectedIndex (0);
    // This button and the combo box after it get no list and Param::none, so they are not tied to
    // a parameter.
    sheet.add<QAImageIndexButton> (53, 26, std::vector { MicModeMS_png, MicModeDI_png }, nullptr, Param::none, nullptr);
    sheet.add<QAComboBoxV1> (26, 26, nullptr, MicModeMS_png, nullptr, Param::none);
    sheet.add<QALabel> (50, 20, " ms").setText ("120", juce::dontSendNotification);

    auto& box = sheet.add<QASimpleCustomComboBox> (80, 26, nullptr, IconSelection_png);
    box.setText ("1/16");
    box.setCustomText ("--");

    sheet.shoot (camera, "controls-pictures");
}

// Saves the sheet as it stands instead of calling Sheet::shoot(), so there is one row and, with no
// name set, a blank caption column. The meters differ by their levels and fill direction, not by
// pointer or enabled state.
void shootMeters (const Camera& camera)
{
    Sheet sheet (getSharedLookAndFeelV1(), darkPanel, 245);

    sheet.add<FXMeter> (24, 225, loadImage (Meter02_png), -60.0f, -60.0f, 0.0f).setLevels (0.0f, -18.0f);
    sheet.add<FXMeter> (24, 225, loadImage (Meter03_png), -24.0f, -60.0f, 0.0f).setFillFromBottom (false);
    sheet.add<FXMeter> (24, 225, loadImage (Meter04_png), -9.0f, -60.0f, 0.0f);
    camera.save ("meters", sheet);
}

void shootWhiteSheet (const Camera& camera, QAParameterList* list)
{
    // Declared ahead of the sheet, so it is destroyed after the slider control that is handed it.
    std::vector thresholds { 110, 63, 31 };
    Sheet sheet (getSharedWhiteLookAndFeel(), juce::Colour (0xffe4e4e4), 50);

    for (const auto picture : { WhiteIconOK_png, WhiteIconLearn_png, WhiteIconDelete_png })
        sheet.add<FXClickButton> (26, 26, nullptr, picture);

    for (const auto picture : { WhiteControlButton01_png, Resource {} })
        sheet.add<FXClickTextButton> (90, 20, nullptr, picture).setButtonText (juce::translate ("OK"));

    sheet.add<QASimpleStateButton> (15, 15, nullptr, WhiteControlCheckbox_png, false);
    sheet.add<QARadioButton> (15, 15, nullptr, nullptr, 0, WhiteControlRatio_png);

    auto& box = sheet.add<QASimpleComboBox> (80, 26, nullptr, WhiteIconSelection_png, false);
    box.setLookAndFeel (&getSharedWhiteLookAndFeel());
    box.setText ("Rock");

    sheet.add<FXLabelWhite> (80, 26, nullptr, Resource {}, true).setText ("Name", juce::dontSendNotification);
    sheet.add<QASliderH> (70, 16, nullptr, 0.01, list, Param::masterVolume);
    sheet.add<QAStarsV4> (75, 26, nullptr);
    sheet.add<QAMultipleSlidersV1> (130, 28, thresholds);
    sheet.shoot (camera, "controls-white");
}

void shootEnvelopes (const Camera& camera, FakeProcessor& processor)
{
    auto& list = processor.parameters;

    // The values go into the list before the curves are built on it.
    for (const auto& [index, value] :
         { std::pair { Param::modSustain, 30.0f }, { Param::sustainLevel, -6.0f }, { Param::releaseTime, 4000.0f } })
        list.setParameter (index, value);

    // Declared before the two curves, so they are destroyed first and take themselves off a panel
    // that still exists.
    WhiteComponent panel (nullptr, false);
    QAADSRCurve samples (processor, list, Param::startTime, Param::releaseTime);
    QAAHDSCurve vibrato (processor, list, Param::modStartTime, Param::modSustain);

    panel.setName ("settings");
    panel.setLookAndFeel (&getSharedWhiteLookAndFeel());
    panel.setSize (580, 380);
    samples.setBounds (30, 70, 520, 135);
    vibrato.setBounds (30, 215, 520, 135);
    panel.addAndMakeVisible (samples);
    panel.addAndMakeVisible (vibrato);
    // Hovers over the second point of the lower curve. at() throws if the curve has fewer than
    // two.
    Mouse (vibrato).moveTo (findAll<ADSRPoint> (vibrato).at (1)->getBounds().getCentre());
    camera.save ("envelopes", panel);
}

/** Pictures the menu that has just opened at once, since it would soon notice that nobody is using it, and close. */
void shootOpenMenu (const Camera& camera, const juce::String& name)
{
    // The pointer is not checked for null, so callers must come here with the menu already open
    // and modal.
    auto& menu = *juce::Component::getCurrentlyModalComponent();

    // The down key moves the highlight to an item, so that the picture shows one highlighted.
    menu.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    // Takes the snapshot directly, because Camera::capture() first runs the message loop for 100
    // ms, in which the menu could close.
    camera.save (name, takeSnapshot (menu, camera.getScale()));
    juce::PopupMenu::dismissAllActiveMenus();
    // Lets the dismissal finish before the caller goes on, perhaps to open another menu.
    deliverMessages();
}

// The entries cover a section header, a plain item, a ticked one and a disabled one.
// showMenuAsync() returns without waiting for a choice, which leaves the menu open for
// shootOpenMenu().
void shootMenu (const Camera& camera, const juce::String& name, juce::LookAndFeel& look)
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&look);
    menu.addSectionHeader (juce::translate ("CPC"));
    menu.addItem (1, juce::translate ("Replace"));
    menu.addItem (2, juce::translate ("Merge"), /* isEnabled */ true, /* isTicked */ true);
    menu.addItem (3, juce::translate ("Cancel"), /* isEnabled */ false);
    menu.showMenuAsync ({});
    shootOpenMenu (camera, name);
}

void shootTooltip (const Camera& camera, const InterfaceSettings& settings)
{
    Sheet page (getSharedLookAndFeelV1(), darkPanel, 80);
    QATooltipWindow tooltip (page, settings);

    // With no controls added, the sheet is just as wide as its caption, 90, so it is widened to
    // make room for the tip.
    page.setSize (420, page.getHeight());
    // Shows the tip directly rather than by hovering and waiting for the tooltip's delay.
    tooltip.displayTip ({ 10, 5 }, juce::translate ("__cpcMidiLearn"));
    camera.save ("tooltip", takeSnapshot (page, camera.getScale()));
}
} // namespace

void shootControls (const Camera& camera)
{
    // One processor serves all five calls, so a parameter value that one of them changes is still
    // there for the next.
    FakeProcessor processor;

    shootDarkSheet (camera, &processor.parameters);
    shootPictureSheet (camera, &processor.parameters);
    shootWhiteSheet (camera, &processor.parameters);
    shootMeters (camera);
    shootEnvelopes (camera, processor);
}

void shootWindows (const Camera& camera)
{
    FakeProcessor processor;

    QAAutomationWindowV1 assignment (processor.parameters, Param::masterVolume);
    assignment.setVisible (true);
    assignment.toFront (true);
    camera.save ("midi-assignment", assignment);

    QAAlertWindow alert (juce::translate ("Warning"), juce::translate ("FileAlreadyExisted"),
                         { juce::translate ("Replace"), juce::translate ("Merge"), juce::translate ("Cancel") },
                         juce::MessageBoxIconType::InfoIcon, nullptr);
    camera.save ("alert", alert);

    shootMenu (camera, "menu", getSharedLookAndFeelV1());
    shootMenu (camera, "menu-white", getSharedWhiteLookAndFeel());
    shootTooltip (camera, processor.parameters.getSettings());

    QAPopupImageIndexButton selector (nullptr, getLibraryItems());
    selector.setSelectedIndex (1);
    Mouse (selector).pressWithoutDelivery();
    // Follows the press directly, as the menu has to be still open.
    shootOpenMenu (camera, "menu-libraries");
}

} // namespace zevrin
