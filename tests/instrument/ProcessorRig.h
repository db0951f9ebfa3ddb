/*
 * Stands in for a host around one real Zvr2AudioProcessor. Messages sent to the rig wait in a
 * buffer until the next render, which cuts the time into blocks, hands each block its share of the
 * events and gathers audio and MIDI into a Take. The rig is also the processor's play head: the
 * transport it reports moves on with each block while it is playing. Notes and parameter changes
 * carry over from one render to the next, but unused messages do not.
 */
#pragma once

#include "instrument/Zvr2AudioProcessor.h"
#include "support/TestLibraries.h"

namespace zevrin
{

/** A small host: plays one real processor block by block, with a transport, and keeps what comes out. */
class ProcessorRig : private juce::AudioPlayHead
{
public:
    struct Options
    {
        double sampleRate = 44100.0;
        int blockSize = 512;
        bool isDry = true;     // amp and effects off
        bool isOffline = true; // a voice waits for the disk, so that renders repeat
    };

    /** What came out during one call of render(); MIDI positions count from its start. */
    struct Take
    {
        Samples left() const { return channelOf (audio, 0); }
        Samples right() const { return channelOf (audio, 1); }

        /** The left channel between two times. */
        Samples between (double startSeconds, double endSeconds) const
        {
            // Both ends are cut down to whole samples before the length is taken, so windows that
            // share a time meet without gap or overlap. At 44100, 0.1 to 0.4 s is samples 4410 to
            // 17639. The end must not pass the end of the take.
            const auto start = static_cast<size_t> (startSeconds * sampleRate);
            return left().subspan (start, static_cast<size_t> (endSeconds * sampleRate) - start);
        }

        juce::AudioBuffer<float> audio;
        juce::MidiBuffer midi;
        double sampleRate;
    };

    // A separate constructor, because the default values inside Options cannot be used for a
    // default argument until the enclosing class is complete.
    ProcessorRig() : ProcessorRig (Options {}) {}

    explicit ProcessorRig (const Options& rigOptions, EditorFactory editorFactory = {})
        : options (rigOptions),
          processor (std::move (editorFactory))
    {
        if (options.isDry)
            for (const auto index : { Param::ampEnabled, Param::fxRunning })
                set (index, Param::off);

        // The tempo must be set before locate(), which divides by it, and locate() before the
        // first block, which reads the position in samples.
        transport.setBpm (120.0);
        transport.setTimeSignature (TimeSignature {});
        locate (0.0);

        processor.setPlayHead (this);
        processor.setNonRealtime (options.isOffline);
        processor.prepareToPlay (options.sampleRate, options.blockSize);
        // Waits for the recordings, so that a note sent straight after construction finds them
        // loaded.
        processor.getLoader().waitUntilLoaded();
    }

    void set (int index, float value) { processor.setParameterValue (index, value, true); }
    float get (int index) { return processor.getParameterList().getParameterValue (index); }

    /** Schedules a message so many samples into the next render(). */
    void send (const juce::MidiMessage& message, int atSample = 0) { input.addEvent (message, atSample); }

    void keyDown (int key, int velocity = 100, int atSample = 0)
    {
        // The cast picks the overload taking 0 to 127, not the one taking a float from 0 to 1.
        // Velocity 0 would count as a note-off.
        send (juce::MidiMessage::noteOn (1, key, static_cast<juce::uint8> (velocity)), atSample);
    }

    void keyUp (int key, int atSample = 0) { send (juce::MidiMessage::noteOff (1, key), atSample); }

    // At 44100 and 120 beats a minute a quarter lasts 22050 samples, so locate (4.0) gives sample
    // 88200.
    void locate (double quarterNotes)
    {
        transport.setPpqPosition (quarterNotes);
        transport.setTimeInSamples (std::llround (quarterNotes * getSamplesPerQuarter()));
    }

    Take render (double seconds) { return renderSamples (juce::roundToInt (seconds * options.sampleRate)); }

    Take renderSamples (int numSamples)
    {
        Take take { juce::AudioBuffer<float> (2, numSamples), {}, options.sampleRate };
        take.audio.clear();

        // The last block may be shorter: 4410 samples in blocks of 512 make eight full blocks and
        // one of 314.
        for (int start = 0; start < numSamples; start += options.blockSize)
        {
            const auto length = std::min (options.blockSize, numSamples - start);
            // Refers to the take's own memory, so the processor writes its output straight into
            // the result.
            juce::AudioBuffer<float> block (take.audio.getArrayOfWritePointers(), 2, start, length);
            juce::MidiBuffer midi;

            // Events are shifted to count from the start of the block, and shifted back below when
            // the output is collected. An event at sample 1000 reaches the second block of 512 as
            // 488.
            midi.addEvents (input, start, length, -start);
            processBlock (block, midi);
            take.midi.addEvents (midi, 0, -1, start);
        }

        // Events scheduled at or past the end of this render are dropped, not kept for the next
        // one.
        input.clear();
        return take;
    }

    /** One block in the caller's own buffers. The rig itself allocates nothing here. */
    void processBlock (juce::AudioBuffer<float>& block, juce::MidiBuffer& midi)
    {
        processor.processBlock (block, midi);

        // A stopped transport stays where it is, however much is rendered.
        if (transport.getIsPlaying())
        {
            transport.setTimeInSamples (*transport.getTimeInSamples() + block.getNumSamples());
            // Quarter notes are worked out anew from the sample count, so rounding errors do not
            // add up from block to block.
            transport.setPpqPosition (static_cast<double> (*transport.getTimeInSamples()) / getSamplesPerQuarter());
        }
    }

    /** The state as the host would get it. */
    std::unique_ptr<juce::XmlElement> saveState()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return juce::AudioProcessor::getXmlFromBinary (block.getData(), static_cast<int> (block.getSize()));
    }

    void restoreState (const juce::XmlElement& state)
    {
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (state, block);
        processor.setStateInformation (block.getData(), static_cast<int> (block.getSize()));
    }

    // The text must be well-formed XML, because the parsed result is used without a check for
    // null.
    void restoreState (const juce::String& text) { restoreState (*juce::parseXML (text)); }

    // Declared in this order so that the options exist before the constructor uses them, and the
    // transport outlives the processor that asks for it.
    const Options options;
    PositionInfo transport;
    Zvr2AudioProcessor processor;

private:
    juce::Optional<PositionInfo> getPosition() const override { return transport; }
    double getSamplesPerQuarter() const { return options.sampleRate * 60.0 / *transport.getBpm(); }

    // Messages for the next render. Those at the same sample keep the order in which they were
    // sent.
    juce::MidiBuffer input;
};

} // namespace zevrin
