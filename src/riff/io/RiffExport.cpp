/*
 * Writes a riff as a one-track MIDI file or as a WAV file. Both routes start from the events that
 * GeneratedRiff derives from the riff, and both hand writeFileSafely() a lambda that fills the
 * stream and returns false on failure. The MIDI route keeps times in ticks and adds tempo, meter
 * and chord markers. The audio route converts ticks to sample frames and feeds the events to the
 * processor's offline renderer block by block, then goes on without events while the sound fades.
 */
#include "riff/io/RiffExport.h"

#include "core/app/InterfaceSettings.h"
#include "core/app/SafeFiles.h"
#include "core/host/QAPluginExtAPI.h"
#include "riff/midi/GeneratedRiff.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace zevrin
{
namespace
{

// The time stamp is the tick, with an event before the riff's start moved to 0. collectMessages()
// sorts by it, while renderInBlocks() passes a frame offset of its own.
juce::MidiMessage toMessage (const RiffEvent& event)
{
    return { event.bytes.data(), static_cast<int> (event.bytes.size()),
             static_cast<double> (std::max (event.tick, 0)) };
}

juce::MidiMessage makeTempoEvent (float bpm, TimeSignature meter)
{
    // The tempo counts the meter's own beats.
    constexpr double longest = 0xffffff;
    // A quarter note holds denominator / 4 beats, so 4/4 at 120 gives 500,000 microseconds.
    const auto microsecondsPerQuarter = 60.0e6 * meter.denominator / (4.0 * bpm);
    // A MIDI tempo event has three bytes for this number. The clamp comes before the cast, so that
    // even the infinity from a tempo of 0 ends as the longest value and not in an undefined
    // conversion.
    return juce::MidiMessage::tempoMetaEvent (static_cast<int> (std::clamp (microsecondsPerQuarter, 1.0, longest)));
}

/** The riff's events and chord markers. On one tick controllers come first, then markers, then notes. */
std::vector<juce::MidiMessage>
collectMessages (const RiffData& riff, const GeneratedRiff& generated, const InterfaceSettings& settings)
{
    constexpr int markerType = 6;
    const auto events = generated.collectAllEvents();
    std::vector<juce::MidiMessage> messages;

    // The passes run in the order wanted within a tick, which the sort at the end preserves.
    for (const auto& event : events)
        if (! event.isNote())
            messages.push_back (toMessage (event));

    for (const auto& block : riff.getChordBlocks())
        messages.push_back (juce::MidiMessage::textMetaEvent (markerType, block->chord.getName())
                                .withTimeStamp (std::max (block->begin, 0)));

    for (const auto& event : events)
    {
        // String-select keys are notes too, so outside keyswitch mode they would reach the file as
        // notes to be played.
        if (! event.isNote()
            || (isStringSelectKey (event.getKey()) && settings.riffExportMode != StringAssignmentMode::keyswitch))
            continue;

        auto& message = messages.emplace_back (toMessage (event));

        // The settings count channels from 0 and setChannel() from 1, so a stored 3 becomes
        // channel 4. A stored value outside 0 to 15, or a string below 1, leaves the event on the
        // channel in its own bytes.
        if (settings.riffExportMode == StringAssignmentMode::channel && event.string >= 1)
            if (const int channel = settings.stringChannels[static_cast<size_t> (event.string - 1)];
                juce::isPositiveAndBelow (channel, 16))
                message.setChannel (channel + 1);
    }

    // Must be stable: a plain sort could put a note ahead of a controller on the same tick.
    std::ranges::stable_sort (messages, {}, &juce::MidiMessage::getTimeStamp);
    return messages;
}

juce::MidiMessageSequence buildTrack (const RiffContext& context, const InterfaceSettings& settings)
{
    constexpr int modulationWheel = 1, holdPedal = 64;
    const auto generated = GeneratedRiff::from (context.getRiff());
    const auto meter = context.getTimeSignature();

    juce::MidiMessageSequence track;
    track.addEvent (makeTempoEvent (context.getTempo(), meter));
    track.addEvent (juce::MidiMessage::timeSignatureMetaEvent (meter.numerator, meter.denominator));

    // These go in before the riff's own events. addEvent() files an event behind others of the
    // same time, so a controller that the riff has at tick 0 comes later and wins.
    if (generated.toneNotes->events.empty())
    {
        track.addEvent (juce::MidiMessage::pitchWheel (1, BendController::centre));
        track.addEvent (juce::MidiMessage::controllerEvent (1, modulationWheel, 0));
    }

    for (const auto& message : collectMessages (context.getRiff(), generated, settings))
        track.addEvent (message);

    // Makes the clip as long as the riff, so that it loops in the host.
    if (const auto length = context.getLength(); track.getEndTime() < length)
        track.addEvent (juce::MidiMessage::controllerEvent (1, holdPedal, 0), length - 1);

    return track;
}

/** After its last bar line a riff's sound rings on, as its last notes fade and the effects' echoes die, until it stays
    below about -80 dB over a block, and for no longer than ten seconds.
*/
constexpr float tailThreshold = 1.0e-4f;
constexpr double longestTailSeconds = 10.0;

// Renders riffFrames frames, then at most longestTail more, and writes each block before it
// renders the next. Returns false as soon as the writer refuses a block.
bool renderInBlocks (juce::AudioFormatWriter& writer,
                     const RiffContext& context,
                     QAPluginExtAPI& processor,
                     double samplesPerTick,
                     juce::int64 riffFrames,
                     juce::int64 longestTail)
{
    constexpr int blockSize = 2048;
    const auto events = GeneratedRiff::from (context.getRiff()).collectAllEvents();
    const auto end = std::ranges::lower_bound (events, context.getLength(), {}, &RiffEvent::tick);
    const auto frameOf = [=] (const RiffEvent& event)
    { return static_cast<juce::int64> (std::max (event.tick, 0) * samplesPerTick); };
    const auto lastFrame = riffFrames + longestTail;

    juce::AudioBuffer<float> audio;
    juce::MidiBuffer midi;
    auto next = events.begin();

    // The loudest sample of the last block and of the one before it: the riff's own last block may be short.
    auto lastPeak = 0.0f, previousPeak = 0.0f;
    auto lastSize = 0;

    for (juce::int64 start = 0; start < lastFrame;)
    {
        // First tested exactly at the riff's end, so a riff that ends in silence gets no tail. A
        // riff of 5,000 frames ends with a block of 904, too short to judge by, so the full block
        // before it counts as well.
        if (start >= riffFrames
            && (lastSize >= blockSize ? lastPeak : std::max (lastPeak, previousPeak)) < tailThreshold)
            break;

        // No block crosses the riff's end; the silence test depends on that.
        const auto blockEnd = start < riffFrames ? riffFrames : lastFrame;
        const auto numSamples = static_cast<int> (std::min<juce::int64> (blockSize, blockEnd - start));
        // Reuses the memory for a shorter block. The old samples stay in it, hence the clear.
        audio.setSize (writer.getNumChannels(), numSamples, false, false, true);
        audio.clear();
        midi.clear();

        // The iterator carries on from block to block, so an event is sent once. With start at
        // 2048, an event at frame 2100 gets offset 52.
        for (; next != end && frameOf (*next) < start + numSamples; ++next)
            midi.addEvent (toMessage (*next), static_cast<int> (frameOf (*next) - start));

        processor.renderOffline (audio, midi);
        // Measured before any fade-out, which would hide how loud the block was.
        previousPeak = std::exchange (lastPeak, audio.getMagnitude (0, numSamples));
        lastSize = numSamples;
        start += numSamples;

        // A sound that will not die away, such as a long echo, fades out rather than stop with a click.
        if (start == lastFrame && lastPeak >= tailThreshold)
            audio.applyGainRamp (0, numSamples, 1.0f, 0.0f);

        if (! writer.writeFromAudioSampleBuffer (audio, 0, numSamples))
            return false;
    }

    return true;
}

/** Lends a stream to an audio writer, which insists on owning the one that it is given. */
class BorrowedStream final : public juce::OutputStream
{
public:
    explicit BorrowedStream (juce::OutputStream& lender) : stream (lender) {}

    void flush() override { stream.flush(); }
    // The WAV writer returns to its header to fill in the sizes, so positions must be those of the
    // lender.
    bool setPosition (juce::int64 position) override { return stream.setPosition (position); }
    juce::int64 getPosition() override { return stream.getPosition(); }
    bool write (const void* data, size_t size) override { return stream.write (data, size); }

private:
    juce::OutputStream& stream;
};

} // namespace

bool writeRiffMidiFile (const juce::File& file, const RiffContext& context, const InterfaceSettings& settings)
{
    juce::MidiFile midiFile;
    // The track's time stamps are riff ticks, so the file has to use the same resolution.
    midiFile.setTicksPerQuarterNote (ticksPerQuarter);
    midiFile.addTrack (buildTrack (context, settings));

    return writeFileSafely (file, [&] (juce::OutputStream& stream) { return midiFile.writeTo (stream); });
}

bool writeRiffAudioFile (const juce::File& file, const RiffContext& context, QAPluginExtAPI& processor)
{
    constexpr int numChannels = 2, bitDepth = 24;
    constexpr juce::int64 maxFrames = 0xffffffffLL / (numChannels * bitDepth / 8); // what a WAV file can hold

    const auto rate = processor.getHostSampleRate();
    const auto samplesPerTick = rate * 60.0 / (static_cast<double> (context.getTempo()) * ticksPerQuarter);
    // The tiny addition stops a product just below a whole number from losing a frame in the cast.
    const auto numFrames = static_cast<juce::int64> (context.getLength() * samplesPerTick + 1.0e-6) + 1;
    // Negative if the riff alone is too long, but the test below then returns before it is used.
    const auto longestTail = std::min (static_cast<juce::int64> (rate * longestTailSeconds), maxFrames - numFrames);

    return numFrames <= maxFrames
           && writeFileSafely (
               file,
               [&] (juce::OutputStream& stream)
               {
                   auto borrowed = std::make_unique<BorrowedStream> (stream);
                   // Declared after the borrowed stream and destroyed as the lambda returns, which
                   // completes the WAV header while the real stream is still open.
                   const std::unique_ptr<juce::AudioFormatWriter> writer (
                       juce::WavAudioFormat().createWriterFor (borrowed.get(), rate, numChannels, bitDepth, {}, 0));

                   if (writer == nullptr)
                       return false;

                   // The writer owns the wrapper once it exists. Had its creation failed, the
                   // unique_ptr would still delete it.
                   std::ignore = borrowed.release();
                   return renderInBlocks (*writer, context, processor, samplesPerTick, numFrames, longestTail);
               });
}

} // namespace zevrin
