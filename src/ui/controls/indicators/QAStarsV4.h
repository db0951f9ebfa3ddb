#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A rating of up to five stars: dragged sideways, cleared by a right-click. The listener hears the user's changes. */
class QAStarsV4 final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    static constexpr int maximumRating = 5;

    explicit QAStarsV4 (juce::ChangeListener*);

    void setRating (int stars);
    int getRating() const noexcept { return rating; }
    juce::String getRatingText() const { return juce::String (rating) + " Stars"; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    juce::Image getStars() const;
    void rate (int stars);

    const juce::Image image;
    int rating = 0, ratingAtPress = 0;
};

} // namespace zevrin
