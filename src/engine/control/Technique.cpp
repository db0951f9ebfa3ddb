/*
 * Keeps the current mode and derives a note's sample group from it, together with the velocity,
 * the string and the fret. setMode() can begin a passage, for which beginPassage() stores the mode
 * to return to, and restoreBaseMode() goes back to it. While gatheringChord is set, a legato
 * passage does not end; finishGatheringSoon() starts the clock that ends the gathering.
 */
#include "engine/control/Technique.h"

#include "engine/Articulation.h"

namespace zevrin
{

namespace
{
/** A slide comes from two frets below its note. */
constexpr int lowestSlideFret = 2;
} // namespace

Technique::Technique (const ControlContext& controlContext, Neck& playedNeck, LegatoChord& legatoChord)
    : context (controlContext),
      neck (playedNeck),
      chord (legatoChord)
{
}

Technique::~Technique()
{
    // The engine may still hold this clock, which refers to gatheringChord in this object.
    context.engine.removeClock (gatheringEnd);
}

bool Technique::isLegato() const noexcept
{
    return is (ArticulationMode::legatoSlide) || is (ArticulationMode::hammerOnPullOff);
}

void Technique::setMode (ArticulationMode newMode)
{
    switch (newMode)
    {
        case ArticulationMode::naturalHarmonic: neck.setForcedString (Neck::noString); break;

        case ArticulationMode::slideInOut:
            if (neck.getHandPosition() < lowestSlideFret)
                neck.setHandPosition (lowestSlideFret);
            else
                beginPassage();

            break;

        case ArticulationMode::legatoSlide:
        case ArticulationMode::hammerOnPullOff: beginPassage(); break;

        default: break;
    }

    // Set last, as beginPassage() reads the mode that is being left.
    mode = newMode;
    context.post (UiCommand::articulationChanged);
}

void Technique::beginPassage()
{
    // Going from one legato mode to the other keeps the stored mode and the chord. A harmonic mode
    // is not stored below either, so the earlier base stays.
    if (isLegato())
        return;

    if (! is (ArticulationMode::naturalHarmonic))
        baseMode = mode;

    gatheringChord = true;
    chord.clear();
}

void Technique::restoreBaseMode()
{
    if (is (ArticulationMode::slideInOut) || (isLegato() && ! gatheringChord))
        setMode (baseMode);
}

void Technique::finishGatheringSoon()
{
    // The first call starts the window, and calls while it runs must not add the clock again.
    if (! gatheringEnd.isRunning())
        context.engine.addClock (gatheringEnd, context.engine.everyMilliseconds (chordWindowMs));
}

//==============================================================================
void Technique::chooseArticulation (NotePart& note) const
{
    // Replay keys lie above the note range. Their notes are given a new group even if they bring
    // one along.
    const auto isReplay = note.key > Key::highestNote;

    if (note.articulation != Articulation::none && ! isReplay)
        return;

    note.articulation = findArticulation (note);

    if (Articulation::sustain.contains (note.articulation) && isAccented (note.velocity))
        note.articulation = Articulation::accent.on (note.string);

    if (Articulation::isAnyOf (note.articulation, Articulation::deadSlap, Articulation::deadPop))
    {
        // With its pitch gone, the note-off will find it by its key.
        if (! isReplay)
            note.key = note.pitch;

        note.pitch = 0;
    }
}

int Technique::findArticulation (const NotePart& note) const noexcept
{
    using namespace Articulation;
    using Mode = ArticulationMode;

    const auto isHard = note.velocity > context.engine.getVelocityLayers().getSplit();
    const auto slapped = isHard ? slap : deadSlap;
    const auto popped = isHard ? pop : deadPop;
    // Strings count from 0, so slap-and-pop pops strings 2 and 3, or 3 alone.
    const auto firstPoppedString = popsTopStringOnly ? 3 : 2;

    const auto groups = [&]
    {
        // The legato modes have no group for a plucked note, so it takes that of the mode they
        // interrupted.
        switch (isLegato() ? baseMode : getMode())
        {
            case Mode::naturalHarmonic: return harmonic;
            case Mode::palmMute: return isHard ? palmMute : deadNote;
            case Mode::sustainAndPalmMute: return isHard ? sustain : palmMute;
            case Mode::slideInOut: return note.fret >= lowestSlideFret ? slideIn : sustain;
            case Mode::repeat: return repeat;
            case Mode::slap: return slapped;
            case Mode::tap: return neck.isOpenFret (note.fret) ? pullOff : tap;
            case Mode::pop: return popped;
            case Mode::slapAndPop: return note.string < firstPoppedString ? slapped : popped;
            default: return sustain;
        }
    }();

    return groups.on (note.string);
}

// In slide mode, fret 0 to 5 is plucked, 3 to 5 slides up and 5 to 3 slides down. Equal frets
// count as downwards.
int Technique::getLegatoArticulation (int string, int fromFret, int toFret) const noexcept
{
    using namespace Articulation;

    if (is (ArticulationMode::hammerOnPullOff))
        return (toFret > fromFret ? hammerOn : pullOff).on (string);

    // No finger can slide from or to an open string, so that note is plucked.
    if (toFret > fromFret)
        return (toFret < lowestSlideFret || fromFret == 0 ? sustain : slideUp).on (string);

    return (toFret == 0 ? sustain : slideDown).on (string);
}

void Technique::followLegato (const NotePart& from, int toFret)
{
    if (! neck.handFollows() || from.asGiven)
        return;

    // A hammered note only needs its fret under the hand, while a slide takes the hand along: from
    // fret 5 to 7 moves it by 2.
    if (is (ArticulationMode::hammerOnPullOff))
        neck.cover (toFret);
    else
        neck.moveHandBy (toFret - from.playedFret);
}

void Technique::deaden (NotePart& note) const noexcept
{
    const auto isMixed = is (ArticulationMode::slapAndPop);
    const auto isPopped = is (ArticulationMode::pop) || (isMixed && note.string > 1);

    if (isPopped || isMixed || is (ArticulationMode::slap))
    {
        note.articulation = (isPopped ? Articulation::deadPop : Articulation::deadSlap).on (note.string);
        // The dead slaps and pops carry no pitch, whereas the plain dead note below keeps its own.
        note.pitch = 0;
    }
    else
    {
        note.articulation = Articulation::deadNote.on (note.string);
    }
}

} // namespace zevrin
