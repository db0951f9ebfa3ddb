/*
 * Holds a one-bar riff as XML together with the MIDI messages expected from playing it, so that
 * tests can compare what an engine sends with a fixed list. The two must be changed together,
 * since the messages are written out by hand.
 */
#pragma once

#include <array>
#include <vector>

namespace zevrin
{

/** One bar: two sustained notes on the lowest string, a muted one and a slapped one. */
inline constexpr const char* fourNoteRiff = R"(
<Riff Category="Rock" Measures="1" Time-Signature="4/4" Quantize="1/16" Tempo="120" numStr="5" Inst="ZVR" Ver="2.1"
      Key="E" Path="" Name="Four" Ext=".ruvex">
  <String ID="4">
    <Note Velocity="100" Off-Velocity="64" Begin="0" End="480" Articulation="Sus" Fret="0" Legato="No Legato"/>
    <Note Velocity="100" Off-Velocity="64" Begin="480" End="960" Articulation="Sus" Fret="3" Legato="No Legato"/>
  </String>
  <String ID="3">
    <Note Velocity="90" Off-Velocity="64" Begin="960" End="1440" Articulation="PM" Fret="0" Legato="No Legato"/>
  </String>
  <String ID="2">
    <Note Velocity="110" Off-Velocity="64" Begin="1440" End="1800" Articulation="Slap" Fret="2" Legato="No Legato"/>
  </String>
</Riff>)";

using TickMessage = std::array<int, 4>; // tick, status, data 1, data 2

/** All that it sends, in no order. */
inline std::vector<TickMessage> getFourNoteMessages()
{
    std::vector<TickMessage> messages { { 0, 0xe0, 0x00, 0x40 }, { 0, 0xb0, 1, 0 } };

    // These keys sound for 30 ticks at velocity 30, just ahead of the notes: 26 at 958 and 101 at
    // 959 precede the note at 960.
    for (const auto& [key, tick] :
         { std::pair { 24, 0 }, { 100, 1 }, { 100, 479 }, { 26, 958 }, { 101, 959 }, { 31, 1438 }, { 102, 1439 } })
        messages.insert (messages.end(), { { tick, 0x90, key, 30 }, { tick + 30, 0x80, key, 30 } });

    // Here the four numbers are key, velocity, on and off, not a message. Notes stop two ticks
    // before their written end, as 480 becomes 478.
    for (const auto& [key, velocity, on, off] :
         { TickMessage { 40, 100, 2, 478 }, { 43, 100, 480, 958 }, { 45, 90, 960, 1438 }, { 52, 110, 1440, 1798 } })
        messages.insert (messages.end(), { { on, 0x90, key, velocity }, { off, 0x80, key, 64 } });

    return messages;
}

} // namespace zevrin
