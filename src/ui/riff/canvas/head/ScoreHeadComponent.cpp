/*
 * Paints the ruler back to front: backgrounds, hover tint, loop, beat and bar lines, labels and,
 * above a zoom threshold, the note icons. Lines and labels come from lists held in the base class,
 * so no grid is worked out here. Those lists must match the current zoom and scroll before a
 * repaint, because the line positions are stored as finished x values while labels and icons
 * convert their ticks afresh.
 */
#include "ui/controls/look/QAFontSpec.h"
#include "ui/riff/canvas/head/MapHeadComponent.h"
#include "ui/riff/common/RiffImageSet.h"

namespace zevrin
{

void ScoreHeadComponent::paint (juce::Graphics& g)
{
    const auto h = getHeight();
    const auto clip = g.getClipBounds();

    g.setColour (juce::Colour (0xff282828));
    g.fillRect (clip.getX(), 0, clip.getWidth(), h - 30);
    g.setColour (juce::Colour (0xff141414));
    g.fillRect (clip.getX(), h - 30, clip.getWidth(), 30);

    const auto loopStrip = getLoopStripRange();

    // The tint covers the view rather than the whole riff. Subtracting the component's own x
    // undoes the scroll: at x = -300 the tint starts at the margin plus 300.
    if (inLoopStrip)
    {
        g.setColour (juce::Colour (0x0dffffff));
        g.fillRect (RiffTimeAxis::margin - getViewX(), loopStrip.getStart(), getViewWidth(), loopStrip.getLength());
    }

    // An empty loop draws nothing, while a loop that is switched off stays visible in faint white.
    if (loopRange.getLength() > 0)
    {
        g.setColour (context.phrasor.isLoopEnabled() ? juce::Colour (0xff006088) : juce::Colour (0x1affffff));
        g.fillRect (juce::Rectangle<float> (tickToX (loopRange.begin), static_cast<float> (loopStrip.getStart()),
                                            static_cast<float> (loopRange.getLength()) * getPixelsPerTick(),
                                            static_cast<float> (loopStrip.getLength())));
    }

    g.setColour (juce::Colour (0xff787878));

    // Beats go first, so a bar line at the same x covers the shorter beat mark.
    for (const auto x : beatLineXs)
        g.fillRect (static_cast<int> (x), h - 10, 1, 10);

    g.setColour (juce::Colour (0xffb4b4b4));

    for (const auto x : barLineXs)
        g.fillRect (static_cast<int> (x), h - 30, 1, 30);

    g.setColour (juce::Colour (0xffd2d2d2));
    g.setFont (QAFontSpec ("DINPro", "Medium", 14.0f).getFont());

    const auto bar = static_cast<double> (context.phrasor.getTicksPerBar());
    const auto beat = static_cast<double> (context.phrasor.getTicksPerBeat());
    const auto beatsPerBar = context.phrasor.getTimeSignature().numerator;

    for (const auto index : barLabelIndices)
        g.drawText (juce::String (index + 1), static_cast<int> (tickToX (index * bar)) + 4, h - 30, 24, 15,
                    juce::Justification::bottomLeft, false);

    // Beat indices run on from the start of the riff. With four beats to the bar, index 6 gives 6
    // / 4 + 1 = 2 and 6 % 4 + 1 = 3, hence "2-3". The box is 24 px wide and starts 12 px early,
    // which centres it on the beat.
    for (const auto index : beatLabelIndices)
        g.drawText (juce::String (index / beatsPerBar + 1) + "-" + juce::String (index % beatsPerBar + 1),
                    static_cast<int> (tickToX (index * beat)) - 12, h - 26, 24, 11, juce::Justification::centredBottom,
                    false);

    if (context.axis.zoom >= iconZoomThreshold)
        paintNoteIcons (g);
}

void ScoreHeadComponent::paintNoteIcons (juce::Graphics& g)
{
    const auto& images = getRiffImageSet();
    const auto& riff = context.getRiff();
    const auto clip = g.getClipBounds();
    // Icons reach up to 22 px right of their note's start, so the search begins 24 px before the
    // clip; otherwise a partial repaint would cut off icons of notes that start just outside it.
    const auto from = std::max (visibleTickRange.begin, static_cast<int> (context.axis.xToTick (clip.getX() - 24)));
    const auto to = std::min (visibleTickRange.end, static_cast<int> (context.axis.xToTick (clip.getRight())) + 1);

    const auto drawIcon = [&g] (const juce::Image& image, float x)
    {
        if (image.isValid())
            g.drawImage (image, juce::Rectangle<float> (x, 15.0f, 10.0f, 10.0f),
                         juce::RectanglePlacement::stretchToFit);
    };

    for (auto string = 0; string < numRiffStrings; ++string)
    {
        const auto& notes = riff.getStringTrack (string).getNotes();
        // The binary search relies on each string's notes being sorted by their begin.
        auto note = std::lower_bound (notes.begin(), notes.end(), from,
                                      [] (const NotePtr& n, int tick) { return n->begin < tick; });

        for (; note != notes.end() && (*note)->begin < to; ++note)
        {
            const auto* tone = (*note)->asTone();
            const auto x = tickToX ((*note)->begin);

            // Legato 1 takes slot 15 and legato 2 slot 16. The 12 px shift leaves room for the 10
            // px articulation icon beside it.
            if (tone->legato > 0)
                drawIcon (images[14 + tone->legato], x + 12.0f);

            if (tone->articulation > 0 && ! tone->followsLegato())
                drawIcon (images[tone->articulation], x);
        }
    }
}

} // namespace zevrin
