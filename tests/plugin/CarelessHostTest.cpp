#include "plugin/CarelessHost.h"

#include "plugin/Installation.h"

#include <gtest/gtest.h>

#include <thread>

namespace zevrin
{

namespace
{
using enum CarelessHost::Player;

constexpr double audible = 0.01, silent = 1.0e-4;
constexpr std::array libraryNames { "ZVRFg", "ZVRPk" };
constexpr CarelessHost::Setup bounce { .isOffline = true };

struct CarelessHostTest : testing::TestWithParam<const char*>
{
    // With so little of each sample in memory, libraries load quickly and every note needs the disk thread.
    CarelessHostTest() { setPreloadedFrames (2048); }

    void setPreloadedFrames (int count)
    {
        installation.folders.setSettings ("info", { { "BufSize", juce::String (count) } });
    }

    Installation installation;
    const juce::File module { GetParam() };
};

/** Repeats some work on a thread of its own for as long as it lives. */
class Meddler
{
public:
    Meddler (int seed, std::function<void (juce::Random&)> work)
        : thread (
            [this, seed, work] (std::stop_token stop)
            {
                for (juce::Random random (seed); ! stop.stop_requested(); ++numRounds)
                {
                    work (random);
                    juce::Thread::sleep (1);
                }

                hasEnded = true;
            })
    {
    }

    /** JUCE's VST3 host borrows the message thread for some calls, so a plain join could wait for ever. */
    ~Meddler()
    {
        for (thread.request_stop(); ! hasEnded;)
            serveMessages();
    }

    void waitForRounds (int count) const
    {
        for (const auto target = numRounds + count; numRounds < target;)
            serveMessages();
    }

private:
    static void serveMessages() { juce::MessageManager::getInstance()->runDispatchLoopUntil (5); }

    std::atomic<int> numRounds { 0 };
    std::atomic<bool> hasEnded { false };
    std::jthread thread;
};

void expectToPlayANote (CarelessHost& host)
{
    // After random keyswitches the first key may only place the hand. The second lies on every string.
    for (const auto key : { 40, 57 })
        host.send (juce::MidiMessage::noteOn (1, key, 0.8f));

    EXPECT_GT (host.render (0.2), audible);
}
} // namespace

TEST_P (CarelessHostTest, BlocksOfAnySizeAtAnyRateInMonoAndStereo)
{
    CarelessHost host (module);

    for (const auto& [rate, numChannels] :
         { std::pair { 44100.0, 2 }, { 96000.0, 1 }, { 8000.0, 2 }, { 48000.0, 1 }, { 64000.5, 2 }, { 384000.0, 2 } })
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz, " << numChannels << " channels");

        // The previous round's note is still sounding.
        for (const auto announced : { 512, 64, 64 })
            host.prepare ({ rate, announced, numChannels, true });

        host.send (juce::MidiMessage::noteOff (1, 40));
        host.renderBlock (0);
        host.send (juce::MidiMessage::noteOn (1, 40, 0.8f));
        host.renderBlock (0);

        for (const auto size : { 1, 1, 63, 0, 65, 1 })
            host.renderBlock (size);

        EXPECT_GT (host.renderBlock (20000), audible);
    }

    host.prepare (bounce);
    host.send (juce::MidiMessage::noteOff (1, 40));
    host.render (1.5);
    EXPECT_LT (host.render (0.1), silent);
}

TEST_P (CarelessHostTest, WhatIsLetGoOfDuringABypassDoesNotHang)
{
    CarelessHost host (module);
    host.prepare (bounce);

    host.send (juce::MidiMessage::controllerEvent (1, 64, 127));
    host.send (juce::MidiMessage::noteOn (1, 40, 0.8f), 1);
    EXPECT_GT (host.render (0.1), audible);

    host.send (juce::MidiMessage::noteOff (1, 40));
    host.send (juce::MidiMessage::controllerEvent (1, 64, 0));
    EXPECT_EQ (host.renderBlock (256, true), 0.0);

    host.render (1.5);
    EXPECT_LT (host.render (0.1), silent);
    expectToPlayANote (host);
}

TEST_P (CarelessHostTest, OneThreadRendersWhileOthersAutomateRestoreAndOpenTheEditor)
{
    // A small library is read again at every restore, and no block would ever get its turn.
    setPreloadedFrames (16384);
    CarelessHost host (module);

    for (const auto player : { riff, tab })
    {
        host.prepare (bounce);
        host.restoreWith (libraryNames[0], player);
        host.setPlaying (true);
        EXPECT_GT (host.render (0.5), audible) << "the player does not follow the transport";
        EXPECT_LT (host.letGoAndListen(), silent);
    }

    host.prepare ({ .sampleRate = 48000.0 });
    host.setPlaying (true);

    {
        const Meddler audio (1, [&] (auto& random) { host.renderAtRandom (random); });
        const Meddler automation (2, [&] (auto& random) { host.automateAtRandom (random); });

        // A load suspends the blocks, so most restores keep the library.
        for (const auto* libraryName : libraryNames)
        {
            const Meddler state (3,
                                 [&] (auto& random)
                                 {
                                     host.restoreWith (libraryName, random.nextBool() ? riff : tab);
                                     juce::Thread::sleep (20);
                                 });

            state.waitForRounds (2);
            host.openAndCloseEditor();
            state.waitForRounds (5);
            audio.waitForRounds (300);
        }
    }

    host.prepare (bounce);
    EXPECT_LT (host.letGoAndListen(), silent);
}

TEST_P (CarelessHostTest, AnInstanceMayGoWhileItsLoadingThreadIsAtWork)
{
    for (const auto* libraryName : libraryNames)
    {
        CarelessHost { module };

        CarelessHost host (module);
        host.prepare ({});
        host.restoreWith (libraryName, riff);
        host.renderBlock (256);
    }

    CarelessHost host (module);
    host.prepare (bounce);
    expectToPlayANote (host);
}

TEST_P (CarelessHostTest, FourInstancesOnFourThreadsShareAndSwitchLibraries)
{
    std::list<CarelessHost> hosts;
    std::list<Meddler> audioThreads;

    for (int index = 0; index < 4; ++index)
    {
        auto& host = hosts.emplace_back (module);
        host.prepare ({ .sampleRate = index < 2 ? 44100.0 : 88200.0, .isOffline = index == 0 });
        host.setPlaying (true);
        audioThreads.emplace_back (index, [&host] (auto& random) { host.renderAtRandom (random); });
    }

    // All on one library, then split between the two, then all on the other: each is shared, dropped and read again.
    for (const auto numWithPick : { 4, 2, 0 })
    {
        for (int index = 0; auto& host : hosts)
        {
            host.restoreWith (libraryNames[index < numWithPick ? 1 : 0], index % 2 == 0 ? riff : tab);
            ++index;
        }

        audioThreads.front().waitForRounds (100);
    }

    // The others play on while the one that first loaded their library goes.
    audioThreads.pop_front();
    hosts.pop_front();
    audioThreads.front().waitForRounds (100);
    audioThreads.clear();

    for (auto& host : hosts)
    {
        host.prepare (bounce);
        EXPECT_LT (host.letGoAndListen(), silent);

        host.restoreWith (libraryNames[0], nobody);
        expectToPlayANote (host);
    }
}

INSTANTIATE_TEST_SUITE_P (Formats,
                          CarelessHostTest,
                          testing::Values (ZEVRIN_VST3_MODULE, ZEVRIN_VST_MODULE),
                          [] (const auto& test) { return test.index == 0 ? "Vst3" : "Vst"; });

} // namespace zevrin
