#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** Two upright bars, each showing as much of one picture as its level asks for. The owner supplies the levels. */
class FXMeter : public juce::Component, public juce::SettableTooltipClient
{
public:
    FXMeter (const juce::Image& bar, float initialDb, float minimumDb, float maximumDb);

    void setLevels (float leftDb, float rightDb);

    /** On at first. Off, the bars hang from the top and grow as the level falls, as gain reduction does. */
    void setFillFromBottom (bool shouldRise) noexcept { fillsFromBottom = shouldRise; }

    void paint (juce::Graphics&) override;

protected:
    virtual void paintBar (juce::Graphics&, const juce::Image& bar, float proportion, bool isRightChannel);

    /** Draws that part of the bar, given at the size shown, with the bar's corner at `origin`. */
    static void drawPart (juce::Graphics&, const juce::Image& bar, juce::Rectangle<int> part, juce::Point<int> origin);

private:
    float toProportion (float decibels) const noexcept;

    const juce::Image image;
    const juce::Range<float> rangeDb;
    float left, right; // from 0 to 1
    bool fillsFromBottom = true;
};

/** The same lying down, the left channel on top. */
class FXMeterH : public FXMeter
{
public:
    using FXMeter::FXMeter;

private:
    void paintBar (juce::Graphics&, const juce::Image& bar, float proportion, bool isRightChannel) override;
};

/** A lying meter from -60 to 0 dB over a background of its own, so that nothing behind it is repainted. */
class FXMeterHOpaque final : public FXMeterH
{
public:
    FXMeterHOpaque (const juce::Image& background, const juce::Image& bar, float initialDb = -60.0f);

    void paint (juce::Graphics&) override;

private:
    const juce::Image background;
};

} // namespace zevrin
