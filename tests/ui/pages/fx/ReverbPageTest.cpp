/*
 * Drives the reverb page by its buttons, knobs and text fields, and checks both the parameter that
 * is written and the view of the response. The view's refresh count is the probe: taken before and
 * after a step, it tells whether the view was rebuilt, and how often. The last two tests need no
 * editor and use IRSpectrumUI alone, for where its slices start and how high its rows may rise.
 */
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;

struct ReverbPageTest : FxPageRig
{
    void SetUp() override
    {
        FxPageRig::SetUp();

        if (! IsSkipped())
            showEffect (PageIndex::reverb);
    }

    // Throws when nothing matches, which fails the test with the missing name in the message, as a
    // reference cannot stand for "not found".
    template <typename Control>
    Control& findNamed (const juce::String& name)
    {
        for (auto* control : findAll<Control> (getReverbPage()))
            if (control->getName() == name)
                return *control;

        throw std::runtime_error ("no " + name.toStdString());
    }

    // Tooltips are compared after translation, so the key finds its control whatever language is
    // loaded.
    template <typename Control>
    Control& findByTooltip (const char* key)
    {
        for (auto* control : findAll<Control> (getReverbPage()))
            if (control->getTooltip() == juce::translate (key))
                return *control;

        throw std::runtime_error (std::string ("nothing for ") + key);
    }

    // The lights come in the order in which the buttons are found, and the tests count on that
    // being the order of the types, with type 3 last.
    std::vector<bool> getLitRooms()
    {
        std::vector<bool> lit;

        for (auto* button : findAll<FXRadioButton> (getReverbPage()))
            lit.push_back (button->getToggleState());

        return lit;
    }
};
} // namespace

TEST_F (ReverbPageTest, TheRoomButtonsChooseTheResponseAndNameIt)
{
    const auto& page = getReverbPage();
    ASSERT_EQ (page.getSpectrumView().getNumSlices(), 9u);

    // (310, 520) in the editor is the Large Hall button.
    for (int clickNumber = 0; clickNumber < 2; ++clickNumber)
    {
        // The second pass clicks a button that is already lit, where a plain toggle would go out.
        click ({ 310, 520 });
        EXPECT_EQ (get (Param::reverbType), 3.0f);
        EXPECT_EQ (page.getTypeLabel().getText(), "Large Hall");
        EXPECT_EQ (getLitRooms(), (std::vector { false, false, false, true })) << "even when it was lit already";
    }

    // The user's response, which only a preset brings: without one the view keeps what it shows.
    const auto refreshes = page.getSpectrumRefreshCount();
    // Type 4 has a label but none of the four buttons, so all of them must go dark.
    set (Param::reverbType, 4.0f);
    EXPECT_EQ (get (Param::reverbType), 4.0f);
    EXPECT_EQ (page.getTypeLabel().getText(), "3rd Party");
    EXPECT_EQ (getLitRooms(), std::vector (4, false));
    EXPECT_EQ (page.getSpectrumRefreshCount(), refreshes);

    set (Param::reverbType, 0.0f);
    EXPECT_EQ (page.getTypeLabel().getText(), "Room");
    EXPECT_EQ (page.getSpectrumRefreshCount(), refreshes + 1);
}

TEST_F (ReverbPageTest, AKnobWritesItsParameterOnceAtTheEndOfItsDrag)
{
    auto& knob = findByTooltip<QAKnob> ("ReverbRoomSize");
    auto& text = findNamed<QATextSlider> ("SizeSlider");
    const auto refreshes = getReverbPage().getSpectrumRefreshCount();
    ASSERT_EQ (get (Param::reverbSize), 100.0f);

    auto& page = getReverbPage();
    // The drag is announced by hand, so that the page takes the forty values below, 99 down to 60,
    // as parts of one gesture.
    page.sliderDragStarted (&knob);
    for (double value = 99; value >= 60; --value)
    {
        // The synchronous notification reaches the listeners before setValue returns, so the text
        // can be compared in the same pass.
        knob.setValue (value, juce::sendNotificationSync);
        EXPECT_EQ (text.getValue(), value);
    }

    EXPECT_EQ (get (Param::reverbSize), 100.0f) << "nothing is written during the drag";
    // Only now is the last value written, and the forty steps cost a single rebuild of the view.
    page.sliderDragEnded (&knob);
    settle();

    EXPECT_EQ (get (Param::reverbSize), 60.0f);
    EXPECT_EQ (getReverbPage().getSpectrumRefreshCount(), refreshes + 1);
}

TEST_F (ReverbPageTest, ThePreDelayShowsAsEmptyRowsInFrontOfTheSlices)
{
    auto& view = getReverbPage().getSpectrumView();

    // A row is added for each full 125 ms, up to three: 249 gives 1 and 250 gives 2, while 500
    // would make 4 but stays at 3.
    const std::pair<int, int> table[] { { 124, 0 }, { 125, 1 }, { 249, 1 }, { 250, 2 }, { 375, 3 }, { 500, 3 } };
    for (const auto& [milliseconds, rows] : table)
        EXPECT_EQ (IRSpectrumUI::leadingRowsForPreDelay (milliseconds), rows) << milliseconds;

    // Typed in, which reaches the page as a gesture of its own.
    auto& text = findNamed<QATextSlider> ("PreDelaySlider");
    text.mouseDoubleClick (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0, 0, 0, 0, 0,
                                             &text, &text, juce::Time(), {}, juce::Time(), 2, false));
    Mouse (text).click();
    typeInto (text, "375");
    settle();

    EXPECT_EQ (get (Param::reverbPreDelay), 375.0f);
    EXPECT_EQ (view.getLeadingRows(), 3);

    // The empty rows grow more opaque towards the slices: 0.1, 0.2 and 0.3. Row 3 is then the
    // first that holds a slice.
    for (int row = 0; row < 3; ++row)
    {
        const auto bounds = view.getRowPath (row).getBounds();
        EXPECT_EQ (bounds.getHeight(), 0.0f) << "row " << row << " is flat";
        EXPECT_NEAR (view.getRowAlpha (row), 0.1f * static_cast<float> (row + 1), 1.0e-6f);
    }

    EXPECT_GT (view.getRowPath (3).getBounds().getHeight(), 10.0f);

    // A page built with a pre-delay already set shows it from the start.
    set (Param::reverbPreDelay, 300.0f);
    // 300 ms holds two full steps of 125, hence two rows. The references taken above die with the
    // old editor, so the page is fetched anew after it opens.
    click (mainTab);
    editor.reset();
    open();
    showFx();
    EXPECT_EQ (getReverbPage().getSpectrumView().getLeadingRows(), 2);
}

TEST_F (ReverbPageTest, ItsSwitchWritesOffAsMinusOneAndTheToneSwitchesShowTheirEffectAtOnce)
{
    set (Param::fxRunning, 1.0f);
    set (Param::reverbToggle, 1.0f);
    auto& page = getReverbPage();

    // The click is posted as a message, so it has to settle before the parameter is read.
    findByTooltip<FXStateButton> ("OnOff").triggerClick();
    settle();
    EXPECT_EQ (get (Param::reverbToggle), -1.0f);
    EXPECT_FALSE (page.isMetering());

    findByTooltip<FXStateButton> ("OnOff").triggerClick();
    settle();
    EXPECT_TRUE (page.isMetering());

    // Only a rise is asked for, so a switch may rebuild the view more than once.
    const auto refreshes = page.getSpectrumRefreshCount();
    findByTooltip<FXStateButton> ("ReverbBassGainSwitch").triggerClick();
    settle();
    EXPECT_EQ (get (Param::reverbBassEnabled), 1.0f);
    EXPECT_GT (page.getSpectrumRefreshCount(), refreshes);
}

//==============================================================================
TEST (IRSpectrumUITest, SlicesStartAtEveryTwentiethOfTheResponse)
{
    // 44100 / 20 is 2205, where the first slice starts rather than at 0; the ninth starts at 9 *
    // 2205 = 19845.
    const auto starts = IRSpectrumUI::getSliceStarts (44100);
    EXPECT_EQ (starts.front(), 2205);
    EXPECT_EQ (starts.back(), 19845);
}

TEST (IRSpectrumUITest, SilenceLiesFlatAndAResponseAtAHigherRateRisesNoHigherThanItsRow)
{
    IRSpectrumUI view;
    view.setBounds (0, 0, 479, 180);

    juce::AudioBuffer<float> response (2, 48000);
    // A new buffer's samples are not initialised, so silence has to be written. The second channel
    // keeps these zeros when the first is filled below.
    response.clear();
    view.setImpulseResponse (response, 48000.0);
    view.reset();

    for (int row = 0; row < IRSpectrumUI::numRows; ++row)
        EXPECT_EQ (view.getRowPath (row).getBounds().getHeight(), 0.0f) << row;

    // Loudest at the very top of the analysis, where a rate above 44100 Hz would run the rows on past the table.
    for (int i = 0; i < response.getNumSamples(); ++i)
        response.setSample (0, i, (i % 2 == 0 ? 1.0f : -1.0f) * std::exp (-static_cast<float> (i) / 8000.0f));

    view.setImpulseResponse (response, 48000.0);
    view.reset();

    for (int slice = 0; slice < IRSpectrumUI::numSlices; ++slice)
    {
        const auto bounds = view.getRowPath (slice).getBounds();
        // Each row may rise to 0.85 of the one before, cut to whole pixels: 125, 106, 90 and so
        // on. As y grows downwards, the top of the path must not lie above the base line less this
        // height, with one pixel to spare.
        const auto height = static_cast<float> (static_cast<int> (std::pow (0.85, slice) * 125));
        EXPECT_GE (bounds.getY(), static_cast<float> (IRSpectrumUI::getBaseLineY (slice)) - height - 1.0f) << slice;
        EXPECT_GT (bounds.getHeight(), 1.0f);
    }
}

} // namespace zevrin
