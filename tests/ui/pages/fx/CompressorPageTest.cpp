/*
 * Drives the compressor page with mouse drags, typed values and parameter changes, and checks that
 * parameters, handles, texts and curve agree afterwards. The fixture brings the page up, and its
 * helpers search the page's components by type, name or tooltip. Changes run both ways: a gesture
 * on the page must reach the processor's parameters, and a parameter set from outside must show on
 * the page. The last test needs none of this and feeds a WaveUIGL of its own.
 */
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;

struct CompressorPageTest : FxPageRig
{
    void SetUp() override
    {
        FxPageRig::SetUp();

        // A skip in the base SetUp() returns from that function alone, so this one has to ask
        // before it touches the page.
        if (! IsSkipped())
            showEffect (PageIndex::compressor);
    }

    CPointPanel& getCurve() { return getCompPage().getCurvePanel(); }

    /** Drags a handle from its centre straight to a height of the panel's own. */
    void dragHandle (juce::Point<int> centre, int y)
    {
        Mouse mouse (getCurve());
        mouse.moveTo (centre).press();
        // The distance is relative to the centre pressed on, so the release lands at y whatever
        // the handle's height was. Callers read parameters afterwards, hence the settle() before
        // returning.
        mouse.dragBy (0, y - centre.y).release();
        settle();
    }

    // Returns the first match, and throws the missing name rather than handing back a null that
    // would crash the test.
    template <typename Control>
    Control& findNamed (const juce::String& name)
    {
        for (auto* control : findAll<Control> (getCompPage()))
            if (control->getName() == name)
                return *control;

        throw std::runtime_error ("no " + name.toStdString());
    }

    // Compares with the translated tooltip, so callers pass the key and the language in use does
    // not matter.
    FXStateButton& findSwitch (const char* tooltipKey)
    {
        for (auto* button : findAll<FXStateButton> (getCompPage()))
            if (button->getTooltip() == juce::translate (tooltipKey))
                return *button;

        throw std::runtime_error (tooltipKey);
    }

    // Relies on the order in which findAll() lists the knobs: 0 is the attack, 1 the release. With
    // fewer than two, at() throws.
    QAKnob& releaseKnob() { return *findAll<QAKnob> (getCompPage()).at (1); }
    FXSlider& makeupFader() { return find<FXSlider>(); }
};
} // namespace

TEST_F (CompressorPageTest, TheHandlesSetThresholdAndRatioAndAGestureEndsInTheHost)
{
    set (Param::compThreshold, -10.0f);
    set (Param::compRatio, 4.0f);
    // Created after the two set() calls, so that the counts below cover the drag alone.
    GestureLog gestures (processor);

    // The panel draws 60 dB over 209 pixels with 0 dB at y 9, so y 79 is 70 * 60 / 209, or about
    // 20.1 dB below the top.
    dragHandle (getCurve().getThresholdHandle(), 79);
    EXPECT_NEAR (get (Param::compThreshold), -20.1f, 0.01f);
    EXPECT_EQ (getCurve().getThresholdTooltip(), "Threshold: -20.1 dB");

    // The panel keeps the mouse, and names the handle under it.
    juce::Desktop::setMousePosition (getCurve().localPointToGlobal (getCurve().getThresholdHandle()));
    EXPECT_EQ (getCurve().getTooltip(), "Threshold: -20.1 dB");
    juce::Desktop::setMousePosition (getCurve().localPointToGlobal (juce::Point (500, 200)));
    EXPECT_EQ (getCurve().getTooltip(), "");
    EXPECT_EQ (findNamed<QATextSlider> ("sliderThres").getDisplayedText(), "-20.1 dB");
    EXPECT_EQ (gestures.begun.size(), 1u);
    EXPECT_EQ (gestures.begun, gestures.ended);
    EXPECT_EQ (gestures.open, 0);

    // The ratio handle sits at what a full-scale input comes out at: at the top no compression, on the threshold's
    // line the most, even where rounding puts the output a hair under the threshold.
    dragHandle (getCurve().getRatioHandle(), 9);
    EXPECT_FLOAT_EQ (get (Param::compRatio), 1.0f);
    EXPECT_EQ (getCurve().getRatioTooltip(), "Ratio: 1.0:1");

    dragHandle (getCurve().getRatioHandle(), getCurve().getThresholdHandle().y);
    EXPECT_FLOAT_EQ (get (Param::compRatio), 8.0f);
    EXPECT_EQ (getCurve().getRatioTooltip(), "Ratio: 8.0:1");
    EXPECT_EQ (findNamed<QATextSlider> ("sliderRatio").getDisplayedText(), "8.0:1") << "as any ratio is written";

    // Below the threshold's line, and the threshold above 0 dB or under -59.9 dB, are out of reach.
    const auto ratioHandle = getCurve().getRatioHandle();
    // At 8:1 the handle sits near -17.6 dB, y 70. Thirty pixels lower is about -26.1 dB, under the
    // threshold, and the ratio keeps its value.
    dragHandle (ratioHandle, ratioHandle.y + 30);
    EXPECT_FLOAT_EQ (get (Param::compRatio), 8.0f);

    // These heights stand for about +4.0 dB and -72.1 dB. Such a drag is ignored, not clamped to
    // the nearest limit: the threshold stays at -20.1 dB.
    dragHandle (getCurve().getThresholdHandle(), -5);
    dragHandle (getCurve().getThresholdHandle(), 260);
    EXPECT_NEAR (get (Param::compThreshold), -20.1f, 0.01f);
    // A drag that changes nothing must still close the gesture it may have begun.
    EXPECT_EQ (gestures.open, 0);

    // Pressing beside the handles drags nothing.
    Mouse (getCurve()).moveTo ({ 500, 200 }).press().dragBy (0, -50).release();
    EXPECT_EQ (getCurve().getDraggedHandle(), CPointPanel::Handle::none);
    EXPECT_NEAR (get (Param::compThreshold), -20.1f, 0.01f);
}

TEST_F (CompressorPageTest, TheRatioOfAnOutputIsClampedAndTheSquareSpansTheCompressorsRange)
{
    struct Case
    {
        // For a 0 dB input the ratio is -threshold / (output - threshold), held between 1 and 8.
        // From -20 dB, an output of -10 gives 20 / 10 = 2 and -17.5 gives 20 / 2.5 = 8. An output
        // of -19 would give 20 and is cut to 8. On or under the threshold the division has no
        // usable result, and 8 is expected. An output of 5 over -59.9 would give 0.92 and is
        // raised to 1.
        double threshold, output;
        float ratio;
    };

    for (const auto& [threshold, output, ratio] :
         { Case { -20.0, 0.0, 1.0f }, Case { -20.0, -10.0, 2.0f }, Case { -20.0, -17.5, 8.0f },
           Case { -20.0, -20.0, 8.0f }, Case { -20.0, -20.0001, 8.0f }, Case { -20.0, -19.0, 8.0f },
           Case { -59.9, 5.0, 1.0f } })
        EXPECT_FLOAT_EQ (CPointPanel::ratioFor (threshold, output), ratio) << threshold << " " << output;

    // -60 dB in the bottom-left corner of the curve's square, 0 dB in its top-right one.
    EXPECT_EQ (CPointPanel::toPanel (-60.0f, -60.0f), juce::Point (10.0f, 218.0f));
    EXPECT_EQ (CPointPanel::toPanel (0.0f, 0.0f), juce::Point (219.0f, 9.0f));
    EXPECT_NEAR (CPointPanel::outputDbAt (79), -20.1, 0.01);

    set (Param::compThreshold, 0.0f);
    EXPECT_EQ (getCurve().getThresholdHandle(), juce::Point (219, 9));
    // The exact spot is about (10.3, 217.7); handles sit on whole pixels with the fraction
    // dropped, not rounded.
    set (Param::compThreshold, -59.9f);
    EXPECT_EQ (getCurve().getThresholdHandle(), juce::Point (10, 217));
}

TEST_F (CompressorPageTest, TheValuesMoveTheHandlesAndTheKneeRedrawsTheCurve)
{
    set (Param::compThreshold, -30.0f);
    set (Param::compRatio, 2.0f);
    const auto threshold = getCurve().getThresholdHandle(), ratio = getCurve().getRatioHandle();
    // At 2:1 over -30 dB a full-scale input comes out at -30 + 30 / 2 = -15 dB. The cast drops the
    // fraction just as the handle does.
    EXPECT_EQ (ratio.y, static_cast<int> (CPointPanel::toPanel (0.0f, -15.0f).y));

    // Typed in the threshold's value: both handles move, since the ratio's sits on the output at 0 dB.
    findNamed<QATextSlider> ("sliderThres").setValue (-20.0, juce::sendNotificationSync);
    // The synchronous notification arrives before setValue() returns, so there is nothing to wait
    // for.
    EXPECT_FLOAT_EQ (get (Param::compThreshold), -20.0f);
    EXPECT_NE (getCurve().getThresholdHandle(), threshold);
    EXPECT_NE (getCurve().getRatioHandle(), ratio);

    const auto thresholdNow = getCurve().getThresholdHandle();
    const auto hardCurve = getCurve().getCurvePath().getBounds();
    findNamed<QATextSlider> ("sliderRatio").setValue (8.0, juce::sendNotificationSync);
    EXPECT_EQ (getCurve().getThresholdHandle(), thresholdNow);
    // Now -20 + 20 / 8 = -17.5 dB, where 2:1 gave -10 dB. The curve's right end drops with it,
    // which is why its bounds change too.
    EXPECT_EQ (getCurve().getRatioHandle().y, static_cast<int> (CPointPanel::toPanel (0.0f, -17.5f).y));
    EXPECT_NE (getCurve().getCurvePath().getBounds(), hardCurve);

    // The knee, switched on by the host, bends the curve where it was a corner.
    const auto corner = getCurve().getCurvePath();
    // The paths are compared whole, because a bend in the middle can leave the bounds as they
    // were. The copy taken above is not touched by the redraw.
    set (Param::compSoftKnee, 1.0f);
    EXPECT_FALSE (getCurve().getCurvePath() == corner);
}

TEST_F (CompressorPageTest, AutomaticReleaseAndGainLockTheirControlsWhoeverSwitchesThem)
{
    auto& releaseValue = findNamed<QATextSlider> ("sliderRel");
    auto& makeupValue = findNamed<QATextSlider> ("Gain Makeup");
    ASSERT_TRUE (releaseKnob().isEnabled());

    findSwitch ("AutoRel").triggerClick();
    // triggerClick() only posts the click, so the parameter must not be read before the messages
    // have run.
    settle();
    EXPECT_GT (get (Param::compAutoRelease), 0.5f);
    EXPECT_FALSE (releaseKnob().isEnabled());
    EXPECT_FALSE (releaseValue.isEnabled());
    EXPECT_EQ (releaseValue.getDisplayedText(), "--");

    // Unlocking has to work from the host's side as well, without a click on the switch.
    set (Param::compAutoRelease, 0.0f);
    EXPECT_TRUE (releaseKnob().isEnabled());
    EXPECT_TRUE (releaseValue.isEnabled());

    // Automatic gain locks the value but leaves the fader, which sets the gain to return to.
    set (Param::compAutoGain, 1.0f);
    EXPECT_FALSE (makeupValue.isEnabled());
    EXPECT_TRUE (makeupFader().isEnabled());
    findSwitch ("AutoGain").triggerClick();
    settle();
    EXPECT_LT (get (Param::compAutoGain), 0.5f);
    EXPECT_TRUE (makeupValue.isEnabled());

    // A page built while the release is automatic starts with its knob locked.
    set (Param::compAutoRelease, 1.0f);
    click (mainTab);
    // Destroys the page and with it the controls that releaseValue and makeupValue refer to. From
    // here on the controls have to be looked up again.
    editor.reset();
    open();
    showFx();
    EXPECT_FALSE (releaseKnob().isEnabled());
    EXPECT_FALSE (findNamed<QATextSlider> ("sliderRel").isEnabled());
}

TEST_F (CompressorPageTest, EveryControlFollowsTheHostAndMovesNothingElse)
{
    struct Case
    {
        int index;
        float value;
    };

    const Case cases[] { { Param::compAttack, 42.5f },      { Param::compRelease, 640.0f },
                         { Param::compThreshold, -33.3f },  { Param::compRatio, 5.5f },
                         { Param::compMakeupGain, 7.5f },   { Param::compSoftKnee, 1.0f },
                         { Param::compRmsDetection, 1.0f }, { Param::compAutoGain, 1.0f } };

    std::map<int, float> before;
    // Walks the whole index range, so parameters that no case sets are watched as well.
    for (int index = Param::fxRunning; index <= Param::compDetectorRelease; ++index)
        before[index] = get (index);

    for (const auto& [index, value] : cases)
    {
        set (index, value);
        // Turns the map into the expected end state: new values for the cases, the old ones for
        // the rest. Automatic gain, for instance, comes last and must leave the makeup gain at
        // 7.5.
        before[index] = value;
    }

    // What a preset load does: every value arrives at once, and none drags another along.
    for (const auto& [index, value] : before)
        EXPECT_FLOAT_EQ (get (index), value) << index;

    EXPECT_EQ (findNamed<QATextSlider> ("sliderAtt").getDisplayedText(), "42.5 ms");
    // The release is written without a decimal here, unlike the attack's 42.5 ms.
    EXPECT_EQ (findNamed<QATextSlider> ("sliderRel").getDisplayedText(), "640 ms");
    EXPECT_EQ (findNamed<QATextSlider> ("sliderRatio").getDisplayedText(), "5.5:1");
    EXPECT_NEAR (findAll<QAKnob> (getCompPage()).at (0)->getValue(), 42.5, 1.0e-6);
    EXPECT_NEAR (makeupFader().getValue(), 7.5, 1.0e-6);
    EXPECT_TRUE (find<QAStateButton>().getToggleState());
    EXPECT_TRUE (findSwitch ("SoftKnee").getToggleState());
    EXPECT_EQ (getCurve().getThresholdTooltip(), "Threshold: -33.3 dB");
}

TEST_F (CompressorPageTest, ItsHistoryShowsTheGainReductionOfALoudNoteAndClearsWhenTheCompressorGoesOff)
{
    auto& page = getCompPage();
    set (Param::fxRunning, 1.0f);
    set (Param::compToggle, 1.0f);
    // Set low so that the note is well above it and a clear reduction can be expected.
    set (Param::compThreshold, -40.0f);

    host.keyDown (40);
    for (int tick = 0; tick < 40; ++tick)
    {
        host.render (0.013);
        // Called by hand after each rendered block, so the history fills in step with the audio
        // and does not depend on a real timer.
        page.timerCallback();
    }

    // Points run from the oldest at 0 to the newest at the last index.
    const auto newest = page.getNumPoints() - 1;
    EXPECT_GT (page.getInputLevel (newest), -40.0f);
    EXPECT_LT (page.getGainReduction (newest), -1.0f) << "a loud note over a low threshold is turned down";

    set (Param::compToggle, 0.0f);
    // Switching off clears the history by itself; no further timerCallback() is made here.
    EXPECT_FLOAT_EQ (page.getInputLevel (newest), WaveUIGL::clearedDb);
    EXPECT_FLOAT_EQ (page.getGainReduction (newest), 0.0f);
    host.keyUp (40);
}

TEST_F (CompressorPageTest, TheDisplayScrollsOneValueAPushAndClearsToNothing)
{
    // Positions below are in a range of -1 to 1 across the 1280 by 310 size, with y pointing up:
    // pixel row 45 becomes 1 - 90 / 310, about 0.71.
    WaveUIGL wave (QACompUIV1::historyArea, { 1280, 310 });
    ASSERT_EQ (wave.getNumPoints(), 333);
    EXPECT_TRUE (wave.isHidden());

    // -60 dB on the area's bottom edge, 0 dB on its top edge, the newest point on its right edge.
    EXPECT_NEAR (wave.getYRange().x, 1.0f - 254.0f * 2.0f / 310.0f, 1.0e-6f);
    EXPECT_NEAR (wave.getYRange().y, 1.0f - 45.0f * 2.0f / 310.0f, 1.0e-6f);
    EXPECT_FLOAT_EQ (wave.getFragmentRange().x, 55.0f);
    EXPECT_NEAR (wave.getPointX (332), 1007.0f * 2.0f / 1280.0f - 1.0f, 1.0e-6f);
    // A step of 4 / 1280 is two pixels, so 333 points span 332 * 2 = 664 pixels, from x 343 to
    // 1007.
    EXPECT_NEAR (wave.getPointX (332) - wave.getPointX (331), 4.0f / 1280.0f, 1.0e-6f);

    wave.pushValues (-12.0f, -18.0f, -6.0f);
    wave.pushValues (-3.0f, -9.0f, -2.0f);
    EXPECT_FALSE (wave.isHidden());
    EXPECT_FLOAT_EQ (wave.getInputLevel (332), -3.0f);
    // The second push moved the first one from 332 to 331. Input, output and gain reduction must
    // shift together, or the traces would drift apart.
    EXPECT_FLOAT_EQ (wave.getInputLevel (331), -12.0f);
    EXPECT_FLOAT_EQ (wave.getOutputLevel (331), -18.0f);
    EXPECT_FLOAT_EQ (wave.getGainReduction (332), -2.0f);
    // Two pushes do not reach the old end, which still holds the cleared level.
    EXPECT_FLOAT_EQ (wave.getInputLevel (0), WaveUIGL::clearedDb);

    wave.hideAndClear();
    EXPECT_TRUE (wave.isHidden());
    EXPECT_FLOAT_EQ (wave.getInputLevel (332), WaveUIGL::clearedDb);
    // Cleared gain reduction is 0 dB, meaning nothing is turned down, whereas cleared levels drop
    // to clearedDb.
    EXPECT_FLOAT_EQ (wave.getGainReduction (332), 0.0f);
}

} // namespace zevrin
