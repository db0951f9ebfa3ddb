// The marks of one beat, one note and one measure's runs, beams and tuplets.

#include "ui/pages/tab/QATab.h"
#include "ui/pages/tab/TabFonts.h"

namespace zevrin
{

namespace
{
// Two of these are translucent: smallBox lets about a tenth of what lies under it through, and
// highlight about a fifth. paper is opaque, so a box of it hides the string's line completely.
constexpr juce::uint32 grey = 0xFF787878, paper = 0xFFDEDECE, smallBox = 0xE6D2D2C3, highlight = 0xCCFAE6BA;
// Stems stop at y 124 and the lowest beam or flag covers rows 123 and 124, so the two always meet.
constexpr int stemEnd = 124, flagLength = 6;

juce::Colour shadeOf (int velocity)
{
    // The thresholds must stay in falling order, since the first one that the velocity reaches
    // wins. A velocity of 95 misses 127, 120 and 100 and takes the shade of 80.
    constexpr std::pair<int, juce::uint32> shades[] { { 127, 0xFF000000 }, { 120, 0xFF1C1C1C }, { 100, 0xFF383838 },
                                                      { 80, 0xFF545454 },  { 60, 0xFF707070 },  { 50, 0xFF8C8C8C },
                                                      { 30, 0xFFA8A8A8 } };

    for (const auto& [lowest, colour] : shades)
        if (velocity >= lowest)
            return juce::Colour (colour);

    // Velocities below 30, zero included, get the lightest grey, so a figure is never invisible.
    return juce::Colour (0xFFC4C4C4);
}

/** Beams, flags and stubs: 1 for an eighth up to 4 for a 64th. */
int countBeams (int noteValue) noexcept
{
    switch (noteValue)
    {
        case 16: return 2;
        case 32: return 3;
        case 64: return 4;
        default: return 1;
    }
}

void centre (juce::Graphics& g, const juce::String& text, int x, int y, int width, int height)
{
    g.drawText (text, x, y, width, height, juce::Justification::centred, false);
}

/** Where an amount in hundredths of a tone is written: its quarters as a fraction sign, its whole tones in figures. */
struct AmountLayout
{
    // The shift is 3 px to the right, which makes room for the figures written left of the sign.
    int fractionX, fractionY; // of the sign's 40 x 10 box, before the shift that whole tones make
    int wholeWithFractionX;   // of the figures' box when a fraction follows
    int wholeAloneX, wholeY;  // otherwise
    bool writesFull = false;  // a whole tone is "Full"
    int fullX = 0;
};

void drawAmount (juce::Graphics& g, int amount, const AmountLayout& at)
{
    // An amount of 150 splits into a whole tone and a rest of 50: the sign ";" moves 3 px right
    // and "1" goes into the box at wholeWithFractionX. An amount of 50 has no whole tone, so the
    // sign stands alone and unshifted.
    const auto rest = amount % 100, whole = amount / 100;
    const auto shift = whole > 0 ? 3 : 0;

    g.setFont (TabFonts::notation (12.0f));

    // Only exact quarters have a sign. With any other rest just the whole tones are written.
    if (const auto sign = rest == 25 ? ":" : rest == 50 ? ";" : rest == 75 ? "<" : nullptr; sign != nullptr)
        centre (g, sign, at.fractionX + shift, at.fractionY, 40, 10);

    g.setFont (TabFonts::arial (9.0f));

    // "Full" stands for exactly one tone and only where the caller asks for it; 125 is written as
    // "1" with a sign, and 200 as "2".
    if (at.writesFull && amount == 100)
        centre (g, "Full", at.fullX, at.wholeY, 40, 10);
    else if (whole >= 1)
        centre (g, juce::String (whole), rest > 0 ? at.wholeWithFractionX : at.wholeAloneX, at.wholeY, 40, 10);
}

/** A run starts at a beat that `starts` and goes on over the beats that `continues`. Calls `draw` with the first and
    the last beat of each.
*/
template <typename Starts, typename Continues, typename Draw>
void forEachRun (const TabMeasure& measure, Starts starts, Continues continues, Draw draw)
{
    const auto& beats = measure.beats;

    // The loop has no step of its own because each pass moves first on, either by one beat or past
    // the run just drawn. Runs of one kind therefore never overlap, and none reaches beyond its
    // measure.
    for (size_t first = 0; first < beats.size();)
    {
        if (! starts (beats[first]))
        {
            ++first;
            continue;
        }

        auto last = first;

        // A beat with a tied note prolongs a run even without the property itself, but cannot
        // start one. If beats 1 and 2 have it, beat 3 is tied and beat 4 has neither, the run is 1
        // to 3 and the search resumes at 4.
        while (last + 1 < beats.size() && (continues (beats[last + 1]) || beats[last + 1].hasTiedNote))
            ++last;

        draw (beats[first], beats[last]);
        first = last + 1;
    }
}

void strokeArc (juce::Graphics& g, int left, int top, int width, int height, float from, float to)
{
    juce::Path arc;
    // JUCE measures these angles clockwise from the top, so half a pi to one and a half is the
    // lower half of the ellipse, and one and a half to two and a half the upper half.
    arc.addArc (float (left), float (top), float (width), float (height), from, to, true);
    g.strokePath (arc, juce::PathStrokeType (1.0f));
}

constexpr auto pi = juce::MathConstants<float>::pi;
} // namespace

//==============================================================================
void QATab::drawBeat (juce::Graphics& g, const TabBeat& beat, const TabBeat* previous) const
{
    // All marks of a beat hang on this x, which the layout must have set before anything is drawn.
    // Only the first voice gets notes or a rest here.
    const auto x = beat.layoutX;
    const auto& voice = beat.voices[0];

    // The current beat is recognised by its address, so the caller has to pass the beat in the
    // track itself and not a copy. The box is filled first so that everything else lies on top of
    // it.
    if (&beat == findCurrentBeat())
    {
        g.setColour (juce::Colour (highlight));
        g.fillRect (x - 7, 37, 15, 66);
        g.setColour (juce::Colours::black);
        g.drawRect (x - 7, 37, 15, 66, 1);
    }

    g.setColour (juce::Colours::black);

    if (voice.notes.empty())
    {
        drawRest (g, voice, x);
    }
    else
    {
        // Strings are numbered from the top, so the largest number is the lowest on the staff. A
        // chord on strings 2 and 4 gives 4, where the stem begins.
        auto lowest = 1;

        for (const auto& note : voice.notes)
            lowest = std::max (lowest, note.string);

        // The stem is drawn before the notes, so that a fret's paper box covers whatever part of
        // the stem runs under it.
        drawStemAndFlags (g, beat, lowest);

        for (const auto& note : voice.notes)
            drawNote (g, note, x);

        g.setColour (juce::Colours::black);

        if (beat.tremoloPicking)
        {
            const auto value = beat.tremoloPickingDuration.value;

            // Only eighths, sixteenths and 32nds have a picking sign. The sign moves down 10 px
            // for each string, less than the strings' spacing of 16: its box starts at 33 for
            // string 1 and at 63 for string 4.
            if (const auto sign = value == 8 ? "p" : value == 16 ? "q" : value == 32 ? "r" : nullptr; sign != nullptr)
            {
                g.setFont (TabFonts::notation (30.0f));
                g.drawText (sign, x - 15, 10 * lowest + 23, 30, 30, juce::Justification::centredTop, false);
            }
        }

        drawArticulation (g, beat);
        drawTremoloBar (g, beat);

        // This font also serves the beat's text and the label in drawTechniqueLabel, which sets
        // none for its words. A font change in between would alter them.
        g.setFont (TabFonts::plain());
        // A long chord name is narrowed a little, and only then shortened, with an ellipsis.
        g.drawFittedText (getDisplayText (beat.chord.name), x - 24, 7, 48, 12, juce::Justification::centred, 1, 0.8f);

        if (const auto text = getDisplayText (beat.text); isShownText (text))
            g.drawText (text, x, 0, 200, 12, juce::Justification::centredLeft, false);

        drawTechniqueLabel (g, beat);
    }

    // Marks that join two beats are drawn with the later one, when both positions are at hand. A
    // null previous means there is nothing to join.
    if (previous != nullptr)
        drawLegato (g, beat, *previous);
}

void QATab::drawRest (juce::Graphics& g, const TabVoice& voice, int x) const
{
    const auto& duration = voice.duration;

    struct Rest
    {
        int value;
        const char* sign; // null for the ones that are filled boxes
        int top;
        // The dot's x counts from the beat, while its y is a fixed row of the staff.
        juce::Point<int> dot;
    };

    // The table is searched by note value, so its order is free. The whole and half rests are the
    // same 9 x 5 box at different heights.
    constexpr Rest rests[] { { 1, nullptr, 53, { 5, 56 } }, { 2, nullptr, 59, { 5, 62 } }, { 4, "F", 31, { 3, 68 } },
                             { 8, "G", 31, { 2, 63 } },     { 16, "H", 28, { 3, 69 } },    { 32, "I", 28, { 4, 75 } },
                             { 64, "J", 22, { 5, 81 } } };

    const auto* rest = std::ranges::find (rests, duration.value, &Rest::value);
    const auto dot = rest != std::end (rests) ? rest->dot : juce::Point<int>();

    if (rest != std::end (rests))
    {
        if (rest->sign == nullptr)
        {
            // The left edge at x - 5 centres the 9 px box on the beat's column.
            g.fillRect (x - 5, rest->top, 9, 5);
        }
        else
        {
            g.setFont (TabFonts::notation (26.0f));
            centre (g, rest->sign, x - 13, rest->top, 26, 26);
        }
    }

    if (duration.dotted)
        g.fillRect (x + dot.x, dot.y, 2, 2);
}

void QATab::drawStemAndFlags (juce::Graphics& g, const TabBeat& beat, int lowestString) const
{
    const auto x = beat.layoutX;
    const auto& duration = beat.getDuration();

    if (duration.value == 2)
    {
        // A half note's stem hangs below row 116 and depends on the number of strings, not on the
        // note. Four strings give an end of 124 and 8 px of stem; three give 108, which is above
        // the start, so none is drawn.
        const auto end = 16 * static_cast<int> (shown.track->strings.size()) + 60;

        if (end > 116)
            g.fillRect (x, 116, 1, end - 116);
    }
    else if (duration.value >= 4)
    {
        // The check keeps the height positive when the lowest string's line lies at or below the
        // stem's end. Whole notes reach neither branch and have no stem.
        if (const auto top = getLineY (lowestString); top < stemEnd)
            g.fillRect (x, top, 1, stemEnd - top);

        // Flags are for beats outside every beam group; the others get their beams and stubs from
        // drawBeamsAndTuplets. A sixteenth has flags at rows 123 and 120, stacked upwards.
        if (duration.value >= 8 && ! beat.beamed && beat.beamGroupIndex < 0)
            for (int flag = 0; flag < countBeams (duration.value); ++flag)
                g.fillRect (x, 123 - 3 * flag, flagLength, 2);
    }

    if (duration.dotted)
    {
        // The dot sits one step of 3 px above the topmost flag or beam. A 32nd has them at 123,
        // 120 and 117, so its dot is at 114.
        const auto y = duration.value == 16 ? 117 : duration.value == 32 ? 114 : duration.value == 64 ? 111 : 120;
        g.fillRect (x + 4, y, 2, 2);
    }
}

void QATab::drawArticulation (juce::Graphics& g, const TabBeat& beat) const
{
    const auto x = beat.layoutX;
    g.setFont (TabFonts::arial (12.0f));

    // These share one spot above the staff, so only the first that applies is drawn: staccato
    // before accent before fade-in.
    if (beat.staccato)
        g.fillRect (x - 1, 36, 2, 2);
    else if (beat.accent)
        centre (g, ">", x - 12, 30, 24, 12);
    else if (beat.fadeIn)
        centre (g, "<", x - 12, 30, 24, 12);
}

void QATab::drawTremoloBar (juce::Graphics& g, const TabBeat& beat) const
{
    if (! beat.tremoloBar)
        return;

    const auto x = beat.layoutX;
    const auto kind = static_cast<int> (beat.tremoloBarType);

    // The kinds 6 to 11 map in order to the letters t to y, so kind 8 is "v". The mapping rests on
    // the numeric values of the enumeration, which must not be reordered. Other kinds show only
    // their amount.
    if (kind >= 6 && kind <= 11)
    {
        g.setFont (TabFonts::notation (10.0f));
        centre (g, juce::String::charToString (static_cast<juce::juce_wchar> ('t' + kind - 6)),
                kind == 9 ? x - 28 : x - 27, 27, 48, 12);
    }

    drawAmount (
        g, beat.tremoloBarValue,
        { .fractionX = x - 20, .fractionY = 19, .wholeWithFractionX = x - 25, .wholeAloneX = x - 20, .wholeY = 19 });
}

void QATab::drawTechniqueLabel (juce::Graphics& g, const TabBeat& beat) const
{
    const auto x = beat.layoutX;
    const char* label = nullptr;

    // One label fits over a beat, and this order decides which. A slide holds the place even when
    // it is neither out nor in: it then has no label here, and a tapped beat with such a slide
    // shows no "T".
    if (beat.slide)
    {
        const auto kind = beat.slideType;
        label = isSlideOut (kind) ? "SO" : isSlideIn (kind) ? "SI" : nullptr;
    }
    else if (beat.slapping)
    {
        label = beat.deadNote ? "FX" : "S";
    }
    else if (beat.popping)
    {
        label = beat.deadNote ? "FXS" : "Pop";
    }
    else if (beat.tapping)
    {
        label = "T";
    }
    else if (beat.trill)
    {
        // The trill is a sign of the notation face rather than a word, so it sets its own font and
        // leaves before the common drawing below.
        g.setFont (TabFonts::notation (20.0f));
        centre (g, "o", x - 24, 19, 48, 12);
        return;
    }

    if (label != nullptr)
        centre (g, label, x - 24, 22, 48, 12);
}

void QATab::drawLegato (juce::Graphics& g, const TabBeat& beat, const TabBeat& previous) const
{
    const auto x = beat.layoutX, x0 = previous.layoutX;
    auto hammerOn = false, pullOff = false, slideLine = false;

    // Each pair of notes on the same string with different frets is a candidate, so a chord can
    // have several arcs and lines. A beat without notes yields no pairs.
    for (const auto& p : previous.getNotes())
    {
        for (const auto& q : beat.getNotes())
        {
            if (p.string != q.string || p.fret == q.fret)
                continue;

            // y0 is how far the string lies below the top one: 0 for string 1, 48 for string 4.
            const auto s = p.string, y0 = 16 * (s - 1);

            // The flag belongs to the earlier note and covers both directions; the frets tell them
            // apart. From 5 to 7 is a hammer-on, from 7 to 5 a pull-off.
            if (p.effect.hammer)
            {
                // The upper three strings carry the arc above the figures and the others below
                // them.
                if (s <= 3)
                    strokeArc (g, x0, y0 + 34, x - x0, 8, 1.5f * pi, 2.5f * pi);
                else
                    strokeArc (g, x0, y0 + 44, x - x0, 8, 0.5f * pi, 1.5f * pi);

                (q.fret < p.fret ? pullOff : hammerOn) = true;
            }

            if (p.effect.slide && leadsToNextNote (p.effect.slideType))
            {
                // The line falls towards a lower fret and rises towards a higher one. A slide to
                // or from an open string draws neither a line nor a label.
                if (q.fret < p.fret && q.fret > 0)
                {
                    g.drawLine (float (x0 + 4), float (y0 + 40), float (x - 4), float (y0 + 46), 1.0f);
                    slideLine = true;
                }
                else if (p.fret < q.fret && p.fret > 0)
                {
                    g.drawLine (float (x0 + 4), float (y0 + 46), float (x - 4), float (y0 + 40), 1.0f);
                    slideLine = true;
                }
            }
        }
    }

    // All pairs share one label halfway between the beats, so a hammer-on outranks a pull-off, and
    // both outrank a slide. With beats at 100 and 140 it is centred on 120.
    if (const auto label = hammerOn ? "H" : pullOff ? "P" : slideLine ? "LS" : nullptr; label != nullptr)
    {
        g.setFont (TabFonts::plain());
        centre (g, label, (x + x0) / 2 - 24, 22, 48, 12);
    }
}

//==============================================================================
void QATab::drawNote (juce::Graphics& g, const TabNoteEvent& note, int x) const
{
    const auto s = note.string;
    const auto& effect = note.effect;
    const auto shade = shadeOf (note.velocity);

    // A tied note shows no figure, trill or grace note of its own, only the arc from drawTie. Its
    // bend, slide and let-ring marks below are still drawn.
    if (! note.isTied)
    {
        g.setFont (TabFonts::arial (12.0f));
        // The box is just wide enough for its text, so that little of the string's line is lost. A
        // ghost note on fret 12 needs 13 + 6 = 19 px, while a dead note counts as one character
        // whatever its fret.
        const auto width = (note.fret < 10 || effect.deadNote ? 8 : 13) + (effect.ghost ? 6 : 0);
        g.setColour (juce::Colour (paper));
        g.fillRect (x - width / 2, 16 * s + 22, width, 10);

        const auto fret = effect.deadNote ? juce::String ("x") : juce::String (note.fret);
        g.setColour (shade);
        centre (g, effect.ghost ? "(" + fret + ")" : fret, x - 12, 16 * s + 21, 24, 12);

        if (effect.trill)
        {
            // Box and text are both centred on x + 15, clear of the main figure. The parentheses
            // are part of the 14 or 19 px.
            const auto width = effect.trillFret > 9 ? 19 : 14;
            g.setColour (juce::Colour (smallBox));
            g.fillRect (x + 15 - width / 2, 16 * s + 22, width, 10);
            g.setColour (shade);
            centre (g, "(" + juce::String (effect.trillFret) + ")", x + 3, 16 * s + 21, 24, 12);
        }

        if (effect.grace)
        {
            // The grace note goes before the figure in smaller type, its box and text both centred
            // on x - 9.
            const auto width = effect.graceFret < 10 || effect.graceDead ? 6 : 9;
            g.setColour (juce::Colour (smallBox));
            g.fillRect (x - width / 2 - 9, 16 * s + 21, width, 10);
            g.setColour (shade);
            g.setFont (TabFonts::arial (9.0f));
            centre (g, effect.graceDead ? juce::String ("x") : juce::String (effect.graceFret), x - 21, 16 * s + 21, 24,
                    12);
        }
    }

    // The figures took the shade of the velocity; from here on the marks are black however softly
    // the note is played.
    g.setColour (juce::Colours::black);

    if (effect.bend)
        drawBend (g, effect, x, s);

    const auto y0 = 16 * (s - 1);
    const auto line = [&g] (int x1, int y1, int x2, int y2)
    { g.drawLine (float (x1), float (y1), float (x2), float (y2), 1.0f); };

    if (effect.slide)
    {
        switch (effect.slideType)
        {
            case TabSlide::outDownwards: line (x + 4, y0 + 40, x + 12, y0 + 47); break;
            case TabSlide::outUpwards: line (x + 4, y0 + 47, x + 12, y0 + 40); break;
            case TabSlide::inFromBelow: line (x - 12, y0 + 47, x - 4, y0 + 40); break;
            case TabSlide::inFromAbove: line (x - 12, y0 + 40, x - 4, y0 + 47); break;
            // Shift and legato slides lead to another note, whose position is not known here.
            // Their line comes from drawLegato, which has both beats.
            case TabSlide::shift:
            case TabSlide::legato:
            case TabSlide::none: break;
        }
    }

    if (effect.letRing)
    {
        // Two grey dots right of the fret, just under the string's own line: 45 px down for the top string, and a
        // string's spacing lower for each string below it, so that no string's dots lie on the line above it.
        g.setColour (juce::Colour (grey));
        g.fillRect (x + 4, 16 * s + 29, 2, 2);
        g.fillRect (x + 7, 16 * s + 29, 2, 2);
        // drawTie sets no colour of its own, so black has to be back before it.
        g.setColour (juce::Colours::black);
    }

    if (note.isTied)
        drawTie (g, note, x);
}

void QATab::drawBend (juce::Graphics& g, const TabNoteEffect& effect, int x, int s) const
{
    const auto kind = static_cast<int> (effect.bendType);
    // Kinds 2 to 5 map to the letters f to i, and every other kind falls back to "e". As with the
    // tremolo bar, this rests on the enumeration's numeric values.
    const auto sign = kind >= 2 && kind <= 5 ? static_cast<juce::juce_wchar> ('e' + kind - 1) : 'e';

    g.setFont (TabFonts::notation (12.0f));
    centre (g, juce::String::charToString (sign), x + 5, 16 * s + 15, 12, 12);

    // The amount stands 9 px above the sign. A bend of 100 reads "Full", and one of 150 reads "1"
    // followed by the half sign.
    drawAmount (g, effect.bendValue,
                { .fractionX = x - 8,
                  .fractionY = 16 * s + 6,
                  .wholeWithFractionX = x - 12,
                  .wholeAloneX = x - 7,
                  .wholeY = 16 * s + 6,
                  .writesFull = true,
                  .fullX = x - 8 });
}

void QATab::drawTie (juce::Graphics& g, const TabNoteEvent& note, int x) const
{
    // A file may name a source that is not there; such a tie has nothing to start from.
    if (note.tieOriginMeasure < 0)
        return;

    // The source may lie in an earlier measure, in which case the arc crosses the bar line.
    const auto* origin = shown.track->findBeat ({ note.tieOriginMeasure, note.tieOriginBeat });

    if (origin == nullptr)
        return;

    const auto x0 = origin->layoutX;
    // The tied note's own string sets the height, as a tie stays on one string. The arc is always
    // the lower half, unlike those of drawLegato.
    strokeArc (g, x0, 16 * (note.string - 1) + 44, x - x0, 8, 0.5f * pi, 1.5f * pi);
}

//==============================================================================
void QATab::drawMeasureRanges (juce::Graphics& g, const TabMeasure& measure) const
{
    // The labels below rely on this font, since labelRun sets none. The waves change it, which is
    // why they are drawn last.
    g.setFont (TabFonts::plain());

    const auto labelRun = [&g] (const char* label)
    {
        return [&g, label] (const TabBeat& first, const TabBeat& last)
        {
            centre (g, label, first.layoutX - 24, 22, 48, 12);

            if (&first == &last)
                return;

            // The dashes start 13 px on, past the label, at the middle of its height, and end in a
            // small upright tick at the last beat. A run of one beat has only the label.
            juce::Path line;
            line.startNewSubPath (float (first.layoutX + 13), 28.0f);
            line.lineTo (float (last.layoutX), 28.0f);
            constexpr float dashes[] { 5.0f, 3.0f };
            juce::Path dashed;
            juce::PathStrokeType (0.25f).createDashedStroke (dashed, line, dashes, 2);
            g.fillPath (dashed);
            g.fillRect (last.layoutX, 25, 1, 7);
        };
    };

    const auto isNatural = [] (const TabBeat& beat)
    { return beat.harmonic && beat.harmonicType == TabHarmonic::natural; };
    // Every harmonic that is not natural counts as artificial here, so each harmonic beat falls
    // into exactly one of the two kinds of run.
    const auto isArtificial = [] (const TabBeat& beat)
    { return beat.harmonic && beat.harmonicType != TabHarmonic::natural; };
    const auto isPalmMuted = [] (const TabBeat& beat) { return beat.palmMute; };

    forEachRun (measure, isPalmMuted, isPalmMuted, labelRun ("PM"));
    forEachRun (measure, isNatural, isNatural, labelRun ("NH"));
    forEachRun (measure, isArtificial, isArtificial, labelRun ("AH"));

    const auto wave = [&g] (const char* sign)
    {
        return [&g, sign] (const TabBeat& first, const TabBeat& last)
        {
            g.setFont (TabFonts::notation (20.0f));
            const auto x = first.layoutX;

            // Even a single beat gets three signs, 5 px apart, so that the wave can be recognised.
            for (const auto left : { x - 24, x - 19, x - 14 })
                centre (g, sign, left, 9, 48, 12);

            if (&first == &last)
                return;

            // The wave goes on at the same spacing. With the last beat 50 px away, 50 / 5 - 1 = 9
            // more signs follow, centred from x + 15 to x + 55.
            for (int more = 0, c = 10; more < (last.layoutX - x) / 5 - 1; ++more, c += 5)
                centre (g, sign, x + c - 19, 9, 48, 12);
        };
    };

    const auto isVibrato = [] (const TabBeat& beat) { return beat.vibratoNote; };
    const auto isWideVibrato = [] (const TabBeat& beat) { return beat.vibrato; };
    forEachRun (measure, isVibrato, isVibrato, wave ("m"));
    forEachRun (measure, isWideVibrato, isWideVibrato, wave ("n"));
}

void QATab::drawBeamsAndTuplets (juce::Graphics& g, const TabMeasure& measure) const
{
    const auto& beats = measure.beats;
    // The indices are not checked, so the groups and runs must have been worked out from this
    // measure's present beats.
    const auto beatAt = [&beats] (int index) -> const TabBeat& { return beats[static_cast<size_t> (index)]; };
    g.setColour (juce::Colours::black);

    for (size_t group = 0; group < measure.beamGroups.size(); ++group)
    {
        const auto [firstIndex, lastIndex] = measure.beamGroups[group];
        const auto& first = beatAt (firstIndex);
        const auto& last = beatAt (lastIndex);
        const auto xf = first.layoutX, xl = last.layoutX;

        // This is the smaller value number, hence the longer of the two notes. An eighth and a
        // sixteenth give 8: one beam joins them, and the sixteenth's second beam becomes a stub.
        auto shortest = std::min (first.getDuration().value, last.getDuration().value);
        const auto spansMore = lastIndex - firstIndex + 1 > 2;

        // More than two beats share a single beam, and whatever else the two end beats need is
        // added as stubs.
        if (spansMore)
            shortest = 8;

        const auto numBeams = spansMore ? 1 : countBeams (shortest);

        // The beams stack upwards from row 123 in steps of 3 px. The extra pixel of width covers
        // the last beat's stem.
        for (int beam = 0; beam < numBeams; ++beam)
            g.fillRect (xf, 123 - 3 * beam, xl + 1 - xf, 2);

        const auto stubs = [&] (const TabBeat& beat, int left)
        {
            const auto value = beat.getDuration().value;

            // A beat can be the end of one group while its index names another; only the group it
            // names draws its stubs, so they never appear twice.
            if (value <= shortest || beat.beamGroupIndex != static_cast<int> (group))
                return;

            const auto own = countBeams (value);

            // The stubs fill the levels above the full beams. A 32nd beside an eighth has 3 beams
            // of its own and 1 shared, so its two stubs are at rows 117 and 120.
            for (int stub = 0; stub < own - numBeams; ++stub)
                g.fillRect (left, 126 - 3 * own + 3 * stub, flagLength, 2);
        };

        stubs (first, xf);
        // The last beat's stubs end on its stem and point back into the group, as the first beat's
        // point forward.
        stubs (last, xl - 5);
    }

    for (const auto& [firstIndex, lastIndex] : measure.tupletRuns)
    {
        const auto xf = beatAt (firstIndex).layoutX, xl = beatAt (lastIndex).layoutX;
        // The number is taken from the run's first beat and stands for the whole run.
        const auto enters = beatAt (firstIndex).getDuration().tupletEnters;
        const auto middle = (xf + xl) / 2;

        g.setColour (juce::Colours::black);
        g.fillRect (xf, 127, 1, 5);
        g.fillRect (xl, 127, 1, 5);
        g.fillRect (xf, 132, xl + 1 - xf, 1);

        // The box goes over the bracket's line after it is drawn, which opens a gap for the
        // number. Two digits get 16 px instead of 8.
        g.setColour (juce::Colour (smallBox));
        g.fillRect (enters > 9 ? middle - 8 : middle - 4, 126, enters > 9 ? 16 : 8, 12);

        g.setColour (juce::Colours::black);
        g.setFont (TabFonts::arial (12.0f));
        centre (g, juce::String (enters), middle - 12, 126, 24, 12);
    }
}

} // namespace zevrin
