#pragma once

#include "instrument/Zvr2AudioProcessor.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/QAClickButton.h"
#include "ui/controls/common/ParameterWriter.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/text/Labels.h"
#include "ui/pages/common/RiffImport.h"
#include "ui/pages/editor/RiffPageHost.h"
#include "ui/riff/page/RiffDetailBar.h"
#include "ui/riff/panels/RiffFileCommands.h"
#include "ui/riff/viewer/RiffViewer.h"

namespace zevrin
{

/** The riff page: the canvas between the riff's name with its key above, and the transport, the tools and the riff's
    timing below. Every change to the riff is one named undo step. Message thread.

    Work that may run after the page has gone (an undo's completion, a question's answer) finds the page again through
    findRiffPanel() instead of keeping a pointer to it.
*/
class QARiffPanel final : public Page,
                          public juce::ChangeListener,
                          public juce::Button::Listener,
                          public juce::Slider::Listener,
                          public juce::ComboBox::Listener,
                          public juce::ActionListener,
                          public MidiRiffTarget,
                          public RiffSaveTarget
{
public:
    QARiffPanel (Zvr2AudioProcessor&, RiffPageHost&);
    ~QARiffPanel() override;

    void handleCommand (UiCommand) override;

    /** Every control shows the sequencer's riff again. */
    void refreshControls();
    void updateTempoDisplay();
    void updateTitle();

    /** After an undo or a redo: what the history may have changed. */
    void onHistoryMoved();

    /** Takes a MIDI file that another page made, such as the tab page's track, as the new riff. */
    void confirmDiscardChanges (std::function<void()> completion, const juce::String& midiPath) override;

    void saveRiff() override { files.saveRiff(); }
    void showSaveRiffWindow() override { files.showSaveRiffWindow(); }
    RiffFileCommands& getFileCommands() noexcept { return files; }

    RiffViewer& getRiffViewer() noexcept { return viewer; }
    RiffDetailBar& getDetailBar() noexcept { return *detailBar; }

    /** The selected notes' details, or the selected points'; see RiffDetailBar::update(). */
    void updateDetailBar (bool notesFirst, bool noFallback) { detailBar->update (notesFirst, noFallback); }
    InstrumentBody& getInstrumentBody() noexcept { return body; }

    /** The tool of a tool button, by its index. */
    static int toolIdForButton (int index);
    void syncToolButtons();

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;
    void visibilityChanged() override;

    /** Names the parts that tests and screenshots reach. */
    juce::Component& getPart (const juce::String& name);

private:
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void actionListenerCallback (const juce::String& message) override { detailBar->applyFretClick (message); }

    void onToolButton (int index);
    void onPlayButton();
    void onLoopButton();
    void onHostPlaybackButton();
    void onSyncButton();
    void onTempoValue (float bpm);
    void onMeasuresValue (int bars);
    void onQuantizeChosen (int index);
    void askForKeyChange (int key);

    /** The answer to the key question, which may come after the editor has closed. */
    static void applyKeyChange (Zvr2AudioProcessor&, int key, bool transpose);
    void onKeyApplied();
    void changeTimeSignature();
    void onViewToggle (juce::Button&);
    void applyMinimumHeight();
    int getMinimumPageHeight() const;
    void raiseToMinimumHeight();

    /** With the controller lane and the top pane both shown. */
    static constexpr int tallMinimumHeight = 912;

    template <typename Control, typename... Arguments>
    Control& addControl (std::unique_ptr<Control>& slot, const juce::String& tooltipKey, Arguments&&... arguments);

    Zvr2AudioProcessor& processor;
    ZVEPhrasor& phrasor;
    ZVEParameterList& parameters;
    InterfaceSettings& settings;
    RiffPageHost& host;
    ParameterWriter writer;

    bool playing = false;
    FollowSwitch follow;
    std::function<void (int)> measuresChangedCallback;

    InstrumentBody body;
    RiffViewer viewer;
    RiffFileCommands files;

    std::unique_ptr<QALabel> riffNameLabel;
    std::unique_ptr<QASimpleCustomComboBox> keyBox;

    std::unique_ptr<QAExportClickButton> exportButton;
    std::array<std::unique_ptr<FXStateButton>, 6> toolButtons;
    std::unique_ptr<FXStateButton> feedbackButton, metronomeButton, snapButton, playButton, syncButton,
        hostPlaybackButton, loopButton, autoScrollButton;
    std::unique_ptr<QASimpleImageComponent> insertVelocityIcon;
    std::unique_ptr<QATextSlider> insertVelocitySlider, tempoSlider, measuresSlider;
    std::unique_ptr<FXClickButton> firstBarButton, fixedVelocityButton, quantizeStartsButton, quantizeEndsButton;
    std::unique_ptr<TimeSignatureLabel> timeSignatureLabel;
    std::unique_ptr<RiffDetailBar> detailBar;
    std::unique_ptr<QASimpleCustomComboBox> quantizeBox;

    std::unique_ptr<QASimpleStateButton> rightPaneButton;
    std::unique_ptr<QASimpleStateButton> themeButton, fullsizeButton, lanesButton, topPaneButton, viewModeButton;

    JUCE_DECLARE_NON_COPYABLE (QARiffPanel)
};

/** The riff page of the processor's open editor, or null. */
QARiffPanel* findRiffPanel (Zvr2AudioProcessor&);

/** What a typed time signature gives: none unless it is one that the riff can take. */
std::optional<TimeSignature> parseTypedTimeSignature (const juce::String&);

} // namespace zevrin
