#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** One segment of the output meter. Each is a component, so that a change of level repaints only a few pixels. */
class QAPeakMeterLine final : public juce::Component
{
public:
    QAPeakMeterLine() { setOpaque (true); }

    void setColour (juce::Colour newColour)
    {
        if (std::exchange (colour, newColour) != newColour)
            repaint();
    }

    void paint (juce::Graphics& g) override { g.fillAll (colour); }

private:
    juce::Colour colour { 0xff585b5c };
};

/** Two columns of segments that show the output level. The owner starts its timer while it can be seen. */
class QAPeakMeterV4 final : public juce::Component, public juce::Timer
{
public:
    /** Gives the left and right amplitude. It is called on the message thread, and must not lock. */
    using LevelSource = std::function<std::array<float, 2>()>;

    struct Layout
    {
        int numSegments = 13, segmentWidth = 12, segmentHeight = 1, segmentGap = 7, channelGap = 6;
        float topDb = 0.0f, bottomDb = -60.0f;
    };

    struct Zones
    {
        juce::Colour off { 0xff585b5c }, low { 0xff039a50 }, middle { 0xffdaa503 }, high { 0xffd93a03 };
        int lastLowSegment = 8, lastMiddleSegment = 11; // counted from the bottom
    };

    /** The meter takes the size that the layout needs. */
    QAPeakMeterV4 (LevelSource, const Layout&);

    void setZones (const Zones& newZones) noexcept { zones = newZones; }
    void timerCallback() override;

private:
    int getLevelY (float amplitude) const;
    juce::Colour getLitColour (int segment) const noexcept;

    const LevelSource source;
    const Layout layout;
    Zones zones;
    std::array<juce::OwnedArray<QAPeakMeterLine>, 2> columns;
};

} // namespace zevrin
