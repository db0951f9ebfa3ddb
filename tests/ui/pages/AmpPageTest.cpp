/*
 * Works the amp page of an open editor from both sides, by mouse at editor coordinates and by host
 * automation, and checks that parameters, controls, meters and sound agree. The fixture switches
 * the amp on and opens the page before each test. Between an act and its check, messages have to
 * be delivered and often blocks played, which click, settle and automate take care of. A slide of
 * heads or cabinets must also be waited for, or animations turned off beforehand.
 */
#include "amp/QABassAmpModule.h"
#include "support/Signals.h"
#include "ui/pages/EditorRig.h"
#include "ui/pages/amp/QAAmpPanel.h"
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using Kind = FaceplateControl::Kind;

// The order is shared by three things: the index into getHeads, the carousel's position and the
// value of ampType, so bass500 is 1 in all of them.
enum Head
{
    vintage,
    bass500,
    bassPro
};

struct AmpPageTest : EditorRig
{
    void SetUp() override
    {
        EditorRig::SetUp();

        // GTEST_SKIP in the base leaves only the base's SetUp, so without this check a machine
        // with no display would go on here with no editor.
        if (! IsSkipped())
        {
            host.set (Param::ampEnabled, Param::on);
            openAmpPage();
        }
    }

    // The page buttons stand 47 pixels apart from x 23, so a PageId of 2 would be clicked at 117.
    void openAmpPage() { click ({ 23 + 47 * static_cast<int> (PageId::amp), 24 }); }

    QAAmpPanel& page() { return find<QAAmpPanel>(); }
    QAAmpHeadPanel& heads() { return page().getHeadPanel(); }
    QAAmpCabPanel& cabinet() { return page().getCabPanel(); }
    AmpHead& head (Head which) { return *heads().getHeads()[which]; }

    /** Waits for the slides to end, as the user would. */
    void waitForSlides()
    {
        waitFor ([this] { return ! heads().getCarousel().isSliding() && ! cabinet().getCarousel().isSliding(); }, 3000);
        settle();
    }

    /** What the host's automation does: the value, then the controls' refresh. */
    void automate (int index, float value)
    {
        host.set (index, value);
        processor.getParameterList().refreshControls();
        deliverMessages();
    }

    int shownHead() { return heads().getCarousel().getCurrent(); }

    // In editor coordinates. leftArrow serves the cabinet view as well, but the right arrow there
    // lies further in, at x 883.
    static constexpr Point rightArrow { 1214, 319 }, leftArrow { 66, 319 }, cabinetViewButton { 1247, 24 },
        valueLabel { 825, 615 };
};

/** How loud each of the first harmonics of a steady note is, in dB. */
std::vector<double> harmonicsOf (Samples samples, double fundamental)
{
    std::vector<double> levels;

    // The small term keeps the logarithm finite for a harmonic that is absent. Entry 0 of the
    // result is the fundamental.
    for (int harmonic = 1; harmonic <= 6; ++harmonic)
        levels.push_back (toDecibels (amplitudeAt (samples, fundamental * harmonic, 44100.0) + 1.0e-9));

    return levels;
}
} // namespace

TEST_F (AmpPageTest, TheArrowBringsTheNextHeadWithItsCabinetAndItsTone)
{
    // Each head driven as hard, so that the character of its drive shows.
    for (const auto index : { Param::vintage66Volume, Param::bass500Gain, Param::bassProGain })
        host.set (index, 8.0f);

    // listen lets 0.03 and then 0.7 of the held note pass and returns the next 0.3, so the steady
    // part is compared and not the attack.
    host.keyDown (40);
    const auto before = listen();
    ASSERT_EQ (shownHead(), vintage);

    // Not click, which settles: here the head has to be seen where its slide begins.
    press (rightArrow);
    release();
    auto& carousel = heads().getCarousel();
    EXPECT_TRUE (carousel.isSliding());
    EXPECT_EQ (head (bass500).getPosition(), Point (1280, 111)) << "the next comes in from the right";
    EXPECT_EQ (carousel.getDestination (bass500), juce::Rectangle (111, 111, 1058, 529));
    EXPECT_EQ (carousel.getDestination (vintage), juce::Rectangle (-1058, 111, 1058, 529))
        << "going forward, the shown head leaves to the left";
    waitForSlides();

    EXPECT_EQ (host.get (Param::ampType), 1.0f);
    EXPECT_EQ (head (bass500).getBounds(), juce::Rectangle (111, 111, 1058, 529));
    EXPECT_FALSE (head (vintage).isVisible() && head (vintage).getBounds().intersects (heads().getLocalBounds()));
    EXPECT_EQ (host.get (Param::cabType), 1.0f);
    EXPECT_EQ (cabinet().getCabinetBox().getText(), "2x10");

    host.keyDown (40);
    const auto after = listen();
    // The pitch is taken once, from the first head, so that both spectra are read at the same
    // frequencies.
    const auto pitch = pitchOf (before.between (0.05, 0.25), 44100.0);
    const auto was = harmonicsOf (before.between (0.0, 0.3), pitch), is = harmonicsOf (after.between (0.0, 0.3), pitch);
    // If the fundamental rises from -20 to -14 dB and the second harmonic from -30 to -24, the
    // difference stays -10 and the change is 0; only a shift between harmonics counts.
    auto largestChange = 0.0;

    // Against the fundamental, so that a change of level alone does not count.
    for (size_t harmonic = 1; harmonic < was.size(); ++harmonic)
        largestChange = std::max (largestChange, std::abs ((is[harmonic] - is[0]) - (was[harmonic] - was[0])));

    EXPECT_GT (largestChange, 6.0) << "the two heads colour the same note alike";
}

TEST_F (AmpPageTest, ArrowsDotsAndAutomationChooseHeads)
{
    // Without animations the chosen head is in place as soon as click or automate returns.
    settings.animationsEnabled = false;

    click (leftArrow);
    EXPECT_EQ (shownHead(), bassPro);
    EXPECT_TRUE (head (bassPro).isVisible());
    EXPECT_FALSE (head (vintage).isVisible());
    EXPECT_EQ (host.get (Param::cabType), 2.0f);

    click (rightArrow);
    EXPECT_EQ (shownHead(), vintage) << "round the end";
    EXPECT_EQ (host.get (Param::ampType), 0.0f);

    // The third dot goes straight there, and the lit dot puts back the head's own cabinet.
    click ({ 1242, 78 });
    EXPECT_EQ (shownHead(), bassPro);
    EXPECT_FALSE (head (bass500).isVisible());
    // Another cabinet first, so that the click on the lit dot has something to put back: 3 returns
    // to the head's own 2.
    automate (Param::cabType, 3.0f);
    click ({ 1242, 78 });
    EXPECT_EQ (host.get (Param::cabType), 2.0f);

    automate (Param::ampType, 1.0f);
    EXPECT_EQ (shownHead(), bass500);
    EXPECT_TRUE (head (bass500).isVisible());
    EXPECT_FALSE (heads().getCarousel().isSliding());
    EXPECT_EQ (host.get (Param::cabType), 2.0f) << "automation leaves the cabinet as it was";
    EXPECT_TRUE (dynamic_cast<juce::Button&> (*editor->getComponentAt (1222, 78)).getToggleState());
}

TEST_F (AmpPageTest, EveryControlOfEveryHeadWritesAndFollowsItsParameter)
{
    auto& parameters = processor.getParameterList();

    for (const auto which : { vintage, bass500, bassPro })
    {
        const auto& table = which == vintage   ? AmpHeadB15::controls
                            : which == bass500 ? AmpHeadBA500::controls
                                               : AmpHeadSVT4::controls;

        for (size_t row = 0; row < table.size(); ++row)
        {
            const auto& control = table[row];
            SCOPED_TRACE (testing::Message() << head (which).getName() << ", row " << row);
            auto& part = head (which).getPart (row);
            EXPECT_EQ (part.getBounds(), juce::Rectangle (control.bounds.x, control.bounds.y, control.bounds.width,
                                                          control.bounds.height));

            if (control.kind == Kind::knob || control.kind == Kind::slider)
            {
                auto& slider = dynamic_cast<QASliderAndKnob&> (part);
                const auto& param = parameters.getParam (control.parameter);
                // Three quarters of the way up, 7.5 in a range of 0 to 10, so that the automation
                // to the minimum below is a real change.
                const auto wanted = param.getMinimum() + (param.getMaximum() - param.getMinimum()) * 0.75;

                slider.setValue (wanted, juce::sendNotificationSync);
                EXPECT_FLOAT_EQ (host.get (control.parameter), static_cast<float> (wanted));

                automate (control.parameter, param.getMinimum());
                EXPECT_DOUBLE_EQ (slider.getValue(), param.getMinimum());
            }
            else if (control.kind == Kind::button)
            {
                auto& button = dynamic_cast<QAStateButton&> (part);
                // A negative lamp means that the button has none; otherwise it is the row of the
                // lamp in the same table.
                const auto* lamp =
                    control.lamp >= 0
                        ? &dynamic_cast<QAStateIndicator&> (head (which).getPart (static_cast<size_t> (control.lamp)))
                        : nullptr;

                // Both states are read before the first click: a button that starts on gives on,
                // off, so the two clicks turn it off and on again and leave it as it was.
                for (const auto wasOn : { button.getToggleState(), ! button.getToggleState() })
                {
                    button.triggerClick();
                    deliverMessages();
                    EXPECT_EQ (host.get (control.parameter), wasOn ? Param::off : Param::on);
                    if (lamp != nullptr)
                        EXPECT_EQ (lamp->getState(), ! wasOn);
                }

                for (const auto value : { Param::off, Param::on })
                {
                    automate (control.parameter, value);
                    EXPECT_EQ (button.getToggleState(), value == Param::on);
                    if (lamp != nullptr)
                        EXPECT_EQ (lamp->getState(), value == Param::on);
                }
            }
        }
    }
}

TEST_F (AmpPageTest, TheValveHeadsGlowAndPlatesFollowTheirSwitchesWhoeverMovesThem)
{
    auto& valves = head (vintage);
    auto& glow = valves.getPart (9);
    auto &plate66 = valves.getPart (10), &plate64 = valves.getPart (11);
    auto& channelSwitch = dynamic_cast<juce::Button&> (valves.getPart (7));

    EXPECT_TRUE (glow.isVisible());
    EXPECT_TRUE (plate66.isVisible());
    EXPECT_FALSE (plate64.isVisible());

    channelSwitch.triggerClick();
    deliverMessages();
    EXPECT_EQ (host.get (Param::vintage66Enabled), Param::off);
    EXPECT_FALSE (plate66.isVisible());
    EXPECT_TRUE (plate64.isVisible());

    // A preset or the host moves the switch, and the plates with it.
    automate (Param::vintage66Enabled, Param::on);
    EXPECT_TRUE (channelSwitch.getToggleState());
    EXPECT_TRUE (plate66.isVisible());
    EXPECT_FALSE (plate64.isVisible());

    // The amp's own switch, at (408, 615). The glow must follow it from a click as well as from
    // the automation below.
    click ({ 395 + 13, 640 - 38 + 13 });
    EXPECT_EQ (host.get (Param::ampEnabled), Param::off);
    EXPECT_FALSE (glow.isVisible());
    automate (Param::ampEnabled, Param::on);
    EXPECT_TRUE (glow.isVisible());
}

TEST_F (AmpPageTest, ATypedValueGoesToTheKnobLastTouched)
{
    automate (Param::ampType, static_cast<float> (bass500));
    // Row 3 is the treble knob; its bounds are relative to the head, which rests at (111, 111),
    // hence the offset. A click on its centre is enough to make it the knob last touched.
    const auto& treble = AmpHeadBA500::controls[3].bounds;
    click ({ 111 + treble.x + treble.width / 2, 111 + treble.y + treble.height / 2 });

    ASSERT_TRUE (page().getValueLabel().getBounds().contains (valueLabel));
    page().getValueLabel().showEditor();
    typeInto (page().getValueLabel(), "7.24");
    settle();

    // The knob steps by tenths, so 7.24 becomes 7.2 in the host, the knob and the label alike.
    EXPECT_FLOAT_EQ (host.get (Param::bass500Treble), 7.2f);
    EXPECT_DOUBLE_EQ (dynamic_cast<juce::Slider&> (head (bass500).getPart (3)).getValue(), 7.2);
    EXPECT_EQ (page().getValueLabel().getText(), "7.2");

    // The delay of the DI is written once, when it is let go.
    click (cabinetViewButton);
    int writes = 0;
    const auto before = host.get (Param::cabDiDelay);
    press ({ 958 + 3 * 65 + 26, 350 });
    // Thirty-five steps of 2 pixels drag the knob 70 pixels up. The host's value is compared with
    // the old one at each step, so a write in mid-drag is counted.
    for (int step = 1; step <= 35; ++step)
    {
        dragTo ({ 958 + 3 * 65 + 26, 350 - step * 2 });
        writes += host.get (Param::cabDiDelay) != before;
    }
    EXPECT_EQ (writes, 0);
    release();
    settle();
    EXPECT_NEAR (host.get (Param::cabDiDelay), 3.5f, 0.05f);
    // Holds only when the text has "ms" and nothing after it: without the unit, the right side
    // would be longer by two letters.
    EXPECT_EQ (page().getValueLabel().getText(),
               page().getValueLabel().getText().upToFirstOccurrenceOf ("ms", false, false) + "ms");
}

// In touch mode a host records a parameter only between the begin and the end of a gesture, so
// each change made by the page has to lie within one of its own, and each gesture has to end.
TEST_F (AmpPageTest, AHostThatRecordsInTouchModeKeepsTheSwitchAndEachChoiceOfHeadCabinetAndMicrophone)
{
    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::vector<int> written;
    };

    // The cases share one editor and run in order, each from the state the last one left: the amp
    // stays off after the first, and the cabinet view stays open after the third.
    const Case cases[] {
        { "the amp switched off",
          [&] {
              click ({ 408, page().getHeight() - 25 });
          },
          { Param::ampEnabled } },
        { "the next head, with its cabinet",
          [&]
          {
              click (rightArrow);
              waitForSlides();
          },
          { Param::ampType, Param::cabType } },
        { "the cabinet before",
          [&]
          {
              click (cabinetViewButton);
              click (leftArrow);
              waitForSlides();
          },
          { Param::cabType } },
        { "a microphone picked",
          [&]
          {
              // The box is found by the parameter it writes, so its place among the other boxes
              // does not matter.
              for (auto* box : findAll<juce::ComboBox> (cabinet()))
                  if (const auto* binding = ParameterWriter::bindingOf (*box);
                      binding != nullptr && binding->getParameterIndex() == Param::cabMic1Type)
                      box->setSelectedItemIndex (2, juce::sendNotificationSync);
          },
          { Param::cabMic1Type } },
    };

    for (const auto& [what, act, written] : cases)
    {
        SCOPED_TRACE (what);
        std::vector<float> before;

        // Read before the act, so that a case which changed nothing cannot pass merely because no
        // gesture went wrong.
        for (const auto index : written)
            before.push_back (host.get (index));

        GestureLog gestures (processor);
        act();
        settle();

        EXPECT_EQ (gestures.namesOutside(), "") << "changed outside a gesture of their own";
        EXPECT_EQ (gestures.open, 0) << "a gesture stays open";

        for (size_t i = 0; i < written.size(); ++i)
            EXPECT_NE (host.get (written[i]), before[i]) << "the case writes " << written[i];
    }
}

TEST_F (AmpPageTest, LinkedFadersMoveTogetherOnlyWhileOneIsDragged)
{
    click (cabinetViewButton);
    EXPECT_TRUE (cabinet().isVisible());

    for (const auto [strip, muted] : { std::pair (0, false), { 1, true }, { 2, true }, { 3, true }, { 4, false } })
        EXPECT_EQ (dynamic_cast<juce::Button&> (*editor->getComponentAt (957 + 65 * strip + 13, 543)).getToggleState(),
                   muted);

    // Room starts 0.5 above Mic 1, which stands at 1.0. The link has to keep this distance, and
    // the preset stores both values for the check after it is loaded.
    automate (Param::cabRoomGain, 1.5f);
    auto& presets = *processor.getPresets().getPresetManagerOfKind (PresetKind::amp);
    const auto preset = folders.root.getChildFile ("Linked.bamp");
    ASSERT_TRUE (presets.storeAmpPreset (preset, "Test", 0));

    click ({ 985 + 13, 570 });          // link Mic 1
    click ({ 985 + 2 * 65 + 13, 570 }); // link Room

    auto& mic1 = cabinet().getFader (QAAmpCabPanel::mic1);
    const Point grip { 977 + 6, 382 + 71 };
    press (grip);
    // Ten pixels up add 0.2 to both: 1.0 becomes 1.2 and 1.5 becomes 1.7.
    dragTo (grip - Point (0, 10));
    settle();
    EXPECT_NEAR (host.get (Param::cabMic1Gain), 1.2f, 0.011f);
    EXPECT_NEAR (host.get (Param::cabRoomGain), 1.7f, 0.011f);
    // Sixty pixels would add 1.2, but Room reaches its top of 2.0 after 0.5, and Mic 1 stops with
    // it at 1.5 to keep the distance.
    dragTo (grip - Point (0, 60));
    release();
    settle();
    EXPECT_NEAR (mic1.getValue(), 1.5, 0.011);
    EXPECT_NEAR (host.get (Param::cabMic1Gain), 1.5f, 0.011f);
    EXPECT_FLOAT_EQ (host.get (Param::cabRoomGain), 2.0f);

    // Touching the Room fader puts it under the value label, and clicking a link button again ties it to Mic 1 once
    // more: the preset meets linked faders, the higher one refreshed last, and still puts each back where it was.
    click ({ 977 + 2 * 65 + 6, 382 + 71 });
    EXPECT_FLOAT_EQ (host.get (Param::cabRoomGain), 2.0f) << "a touch moves nothing";
    click ({ 985 + 13, 570 });
    click ({ 985 + 13, 570 });
    ASSERT_TRUE (dynamic_cast<juce::Button&> (*editor->getComponentAt (985 + 13, 570)).getToggleState());
    ASSERT_EQ (page().getValueLabel().getAttachedSlider(), &cabinet().getFader (QAAmpCabPanel::room));
    // The preset writes both gains while the link is on, and neither write may carry the other
    // fader along, or the two would not return to 1.0 and 1.5.
    ASSERT_TRUE (presets.loadPreset (preset));
    settle();
    for (const auto [parameter, strip, gain] : { std::tuple (Param::cabMic1Gain, QAAmpCabPanel::mic1, 1.0f),
                                                 { Param::cabRoomGain, QAAmpCabPanel::room, 1.5f } })
    {
        EXPECT_FLOAT_EQ (host.get (parameter), gain);
        EXPECT_NEAR (cabinet().getFader (strip).getValue(), gain, 1.0e-6);
    }

    // Mic 2, whose link is off, and the master never take the linked ones with them.
    for (const auto [strip, parameter] :
         { std::pair (QAAmpCabPanel::mic2, Param::cabMic2Gain), { QAAmpCabPanel::master, Param::cabMasterGain } })
    {
        const auto before = host.get (parameter);
        const Point grab { 977 + strip * 65 + 6, 382 + 71 };
        press (grab);
        dragTo (grab + Point (0, 20));
        release();
        settle();
        EXPECT_LT (host.get (parameter), before) << "strip " << strip;
        EXPECT_FLOAT_EQ (host.get (Param::cabRoomGain), 1.5f) << "strip " << strip;
        EXPECT_FLOAT_EQ (host.get (Param::cabMic1Gain), 1.0f) << "strip " << strip;
    }
}

TEST_F (AmpPageTest, MicrophonesAndCabinetsAreChosenFromTheirBoxesAndArrows)
{
    settings.animationsEnabled = false;
    click (cabinetViewButton);

    auto& mic2Box = *findAll<QAComboBoxV1> (cabinet()).at (1);
    mic2Box.setSelectedItemIndex (3, juce::sendNotificationSync);
    EXPECT_EQ (host.get (Param::cabMic2Type), 3.0f);
    EXPECT_EQ (cabinet().getStripName (QAAmpCabPanel::mic2).getText(), "Con414");

    // Cabinet 3 is the last, so the right arrow goes round to 0.
    automate (Param::cabType, 3.0f);
    EXPECT_EQ (cabinet().getCarousel().getCurrent(), 3);
    click ({ 872 + 11, 319 });
    EXPECT_EQ (host.get (Param::cabType), 0.0f);
    EXPECT_EQ (cabinet().getCarousel().getCurrent(), 0);
    EXPECT_EQ (cabinet().getCabinetBox().getText(), "1x15");
    EXPECT_EQ (cabinet().getStripName (QAAmpCabPanel::master).getText(), "1x15");

    click ({ 1234 + 13, 11 + 13 });
    // Destroys the editor and builds a new one on the same processor. References into the old one,
    // such as mic2Box, are dead from here on, and the amp page has to be opened again.
    open();
    openAmpPage();
    EXPECT_TRUE (page().getCabPanel().isVisible()) << "the page opens again in the view last chosen";
}

TEST_F (AmpPageTest, TheClipLampLightsWhenTheInputReachesFullScaleAndGoesOutWhenClicked)
{
    automate (Param::ampType, static_cast<float> (bassPro));
    auto& lamp = *head (bassPro).getClipLamp();
    EXPECT_EQ (head (vintage).getClipLamp(), nullptr);

    host.keyDown (40, 20);
    host.render (0.3);
    // The lamp is updated on the message thread, so the loop has to run for a while after a render
    // before its state means anything.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (120);
    // Asserts that the note really stays below full scale, 0 dB, so that a dark lamp means
    // something; the loud part below asserts the opposite in the same way.
    ASSERT_LT (processor.getAmp().getHistory().getInputLevel (0), 0.0f);
    EXPECT_FALSE (lamp.getState()) << "a quiet note";

    // As loud as the instrument goes.
    for (const auto index : { Param::mic1Volume, Param::mic2Volume, Param::masterVolume })
        host.set (index, 2.0f);

    host.set (Param::playMode, 1.0f); // the keyboard's, which plays any number of notes at once

    for (int key = 40; key <= 47; ++key)
        host.keyDown (key, 100);

    for (int block = 0; block < 10 && ! lamp.getState(); ++block)
    {
        host.render (0.05);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (60);
    }

    ASSERT_GE (
        std::max (processor.getAmp().getHistory().getInputLevel (0), processor.getAmp().getHistory().getInputLevel (1)),
        0.0f);
    EXPECT_TRUE (lamp.getState());

    host.send (juce::MidiMessage::allNotesOff (1));
    host.render (0.5);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (120);
    EXPECT_TRUE (lamp.getState()) << "it stays lit after the level falls";

    // Row 17 is the lamp; the click lands 5 pixels in from its corner, with the head's own offset
    // of 111 added.
    const auto bounds = AmpHeadSVT4::controls[17].bounds;
    click ({ 111 + bounds.x + 5, 111 + bounds.y + 5 });
    EXPECT_FALSE (lamp.getState());
}

TEST_F (AmpPageTest, TheAmpMeasuresOnlyWhileThePageIsShownAndTheAmpIsOn)
{
    auto& amp = processor.getAmp();
    const auto channelsMeasure = [&amp]
    { return amp.getHistory (AmpChannel::mic1).isEnabled() && amp.getHistory (AmpChannel::di).isEnabled(); };

    EXPECT_TRUE (page().isMetering());
    EXPECT_TRUE (amp.getHistory().isEnabled());
    EXPECT_FALSE (channelsMeasure()) << "the cabinet view is hidden";

    click (cabinetViewButton);
    EXPECT_TRUE (channelsMeasure());

    automate (Param::ampEnabled, Param::off);
    EXPECT_FALSE (page().isMetering());
    EXPECT_FALSE (amp.getHistory().isEnabled());
    EXPECT_FALSE (channelsMeasure());

    click ({ 395 + 13, 640 - 38 + 13 });
    EXPECT_EQ (host.get (Param::ampEnabled), Param::on);
    EXPECT_TRUE (page().isMetering());

    click ({ 23, 24 });
    EXPECT_FALSE (page().isVisible());
    EXPECT_FALSE (page().isMetering());
    EXPECT_FALSE (amp.getHistory().isEnabled());
    EXPECT_FALSE (channelsMeasure());

    // Closed while a head slides and notes play, the editor leaves nothing measuring.
    openAmpPage();
    click (cabinetViewButton);
    // Back to the heads, so that the arrow slides a head. click does not wait for the slide, so it
    // may still be running when the editor is destroyed.
    click ({ 1188 + 13, 24 });
    click (rightArrow);
    host.keyDown (40);
    host.render (0.1);
    editor.reset();
    // The processor outlives the editor and plays on without it; the histories must be off by
    // then.
    host.render (0.3);
    EXPECT_FALSE (amp.getHistory().isEnabled());
    EXPECT_FALSE (amp.getHistory (AmpChannel::mic1).isEnabled());
}

} // namespace zevrin
