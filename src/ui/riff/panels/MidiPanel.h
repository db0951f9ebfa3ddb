#pragma once

#include "riff/tools/DiceRiff.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/indicators/QACircleV4.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/views/QAViewport.h"
#include "ui/riff/common/SortedSelectedElements.h"
#include "ui/riff/panels/RiffScrollBars.h"

namespace zevrin
{

/** The MIDI tools: the dice, which writes a random bar from a scale on a root; humanize, which shifts the selected
    notes' positions and velocities at random; time stretch of the whole riff; and quantize with swing. Every change
    is one undo step. The dice settings live in the sequencer, so they outlast the editor. Message thread.
*/
class MidiWidgets final : public QAViewPortContentComponent,
                          private juce::ComboBox::Listener,
                          private juce::Timer,
                          private juce::ChangeListener
{
public:
    static constexpr int width = 136, height = 620;

    struct Callbacks
    {
        std::function<void (int bars)> onMeasuresChanged;
        std::function<void()> onRiffEdited, onDiceGenerated;
        std::function<void (int swing)> onQuantize;
        std::function<ChordBlockPtr()> getChordAtPosition;
        std::function<void()> onStretched; // the canvas's edited callback
    };

    MidiWidgets (QAPhrasor&, SortedSelectedElements&, Callbacks, const int& positionTick);
    ~MidiWidgets() override;

    /** Takes the root of the chord block at the edit position, or else the riff's key. From the timer, nothing is done
        while the position stays outside chord blocks.
    */
    void refreshRootNote (bool fromTimer);

    void startRootTimer() { startTimer (100); }
    void stopRootTimer() { stopTimer(); }

    void generateDiceRiff();
    void humanizeSelection();
    void timeStretchRiff();
    void quantizeWithSwing();

    QASimpleCustomComboBox& getRootBox() noexcept { return rootBox; }
    QASimpleCustomComboBox& getScaleBox() noexcept { return scaleBox; }
    QASimpleCustomComboBox& getNoteNumberBox() noexcept { return noteNumberBox; }
    QASimpleCustomComboBox& getStretchBox() noexcept { return stretchBox; }
    QATextSlider& getTimeSwingSlider() noexcept { return timeSwingSlider; }
    QATextSlider& getVelocitySwingSlider() noexcept { return velocitySwingSlider; }
    QATextSlider& getGridSwingSlider() noexcept { return gridSwingSlider; }
    QACircleV4& getKeyCircle() noexcept { return keyCircle; }
    juce::Button& getDiceButton() noexcept { return diceButton; }
    juce::Button& getStretchButton() noexcept { return stretchButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void comboBoxChanged (juce::ComboBox*) override;
    void timerCallback() override { refreshRootNote (true); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void applyRoot();

    QAPhrasor& phrasor;
    SortedSelectedElements& selection;
    const Callbacks callbacks;
    const int& positionTick;

    const juce::Image timeIcon, velocityIcon, keyIcon, densityIcon, styleIcon, scaleIcon;
    QATextSlider timeSwingSlider, velocitySwingSlider;
    FXClickTextButton humanizeButton;
    QASimpleCustomComboBox stretchBox;
    FXClickTextButton stretchButton;
    QATextSlider gridSwingSlider;
    FXClickTextButton quantizeButton;
    QASimpleCustomComboBox rootBox, styleBox, scaleBox, velocityVariationBox, noteNumberBox;
    QACircleV4 keyCircle;
    FXClickButton diceButton;

    ChordBlockPtr chordBlock;
    bool chordFound = false;
};

/** The MIDI tools in a viewport with the right pane's slim bar. */
class MidiPanel final : public juce::Component, private juce::ScrollBar::Listener
{
public:
    MidiPanel (QAPhrasor&, SortedSelectedElements&, MidiWidgets::Callbacks, const int& positionTick);
    ~MidiPanel() override;

    MidiWidgets& getWidgets() noexcept { return widgets; }
    RightPanelScrollBar& getScrollBar() noexcept { return scrollBar; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;

    MidiWidgets widgets;
    RightPanelScrollBar scrollBar;
    QAViewport viewport { &widgets, nullptr, &scrollBar };
};

/** A caption of the right pane's pages, in the interface's language. */
juce::Font getRightPaneCaptionFont();

} // namespace zevrin
