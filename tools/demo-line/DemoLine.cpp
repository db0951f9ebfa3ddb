/*
 * Builds a MIDI file in memory from a fixed table of notes. Each entry's bar and step become a
 * tick, and a short keyswitch goes in ahead of a note whose style differs from the one before it.
 * Tempo, keyswitches and notes share one track and one channel. The table must stay in order of
 * start, because the current style is carried from entry to entry.
 */
#include "demo-line/DemoLine.h"

namespace zevrin
{
namespace
{
// A step is 960 / 4 = 240 ticks, and a bar 16 * 240 = 3840.
constexpr int beatsPerMinute = 98, ticksPerQuarter = 960, ticksPerStep = ticksPerQuarter / 4, stepsPerBar = 16;

/** The keyswitches. */
enum Style
{
    // The values are the MIDI keys themselves, sent as they stand.
    finger = 24,
    ring = 25, // natural harmonic
    mute = 26,
    slideIn = 27,
    slide = 28,
    thumb = 31,
    pop = 33
};

// Written pitches, an octave above their sound.
constexpr int E2 = 40, Fs2 = 42, G2 = 43, A2 = 45, Bb2 = 46, B2 = 47, C3 = 48, D3 = 50, Ds3 = 51, E3 = 52, G3 = 55,
              A3 = 57, B3 = 59, D4 = 62, E4 = 64;

/** Muted, slapped or popped at this velocity, a note is dead. */
constexpr int ghost = 58;

/** A note that lasts into the next on its string makes that one a hammer-on, a pull-off or a slide. */
struct Note
{
    int bar, step; // from 1 and from 0, in sixteenths
    // The length decides whether notes join. In bar 1 the D3 at step 6 lasts 1.2 steps, to 7.2,
    // and so overlaps the E3 at step 7; with 1.0 or less it would not.
    double steps;
    int key, velocity;
    Style style;
};

// clang-format off
constexpr Note notes[] {
    { 1,  0, 2.7, E2, 112, finger }, { 1,  3, 0.6, E2, ghost, mute }, { 1,  4, 1.0, E2,  92, finger },
    { 1,  6, 1.2, D3, 100, finger }, { 1,  7, 2.4, E3,  98, finger }, { 1, 10, 1.5, B2,  96, finger },
    { 1, 12, 1.7, A2, 100, finger }, { 1, 14, 1.7, G2, 104, finger },

    { 2,  0, 2.7, A2, 110, finger }, { 2,  3, 0.6, A2, ghost, mute }, { 2,  4, 1.0, A2,  90, finger },
    { 2,  6, 1.2, G3, 100, finger }, { 2,  7, 2.4, A3,  98, finger }, { 2, 10, 1.6, G3,  62, finger },
    { 2, 12, 1.2, E3, 102, finger }, { 2, 13, 0.8, D3,  96, finger }, { 2, 14, 1.6, B2,  98, finger },

    { 3,  0, 2.7, C3, 110, finger }, { 3,  3, 0.7, C3,  84, finger }, { 3,  4, 1.6, G3,  98, finger },
    { 3,  6, 1.6, C3,  94, finger }, { 3,  8, 2.7, B2, 108, slideIn }, { 3, 11, 0.7, B2, 84, finger },
    { 3, 12, 2.2, A3, 104, slide },  { 3, 14, 1.7, B3, 100, slide },

    { 4,  0, 5.5, E3, 114, slideIn }, { 4, 6, 1.6, D3,  96, finger }, { 4,  8, 1.6, B2, 100, finger },
    { 4, 10, 0.8, Bb2, 92, finger }, { 4, 11, 0.8, A2,  96, finger }, { 4, 12, 1.7, G2, 106, finger },
    { 4, 14, 1.7, Fs2, 100, finger },

    { 5,  0, 1.7, E2, 118, mute },   { 5,  2, 1.7, E2,  94, mute },   { 5,  4, 1.7, E2, 106, mute },
    { 5,  6, 1.7, G2, 116, mute },   { 5,  8, 1.7, E2,  98, mute },   { 5, 10, 1.7, E2, 104, mute },
    { 5, 12, 1.7, A2, 116, mute },   { 5, 14, 1.7, B2, 106, mute },

    { 6,  0, 1.7, C3, 118, mute },   { 6,  2, 1.7, C3,  94, mute },   { 6,  4, 1.7, G2, 106, mute },
    { 6,  6, 1.7, C3, 100, mute },   { 6,  8, 1.7, D3, 118, mute },   { 6, 10, 1.7, D3,  96, mute },
    { 6, 12, 1.7, A2, 108, mute },   { 6, 14, 1.7, Ds3, 114, mute },

    { 7,  0, 1.8, E2, 120, thumb },  { 7,  2, 0.7, E3, 112, pop },    { 7,  3, 0.6, E2, ghost, thumb },
    { 7,  4, 0.6, E2, ghost, thumb }, { 7, 5, 0.6, D3, ghost, pop },  { 7,  6, 1.6, G2, 112, thumb },
    { 7,  8, 0.8, G3, 114, pop },    { 7,  9, 0.6, A2, ghost, thumb }, { 7, 10, 1.6, A2, 112, thumb },
    { 7, 12, 1.2, G3, 116, pop },    { 7, 13, 1.4, A3, 108, pop },    { 7, 15, 0.6, A2, ghost, thumb },

    { 8,  0, 1.6, C3, 118, thumb },  { 8,  2, 0.7, G3, 110, pop },    { 8,  3, 0.6, C3, ghost, thumb },
    { 8,  4, 1.6, D3, 116, thumb },  { 8,  6, 0.8, D4, 116, pop },    { 8,  7, 0.6, D3, ghost, thumb },
    { 8,  8, 0.8, B2, 114, thumb },  { 8,  9, 0.8, B3, 114, pop },    { 8, 10, 0.8, A2, 110, thumb },
    { 8, 11, 0.8, A3, 112, pop },    { 8, 12, 1.7, G2, 116, thumb },  { 8, 14, 1.7, Fs2, 110, thumb },

    { 9,  0, 16., E2, 127, finger }, { 9,  4, 12., G3,  92, ring },   { 9,  6, 10., E4,  88, ring }
};
// clang-format on

void addKey (juce::MidiMessageSequence& track, int key, int velocity, double tick, double ticks)
{
    // The cast picks the overload that takes a velocity from 0 to 127, not the one that takes a
    // fraction.
    track.addEvent (juce::MidiMessage::noteOn (1, key, (juce::uint8) velocity), tick);
    // A length such as 2.7 * 240 can miss 648 by a hair in floating point, so the end is rounded
    // to a whole tick.
    track.addEvent (juce::MidiMessage::noteOff (1, key, (juce::uint8) 64), std::round (tick + ticks));
}
} // namespace

juce::MidiFile createDemoLine()
{
    juce::MidiMessageSequence track;
    // Microseconds per quarter note, in whole numbers: 60,000,000 / 98 gives 612,244.
    track.addEvent (juce::MidiMessage::tempoMetaEvent (60'000'000 / beatsPerMinute));

    // A keyswitch is let go before its note, because two that are held together select a mixed style.
    constexpr int keyswitchLead = 8, keyswitchTicks = 4, keyswitchVelocity = 100;

    // The style starts as finger, so the first note gets no keyswitch; at tick 0 one would fall at
    // -8. A player must therefore begin in that style.
    for (auto style = finger; const auto& note : notes)
    {
        // Bar 2, step 4 gives (16 + 4) * 240 = 4800.
        const auto tick = ((note.bar - 1) * stepsPerBar + note.step) * ticksPerStep;

        // The exchange stores the new style and compares the old one, so a run of one style gets a
        // single keyswitch. For the mute at tick 720 it sounds from 712 to 716.
        if (std::exchange (style, note.style) != note.style)
            addKey (track, style, keyswitchVelocity, tick - keyswitchLead, keyswitchTicks);

        addKey (track, note.key, note.velocity, tick, note.steps * ticksPerStep);
    }

    juce::MidiFile file;
    // Must be the resolution that the ticks above were worked out with, or the line would play at
    // another speed.
    file.setTicksPerQuarterNote (ticksPerQuarter);
    file.addTrack (track);
    return file;
}
} // namespace zevrin
