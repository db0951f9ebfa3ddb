/*
 * Follows parameter values between the host, the parameter list, the controls and text. A change
 * made by a control enters through setParameterFromControl, one made by the host through its own
 * parameter object, and controls hear of either when refreshControls runs. The fixture gives every
 * test a new processor, so values, controls and the MIDI map begin unmodified.
 */
#include "core/params/ParameterText.h"
#include "support/FakeProcessor.h"

#include <gmock/gmock.h>

namespace zevrin
{

namespace
{
// Counts its redraws, so a test can tell one merged notification from several.
struct CountingControl final : QAAutomationControl
{
    using QAAutomationControl::QAAutomationControl;
    void parameterChanged() override { ++redraws; }

    int redraws = 0;
};

// Keeps the reported indexes in order, which shows both which parameters were reported and how
// often.
struct RangeControl final : MultiParametersAutomationControl
{
    using MultiParametersAutomationControl::MultiParametersAutomationControl;
    void indexChanged (int index) override { changed.push_back (index); }

    std::vector<int> changed;
};

struct ParametersTest : testing::Test
{
    FakeProcessor processor;
    // Refers into processor and therefore has to be declared after it.
    FakeParameterList& list = processor.parameters;
};
} // namespace

TEST_F (ParametersTest, EveryParameterIsFoundByItsOwnName)
{
    ASSERT_EQ (getParameterTable().size(), Param::count);

    // Upper case names prove that the lookup ignores case. A short name used twice would return
    // the wrong index for one of its owners.
    for (int index = 0; index < Param::count; ++index)
        EXPECT_EQ (list.findParameterIndex (list.getParam (index).getShortName().toUpperCase()), index);

    // The spelling is irregular and must stay so: index 167 has a hyphen before Freq2, index 168
    // has none before Freq3, and the regular form of the latter finds nothing.
    EXPECT_EQ (list.findParameterIndex ("FX-Delay-Highcut-Freq2"), 167);
    EXPECT_EQ (list.findParameterIndex ("FX-Delay-HighcutFreq3"), 168);
    EXPECT_EQ (list.findParameterIndex ("FX-Delay-Highcut-Freq3"), std::nullopt);
    EXPECT_EQ (list.findParameterIndex ("Str 1 Tuner"), 261);
}

TEST_F (ParametersTest, TheHostSeesOnlyTheAutomatableOnes)
{
    const auto& hostParameters = processor.getParameters();

    // Asserted, because the lines below dereference the first and last entry.
    ASSERT_EQ (hostParameters.size(), 171);
    EXPECT_EQ (hostParameters.getFirst()->getName (99), "M-Mic 1 Vol");
    EXPECT_EQ (hostParameters.getFirst()->getCurrentValueAsText(), "0.80");
    EXPECT_EQ (hostParameters.getLast()->getName (99), "M-Release Time");
    EXPECT_EQ (hostParameters.getLast()->getCurrentValueAsText(), "50.00");

    // These exist in the list but have no twin in the host, which is why callers of
    // findHostParameter must expect null.
    for (const auto index : { Param::fretSound, Param::reverbToggle, Param::maxVoices, Param::velocitySensitivity })
        EXPECT_EQ (processor.findHostParameter (index), nullptr) << index;
}

TEST_F (ParametersTest, NormalisedValuesMapByKind)
{
    // The pitch wheel has 14 bits, so 8192 of 16383 is its centre and gives exactly 0. The
    // frequency is logarithmic: 632.456 is the geometric middle of a range such as 20 to 20000. A
    // switch is still off at 0.5 and turns on above it.
    const std::tuple<int, float, float> cases[] {
        { Param::mic1Volume, 0.333f, 0.67f }, // in the host's steps
        { Param::pitchBend, 8192.0f / 16383.0f, 0.0f },
        { Param::eqFrequency, 0.5f, 632.456f },
        { Param::velocitySensitivity, 0.333f, 49.975f }, // no twin in the host, so no steps
        { Param::echoGrid, 0.5f, 9.0f },
        { Param::fretSound, 0.5f, 0.0f },
        { Param::fretSound, 0.51f, 1.0f },
    };

    for (const auto& [index, normalised, plain] : cases)
        EXPECT_NEAR (list.getParam (index).convertFrom0to1 (normalised), plain, 0.001f) << index;
}

TEST_F (ParametersTest, ChangesReachTheOtherSideOnceAndDoNotBounce)
{
    std::vector<float> routed;
    list.onChange = [&] (int, float value) { routed.push_back (value); };
    auto& hostTone = *processor.findHostParameter (Param::tone);

    // Tone is ten times its normalised value, so 2.345 arrives in the host as 0.2345. The host's
    // copy must not return as a second change.
    list.setParameter (Param::tone, 2.345f);
    EXPECT_NEAR (hostTone.getValue(), 0.2345f, 0.001f);

    hostTone.setValue (0.5f);
    // Repeating the same value is not a change and adds nothing to routed.
    hostTone.setValue (0.5f);

    // While a gesture holds the parameter, the host's 0.9 is ignored; otherwise routed would end
    // with 9.
    list.beginParameterGesture (Param::tone);
    hostTone.setValue (0.9f);
    list.endParameterGesture (Param::tone);

    EXPECT_THAT (routed, testing::ElementsAre (2.345f, 5.0f));
}

TEST_F (ParametersTest, EveryControlButTheSenderIsRedrawn)
{
    CountingControl sender (&list, Param::eqFrequency), other (&list, Param::eqFrequency);
    // The range stops one short of echoToggle, so the change to that parameter below must not be
    // recorded.
    RangeControl equaliser (list, Param::eqFilterType, Param::echoToggle - 1);

    processor.setParameterFromControl (Param::eqFrequency, 200.0f, &sender);
    // Two changes before one refresh merge into a single redraw.
    processor.setParameterFromControl (Param::eqFrequency, 300.0f, &sender);
    processor.setParameterFromControl (Param::echoToggle, Param::on, &sender);
    list.refreshControls();

    EXPECT_EQ (sender.redraws, 0);
    EXPECT_EQ (other.redraws, 1);
    EXPECT_THAT (equaliser.changed, testing::ElementsAre (Param::eqFrequency));

    // Once moved to tone, this control no longer follows the frequency. The host's change has no
    // sending control, so this time the former sender is redrawn.
    other.setParameterIndex (Param::tone);
    processor.findHostParameter (Param::eqFrequency)->setValue (0.1f);
    list.refreshControls();

    EXPECT_EQ (sender.redraws, 1);
    EXPECT_EQ (other.redraws, 1);
}

TEST_F (ParametersTest, OnlyADifferenceFromThePresetCountsAsModified)
{
    // The hold pedal stays on to the end, yet the list counts as unmodified once the capo is back
    // at 0: the pedal is left out of the comparison.
    processor.setParameterFromControl (Param::holdPedal, Param::on, nullptr);
    // A fraction is cut off, not rounded, so 2.9 is capo 2.
    processor.setParameterFromControl (Param::capo, 2.9f, nullptr);
    EXPECT_EQ (list.getInt (Param::capo), 2);
    EXPECT_TRUE (list.isModified());

    processor.setParameterFromControl (Param::capo, 0.0f, nullptr);
    EXPECT_FALSE (list.isModified());

    list.getMidiMap().markAsSaved();
    // Arms learning for one message. The first controller uses it up, so the second is refused.
    list.getMidiMap().setLearnIndex (Param::tone);
    EXPECT_TRUE (list.getMidiMap().learn (MidiSource::controller (20)));
    EXPECT_FALSE (list.getMidiMap().learn (MidiSource::controller (21)));
    // A change in the map counts towards isModified after this call has compared it with the saved
    // state.
    list.updateMidiMapModified();
    EXPECT_TRUE (list.isModified());
}

TEST_F (ParametersTest, ValuesFromFilesAreBroughtIntoRange)
{
    // Numbers beyond a range move to its nearest end, so 9999 becomes 17. Text that gives no
    // finite float, including 1e300, yields no value, which leaves the decision to the caller.
    // Types may also be given by name.
    const std::tuple<int, const char*, std::optional<float>> cases[] {
        { Param::echoGrid, "9999", 17.0f },    { Param::tapSlaps, "0", 1.0f },
        { Param::reverbType, "5", 4.0f },      { Param::tone, "nan", std::nullopt },
        { Param::tone, "-inf", std::nullopt }, { Param::tone, "1e300", std::nullopt },
        { Param::ampType, "basspro", 2.0f },   { Param::cabType, "9x12", 0.0f },
    };

    for (const auto& [index, text, expected] : cases)
    {
        juce::XmlElement element ("Parameter");
        element.setAttribute ("Value", text);
        EXPECT_EQ (readParameterElement (element, list.getParam (index)), expected) << text;
    }

    // Text keeps six significant digits, and an index as high as 99 still produces a type name.
    EXPECT_EQ (parameterValueToText (Param::tone, 1234567.0f), "1.23457e+06");
    EXPECT_EQ (parameterValueToText (Param::cabMic2Type, 99.0f), "Con414");
}

} // namespace zevrin
