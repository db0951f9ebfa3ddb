#pragma once

#include "ui/riff/page/RiffDetailControls.h"

namespace zevrin
{

/** The strip of the riff page above the canvas: the first selected note's details, or the first selected point's,
    which edit every selected note or point at once. Each edit is one named undo step. Message thread.
*/
class RiffDetailBar final : public juce::ComboBox::Listener, public juce::Slider::Listener, public RiffDetailControls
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

private:
    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void changeString (int itemId);
    void afterNoteBoxChange();
    NotePtr firstNote() const;
    int currentLane() const;

    RiffMapBase& grid() { return viewer.getCurrentMap(); }
    RiffEditController& edits() { return phrasor.getEditController(); }

    RiffViewer& viewer;
    InterfaceSettings& settings;
    const PageCallbacks page;
};

} // namespace zevrin
