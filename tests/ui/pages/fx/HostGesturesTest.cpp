// A host that records automation in touch or latch mode keeps a change only inside a gesture of its parameter: every
// value that a drag, a reset, an added or removed item or a new type writes must reach it between a begin and an end of
// its own.
#include "ui/controls/envelopes/EnvelopeCurves.h"
#include "ui/pages/fx/FxPageRig.h"

namespace zevrin
{

namespace
{
using PageIndex = QAFXPanelV1::PageIndex;

struct HostGesturesTest : FxPageRig
{
    /** The index by which the host's listeners hear of a parameter, or -1 when the host does not see it. */
    int hostIndexOf (int index)
    {
        const auto& name = processor.getParameterList().getParam (index).getShortName();

        for (auto* parameter : processor.getParameters())
            if (parameter->getName (1024) == name)
                return parameter->getParameterIndex();

        return -1;
    }

    PointsPanel& getArena() { return getEchoPage().getPointsPanel(); }
    juce::Point<int> centreOfTap (int tap) { return getArena().getPoint (tap).getBounds().getCentre(); }

    template <typename ButtonType>
    ButtonType& findButton (juce::Component& page, const char* tooltip)
    {
        for (auto* button : findAll<ButtonType> (page))
            if (button->getTooltip() == juce::translate (tooltip))
                return *button;

        throw std::runtime_error (std::string ("no button ") + tooltip);
    }

    /** Clicks each of the page's buttons that have the tips, in turn. */
    void clickButtons (juce::Component& page, std::initializer_list<const char*> tooltips)
    {
        for (const auto* tooltip : tooltips)
        {
            findButton<juce::Button> (page, tooltip).triggerClick();
            settle();
        }
    }

    /** Picks a type for the selected band of the equaliser from its type selector. */
    void pickBandType (BandType type)
    {
        auto& selector = find<QAImageIndexButton>();
        find<FXImageButton>().triggerClick();
        settle();
        ASSERT_TRUE (selector.isVisible());
        findAll<juce::Button> (selector).at (static_cast<size_t> (type))->triggerClick();
        settle();
    }

    /** Band 0 as a peak at 1000 Hz, each value that a new type may rewrite set to one that it does not write. */
    void preparePeak()
    {
        set (Param::eqFilterType, static_cast<float> (BandType::peak));
        set (Param::eqFrequency, 1000.0f);
        set (Param::eqGain, 3.0f);
        set (Param::eqOrder, 4.0f);
        set (Param::eqSecondFrequency, 5000.0f);
    }
};
} // namespace

TEST_F (HostGesturesTest, EveryValueThatADragAResetOrAnAddWritesFallsInsideAGestureOfItsParameter)
{
    // The samples' envelope, on the parameters that the host sees.
    QAADSRCurve envelope (processor, processor.getParameterList(), Param::startTime, Param::releaseTime);
    envelope.setSize (520, 140);
    const auto envelopePoint = [&envelope] (size_t point)
    { return findAll<ADSRPoint> (envelope).at (point)->getPosition().translated (8, 8); };
    const auto envelopeValue = [&envelope] (size_t point) -> QATextSlider&
    { return *findAll<QATextSlider> (envelope).at (point); };

    struct Case
    {
        const char* what;
        std::optional<PageIndex> page;
        std::function<void()> prepare, act;
        std::vector<int> written; // each must change, and the host must hear those that it sees
        bool hostSeesSome = true; // false where the host has a twin of none: then it must hear no change at all
    };

    const Case cases[] {
        { "a tap dragged onto another ring, through one between",
          PageIndex::echo,
          {},
          [&]
          {
              // Up to the top of the outer ring: ring and angle both change on the way.
              const auto offset = juce::Point (210, 9) - centreOfTap (0);
              Mouse mouse (getArena());
              mouse.moveTo (centreOfTap (0)).press().dragBy (offset.x / 2, offset.y / 2);
              mouse.dragBy (offset.x - offset.x / 2, offset.y - offset.y / 2).release();
          },
          { Param::tapSlaps, Param::tapPan } },
        { "a tap added by a double click",
          PageIndex::echo,
          {},
          [&] {
              Mouse (getArena()).moveTo ({ 110, 60 }).doubleClick();
          },
          { Param::tapSlaps + 2, Param::tapPan + 2, Param::tapActivated + 2 } },
        { "the selected tap removed",
          PageIndex::echo,
          {},
          [&]
          {
              Mouse (getArena()).moveTo (centreOfTap (2));
              findButton<FXClickButton> (getEchoPage(), "DelayRemove").triggerClick();
              settle();
          },
          { Param::tapActivated + 2 },
          false },
        { "a band dragged",
          PageIndex::equaliser,
          {},
          [&]
          {
              Mouse mouse (getCurve());
              mouse.moveTo (getCurve().getHandlePosition (0)).press().dragBy (100, -40).release();
          },
          { Param::eqFrequency, Param::eqGain } },
        { "a band's type clicked from a peak to a band pass",
          PageIndex::equaliser,
          [&] { preparePeak(); },
          [&] { pickBandType (BandType::bandPass); },
          { Param::eqGain, Param::eqOrder, Param::eqSecondFrequency, Param::eqFilterType } },
        { "a band's type clicked from a peak to a high shelf",
          PageIndex::equaliser,
          [&] { preparePeak(); },
          [&] { pickBandType (BandType::highShelf); },
          { Param::eqGain, Param::eqFilterType } },
        { "a band added by a double click",
          PageIndex::equaliser,
          {},
          [&] {
              Mouse (getCurve()).moveTo ({ 600, 60 }).doubleClick();
          },
          { Param::eqFrequency + 1, Param::eqGain + 1, Param::eqActivated + 1 } },
        { "the compressor switched on and the rack bypassed",
          PageIndex::compressor,
          {},
          [&] {
              clickButtons (getCompPage(), { "OnOff", "Bypass" });
          },
          { Param::compToggle, Param::fxRunning } },
        { "the echo switched on and the rack run again",
          PageIndex::echo,
          {},
          [&] {
              clickButtons (getEchoPage(), { "OnOff", "Bypass" });
          },
          { Param::echoToggle, Param::fxRunning } },
        { "the rack bypassed from the reverb",
          PageIndex::reverb,
          {},
          [&] { clickButtons (getReverbPage(), { "Bypass" }); },
          { Param::fxRunning } },
        { "the equaliser switched on and the rack run again",
          PageIndex::equaliser,
          {},
          [&] {
              clickButtons (getEqPage(), { "OnOff", "Bypass" });
          },
          { Param::eqToggle, Param::fxRunning } },
        { "an envelope's points dragged",
          {},
          {},
          [&]
          {
              Mouse attack (envelope);
              attack.moveTo (envelopePoint (1)).press().dragBy (20, 0);
              attack.dragBy (10, 0).release();
              Mouse (envelope).moveTo (envelopePoint (3)).press().dragBy (0, 30).release();
          },
          { Param::attackTime, Param::sustainLevel } },
        { "an envelope reset by a command click beside its points",
          {},
          [&]
          {
              set (Param::attackTime, 500.0f);
              set (Param::releaseTime, 900.0f);
          },
          [&] {
              Mouse (envelope).moveTo ({ 500, 5 }).click (Mouse::left | Mouse::ctrl);
          },
          { Param::attackTime, Param::releaseTime } },
        { "an envelope's value dragged and typed",
          {},
          {},
          [&]
          {
              Mouse (envelopeValue (1)).press().dragBy (0, -25).release();
              Mouse (envelope).moveTo (envelopePoint (3));
              Mouse (envelopeValue (3)).click();
              typeInto (envelopeValue (3), "-12");
          },
          { Param::attackTime, Param::sustainLevel } },
    };

    for (const auto& [what, page, prepare, act, written, hostSeesSome] : cases)
    {
        SCOPED_TRACE (what);

        if (page.has_value())
            showEffect (*page);

        if (prepare)
            prepare();

        std::vector<float> before;

        for (const auto index : written)
            before.push_back (get (index));

        GestureLog gestures (processor);
        act();

        EXPECT_EQ (gestures.namesOutside(), "") << "changed outside a gesture of their own";
        EXPECT_TRUE (gestures.openOn.empty()) << "a gesture stays open";
        EXPECT_EQ (gestures.open, 0);

        // Some of what a gesture writes, such as a tap's slaps or a band's type, has no twin in the host.
        auto heard = 0;

        for (size_t i = 0; i < written.size(); ++i)
        {
            const auto index = written[i];
            SCOPED_TRACE (processor.getParameterList().getParam (index).getShortName());
            EXPECT_NE (get (index), before[i]) << "the case writes it";

            if (const auto hostIndex = hostIndexOf (index); hostIndex >= 0)
            {
                EXPECT_TRUE (gestures.changed.contains (hostIndex)) << "the host hears it";
                ++heard;
            }
        }

        if (hostSeesSome)
            EXPECT_GT (heard, 0) << "the host sees none of what the case writes";
        else
            EXPECT_TRUE (gestures.changed.empty() && gestures.begun.empty()) << "the host hears of it";

        settle();
    }
}

} // namespace zevrin
