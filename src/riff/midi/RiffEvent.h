#pragma once

#include "core/messaging/EngineEvent.h"

#include <array>
#include <vector>

namespace zevrin
{

/** One MIDI message of a riff, on channel 1. */
struct RiffEvent
{
    static constexpr RiffEvent make (int tick, std::uint8_t status, int data1, int data2) noexcept
    {
        return { tick, { status, static_cast<std::uint8_t> (data1 & 0x7f), static_cast<std::uint8_t> (data2 & 0x7f) } };
    }

    static constexpr RiffEvent noteOn (int tick, int key, int velocity) noexcept
    {
        auto event = make (tick, EngineEvent::noteOn, key, velocity);
        event.noteOnTick = tick;
        return event;
    }

    /** The note-off that ends this note-on. */
    constexpr RiffEvent endingAt (int endTick, int offVelocity) const noexcept
    {
        auto event = make (endTick, EngineEvent::noteOff, getKey(), offVelocity);
        event.string = string;
        event.noteOnTick = tick;
        return event;
    }

    constexpr bool isNote() const noexcept
    {
        return bytes[0] == EngineEvent::noteOn || bytes[0] == EngineEvent::noteOff;
    }
    constexpr bool isNoteOff() const noexcept
    {
        return isNote() && (bytes[0] == EngineEvent::noteOff || bytes[2] == 0);
    }
    constexpr int getKey() const noexcept { return bytes[1]; }
    bool operator== (const RiffEvent&) const = default;

    int tick = 0;
    std::array<std::uint8_t, 3> bytes {};
    std::int8_t string = -1; // on a tone note's own two events
    int noteOnTick = 0;      // of the note that the event belongs to
};

/** In the order of their ticks. */
using RiffEventList = std::vector<RiffEvent>;

} // namespace zevrin
