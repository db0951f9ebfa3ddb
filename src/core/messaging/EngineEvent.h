#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zevrin
{

/** One MIDI message on its way into the engine. */
struct EngineEvent
{
    static constexpr std::uint8_t noteOff = 0x80, noteOn = 0x90, controller = 0xb0, channelPressure = 0xd0,
                                  pitchBend = 0xe0;

    /** Messages of two or three bytes only: system exclusive and real-time messages never reach the engine. */
    static constexpr std::optional<EngineEvent>
    fromMidi (std::span<const std::uint8_t> bytes, int samplePosition, bool generated = false) noexcept
    {
        if (bytes.size() != 2 && bytes.size() != 3)
            return std::nullopt;

        return EngineEvent { .status = static_cast<std::uint8_t> (bytes[0] & 0xf0),
                             .channel = static_cast<std::uint8_t> (bytes[0] & 0x0f),
                             .data1 = static_cast<std::uint8_t> (bytes[1] & 0x7f),
                             .data2 = static_cast<std::uint8_t> (bytes.size() == 3 ? bytes[2] & 0x7f : 0),
                             .samplePosition = samplePosition,
                             .generated = generated };
    }

    static constexpr EngineEvent make (std::uint8_t status, int data1, int data2) noexcept
    {
        return { .status = status,
                 .data1 = static_cast<std::uint8_t> (data1),
                 .data2 = static_cast<std::uint8_t> (data2) };
    }

    std::uint8_t status = 0;  // without the channel
    std::uint8_t channel = 0; // 0..15
    std::uint8_t data1 = 0, data2 = 0;
    int samplePosition = 0;
    bool generated = false; // by the riff sequencer
};

} // namespace zevrin
