#include "bass-model/StringModel.h"

#include <algorithm>
#include <numbers>

namespace zevrin::bass
{
namespace
{
using std::numbers::pi;

// Where the values come from. Fitted: searched for until the model's sustained notes came nearest the recordings named,
// by the measure of `docs/sample-libraries.md`. Set: chosen by the rule or the build of the instrument that is given.

// Set: a pluck's snap and the frets' knocks reach the top octaves; above this the coil and the pickups' reach leave
// nothing to hear. Four compression waves carry the click.
constexpr double highestModeHertz = 14000.0;
constexpr size_t numLengthwiseModes = 4;

// Fitted, the losses into the saddle, the windings, the swing across the frets and the neck, to the eighteen sustained
// notes of the recordings, with each fundamental held to the real ones' fall of 3 to 4 dB a second.
constexpr double supportLoss = 2.78; // dB per second, into the saddle and the air

// The windings rub on one another as the string bends. Below about a kilohertz a partial bends them too gently to slip
// much, and their loss grows steeply with frequency; above, it grows slowly. So a fundamental high on the neck rings
// nearly as long as a low one, and the top partials of every note die within a second or so.
constexpr double windingLossSlope = 1.565, windingLossSlopeAbove = 0.602; // powers of frequency
constexpr double windingSlipHertz = 1225.0;
constexpr double lossPerRubCent = 1.007;

// The swing towards the frets works the saddle, the neck and the windings' grip on each other; the swing across them
// hardly does, and rings on long after, faintly sensed. So a note falls fast at first and then more slowly. The
// windings rub in either plane; fitted, the swing across the frets loses to them a little less of what the swing
// towards them does than it loses to the saddle and the neck.
constexpr double horizontalSupportShare = 0.186, horizontalWindingShare = 0.15;
// Set with the firm touches' clicks, which are fitted to the first 40 ms of the real loud notes.
constexpr double lengthwiseLoss = 820.0;

// The neck is a beam held in the body at the sixteenth fret, and gives most at the headstock. The hand that frets a
// note grips it there, and its flesh smears the neck's bending modes into a broad band that takes energy from the
// string's partials above 190 Hz, less above 1.8 kHz, where the neck hardly follows: the more, the nearer the hand is
// to the headstock and the more often the waves meet the fret. Where the heel holds the neck it neither swings freely
// about the joint nor is clamped there, and the loss grows between the square and the fourth power of the distance
// from it. An open string has no hand on the neck, but its nut stands on the headstock, and the neck's modes drain it
// there too, less than through a gripping hand. The joint is set where a bass's neck meets its body. Where the band
// starts was fitted with the fundamentals' fall across the neck: from 172 Hz up it drained the G string's low on the
// neck, about 100 Hz, 4.2 to 5 dB a second, where a real one falls 3 to 4, and the open D's second partial, so that
// some of those notes held 8 s were quieter five seconds on than any real note.
constexpr double neckJointFret = 16.0, neckMovementPower = 2.729;
constexpr double grippedNeckLoss = 19.39; // dB per second across the band, held at the nut
constexpr double nutLoss = 8.99;
constexpr double neckLowestHertz = 190.0, neckHighestHertz = 1830.0, neckFallAbove = 0.944;

// The fretting finger presses the string onto the fret, and its flesh lies on the string just behind it. Each time a
// wave meets the fret, a little of it passes under the fret into the flesh, the more the shorter the wave, from about
// 550 Hz up, less above the neck's band: so the loss per second grows as often as the waves meet the fret, and a note
// high on the neck loses its mids sooner than one low on it, while its fundamental rings as long. Fitted to the
// eighteen sustained notes, with the fundamentals' fall held to the real ones': 1.2 dB per second across the band for
// the open string's length. From 350 Hz up, the notes lay as near, but D#4's fundamental fell 6.2 dB a second; twice as
// much, or growing with the square of how often the waves meet the fret, puts the notes further away. An open string
// has no finger on it.
constexpr double fretFingerLoss = 1.2, fretFingerLowestHertz = 550.0;

// Fitted, the planes, the neck's bow and the frets' give, to the ten first sustained notes (E1, C2, F#2, C3, A3, soft
// and loud) and to those recordings moved a semitone or two. Wider splits make the partials beat as the real ones do
// but put the notes further away. A fret is set 2 mm wide.
constexpr double planeSplit = 0.000204;          // relative difference in frequency between the planes
constexpr float horizontalSensitivity = 0.0492f; // a pickup senses movement towards its poles far more than across

constexpr double neckRelief = 0.232; // millimetres that the middle of the neck lies below a straight line
constexpr double fretWidth = 0.002;
constexpr double fretHardness = 0.305; // the share of an overlap that one frame's push takes back
constexpr float fretDamping = 1.26f;   // a fret pushes harder while the string is still coming, so it takes energy

/** A band that rises as the fourth power of frequency up to `lowest` and falls gently above the neck's band. */
double bandOf (double hertz, double lowest)
{
    const auto fourth = juce::square (juce::square (hertz / lowest));
    return fourth / (1.0 + fourth) * std::pow (1.0 + juce::square (hertz / neckHighestHertz), -0.5 * neckFallAbove);
}

size_t countModes (const StringType& type, double fret)
{
    auto count = 1;
    while (hertzOfKey (type.openKey + fret) * StringModel::partialRatio (type, fret, count) < highestModeHertz)
        ++count;
    return (size_t) count;
}
} // namespace

StringModel::StringModel (
    const StringType& stringType, double fret, double lowestFret, double detuneCents, double bridgePickupGain)
    : type (stringType),
      bridgeGain (bridgePickupGain),
      numModes (countModes (type, lowestFret)),
      currentFret (fret),
      length (placeOfFret (fret)),
      vertical (numModes),
      horizontal (numModes),
      lengthwise (numLengthwiseModes),
      pickupShape (numModes),
      lengthwisePickupShape (numLengthwiseModes),
      slopes (numModes),
      heldUp (numModes),
      heldAcross (numModes)
{
    // Each mode's loss strays up to a fifth above or below the law, and its planes' split by half, alike in every take.
    // Set: no stray or one of a tenth lies about as near the recordings, and one of 35 or 50 % further. The draw is the
    // one that the other values were fitted with.
    juce::Random random (7919 * (100 * type.openKey + juce::roundToInt (fret)));
    for (size_t mode = 0; mode < numModes; ++mode)
        quirks.push_back ({ .loss = 0.8 + 0.4 * random.nextDouble(), .split = 0.5 + random.nextDouble() });

    // A coil hardly senses the string moving along itself; it hears a compression wave through the saddle that the wave
    // rocks. The saddle's mass takes back what the force gains with frequency, so each mode is heard by its
    // displacement.
    for (size_t mode = 0; mode < numLengthwiseModes; ++mode)
        lengthwisePickupShape.set (mode, 1.0);

    placePickups();
    placeFrets (fret, detuneCents);
}

double StringModel::partialRatio (const StringType& type, double fret, int partial)
{
    // A shorter string is stiffer for its length.
    const auto stiffness = type.stiffness * juce::square (scaleLength / placeOfFret (fret));
    return partial * std::sqrt ((1.0 + stiffness * partial * partial) / (1.0 + stiffness));
}

double StringModel::shapeAt (size_t mode, double place, double width) const
{
    const auto waveNumber = (double) (mode + 1) * pi / length;
    return std::sin (waveNumber * place) * std::exp (-0.125 * juce::square (waveNumber * width));
}

double StringModel::pressedShapeAt (size_t mode, double place, double width) const
{
    // Flesh or a pick pressed on a string spreads its force as Hertz's contact does: most in the middle, falling to
    // nothing at the edges as an ellipse does. The transform of that falls as the wave number to the 3/2, not as a
    // Gaussian's, so even a broad pad leaves the string a corner sharp enough for the top octave. No pad is even, and
    // the zeros of the exact transform are smeared into its envelope, which this follows.
    const auto waveNumber = (double) (mode + 1) * pi / length;
    return std::sin (waveNumber * place) * std::pow (1.0 + 0.125 * juce::square (waveNumber * width), -0.75);
}

double StringModel::sensitivityAt (size_t mode, const Pickup& pickup) const
{
    // The field of a pole falls off with distance rather than ending at an edge, so a pickup averages short waves
    // away gradually: the transform of its reach falls exponentially, not as a Gaussian's does. This keeps the top
    // partials of the low strings, whose waves are shortest for their frequency.
    const auto waveNumber = (double) (mode + 1) * pi / length;
    const auto spread = waveNumber * pickup.reach;
    return std::sin (waveNumber * pickup.place) * (1.0 + spread) * std::exp (-spread);
}

StringModel::Loss StringModel::lossOf (size_t mode, double hertz, const Grip& grip) const
{
    // Relative to the loss at 1 kHz, which the string's type gives.
    const auto slipping =
        std::pow ((1.0 + juce::square (1000.0 / windingSlipHertz)) / (1.0 + juce::square (hertz / windingSlipHertz)),
                  0.5 * (windingLossSlope - windingLossSlopeAbove));
    const auto windings = std::pow (hertz / 1000.0, windingLossSlope) * slipping;
    const auto windingLoss = type.windingLoss * (1.0 + lossPerRubCent * grip.rubCents);
    return { .support = quirks[mode].loss * supportLoss + neckLossOf (hertz, grip.fret),
             .windings = quirks[mode].loss * windingLoss * windings };
}

double StringModel::neckLossOf (double hertz, double fret)
{
    const auto band = bandOf (hertz, neckLowestHertz);

    // An open string, or a slide still within half a fret of the nut, has no hand on the neck.
    if (std::round (fret) == 0.0)
        return nutLoss * band;

    // The string's energy goes into the neck as the square of how far the neck moves under the fret.
    const auto joint = placeOfFret (neckJointFret), place = placeOfFret (fret);
    const auto fromJoint = std::max (0.0, (place - joint) / (scaleLength - joint));
    const auto meetingsWithTheFret = scaleLength / place; // relative to the open string's
    return (grippedNeckLoss * std::pow (fromJoint, neckMovementPower) * band
            + fretFingerLoss * bandOf (hertz, fretFingerLowestHertz))
           * meetingsWithTheFret;
}

double StringModel::dampingOf (size_t mode, const Grip& grip) const
{
    // The mean of the mode's squared shape under the damper, by sin^2 x = (1 - cos 2x) / 2.
    const auto waveNumber = (double) (mode + 1) * pi / length;
    auto loss = 0.0;
    for (const auto& damper : grip.dampers)
    {
        const auto blur = std::exp (-0.5 * juce::square (waveNumber * damper.width));
        loss += damper.loss * 0.5 * (1.0 - blur * std::cos (2.0 * waveNumber * damper.place));
    }
    return loss;
}

void StringModel::setGrip (const Grip& grip)
{
    if (const auto newLength = placeOfFret (grip.fret); newLength != length)
    {
        currentFret = grip.fret;
        length = newLength;
        placePickups();
    }

    const auto fundamental =
        hertzOfKey (type.openKey + grip.fret + (grip.detuneCents + grip.strainCents) / centsPerSemitone);
    for (size_t mode = 0; mode < numModes; ++mode)
    {
        const auto hertz = fundamental * partialRatio (type, grip.fret, (int) mode + 1);
        const auto loss = lossOf (mode, hertz, grip);
        const auto damping = dampingOf (mode, grip);
        // The two planes lie either side of the partial's own frequency.
        const auto split = planeSplit * quirks[mode].split;
        vertical.tune (mode, hertz * (1.0 - 0.4 * split), loss.support + loss.windings + damping);
        horizontal.tune (mode, hertz * (1.0 + 0.6 * split),
                         loss.support * horizontalSupportShare + loss.windings * horizontalWindingShare + damping);
    }

    for (size_t mode = 0; mode < numLengthwiseModes; ++mode)
        lengthwise.tune (mode, (double) (mode + 1) * type.lengthwise * scaleLength / length, lengthwiseLoss);
}

void StringModel::placePickups()
{
    // A coil senses velocity, which the modes keep divided by their frequency: each is weighed by its frequency over
    // the fundamental's, as the stiffness stretches it.
    for (size_t mode = 0; mode < numModes; ++mode)
    {
        const auto sensed = sensitivityAt (mode, neckPickup) + bridgeGain * sensitivityAt (mode, bridgePickup);
        pickupShape.set (mode, sensed * partialRatio (type, currentFret, (int) mode + 1));

        // The squared wave number, per square millimetre, since the modes keep their swing in millimetres.
        slopes.set (mode, juce::square ((double) (mode + 1) * pi / (1000.0 * length)));
    }
}

void StringModel::placeFrets (double heldFret, double detuneCents)
{
    const auto heightAtHand = heldFret == 0.0 ? type.nut : 0.0;
    const auto fundamental = hertzOfKey (type.openKey + heldFret + detuneCents / centsPerSemitone);

    // The truss rod leaves the neck bowed a little, hollow between the nut and the last fret, so the frets that lie
    // just above the hand are not as near the string as a straight neck would put them.
    const auto bowAt = [] (double place)
    {
        const auto along = (scaleLength - place) / (scaleLength - placeOfFret (lastFret));
        return 4.0 * neckRelief * along * (1.0 - along);
    };

    for (auto number = (int) heldFret + 1; number <= lastFret; ++number)
    {
        const auto place = placeOfFret (number);
        const auto stringHeight =
            std::lerp (type.saddle, heightAtHand - bowAt (placeOfFret (heldFret)), place / length);
        const auto gap = stringHeight + bowAt (place);
        Fret fret { .shape = ModeVector (numModes), .response = ModeVector (numModes), .gap = (float) gap };

        // How far a push moves the string within one frame. Scaling by it keeps the contact stable at any pitch.
        auto compliance = 0.0;
        for (size_t mode = 0; mode < numModes; ++mode)
        {
            const auto shape = shapeAt (mode, place, fretWidth);
            const auto ratio = partialRatio (type, heldFret, (int) mode + 1);
            fret.shape.set (mode, shape);
            compliance += shape * shape * 2.0 * pi * fundamental / sampleRate;
            fret.response.set (mode, shape / ratio);
        }

        fret.stiffness = (float) (fretHardness / compliance);
        frets.push_back (std::move (fret));
    }
}

StringModel::Contact StringModel::contactOf (const Stroke& stroke) const
{
    Contact contact { ModeVector (numModes), ModeVector (numLengthwiseModes) };
    const auto share = stroke.place / length;

    // The Fourier series of a triangle for a pluck. A blow gives each mode velocity, which the modes keep divided by
    // their frequency, as a fret's push does.
    for (size_t mode = 0; mode < numModes; ++mode)
    {
        const auto angle = (double) (mode + 1) * pi;
        const auto weight = stroke.kind == Stroke::Kind::pluck
                                ? 2.0 / (angle * angle * share * (1.0 - share))
                                : 4.0 / (pi * partialRatio (type, currentFret, (int) mode + 1));
        contact.transverse.set (mode, weight * pressedShapeAt (mode, stroke.place, stroke.width));
    }

    for (size_t mode = 0; mode < numLengthwiseModes; ++mode)
        contact.lengthwise.set (mode, pressedShapeAt (mode, stroke.place, stroke.width));

    return contact;
}

void StringModel::drive (const Stroke& stroke, const Contact& contact, float amount) noexcept
{
    const auto apply = stroke.kind == Stroke::Kind::pluck ? &ModeBank::displace : &ModeBank::push;
    (vertical.*apply) (contact.transverse, amount * (float) stroke.up);
    (horizontal.*apply) (contact.transverse, amount * (float) stroke.across);
    snap (stroke, contact, amount);
}

void StringModel::hold (const Stroke& stroke, const Contact& contact, float amount) noexcept
{
    heldUp.add (contact.transverse, amount * (float) stroke.up);
    heldAcross.add (contact.transverse, amount * (float) stroke.across);
    isHeld = true;
}

void StringModel::snap (const Stroke& stroke, const Contact& contact, float amount) noexcept
{
    lengthwise.push (contact.lengthwise, amount * (float) stroke.along);
}

bool StringModel::collideWithFrets (float action) noexcept
{
    auto hasTouched = false;
    for (auto& fret : frets)
    {
        const auto overlap = std::max (0.0f, -vertical.displacementAt (fret.shape) - fret.gap * action);
        const auto closing = overlap - std::exchange (fret.overlap, overlap);

        if (overlap > 0.0f)
        {
            vertical.push (fret.response, fret.stiffness * std::max (0.0f, overlap + fretDamping * closing));
            hasTouched = true;
        }
    }
    return hasTouched;
}

double StringModel::stretchCents() const noexcept
{
    // Over a cycle the length that rings is longer by an eighth of each mode's squared amplitude times its squared wave
    // number, times that length. The string slides a little over the frets and the nut, so the stretch spreads from the
    // bridge to the nut, and the tension grows by that share of the core's stiffness. The pitch grows with its root.
    constexpr double centsPerShare = 1200.0 / std::numbers::ln2;
    const auto lengthening = (vertical.squaredAmplitudeAt (slopes) + horizontal.squaredAmplitudeAt (slopes)) / 8.0;
    return centsPerShare * 0.5 * type.stretchiness * lengthening * length / scaleLength;
}

float StringModel::advance() noexcept
{
    // Held, each mode circles the place where the hand holds it, as a spring pulled aside swings about its new rest.
    if (isHeld)
    {
        vertical.displace (heldUp, -1.0f);
        horizontal.displace (heldAcross, -1.0f);
    }

    vertical.advance();
    horizontal.advance();
    lengthwise.advance();

    if (std::exchange (isHeld, false))
    {
        vertical.displace (heldUp, 1.0f);
        horizontal.displace (heldAcross, 1.0f);
        heldUp.clear();
        heldAcross.clear();
    }

    return vertical.velocityAt (pickupShape) + horizontalSensitivity * horizontal.velocityAt (pickupShape)
           + lengthwise.velocityAt (lengthwisePickupShape);
}
} // namespace zevrin::bass
