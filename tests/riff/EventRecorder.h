#pragma once

#include "engine/QAInstrument.h"
#include "engine/control/QAControlModule.h"
#include "riff/FourNoteRiff.h"

#include <gtest/gtest.h>

namespace zevrin
{

/** Stands in front of an engine's control module while it lives, and records every event without allocating. */
class EventRecorder : private QAControlModule
{
public:
    struct HeardEvent : EngineEvent
    {
        std::int64_t sample = 0; // the engine's sample counter
    };

    EventRecorder (QAInstrument& engine, QAControlModule& control) : source (engine), target (control)
    {
        heard.reserve (1 << 16);
        source.setControlModule (this);
    }

    ~EventRecorder() override { source.setControlModule (&target); }

    /** When each note-on of a key was heard. */
    std::vector<std::int64_t> findNoteOns (int key) const
    {
        std::vector<std::int64_t> samples;

        for (const auto& event : heard)
            if (event.status == EngineEvent::noteOn && event.data1 == key)
                samples.push_back (event.sample);

        return samples;
    }

    /** What was heard from a sample on. Each event must lie within `tolerance` samples of its tick. */
    std::vector<TickMessage> takeMessages (std::int64_t origin, double samplesPerTick = 50.0, double tolerance = 1.0)
    {
        std::vector<TickMessage> messages;

        for (const auto& event : heard)
        {
            const auto sample = static_cast<double> (event.sample - origin);
            const auto tick = juce::roundToInt (sample / samplesPerTick);
            EXPECT_NEAR (sample, tick * samplesPerTick, tolerance);
            messages.push_back ({ tick, event.status, event.data1, event.data2 });
        }

        heard.clear();
        return messages;
    }

    std::vector<int> takePressedKeys()
    {
        std::vector<int> keys;

        for (const auto& event : heard)
            if (event.status == EngineEvent::noteOn)
                keys.push_back (event.data1);

        heard.clear();
        return keys;
    }

    std::vector<HeardEvent> heard;

private:
    NoteCommand processEvent (const EngineEvent& event) override
    {
        if (heard.size() < heard.capacity())
            heard.push_back ({ event, source.getSampleCounter() });

        return target.processEvent (event);
    }

    void processNoteCommand (NoteCommand& command) override { target.processNoteCommand (command); }
    void advanceBlock() override { target.advanceBlock(); }
    void postUiCommand (UiCommand command) override { target.postUiCommand (command); }

    QAInstrument& source;
    QAControlModule& target;
};

} // namespace zevrin
