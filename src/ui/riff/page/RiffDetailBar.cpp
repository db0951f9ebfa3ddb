#include "ui/riff/page/RiffDetailBar.h"

#include "resources/SharedImages.h"
#include "riff/tools/NoteNames.h"

namespace zevrin
{

namespace
{
constexpr int rowHeight = 26;

constexpr std::array articulationKeys { "__RiffSus", "__RiffAcc",  "__RiffNH",   "__RiffPM",
                                        "__RiffDN",  "__RiffSI",   "__RiffSlap", "__RiffSlapXT",
                                        "__RiffPop", "__RiffPopX", "__RiffTap",  "__RiffSTA" };
constexpr std::array fxKeys { "__RiffFxS1",  "__RiffFxS2",  "__RiffFxSS",  "__RiffFxSL", "__RiffFxSR",
                              "__RiffFxFX1", "__RiffFxFX2", "__RiffFxFX3", "__RiffFxFX4" };
constexpr std::array legatoKeys { "__RiffNoLegato", "__RiffLegatoSlide", "__RiffLegatoHP" };
constexpr std::array legatoNoteKeys { "__RiffLegatoSO", "__RiffLegatoBZ" };
constexpr std::array curveKeys { "__riffCCStair", "__riffCCCurve" };

template <typename Keys>
void addItems (juce::ComboBox& box, const Keys& keys)
{
    for (size_t i = 0; i < keys.size(); ++i)
        box.addItem (juce::translate (keys[i]), static_cast<int> (i) + 1);
}

/** Whether a pitch row is played as a harmonic on a string, exactly. */
bool harmonicLiesOn (int row, int string)
{
    if (row < lowestHarmonicRow || row > highestHarmonicRow)
        return false;

    const auto& harmonic = naturalHarmonicStrings[static_cast<size_t> (row - lowestHarmonicRow)];
    return harmonic.offset == 0 && harmonic.liesOn (string);
}
} // namespace

template <typename Control, typename... Arguments>
Control& RiffDetailBar::add (std::unique_ptr<Control>& slot, const juce::String& tooltipKey, Arguments&&... arguments)
{
    slot = std::make_unique<Control> (std::forward<Arguments> (arguments)...);

    if constexpr (std::is_base_of_v<juce::SettableTooltipClient, Control>)
        if (tooltipKey.isNotEmpty())
            slot->setTooltip (juce::translate (tooltipKey));

    addChildComponent (*slot);
    return *slot;
}

RiffDetailBar::RiffDetailBar (QAPhrasor& sequencer,
                              RiffViewer& canvas,
                              InterfaceSettings& viewSettings,
                              PageCallbacks callbacks)
    : phrasor (sequencer),
      viewer (canvas),
      settings (viewSettings),
      page (std::move (callbacks))
{
    using namespace Resources;
    const auto icon = [this] (std::unique_ptr<QASimpleImageComponent>& slot, Resource picture)
    {
        slot = std::make_unique<QASimpleImageComponent> (loadImage (picture));
        addChildComponent (*slot);
    };

    icon (noteOnIcon, RiffIconNoteOn_png);
    add (
        noteBeginEditor, "NoteBeginEd", phrasor, [this] (int tick) { return setSelectedNotesBegin (tick); },
        NotePositionEditor::noteOn);
    add (
        ccPositionEditor, {}, phrasor, [this] (int tick) { return setSelectedPointsPosition (tick); },
        NotePositionEditor::controllerPosition);
    icon (noteOffIcon, RiffIconNoteOff_png);
    add (
        noteEndEditor, "NoteEndEd", phrasor, [this] (int tick) { return setSelectedNotesEnd (tick); },
        NotePositionEditor::noteOff);
    icon (pitchIcon, RiffIconPitch_png);
    add (pitchBox, "RiffNotePitch", this, IconSelection_png);
    icon (velocityIcon, RiffIconVel_png);
    add (velocitySlider, "__RiffVel", this, 1.0, Resource {}, nullptr, Param::none, "velocity");
    icon (offVelocityIcon, RiffIconVelOff_png);
    add (offVelocitySlider, "__RiffOffVel", this, 1.0, Resource {}, nullptr, Param::none, "offVelocity");

    for (auto* slider : { velocitySlider.get(), offVelocitySlider.get() })
        slider->setRange (0.0, 127.0, 1.0);

    addItems (add (articulationBox, "RiffNoteArt", this, IconSelection_png), articulationKeys);
    articulationBox->setCustomText (juce::translate ("__articulationLegato"));
    addItems (add (fxBox, "RiffNoteArt", this, IconSelection_png), fxKeys);
    addItems (add (legatoBox, "RiffNoteLeg", this, IconSelection_png), legatoKeys);
    legatoBox->setCustomText (juce::translate ("__RiffNoLegato"));
    addItems (add (legatoNoteTypeBox, "RiffNoteLeg", this, IconSelection_png), legatoNoteKeys);
    icon (stringIcon, RiffIconString_png);
    auto& strings = add (stringBox, "RiffNoteString", this, IconSelection_png, false);

    for (auto item = 1; item <= numRiffStrings; ++item)
        strings.addItem (juce::String (item), item);

    auto& lanes = add (ccLaneBox, {}, this, IconSelection_png, false);

    for (auto lane = 0; lane < Lane::count; ++lane)
        lanes.addItem (getControllerLaneName (lane), lane + 1);

    lanes.setEnabled (false);
    add (ccValueSlider, {}, this, 1.0, Resource {}, nullptr, Param::none, "ccValue");
    addItems (add (ccCurveBox, {}, this, IconSelection_png), curveKeys);
    ccCurveBox->onChange = [this] { changeSelectedPointsCurve(); };
    ccCurveBox->removeListener (this);

    setInterceptsMouseClicks (false, true);
}

RiffDetailBar::~RiffDetailBar() = default;

juce::Component* RiffDetailBar::findControl (const juce::String& name)
{
    const std::map<juce::String, juce::Component*> controls {
        { "noteBegin", noteBeginEditor.get() },
        { "noteEnd", noteEndEditor.get() },
        { "ccPosition", ccPositionEditor.get() },
        { "pitch", pitchBox.get() },
        { "velocity", velocitySlider.get() },
        { "offVelocity", offVelocitySlider.get() },
        { "articulation", articulationBox.get() },
        { "fx", fxBox.get() },
        { "legato", legatoBox.get() },
        { "legatoNoteType", legatoNoteTypeBox.get() },
        { "string", stringBox.get() },
        { "ccLane", ccLaneBox.get() },
        { "ccValue", ccValueSlider.get() },
        { "ccCurve", ccCurveBox.get() },
    };

    const auto found = controls.find (name);
    return found != controls.end() ? found->second : nullptr;
}

bool RiffDetailBar::hitTest (int x, int y)
{
    for (auto* child : getChildren())
        if (child->isVisible() && child->getBounds().contains (x, y))
            return true;

    return false;
}

void RiffDetailBar::resized()
{
    // At the x of the page; `update` moves some of them again to close the gaps of a note kind.
    const auto after = [] (const juce::Component& c, int width)
    { return juce::Rectangle<int> (c.getRight() + 10, 0, width, rowHeight); };
    const auto nextTo = [] (const juce::Component& c, int width)
    { return juce::Rectangle<int> (c.getRight() + 1, 0, width, rowHeight); };

    noteOnIcon->setBounds (0, 0, 26, rowHeight);
    noteBeginEditor->setBounds (27, 0, 120, rowHeight);
    ccPositionEditor->setBounds (noteBeginEditor->getBounds());
    noteOffIcon->setBounds (157, 0, 26, rowHeight);
    noteEndEditor->setBounds (184, 0, 120, rowHeight);
    pitchIcon->setBounds (after (*noteEndEditor, 26));
    pitchBox->setBounds (nextTo (*pitchIcon, 60));
    velocityIcon->setBounds (after (*pitchBox, 26));
    velocitySlider->setBounds (nextTo (*velocityIcon, 60));
    offVelocityIcon->setBounds (after (*velocitySlider, 26));
    offVelocitySlider->setBounds (nextTo (*offVelocityIcon, 60));
    fxBox->setBounds (offVelocityIcon->getX(), 0, 150, rowHeight);
    articulationBox->setBounds (after (*offVelocitySlider, 120));
    legatoBox->setBounds (after (*articulationBox, 120));
    stringIcon->setBounds (after (*legatoBox, 26));
    stringBox->setBounds (nextTo (*stringIcon, 60));
    legatoNoteTypeBox->setBounds (after (*velocitySlider, 120));
    ccLaneBox->setBounds (after (*ccPositionEditor, 100));
    ccValueSlider->setBounds (after (*ccLaneBox, 60));
    ccCurveBox->setBounds (after (*ccValueSlider, 100));
}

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

void RiffDetailBar::setNoteControlsVisible (bool shouldShow)
{
    for (auto* c : std::initializer_list<juce::Component*> {
             noteOnIcon.get(), noteBeginEditor.get(), noteOffIcon.get(), noteEndEditor.get(), pitchIcon.get(),
             pitchBox.get(), velocityIcon.get(), velocitySlider.get(), offVelocityIcon.get(), offVelocitySlider.get(),
             articulationBox.get(), fxBox.get(), legatoBox.get(), legatoNoteTypeBox.get(), stringIcon.get(),
             stringBox.get() })
        c->setVisible (shouldShow);
}

void RiffDetailBar::setPointControlsVisible (bool shouldShow)
{
    for (auto* c : std::initializer_list<juce::Component*> { ccPositionEditor.get(), ccLaneBox.get(),
                                                             ccValueSlider.get(), ccCurveBox.get(), noteOnIcon.get() })
        c->setVisible (shouldShow);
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
}

void RiffDetailBar::showPoints (int lane, const ControlPoint& point)
{
    const auto* controller = phrasor.getRiff().getLane (lane);

    if (controller == nullptr)
        return;

    ccCurveBox->setSelectedItemIndex (point.curveType != CurveType::hold ? 1 : 0, juce::dontSendNotification);
    ccLaneBox->setSelectedItemIndex (lane, juce::dontSendNotification);
    ccValueSlider->setRange (controller->getMinValue(), controller->getMaxValue(), 1.0);
    ccValueSlider->setValue (point.value, juce::dontSendNotification);
    ccPositionEditor->setPosition (point.tick);
    setPointControlsVisible (true);
}

void RiffDetailBar::showNote (const QARiffNote& note)
{
    const auto tone = note.kind == NoteKind::tone;
    noteBeginEditor->setPosition (note.begin);
    noteEndEditor->setPosition (note.end);

    for (auto* c :
         std::initializer_list<juce::Component*> { noteOnIcon.get(), noteOffIcon.get(), noteBeginEditor.get(),
                                                   noteEndEditor.get(), velocityIcon.get(), velocitySlider.get() })
        c->setVisible (true);

    for (auto* c :
         std::initializer_list<juce::Component*> { stringIcon.get(), stringBox.get(), pitchBox.get(), pitchIcon.get(),
                                                   offVelocityIcon.get(), offVelocitySlider.get() })
        c->setVisible (tone);

    velocityIcon->setTopLeftPosition (pitchBox->getRight() + 10, 0);
    velocitySlider->setTopLeftPosition (velocityIcon->getRight() + 1, 0);

    legatoNoteTypeBox->setVisible (note.kind == NoteKind::legato);
    legatoNoteTypeBox->setBounds (velocitySlider->getRight() + 10, 0, 120, rowHeight);

    if (note.kind == NoteKind::legato)
        legatoNoteTypeBox->setSelectedItemIndex (note.getProperty (NoteProperty::legatoType),
                                                 juce::dontSendNotification);

    if (tone)
    {
        fillPitchBox (note);
        stringBox->setSelectedItemIndex (highestRiffString - note.string, juce::dontSendNotification);
    }

    articulationBox->setVisible (tone);
    articulationBox->setBounds (offVelocitySlider->getRight() + 10, 0, 120, rowHeight);

    if (const auto* toneNote = note.asTone())
        articulationBox->setEnabled (! toneNote->followsLegato());

    fxBox->setVisible (note.kind == NoteKind::fx);
    legatoBox->setVisible (tone);
    legatoBox->setBounds (articulationBox->getRight() + 10, 0, 120, rowHeight);
    legatoBox->setEnabled (tone && note.getProperty (NoteProperty::articulation) != RiffArticulation::naturalHarmonic);
    stringIcon->setTopLeftPosition (legatoBox->getRight() + 10, 0);
    stringBox->setBounds (stringIcon->getRight() + 1, 0, 60, rowHeight);

    if (page.refreshTransport != nullptr)
        page.refreshTransport();

    if (note.kind == NoteKind::fx)
        fxBox->setSelectedItemIndex (note.getProperty (NoteProperty::fxKind), juce::dontSendNotification);

    velocitySlider->setValue (note.velocity, juce::dontSendNotification);

    if (tone)
    {
        offVelocitySlider->setValue (note.getProperty (NoteProperty::offVelocity), juce::dontSendNotification);
        articulationBox->setSelectedItemIndex (note.getProperty (NoteProperty::articulation),
                                               juce::dontSendNotification);
        legatoBox->setSelectedItemIndex (note.getProperty (NoteProperty::legato), juce::dontSendNotification);
    }
}

void RiffDetailBar::fillPitchBox (const QARiffNote& note)
{
    const auto harmonic = note.isHarmonic();
    const PitchListKey key { harmonic, harmonic ? -1 : note.string,
                             harmonic ? -1 : phrasor.openStringPitch (note.string),
                             harmonic ? -1 : phrasor.maxFret (note.string) };

    // The list stays while the notes shown need the same one: a selection that moves through a riff costs nothing.
    if (key != pitchListKey || pitchBox->getNumItems() == 0)
    {
        pitchBox->clear (juce::dontSendNotification);

        if (harmonic)
        {
            for (auto id = 1; id <= 43; ++id)
                pitchBox->addItem (getNoteName (Row::toPitch (id - 1)), id);

            for (auto id : { 1, 2, 3, 4, 5, 41, 42, 43 })
                pitchBox->setItemEnabled (id, false);
        }
        else
        {
            for (auto fret = 0; fret <= key.highestFret; ++fret)
                pitchBox->addItem (getNoteName (key.openPitch + fret), fret + 1);
        }

        pitchListKey = key;
    }

    if (harmonic)
    {
        pitchBox->setSelectedItemIndex (note.row, juce::dontSendNotification);

        for (auto string = 0; string < numRiffStrings; ++string)
            stringBox->setItemEnabled (highestRiffString - string + 1, phrasor.isValidPosition (string, note.row, true)
                                                                           && harmonicLiesOn (note.row, string));
    }
    else
    {
        pitchBox->setSelectedItemIndex (note.getProperty (NoteProperty::fret), juce::dontSendNotification);

        for (auto item = 1; item <= numRiffStrings; ++item)
            stringBox->setItemEnabled (item, true);
    }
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
    TickRange range;

    if (const auto harmonics = collectHarmonicNotes (notes); ! harmonics.empty())
    {
        const std::vector<int> strings { string }, frets { -1 };
        range = edits().forceNotesToStringAndFret (harmonics, strings, frets);
    }

    range = uniteTickRanges (range, edits().moveNotesToString (notes, delta, 0));
    viewer.getSelection().resort();

    if (note->getProperty (NoteProperty::articulation) != RiffArticulation::naturalHarmonic)
        fillPitchBox (*note);

    renewStringLinks (range);
    updateArticulationEnabled();
}

void RiffDetailBar::renewStringLinks (TickRange range)
{
    if (range.getLength() > 0)
        phrasor.getRiff().updateAllStringLinks (range);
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
    const auto range = notes.size() == 1 ? edits().moveNote (note, delta) : edits().moveNotes (notes, delta);

    for (const auto& [lane, points] : edits().carryAlong (carried, delta, false).lanes)
    {
        selection.clearPoints (lane);
        selection.addPoints (lane, points);
    }

    selection.resort();
    noteEndEditor->setPosition (note->end);
    renewStringLinks (range);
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
    const auto range =
        notes.size() == 1 ? edits().setNoteEnd (note, note->end + delta) : edits().resizeNotes (notes, delta);
    noteEndEditor->setPosition (note->end);
    renewStringLinks (range);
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
        const auto range =
            notes.size() == 1 ? edits().moveNote (notes.front(), delta) : edits().moveNotes (notes, delta);
        selection.resort();
        renewStringLinks (range);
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
        const auto span = note->getSpan();
        edits().deleteNote (note);
        edits().addNote (copy);
        selection.removeNote (note);
        selection.addNote (copy);
        renewStringLinks (span);
    }
    else
    {
        edits().setNoteFret (note, fret);
        renewStringLinks (note->getSpan());
    }

    selection.sendChangeMessage();
    update (true, false);
    viewer.repaint();
}

} // namespace zevrin
