/*
 * Works out where a pitch lies from the tuning and capo parameters, which are read afresh on each
 * call, and keeps the hand position that decides between strings. Hand movements all end in
 * setHandPosition(), which applies the limits and tells the UI.
 */
#include "engine/control/Neck.h"

namespace zevrin
{

int Neck::getDetuning (int string) const noexcept
{
    return std::clamp (context.parameters.getInt (Param::stringTuner + string), -2, 0);
}

int Neck::getOpenPitch (int string) const noexcept
{
    return standardOpenPitches[static_cast<size_t> (string)] + getDetuning (string);
}

int Neck::getCapo() const noexcept
{
    return std::clamp (context.parameters.getInt (Param::capo), 0, highestFret);
}

bool Neck::canPlay (int pitch, int string) const noexcept
{
    const auto fret = pitch - getOpenPitch (string);
    // The capo's own fret counts as playable, since it acts as the open string.
    return fret >= getCapo() && fret <= highestFret;
}

void Neck::place (NotePart& note, int string) const noexcept
{
    note.playedString = note.string = string;
    note.playedFret = note.fret = note.pitch - getOpenPitch (string);
}

int Neck::reachFor (int pitch)
{
    const auto lowestCovered = getOpenPitch (0) + handPosition;
    const auto highestCovered = getOpenPitch (numStrings - 1) + getHighestCoveredFret();

    if (pitch < lowestCovered)
        moveHandBy (pitch - lowestCovered);
    else if (pitch > highestCovered)
        moveHandBy (pitch - highestCovered);

    // Goes from the highest string down and takes the first whose lowest used fret is reached.
    // With the wide shape and the hand at 5, the highest string serves from fret 9, the next from
    // 7 and the one below from 5; what is left falls to string 0.
    for (int string = numStrings - 1; string > 0; --string)
        if (pitch >= getOpenPitch (string) + handPosition + getHandShape().firstFretUsed[static_cast<size_t> (string)])
            return string;

    return 0;
}

//==============================================================================
const Neck::HandShape& Neck::getHandShape() const noexcept
{
    static constexpr HandShape wide { 13, 9, { 0, 0, 2, 4 } }, narrow { 18, 4, { 0, 0, 0, 0 } };
    return context.parameters.getInt (Param::capoLogic) == 0 ? wide : narrow;
}

int Neck::getHighestHandPosition() const noexcept
{
    return getHandShape().highestPosition;
}

void Neck::setHandPosition (int fret)
{
    // The capo has the last word: at capo 15 the hand goes to 15, even where the shape's highest
    // position is 13. The limits may thus cross, which std::clamp does not allow.
    handPosition = std::max (getCapo(), std::min (fret, getHighestHandPosition()));
    context.post (UiCommand::handPositionChanged);
}

void Neck::cover (int fret)
{
    if (fret < handPosition)
        setHandPosition (fret);
    else if (fret > getHighestCoveredFret())
        moveHandBy (fret - getHighestCoveredFret());
}

void Neck::coverForced (int string, int fret)
{
    // With the hand at 5 and a span of 9, fret 14 is just covered; asking for 15 moves the hand to
    // 6.
    const auto needsRoom = string == numStrings - 1 && fret >= getHighestCoveredFret();
    cover (needsRoom ? fret + 1 : fret);
}

//==============================================================================
void Neck::setForcedString (int stringOrNone)
{
    forcedString = isValidString (stringOrNone) ? stringOrNone : noString;

    // This and setCapoArming() call each other, but only when switching on, and the call made
    // there always switches off, so it goes no deeper.
    if (forcedString != noString)
        setCapoArming (false);

    context.post (UiCommand::forcedStringChanged);
}

void Neck::setCapoArming (bool shouldBeArmed)
{
    capoArmed = shouldBeArmed;

    if (shouldBeArmed)
        setForcedString (noString);

    context.post (UiCommand::keyswitchModeChanged);
}

} // namespace zevrin
