#include "plugin/CarelessHost.h"

#include "plugin/Installation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <source_location>
#include <thread>

namespace zevrin
{

namespace
{
using enum CarelessHost::Player;

// Notes peak at about -20 dBFS. Silence lies 70 dB below: inaudible at any sane listening level, yet far above what a
// tail leaves once it has ended, which is exactly zero, or the last of a filter's ringing far below -100 dBFS.
constexpr double audible = 0.01, silent = 3.2e-5; // -40 and -90 dBFS
constexpr std::array libraryNames { "ZVRFg", "ZVRPk" };
constexpr CarelessHost::Setup bounce { .isOffline = true };

/** Whatever is waited for is given up on after this, which allows for the thread sanitizer on a busy machine. */
constexpr std::chrono::seconds patience { 120 };

/** Fails the test and ends the program at once. Something that has not finished may still be working on the
    instances, so nothing can be destroyed safely, and waiting longer would only end in the test's timeout.
*/
[[noreturn]] void giveUp (const std::string& failure, const std::source_location& where)
{
    ADD_FAILURE_AT (where.file_name(), static_cast<int> (where.line()))
        << failure << " within " << patience.count() << " seconds";
    std::fflush (stdout);
    std::_Exit (EXIT_FAILURE);
}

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
    Meddler (std::string name,
             int seed,
             std::function<void (juce::Random&)> work,
             std::source_location where = std::source_location::current())
        : what (std::move (name)),
          origin (where),
          thread (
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
        thread.request_stop();
        serveMessagesUntil ([this] { return hasEnded.load(); }, what + " did not stop", origin);
    }

    void waitForRounds (int count, std::source_location where = std::source_location::current()) const
    {
        const auto target = numRounds + count;
        serveMessagesUntil ([&] { return numRounds >= target; },
                            what + " did not go through " + std::to_string (count) + " more rounds", where);
    }

private:
    static void serveMessagesUntil (const std::function<bool()>& isDone,
                                    const std::string& failure,
                                    const std::source_location& where)
    {
        for (const auto deadline = std::chrono::steady_clock::now() + patience; ! isDone();)
        {
            if (std::chrono::steady_clock::now() > deadline)
                giveUp (failure, where);

            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        }
    }

    const std::string what;
    const std::source_location origin;
    std::atomic<int> numRounds { 0 };
    std::atomic<bool> hasEnded { false };
    std::jthread thread;
};

/** A real-time instance ignores what it is sent while its library loads, so the key is struck again, at about the
    pace of live playing, until it is heard.
*/
void expectToBeHeardOnceLoaded (CarelessHost& host,
                                int key,
                                std::source_location where = std::source_location::current())
{
    constexpr auto attempt = std::chrono::milliseconds (50);

    for (const auto deadline = std::chrono::steady_clock::now() + patience;;)
    {
        host.send (juce::MidiMessage::noteOff (1, key));
        host.send (juce::MidiMessage::noteOn (1, key, 0.8f));

        if (host.render (std::chrono::duration<double> (attempt).count()) > audible)
            return;

        if (std::chrono::steady_clock::now() > deadline)
            giveUp ("the library did not load, or its notes did not sound,", where);

        std::this_thread::sleep_for (attempt);
    }
}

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

    for (int round = 0; const auto isOffline : { true, false })
    {
        for (const auto& [rate, numChannels] : { std::pair { 44100.0, 2 },
                                                 { 96000.0, 1 },
                                                 { 8000.0, 2 },
                                                 { 48000.0, 1 },
                                                 { 64000.5, 2 },
                                                 { 384000.0, 2 } })
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, " << numChannels << " channels, "
                                             << (isOffline ? "offline" : "in real time"));

            // The previous round's note is still sounding.
            for (const auto announced : { 512, 64, 64 })
                host.prepare ({ rate, announced, numChannels, isOffline });

            // In real time the library loads while the blocks go on.
            if (! isOffline)
                host.restoreWith (libraryNames[static_cast<size_t> (round++ % 2)], nobody);

            host.send (juce::MidiMessage::noteOff (1, 40));
            host.renderBlock (0);
            host.send (juce::MidiMessage::noteOn (1, 40, 0.8f));
            host.renderBlock (0);

            for (const auto size : { 1, 1, 63, 0, 65, 1 })
                host.renderBlock (size);

            if (isOffline)
                EXPECT_GT (host.renderBlock (20000), audible);
            else
                expectToBeHeardOnceLoaded (host, 40);
        }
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
        const Meddler audio ("rendering", 1, [&] (auto& random) { host.renderAtRandom (random); });
        const Meddler automation ("automation", 2, [&] (auto& random) { host.automateAtRandom (random); });

        // A load suspends the blocks, so most restores keep the library.
        for (const auto* libraryName : libraryNames)
        {
            const Meddler state ("saving and restoring", 3,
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
        audioThreads.emplace_back ("instance " + std::to_string (index) + "'s rendering", index,
                                   [&host] (auto& random) { host.renderAtRandom (random); });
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
