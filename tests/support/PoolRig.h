#pragma once

#include "engine/voices/QAAudioModule.h"
#include "engine/voices/QAVoice.h"

namespace zevrin
{

/** A voice pool without an engine around it, rendering offline at 44100 Hz. The test supplies the configurator. */
struct PoolRig
{
    struct Output
    {
        bool operator== (const Output&) const = default;

        std::vector<float> left, right;
    };

    PoolRig() { context.renderingOffline = true; }

    void send (NoteCommand::Type type, const NotePart& note = {})
    {
        const juce::ScopedLock scope (lock);
        pool.handleNoteCommand ({ type, note });
    }

    void start (const NotePart& note) { send (NoteCommand::Type::noteOn, note); }

    Output render (size_t numSamples, size_t blockSize = 512)
    {
        Output output { std::vector<float> (numSamples), std::vector<float> (numSamples) };

        for (size_t done = 0; done < numSamples; done += blockSize)
        {
            const juce::ScopedLock scope (lock);
            const auto length = std::min (blockSize, numSamples - done);
            pool.render ({ &output.left[done], length }, { &output.right[done], length });
        }

        return output;
    }

    /** The pitches of the active voices, in their order. */
    std::vector<int> getPitches() const
    {
        std::vector<int> pitches;

        for (const auto* voice : pool.getActiveVoices())
            pitches.push_back (voice->getNote().pitch);

        return pitches;
    }

    juce::CriticalSection lock;
    VoiceContext context;
    QAAudioModule pool { context, lock };
};

} // namespace zevrin
