#pragma once

#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/pages/common/NoteLabel.h"
#include "ui/pages/common/QATuner.h"
#include "ui/pages/common/ZVEFretBoard.h"

namespace zevrin
{

class Zvr2AudioProcessor;

/** The bass on screen, with its pegs, knobs and playable neck. Its owner passes the controller's commands on to it. */
class InstrumentBody final : public juce::Component, private ParameterWriter, private juce::ChangeListener
{
public:
    /** What lies behind the bass. The riff page's stage is a strip that begins 54 pixels down. */
    enum class Stage
    {
        mainPage,
        riffPage
    };

    InstrumentBody (Zvr2AudioProcessor&, Stage);

    void handleCommand (UiCommand);

    /** Catches up with everything that commands report. */
    void showInstrumentState();

    /** The listener hears of each press on the neck; see QAFretBoardV4. */
    void addFretboardListener (juce::ActionListener* listener) { fretboard.addActionListener (listener); }

    const NoteLabel& getNoteLabel() const noexcept { return noteLabel; }

    /** For a body built in place of another: its label goes on saying what the other's said. */
    void showLabelAsIn (const InstrumentBody& other) { noteLabel.showAsIn (other.noteLabel); }
    void setDisplayScale (float scale);

    void paint (juce::Graphics&) override;

private:
    void sliderValueChanged (juce::Slider*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void addKnob (int parameter, const juce::String& name, const juce::String& tooltip, juce::Point<int> position);
    void retune (int string);
    void showTuningOfString (int string);

    void showSoundingNotes();
    void showHand();
    void showArticulation();
    void updateMarker();

    Zvr2AudioProcessor& instrument;
    const juce::Image picture;

    juce::OwnedArray<QATuner> tuners; // lowest string first
    juce::OwnedArray<QAKnob> knobs;
    juce::OwnedArray<BassKnob> knobValues;
    QASimpleImageComponent marker, headstock;
    ZVEFretBoard fretboard;
    NoteLabel noteLabel;
};

} // namespace zevrin
