#include "ui/riff/page/RiffDetailBar.h"

#include "riff/tools/NoteNames.h"

namespace zevrin
{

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
    ccCurveBox->onChange = [this] { changeSelectedPointsCurve(); };
    ccCurveBox->removeListener (this);
}

RiffDetailBar::~RiffDetailBar() = default;

//==============================================================================
NotePtr RiffDetailBar::firstNote() const
{
    const auto& notes = viewer.getSelection().getNotes();
    return notes.empty() ? nullptr : notes.front();
}

int RiffDetailBar::currentLane() const
{
    return viewer.getControllerMap().getCurrentLane();
}

void RiffDetailBar::update (bool notesFirst, bool noFallback)
{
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
        edits().beginNewTransaction ("Change Note's Pitch", true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::fret), index);
    }
    else if (box == articulationBox.get())
    {
        const auto before = note->getProperty (NoteProperty::articulation);
        edits().beginNewTransaction ("Change Notes Articulation", true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::articulation), index);
        viewer.repaint();

        if (note->kind == NoteKind::tone
            && (before == RiffArticulation::naturalHarmonic || index == RiffArticulation::naturalHarmonic))
            update (true, false);
    }
    else if (box == fxBox.get())
    {
        edits().beginNewTransaction ("Change Note's Articulation", true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::fxKind), index);
    }
    else if (box == legatoBox.get())
    {
        edits().beginNewTransaction ("Change Note's Legato Type", true);
        grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::legato), index);
    }
    else if (box == legatoNoteTypeBox.get())
    {
        edits().beginNewTransaction ("Change Legato Note's Type", true);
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

    edits().beginNewTransaction ("Change Note's String", true);
    const auto string = numRiffStrings - itemId;
    const auto delta = string - note->string;
    const auto& notes = viewer.getSelection().getNotes();
    if (const auto harmonics = collectHarmonicNotes (notes); ! harmonics.empty())
    {
        const std::vector<int> strings { string }, frets { -1 };
        edits().forceNotesToStringAndFret (harmonics, strings, frets);
    }

    edits().moveNotesToString (notes, delta, 0);
    viewer.getSelection().resort();

    if (note->getProperty (NoteProperty::articulation) != RiffArticulation::naturalHarmonic)
        fillPitchBox (*note);

    updateArticulationEnabled();
}

void RiffDetailBar::sliderDragStarted (juce::Slider* slider)
{
    if (slider == velocitySlider.get())
        edits().beginNewTransaction ("Change Note Velocity", true);
    else if (slider == offVelocitySlider.get())
        edits().beginNewTransaction ("Change Note Off-Velocity", true);
    else if (slider == ccValueSlider.get())
        edits().beginNewTransaction ("Change " + getControllerLaneName (currentLane()) + " CC Value", true);
}

void RiffDetailBar::sliderValueChanged (juce::Slider* slider)
{
    const auto value = juce::roundToInt (slider->getValue());

    if (slider == velocitySlider.get())
    {
        viewer.changeSelectedNotesVelocity (value);

        if (const auto note = firstNote(); note != nullptr && settings.riffInfoBarFeedback)
            grid().auditionNote (*note);
    }
    else if (slider == offVelocitySlider.get())
    {
        edits().beginNewTransaction ("Change Note Off-Velocity", false);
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
    edits().beginNewTransaction ("Change Notes' Velocity", true);
    grid().setSelectedNotesProperty (static_cast<int> (NoteProperty::velocity), velocity, true);
    grid().repaint();
    viewer.repaintControllerMap();
    velocitySlider->setValue (velocity, juce::dontSendNotification);
}

//==============================================================================
int RiffDetailBar::setSelectedNotesBegin (int tick)
{
    auto& selection = viewer.getSelection();
    const auto note = firstNote();

    if (note == nullptr)
        return tick;

    const auto length = phrasor.getLength();
    auto delta = juce::jlimit (0, length - 1, tick) - note->begin;
    RiffEditController::CarriedElements carried;

    for (auto lane = 0; lane < Lane::count; ++lane)
        if (! selection.getLane (lane).empty())
            carried.lanes.emplace_back (lane, selection.getLane (lane));

    if (! carried.lanes.empty())
    {
        const auto points = selection.getPointsTickRange();

        if (points.begin + delta < 0)
            delta = -points.begin;
        else if (points.end + delta > length)
            delta = length - points.end;
    }

    const auto result = note->begin + delta;

    if (delta == 0)
        return result;

    edits().beginNewTransaction (carried.lanes.empty() ? "Move Notes" : "Move Notes & CC", false);
    const auto& notes = selection.getNotes();
    notes.size() == 1 ? edits().moveNote (note, delta) : edits().moveNotes (notes, delta);

    for (const auto& [lane, points] : edits().carryAlong (carried, delta, false).lanes)
    {
        selection.clearPoints (lane);
        selection.addPoints (lane, points);
    }

    selection.resort();
    noteEndEditor->setPosition (note->end);
    viewer.getHead().ensureTickVisible (note->begin);
    viewer.repaint();

    if (note->kind == NoteKind::tone)
        updateArticulationEnabled();

    return result;
}

int RiffDetailBar::setSelectedNotesEnd (int tick)
{
    const auto note = firstNote();

    if (note == nullptr)
        return tick;

    const auto ticksPerBar = phrasor.getTicksPerBar();
    const auto wanted = std::min (tick, maxRiffMeasures * ticksPerBar);
    auto delta = wanted - note->end;
    const auto& notes = viewer.getSelection().getNotes();

    for (const auto& each : notes)
        delta = std::max (delta, each->begin + 1 - each->end);

    auto lastEnd = 0;

    for (const auto& each : notes)
        lastEnd = std::max (lastEnd, each->end + delta);

    const auto result = note->end + delta;

    if (delta == 0)
        return result;

    edits().beginNewTransaction ("Change Note's End", false);
    notes.size() == 1 ? edits().setNoteEnd (note, note->end + delta) : edits().resizeNotes (notes, delta);
    noteEndEditor->setPosition (note->end);
    updateArticulationEnabled();

    if (phrasor.getLength() < lastEnd && page.measuresChanged != nullptr)
        edits().setMeasures (lastEnd / ticksPerBar + 1, page.measuresChanged);

    grid().repaint();
    return result;
}

int RiffDetailBar::setSelectedPointsPosition (int tick)
{
    auto& selection = viewer.getSelection();
    const auto lane = currentLane();
    const auto& points = selection.getLane (lane);

    if (points.empty() || lane < 0)
        return tick;

    const auto length = phrasor.getLength();
    const auto first = points.front()->tick, last = points.back()->tick;
    const auto target = juce::jlimit (0, length - 1, tick);

    if (target == first)
        return first;

    auto delta = target - first;

    if (last + delta >= length)
        delta = length - last - 1;

    if (delta == 0)
        return first;

    const auto withNotes = selection.hasNotes();

    if (withNotes)
    {
        auto span = selection.getNotesTickRange();

        for (auto other = 0; other < Lane::count; ++other)
            if (other != lane && ! selection.getLane (other).empty())
                span = uniteTickRanges (span, selection.getLaneTickRange (other));

        if (span.begin + delta < 0)
            delta = -span.begin;
        else if (span.end + delta > length)
            delta = length - span.end;

        if (delta == 0)
            return first;
    }

    edits().beginNewTransaction (withNotes ? "Move Notes & CC Points" : "Move CC Points", false);

    // The current lane first, then the others: every lane's selected points go by the same distance.
    RiffEditController::CarriedElements carried;
    carried.lanes.emplace_back (lane, points);

    for (auto other = 0; other < Lane::count; ++other)
        if (other != lane && ! selection.getLane (other).empty())
            carried.lanes.emplace_back (other, selection.getLane (other));

    for (const auto& [moved, landed] : edits().carryAlong (carried, delta, false).lanes)
    {
        selection.clearPoints (moved);
        selection.addPoints (moved, landed);
    }

    viewer.getControllerMap().updateHoverPoint();

    if (withNotes)
    {
        const auto& notes = selection.getNotes();
        notes.size() == 1 ? edits().moveNote (notes.front(), delta) : edits().moveNotes (notes, delta);
        selection.resort();
        updateArticulationEnabled();
        viewer.repaint();
    }

    return selection.getLane (lane).empty() ? first + delta : selection.getLane (lane).front()->tick;
}

void RiffDetailBar::changeSelectedPointsCurve()
{
    const auto lane = currentLane();
    const auto& points = viewer.getSelection().getLane (lane);

    if (lane < 0 || points.empty())
        return;

    edits().beginNewTransaction ("Change " + getControllerLaneName (lane) + " CC Curve Type", true);
    edits().setControlPointsCurveType (
        lane, ccCurveBox->getSelectedItemIndex() == 0 ? CurveType::hold : CurveType::curve, points);
    viewer.getControllerMap().repaint();
}

//==============================================================================
void RiffDetailBar::applyFretClick (const juce::String& message)
{
    const auto note = firstNote();

    if (note == nullptr || note->kind != NoteKind::tone || ! message.containsChar (':'))
        return;

    const auto string = message.upToFirstOccurrenceOf (":", false, false).getIntValue() + 1;
    const auto fret = message.fromFirstOccurrenceOf (":", false, false).getIntValue();

    if (! juce::isPositiveAndBelow (string, numRiffStrings))
        return;

    const auto harmonic = note->isHarmonic();
    int pitch = 0, value = 0;

    if (harmonic)
    {
        pitch = phrasor.getHarmonicPitch (string, fret);
        const auto row = Row::ofPitch (pitch);

        if (! harmonicLiesOn (row, string))
            return;

        const auto& entry = naturalHarmonicStrings[static_cast<size_t> (row - lowestHarmonicRow)];

        if (! (entry.first == StringAndFret { string, fret } || entry.second == StringAndFret { string, fret }))
            return;

        value = row;
    }
    else
    {
        if (! phrasor.isValidPosition (string, fret))
            return;

        pitch = phrasor.openStringPitch (string) + fret;
        value = fret;
    }

    const auto currentValue = note->getProperty (NoteProperty::fret);

    if (string == note->string && value == currentValue)
        return;

    edits().beginNewTransaction ("Update Note", true);
    auto& selection = viewer.getSelection();

    if (string != note->string || (harmonic && value != currentValue))
    {
        // A new note in the old one's place: its string and pitch are those of the press, and it plays them.
        auto copy = note->clone (phrasor.getPools());
        copy->row = Row::ofPitch (pitch);
        copy->string = string;
        copy->setProperty (NoteProperty::fret, value);
        edits().deleteNote (note);
        edits().addNote (copy);
        selection.removeNote (note);
        selection.addNote (copy);
    }
    else
        edits().setNoteFret (note, fret);

    selection.sendChangeMessage();
    update (true, false);
    viewer.repaint();
}

} // namespace zevrin
