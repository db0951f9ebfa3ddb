/*
 * Draws the selected track as a four-line staff inside a viewport and turns clicks into jump
 * commands. updateLayout takes a snapshot of the player's view, and drawing, hit-testing and
 * highlighting use the positions in that snapshot. followPlayingBeat moves the highlight within
 * it; once the player holds another song or track, followPlayingBeat and paint do nothing until
 * updateLayout runs again. A click does not move the highlight itself: it queues a command through
 * the controller, and the highlight changes when the player's position is next read.
 */
#include "ui/pages/tab/QATab.h"

#include "core/messaging/QAPluginController.h"
#include "ui/pages/tab/TabFonts.h"

namespace zevrin
{

namespace
{
constexpr juce::uint32 lineGrey = 0xFF787878, markerRed = 0xFFFF0000;
} // namespace

QATab::QATab (QATabPlayer& playerToShow, juce::Viewport& viewportToScroll, QAPluginController& controllerToUse)
    : player (playerToShow),
      viewport (viewportToScroll),
      controller (controllerToUse)
{
}

//==============================================================================
void QATab::updateLayout()
{
    shown = player.getView();
    currentBeat.reset();

    if (shown.track == nullptr)
        return;

    // The position is kept only if this track has a beat there; otherwise nothing is lit and the
    // view goes back to the start.
    if (shown.track->findBeat (shown.position) != nullptr)
        currentBeat = shown.position;

    // The height leaves room for the horizontal scroll bar, so the staff never needs to scroll
    // vertically.
    setBounds (getX(), getY(), shown.track->layoutWidth, viewport.getHeight() - viewport.getScrollBarThickness());

    // Centres the beat unless it lies in the first half view. With a viewport 800 wide, a beat at
    // 1000 scrolls to 600, and one at 300 scrolls to 0.
    const auto halfView = viewport.getWidth() / 2;
    const auto* beat = findCurrentBeat();
    const auto beatX = beat != nullptr ? beat->layoutX : 0;
    viewport.setViewPosition (beatX < halfView ? 0 : beatX - halfView, viewport.getViewPositionY());
    repaint();
}

void QATab::followPlayingBeat()
{
    if (! isUpToDate())
        return;

    // The old strip has to be marked while currentBeat still names the old beat, or its highlight
    // would stay on screen. This also clears it when the new position has no beat.
    repaintBeatStrip (findCurrentBeat());

    const auto position = player.getView().position;
    currentBeat = shown.track->findBeat (position) != nullptr ? std::optional (position) : std::nullopt;

    const auto* beat = findCurrentBeat();

    if (beat == nullptr)
        return;

    repaintBeatStrip (beat);

    // Scrolling starts only when the beat comes within followMargin of an edge, so the staff
    // stands still between jumps. With v = 0 and w = 800, a beat at 770 passes the limit of 760.
    // It is centred by scrolling to 370 if at least 440 pixels of track follow it; otherwise 730
    // is asked for, and the viewport stops at the track's end if that comes first.
    const auto b = beat->layoutX, v = viewport.getViewPositionX(), w = viewport.getViewWidth();

    if (b > v + w - followMargin)
        viewport.setViewPosition (shown.track->layoutWidth - b < w / 2 + followMargin ? b - followMargin : b - w / 2,
                                  viewport.getViewPositionY());
    else if (b - v < followMargin)
        viewport.setViewPosition (b < w / 2 + followMargin ? 0 : b - w / 2, viewport.getViewPositionY());
}

// False without a song, and false as soon as the player's song or track differs from the one laid
// out, since the stored positions then belong to something else.
bool QATab::isUpToDate() const
{
    const auto present = player.getView();
    return present.song != nullptr && present.song == shown.song && present.track == shown.track;
}

// Looks the beat up from its position at each call, so no pointer to a beat is kept between calls.
const TabBeat* QATab::findCurrentBeat() const noexcept
{
    return currentBeat && shown.track != nullptr ? shown.track->findBeat (*currentBeat) : nullptr;
}

void QATab::repaintBeatStrip (const TabBeat* beat)
{
    // The strip is 15 pixels wide, 7 on each side of the beat, and as high as the staff.
    if (beat != nullptr)
        repaint (beat->layoutX - hitDistance, 0, 2 * hitDistance + 1, getHeight());
}

void QATab::mouseDown (const juce::MouseEvent& e)
{
    if (shown.track == nullptr || ! player.hasSong())
        return;

    for (int bar = 0; bar < shown.track->getNumBars(); ++bar)
    {
        const auto& beats = shown.track->getBar (bar).beats;

        for (size_t beat = 0; beat < beats.size(); ++beat)
        {
            // The first beat within 7 pixels wins, so where two beats lie closer together than
            // that, the earlier one can take the click. The vertical position plays no part.
            if (std::abs (e.x - beats[beat].layoutX) <= hitDistance)
            {
                NoteCommand command;
                command.type = NoteCommand::Type::tabJump;
                command.bar = bar;
                command.beat = static_cast<int> (beat);
                controller.queueNoteCommand (command);
                return;
            }
        }
    }
}

//==============================================================================
void QATab::paint (juce::Graphics& g)
{
    if (! isUpToDate())
        return;

    const auto& track = *shown.track;
    drawStaffLines (g);

    // Carried across bar lines, so the first beat of a bar is drawn with the last beat of the bars
    // before it, as a legato between them needs.
    const TabBeat* previous = nullptr;

    for (int index = 0; index < track.getNumBars(); ++index)
    {
        const auto& measure = track.getBar (index);
        drawMeasureHeader (g, index);

        for (const auto& beat : measure.beats)
        {
            drawBeat (g, beat, previous);
            previous = &beat;
        }

        drawMeasureRanges (g, measure);
        drawBeamsAndTuplets (g, measure);
    }

    g.setColour (juce::Colour (lineGrey));

    // The closing bar line: a thin line, a gap, and two adjacent columns that read as one thick
    // line.
    for (const auto offset : { 12, 10, 9 })
        g.fillRect (track.layoutWidth - offset, topLine, 1, bottomLine - topLine);
}

void QATab::drawStaffLines (juce::Graphics& g) const
{
    const auto& track = *shown.track;
    const auto left = track.measures.empty() ? 0 : track.measures.front().layoutX;
    const auto right = track.layoutWidth - 8;

    if (right <= left)
        return;

    g.setColour (juce::Colour (lineGrey));

    // The lines lie at 43, 59, 75 and 91, the last one being bottomLine.
    for (int string = 1; string <= 4; ++string)
        g.fillRect (left, getLineY (string), right - left, 1);
}

void QATab::drawMeasureHeader (juce::Graphics& g, int index) const
{
    const auto& track = *shown.track;
    const auto& header = track.getBar (index).header;
    const auto isFirst = index == 0, isLast = index == track.getNumBars() - 1;
    const auto x = track.getBar (index).layoutX;
    const auto nextX = isLast ? track.layoutWidth : track.getBar (index + 1).layoutX;
    const auto barLine = [&g] (int lineX) { g.fillRect (lineX, topLine, 1, bottomLine - topLine); };

    if (header.markerName.isNotEmpty())
    {
        g.setColour (juce::Colour (markerRed));
        juce::Path flag;
        flag.addTriangle (float (x), 4.0f, float (x + 4), 7.0f, float (x), 10.0f);
        g.fillPath (flag);

        if (const auto text = getDisplayText (header.markerName); isShownText (text))
        {
            g.setFont (TabFonts::plain());
            g.drawText (text, x + 6, 0, 200, 12, juce::Justification::centredLeft, false);
        }

        // Together with the bar line at x this makes a double line before a marked section. The
        // first bar has nothing to its left to divide.
        if (! isFirst)
        {
            g.setColour (juce::Colour (lineGrey));
            barLine (x - 2);
        }
    }

    g.setFont (TabFonts::arial (9.0f));

    if (header.alternateEndings != 0)
    {
        g.setColour (juce::Colours::black);
        g.fillRect (x, 11, 1, 9);

        if (const auto end = isLast ? track.layoutWidth - 13 : nextX - 3; end > x)
            g.fillRect (x, 11, end - x, 1);

        // A bit mask with the lowest bit for ending 1. The value 5 writes "1." and then "3." eight
        // pixels further on, since written counts only the endings drawn.
        for (int ending = 1, written = 0; ending <= 8; ++ending)
            if ((header.alternateEndings & (1u << (ending - 1))) != 0)
                g.drawText (juce::String (ending) + ".", x - 2 + 8 * written++, 9, 14, 14, juce::Justification::centred,
                            false);
    }

    // Over the bar line, unless the bar before closes a repeat there: then just after its thick line.
    g.setColour (juce::Colour (markerRed));

    if (! isFirst && track.getBar (index - 1).header.repeatCount > 0)
        g.drawText (juce::String (header.number), x + 4, 32, 24, 12, juce::Justification::centredLeft, false);
    else
        g.drawText (juce::String (header.number), x - 12, 32, 24, 12, juce::Justification::centred, false);

    g.setColour (juce::Colour (lineGrey));
    barLine (x);
    auto offset = 0;

    // A thick line at x and x + 1 and a thin one at x + 3. What follows, dots or time signature,
    // is pushed right by offset.
    if (isFirst || header.repeatStart)
    {
        barLine (x + 1);
        barLine (x + 3);
        offset = 3;
    }

    g.setColour (juce::Colours::black);
    const auto drawRepeatDots = [&g] (int left)
    {
        g.setFont (TabFonts::notation (50.0f));
        g.drawText ("s", left, 30, 50, 50, juce::Justification::centredLeft, false);
        g.drawText ("s", left, 40, 50, 50, juce::Justification::centredLeft, false);
    };

    auto signatureX = offset;

    if (header.repeatStart)
    {
        drawRepeatDots (x + 2 + offset);
        signatureX = offset + 5;
    }

    if (header.repeatCount > 0)
    {
        const auto closing = isLast ? track.layoutWidth - 9 : nextX;

        // The next bar draws its own line at nextX, which joins the one at nextX - 1 to form the
        // thick line. With nextX = 200 the columns are 197, 199 and 200. After the last bar, paint
        // draws the closing lines instead.
        if (! isLast)
        {
            g.setColour (juce::Colour (lineGrey));
            barLine (closing - 1);
            barLine (closing - 3);
            g.setColour (juce::Colours::black);
        }

        drawRepeatDots (closing - 11);

        if (header.repeatCount > 1)
        {
            g.setFont (TabFonts::arial (12.0f));
            g.drawText (juce::String (header.repeatCount) + "x", closing - 12, 18, 24, 12, juce::Justification::centred,
                        false);
        }
    }

    const auto& signature = header.timeSignature;

    // Written only where it changes, so a bar without one keeps the signature of the bar before.
    if (isFirst || ! (track.getBar (index - 1).header.timeSignature == signature))
    {
        g.setFont (TabFonts::notation (30.0f));
        g.drawText (juce::String (signature.numerator), x + signatureX, 50, 30, 15, juce::Justification::centredBottom,
                    false);
        g.drawText (juce::String (signature.denominator.value), x + signatureX, 69, 30, 15,
                    juce::Justification::centredBottom, false);
    }
}

} // namespace zevrin
