#include "demo-line/DemoLine.h"
#include "host/player/OfflineHost.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "plugin/Installation.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
struct ModulesTest : testing::TestWithParam<const char*>
{
    Installation installation;
    const Song demo { createDemoLine() };
};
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

INSTANTIATE_TEST_SUITE_P (Formats,
                          ModulesTest,
                          testing::Values (ZEVRIN_VST3_MODULE, ZEVRIN_VST_MODULE),
                          [] (const auto& test) { return test.index == 0 ? "Vst3" : "Vst"; });

} // namespace zevrin
