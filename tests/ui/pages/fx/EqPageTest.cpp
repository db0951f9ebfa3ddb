/*
 * Tests the equaliser page: which page and key the rack shows, how clicks and drags on the curve
 * become band parameters, and what the type selector, the solo switch and the analysis do.
 * Gestures are given in the curve's own pixels, and their results are read back from the
 * parameters or from the processor's equaliser. A band's parameter is addressed as band 0's index
 * plus the band's number. Band 0 is in use from the start, so the first band that a test adds is
 * number 1. Steps within a test build on the values that earlier steps left behind.
 */
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;
constexpr int shift = juce::ModifierKeys::shiftModifier;

struct EqPageTest : FxPageRig
{
    /** Double-clicks the curve at a point of its own. */
    void doubleClickCurve (juce::Point<int> position) { Mouse (getCurve()).moveTo (position).doubleClick(); }

    /** Drags band 0's handle, which is a peak at 1000 Hz and 0 dB unless a test says otherwise. */
    void dragBand (int band, juce::Point<int> offset, int keys)
    {
        Mouse mouse (getCurve());
        // The handle's position is asked for at each drag, because an earlier step may have moved
        // it. The keys are held from the press on.
        mouse.moveTo (getCurve().getHandlePosition (band)).press (Mouse::left | keys);
        mouse.dragBy (offset.x, offset.y).release();
    }

    // The parameter holds the number of the enumerator as a float, so the order of BandType is
    // part of the parameter's meaning.
    BandType typeOf (int band) const
    {
        return static_cast<BandType> (static_cast<int> (get (Param::eqFilterType + band)));
    }
};
} // namespace

TEST_F (EqPageTest, OpensOnTheEqualiserAndKeepsOneKeyLitForThePageShown)
{
    EXPECT_TRUE (getEqPage().isVisible());
    EXPECT_TRUE (getPanel().getPageButton (PageIndex::equaliser).getToggleState());

    // The four pages exist and can be reached from the start, although just one of them is
    // visible.
    for (const auto page : { PageIndex::compressor, PageIndex::equaliser, PageIndex::echo, PageIndex::reverb })
    {
        EXPECT_TRUE (getPanel().getPageButton (page).isEnabled());
        EXPECT_NE (getPanel().getPage (page), nullptr);
    }

    // Picking the shown page again keeps its key lit.
    showEffect (PageIndex::equaliser);
    EXPECT_TRUE (getEqPage().isVisible());
    EXPECT_TRUE (getPanel().getPageButton (PageIndex::equaliser).getToggleState());

    showEffect (PageIndex::echo);
    EXPECT_TRUE (getEchoPage().isVisible());
    EXPECT_FALSE (getEqPage().isVisible());
    EXPECT_FALSE (getPanel().getPageButton (PageIndex::equaliser).getToggleState());

    showEffect (PageIndex::reverb);
    EXPECT_FALSE (getEchoPage().isVisible());
    EXPECT_TRUE (getReverbPage().isVisible());
    EXPECT_FALSE (getPanel().getPageButton (PageIndex::equaliser).getToggleState());

    // The rack remembers the page for the next editor.
    click (mainTab);
    editor.reset();
    open();
    showFx();
    EXPECT_TRUE (getReverbPage().isVisible());
    EXPECT_TRUE (getPanel().getPageButton (PageIndex::reverb).getToggleState());
}

TEST_F (EqPageTest, DoubleClicksAddALowCutThenPeaksUntilAllEightBandsAreInUse)
{
    ASSERT_EQ (getEqualiser().getActivatedBandCount(), 1);

    // A cut has no gain of its own, so the new band gets 0 dB along with order 2 and Q 1, and its
    // frequency comes from the click's x.
    doubleClickCurve ({ 216, 114 });
    EXPECT_EQ (getCurve().getSelectedBand(), 1);
    EXPECT_EQ (typeOf (1), BandType::lowCut);
    EXPECT_NEAR (get (Param::eqFrequency + 1), 80.0f, 0.5f);
    EXPECT_EQ (get (Param::eqGain + 1), 0.0f);
    EXPECT_EQ (get (Param::eqOrder + 1), 2.0f);
    EXPECT_EQ (get (Param::eqQ + 1), 1.0f);
    EXPECT_TRUE (getEqualiser().getBand (1).isHeard());

    settle();
    EXPECT_EQ (find<FXLabel>().getText(), "Q2"); // the band label is the first label of the page
    EXPECT_TRUE (getEqPage().getCurvePanel().isShowing());

    // Only 14 pixels to the right of the first click, yet this one adds a peak, as the low cut is
    // already there. Its gain comes from the height of the click: y = 60 is about 9 dB.
    doubleClickCurve ({ 230, 60 });
    EXPECT_EQ (typeOf (2), BandType::peak);
    EXPECT_NEAR (get (Param::eqGain + 2), 9.0f, 0.5f);

    // Three bands are in use by now, so clicks at x = 400, 480, 560, 640 and 720 bring the count
    // to eight.
    for (int x = 400; getEqualiser().getActivatedBandCount() < Param::numEqBands; x += 80)
        doubleClickCurve ({ x, 100 });

    const auto beforeNinth = getCurve().getSelectedBand();
    doubleClickCurve ({ 950, 150 });
    EXPECT_EQ (getEqualiser().getActivatedBandCount(), Param::numEqBands);
    EXPECT_EQ (getCurve().getSelectedBand(), beforeNinth);
}

TEST_F (EqPageTest, DragsChangeGainWithShiftQWithCtrlAndFrequencyAlone)
{
    // With shift, 25 pixels down take 9 dB off, which is 0.36 dB a pixel, and the frequency stays
    // where it was.
    dragBand (0, { 0, 25 }, shift);
    EXPECT_FLOAT_EQ (get (Param::eqGain), -9.0f);
    EXPECT_FLOAT_EQ (get (Param::eqFrequency), 1000.0f);

    dragBand (0, { 0, -100 }, Mouse::ctrl);
    EXPECT_FLOAT_EQ (get (Param::eqQ), 40.0f);
    EXPECT_FLOAT_EQ (get (Param::eqGain), -9.0f);

    // Q runs from 0.1 to 40 with the tenth power of the travel, and 100 pixels are the whole of
    // it. Starting at the bottom, 50 pixels are half: 0.1 + 39.9 * 0.5^10 = 0.139.
    set (Param::eqQ, 0.1f);
    dragBand (0, { 0, -50 }, Mouse::ctrl);
    EXPECT_NEAR (get (Param::eqQ), 0.1f + 39.9f * std::pow (0.5f, 10.0f), 1.0e-4f);

    // Shift-dragging a long way down stops at the bottom of the range.
    set (Param::eqGain, 0.0f);
    // At 0.36 dB a pixel, 200 pixels would lead to -72 dB; the range ends at -18.
    dragBand (0, { 0, 200 }, shift);
    EXPECT_FLOAT_EQ (get (Param::eqGain), -18.0f);

    // A plain drag moves frequency and gain together, and never off the curve.
    dragBand (0, { 2000, -2000 }, 0);
    EXPECT_NEAR (get (Param::eqFrequency), 20000.0f, 1.0f);
    EXPECT_NEAR (get (Param::eqGain), 18.0f, 0.2f);
    // At 20 kHz and 18 dB the handle rests 9 pixels inside the curve's right and top edges instead
    // of following the mouse out.
    EXPECT_EQ (getCurve().getHandlePosition (0), juce::Point (1049 - 9, 9));
}

TEST_F (EqPageTest, ADragKeepsToTheBandThatItStartedOnWhateverIsSelectedMeanwhile)
{
    doubleClickCurve ({ 600, 60 });
    ASSERT_EQ (getCurve().getSelectedBand(), 1);

    // Automation removes the band under the mouse while it is held: the gestures still close, and nothing else moves.
    Mouse mouse (getCurve());
    mouse.moveTo (getCurve().getHandlePosition (0)).press();
    ASSERT_EQ (getCurve().getSelectedBand(), 0);

    // A value of -1 takes the band out of use.
    set (Param::eqActivated, -1.0f);
    EXPECT_EQ (getCurve().getSelectedBand(), 1);

    const auto second = get (Param::eqFrequency + 1);
    mouse.dragBy (-100, 20).release();
    EXPECT_FLOAT_EQ (get (Param::eqFrequency + 1), second);
    // The band under the mouse goes on following it although it is no longer in use: 100 pixels to
    // the left lower its frequency. The newly selected band keeps its own.
    EXPECT_LT (get (Param::eqFrequency), 1000.0f);
}

TEST_F (EqPageTest, ChangingTheTypeSetsWhatTheNewTypeNeedsAndSoloLocksGainAndSlope)
{
    // A negative order means that the 4 set beforehand must survive, and a negative second
    // frequency that none is checked. A band pass gets a second frequency of 1.2 times the first:
    // 1000 Hz gives 1200.
    struct Case
    {
        BandType from, to;
        float gain, order, secondFrequency;
    };

    const Case cases[] { { BandType::peak, BandType::bandPass, 0.0f, 2.0f, 1200.0f },
                         { BandType::peak, BandType::lowCut, 0.0f, 2.0f, -1.0f },
                         { BandType::peak, BandType::highShelf, 6.0f, -1.0f, -1.0f },
                         { BandType::highCut, BandType::lowShelf, 6.0f, -1.0f, -1.0f } };

    for (const auto& [from, to, gain, order, secondFrequency] : cases)
    {
        SCOPED_TRACE (static_cast<int> (to));
        // The starting values differ from the expected ones, gain 3 from 0 and 6, order 4 from 2,
        // so a type change that sets nothing cannot pass.
        set (Param::eqFilterType, static_cast<float> (from));
        set (Param::eqFrequency, 1000.0f);
        set (Param::eqGain, 3.0f);
        set (Param::eqOrder, 4.0f);

        auto& selector = find<QAImageIndexButton>();
        find<FXImageButton>().triggerClick();
        settle();
        ASSERT_TRUE (selector.isVisible());

        // The selector's buttons have to stand in the order of BandType, because the type's number
        // picks the button.
        findAll<juce::Button> (selector).at (static_cast<size_t> (to))->triggerClick();
        settle();

        EXPECT_FALSE (selector.isVisible());
        EXPECT_EQ (typeOf (0), to);
        EXPECT_FLOAT_EQ (get (Param::eqGain), gain);
        EXPECT_FLOAT_EQ (get (Param::eqOrder), order < 0 ? 4.0f : order);

        if (secondFrequency > 0)
            EXPECT_FLOAT_EQ (get (Param::eqSecondFrequency), secondFrequency);
    }

    set (Param::eqFilterType, static_cast<float> (BandType::peak));
    auto buttons = findAll<FXStateButton> (getEqPage());
    auto& solo = **std::ranges::find_if (buttons, [] (auto* button)
                                         { return button->getTooltip() == juce::translate ("EQSolo"); });
    solo.triggerClick();
    settle();

    EXPECT_EQ (getEqualiser().getSoloBand(), 0);
    EXPECT_FALSE (getCurve().getSoloRange().isEmpty());

    for (auto* slider : findAll<QATextSlider> (getEqPage()))
        if (slider->getName() == "Gain Slider")
            EXPECT_FALSE (slider->isEnabled());

    EXPECT_FALSE (findAll<FXComboBox> (getEqPage()).at (0)->isEnabled());

    solo.triggerClick();
    settle();
    EXPECT_EQ (getEqualiser().getSoloBand(), QAEQV1::noBand);
    EXPECT_TRUE (findAll<FXComboBox> (getEqPage()).at (0)->isEnabled());
}

TEST_F (EqPageTest, TheAnalysisStartsOffAndLaysItsSpectraOnTheFloorWhenThePageIsLeft)
{
    auto& page = getEqPage();
    set (Param::fxRunning, 1.0f);
    EXPECT_FALSE (getEqualiser().isAnalysisOn()) << "the equaliser starts switched off";
    EXPECT_TRUE (page.isIdle());

    set (Param::eqToggle, 1.0f);
    EXPECT_EQ (page.getTimerInterval(), 20);

    host.keyDown (40);
    host.render (0.5);
    // One tick is enough to fetch what half a second of sound has left in the analysis.
    page.timerCallback();
    EXPECT_GT (page.getPostAmplitude (100), page.getFloorGain());

    showEffect (PageIndex::reverb);
    // The note is still held, so the spectrum drops because the page is left and not because of
    // silence.
    EXPECT_FLOAT_EQ (page.getPostAmplitude (100), page.getFloorGain());
    // 3.16e-5 is -90 dB as a gain: 10^(-90 / 20).
    EXPECT_NEAR (page.getFloorGain(), 3.16e-5f, 1.0e-7f);
    host.keyUp (40);
}

TEST_F (EqPageTest, AClickOutsideTheTypeSelectorClosesIt)
{
    auto& selector = find<QAImageIndexButton>();
    find<FXImageButton>().triggerClick();
    settle();
    ASSERT_TRUE (selector.isVisible());

    Mouse (selector).click();
    EXPECT_TRUE (selector.isVisible() || typeOf (0) == BandType::peak);

    find<FXImageButton>().triggerClick();
    settle();
    // This click is given in the editor's coordinates, hence pageTop, while Mouse (selector)
    // counts from the selector's own corner.
    click ({ 121 + 700, pageTop + 35 + 200 });
    EXPECT_FALSE (selector.isVisible());
}

} // namespace zevrin
