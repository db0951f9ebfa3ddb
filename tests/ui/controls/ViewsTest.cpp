/*
 * Checks what the fonts, tooltip bubble, meters, stars, scale circle, viewport and table show and
 * how they answer the mouse and keys. Some tests draw a component into an image and read single
 * pixels or compare whole pictures; others look at the state that clicks, drags and keys leave
 * behind. The language is global, so one set in a test stays set after it. The segment meter's
 * timer is not waited for: its callback is called by hand.
 */
#include "ControlsTest.h"
#include "core/app/Language.h"
#include "resources/SharedImages.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/indicators/FXMeter.h"
#include "ui/controls/indicators/QACircleV4.h"
#include "ui/controls/indicators/QAPeakMeterV4.h"
#include "ui/controls/indicators/QAStarsV4.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/controls/text/Labels.h"
#include "ui/controls/views/QATableListBoxV1.h"
#include "ui/controls/views/QAViewport.h"

namespace zevrin
{

TEST (FontsTest, FacesAreEmbeddedDistinctAndFitTheTightBoxes)
{
    std::set<juce::String> identities;

    for (const auto* spec : { &dinProRegular16, &dinProMedium16, &helveticaRegular14, &helveticaBold14,
                              &helveticaNeueMdCn18, &fzHeiRegular14 })
    {
        const auto font = spec->getFont();
        EXPECT_EQ (font.getHeight(), spec->getHeight());
        // A face that fell back to another would repeat a name and style already in the set.
        EXPECT_TRUE (identities.insert (font.getTypefaceName() + font.getTypefaceStyle()).second)
            << spec->getTypefaceName();
    }

    EXPECT_LE (dinProRegular16.getFont().getStringWidth ("Path"), 32);
    EXPECT_LE (dinProRegular16.getFont().getStringWidth ("-59.9 dB"), 60);

    // This unknown style turns into SimSun at a height of 13 instead of the 20 asked for, while
    // Arial keeps its 20.
    const QAFontSpec unknown ("DINPro", "Italic", 20.0f);
    const auto bass = juce::String::fromUTF8 ("贝斯");
    EXPECT_EQ (unknown.getTypefaceName(), "SimSun");
    EXPECT_EQ (unknown.getHeight(), 13.0f);
    EXPECT_GT (unknown.getFont().getStringWidth (bass), 20);
    EXPECT_EQ (QAFontSpec ("Arial", "Regular", 20.0f).getHeight(), 20.0f);
}

TEST (FontsTest, LanguageChoosesTheFace)
{
    auto& look = getSharedLookAndFeelV1();

    setLanguage (Language::chinese);
    EXPECT_EQ (getLocalisedTitleFont(), fzDaHeiRegular16.getFont());
    // Popup items go by their text as well: plain Latin text gets Helvetica even under Chinese.
    EXPECT_EQ (look.getPopupMenuItemFont ("1/16"), helveticaRegular14.getFont());
    EXPECT_EQ (look.getPopupMenuItemFont (juce::String::fromUTF8 ("贝斯")), fzHeiRegular14.getFont());

    setLanguage (Language::english);
    EXPECT_EQ (getLocalisedTitleFont(), helveticaNeueMdCn18.getFont());
}

TEST (FontsTest, ControlsWithALatinFaceStillDrawIdeographs)
{
    QASimpleStateButton toggle (nullptr, {}, false);
    QAClickButton pushButton (nullptr, {});
    FXClickTextButton textButton (nullptr, {});
    FXLabel label;
    toggle.setLookAndFeel (&getSharedWhiteLookAndFeel());
    pushButton.setTextFont (dinProRegular16.getFont());
    label.setFont (dinProRegular16.getFont());

    // A face without them draws the same blank or box for every one.
    const auto drawn = [&] (juce::Component& control, const char* text)
    {
        // The label also converts the text for the buttons, so it is set even when another control
        // is drawn.
        label.setText (juce::String::fromUTF8 (text), juce::dontSendNotification);

        if (auto* button = dynamic_cast<juce::Button*> (&control))
            button->setButtonText (label.getText());

        control.setSize (60, 20);
        return takeSnapshot (control);
    };

    for (auto* control : std::initializer_list<juce::Component*> { &toggle, &pushButton, &textButton, &label })
        EXPECT_FALSE (looksTheSame (drawn (*control, "摇滚"), drawn (*control, "爵士"))) << typeid (*control).name();
}

TEST (TooltipTest, BubblePointsAtTheMouseFromTheRoomierSide)
{
    auto& look = getSharedLookAndFeelV1();

    for (const auto mouse : { juce::Point (100, 100), { 900, 100 }, { 100, 500 }, { 900, 500 } })
    {
        // The look has to remember from this call where the bubble points, since drawTooltip is
        // given just a size. The two calls therefore belong together for each mouse position.
        const auto bounds = look.getTooltipBounds ("Master volume", mouse, { 1000, 600 });
        juce::Image image (juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), true);
        {
            juce::Graphics g (image);
            look.drawTooltip (g, {}, bounds.getWidth(), bounds.getHeight());
        }

        // The spot nearest the mouse, three pixels in from the edge, has to be painted, and its
        // mirror image on the other side left empty.
        const auto inner = bounds.reduced (3);
        const auto tip = inner.getConstrainedPoint (mouse) - bounds.getPosition();
        EXPECT_EQ (bounds.getCentreX() > mouse.x, mouse.x < 500);
        EXPECT_EQ (bounds.getCentreY() > mouse.y, mouse.y < 300);
        EXPECT_GT (image.getPixelAt (tip.x, tip.y).getAlpha(), 128);
        EXPECT_EQ (image.getPixelAt (bounds.getWidth() - tip.x, tip.y).getAlpha(), 0);
    }
}

TEST (MeterTest, BarsShowTheirShareOfThePicture)
{
    juce::Image bar (juce::Image::ARGB, 20, 200, false);
    bar.clear (bar.getBounds(), juce::Colours::red);
    FXMeter meter (bar, -60.0f, -60.0f, 0.0f);
    meter.setSize (35, 100);

    const auto litRows = [&] (int x)
    {
        const auto image = takeSnapshot (meter);
        juce::SparseSet<int> rows;

        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (x, y).getAlpha() > 128)
                rows.addRange ({ y, y + 1 });

        return std::pair (rows.getTotalRange().getStart(), rows.size());
    };

    // On the range from -60 to 0, -30 lights the lower half, and 6 is held at the top.
    meter.setLevels (-30.0f, 6.0f);
    EXPECT_EQ (litRows (5), std::pair (50, 50));
    EXPECT_EQ (litRows (30), std::pair (0, 100));

    meter.setFillFromBottom (false);
    // From the top, the bar shows the distance below the maximum: 15 of 60 decibels fill 25 of 100
    // rows, and 0 fills none.
    meter.setLevels (-15.0f, 0.0f);
    EXPECT_EQ (litRows (5), std::pair (0, 25));
    EXPECT_EQ (litRows (30), std::pair (0, 0));
}

TEST (MeterTest, SegmentsLightUpToTheLevelInTheirZonesColours)
{
    auto level = 0.0f;
    QAPeakMeterV4 meter ([&level] { return std::array { 0.0f, level }; }, {});
    const QAPeakMeterV4::Zones zones;
    const std::map<juce::uint32, char> letters { { zones.off.getARGB(), '-' },
                                                 { zones.low.getARGB(), 'g' },
                                                 { zones.middle.getARGB(), 'y' },
                                                 { zones.high.getARGB(), 'r' } };
    EXPECT_EQ (meter.getBounds(), juce::Rectangle (30, 97));

    // The size of a sample counts, not its sign: 0.0317 is about -30 dB and lights 7 of 13
    // segments, while 0.0009, about -61 dB, lights none.
    for (const auto& [amplitude, expected] :
         { std::pair { 1.0f, "gggggggggyyyr" }, { -0.0317f, "ggggggg------" }, { 0.0009f, "-------------" } })
    {
        level = amplitude;
        meter.timerCallback();
        const auto image = takeSnapshot (meter);
        std::string column;

        // Reads the second channel from the bottom up, one pixel for each segment; a colour that
        // belongs to no zone makes at() throw.
        for (int y = 96; y >= 0; y -= 8)
            column += letters.at (image.getPixelAt (20, y).getARGB());

        EXPECT_EQ (column, expected);
    }
}

TEST_F (ControlsTest, StarsAreDraggedAndCleared)
{
    QAStarsV4 stars (this);

    // From 2 stars, 7 pixels are too few for the next one and 8 are enough; the far drags stop at
    // 5 and 0.
    for (const auto& [distance, rating] : { std::pair { 7, 2 }, { 8, 3 }, { 22, 3 }, { 200, 5 }, { -200, 0 } })
    {
        // Setting the rating in code is not reported, so a change heard below comes from the drag.
        stars.setRating (2);
        Mouse (stars).press().dragBy (distance, 0).release();
        EXPECT_EQ (stars.getRating(), rating) << distance;
        EXPECT_EQ (takeHeard(), rating != 2 ? "change" : "");
    }

    stars.setRating (7);
    EXPECT_TRUE (showsFrame (stars, Resources::WhiteIconSStar2_png, { 5, 6 }));
    Mouse (stars).click (Mouse::right).click (Mouse::right);
    EXPECT_EQ (stars.getRating(), 0);
    EXPECT_EQ (takeHeard(), "change");
}

TEST_F (ControlsTest, ScaleCircleTogglesSectorsButKeepsItsRoot)
{
    std::array<bool, 12> notes { true };
    QACircleV4 circle (juce::Image (juce::Image::ARGB, 200, 200, true), {}, notes, 0);

    // Seen from a centre at (50, 50), the clicks fall on sector 0, which is the root and stays on,
    // on 3 at the right, and on 11 to the left of the top.
    for (const auto position : { juce::Point (45, 5), { 95, 50 }, { 28, 10 } })
        Mouse (circle).moveTo (position).click();

    // The new root's note is switched on, and the old root's stays on.
    circle.setRoot (5);
    EXPECT_THAT (notes, testing::ElementsAre (1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1));
}

TEST (ViewportTest, DragNearAnEdgeScrollsButNeverPastTheContent)
{
    juce::ScrollBar bar (false);
    QAViewPortContentComponent content, other;
    QAViewport viewport (&content, &bar, nullptr);
    content.setSize (1000, 1000);
    viewport.setSize (400, 300);
    bar.setRangeLimits (0.0, 1000.0);
    // The bar moves the view through this listener, so the loop sends each start position
    // synchronously before it scrolls.
    bar.addListener (&viewport);

    // 600 is the last position, 1000 - 400, and from 3 the view stops at 0. With no vertical bar,
    // y stays 0 although 299 is the bottom row.
    for (const auto& [start, mouse, expected] :
         { std::tuple { 0, 395, 5 }, { 0, 450, 30 }, { 600, 450, 600 }, { 3, 5, 0 }, { 90, 200, 90 } })
    {
        bar.setCurrentRange ({ 0.0 + start, 400.0 + start }, juce::sendNotificationSync);
        viewport.autoScrollForDrag (mouse, 299);
        EXPECT_EQ (viewport.getViewPosition(), juce::Point (expected, 0)) << start << " " << mouse;
    }

    // The new content takes over the scroll position, and the old one is let go.
    viewport.setViewedComponent (&other);
    EXPECT_EQ (other.getX(), -90);
    EXPECT_EQ (other.getViewport(), &viewport);
    EXPECT_EQ (content.getParentComponent(), nullptr);
}

struct TableTest : ControlsTest, QATableListBoxModel
{
    TableTest()
    {
        table.getHeader().addColumn ("Painted", 1, 100);
        table.getHeader().addColumn ("Component", 2, 100);
        place (table, 300, 200);
        table.updateContent();
        deliverMessages();
    }

    int getNumRows() override { return numRows; }
    void paintRowBackground (juce::Graphics&, int, int, int, bool) override {}
    void paintCell (juce::Graphics&, int, int, int, int, bool) override {}
    void rowDoubleClicked (int row) override { opened.push_back (row); }

    juce::Component* refreshComponentForCell (int, int column, bool, juce::Component* existing) override
    {
        // The table hands back the cell's component on a refresh, and returning it keeps it; a new
        // one passes into the table's ownership.
        return column == 2 && existing == nullptr ? new juce::Component : existing;
    }

    int numRows = 5;
    std::vector<int> opened;
    // Declared after the members that the model functions use, so they exist before the table and
    // outlive it.
    QATableListBoxV1 table { "table", this };
};

TEST_F (TableTest, RowsOpenByDoubleClickOrReturn)
{
    // No row is selected yet, so return opens nothing.
    pressKey (table, juce::KeyPress::returnKey);
    Mouse (*table.getComponentForRowNumber (3)).moveTo ({ 250, 5 }).doubleClick();
    pressKey (table, juce::KeyPress::upKey);
    pressKey (table, juce::KeyPress::returnKey);
    // The rows end at 4; this is the blank one below them, and it opens nothing.
    Mouse (*table.getComponentForRowNumber (5)).doubleClick();

    EXPECT_THAT (opened, testing::ElementsAre (3, 2));
}

TEST_F (TableTest, CellComponentsFollowTheirColumnAndGoWithTheirRow)
{
    const juce::Component::SafePointer cell (table.getCellComponent (2, 4));
    ASSERT_NE (cell, nullptr);

    // The first column shrinks from 100 to 60, so the second column's component has to move to x =
    // 60 and keep its own width.
    table.getHeader().setColumnWidth (1, 60);
    deliverMessages();
    EXPECT_EQ (cell->getBounds(), juce::Rectangle (60, 0, 100, 26));

    // Row 4 no longer exists, so the table deletes its component and the safe pointer becomes
    // null.
    numRows = 4;
    table.updateContent();
    EXPECT_EQ (cell, nullptr);
}

} // namespace zevrin
