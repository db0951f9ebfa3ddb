/*
 * Builds the strip's icons, editors, boxes and sliders, lays them out in one row and fills them
 * from a note or a point. Everything starts hidden; the caller hides one set and then calls
 * showNote() or showPoints(), which fill and reveal what that item has. Controls of different
 * kinds share stretches of the row, so visibility decides which is seen. Boxes and sliders are
 * filled without notifications, so the listeners do not take it for an edit. The order of the
 * items matters to the listener, which stores an item's index as a value.
 */
#include "ui/riff/page/RiffDetailControls.h"

#include "resources/SharedImages.h"
#include "riff/actions/NoteActions.h"
#include "riff/tools/NoteNames.h"

namespace zevrin
{

namespace
{
// The row: icons, the position editors, the narrow boxes and sliders, the wide boxes, and the gaps between a control
// and its icon and between one control and the next.
constexpr int rowHeight = 26, iconWidth = 26, positionWidth = 120, narrowWidth = 60, wideWidth = 120;
constexpr int fxWidth = 150, pointBoxWidth = 100, iconGap = 1, controlGap = 10;

/** Where a control goes after another, and where one goes right after its icon. */
juce::Rectangle<int> after (const juce::Component& c, int width)
{
    // Measured from the neighbour's right edge, so that neighbour must have its bounds already. A
    // control that ends at 147 puts the next one at 157.
    return { c.getRight() + controlGap, 0, width, rowHeight };
}

juce::Rectangle<int> nextTo (const juce::Component& c, int width)
{
    return { c.getRight() + iconGap, 0, width, rowHeight };
}

// The position in this list is the articulation's stored value: the detail bar writes the chosen
// index and showNote() selects by it. Moving an entry would give existing notes another label.
constexpr std::array articulationKeys { "__RiffSus", "__RiffAcc",  "__RiffNH",   "__RiffPM",
                                        "__RiffDN",  "__RiffSI",   "__RiffSlap", "__RiffSlapXT",
                                        "__RiffPop", "__RiffPopX", "__RiffTap",  "__RiffSTA" };
// Ordered by the stored fx kind, under the same rule; the two legato lists below follow it too.
constexpr std::array fxKeys { "__RiffFxS1",  "__RiffFxS2",  "__RiffFxSS",  "__RiffFxSL", "__RiffFxSR",
                              "__RiffFxFX1", "__RiffFxFX2", "__RiffFxFX3", "__RiffFxFX4" };
constexpr std::array legatoKeys { "__RiffNoLegato", "__RiffLegatoSlide", "__RiffLegatoHP" };
constexpr std::array legatoNoteKeys { "__RiffLegatoSO", "__RiffLegatoBZ" };
// Hold comes first, as the curve edit and showPoints() both count on.
constexpr std::array curveKeys { "__riffCCStair", "__riffCCCurve" };

template <typename Keys>
void addItems (juce::ComboBox& box, const Keys& keys)
{
    // Ids start at 1 because a JUCE combo box keeps 0 for no selection. The first key gets id 1
    // but index 0.
    for (size_t i = 0; i < keys.size(); ++i)
        box.addItem (juce::translate (keys[i]), static_cast<int> (i) + 1);
}
} // namespace

// Makes the control in its slot, which owns it, and returns it so that the caller can fill it in
// the same expression.
template <typename Control, typename... Arguments>
Control&
RiffDetailControls::add (std::unique_ptr<Control>& slot, const juce::String& tooltipKey, Arguments&&... arguments)
{
    slot = std::make_unique<Control> (std::forward<Arguments> (arguments)...);

    // Decided at compile time, so that a control type without setTooltip() can be added as well.
    // An empty key gives no tooltip.
    if constexpr (std::is_base_of_v<juce::SettableTooltipClient, Control>)
        if (tooltipKey.isNotEmpty())
            slot->setTooltip (juce::translate (tooltipKey));

    // Added hidden, unlike with addAndMakeVisible(): nothing is seen until a note or a point is
    // shown.
    addChildComponent (*slot);
    return *slot;
}

RiffDetailControls::RiffDetailControls (QAPhrasor& sequencer,
                                        juce::ComboBox::Listener* boxListener,
                                        juce::Slider::Listener* sliderListener,
                                        PositionEdits positions)
    : phrasor (sequencer)
{
    using namespace Resources;
    const auto icon = [this] (std::unique_ptr<QASimpleImageComponent>& slot, Resource picture)
    {
        slot = std::make_unique<QASimpleImageComponent> (loadImage (picture));
        addChildComponent (*slot);
    };

    // The order here is that of creation only; resized() places the controls. Each of the three
    // position callbacks is moved into one editor, so none is left in the argument afterwards.
    icon (noteOnIcon, RiffIconNoteOn_png);
    add (noteBeginEditor, "NoteBeginEd", phrasor, std::move (positions.noteBegin), NotePositionEditor::noteOn);
    add (ccPositionEditor, {}, phrasor, std::move (positions.pointPosition), NotePositionEditor::controllerPosition);
    icon (noteOffIcon, RiffIconNoteOff_png);
    add (noteEndEditor, "NoteEndEd", phrasor, std::move (positions.noteEnd), NotePositionEditor::noteOff);
    icon (pitchIcon, RiffIconPitch_png);
    add (pitchBox, "RiffNotePitch", boxListener, IconSelection_png);
    icon (velocityIcon, RiffIconVel_png);
    add (velocitySlider, "__RiffVel", sliderListener, 1.0, Resource {}, nullptr, Param::none, "velocity");
    icon (offVelocityIcon, RiffIconVelOff_png);
    add (offVelocitySlider, "__RiffOffVel", sliderListener, 1.0, Resource {}, nullptr, Param::none, "offVelocity");

    // Whole steps from 0 to the highest velocity, for both sliders.
    for (auto* slider : { velocitySlider.get(), offVelocitySlider.get() })
        slider->setRange (0.0, static_cast<double> (maxNoteVelocity), 1.0);

    addItems (add (articulationBox, "RiffNoteArt", boxListener, IconSelection_png), articulationKeys);
    articulationBox->setCustomText (juce::translate ("__articulationLegato"));
    addItems (add (fxBox, "RiffNoteArt", boxListener, IconSelection_png), fxKeys);
    addItems (add (legatoBox, "RiffNoteLeg", boxListener, IconSelection_png), legatoKeys);
    legatoBox->setCustomText (juce::translate ("__RiffNoLegato"));
    addItems (add (legatoNoteTypeBox, "RiffNoteLeg", boxListener, IconSelection_png), legatoNoteKeys);
    icon (stringIcon, RiffIconString_png);
    auto& strings = add (stringBox, "RiffNoteString", boxListener, IconSelection_png, false);

    // The labels count from 1 at the highest string number down to string 0, so an item's string
    // is numRiffStrings minus its id.
    for (auto item = 1; item <= numRiffStrings; ++item)
        strings.addItem (juce::String (item), item);

    // One item for each lane, in lane order, so that a lane number is also its item index.
    auto& lanes = add (ccLaneBox, {}, boxListener, IconSelection_png, false);

    for (auto lane = 0; lane < Lane::count; ++lane)
        lanes.addItem (getControllerLaneName (lane), lane + 1);

    // The box only tells which lane the point is in; it cannot be used to change it.
    lanes.setEnabled (false);
    add (ccValueSlider, {}, sliderListener, 1.0, Resource {}, nullptr, Param::none, "ccValue");
    addItems (add (ccCurveBox, {}, boxListener, IconSelection_png), curveKeys);

    // The strip itself takes no clicks, but its children do; hitTest() below draws the same line.
    setInterceptsMouseClicks (false, true);
}

RiffDetailControls::~RiffDetailControls() = default;

// Null for an unknown name. The icons have no name here, and the slots go on owning what is
// returned.
juce::Component* RiffDetailControls::findControl (const juce::String& name)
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

// Only visible children count as part of the strip, so a click in a gap or on a hidden control's
// place goes to whatever lies beneath.
bool RiffDetailControls::hitTest (int x, int y)
{
    for (auto* child : getChildren())
        if (child->isVisible() && child->getBounds().contains (x, y))
            return true;

    return false;
}

void RiffDetailControls::resized()
{
    // At the x of the page; `showNote` moves some of them again to close the gaps of a note kind.
    noteOnIcon->setBounds (0, 0, iconWidth, rowHeight);
    // Each x comes from a control placed earlier, so the order of these lines matters. The icon
    // fills 0 to 26, the begin editor 27 to 147, the note-off icon starts at 157, the end editor
    // at 184, the pitch icon at 314 and the pitch box at 341.
    noteBeginEditor->setBounds (nextTo (*noteOnIcon, positionWidth));
    // A point's position takes the place of a note's begin, as the two are not shown together.
    ccPositionEditor->setBounds (noteBeginEditor->getBounds());
    noteOffIcon->setBounds (after (*noteBeginEditor, iconWidth));
    noteEndEditor->setBounds (nextTo (*noteOffIcon, positionWidth));
    pitchIcon->setBounds (after (*noteEndEditor, iconWidth));
    pitchBox->setBounds (nextTo (*pitchIcon, narrowWidth));
    velocityIcon->setBounds (after (*pitchBox, iconWidth));
    velocitySlider->setBounds (nextTo (*velocityIcon, narrowWidth));
    offVelocityIcon->setBounds (after (*velocitySlider, iconWidth));
    offVelocitySlider->setBounds (nextTo (*offVelocityIcon, narrowWidth));
    // Starts where the off-velocity icon does, at 508, which is free because an fx note shows no
    // off velocity.
    fxBox->setBounds (offVelocityIcon->getX(), 0, fxWidth, rowHeight);
    articulationBox->setBounds (after (*offVelocitySlider, wideWidth));
    legatoBox->setBounds (after (*articulationBox, wideWidth));
    stringIcon->setBounds (after (*legatoBox, iconWidth));
    stringBox->setBounds (nextTo (*stringIcon, narrowWidth));
    // Also at 508, for a legato note shows neither off velocity nor fx.
    legatoNoteTypeBox->setBounds (after (*velocitySlider, wideWidth));
    // The point controls form a chain of their own behind the position editor: lane at 157, value
    // at 267, curve at 337.
    ccLaneBox->setBounds (after (*ccPositionEditor, pointBoxWidth));
    ccValueSlider->setBounds (after (*ccLaneBox, narrowWidth));
    ccCurveBox->setBounds (after (*ccValueSlider, pointBoxWidth));
}

// Meant for hiding: with true it would show the controls of every note kind at once, and these
// overlap, as the fx box reaches to 658 while the articulation box starts at 605. showNote() makes
// the choice by kind.
void RiffDetailControls::setNoteControlsVisible (bool shouldShow)
{
    for (auto* c : std::initializer_list<juce::Component*> {
             noteOnIcon.get(), noteBeginEditor.get(), noteOffIcon.get(), noteEndEditor.get(), pitchIcon.get(),
             pitchBox.get(), velocityIcon.get(), velocitySlider.get(), offVelocityIcon.get(), offVelocitySlider.get(),
             articulationBox.get(), fxBox.get(), legatoBox.get(), legatoNoteTypeBox.get(), stringIcon.get(),
             stringBox.get() })
        c->setVisible (shouldShow);
}

void RiffDetailControls::setPointControlsVisible (bool shouldShow)
{
    // The note-on icon is in this set too, since it also stands before a point's position. Hiding
    // one set must therefore come before showing the other.
    for (auto* c : std::initializer_list<juce::Component*> { ccPositionEditor.get(), ccLaneBox.get(),
                                                             ccValueSlider.get(), ccCurveBox.get(), noteOnIcon.get() })
        c->setVisible (shouldShow);
}

void RiffDetailControls::showPoints (int lane, const ControlPoint& point)
{
    const auto* controller = phrasor.getRiff().getLane (lane);

    // Without a controller there is no value range to show, so the controls stay as they are.
    if (controller == nullptr)
        return;

    ccCurveBox->setSelectedItemIndex (point.curveType != CurveType::hold ? 1 : 0, juce::dontSendNotification);
    ccLaneBox->setSelectedItemIndex (lane, juce::dontSendNotification);
    // The range goes first, because the slider limits a value to its current range: with 0 to 10
    // left from another lane, a value of 64 would be shown as 10.
    ccValueSlider->setRange (controller->getMinValue(), controller->getMaxValue(), 1.0);
    ccValueSlider->setValue (point.value, juce::dontSendNotification);
    ccPositionEditor->setPosition (point.tick);
    setPointControlsVisible (true);
}

// Does not hide the point controls; the caller has done that. The kind of the note decides which
// controls appear and which properties are read.
void RiffDetailControls::showNote (const QARiffNote& note)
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

    // A hidden control keeps its bounds, so the chain can still measure from it: velocity stands
    // at 411 even when the pitch box is not shown.
    velocityIcon->setTopLeftPosition (after (*pitchBox, iconWidth).getPosition());
    velocitySlider->setTopLeftPosition (nextTo (*velocityIcon, narrowWidth).getPosition());

    legatoNoteTypeBox->setVisible (note.kind == NoteKind::legato);
    legatoNoteTypeBox->setBounds (after (*velocitySlider, wideWidth));

    if (note.kind == NoteKind::legato)
        legatoNoteTypeBox->setSelectedItemIndex (note.getProperty (NoteProperty::legatoType),
                                                 juce::dontSendNotification);

    if (tone)
    {
        fillPitchBox (note);
        // The highest string is item 0, so a string two below it is index 2.
        stringBox->setSelectedItemIndex (highestRiffString - note.string, juce::dontSendNotification);
    }

    articulationBox->setVisible (tone);
    articulationBox->setBounds (after (*offVelocitySlider, wideWidth));

    // Null for anything but a tone; the hidden box then keeps its enabled state.
    if (const auto* toneNote = note.asTone())
        articulationBox->setEnabled (! toneNote->followsLegato());

    fxBox->setVisible (note.kind == NoteKind::fx);
    legatoBox->setVisible (tone);
    legatoBox->setBounds (after (*articulationBox, wideWidth));
    // A natural harmonic cannot be given a legato. The test for a tone comes first, so that other
    // kinds are not asked for an articulation.
    legatoBox->setEnabled (tone && note.getProperty (NoteProperty::articulation) != RiffArticulation::naturalHarmonic);
    stringIcon->setTopLeftPosition (after (*legatoBox, iconWidth).getPosition());
    stringBox->setBounds (nextTo (*stringIcon, narrowWidth));

    if (note.kind == NoteKind::fx)
        fxBox->setSelectedItemIndex (note.getProperty (NoteProperty::fxKind), juce::dontSendNotification);

    velocitySlider->setValue (note.velocity, juce::dontSendNotification);

    // These three properties are read from tones only, whose controls are the ones visible.
    if (tone)
    {
        offVelocitySlider->setValue (note.getProperty (NoteProperty::offVelocity), juce::dontSendNotification);
        articulationBox->setSelectedItemIndex (note.getProperty (NoteProperty::articulation),
                                               juce::dontSendNotification);
        legatoBox->setSelectedItemIndex (note.getProperty (NoteProperty::legato), juce::dontSendNotification);
    }
}

void RiffDetailControls::fillPitchBox (const QARiffNote& note)
{
    // The key holds all that the list depends on. Harmonics share one list whatever their string,
    // hence the -1 values; other tones need a new one when string, open pitch or highest fret
    // differs. The test for an empty box makes sure of the first filling.
    const auto harmonic = note.isHarmonic();
    const PitchListKey key { harmonic, harmonic ? -1 : note.string,
                             harmonic ? -1 : phrasor.openStringPitch (note.string),
                             harmonic ? -1 : phrasor.maxFret (note.string) };

    // The list stays while the notes shown need the same one: a selection that moves through a riff costs nothing.
    if (key != pitchListKey || pitchBox->getNumItems() == 0)
    {
        // Cleared silently, or the loss of the chosen item would reach the listener as a new
        // pitch.
        pitchBox->clear (juce::dontSendNotification);

        if (harmonic)
        {
            // Every pitch row, by its row; only those that a natural harmonic sounds can be chosen.
            for (auto row = 0; row < Row::numPitches; ++row)
            {
                pitchBox->addItem (getNoteName (Row::toPitch (row)), row + 1);
                pitchBox->setItemEnabled (row + 1, row >= lowestHarmonicRow && row <= highestHarmonicRow);
            }
        }
        else
        {
            // The open string is included, so a highest fret of 20 gives 21 items. With an open
            // pitch of 28, fret 5 is pitch 33, under id 6 and index 5.
            for (auto fret = 0; fret <= key.highestFret; ++fret)
                pitchBox->addItem (getNoteName (key.openPitch + fret), fret + 1);
        }

        pitchListKey = key;
    }

    if (harmonic)
    {
        // The list has an item for every row, even those that cannot be chosen, which keeps index
        // and row equal.
        pitchBox->setSelectedItemIndex (note.row, juce::dontSendNotification);
        // Null when no natural harmonic sounds this row, in which case every string is disabled
        // below.
        const auto* sounded = findNaturalHarmonic (note.row);

        // Only the strings that sound the pitch itself.
        for (auto string = 0; string < numRiffStrings; ++string)
            stringBox->setItemEnabled (highestRiffString - string + 1,
                                       sounded != nullptr && sounded->soundsOn (string));
    }
    else
    {
        pitchBox->setSelectedItemIndex (note.getProperty (NoteProperty::fret), juce::dontSendNotification);

        // A harmonic shown earlier may have disabled some strings, and a fretted tone may go to
        // any of them.
        for (auto item = 1; item <= numRiffStrings; ++item)
            stringBox->setItemEnabled (item, true);
    }
}

} // namespace zevrin
