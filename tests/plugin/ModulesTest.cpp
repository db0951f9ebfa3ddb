#include "demo-line/DemoLine.h"
#include "host/player/OfflineHost.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "plugin/Installation.h"
#include "plugin/OddLine.h"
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

/** Exports as a workstation does: switched to offline as the export begins, playing the song from its first block at
    once, and live again for a while after it.
*/
juce::AudioBuffer<float> exportAtOnce (juce::AudioProcessor& plugin, const Song& song)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;

    const auto& events = song.getEvents();
    const auto length = juce::roundToInt ((events.getEndTime() + 1.0) * rate);
    juce::AudioBuffer<float> audio (2, length), block (2, blockSize);
    juce::MidiBuffer midi;

    const auto process = [&]
    {
        const juce::ScopedLock lock (plugin.getCallbackLock());
        if (! plugin.isSuspended())
            plugin.processBlock (block, midi);
    };

    plugin.setNonRealtime (true);

    for (int start = 0, next = 0; start < length; start += blockSize)
    {
        block.clear();
        midi.clear();
        for (; next < events.getNumEvents() && juce::roundToInt (events.getEventTime (next) * rate) < start + blockSize;
             ++next)
            midi.addEvent (events.getEventPointer (next)->message,
                           juce::roundToInt (events.getEventTime (next) * rate) - start);

        process();

        const auto numKept = std::min (blockSize, length - start);
        for (int channel = 0; channel < 2; ++channel)
            audio.copyFrom (channel, start, block, channel, 0, numKept);
    }

    // Live again, the workstation lets it ring out before the next export.
    plugin.setNonRealtime (false);
    for (int start = 0; start < 3 * rate; start += blockSize)
    {
        block.clear();
        midi.clear();
        process();
    }

    return audio;
}

/** The level of the first tenth of a second of each note, in order. */
std::vector<double> levelsOfNotes (const juce::AudioBuffer<float>& audio, const Song& song, double rate)
{
    std::vector<double> levels;

    for (const auto* event : song.getEvents())
        if (event->message.isNoteOn())
            levels.push_back (rmsOf (
                channelOf (audio, 0).subspan (static_cast<size_t> (event->message.getTimeStamp() * rate), 4800)));

    return levels;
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

TEST_P (ModulesTest, AnExportRightAfterTheInstrumentIsAddedPlaysEveryNote)
{
    const auto plugin = OfflineHost::loadModule (juce::File (GetParam()), { .sampleRate = 48000.0 });
    const Song line { oddLine() };

    // The default preset's library is still loading: a live host would hear the first notes go missing. A running
    // workstation plays the instrument live from the moment it is added, which the VST 2.4 wrapper takes to last.
    plugin->prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> live (2, 512);
    juce::MidiBuffer none;
    plugin->processBlock (live, none);

    const auto first = exportAtOnce (*plugin, line);

    const auto levels = levelsOfNotes (first, line, 48000.0);
    for (size_t note = 0; note < levels.size(); ++note)
        EXPECT_GT (levels[note], 0.003) << "note " << note; // -50 dBFS

    // Where the recordings alternate, an export must not begin where the one before left off. What the reverb leaves
    // of that one, 150 dB down, is no difference.
    const auto second = exportAtOnce (*plugin, line), third = exportAtOnce (*plugin, line);
    auto largestDifference = 0.0f;
    for (int i = 0; i < second.getNumSamples(); ++i)
        largestDifference = std::max (largestDifference, std::abs (second.getSample (0, i) - third.getSample (0, i)));
    EXPECT_LT (largestDifference, 1.0e-6f);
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
