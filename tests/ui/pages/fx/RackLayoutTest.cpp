/*
 * Checks where controls stand against what lies under them: the echo's send faders against the
 * columns of their meters, and the controls in the lower right corner of three pages against the
 * brightness of the plate's picture. Everything is worked out from component bounds and composed
 * images, so no frame has to be drawn by OpenGL.
 */
#include "resources/SharedImages.h"
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using RackLayoutTest = FxPageRig;

/** How far apart the darkest and the brightest pixel of an area of a page's picture lie. */
float getBrightnessSpread (const juce::Image& page, juce::Rectangle<int> area)
{
    // Both start at the opposite end of the range, so the first pixel replaces them. Pixels
    // between 0.2 and 0.45 give 0.25.
    float darkest = 1.0f, brightest = 0.0f;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto brightness = page.getPixelAt (x, y).getPerceivedBrightness();
            darkest = std::min (darkest, brightness);
            brightest = std::max (brightest, brightness);
        }

    return brightest - darkest;
}

// A fader and its value share one parameter, so the class asked for tells them apart.
template <typename Control>
Control& findBound (juce::Component& page, int parameter)
{
    const auto controls = findAll<Control> (page);
    const auto found = std::ranges::find (controls, parameter, &Control::getParameterIndex);
    EXPECT_NE (found, controls.end()) << parameter;
    return **found;
}
} // namespace

TEST_F (RackLayoutTest, EachSendFaderAndItsValueStandOnTheMeterOfWhatItSends)
{
    auto& echo = getEchoPage();

    for (const auto& [parameter, meter] : { std::pair { Param::echoSend, &echo.getSendMeter() },
                                            std::pair { Param::echoReverbSend, &echo.getReverbSendMeter() } })
    {
        SCOPED_TRACE (parameter);
        // Only the horizontal range counts: a control may stand at any height as long as its
        // centre is within the meter's width.
        const auto column = meter->getBounds().getHorizontalRange();
        EXPECT_TRUE (column.contains (findBound<FXSlider> (echo, parameter).getBounds().getCentreX()));
        EXPECT_TRUE (column.contains (findBound<QATextSlider> (echo, parameter).getBounds().getCentreX()));
    }

    // The input's column, which has no fader, holds the lock.
    const auto buttons = findAll<FXStateButton> (echo);
    const auto lock = std::ranges::find (buttons, juce::translate ("DelaySendLock"), &FXStateButton::getTooltip);
    ASSERT_NE (lock, buttons.end());
    EXPECT_TRUE (echo.getInputMeter().getBounds().getHorizontalRange().contains ((*lock)->getBounds().getCentreX()));
}

TEST_F (RackLayoutTest, NoControlBelowTheMetersSitsOnAScrewOfThePlate)
{
    const auto skin = FXPanelWrapped::composeSkin();

    struct Case
    {
        juce::Component& page;
        Resource plate;
    };

    const Case cases[] { { getCompPage(), Resources::FXBGCompressor_png },
                         { getEqPage(), Resources::FXBGEQ_png },
                         { getEchoPage(), Resources::FXBGEcho_png } };

    for (const auto& [page, plate] : cases)
    {
        // Scaled to the page's own units, so that a control's bounds can serve directly as an area
        // of pixels.
        const auto picture = QAFXPanelV1::composePageImage (skin, plate).rescaled (1280, 310);
        int checked = 0;

        for (auto* control : findAll<juce::Component> (page))
        {
            const auto area = control->getBounds();

            // The search also returns nested components, whose bounds are relative to another
            // parent and would point at the wrong pixels. The limits apply to a control's top left
            // corner, so one that starts at x 1139 is passed over even if it reaches further
            // right.
            if (control->getParentComponent() != &page || area.getX() < 1140 || area.getY() < 270)
                continue;

            // Brushed metal alone, and the recess of a round switch, stay well inside this; a screw's head against
            // its hole does not.
            ++checked;
            EXPECT_LT (getBrightnessSpread (picture, area), 0.3f) << control->getName() << " at " << area.toString();
        }

        // Without this, a page with no control in that corner would pass with nothing compared.
        EXPECT_GT (checked, 0);
    }
}

} // namespace zevrin
