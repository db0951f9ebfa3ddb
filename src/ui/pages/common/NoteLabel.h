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

    const juce::String& getText() const noexcept { return text; }

    void setBorderThickness (float newThickness);
    void paint (juce::Graphics&) override;

private:
    void setText (const juce::String&);

    std::array<int, 3> lastNote { -1, -1, -1 };
    juce::String text;
    float borderThickness = 1.0f;
};

} // namespace zevrin
