/*
 * Builds the bass from one composed picture and live controls, and keeps them in step with the
 * processor. Input runs outward: a knob's change goes to its parameter through ParameterWriter,
 * while a peg's goes through retune and the riff's undo history. State runs inward: handleCommand
 * picks a show method or updateMarker, which reads the present values from the instrument, since
 * the command carries none. The constructor runs the same four methods once, so the view starts
 * complete. Strings are indexed from 0, the lowest.
 */
#include "ui/pages/common/InstrumentBody.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/InstrumentImages.h"
#include "resources/SharedImages.h"
#include "riff/edit/RiffStepNames.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
constexpr int bodyWidth = 1280, bodyHeight = 420;

/** The bass on its stage, as one opaque picture: every swing of a string repaints a strip of it. */
juce::Image composePicture (InstrumentBody::Stage stage)
{
    juce::Image picture (juce::Image::RGB, 2 * bodyWidth, 2 * bodyHeight, true, juce::SoftwareImageType());
    juce::Graphics g (picture);

    // The picture has two pixels per body pixel. The riff strip is 524 pixels high and drawn from
    // 108, so it covers 54 to 316 in the body; the cleared picture stays black around it.
    if (stage == InstrumentBody::Stage::mainPage)
        g.drawImageAt (loadImage (Resources::GlobalBGZV01_png), 0, 0);
    else
        g.drawImageAt (loadImage (Resources::PhrasorInsBG01_png).getClippedImage ({ 1280, 8, 2560, 524 }), 0, 2 * 54);

    g.drawImageAt (loadImage (Resources::ZVRBody01_png), 0, 0);
    return picture;
}
} // namespace

InstrumentBody::InstrumentBody (Zvr2AudioProcessor& processorToPlay, Stage stage)
    : ParameterWriter (processorToPlay),
      instrument (processorToPlay),
      picture (composePicture (stage)),
      marker (loadImage (Resources::StringAssignment_png)),
      headstock (loadImage (Resources::HeadZVR_png)),
      fretboard (picture, instrument.getController())
{
    // ParameterWriter is a private base, so the conversion to a listener must happen here; inside
    // make_unique it would not compile.
    juce::Slider::Listener* const listener = this;

    // The areas run from the lowest string up, as the tuner parameters do. The count advances in
    // the tooltip line, after the parameter index has used it: with four strings, string 0 gets
    // "tuner4" and string 3 "tuner1".
    for (int string = 0; const auto& area : neck::pegAreas)
    {
        auto* tuner = tuners.add (
            std::make_unique<QATuner> (listener, instrument.getParameterList(), Param::stringTuner + string));
        tuner->addChangeListener (this);
        tuner->setTooltip (juce::translate ("tuner" + juce::String (numStrings - string++)));
        tuner->setBounds (toRectangle (area));
        addAndMakeVisible (tuner);
    }

    addKnob (Param::slapVolumeRatio, "Slap Volume Ratio", juce::translate ("__SlapRatio"), { 1093, 65 });
    addKnob (Param::tone, "Tone", juce::translate ("__ToneKnob"), { 1148, 60 });

    headstock.setBounds (toRectangle (neck::headstockArea));
    fretboard.setBounds (toRectangle (neck::fretboardArea));
    noteLabel.setTopLeftPosition (565, 270);

    // Later children lie in front: the headstock covers the pegs' edges, and the fretboard covers
    // the headstock where they overlap, from x 216 to 238.
    for (auto* child : std::initializer_list<juce::Component*> { &marker, &headstock, &fretboard, &noteLabel })
        addAndMakeVisible (child);

    // This holds because paint fills the whole body with a picture that has no alpha channel.
    setOpaque (true);
    setSize (bodyWidth, bodyHeight);
    showInstrumentState();
}

void InstrumentBody::addKnob (int parameter,
                              const juce::String& name,
                              const juce::String& tooltip,
                              juce::Point<int> position)
{
    constexpr double step = 0.1;
    constexpr int size = 40;
    auto* parameters = &instrument.getParameterList();
    juce::Slider::Listener* listener = this;

    auto* knob = knobs.add (std::make_unique<QAKnob> (listener, step, Resources::KnobZVR_png, parameters, parameter));
    knob->setTooltip (tooltip);
    knob->setBounds (position.x, position.y, size, size);
    addAndMakeVisible (knob);

    // The knob and its text value are bound to the same parameter and report to the same listener,
    // so either can change it. For the tone at (1148, 60) the value sits at (1136, 90).
    auto* value = knobValues.add (std::make_unique<BassKnob> (listener, step, parameters, parameter, name));
    value->setTooltip (tooltip);
    value->setFont (dinProRegular16.getFont().withHeight (14.0f));
    value->setTopLeftPosition (position.translated (-12, 30));
    addAndMakeVisible (value);
}

void InstrumentBody::paint (juce::Graphics& g)
{
    drawImageHalfSize (g, 0, 0, picture);
}

void InstrumentBody::setDisplayScale (float scale)
{
    for (auto* value : knobValues)
        value->setOutlineScale (scale);

    noteLabel.setBorderThickness (scale);
}

//==============================================================================
void InstrumentBody::sliderValueChanged (juce::Slider* slider)
{
    // For a slider that is no peg the cast gives null, which the array does not hold, so the index
    // is -1 and the change is written directly.
    if (const auto string = tuners.indexOf (dynamic_cast<QATuner*> (slider)); string >= 0)
        retune (string);
    else
        ParameterWriter::sliderValueChanged (slider);
}

void InstrumentBody::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Pressing a peg without turning it also ends up here, so the label names that string's
    // present tuning.
    if (const auto string = tuners.indexOf (dynamic_cast<QATuner*> (source)); string >= 0)
        showTuningOfString (string);
}

void InstrumentBody::retune (int string)
{
    const auto index = Param::stringTuner + string;
    // Read this before the edit below: undo needs the value that the parameter had before the peg
    // moved.
    const auto oldTuning = instrument.getParameterList().getInt (index);
    const auto newTuning = static_cast<int> (tuners[string]->getValue());

    // Without this, a callback that leaves the whole semitone unchanged would open a transaction
    // with nothing in it.
    if (newTuning == oldTuning)
        return;

    // A tuning moves the riff's notes, so it belongs in the riff's history. That outlives the editor, and so must this.
    // The host hears each tuning as a gesture: undo and redo make one of their own, the peg's drag holds its own.
    const auto applyTuning = [&processorToTune = instrument, index] (int tuning)
    {
        ParameterWriter (processorToTune).writeAsGesture (index, static_cast<float> (tuning));
        processorToTune.getController().postCommand (UiCommand::riffSettingsChanged);
    };

    auto& editController = instrument.getPhrasor().getEditController();
    editController.beginNewTransaction (RiffStep::tuner);
    // The edit controller counts strings from 1, so string 0 is passed as 1.
    editController.changeStringTuning (string + 1, oldTuning, newTuning, applyTuning);

    showTuningOfString (string);
}

void InstrumentBody::showTuningOfString (int string)
{
    noteLabel.setTuning (string, static_cast<int> (tuners[string]->getValue()));
}

//==============================================================================
void InstrumentBody::handleCommand (UiCommand command)
{
    switch (command)
    {
        case UiCommand::soundingNotesChanged: showSoundingNotes(); break;
        case UiCommand::articulationChanged: showArticulation(); break;
        case UiCommand::forcedStringChanged: updateMarker(); break;
        case UiCommand::handPositionChanged: showHand(); break; // also sent for the capo, which takes the hand along
        default: break;
    }
}

// Whatever handleCommand learns to show must be added here too, or a newly built body starts
// without it.
void InstrumentBody::showInstrumentState()
{
    showSoundingNotes();
    showArticulation();
    updateMarker();
    showHand();
}

void InstrumentBody::showSoundingNotes()
{
    // This is a copy, so dropping the notes that cannot be drawn leaves the controller's own list
    // alone.
    auto notes = instrument.getController().getSoundingNotes();
    std::erase_if (notes, std::not_fn (ArticulationComponent::canShow));
    fretboard.setNotes (notes);

    // The label follows the last note in the list. When the list is empty it keeps its text, so a
    // note stays named after it has ended.
    if (! notes.empty())
        noteLabel.setNote (notes.back().playedString, notes.back().playedFret, getSoundingPitch (notes.back()));
}

void InstrumentBody::showHand()
{
    constexpr int wideSpan = 9, narrowSpan = 4;
    const auto& parameters = instrument.getParameterList();

    // The hand spans nine while the capo logic parameter is 0, and four for any other value.
    fretboard.setHand ({ .position = instrument.getControlModule().getHandPosition(),
                         .span = parameters.getInt (Param::capoLogic) == 0 ? wideSpan : narrowSpan,
                         .capo = parameters.getInt (Param::capo) });
}

void InstrumentBody::showArticulation()
{
    fretboard.setShowsHarmonics (instrument.getControlModule().getArticulationMode()
                                 == ArticulationMode::naturalHarmonic);
}

void InstrumentBody::updateMarker()
{
    const auto string = instrument.getControlModule().getForcedString();

    // With no string forced the index is not valid: the marker is hidden, and the array must not
    // be read.
    if (isValidString (string))
        marker.setBounds (toRectangle (neck::markerAreas[static_cast<size_t> (string)]));

    marker.setVisible (isValidString (string));
}

} // namespace zevrin
