/*
 * Keeps the last hand and badges, and redraws only where new ones differ. setHand() and setNotes()
 * swap in the new state, compare it with the old and invalidate the areas concerned; paint() then
 * draws from the stored state alone. Areas are computed in the body's coordinates and shifted by
 * fretboardOrigin in repaintInBody() and paint(), so these two must stay in step.
 */
#include "ui/pages/common/ArticulationComponent.h"

#include "engine/Articulation.h"
#include "engine/Fingerboard.h"
#include "resources/InstrumentImages.h"
#include "resources/SharedImages.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/pages/common/QAFretBoardV4.h"

namespace zevrin
{

namespace
{
struct BadgeKind
{
    StringGroups groups;
    const Resource& picture;
};

// The constructor loads the pictures in this order, and setNotes() uses one index for both lists.
// A note gets a badge from every row whose groups contain its articulation; a later row is painted
// over an earlier one.
constexpr BadgeKind badgeKinds[] {
    { Articulation::sustain, Resources::Articulation2Sus_png },
    { Articulation::accent, Resources::Articulation2Acc_png },
    { Articulation::harmonic, Resources::Articulation2NH_png },
    { Articulation::deadNote, Resources::Articulation2DN_png },
    { Articulation::palmMute, Resources::Articulation2PM_png },
    { Articulation::slideIn, Resources::Articulation2SliIB_png },
    { Articulation::slideOut, Resources::Articulation2SliOD_png },
    { Articulation::slideUp, Resources::Articulation2SliU_png },
    { Articulation::slideDown, Resources::Articulation2SliD_png },
    { Articulation::hammerOn, Resources::Articulation2HO_png },
    { Articulation::pullOff, Resources::Articulation2PO_png },
    { Articulation::repeat, Resources::Articulation2Repeat_png },
    { Articulation::slap, Resources::Articulation2Slap_png },
    { Articulation::deadSlap, Resources::Articulation2Slap_png },
    { Articulation::tap, Resources::Articulation2Tap_png },
    { Articulation::pop, Resources::Articulation2Pop_png },
    { Articulation::deadPop, Resources::Articulation2Pop_png },
};

const juce::Colour dotColour { 0x99ffffff }, bubbleColour { 0x4cffffff };
constexpr float positionFontHeight = 12.0f;

// All areas are in the body's coordinates.

int wireOf (int fret)
{
    // The position and the span are not read at one instant, so together they may overshoot the neck.
    return neck::columnRight[static_cast<size_t> (std::clamp (fret, 0, highestFret))];
}

juce::Rectangle<int> dotArea (int fret)
{
    return { wireOf (fret) - 10, 155, 8, 8 };
}

juce::Rectangle<int> bubbleArea (const ArticulationComponent::Hand& hand)
{
    // Centres the bubble between the two dots. With wires at 100 and 200 the dots are centred on
    // 94 and 194, and the bubble starts at (300 - 32) / 2 = 134, so its centre is 144.
    return { (wireOf (hand.position) + wireOf (hand.position + hand.span) - 32) / 2, 149, 20, 20 };
}

juce::Rectangle<int> handArea (const ArticulationComponent::Hand& hand)
{
    return bubbleArea (hand).getUnion (dotArea (hand.position)).getUnion (dotArea (hand.position + hand.span));
}

juce::Rectangle<int> capoArea (int fret)
{
    // Without a capo the area is empty, and a union with an empty rectangle is just the other one.
    // Going from no capo to fret 3 therefore repaints only the new place.
    return fret > 0 ? juce::Rectangle { wireOf (fret) - 10, neck::bandLines[0][0] - 15, 13, 77 }
                    : juce::Rectangle<int>();
}

juce::Rectangle<int> badgeArea (const NotePart& note)
{
    // Neither index is checked or clamped here, so the note must have passed canShow() first.
    const auto y = neck::stringCentres[static_cast<size_t> (note.playedString)][static_cast<size_t> (note.playedFret)];
    return { wireOf (note.playedFret) - 11, y - 5, 10, 10 };
}
} // namespace

ArticulationComponent::ArticulationComponent() : capoPicture (loadImage (Resources::CapoBass_png))
{
    for (const auto& kind : badgeKinds)
        badgePictures.push_back (loadImage (kind.picture));

    setInterceptsMouseClicks (false, false);
}

bool ArticulationComponent::canShow (const NotePart& note) noexcept
{
    return note.display && isValidString (note.playedString) && note.playedFret >= 0 && note.playedFret <= highestFret;
}

void ArticulationComponent::setHand (const Hand& newHand)
{
    const auto oldHand = std::exchange (hand, newHand);

    if (oldHand == newHand)
        return;

    // Needed even when only the capo changes, because the number in the bubble counts from it:
    // position 5 reads 5 without a capo and 3 with one at fret 2, though the dots stay put.
    repaintInBody (handArea (oldHand).getUnion (handArea (newHand)));

    if (oldHand.capo != newHand.capo)
        repaintInBody (capoArea (oldHand.capo).getUnion (capoArea (newHand.capo)));
}

void ArticulationComponent::setNotes (std::span<const NotePart> notes)
{
    const auto oldBadges = std::exchange (badges, {});

    for (const auto& note : notes)
        for (size_t kind = 0; kind < badgePictures.size(); ++kind)
            if (canShow (note) && badgeKinds[kind].groups.contains (note.articulation))
                badges.push_back ({ badgePictures[kind], badgeArea (note) });

    // Badges are equal when picture and area both match. Image equality means shared pixel data,
    // which holds here because every badge copies its picture from badgePictures.
    const auto repaintThoseMissing = [this] (const auto& these, const auto& fromThose)
    {
        for (const auto& badge : these)
            if (std::ranges::find (fromThose, badge) == fromThose.end())
                repaintInBody (badge.area);
    };

    // The first call clears badges that have gone, the second draws those that are new. One that
    // changes its picture in place counts as both, and a held one as neither.
    repaintThoseMissing (oldBadges, badges);
    repaintThoseMissing (badges, oldBadges);
}

void ArticulationComponent::repaintInBody (juce::Rectangle<int> area)
{
    repaint (area - fretboardOrigin);
}

void ArticulationComponent::paint (juce::Graphics& g)
{
    // From here on, areas in the body's coordinates can be drawn as they are. Hand, capo and
    // badges follow in that order, so the badges end up on top.
    g.setOrigin (-fretboardOrigin);
    paintHand (g);

    if (hand.capo > 0)
        drawFrame (g, capoPicture, {}, capoArea (hand.capo));

    for (const auto& badge : badges)
        drawFrame (g, badge.picture, {}, badge.area);
}

void ArticulationComponent::paintHand (juce::Graphics& g) const
{
    g.setColour (dotColour);
    g.fillEllipse (dotArea (hand.position).toFloat());
    g.fillEllipse (dotArea (hand.position + hand.span).toFloat());

    g.setColour (bubbleColour);
    g.fillEllipse (bubbleArea (hand).toFloat());

    g.setColour (juce::Colours::white);
    g.setFont (helveticaBold14.getFont().withHeight (positionFontHeight));
    // Trimming 5 from the bubble's 20 and keeping 12 leaves a strip as high as the font, close to
    // the middle.
    g.drawText (juce::String (hand.position - hand.capo), bubbleArea (hand).withTrimmedTop (5).withHeight (12),
                juce::Justification::centred);
}

} // namespace zevrin
