/*
 * Declares two families of looks over JUCE's V3 look, with the helpers that share and colour them.
 * QALookAndFeelV1 is the base of one: its subclasses replace virtual fonts and drawing steps, and
 * the base methods pick up the replacements, as when the combo box layout asks for the combo box
 * font. QALookAndFeel stands apart and derives straight from V3, so a cast to V1 fails on it. JUCE
 * calls the overrides while it lays out and paints components. V1 also carries state from one call
 * to another: placing a tooltip decides how the next one is drawn.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

namespace zevrin
{

/** The look of the pages and their controls, and the base of the looks that follow. */
class QALookAndFeelV1 : public juce::LookAndFeel_V3
{
public:
    // Loads the tick picture and sets the base colours. A derived constructor runs its body
    // afterwards, so it can replace any of them.
    QALookAndFeelV1();

    /** What controls that draw their own text use. */
    virtual juce::Font getDefaultFont();
    virtual juce::Colour getDefaultTextColour();

    void drawScrollbar (juce::Graphics&,
                        juce::ScrollBar&,
                        int x,
                        int y,
                        int width,
                        int height,
                        bool isVertical,
                        int thumbStart,
                        int thumbSize,
                        bool isMouseOver,
                        bool isMouseDown) override;
    // Fits the thumb that drawScrollbar paints: an inset of 5 and a thickness of 5 leave 5 pixels
    // on the far side. Change the three numbers together.
    int getDefaultScrollbarWidth() override { return 15; }

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    // Returns a new window that the caller must delete or hand on. At least one button text is
    // passed on, even when numButtons is 0.
    juce::AlertWindow* createAlertWindow (const juce::String& title,
                                          const juce::String& message,
                                          const juce::String& button1,
                                          const juce::String& button2,
                                          const juce::String& button3,
                                          juce::MessageBoxIconType,
                                          int numButtons,
                                          juce::Component* associatedComponent) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    // Ignores the submenu flag, the shortcut text and the text colour of the item, so none of them
    // shows in the row. A separator is left as blank space.
    void drawPopupMenuItem (juce::Graphics&,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutText,
                            const juce::Drawable* icon,
                            const juce::Colour*) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>&, const juce::String& name) override;
    // The standard height is ignored: rows are 24 high, separators included.
    void getIdealPopupMenuItemSize (
        const juce::String& text, bool isSeparator, int standardHeight, int& idealWidth, int& idealHeight) override;
    juce::Font getPopupMenuFont() override;
    // Not an override. The face depends on the text as well as on the language, so measuring and
    // drawing must both come through here with the text concerned.
    juce::Font getPopupMenuItemFont (const juce::String& text);

    juce::Font getComboBoxFont (juce::ComboBox&) override;
    // Also sets the label's font and mouse cursor, so a font given to the label earlier is lost
    // when JUCE lays the box out again.
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

    // Gives bounds to a LinearVertical slider alone. Another style gets an empty layout, and the
    // text box has no area in either case.
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

    // Has a side effect: it records which corner points at the mouse, and drawTooltip reads that.
    // Both run on one shared look, so a call for a second tooltip changes the arrow of the first
    // when that is painted again.
    juce::Rectangle<int>
    getTooltipBounds (const juce::String&, juce::Point<int> mouse, juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    // The controls draw these parts themselves, from their pictures.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    // An editor's text and caret are still painted by JUCE; the two empty overrides leave out just
    // the box around them.
    void fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor&) override {}
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override {}
    void drawComboBox (juce::Graphics&, int, int, bool, int, int, int, int, juce::ComboBox&) override {}
    void drawLinearSlider (
        juce::Graphics&, int, int, int, int, float, float, float, juce::Slider::SliderStyle, juce::Slider&) override
    {
    }
    void drawDocumentWindowTitleBar (
        juce::DocumentWindow&, juce::Graphics&, int, int, int, int, const juce::Image*, bool) override
    {
    }

protected:
    // The part that the label looks have in common. It takes the font as a parameter because
    // drawLabel replaces the label's own font inside some combo boxes.
    static void drawLabelText (juce::Graphics&, juce::Label&, const juce::Font&);

private:
    // Painted at half its pixel size beside a ticked menu item that has no icon.
    juce::Image tickImage;

    // The corner of the last tooltip placed that points at the mouse.
    bool tooltipArrowIsRight = false, tooltipArrowIsBelow = false;
};

/** The look of the white windows and dialogs. */
class QALookAndFeelWhite final : public QALookAndFeelV1
{
public:
    QALookAndFeelWhite();

    // Replaces the base's answer for callers that hold a QALookAndFeelV1 reference, such as the
    // one findLookAndFeelV1 returns.
    juce::Font getDefaultFont() override;
    juce::Colour getDefaultTextColour() override;

    std::unique_ptr<juce::DropShadower> createDropShadowerForComponent (juce::Component&) override;
    // Without style flags, an alert box that takes them from its look asks the system for neither
    // a taskbar entry nor a native shadow.
    int getAlertBoxWindowFlags() override { return 0; }

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    // An opaque window must paint every pixel it covers. Clearing the flag lets
    // drawPopupMenuBackground leave parts of the menu window transparent.
    void preparePopupMenuWindow (juce::Component& window) override { window.setOpaque (false); }

    // Reaches menu items through getPopupMenuItemFont, which falls back on this font as long as no
    // language is chosen.
    juce::Font getPopupMenuFont() override;
    // The base's positionComboBoxText calls this, so the font also arrives at the label inside the
    // box.
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Font getLabelFont (juce::Label&) override;

    // Returns a new button; the document window that asked for it takes ownership.
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&,
                                        int x,
                                        int y,
                                        int width,
                                        int height,
                                        juce::Button* minimise,
                                        juce::Button* maximise,
                                        juce::Button* close,
                                        bool onLeft) override;

    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawTableHeaderColumn (juce::Graphics&,
                                juce::TableHeaderComponent&,
                                const juce::String& name,
                                int columnId,
                                int width,
                                int height,
                                bool isMouseOver,
                                bool isMouseDown,
                                int columnFlags) override;

    void drawStretchableLayoutResizerBar (
        juce::Graphics&, int, int, bool isVertical, bool isMouseOver, bool isDragging) override;
    // Trees in this look show no box for opening and closing a branch.
    void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>&, juce::Colour, bool, bool) override {}
    void drawResizableFrame (juce::Graphics&, int, int, const juce::BorderSize<int>&) override {}
};

/** For combo boxes that draw their own text. */
class QALookAndFeelNoLabel final : public QALookAndFeelV1
{
public:
    // Lets the label cover the whole box. Since drawLabel is empty, it takes part in mouse
    // handling without painting over the text that the box draws.
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override {}
};

/** Draws a label's text and nothing around it. */
class ValueLabelLookAndFeel final : public QALookAndFeelV1
{
public:
    // Differs from the base in two ways: it draws no outline, and it keeps the label's own font
    // inside a combo box too.
    void drawLabel (juce::Graphics&, juce::Label&) override;
};

/** The dark scheme, in which JUCE's own widgets keep their boxes and outlines. */
class QALookAndFeel final : public juce::LookAndFeel_V3
{
public:
    QALookAndFeel();

    // The buttons take space from both ends, so the track given to drawScrollbar is shorter than
    // the bar.
    bool areScrollbarButtonsVisible() override { return true; }
    int getDefaultScrollbarWidth() override { return 12; }
    void drawScrollbar (juce::Graphics&,
                        juce::ScrollBar&,
                        int x,
                        int y,
                        int width,
                        int height,
                        bool isVertical,
                        int thumbStart,
                        int thumbSize,
                        bool isMouseOver,
                        bool isMouseDown) override;

    // The colour comes from the button; hovering and pressing are worked out from it, so a button
    // with a colour of its own needs no others.
    void drawButtonBackground (
        juce::Graphics&, juce::Button&, const juce::Colour&, bool isHighlighted, bool isDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void getIdealPopupMenuItemSize (const juce::String&, bool, int, int&, int& idealHeight) override
    {
        // Every row, separators included, is 15 high. The width keeps the value that the caller
        // put in it, whatever the length of the text.
        idealHeight = 15;
    }
    void drawComboBox (juce::Graphics&,
                       int width,
                       int height,
                       bool isDown,
                       int buttonX,
                       int buttonY,
                       int buttonWidth,
                       int buttonHeight,
                       juce::ComboBox&) override;
    // The new label belongs to the slider that asked for it. Its colours are set on the label
    // itself and therefore win over those of the look.
    juce::Label* createSliderTextBox (juce::Slider&) override;

    void drawDocumentWindowTitleBar (juce::DocumentWindow&,
                                     juce::Graphics&,
                                     int width,
                                     int height,
                                     int titleSpaceX,
                                     int titleSpaceWidth,
                                     const juce::Image* icon,
                                     bool textOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;
    // The onLeft flag is ignored: the buttons stay on the right.
    void positionDocumentWindowButtons (juce::DocumentWindow&,
                                        int x,
                                        int y,
                                        int width,
                                        int height,
                                        juce::Button* minimise,
                                        juce::Button* maximise,
                                        juce::Button* close,
                                        bool onLeft) override;

    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;
    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
};

/** One instance of each serves the whole process, until JUCE shuts down. */
QALookAndFeel& getSharedLookAndFeel();
QALookAndFeelV1& getSharedLookAndFeelV1();
QALookAndFeelWhite& getSharedWhiteLookAndFeel();
QALookAndFeelNoLabel& getSharedNoLabelLookAndFeel();

// Tests the look in effect, which may be inherited from a parent. A component that is not yet in
// its window can therefore give a different answer.
bool usesWhiteLookAndFeel (const juce::Component&);

/** The component's look if that is one of the V1 family, or else the shared V1. */
QALookAndFeelV1& findLookAndFeelV1 (const juce::Component&);

/** Gives the text that no face names (JUCE's own windows: the file choosers, their buttons and lists) a face with
    the interface language's script, so that a Chinese "Cancel" is not drawn as empty boxes. */
void chooseDefaultFaceForLanguage();

/** Translates a key, or failing that its variant for this platform's keyboard, which ends in "Win". */
juce::String translateMenuText (const juce::String& key);

/** A row of a colour scheme. */
struct SchemeColour
{
    // A JUCE colour id, such as juce::Label::textColourId.
    int id;
    // Alpha is the top byte: 0x80d7aa5f has alpha 0x80 (128 of 255), about half opaque.
    juce::uint32 argb;
};

// Sets the rows in order, so the last one wins if an id appears twice. Ids not in the table keep
// what the look had, and a colour set on a component still goes before the look's.
void applyScheme (juce::LookAndFeel&, std::span<const SchemeColour>);

} // namespace zevrin
