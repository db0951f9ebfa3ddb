#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zevrin
{

/** Names the note that was played last, or the tuning of the string whose peg was touched since. */
class NoteLabel final : public juce::Component
{
public:
    NoteLabel();

    /** String 0 is the lowest. The note that was set last time is ignored, and so does not displace a tuning. */
    void setNote (int string, int fret, int pitch);

    /** The detuning is in semitones from standard. */
    void setTuning (int string, int detuning);

    /** Says what the other label says, in the language now chosen; the other may have been built in another. */
    void showAsIn (const NoteLabel& other);

    const juce::String& getText() const noexcept { return text; }

    void setBorderThickness (float newThickness);
    void paint (juce::Graphics&) override;

private:
    enum class Shown
    {
        nothing,
        note,
        tuning
    };

    /** String, fret or detuning, and pitch. */
    void show (Shown, std::array<int, 3>);

    std::array<int, 3> lastNote { -1, -1, -1 };
    Shown shown = Shown::nothing;
    std::array<int, 3> shownFigures { -1, -1, -1 };
    juce::String text;
    float borderThickness = 1.0f;
};

} // namespace zevrin
