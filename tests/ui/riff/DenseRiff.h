#pragma once

#include "riff/model/RiffContext.h"

namespace zevrin
{

/** A two-bar funk line in E, moved to A and B in the turnaround: sixteenths with ghost notes, slides, a hammer-on,
    octaves and a harmonic, as a player would write them. Fills `bars` bars of 4/4 from tick 0.
*/
inline void writeGroove (RiffContext& context, int bars)
{
    struct Step
    {
        int sixteenth, string, fret, length;
        bool ghost = false;
        int legato = LegatoKind::none;
        int articulation = RiffArticulation::sustain;
    };

    static constexpr Step phrase[] {
        { 0, 1, 0, 3 },
        { 3, 1, 0, 1, true },
        { 4, 3, 2, 2 },
        { 6, 2, 2, 1, true },
        { 7, 2, 2, 1 },
        { 8, 1, 0, 2 },
        { 10, 2, 2, 2, false, LegatoKind::slide },
        { 12, 2, 5, 2 },
        { 14, 3, 2, 1, true },
        { 15, 3, 4, 1 },
        { 16, 1, 0, 2 },
        { 18, 4, 4, 1 },
        { 19, 4, 4, 1, true },
        { 20, 3, 2, 2 },
        { 22, 2, 2, 1, false, LegatoKind::hammerOnPullOff },
        { 23, 2, 4, 1 },
        { 24, 1, 7, 2, false, LegatoKind::slide },
        { 26, 1, 9, 2 },
        { 28, 2, 7, 1, true },
        { 29, 2, 7, 1 },
        { 30, 3, 12, 2, false, LegatoKind::none, RiffArticulation::naturalHarmonic },
    };
    static constexpr int progression[] { 0, 0, 5, 7 }; // E, E, A, B: frets above the open E

    auto& riff = context.getRiff();
    RiffNoteList notes;

    for (auto bar = 0; bar + 1 < bars + 1; bar += 2)
    {
        const auto shift = progression[(bar / 2) % 4];

        for (const auto& step : phrase)
        {
            if (step.sixteenth >= 16 * std::min (2, bars - bar))
                continue;

            const auto begin = bar * ticksPerWhole + step.sixteenth * ticksPerSixteenth;
            const auto fret = step.articulation == RiffArticulation::naturalHarmonic ? 12 : step.fret + shift;
            auto note = context.createToneNote (begin, step.ghost ? 38 : 70 + (step.sixteenth % 4 == 0 ? 30 : 0),
                                                step.string, std::min (fret, context.maxFret (step.string)));
            note->end = begin + step.length * ticksPerSixteenth - (step.legato == LegatoKind::none ? 10 : -20);
            note->muted = step.ghost && step.sixteenth % 8 == 3;
            note->legato = step.legato;
            note->articulation = step.ghost ? RiffArticulation::deadNote : step.articulation;
            notes.push_back (note);
        }

        if (bar % 4 == 2)
            notes.push_back (
                context.createFxNote (3, 90, { (bar + 1) * ticksPerWhole + 1440, (bar + 1) * ticksPerWhole + 1560 }));

        if (bar % 8 == 6)
            notes.push_back (
                context.createLegatoNote (0, 100, { (bar + 1) * ticksPerWhole + 1800, (bar + 2) * ticksPerWhole }));
    }

    const juce::ScopedLock scope (riff.getLock());
    riff.addNotes (notes);
    riff.updateAllStringLinks ({ 0, bars * ticksPerWhole });
}

/** Notes on every string at every step, overlapping: the worst a riff of `count` notes can ask of the canvas. */
inline void writeCrowd (RiffContext& context, int count)
{
    auto& riff = context.getRiff();
    RiffNoteList notes;

    for (auto index = 0; index < count; ++index)
    {
        const auto string = index % numRiffStrings, step = index / numRiffStrings;
        auto note = context.createToneNote (step * 60, 40 + index % 80, string, index % 12);
        note->end = note->begin + 90 + 30 * (index % 3);
        note->legato = index % 7 == 0 ? LegatoKind::slide : LegatoKind::none;
        notes.push_back (note);
    }

    const juce::ScopedLock scope (riff.getLock());
    riff.addNotes (notes);
    riff.updateAllStringLinks ({ 0, context.getLength() });
}

} // namespace zevrin
