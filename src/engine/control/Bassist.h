#pragma once

#include "engine/control/SoundingNotes.h"

namespace zevrin
{

/** The state of the playing, shared by notes that come as keys and notes that come as a string and a fret. */
struct Bassist
{
    explicit Bassist (const ControlContext& controlContext)
        : context (controlContext),
          glides (makeStringClocks<QASlideSmoother> (context.engine))
    {
    }

    ~Bassist() { cancelGlides(); }

    QASlideSmoother& glideOn (int string) noexcept { return glides[static_cast<size_t> (string)]; }

    void cancelGlides()
    {
        for (auto& glide : glides)
            glide.cancel();
    }

    /** In legato slide mode, a move of more than two frets passes through every fret on the way. */
    bool wouldGlide (int frets) const noexcept
    {
        return technique.is (ArticulationMode::legatoSlide) && std::abs (frets) > 2;
    }

    void startGlide (const NotePart& from, int toFret, int speedVelocity, int key)
    {
        const auto capo = neck.getCapo();
        glideOn (from.playedString)
            .play ({ from.playedString, from.playedFret - capo, toFret - capo, from.velocity, speedVelocity, key });
    }

    const ControlContext context;
    Neck neck { context };
    LegatoChord chord;
    Technique technique { context, neck, chord };
    NoteNoises noises { context };
    SoundingNotes notes { context, neck, noises };
    std::array<QASlideSmoother, numStrings> glides;

    JUCE_DECLARE_NON_COPYABLE (Bassist)
};

} // namespace zevrin
