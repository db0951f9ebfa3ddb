#pragma once

#include "engine/Fingerboard.h"
#include "engine/control/ControlContext.h"

namespace zevrin
{

/** The tuning, the capo and where the fretting hand is: everything that decides on which string a pitch is played.

    The getters are safe from any thread. Changes are made under the engine's lock.
*/
class Neck
{
public:
    static constexpr int noString = -1;

    explicit Neck (const ControlContext& controlContext) noexcept : context (controlContext) {}

    /** Semitones, from -2 to 0. */
    int getDetuning (int string) const noexcept;
    int getOpenPitch (int string) const noexcept;
    int getCapo() const noexcept;
    bool isOpenFret (int fret) const noexcept { return fret <= getCapo(); }
    bool canPlay (int pitch, int string) const noexcept;

    /** Puts a note at the fret where its pitch lies on this string. */
    void place (NotePart&, int string) const noexcept;

    /** Moves the hand until it covers the pitch, and returns the string on which it does. */
    int reachFor (int pitch);

    int getHandPosition() const noexcept { return handPosition; }
    int getHighestHandPosition() const noexcept;
    void setHandPosition (int fret);
    void moveHandBy (int frets) { setHandPosition (handPosition + frets); }

    /** Moves the hand no further than it takes to cover the fret. */
    void cover (int fret);

    /** The same for a note on a forced string, where the hand leaves room above the note on the highest string. */
    void coverForced (int string, int fret);

    /** Whether the hand goes along with forced and legato notes, which a hard keyswitch asks for. */
    bool handFollows() const noexcept { return following; }
    void setHandFollows (bool shouldFollow) noexcept { following = shouldFollow; }

    /** A forced string and an armed capo key exclude each other. */
    int getForcedString() const noexcept { return forcedString; }
    void setForcedString (int stringOrNone);
    bool isCapoArmed() const noexcept { return capoArmed; }
    void setCapoArming (bool shouldBeArmed);

private:
    /** One of the two settings of Param::capoLogic. */
    struct HandShape
    {
        int highestPosition;
        int span;                                  // frets above the position
        std::array<int, numStrings> firstFretUsed; // above the position, by string
    };

    const HandShape& getHandShape() const noexcept;
    int getHighestCoveredFret() const noexcept { return handPosition + getHandShape().span; }

    const ControlContext& context;
    std::atomic<int> handPosition { 0 }, forcedString { noString };
    std::atomic<bool> capoArmed { false };
    bool following = false;
};

} // namespace zevrin
