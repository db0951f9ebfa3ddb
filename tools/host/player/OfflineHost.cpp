/*
 * Loads a plug-in and renders a song through it block by block, faster or slower than real time.
 * The host is also the plug-in's play head: play updates position before each block, and the
 * plug-in reads it while processing. State passes in and out as the plug-in's own bytes, with
 * JUCE's VST3 wrapping removed by getState and put back by setState.
 */
#include "host/player/OfflineHost.h"

#include "host/player/HostError.h"

namespace zevrin
{
namespace
{
// Also keeps frame counts within an int: at 192000 Hz an hour is 691,200,000 frames.
constexpr double longestSeconds = 3600.0;

// How JUCE's VST3 host wraps a plug-in's state.
constexpr auto vst3StateTag = "VST3PluginState", vst3ComponentTag = "IComponent";

/** The plug-in as an instance of the named format, or null. */
juce::AudioPluginInstance* asFormat (juce::AudioProcessor& plugin, const juce::String& formatName)
{
    auto* instance = dynamic_cast<juce::AudioPluginInstance*> (&plugin);
    return instance != nullptr && instance->getPluginDescription().pluginFormatName == formatName ? instance : nullptr;
}

/** Lets the plug-in's timers and posted messages run, as they would in a workstation. */
void serveMessages()
{
    // Must be called on the message thread; it blocks for about a millisecond.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}
} // namespace

std::unique_ptr<juce::AudioProcessor> OfflineHost::loadModule (const juce::File& module, HostSettings settings)
{
    juce::AudioPluginFormatManager formats;
    formats.addFormat (new juce::VST3PluginFormat());
    formats.addFormat (new juce::VSTPluginFormat());

    juce::OwnedArray<juce::PluginDescription> found;
    for (auto* format : formats.getFormats())
        if (format->fileMightContainThisPluginType (module.getFullPathName()))
            format->findAllTypesForFile (found, module.getFullPathName());

    if (found.isEmpty())
        throw HostError (module, "is not a VST3 or VST 2.4 plug-in");

    juce::String error;
    // Only the first plug-in found is loaded, even if the module holds several.
    auto plugin = formats.createPluginInstance (*found.getFirst(), settings.sampleRate, settings.blockSize, error);
    if (plugin == nullptr)
        throw HostError (module, "does not load: " + error);
    return plugin;
}

OfflineHost::OfflineHost (const juce::File& module, HostSettings hostSettings)
    : OfflineHost (loadModule (module, hostSettings), hostSettings)
{
}

OfflineHost::OfflineHost (std::unique_ptr<juce::AudioProcessor> processor, HostSettings hostSettings)
    : settings (hostSettings),
      plugin (std::move (processor))
{
    plugin->setPlayHead (this);
    plugin->setNonRealtime (true);
    plugin->setRateAndBufferSizeDetails (settings.sampleRate, settings.blockSize);
}

juce::MemoryBlock OfflineHost::getState()
{
    juce::MemoryBlock state;

    if (auto* vst = asFormat (*plugin, "VST"))
    {
        // The last argument, false, asks for the whole bank and not just the current program;
        // setState must match it.
        juce::VSTPluginFormat::getChunkData (vst, state, false);
        return state;
    }

    plugin->getStateInformation (state);

    // Only the component's part is kept. If no XML is found, the state stays as JUCE returned it.
    if (asFormat (*plugin, "VST3") != nullptr)
        if (const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
            state.fromBase64Encoding (xml->getChildElementAllSubText (vst3ComponentTag, {}));

    return state;
}

void OfflineHost::setState (const juce::MemoryBlock& state)
{
    if (auto* vst = asFormat (*plugin, "VST"))
    {
        juce::VSTPluginFormat::setChunkData (vst, state.getData(), (int) state.getSize(), false);
        return;
    }

    auto wrapped = state;
    if (asFormat (*plugin, "VST3") != nullptr)
    {
        juce::XmlElement xml (vst3StateTag);
        // This is JUCE's own Base64 variant, which starts with the byte count, so
        // fromBase64Encoding must be what reads it back.
        xml.createNewChildElement (vst3ComponentTag)->addTextElement (state.toBase64Encoding());
        juce::AudioProcessor::copyXmlToBinary (xml, wrapped);
    }
    plugin->setStateInformation (wrapped.getData(), (int) wrapped.getSize());
}

Rendering OfflineHost::play (const Song& song, double tailSeconds)
{
    const auto& events = song.getEvents();
    const auto seconds = events.getEndTime() + tailSeconds;
    // Written as a negation so that NaN is refused too.
    if (! (seconds <= longestSeconds))
        throw HostError ("the song is longer than an hour");

    const auto [sampleRate, blockSize] = settings;
    const auto toFrames = [this] (double time) { return juce::roundToInt (time * settings.sampleRate); };

    plugin->prepareToPlay (sampleRate, blockSize);

    const auto latency = plugin->getLatencySamples(), length = toFrames (seconds);
    // About half a second of audio: at 48000 Hz with blocks of 512, 24000 / 512 gives 46. The
    // minimum of 1 keeps the modulo below from dividing by zero when blocks are longer than that.
    const auto blocksBetweenMessages = std::max (1, toFrames (0.5) / blockSize);

    Rendering result { juce::AudioBuffer<float> (plugin->getTotalNumOutputChannels(), length) };
    // One buffer carries input in and output out, so it needs the larger of the two channel
    // counts.
    juce::AudioBuffer<float> block (std::max (plugin->getTotalNumInputChannels(), result.audio.getNumChannels()),
                                    blockSize);
    juce::MidiBuffer midi;

    // Runs past the song by the latency, since the last wanted frames come out that much later.
    for (auto start = 0, next = 0; start < length + latency; start += blockSize)
    {
        if (start / blockSize % blocksBetweenMessages == 0)
            serveMessages();

        position = song.positionAt (start / sampleRate);
        position.setTimeInSamples (start);

        block.clear();
        midi.clear();
        // Offsets count from the block's start. With start 512 and blocks of 512, an event at
        // frame 600 gets offset 88, and one at 1024 waits for the next block.
        for (; next < events.getNumEvents() && toFrames (events.getEventTime (next)) < start + blockSize; ++next)
            midi.addEvent (events.getEventPointer (next)->message, toFrames (events.getEventTime (next)) - start);

        // A suspended plug-in yields silence, and clearing midi stops the song's own events from
        // being recorded as its output.
        if (const juce::ScopedLock lock (plugin->getCallbackLock()); plugin->isSuspended())
            midi.clear();
        else
            plugin->processBlock (block, midi);

        for (const auto sent : midi)
            result.midi.addEvent (sent.getMessage().withTimeStamp ((start + sent.samplePosition) / sampleRate));

        // Drops the latency from the front. With latency 100 and blocks of 512, the first block
        // covers -100 to 412, so frames 0 to 411 are copied from offset 100. The times of the MIDI
        // output above are not shifted.
        const auto kept = juce::Range (0, length).getIntersectionWith (juce::Range (0, blockSize) + (start - latency));
        for (auto channel = 0; channel < result.audio.getNumChannels() && ! kept.isEmpty(); ++channel)
            result.audio.copyFrom (channel, kept.getStart(), block, channel, kept.getStart() + latency - start,
                                   kept.getLength());
    }

    position.setIsPlaying (false);
    plugin->releaseResources();
    return result;
}
} // namespace zevrin
