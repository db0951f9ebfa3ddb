/*
 * Checks how settings, host automation and MIDI reach the processor's output: cabinet switches,
 * hand position, string squeaks, panning and bus layouts. Most tests share a rig with one small
 * library, change a parameter and then read back other parameters or measure a rendered take. The
 * last test has no fixture, and builds two processors of its own to set their parameters from two
 * threads.
 */
#include "instrument/ProcessorRig.h"

#include <gmock/gmock.h>

#include <future>

namespace zevrin
{

namespace
{
struct RoutingTest : testing::Test
{
    /** The four channels' switches as a text such as "-S--" or "M-MM". */
    std::string switchesFrom (int first, char letter)
    {
        // The channels stand in the text in the order of their parameters: first microphone,
        // second, room, direct signal. The switches of one kind have to be consecutive for the
        // index to work.
        std::string text;

        for (int channel = 0; channel < Param::numCabChannels; ++channel)
            text += Param::toBool (rig.get (first + channel)) ? letter : '-';

        return text;
    }

    ScopedUserFolders folders;
    const juce::File samples = TestLibraries { .groups = { 64, 96 }, .roots = { 47 } }.install (folders);
    // Declared last, since the library must be in the folders before the processor is built.
    ProcessorRig rig;
};
} // namespace

TEST_F (RoutingTest, SolosOverrideTheMutesAndGiveThemBack)
{
    // The steps build on each other. Soloing the second microphone mutes the rest, and releasing
    // it brings back -M-M as it was before. Unmuting the direct signal during a solo adds it to
    // the solo instead. The master solo takes all four, the master mute clears those solos, and
    // releasing it leaves nothing muted.
    const std::tuple<int, float, std::string> steps[] {
        { Param::cabRoomMute, Param::off, "---- -M-M" },  { Param::cabMic2Solo, Param::on, "-S-- M-MM" },
        { Param::cabMic2Solo, Param::off, "---- -M-M" },  { Param::cabMic1Solo, Param::on, "S--- -MMM" },
        { Param::cabDiMute, Param::off, "S--S -MM-" },    { Param::cabMasterSolo, Param::on, "SSSS ----" },
        { Param::cabMasterMute, Param::on, "---- MMMM" }, { Param::cabMasterMute, Param::off, "---- ----" },
    };

    for (const auto& [index, value, expected] : steps)
    {
        rig.set (index, value);
        EXPECT_EQ (switchesFrom (Param::cabMic1Solo, 'S') + " " + switchesFrom (Param::cabMic1Mute, 'M'), expected)
            << index;
    }

    // The master mute also switches off the master solo that was set before it.
    EXPECT_EQ (rig.get (Param::cabMasterSolo), Param::off);
}

TEST_F (RoutingTest, TheHandMovesWithTheCapoAndStaysWithinItsLogic)
{
    auto& controlModule = rig.processor.getControlModule();

    controlModule.setHandPosition (15);
    // A capo of 2.9 counts as 2 and is not rounded up, so the hand moves from 15 to 17.
    rig.set (Param::capo, 2.9f);
    EXPECT_EQ (controlModule.getHandPosition(), 17);

    // Changing the logic brings the hand back from 17 to 13 at once, without another capo move.
    rig.set (Param::capoLogic, 0.0f);
    EXPECT_EQ (controlModule.getHandPosition(), 13);
    EXPECT_FALSE (rig.processor.getKeyboardState().isInCapoRange (54));
}

TEST_F (RoutingTest, AStringSqueaksOnlyAsABendPassesThreeQuarters)
{
    // What counts is crossing 0.75 in either direction, for either sign. From 0.7 to 0.8 squeaks,
    // 0.8 to 0.9 stays above and is silent, and the drop to 0 crosses again. The order matters,
    // since each move starts from the value before it.
    const std::tuple<int, float, bool> moves[] { { Param::pitchBend, 0.7f, false }, { Param::pitchBend, 0.8f, true },
                                                 { Param::pitchBend, 0.9f, false }, { Param::pitchBend, 0.0f, true },
                                                 { Param::pitchBend, -0.8f, true }, { Param::vibrato, 0.8f, true } };

    for (const auto& [index, value, squeaks] : moves)
    {
        rig.set (index, value);
        // The 0.6 s also let a squeak die away, or it would be taken for one caused by the next
        // move.
        EXPECT_EQ (peakOf (rig.render (0.6).left()) > 0.0, squeaks) << value;
    }
}

TEST_F (RoutingTest, HostAutomationAndMidiControllersReachTheSound)
{
    auto* hostPan = rig.processor.getParameters()[Param::pan];
    // The host's values run from 0 to 1, so 0.25 lies halfway between far left and centre, which
    // halves the right channel.
    hostPan->setValue (0.25f);
    rig.keyDown (47);

    const auto panned = rig.render (0.5);
    // Only the end of the take is measured, when the gains have settled.
    EXPECT_NEAR (peakOf (panned.right().last (4410)) / peakOf (panned.left().last (4410)), 0.5, 0.001);

    // Controller 10 is pan in the MIDI standard. Its highest value means far right, so the left
    // falls silent, and the host's parameter has to show the new position too.
    rig.send (juce::MidiMessage::controllerEvent (1, 10, 127));
    EXPECT_LT (peakOf (rig.render (0.2).left().last (441)), 1.0e-5);
    EXPECT_EQ (hostPan->getValue(), 1.0f);
}

TEST_F (RoutingTest, AnExportLeavesNoNotesForTheHost)
{
    rig.processor.getParameterList().getSettings().midiOut = true;

    juce::AudioBuffer<float> audio (2, 512);
    // The exported note goes through the same processor as live playing, yet with MIDI output on
    // it must not turn up in the next live block.
    rig.processor.renderOffline (audio, juce::MidiBuffer (juce::MidiMessage::noteOn (1, 47, 0.8f)));
    EXPECT_TRUE (rig.render (0.05).midi.isEmpty());
}

TEST_F (RoutingTest, AMonoOutputSoundsAndABypassedBlockIsLeftAsItCame)
{
    using Set = juce::AudioChannelSet;
    EXPECT_FALSE (rig.processor.setBusesLayout ({ { Set::stereo() }, { Set::create5point1() } }));
    ASSERT_TRUE (rig.processor.setBusesLayout ({ { Set::mono() }, { Set::mono() } }));
    // The layout has changed, so the processor is prepared again. A block of 9600 samples lasts
    // 0.1 s, long enough for the note to sound within it.
    rig.processor.prepareToPlay (96000.0, 9600);

    juce::AudioBuffer<float> audio (1, 9600);
    juce::MidiBuffer midi (juce::MidiMessage::noteOn (1, 47, 0.8f));
    audio.clear();

    // Bypassing must leave the MIDI alone as well, because the same buffer still has to start the
    // note in the next call.
    rig.processor.processBlockBypassed (audio, midi);
    EXPECT_EQ (peakOf (channelOf (audio, 0)), 0.0);

    rig.processor.processBlock (audio, midi);
    EXPECT_GT (peakOf (channelOf (audio, 0)), 0.1);
}

TEST (AaxLockTest, InstancesOnTwoThreadsSetTheirParametersOneAtATime)
{
    struct SlowHost final : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override
        {
            // A count above 1 means that the other thread is inside this callback too. The sleep
            // below keeps each call open long enough for an overlap to show.
            overlapped = overlapped || ++inside > 1;
            juce::Thread::sleep (1);
            --inside;
        }

        void parameterGestureChanged (int, bool) override {}

        std::atomic<int> inside { 0 };
        std::atomic<bool> overlapped { false };
    } host;

    // The type applies to instances built after this call, so it has to come before the two
    // processors. It is reset afterwards, or instances in later tests would also count as AAX.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    Zvr2AudioProcessor first, second;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    const auto sweep = [&] (Zvr2AudioProcessor* processor)
    {
        processor->getParameters()[Param::pan]->addListener (&host);

        // Starts at 1, so that each call is a real change of the value and reaches the listener.
        for (int pan = 1; pan <= 50; ++pan)
            processor->setParameterValue (Param::pan, static_cast<float> (pan), false);
    };

    // The launch policy forces a second thread. Without it the sweep could be put off until wait()
    // and the two would not run together.
    const auto other = std::async (std::launch::async, sweep, &first);
    sweep (&second);
    other.wait();

    EXPECT_FALSE (host.overlapped);
}

} // namespace zevrin
