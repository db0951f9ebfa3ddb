/*
 * Builds two columns of small segment components and recolours them from the level source on each
 * timer tick. The constructor fixes their places, and timerCallback compares those with the height
 * of the level.
 */
#include "ui/controls/indicators/QAPeakMeterV4.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace zevrin
{

QAPeakMeterV4::QAPeakMeterV4 (LevelSource levelSource, const Layout& ownLayout)
    : source (std::move (levelSource)),
      layout (ownLayout)
{
    // The default layout has a pitch of 8 and a size of 30 by 13 * 8 - 7 = 97, as no gap follows
    // the last segment. Segment 0 is the lowest, at y = 96, and segment 12 lies at 0.
    const auto pitch = layout.segmentHeight + layout.segmentGap;
    setSize (2 * layout.segmentWidth + layout.channelGap, layout.numSegments * pitch - layout.segmentGap);

    for (int x = 0; auto& column : columns)
    {
        for (int segment = 0; segment < layout.numSegments; ++segment)
        {
            auto* line = column.add (std::make_unique<QAPeakMeterLine>());
            line->setBounds (x, getHeight() - segment * pitch - layout.segmentHeight, layout.segmentWidth,
                             layout.segmentHeight);
            addAndMakeVisible (line);
        }

        x += layout.segmentWidth + layout.channelGap;
    }
}

void QAPeakMeterV4::timerCallback()
{
    // The source must not be empty, because calling an empty std::function throws.
    const auto levels = source();

    for (size_t channel = 0; channel < columns.size(); ++channel)
    {
        const auto levelY = getLevelY (std::abs (levels[channel]));

        for (int segment = 0; segment < layout.numSegments; ++segment)
        {
            auto& line = *columns[channel][segment];
            line.setColour (line.getY() < levelY ? zones.off : getLitColour (segment));
        }
    }
}

int QAPeakMeterV4::getLevelY (float amplitude) const
{
    // By default, an amplitude of 0.1 is -20 dB, a third of the way down, so y is 32 and segments
    // 0 to 8 light up. Silence gives 97, below the lowest segment, so all stay off. bottomDb must
    // not exceed topDb.
    const auto decibels = juce::jlimit (layout.bottomDb, layout.topDb, juce::Decibels::gainToDecibels (amplitude));
    return static_cast<int> (juce::jmap (decibels, layout.topDb, layout.bottomDb, 0.0f, 1.0f)
                             * static_cast<float> (getHeight()));
}

juce::Colour QAPeakMeterV4::getLitColour (int segment) const noexcept
{
    if (segment <= zones.lastLowSegment)
        return zones.low;

    return segment <= zones.lastMiddleSegment ? zones.middle : zones.high;
}

} // namespace zevrin
