#pragma once

#include "riff/model/RiffContext.h"

namespace zevrin
{

/** The frets that the hand covers on each string, and so the string on which it takes a pitch. */
class FretWindow
{
public:
    FretWindow (const RiffContext& riffContext, bool useCapoLogic, int fretPosition)
        : context (riffContext),
          capoLogic (useCapoLogic)
    {
        setFretPosition (fretPosition);
    }

    int getHighestPosition() const noexcept { return capoLogic ? 18 : 13; }
    void setFretPosition (int fret) noexcept { position = std::clamp (fret, 0, getHighestPosition()); }
    void moveBy (int frets) noexcept { setFretPosition (position + frets); }

    /** Moves just far enough to cover a fret. */
    void follow (StringAndFret place)
    {
        if (const auto lowest = getLowestFret (place.string); place.fret < lowest)
            moveBy (place.fret - lowest);
        else if (const auto highest = getHighestFret (place.string); place.fret > highest)
            moveBy (place.fret - highest);
    }

    /** On the highest string that covers the pitch. For one below or above them all, the hand moves. */
    StringAndFret take (int pitch)
    {
        auto string = highestRiffString;

        while (string > 1 && pitch < context.openStringPitch (string) + getLowestFret (string))
            --string;

        const StringAndFret place { string, pitch - context.openStringPitch (string) };
        follow (place);
        return place;
    }

private:
    int getLowestFret (int string) const noexcept
    {
        // Without the capo logic the hand lies aslant, and prefers the thicker strings.
        constexpr std::array slant { 0, 0, 0, 2, 4 };
        return position + (capoLogic ? 0 : slant[static_cast<size_t> (string)]);
    }

    int getHighestFret (int string) const
    {
        if (string == highestRiffString)
            return position + (capoLogic ? 4 : 9);

        return getLowestFret (string + 1) + context.openStringPitch (string + 1) - context.openStringPitch (string) - 1;
    }

    const RiffContext& context;
    const bool capoLogic;
    int position = 0;
};

} // namespace zevrin
