#pragma once

#include <juce_graphics/juce_graphics.h>

#include <unordered_map>

namespace zevrin
{

/** The knobs of a velocity lane, each look drawn once and then copied. A crowded lane shows hundreds of knobs, and
    copying a small picture costs a fraction of filling two ellipses.
*/
class KnobImages
{
public:
    /** A disc of `diameter` in `fill`, in a ring one pixel wide in `ring`, centred on `centre`. */
    void draw (juce::Graphics&, juce::Point<float> centre, float diameter, juce::Colour fill, juce::Colour ring);

private:
    const juce::Image& get (float diameter, juce::Colour fill, juce::Colour ring, float scale);

    std::unordered_map<std::uint64_t, juce::Image> images;
    float imageDiameter = 0.0f, imageScale = 0.0f;
};

} // namespace zevrin
