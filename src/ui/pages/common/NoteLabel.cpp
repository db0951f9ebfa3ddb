/*
 * Turns three figures (string, fret or detuning, and pitch) into one line of text and paints it in
 * a box. setNote, setTuning and showAsIn all end in show, which keeps the figures beside the text,
 * so that another label can word them again in its own language. The last note is remembered apart
 * from what is shown, which is how a tuning stays up while the same note is reported again.
 */
#include "ui/pages/common/NoteLabel.h"

#include "core/app/Language.h"
#include "engine/Fingerboard.h"
#include "engine/control/Keys.h"
#include "riff/tools/NoteNames.h"
#include "ui/controls/common/Drawing.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
constexpr auto noNote = "--";
constexpr float cornerSize = 9.0f, fontHeight = 14.0f;
const juce::Colour borderColour { 0xff5a5a5a }, textColour { 0xffdcdcdc };

/** Each holds the string's number, a figure and a note name, in that order. */
struct Wording
{
    const char* english;
    const char* chinese;
};

constexpr Wording noteWording { "String %1, Fret %2, %3", "%1弦, %2品, %3" };
constexpr Wording tuningWording { "String %1, Tune %2, %3", "%1弦, 调音%2, %3" };

bool isChinese()
{
    return getLanguage() == Language::chinese;
}

// String 0 at fret 3 reads "String 4, Fret 3" and the note's name, given four strings. The Chinese
// wording is not ASCII, hence fromUTF8.
juce::String describe (const Wording& wording, int string, int figure, int pitch)
{
    // Players count the strings from the highest.
    return juce::String::fromUTF8 (isChinese() ? wording.chinese : wording.english)
        .replace ("%1", juce::String (numStrings - string))
        .replace ("%2", juce::String (figure))
        .replace ("%3", getNoteName (pitch));
}
} // namespace

NoteLabel::NoteLabel() : text (noNote)
{
    setSize (150, 30);
}

void NoteLabel::setNote (int string, int fret, int pitch)
{
    const std::array note { string, fret, pitch };

    // A negative figure returns before the exchange, so the remembered note survives it. A note
    // that is out of range is remembered, but shows as "--".
    if (std::ranges::min (note) < 0 || std::exchange (lastNote, note) == note)
        return;

    const auto isInRange = isValidString (string) && pitch >= Key::lowestNote && pitch <= Key::highestNote;
    show (isInRange ? Shown::note : Shown::nothing, note);
}

void NoteLabel::setTuning (int string, int detuning)
{
    // The string must be valid, as it indexes the open pitches unchecked. A detuning of -2 names
    // the pitch two semitones below standard.
    show (Shown::tuning, { string, detuning, standardOpenPitches[static_cast<size_t> (string)] + detuning });
}

void NoteLabel::showAsIn (const NoteLabel& other)
{
    lastNote = other.lastNote;
    show (other.shown, other.shownFigures);
}

void NoteLabel::show (Shown what, std::array<int, 3> figures)
{
    shown = what;
    shownFigures = figures;

    const auto [string, figure, pitch] = figures;
    const auto newText = what == Shown::note     ? describe (noteWording, string, figure, pitch)
                         : what == Shown::tuning ? describe (tuningWording, string, figure, pitch)
                                                 : juce::String (noNote);

    // The exchange returns the old text, so setting the same text again costs no repaint.
    if (std::exchange (text, newText) != newText)
        repaint();
}

void NoteLabel::setBorderThickness (float newThickness)
{
    borderThickness = newThickness;
    repaint();
}

void NoteLabel::paint (juce::Graphics& g)
{
    // Only the inner half of the stroke: the bounds would clip the rest along the sides, but not at the corners.
    outlineBox (g, getLocalBounds(), borderColour, borderThickness / 2, cornerSize);

    g.setColour (textColour);
    g.setFont ((isChinese() ? fzHeiRegular14 : dinProRegular16).getFont().withHeight (fontHeight));
    g.drawFittedText (text, getLocalBounds(), juce::Justification::centred, 1);
}

} // namespace zevrin
