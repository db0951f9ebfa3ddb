#include "core/params/Param.h"
#include "demo-line/DemoLine.h"
#include "host/player/OfflineHost.h"
#include "plugin/Installation.h"
#include "plugin/OddLine.h"
#include "support/Signals.h"

#include <gtest/gtest.h>

namespace zevrin
{

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 1024;

/** Residuals are measured against the signal as a whole, in stretches of this many seconds. */
constexpr double stretchSeconds = 0.25;

/** What a workstation gives an instrument on a track: its transport, its MIDI, and blocks of audio to fill. */
class Track : private juce::AudioPlayHead
{
public:
    Track (const juce::File& module, juce::MidiFile song, int transposition = 0, double delaySeconds = 0.0)
        : host (module, { .sampleRate = rate, .blockSize = blockSize }),
          line (std::move (song))
    {
        for (auto* event : line.getEvents())
        {
            auto message = event->message;

            if (message.isNoteOnOrOff())
                message.setNoteNumber (message.getNoteNumber() + transposition);

            events.addEvent (message, delaySeconds);
        }

        events.updateMatchedPairs();
        plugin->setPlayHead (this);
        plugin->prepareToPlay (rate, blockSize);
    }

    /** Without the noises of fret and release, which have no pitch: the takes of those are the same for every key. */
    void silenceTheFrets()
    {
        auto block = host.getState();
        const auto state = juce::AudioProcessor::getXmlFromBinary (block.getData(), static_cast<int> (block.getSize()));
        ASSERT_NE (state, nullptr);

        auto* fretSound = state->getChildByAttribute ("Index", juce::String (Param::fretSound));
        ASSERT_NE (fretSound, nullptr);
        fretSound->setAttribute ("Value", Param::fromBool (false));

        juce::AudioProcessor::copyXmlToBinary (*state, block);
        host.setState (block);
    }

    /** The bounce's length, and a tail for the release and the effects. */
    int getLength() const { return juce::roundToInt ((line.getEvents().getEndTime() + 2.0) * rate); }

    /** The way to a bounce: told, or not, that it renders offline, the instrument is prepared anew and hears the
        transport stand at the start for two seconds before it runs.
    */
    void beginBounce (bool saysOffline)
    {
        plugin->setNonRealtime (saysOffline);
        plugin->prepareToPlay (rate, blockSize);
        standAtTheStart();
    }

    /** Live, the transport is sent back to the start, and stands there for a while. */
    void rewind() { standAtTheStart(); }

    /** The next block of a bounce, from the start of the timeline. */
    void playBlock (juce::AudioBuffer<float>& into, int start)
    {
        position = line.positionAt (start / rate);
        position.setTimeInSamples (start);
        process (&into, start, std::min (blockSize, into.getNumSamples() - start));
    }

    /** The transport stops, the host lets the instrument go and plays it live again for a while. */
    void endBounce()
    {
        position.setIsPlaying (false);
        process (nullptr, 0, blockSize);
        plugin->releaseResources();

        plugin->setNonRealtime (false);
        plugin->prepareToPlay (rate, blockSize);

        for (int block = 0; block < 4; ++block)
            process (nullptr, 0, blockSize);
    }

    juce::AudioBuffer<float> bounce (bool saysOffline)
    {
        beginBounce (saysOffline);
        auto audio = playToTheEnd();
        endBounce();
        return audio;
    }

    juce::AudioBuffer<float> playToTheEnd()
    {
        juce::AudioBuffer<float> audio (2, getLength());

        for (int start = 0; start < audio.getNumSamples(); start += blockSize)
            playBlock (audio, start);

        return audio;
    }

private:
    void standAtTheStart()
    {
        position = line.positionAt (0.0);
        position.setIsPlaying (false);
        position.setTimeInSamples (0);

        for (int block = 0; block < juce::roundToInt (2.0 * rate) / blockSize; ++block)
            process (nullptr, 0, blockSize);
    }

    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void process (juce::AudioBuffer<float>* into, int start, int numSamples)
    {
        juce::AudioBuffer<float> block (2, numSamples);
        juce::MidiBuffer midi;
        block.clear();

        for (const auto* event : events)
            if (const auto frame = juce::roundToInt (event->message.getTimeStamp() * rate) - start;
                into != nullptr && position.getIsPlaying() && frame >= 0 && frame < numSamples)
                midi.addEvent (event->message, frame);

        {
            const juce::ScopedLock lock (plugin->getCallbackLock());

            if (! plugin->isSuspended())
                plugin->processBlock (block, midi);
        }

        if (into != nullptr)
            for (int channel = 0; channel < 2; ++channel)
                into->copyFrom (channel, start, block, channel, 0, numSamples);
    }

    OfflineHost host;
    juce::AudioProcessor* plugin = &host.getPlugin();
    const Song line;
    juce::MidiMessageSequence events;
    PositionInfo position;
};

/** In dB, the loudest stretch of the difference against the RMS of the whole of `expected`. */
double loudestDifference (const juce::AudioBuffer<float>& expected, const juce::AudioBuffer<float>& actual)
{
    const auto stretch = juce::roundToInt (stretchSeconds * rate);
    auto signal = 0.0, loudest = 0.0;

    for (int channel = 0; channel < 2; ++channel)
        signal = std::max (signal, rmsOf (channelOf (expected, channel)));

    for (int start = 0; start < expected.getNumSamples(); start += stretch)
    {
        const auto length = std::min (stretch, expected.getNumSamples() - start);

        for (int channel = 0; channel < 2; ++channel)
        {
            auto sum = 0.0;
            for (int i = start; i < start + length; ++i)
                sum += juce::square (double (actual.getSample (channel, i)) - expected.getSample (channel, i));

            loudest = std::max (loudest, std::sqrt (sum / length));
        }
    }

    return juce::Decibels::gainToDecibels (loudest / std::max (signal, 1.0e-30), -300.0);
}

struct BounceTest : testing::TestWithParam<const char*>
{
    juce::File module { GetParam() };
    Installation installation;
};
} // namespace

// The VST3 host that bounces says that it renders offline; the VST 2.4 host does not. Both prepare the instrument for
// each bounce, and the first comes right after the instrument is added.
TEST_P (BounceTest, TheSameBounceTwiceSoundsTheSame)
{
    const auto saysOffline = module.getFileExtension() == ".vst3";

    for (const auto& song : { oddLine(), createDemoLine() })
    {
        Track track (module, song);
        const auto first = track.bounce (saysOffline);
        const auto second = track.bounce (saysOffline);

        EXPECT_GT (rmsOf (channelOf (first, 0)), 0.01);
        EXPECT_LT (loudestDifference (first, second), -90.0);
    }
}

// Played live from the top again, with no word of a bounce in between, the takes and the noises come as before.
TEST_P (BounceTest, PlayedFromTheTopAgainTheTakesComeAsBefore)
{
    Track track (module, oddLine());
    track.rewind();
    const auto first = track.playToTheEnd();
    track.rewind();
    const auto second = track.playToTheEnd();

    EXPECT_LT (loudestDifference (first, second), -90.0);
}

// Each plays a line of its own, block by block in turn, as a workstation plays its tracks; and then each alone, in an
// instance of its own. Instances share the alternation of takes of each recording, as they share the library, so each
// line keeps to keys of its own and none plays the noises that every key shares: all else that sounds must be each
// instance's own.
TEST_P (BounceTest, FourInstancesTogetherSoundAsEachAlone)
{
    constexpr int numInstances = 4, semitonesApart = 6;
    const auto trackFor = [this] (int instance)
    {
        auto track = std::make_unique<Track> (module, oddLine(), semitonesApart * instance, 0.07 * instance);
        track->silenceTheFrets();
        return track;
    };

    std::vector<std::unique_ptr<Track>> tracks;
    for (int instance = 0; instance < numInstances; ++instance)
        tracks.push_back (trackFor (instance));

    const auto length = tracks.back()->getLength();
    std::vector together (numInstances, juce::AudioBuffer<float> (2, length));

    for (auto& track : tracks)
        track->beginBounce (true);

    for (int start = 0; start < length; start += blockSize)
        for (size_t instance = 0; instance < tracks.size(); ++instance)
            tracks[instance]->playBlock (together[instance], start);

    tracks.clear();

    juce::AudioBuffer<float> mixTogether (2, length), mixAlone (2, length);
    mixTogether.clear();
    mixAlone.clear();

    for (int instance = 0; instance < numInstances; ++instance)
    {
        juce::AudioBuffer<float> alone (2, length);
        const auto track = trackFor (instance);
        track->beginBounce (true);

        for (int start = 0; start < length; start += blockSize)
            track->playBlock (alone, start);

        EXPECT_LT (loudestDifference (alone, together[static_cast<size_t> (instance)]), -90.0)
            << "instance " << instance;

        for (int channel = 0; channel < 2; ++channel)
        {
            mixTogether.addFrom (channel, 0, together[static_cast<size_t> (instance)], channel, 0, length);
            mixAlone.addFrom (channel, 0, alone, channel, 0, length);
        }
    }

    EXPECT_LT (loudestDifference (mixAlone, mixTogether), -90.0);
}

INSTANTIATE_TEST_SUITE_P (Formats,
                          BounceTest,
                          testing::Values (ZEVRIN_VST3_MODULE, ZEVRIN_VST_MODULE),
                          [] (const auto& test) { return test.index == 0 ? "Vst3" : "Vst"; });

} // namespace zevrin
