#pragma once

#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/riff/common/RiffCanvasHost.h"
#include "ui/riff/panels/HistoryPanel.h"
#include "ui/riff/panels/MidiPanel.h"

namespace zevrin
{

/** The riff options: how MIDI export marks strings, what the notes show, the metronome's sound and velocity, where
    the play position goes when playback stops, and whether a velocity change is heard. Each takes effect at once; all
    but the metronome, which the host's state keeps, are written to the settings.
*/
class PhrasorOptionPanel final : public juce::Component, private juce::Slider::Listener
{
public:
    PhrasorOptionPanel (QAPhrasor&, InterfaceSettings&);
    ~PhrasorOptionPanel() override;

    /** Shows the metronome's values again, when something else has changed them. */
    void refreshMetronomeControls();

    juce::ComboBox& getBox (int row);
    juce::Slider& getVelocitySlider() noexcept { return velocitySlider; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void sliderValueChanged (juce::Slider*) override;
    void onExportMode();
    void onNoteDisplay();
    void onMetronomeSound();
    void onCursorMode();
    void onFeedback();

    QAPhrasor& phrasor;
    InterfaceSettings& settings;
    QASimpleCustomComboBox exportBox, noteDisplayBox, metronomeBox;
    QATextSlider velocitySlider;
    QASimpleCustomComboBox cursorModeBox, feedbackBox;
};

/** The narrow pane at the canvas's right: the undo history, the MIDI tools and the riff options, one at a time, with
    three switches above them. The pane remembers its page in the settings.
*/
class PhrasorRightPane final : public juce::Component, private juce::Button::Listener
{
public:
    PhrasorRightPane (int& pageIndex,
                      QAPhrasor&,
                      InterfaceSettings&,
                      std::function<void()> afterHistoryJump,
                      SortedSelectedElements&,
                      MidiWidgets::Callbacks,
                      const int& positionTick);
    ~PhrasorRightPane() override;

    HistoryPanel& getHistoryPage() noexcept { return historyPage; }
    MidiPanel& getMidiPage() noexcept { return midiPage; }
    PhrasorOptionPanel& getOptionsPage() noexcept { return optionsPage; }
    juce::Button& getPageButton (int page);

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void buttonClicked (juce::Button*) override;
    void showPage (int page);

    int& pageIndex;
    QAStateButton historyButton;
    HistoryPanel historyPage;
    QAStateButton midiButton;
    MidiPanel midiPage;
    QAStateButton optionsButton;
    PhrasorOptionPanel optionsPage;
};

} // namespace zevrin
