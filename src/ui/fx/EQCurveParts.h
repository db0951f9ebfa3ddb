#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** A band's handle on the curve: two states of one picture, normal above selected, drawn at half its width. */
class QAPoint
{
public:
    explicit QAPoint (const juce::Image& twoStates);

    void draw (juce::Graphics&, juce::Point<int> topLeft) const;

    int getSize() const noexcept { return size; }
    int getRadius() const noexcept { return radius; }
    bool selected = false;

private:
    juce::Image normalImage, selectedImage;
    int size, radius;
};

/** The vertical lines of the frequency grid behind the curve, at 20, 30 ... 90, 100, 200 ... 10000 and 20000 Hz. */
class FrequencyLines final : public juce::Component
{
public:
    FrequencyLines();

    void paint (juce::Graphics&) override;

    static std::vector<float> getFrequencies();

private:
    std::vector<juce::Path> lines;
};

} // namespace zevrin
