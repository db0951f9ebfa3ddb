/*
 * Fills the strip from the first selected note or point and turns changes to its controls into
 * edits of the selection. Box and slider events reach the listener methods here, while the
 * position editors call the three tick methods, which return the tick that was applied. update()
 * chooses between notes and points, and the base class then sets the boxes and sliders without
 * notifications, so that showing a value starts no edit. After an edit, whatever depends on the
 * result, such as selection order, enabled states and repaints, is brought up to date.
 */
#include "ui/riff/page/RiffDetailBar.h"

#include "riff/edit/RiffStepNames.h"
#include "riff/edit/SelectionMoves.h"

namespace zevrin
{

// The listener bases are declared before RiffDetailControls, so they exist when the controls
// register them and outlive the controls at destruction. The lambdas lead to viewer and page,
// which are set only after that base is built, so they must not be called during its construction.
RiffDetailBar::RiffDetailBar (QAPhrasor& sequencer,
                              RiffViewer& canvas,
                              InterfaceSettings& viewSettings,
                              PageCallbacks callbacks)
    : RiffDetailControls (sequencer,
                          this,
                          this,
                          { [this] (int tick) { return setSelectedNotesBegin (tick); },
                            [this] (int tick) { return setSelectedNotesEnd (tick); },
                            [this] (int tick) { return setSelectedPointsPosition (tick); } }),
      viewer (canvas),
      settings (viewSettings),
      page (std::move (callbacks))
{
    // The curve box leaves the shared listener because comboBoxChanged() works on the first note
    // and returns when there is none, whereas a curve must also change with only points selected.
    ccCurveBox->onChange = [this] { changeSelectedPointsCurve(); };
    ccCurveBox->removeListener (this);
}

RiffDetailBar::~RiffDetailBar() = default;

//==============================================================================
NotePtr RiffDetailBar::firstNote() const
{
    // Null for an empty selection, which callers must test. The strip shows this note's values, so
    // edits that can change the order of the notes resort the selection.
    const auto& notes = viewer.getSelection().getNotes();
    return notes.empty() ? nullptr : notes.front();
}

int RiffDetailBar::currentLane() const
{
    // Can be negative; update() then shows no points, and the position and curve edits do nothing.
    return viewer.getControllerMap().getCurrentLane();
}

void RiffDetailBar::update (bool notesFirst, bool noFallback)
{
    // Notes and points can hand over to each other once: the nested call passes noFallback as
    // true, so it cannot come back. With nothing selected, update (true, false) hides the note
    // controls and calls update (false, true), which hides the point controls and ends.
    const auto note = firstNote();
    const auto lane = currentLane();
    const auto& points = viewer.getSelection().getLane (lane);

    if (page.showRiffName != nullptr)
        page.showRiffName (note == nullptr && points.empty());

    if (! notesFirst)
    {
        if (points.empty() || lane < 0)
        {
            setPointControlsVisible (false);

            if (! noFallback)
                update (true, true);

            return;
        }

        // Hide first, then show: the note-on icon belongs to both sets, so the other order would
        // take it away from the point's position.
        setNoteControlsVisible (false);
        showPoints (lane, *points.front());
        return;
    }

    if (note == nullptr)
    {
        setNoteControlsVisible (false);

        if (! noFallback)
            update (false, true);

        return;
    }

    setPointControlsVisible (false);
    showNote (*note);

    if (page.refreshTransport != nullptr)
        page.refreshTransport();
}

void RiffDetailBar::updateArticulationEnabled()
{
    // The box is locked while the first tone follows a legato. The position edits call this again,
    // because the answer can differ once notes have moved.
    if (const auto note = firstNote(); note != nullptr && note->kind == NoteKind::tone)
        articulationBox->setEnabled (! note->asTone()->followsLegato());
}

void RiffDetailBar::refreshPositions()
{
    for (auto* editor : { noteBeginEditor.get(), noteEndEditor.get(), ccPositionEditor.get() })
        editor->refreshPosition();
}

//==============================================================================
void RiffDetailBar::comboBoxChanged (juce::ComboBox* box)
{
    // The index is itself the value to store for articulation, fx and legato. For a tone that is
    // no harmonic it is the fret, so the third item of the pitch list is fret 2. The string box
    // goes by item id instead.
    const auto index = box->getSelectedItemIndex();
    const auto note = firstNote();

    if (note == nullptr)
        return;

    if (box == stringBox.get())
    {
        changeString (box->getSelectedId());
    }
    else if (box == pitchBox.get())
    {
        edits().beginNewTransaction (DetailStep::pitch, true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::fret), index);
    }
    else if (box == articulationBox.get())
    {
        // Read before the edit overwrites it.
        const auto before = note->getProperty (NoteProperty::articulation);
        edits().beginNewTransaction (DetailStep::articulation, true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::articulation), index);
        viewer.repaint();

        // Entering or leaving the natural harmonic also changes the pitch list, the strings on
        // offer and whether legato can be chosen, so the whole strip is filled again.
        if (note->kind == NoteKind::tone
            && (before == RiffArticulation::naturalHarmonic || index == RiffArticulation::naturalHarmonic))
            update (true, false);
    }
    else if (box == fxBox.get())
    {
        edits().beginNewTransaction (DetailStep::fxKind, true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::fxKind), index);
    }
    else if (box == legatoBox.get())
    {
        edits().beginNewTransaction (DetailStep::legatoType, true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::legato), index);
    }
    else if (box == legatoNoteTypeBox.get())
    {
        edits().beginNewTransaction (DetailStep::legatoNoteType, true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::legatoType), index);
    }

    afterNoteBoxChange();
}

void RiffDetailBar::afterNoteBoxChange()
{
    grid().repaint();
    viewer.repaintControllerMap();

    if (page.updateTitle != nullptr)
        page.updateTitle();
}

void RiffDetailBar::changeString (int itemId)
{
    const auto note = firstNote();

    if (note == nullptr || note->kind != NoteKind::tone)
        return;

    edits().beginNewTransaction (DetailStep::string, true);

    // Item ids run against the string numbers: with N strings, item 1 is string N - 1 and item N
    // is string 0. The note fetched above stays the one shown, even if sorting puts another first.
    if (edits().moveNotesToStringOf (viewer.getSelection().getNotes(), numRiffStrings - itemId))
        viewer.getSelection().resort();

    // A refused string shows the note's own again.
    showNote (*note);
}

void RiffDetailBar::sliderDragStarted (juce::Slider* slider)
{
    // The step is opened when the drag starts, so that the many value changes of one drag belong
    // to one named step.
    if (slider == velocitySlider.get())
        edits().beginNewTransaction (DetailStep::velocity, true);
    else if (slider == offVelocitySlider.get())
        edits().beginNewTransaction (DetailStep::offVelocity, true);
    else if (slider == ccValueSlider.get())
        edits().beginNewTransaction (LaneStep::changeValue (getControllerLaneName (currentLane())), true);
}

void RiffDetailBar::sliderValueChanged (juce::Slider* slider)
{
    const auto value = juce::roundToInt (slider->getValue());

    if (slider == velocitySlider.get())
    {
        viewer.changeSelectedNotesVelocity (value);

        // The first note alone is sounded, however many have changed.
        if (const auto note = firstNote(); note != nullptr && settings.riffInfoBarFeedback)
            grid().auditionNote (*note);
    }
    else if (slider == offVelocitySlider.get())
    {
        edits().beginNewTransaction (DetailStep::offVelocity, false);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::offVelocity), value);
    }
    else if (slider == ccValueSlider.get())
    {
        viewer.changeSelectedPointsValue (static_cast<float> (slider->getValue()));
    }
}

void RiffDetailBar::sliderDragEnded (juce::Slider* slider)
{
    if (slider != velocitySlider.get() && slider != offVelocitySlider.get())
        return;

    // Calling an empty std::function throws, so a callback that the page left out is tested for
    // first.
    if (page.updateTitle != nullptr)
        page.updateTitle();

    grid().repaint();

    if (page.takeFocus != nullptr)
        page.takeFocus();
}

void RiffDetailBar::setFixedVelocity()
{
    if (! viewer.getSelection().hasNotes() || page.insertVelocity == nullptr)
        return;

    const auto velocity = page.insertVelocity();
    edits().beginNewTransaction (DetailStep::notesVelocity, true);
    grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::velocity), velocity, true);
    grid().repaint();
    viewer.repaintControllerMap();
    // Set silently: the notes already have this velocity, and a notification would run
    // sliderValueChanged(), which would change them a second time and might sound the first one.
    velocitySlider->setValue (velocity, juce::dontSendNotification);
}

//==============================================================================
int RiffDetailBar::setSelectedNotesBegin (int tick)
{
    // Returns the tick that the editor is to show: the wanted one if no note is selected,
    // otherwise the one that SelectionMoves settled on.
    auto& selection = viewer.getSelection();
    const auto note = firstNote();

    if (note == nullptr)
        return tick;

    const auto typed = SelectionMoves (edits()).moveNotesBeginTo (selection.getNotes(), selection.getCarried(), tick);

    if (! typed.moved)
        return typed.tick;

    // What has landed becomes the selection before it is sorted, so that the order comes from the
    // new positions. The note was fetched before the move, but its begin and end are read after
    // it.
    selection.selectLanded (typed.landed);
    selection.resort();
    noteEndEditor->setPosition (note->end);
    viewer.getHead().ensureTickVisible (note->begin);
    viewer.repaint();

    if (note->kind == NoteKind::tone)
        updateArticulationEnabled();

    return typed.tick;
}

int RiffDetailBar::setSelectedNotesEnd (int tick)
{
    const auto note = firstNote();

    if (note == nullptr)
        return tick;

    const auto typed =
        SelectionMoves (edits()).moveNotesEndTo (viewer.getSelection().getNotes(), tick, page.measuresChanged);

    if (! typed.moved)
        return typed.tick;

    noteEndEditor->setPosition (note->end);
    updateArticulationEnabled();
    grid().repaint();
    return typed.tick;
}

int RiffDetailBar::setSelectedPointsPosition (int tick)
{
    auto& selection = viewer.getSelection();
    const auto lane = currentLane();

    if (lane < 0 || selection.getLane (lane).empty())
        return tick;

    // Asked before selectLanded() replaces the selection. Selected notes are handed over along
    // with the lane's points, and need the sorting and repainting below when there are some.
    const auto withNotes = selection.hasNotes();
    const auto typed = SelectionMoves (edits()).movePointsTo (selection.getNotes(), selection.getCarried (lane), tick);

    if (! typed.moved)
        return typed.tick;

    selection.selectLanded (typed.landed);
    viewer.getControllerMap().updateHoverPoint();

    if (withNotes)
    {
        selection.resort();
        updateArticulationEnabled();
        viewer.repaint();
    }

    return typed.tick;
}

void RiffDetailBar::changeSelectedPointsCurve()
{
    const auto lane = currentLane();
    const auto& points = viewer.getSelection().getLane (lane);

    if (lane < 0 || points.empty())
        return;

    // Item 0 is hold and any other is curve, the mirror of showPoints(), which selects item 1 for
    // every type but hold.
    edits().beginNewTransaction (LaneStep::changeCurveType (getControllerLaneName (lane)), true);
    edits().setControlPointsCurveType (
        lane, ccCurveBox->getSelectedItemIndex() == 0 ? CurveType::hold : CurveType::curve, points);
    viewer.getControllerMap().repaint();
}

//==============================================================================
void RiffDetailBar::applyFretClick (const juce::String& message)
{
    const auto note = firstNote();

    if (note == nullptr || ! message.containsChar (':'))
        return;

    // The bass names its strings from the lowest that it shows, one above the riff's lowest.
    const StringAndFret press { message.upToFirstOccurrenceOf (":", false, false).getIntValue() + 1,
                                message.fromFirstOccurrenceOf (":", false, false).getIntValue() };

    // The message "2:5" gives string 3, fret 5. Unlike the boxes, this edits the first note only,
    // and a press that fingerNote() turns down leaves the selection and the strip as they were.
    edits().beginNewTransaction (DetailStep::update, true);

    if (! edits().fingerNote (note, press))
        return;

    viewer.getSelection().resort();
    viewer.getSelection().sendChangeMessage();
    update (true, false);
    viewer.repaint();
}

} // namespace zevrin
