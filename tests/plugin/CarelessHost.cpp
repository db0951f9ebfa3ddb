#include "plugin/CarelessHost.h"

#include "core/params/Param.h"
#include "core/params/ParameterTable.h"
#include "engine/control/Keys.h"
#include "fx/reverb/ReverbImpulseResponse.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
constexpr int holdPedal = 64;

constexpr const char* riff = R"(
<Riff Measures="1" Time-Signature="4/4" Quantize="1/16" Tempo="120" numStr="5" Inst="ZVR" Ver="2.1" Name="Two">
  <String ID="4">
    <Note Velocity="100" Off-Velocity="64" Begin="0" End="480" Articulation="Sus" Fret="0" Legato="No Legato"/>
    <Note Velocity="100" Off-Velocity="64" Begin="480" End="1920" Articulation="Sus" Fret="3" Legato="No Legato"/>
  </String>
</Riff>)";

bool oneIn (int chances, juce::Random& random)
{
    return random.nextInt (chances) == 0;
}

/** How long the instrument may go on sounding once everything has been let go of, with nothing stuck. */
double longestTailSeconds()
{
    const auto maximumOf = [] (int index) { return getParameterTable()[static_cast<size_t> (index)].range.maximum; };

    // A note keeps the release time that it began with, and noises have ten seconds to play to their end. An
    // exponential release reaches zero after about one time constant, so these are the times to silence.
    const auto release = std::max (maximumOf (Param::releaseTime) / 1000.0, 10.0);

    // The last of it then rings through the longest response after the longest pre-delay.
    double reverb = 0.0;

    for (const auto type : { ReverbType::room, ReverbType::smallHall, ReverbType::hall, ReverbType::largeHall })
    {
        const auto response = ReverbImpulseResponse::builtIn (type);
        reverb = std::max (reverb, response.getSamples().getNumSamples() / response.getSampleRate());
    }

    reverb += maximumOf (Param::reverbPreDelay) / 1000.0;

    // For all the rest, which is short: the cabinet's responses, the filters' ringing and the envelope's delays.
    constexpr double rest = 1.0;
    return release + reverb + rest;
}
} // namespace

CarelessHost::CarelessHost (const juce::File& module) : host (module)
{
    // The formats add parameters of their own, but only after the instrument's.
    for (int next = 0; const auto& info : getParameterTable().first (Param::numHostParams))
        if (info.automatable)
            parameters[info.index] = plugin.getParameters()[next++];

    position.setBpm (120.0);
    position.setTimeSignature (TimeSignature {});
    locate (0.0);
    plugin.setPlayHead (this);
}

void CarelessHost::prepare (const Setup& newSetup)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (newSetup.numChannels);

    // JUCE passes on neither a new layout nor a new mode while an instance is active.
    if (newSetup.numChannels != setup.numChannels || newSetup.isOffline != setup.isOffline)
        plugin.releaseResources();

    if (newSetup.numChannels != setup.numChannels)
    {
        EXPECT_TRUE (plugin.setBusesLayout ({ { channels }, { channels } }));
    }

    setup = newSetup;
    plugin.setNonRealtime (setup.isOffline);
    plugin.prepareToPlay (setup.sampleRate, setup.announcedBlockSize);
}

double CarelessHost::renderBlock (int numSamples, bool isBypassed)
{
    // Each channel has memory of its own even in an empty block, as it has in a workstation.
    juce::AudioBuffer<float> memory (setup.numChannels, std::max (numSamples, 1));
    juce::AudioBuffer block (memory.getArrayOfWritePointers(), setup.numChannels, numSamples);
    block.clear();

    if (isBypassed)
    {
        plugin.processBlockBypassed (block, midi);
    }
    else
    {
        // JUCE lifts a VST3 module's bypass only after a bypassed block, so a state restored while the blocks switch
        // between the two can leave the module bypassed for good. The host means no bypass here, and says so.
        if (auto* bypass = plugin.getBypassParameter(); bypass != nullptr && bypass->getValue() >= 0.5f)
            bypass->setValue (0.0f);

        plugin.processBlock (block, midi);
    }

    midi.clear();

    if (position.getIsPlaying())
        locate (*position.getPpqPosition() + numSamples / setup.sampleRate * *position.getBpm() / 60.0);

    double peak = 0.0;

    for (int channel = 0; channel < setup.numChannels; ++channel)
    {
        EXPECT_TRUE (isFinite (channelOf (block, channel)));
        peak = std::max (peak, peakOf (channelOf (block, channel)));
    }

    return peak;
}

double CarelessHost::render (double seconds)
{
    double peak = 0.0;

    for (int done = 0; done < seconds * setup.sampleRate; done += setup.announcedBlockSize)
        peak = std::max (peak, renderBlock (setup.announcedBlockSize));

    return peak;
}

void CarelessHost::setPlaying (bool shouldPlay)
{
    position.setIsPlaying (shouldPlay);
    locate (0.0);
}

void CarelessHost::locate (double quarterNotes)
{
    position.setPpqPosition (quarterNotes);
    position.setTimeInSamples (std::llround (quarterNotes * 60.0 / *position.getBpm() * setup.sampleRate));
}

void CarelessHost::renderAtRandom (juce::Random& random)
{
    const int sizes[] { 0, 1, setup.announcedBlockSize, random.nextInt (4 * setup.announcedBlockSize) };
    const auto numSamples = sizes[random.nextInt (std::ssize (sizes))];

    // Some of these lie beyond the end of the block.
    const auto anywhere = random.nextInt (numSamples + 2);
    const auto key = random.nextInt ({ Key::sustain, Key::capoLogic + 1 });

    if (keysDown.flip (static_cast<size_t> (key))[static_cast<size_t> (key)])
        send (juce::MidiMessage::noteOn (1, key, random.nextFloat()), anywhere);
    else
        send (juce::MidiMessage::noteOff (1, key), anywhere);

    if (oneIn (10, random))
        send (juce::MidiMessage::pitchWheel (1, random.nextInt (0x4000)), anywhere);

    if (oneIn (10, random))
        send (juce::MidiMessage::controllerEvent (1, random.nextBool() ? holdPedal : 1, random.nextInt (128)));

    if (oneIn (50, random))
    {
        position.setBpm (random.nextInt ({ 20, 400 }));
        position.setIsPlaying (! oneIn (3, random));
        locate (random.nextDouble() * 9.0 - 1.0);
    }

    renderBlock (numSamples, oneIn (20, random));
}

void CarelessHost::automate (int index, float normalisedValue)
{
    parameters.at (index)->setValue (normalisedValue);
}

void CarelessHost::automateAtRandom (juce::Random& random)
{
    const auto chosen = std::next (parameters.begin(), random.nextInt (static_cast<int> (parameters.size())));
    automate (chosen->first, std::clamp (random.nextFloat() * 1.5f - 0.25f, 0.0f, 1.0f));
}

double CarelessHost::letGoAndListen()
{
    setPlaying (false);
    automate (Param::holdPedal, 0.0f);

    for (int channel = 1; channel <= 16; ++channel)
    {
        send (juce::MidiMessage::controllerEvent (channel, holdPedal, 0));
        send (juce::MidiMessage::allNotesOff (channel));
    }

    for (int key = 0; key < static_cast<int> (keysDown.size()); ++key)
        if (keysDown[static_cast<size_t> (key)])
            send (juce::MidiMessage::noteOff (1, key));

    keysDown.reset();

    // The echo's feedback may keep it going for ever. Everything else keeps what it was set to, and must end by itself.
    automate (Param::echoToggle, 0.0f);

    static const auto listeningTime = longestTailSeconds();
    render (listeningTime);
    return render (0.25);
}

void CarelessHost::restoreWith (const juce::String& libraryName, Player player)
{
    auto block = host.getState();
    const auto state = juce::AudioProcessor::getXmlFromBinary (block.getData(), static_cast<int> (block.getSize()));
    ASSERT_NE (state, nullptr);

    const auto set = [&] (int index, bool isOn)
    { state->getChildByAttribute ("Index", juce::String (index))->setAttribute ("Value", Param::fromBool (isOn)); };

    set (Param::riffFollowsHost, player == Player::riff);
    set (Param::tabFollowsHost, player == Player::tab);
    state->getChildByName ("DBName")->setAttribute ("Value", libraryName);
    state->replaceChildElement (state->getChildByName ("Riff"), juce::parseXML (riff).release());

    juce::AudioProcessor::copyXmlToBinary (*state, block);
    host.setState (block);
}

void CarelessHost::openAndCloseEditor()
{
    if (const std::unique_ptr<juce::AudioProcessorEditor> editor { plugin.createEditorIfNeeded() })
    {
        editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        editor->setVisible (true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (200);
    }
}

} // namespace zevrin
