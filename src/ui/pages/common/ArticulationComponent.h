#pragma once

#include "core/messaging/NoteCommand.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

namespace zevrin
{

/** What the player adds to the neck: the reach of the hand, the capo, and a badge on each note for how it was played.

    It covers the fretboard, and repaints only the places that change.
*/
class ArticulationComponent final : public juce::Component
{
public:
    /** All in frets; the position counts from the nut. */
    struct Hand
    {
        bool operator== (const Hand&) const = default;

        int position = 0, span = 0, capo = 0;
    };

    ArticulationComponent();

    /** Whether a note has a place on the neck at which to show it. */
    static bool canShow (const NotePart&) noexcept;

    void setHand (const Hand&);
    void setNotes (std::span<const NotePart>);

    void paint (juce::Graphics&) override;

private:
    struct Badge
    {
        bool operator== (const Badge&) const = default;

        juce::Image picture;
        juce::Rectangle<int> area;
    };

    void paintHand (juce::Graphics&) const;
    void repaintInBody (juce::Rectangle<int>);

    const juce::Image capoPicture;
    std::vector<juce::Image> badgePictures;

    Hand hand;
    std::vector<Badge> badges;
};

} // namespace zevrin
