#pragma once

#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/riff/panels/NotePositionEditor.h"
#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

/** The strip of the riff page above the canvas: the first selected note's details, or the first selected point's,
    which edit every selected note or point at once. Each edit is one named undo step. Message thread.

    Its controls lie in a row at the heights of the page's strip; where there is no control, clicks pass through.
*/
class RiffDetailBar final : public juce::Component, public juce::ComboBox::Listener, public juce::Slider::Listener
{
public:
    /** What the bar asks of the page around it. */
    struct PageCallbacks
    {
        std::function<void (bool)> showRiffName;
        std::function<void()> refreshTransport, updateTitle, takeFocus;
        std::function<void (int)> measuresChanged;
        std::function<int()> insertVelocity;
    };

    RiffDetailBar (QAPhrasor&, RiffViewer&, InterfaceSettings&, PageCallbacks);
    ~RiffDetailBar() override;

    /** Shows the first selected note, or failing that, unless `noFallback`, the first point; or the other way. */
    void update (bool notesFirst, bool noFallback);

    void updateArticulationEnabled();

    /** The position editors split their ticks again, after a change of meter. */
    void refreshPositions();

    /** The callbacks of the position editors: take a wanted tick, return the one that was applied. */
    int setSelectedNotesBegin (int tick);
    int setSelectedNotesEnd (int tick);
    int setSelectedPointsPosition (int tick);

    void changeSelectedPointsCurve();

    /** The fixed-velocity key: every selected note gets the insert velocity. */
    void setFixedVelocity();

    /** A fret pressed on the page's bass: "string:fret". */
    void applyFretClick (const juce::String& message);

    /** Names the controls that tests reach. */
    juce::Component* findControl (const juce::String& name);

    void resized() override;
    bool hitTest (int x, int y) override;

private:
    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void showNote (const QARiffNote&);
    void showPoints (int lane, const ControlPoint&);
    void setNoteControlsVisible (bool);
    void setPointControlsVisible (bool);
    void fillPitchBox (const QARiffNote&);
    void changeString (int itemId);
    void renewStringLinks (TickRange);
    void afterNoteBoxChange();
    NotePtr firstNote() const;
    int currentLane() const;
    RiffMapBase& grid() { return viewer.getCurrentMap(); }
    RiffEditController& edits() { return phrasor.getEditController(); }

    template <typename Control, typename... Arguments>
    Control& add (std::unique_ptr<Control>&, const juce::String& tooltipKey, Arguments&&...);

    QAPhrasor& phrasor;
    RiffViewer& viewer;
    InterfaceSettings& settings;
    const PageCallbacks page;

    std::unique_ptr<QASimpleImageComponent> noteOnIcon, noteOffIcon, pitchIcon, velocityIcon, offVelocityIcon,
        stringIcon;
    std::unique_ptr<NotePositionEditor> noteBeginEditor, ccPositionEditor, noteEndEditor;
    std::unique_ptr<QASimpleCustomComboBox> pitchBox, articulationBox, fxBox, legatoBox, legatoNoteTypeBox, ccCurveBox;
    std::unique_ptr<QASimpleComboBox> stringBox, ccLaneBox;
    std::unique_ptr<QATextSlider> velocitySlider, offVelocitySlider, ccValueSlider;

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
