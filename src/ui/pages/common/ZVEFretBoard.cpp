/*
 * Shows a bass neck in layers: the body picture at the back, then the string components, and on
 * top an overlay that covers the whole board. Callers push in the hand, the sounding notes and the
 * harmonics flag. Areas from neck go through onFretboard, which shifts them to this component's
 * own origin.
 */
#include "ui/pages/common/ZVEFretBoard.h"

#include "resources/InstrumentImages.h"
#include "ui/controls/common/Drawing.h"

namespace zevrin
{

namespace
{
juce::Rectangle<int> onFretboard (const neck::Area& area)
{
    return toRectangle (area) - fretboardOrigin;
}
} // namespace

ZVEFretBoard::ZVEFretBoard (const juce::Image& bodyPicture, QAPluginController& controllerToPlay)
    : QAFretBoardV4 (controllerToPlay),
      background (bodyPicture),
      harmonicsPicture (loadImage (Resources::ZVRNHbg_png)),
      strings { QAString (Resources::ZVRStr4_png), QAString (Resources::ZVRStr3_png), QAString (Resources::ZVRStr2_png),
                QAString (Resources::ZVRStr1_png) }
{
    for (auto& string : strings)
        addAndMakeVisible (string);

    // Added after the strings, so that it is drawn over them.
    addAndMakeVisible (overlay);
    setOpaque (true);
}

void ZVEFretBoard::setHand (const ArticulationComponent::Hand& hand)
{
    setFirstPlayableColumn (hand.capo);
    overlay.setHand (hand);
}

void ZVEFretBoard::setNotes (std::span<const NotePart> notes)
{
    for (int index = 0; auto& string : strings)
    {
        // One matching note is enough. A string without any is switched off, so an empty span
        // silences them all.
        string.setSounding (std::ranges::find (notes, index, &NotePart::playedString) != notes.end());
        ++index;
    }

    overlay.setNotes (notes);
}

void ZVEFretBoard::setShowsHarmonics (bool shouldShow)
{
    // Setting the same value again costs no repaint.
    if (std::exchange (showsHarmonics, shouldShow) != shouldShow)
        repaint (onFretboard (neck::harmonicsArea));
}

void ZVEFretBoard::paint (juce::Graphics& g)
{
    // Drawn whole, and clipped, so that at any scale its pixels continue those of the body around it.
    drawImageHalfSize (g, -fretboardOrigin.x, -fretboardOrigin.y, background);

    if (showsHarmonics)
        drawFrame (g, harmonicsPicture, {}, onFretboard (neck::harmonicsArea));
}

void ZVEFretBoard::resized()
{
    for (size_t index = 0; index < strings.size(); ++index)
        strings[index].setBounds (onFretboard (neck::stringAreas[index]));

    overlay.setBounds (getLocalBounds());
}

} // namespace zevrin
