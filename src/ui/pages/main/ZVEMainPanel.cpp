/*
 * Builds the main page from tables of positions, pictures and parameters, and keeps it in step
 * with the instrument. The controls made by add belong to one array, and the lists of technique
 * buttons and mode controls point into it. Mixer, wheels and pedal are bound to parameters and
 * write through the shared writer, while a technique button queues a keyswitch for the engine. Its
 * light comes back by another way: handleCommand is told that the articulation has changed, and
 * the mode is read anew.
 */
#include "ui/pages/main/ZVEMainPanel.h"

#include "core/app/Language.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "resources/InstrumentImages.h"
#include "resources/SharedImages.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/controls/sliders/QAKnob.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"

namespace zevrin
{

namespace
{
using Mode = ArticulationMode;

// The picture is held by reference, so it has to be a resource that lives as long as the table.
struct TechniqueButton
{
    const Resource& picture;
    const char* tooltipKey;
    juce::Point<int> position;
    int keyswitch;
    Mode mode;
    std::optional<Mode> combinedMode {}; // in which it is lit together with another
};

/** The buttons lie as their keyswitches do, like the white and black keys of an octave. */
constexpr TechniqueButton techniques[] {
    { Resources::ArtSus_png, "SusC", { 78, 85 }, Key::sustain, Mode::sustain, Mode::sustainAndPalmMute },
    { Resources::ArtNH_png, "NHC", { 96, 52 }, Key::naturalHarmonic, Mode::naturalHarmonic },
    { Resources::ArtPM_png, "PMC", { 114, 85 }, Key::palmMute, Mode::palmMute, Mode::sustainAndPalmMute },
    { Resources::ArtSliIBOD_png, "SIOC", { 132, 52 }, Key::slideInOut, Mode::slideInOut },
    { Resources::ArtSliDR_png, "LSC", { 150, 85 }, Key::legatoSlide, Mode::legatoSlide },
    { Resources::ArtHP_png, "HPC", { 186, 85 }, Key::hammerOnPullOff, Mode::hammerOnPullOff },
    { Resources::ArtRepeat_png, "RepeatC", { 204, 52 }, Key::repeat, Mode::repeat },
    { Resources::ArtSlap_png, "SlapC", { 222, 85 }, Key::slap, Mode::slap, Mode::slapAndPop },
    { Resources::ArtTap_png, "TapC", { 240, 52 }, Key::tap, Mode::tap },
    { Resources::ArtPop_png, "PopC", { 258, 85 }, Key::pop, Mode::pop, Mode::slapAndPop },
};

/** A fader or a knob, with its value written underneath. */
struct MixerControl
{
    int parameter;
    const char* tooltipKey;
    const char* valueName;
    int x, valueX;
    // Left out, valueStep equals step: pan moves by 1 in both places, while the knob of the buzz
    // frequency moves by 10 and its text by 0.1.
    double step = 0.01, valueStep = step;
};

constexpr MixerControl faders[] {
    { Param::mic1Volume, "DIC", "Mic 1", 378, 367 },      { Param::mic2Volume, "StereoMicC", "Mic 2", 418, 407 },
    { Param::masterVolume, "Master", "Mic 3", 458, 447 }, { Param::releaseGain, "REL", "Gain0", 800, 790 },
    { Param::fxGain, "FXG", "Gain1", 840, 830 },          { Param::buzzGain, "BUZ", "Gain2", 880, 870 },
    { Param::fretAttackGain, "FSA", "Gain3", 920, 910 },  { Param::fretReleaseGain, "FSR", "Gain4", 960, 950 },
};

// Each value is centred under its knob: with a knob 54 wide and a text 50 wide, valueX is x + 2.
constexpr MixerControl knobs[] {
    { Param::pan, "PAN", "Pan", 501, 503, 1.0 },
    { Param::buzzFrequency, "__BuzzFreq", "BuzzFreq", 567, 569, 10.0, 0.1 },
    { Param::capo, "Capo", "Capo", 669, 671, 1.0 },
};

constexpr juce::Point captionsPosition { 364, 25 };
constexpr int buttonVelocity = 30, meterIntervalMs = 20;

juce::Rectangle<int> switchAt (int x)
{
    return { x, 71, 26, 26 };
}
} // namespace

// Members are built in the order of their declaration, so parameters is set before keyboardView
// reads the skin from it. The captions are chosen here and are const, so a panel keeps the
// language in which it was built.
ZVEMainPanel::ZVEMainPanel (Zvr2AudioProcessor& processor)
    : instrument (processor),
      parameters (&processor.getParameterList()),
      writer (processor),
      background (loadImage (Resources::MainBG01_png)),
      captions (loadImage (getLanguage() == Language::english ? Resources::MainTextEB01EN_png
                                                              : Resources::MainTextEB01CN_png)),
      keyboardView (processor.getKeyboardState(), parameters->getSettings().keyboardSkin),
      meter (
          [&engine = processor.getEngine()] {
              // The engine is captured by reference, so the processor has to outlive the panel.
              return std::array { engine.getOutputLevel (0), engine.getOutputLevel (1) };
          },
          {})
{
    addTechniqueButtons();
    addMixer();
    addModeControls();
    addWheelsAndPedal();

    meter.setTopLeftPosition (1190, 36);
    addAndMakeVisible (meter);
    keyboardView.setBounds (180, 169, 980, 133);
    addAndMakeVisible (keyboardView);

    // Both walk the lists that the builders above have filled, so they come after them. Later
    // updates arrive as commands; the state at opening has to be fetched here.
    updateArticulationButtons();
    updateModeControls();
}

// The returned reference holds for as long as the panel keeps the control: the array stores
// pointers, so adding more controls does not move the earlier ones.
template <typename Control, typename... Args>
Control& ZVEMainPanel::add (const juce::String& tooltipKey, juce::Rectangle<int> bounds, Args&&... args)
{
    auto control = std::make_unique<Control> (std::forward<Args> (args)...);
    control->setTooltip (juce::translate (tooltipKey));
    control->setBounds (bounds);
    addAndMakeVisible (*control);

    return static_cast<Control&> (*controls.add (std::move (control)));
}

void ZVEMainPanel::addTechniqueButtons()
{
    for (const auto& technique : techniques)
    {
        const auto bounds = juce::Rectangle (30, 30) + technique.position;
        // The listener is null because a click writes no parameter; it sends a keyswitch through
        // onClick instead.
        auto& button = add<QAStateButton> (technique.tooltipKey, bounds, nullptr, technique.picture);

        // It lights up when the instrument reports the change, not when it is clicked.
        button.setClickingTogglesState (false);
        button.onClick = [this, key = technique.keyswitch] { sendKeyswitch (key); };
        // Has to follow the order of the table, since updateArticulationButtons matches buttons
        // and techniques by index.
        techniqueButtons.push_back (&button);
    }
}

void ZVEMainPanel::addMixer()
{
    const auto addWithValue =
        [this] (const MixerControl& control, Resource picture, juce::Rectangle<int> area, int valueWidth)
    {
        // A fader is the same class as a knob, with another picture. The area gives the top and
        // the size, and x comes from the table.
        add<QAKnob> (control.tooltipKey, area.withX (control.x), &writer, control.step, picture, parameters,
                     control.parameter);
        // Bound to the same parameter as the control above it, but with a step of its own.
        add<QATextSlider> (control.tooltipKey, { control.valueX, 128, valueWidth, 20 }, &writer, control.valueStep,
                           Resource {}, parameters, control.parameter, control.valueName)
            .setFont (dinProRegular16.getFont().withHeight (14.0f));
    };

    for (const auto& fader : faders)
        addWithValue (fader, Resources::Slider02_png, { 0, 47, 13, 74 }, 35);

    for (const auto& knob : knobs)
        addWithValue (knob, Resources::Knob01_png, { 0, 57, 54, 58 }, 50);

    add<QAStateButton> ("__BuzzToggle", switchAt (627), &writer, Resources::FXSwitch01_png, parameters,
                        Param::buzzToggle);
    add<QAIndexButton> ("CapoLogicModeC", switchAt (729), &writer, Resources::Scale01_png, parameters,
                        Param::capoLogic);
    add<QAStateButton> ("FingeringSoundC", switchAt (997), &writer, Resources::FXSwitch01_png, parameters,
                        Param::fretSound);

    auto& soundMode =
        add<QAComboBoxV1> ("MicModeC", switchAt (318), &writer, Resource {}, parameters, Param::soundMode);
    // Item ids begin at 1 because a ComboBox keeps 0 for no selection, while the parameter holds
    // the index, which begins at 0. The pictures below are added in the order of these items.
    soundMode.addItemList ({ juce::translate ("stereoMode"), juce::translate ("monoMode") }, 1);
    soundMode.addItemImage (Resources::MicModeMS_png);
    soundMode.addItemImage (Resources::MicModeDI_png);
    // Done without a notification, so that building the page does not write back the value it has
    // just read.
    soundMode.setSelectedItemIndex (parameters->getInt (Param::soundMode), juce::dontSendNotification);
}

void ZVEMainPanel::addModeControls()
{
    auto& playMode = add<QAComboBoxV1> ("PlayingModeSwitchC", { 1053, 51, 52, 34 }, &writer, Resource {}, parameters,
                                        Param::playMode);
    playMode.setName ("PlayMode");
    playMode.addItemList ({ juce::translate ("instMode"), juce::translate ("kbMode"), juce::translate ("soloMode") },
                          1);

    const auto strip = loadImage (Resources::ButtonModes_png);

    // The strip is cut into as many frames as there are items, so the items have to be added
    // first. With three modes the frames are 0, 1 and 2 of 3.
    for (int item = 0; item < playMode.getNumItems(); ++item)
        playMode.addItemImage (getFrame (strip, { item, playMode.getNumItems() }));

    playMode.setSelectedItemIndex (parameters->getInt (Param::playMode), juce::dontSendNotification);

    auto& autoLegato = add<QAIndexButton> ("AutoLegatoModeSwitchC", { 1053, 83, 52, 34 }, &writer,
                                           Resources::ButtonLegato_png, parameters, Param::autoLegato);
    // updateModeControls disables these two together while a riff plays.
    modeControls = { &playMode, &autoLegato };
}

void ZVEMainPanel::addWheelsAndPedal()
{
    constexpr double step = 0.01;

    add<QABender> ("PitchBend", { 54, 202, 11, 66 }, &writer, step, Resources::Wheel01_png, parameters,
                   Param::pitchBend);
    add<QAKnob> ("ManualVibratoWheel", { 95, 202, 11, 66 }, &writer, step, Resources::Wheel01_png, parameters,
                 Param::vibrato);
    add<QAStateButton> ("HoldPedalC", { 1219, 203, 22, 65 }, &writer, Resources::ButtonHoldpedal_png, parameters,
                        Param::holdPedal);
}

void ZVEMainPanel::paint (juce::Graphics& g)
{
    // The captions are a picture of their own, since they depend on the language, and go on top of
    // the background.
    drawImageHalfSize (g, 0, 0, background);
    drawImageHalfSize (g, captionsPosition.x, captionsPosition.y, captions);
}

// A component starts out hidden, so it is the first showing that starts the meter's clock. A
// hidden page spends no time on it.
void ZVEMainPanel::visibilityChanged()
{
    if (isVisible())
        meter.startTimer (meterIntervalMs);
    else
        meter.stopTimer();
}

//==============================================================================
void ZVEMainPanel::handleCommand (UiCommand command)
{
    switch (command)
    {
        case UiCommand::keyboardSkinChanged: keyboardView.refreshSkin (parameters->getSettings().keyboardSkin); break;
        case UiCommand::keyswitchModeChanged: keyboardView.getKeyboard().showKeyRoles(); break;
        // This is also what lights a technique button after a click, since the button does not
        // toggle itself.
        case UiCommand::articulationChanged: updateArticulationButtons(); break;
        case UiCommand::riffPlayStateChanged: updateModeControls(); break;
        default: break;
    }
}

void ZVEMainPanel::sendKeyswitch (int key)
{
    // The order matters: the note off follows the note on at once, so that a click leaves no key
    // held.
    for (const auto status : { EngineEvent::noteOn, EngineEvent::noteOff })
        instrument.getController().queueEngineEvent (EngineEvent::make (status, key, buttonVelocity));
}

void ZVEMainPanel::updateArticulationButtons()
{
    const auto mode = instrument.getControlModule().getArticulationMode();

    // In the mode sustainAndPalmMute the SusC and PMC buttons are both lit, as it is the combined
    // mode of each. An empty combinedMode equals no mode. With a notification, the change would
    // count as a click and send the keyswitch again.
    for (size_t i = 0; i < techniqueButtons.size(); ++i)
        techniqueButtons[i]->setToggleState (mode == techniques[i].mode || mode == techniques[i].combinedMode,
                                             juce::dontSendNotification);

    // The kinds of the keys are read anew as well, and those that have changed are repainted.
    keyboardView.getKeyboard().showKeyRoles();
}

void ZVEMainPanel::updateModeControls()
{
    for (auto* control : modeControls)
        control->setEnabled (! parameters->isOn (Param::riffPlay));
}

} // namespace zevrin
