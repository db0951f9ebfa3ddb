#pragma once

#include "bass-model/ModeBank.h"
#include "bass-model/Performance.h"

namespace zevrin::bass
{
/** A stiff, wound string over a fretboard, heard through the pickups.

    It swings in two planes that are tuned a hair apart, so that partials beat slowly, and carries compression waves
    along its length. Swinging far enough, it hits the frets between the hand and the bridge: that is where the growl
    of a hard note and the crack of a slap come from.
*/
class StringModel
{
public:
    /** `lowestFret` is the lowest that will be held; it decides how many modes are audible. `detuneCents` is how far
        the string is tuned from the pitch of its fret. */
    StringModel (const StringType&, double fret, double lowestFret, double detuneCents, double bridgePickupGain);

    /** What the hands and the tension do to the string at one moment. */
    struct Grip
    {
        double fret = 0.0, detuneCents = 0.0;
        double strainCents = 0.0; ///< how far the swing stretches the string: it goes sharp
        double rubCents = 0.0;    ///< how far the stroke's release still stretches the windings: they rub the harder
        std::vector<Damper> dampers;
    };

    /** Tunes the modes; the string is silent until this has been called. */
    void setGrip (const Grip&);

    /** How a stroke spreads over the modes. */
    struct Contact
    {
        ModeVector transverse, lengthwise;
    };

    Contact contactOf (const Stroke&) const;

    /** Applies the share `amount` of a stroke. */
    void drive (const Stroke&, const Contact&, float amount) noexcept;

    /** Holds the string aside by the share `amount` of a pluck for the next frame: the hand that draws it there is a
        force, and the string swings about the shape the hand gives it rather than about its rest. */
    void hold (const Stroke&, const Contact&, float amount) noexcept;

    /** Starts the share `amount` of the compression wave that a stroke sets off. */
    void snap (const Stroke&, const Contact&, float amount) noexcept;

    /** Bounces the string off any fret that it has reached, and says whether it has. `action` scales the gaps. */
    bool collideWithFrets (float action) noexcept;

    /** How many cents the swing stretches the string: its mean tension grows with the square of each mode's slope. */
    double stretchCents() const noexcept;

    /** Moves on by one frame and returns what the pickups sense. */
    float advance() noexcept;

    /** The frequency of a partial, counted from 1, over that of the first. */
    static double partialRatio (const StringType&, double fret, int partial);

private:
    struct Fret
    {
        ModeVector shape, response;
        float gap, stiffness = 0.0f, overlap = 0.0f;
    };

    /** Each mode differs a little from the formula, as on any real neck, but alike in every take. */
    struct Quirk
    {
        double loss, split;
    };

    double shapeAt (size_t mode, double place, double width) const;
    double pressedShapeAt (size_t mode, double place, double width) const;
    double sensitivityAt (size_t mode, const Pickup&) const;
    struct Loss
    {
        double support, windings;
    };

    /** dB per second that a mode loses to its supports and the neck, and to its windings, swinging towards the frets.
     */
    Loss lossOf (size_t mode, double hertz, const Grip&) const;
    /** dB per second that a mode loses into the neck, through the hand that frets it or through the nut, and into the
        flesh of the fretting finger. */
    static double neckLossOf (double hertz, double fret);
    /** dB per second that flesh on the string takes from a mode, in either plane. */
    double dampingOf (size_t mode, const Grip&) const;
    void placePickups();
    void placeFrets (double fret, double detuneCents);

    StringType type;
    double bridgeGain;
    size_t numModes;
    double currentFret, length; ///< where the hand is now, and the length that rings
    std::vector<Quirk> quirks;
    std::vector<Fret> frets;
    ModeBank vertical, horizontal, lengthwise;
    ModeVector pickupShape, lengthwisePickupShape;
    ModeVector slopes;             ///< each mode's squared wave number
    ModeVector heldUp, heldAcross; ///< where the hand holds the string during this frame, in either plane
    bool isHeld = false;
};
} // namespace zevrin::bass
