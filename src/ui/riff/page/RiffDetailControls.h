#pragma once

#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/riff/panels/NotePositionEditor.h"
#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

/** The controls of the riff page's detail bar: built, laid out in a row at the heights of the page's strip, and set to
    show one note's details or one control point's. Where there is no control, clicks pass through. What the controls
    change is left to the bar that derives from this. Message thread.
*/
class RiffDetailControls : public juce::Component
{
public:
    ~RiffDetailControls() override;

    /** Names the controls that tests reach. */
    juce::Component* findControl (const juce::String& name);

    void resized() override;
    bool hitTest (int x, int y) override;

protected:
    /** What the position editors apply: each takes a wanted tick and returns the one that was applied. */
    struct PositionEdits
    {
        NotePositionEditor::Apply noteBegin, noteEnd, pointPosition;
    };

    RiffDetailControls (QAPhrasor&, juce::ComboBox::Listener*, juce::Slider::Listener*, PositionEdits);

    void showNote (const QARiffNote&);
    void showPoints (int lane, const ControlPoint&);
    void setNoteControlsVisible (bool);
    void setPointControlsVisible (bool);

    /** The pitch list of the note's string, or of the harmonic pitches, and the strings that can sound the note. */
    void fillPitchBox (const QARiffNote&);

    QAPhrasor& phrasor;

    std::unique_ptr<QASimpleImageComponent> noteOnIcon, noteOffIcon, pitchIcon, velocityIcon, offVelocityIcon,
        stringIcon;
    std::unique_ptr<NotePositionEditor> noteBeginEditor, ccPositionEditor, noteEndEditor;
    std::unique_ptr<QASimpleCustomComboBox> pitchBox, articulationBox, fxBox, legatoBox, legatoNoteTypeBox, ccCurveBox;
    std::unique_ptr<QASimpleComboBox> stringBox, ccLaneBox;
    std::unique_ptr<QATextSlider> velocitySlider, offVelocitySlider, ccValueSlider;

private:
    template <typename Control, typename... Arguments>
    Control& add (std::unique_ptr<Control>&, const juce::String& tooltipKey, Arguments&&...);

    /** What the pitch list was last filled for: frets of a string, or the harmonic pitches. */
    struct PitchListKey
    {
        bool operator== (const PitchListKey&) const = default;
        bool harmonics = false;
        int string = -1, openPitch = -1, highestFret = -1;
    };

    PitchListKey pitchListKey;
};

} // namespace zevrin
