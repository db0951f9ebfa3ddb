#include "demo-line/DemoLine.h"
#include "host/player/OfflineHost.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "plugin/Installation.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zevrin
{

namespace
{
struct ModulesTest : testing::TestWithParam<const char*>
{
    Installation installation;
    const Song demo { createDemoLine() };
};

double getResidentMegabytes()
{
    std::ifstream status ("/proc/self/status");
    double kilobytes = 0.0;

    for (std::string word; status >> word;)
        if (word == "VmRSS:")
            status >> kilobytes;

    return kilobytes * 1024.0 / 1.0e6;
}
} // namespace

TEST_P (ModulesTest, AHostSeesTheParametersAndHearsTheDemoLine)
{
    OfflineHost host { juce::File (GetParam()) };
    const auto& parameters = host.getPlugin().getParameters();

    EXPECT_EQ (host.getPlugin().getName(), "Zevrin");
    EXPECT_EQ (parameters[0]->getName (99), "M-Mic 1 Vol");
    EXPECT_EQ (parameters[170]->getName (99), "M-Release Time");

    const auto audio = host.play (demo).audio;
    EXPECT_GT (rmsOf (channelOf (audio, 0).first (22050)), 0.02) << "the first note came before its library";
    EXPECT_LT (peakOf (channelOf (audio, 0).last (441)), 1.0e-4);
}

TEST_P (ModulesTest, ARestoredStateIsWhatGetsBounced)
{
    juce::MemoryBlock state;

    {
        Zvr2AudioProcessor processor;
        processor.setParameterValue (Param::pan, -100.0f, true);
        processor.loadInstrument ("ZVRPk");
        processor.getStateInformation (state);
    }

    OfflineHost host { juce::File (GetParam()) };
    host.setState (state);

    const auto audio = host.play (demo).audio;
    EXPECT_GT (rmsOf (channelOf (audio, 0).first (22050)), 0.02);
    EXPECT_EQ (peakOf (channelOf (audio, 1)), 0.0);

    // The VST3 wrapper appends data of its own.
    auto returned = host.getState();
    returned.setSize (state.getSize());
    EXPECT_EQ (returned, state);
}

TEST_P (ModulesTest, ASecondInstanceSharesTheSamplesOfTheFirst)
{
#ifdef ZEVRIN_SANITIZED
    GTEST_SKIP() << "a sanitizer multiplies the memory";
#endif

    const auto withNone = getResidentMegabytes();

    OfflineHost first { juce::File (GetParam()) };
    first.play (demo);
    const auto withOne = getResidentMegabytes();

    OfflineHost second { juce::File (GetParam()) };
    second.play (demo);
    const auto withTwo = getResidentMegabytes();

    RecordProperty ("firstMB", juce::roundToInt (withOne - withNone));
    RecordProperty ("secondMB", juce::roundToInt (withTwo - withOne));
    EXPECT_LT (withOne - withNone, 200.0);
    EXPECT_LT (withTwo - withOne, 60.0);
}

TEST_P (ModulesTest, AHostOpensAndClosesTheEditorWhileItPlays)
{
    if (juce::Desktop::getInstance().isHeadless())
        GTEST_SKIP() << "needs a display";

    OfflineHost host { juce::File (GetParam()) };
    ASSERT_TRUE (host.getPlugin().hasEditor());

    for (int opening = 0; opening < 2; ++opening)
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (host.getPlugin().createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);

        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        editor->setVisible (true);
        EXPECT_GT (rmsOf (channelOf (host.play (demo).audio, 0)), 0.01);

        juce::MessageManager::getInstance()->runDispatchLoopUntil (500);
        EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle (1280, 640));
    }
}

INSTANTIATE_TEST_SUITE_P (Formats,
                          ModulesTest,
                          testing::Values (ZEVRIN_VST3_MODULE, ZEVRIN_VST_MODULE),
                          [] (const auto& test) { return test.index == 0 ? "Vst3" : "Vst"; });

} // namespace zevrin
