/*
 * Builds the pane beside the riff canvas and the options page that it hosts. A click on one of the
 * three switches reaches buttonClicked, which leads to showPage; this sets the switches, the
 * visible page and a page number that the pane's creator owns and shares by reference. On the
 * options page each control has a handler that reads it and passes the value on at once, to the
 * settings object, the stored settings or the player. The controls are filled without
 * notification, so showing the current values does not write them back. Layout and painting share
 * a fixed grid of six rows.
 */
#include "ui/riff/panels/PhrasorRightPane.h"

#include "core/app/Settings.h"
#include "resources/SharedImages.h"
#include "riff/vocab/RiffNames.h"

namespace zevrin
{

namespace
{
const juce::Colour background (0xff282828);

// The position of a key is the stored value: onExportMode keeps the item index and uses it to look
// up riffExportModeNames, so both lists need the same order.
constexpr std::array exportModeKeys { "__RiffNone", "__RiffStrAss", "__RiffChannel" };
constexpr std::array metronomeKeys { "__RiffFxSL", "__RiffFxSR" };
// Item 0 goes back to the start and item 1 stays; the constructor and onCursorMode both count on
// this order.
constexpr std::array cursorModeKeys { "riffMoveToStart", "riffStayAtCurrent" };
constexpr std::array feedbackKeys { "Yes", "No" };
// One caption per control, in the order in which resized() stacks the controls. The fourth belongs
// to the velocity slider, the others to boxes.
constexpr std::array captions { "Export", "NoteDisp", "Metronome", "MetronomeVel", "CursorMode", "FeedbackOfInfoBar" };

// Item ids are the index plus one, because a JUCE combo box keeps id 0 for "nothing selected". The
// rest of the class works with item indices, so this offset stays in here.
void fill (QASimpleCustomComboBox& box, std::span<const char* const> keys, int selected)
{
    for (size_t index = 0; index < keys.size(); ++index)
        box.addItem (juce::translate (keys[index]), static_cast<int> (index) + 1);

    box.setSelectedItemIndex (selected, juce::dontSendNotification);
}
} // namespace

//==============================================================================
PhrasorOptionPanel::PhrasorOptionPanel (QAPhrasor& sequencer, InterfaceSettings& viewSettings)
    : phrasor (sequencer),
      settings (viewSettings),
      exportBox (nullptr, Resources::IconSelection_png),
      noteDisplayBox (nullptr, Resources::IconSelection_png),
      metronomeBox (nullptr, Resources::IconSelection_png),
      velocitySlider (this, 1.0, {}, nullptr, Param::none, "metronome velocity"),
      cursorModeBox (nullptr, Resources::IconSelection_png),
      feedbackBox (nullptr, Resources::IconSelection_png)
{
    auto& player = phrasor.getPlayer();
    // A negative stored mode shows as the first item; the setting itself stays as it is until the
    // user picks something.
    fill (exportBox, exportModeKeys, std::max (0, settings.riffExportMode));
    fill (noteDisplayBox, InterfaceSettings::riffNoteLabelNames, settings.riffNoteLabel);
    fill (metronomeBox, metronomeKeys, player.getMetronomeSound());
    fill (cursorModeBox, cursorModeKeys, settings.riffAutoBackToStart ? 0 : 1);
    fill (feedbackBox, feedbackKeys, settings.riffInfoBarFeedback ? 0 : 1);

    // The range comes before the value, since a slider limits a new value to the range it has at
    // that moment.
    velocitySlider.setRange (0.0, 127.0, 1.0);
    velocitySlider.setValue (player.getMetronomeVelocity(), juce::dontSendNotification);

    // The handlers are attached after the boxes are filled, so that they run for later changes and
    // not for the initial values.
    exportBox.onChange = [this] { onExportMode(); };
    noteDisplayBox.onChange = [this] { onNoteDisplay(); };
    metronomeBox.onChange = [this] { onMetronomeSound(); };
    cursorModeBox.onChange = [this] { onCursorMode(); };
    feedbackBox.onChange = [this] { onFeedback(); };

    for (auto* child : std::initializer_list<juce::Component*> { &exportBox, &noteDisplayBox, &metronomeBox,
                                                                 &velocitySlider, &cursorModeBox, &feedbackBox })
        addAndMakeVisible (child);
}

PhrasorOptionPanel::~PhrasorOptionPanel() = default;

// Rows count from 0 to 5 as in the layout. Row 3 is the velocity slider, which has its own getter:
// its entry here is null and is not checked, so callers must not ask for it.
juce::ComboBox& PhrasorOptionPanel::getBox (int row)
{
    const std::array<juce::ComboBox*, 6> boxes { &exportBox, &noteDisplayBox, &metronomeBox,
                                                 nullptr,    &cursorModeBox,  &feedbackBox };
    return *boxes[static_cast<size_t> (row)];
}

// Reads both values from the player again. Without dontSendNotification the handlers would send
// them straight back to the player.
void PhrasorOptionPanel::refreshMetronomeControls()
{
    const auto& player = phrasor.getPlayer();
    metronomeBox.setSelectedItemIndex (player.getMetronomeSound(), juce::dontSendNotification);
    velocitySlider.setValue (player.getMetronomeVelocity(), juce::dontSendNotification);
}

void PhrasorOptionPanel::onExportMode()
{
    const auto index = exportBox.getSelectedItemIndex();
    settings.riffExportMode = index;
    // The settings object holds the index, while the stored setting holds the name at that index.
    writeInfoSetting ("riffExportMode", InterfaceSettings::riffExportModeNames[static_cast<size_t> (index)]);
}

void PhrasorOptionPanel::onNoteDisplay()
{
    const auto index = noteDisplayBox.getSelectedItemIndex();
    settings.riffNoteLabel = index;
    writeInfoSetting ("riffNoteDisp", InterfaceSettings::riffNoteLabelNames[static_cast<size_t> (index)]);

    // The canvas is looked up through the parents at the time of the change. With no canvas above
    // the panel the setting is still kept, and there is just nothing to repaint.
    if (auto* canvas = RiffCanvasHost::findInParents (*this))
        canvas->repaintNoteViews();
}

void PhrasorOptionPanel::onMetronomeSound()
{
    phrasor.getPlayer().setMetronomeSound (metronomeBox.getSelectedItemIndex());
}

void PhrasorOptionPanel::sliderValueChanged (juce::Slider*)
{
    phrasor.getPlayer().setMetronomeVelocity (juce::jlimit (0, 127, static_cast<int> (velocitySlider.getValue())));
}

void PhrasorOptionPanel::onCursorMode()
{
    // One choice goes to three places that must agree. Item 1, for example, sets
    // riffAutoBackToStart to false, the player's stop mode to stay and the stored text to "false".
    const auto staysPut = cursorModeBox.getSelectedItemIndex() == 1;
    settings.riffAutoBackToStart = ! staysPut;
    phrasor.getPlayer().setStopMode (staysPut ? QAMidiPlayerV1::StopMode::stay : QAMidiPlayerV1::StopMode::backToStart);
    writeInfoSetting ("riffAutoBackToStart", staysPut ? "false" : "true");
}

void PhrasorOptionPanel::onFeedback()
{
    settings.riffInfoBarFeedback = feedbackBox.getSelectedItemIndex() == 0;
    writeInfoSetting ("riffInfoBarFeedbackEnabled", settings.riffInfoBarFeedback ? "true" : "false");
}

void PhrasorOptionPanel::resized()
{
    // Rows are 58 pixels apart and a control is 26 high, which leaves 32 for the next caption. Row
    // 2, for example, has its control at 30 + 2 * 58 = 146 and its caption at 116, ending at 144.
    // paint() uses the same 58, so the two must change together.
    auto y = 30;

    for (auto* control : std::initializer_list<juce::Component*> { &exportBox, &noteDisplayBox, &metronomeBox,
                                                                   &velocitySlider, &cursorModeBox, &feedbackBox })
    {
        control->setBounds (2, y, getWidth() - 4, 26);
        y += 58;
    }
}

void PhrasorOptionPanel::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (juce::Colours::black);

    for (auto* control : std::initializer_list<juce::Component*> { &exportBox, &noteDisplayBox, &metronomeBox,
                                                                   &velocitySlider, &cursorModeBox, &feedbackBox })
    {
        // A line above and one below each control. For the first row, at 30 to 56, they fall on 29
        // and 58.
        g.fillRect (0, control->getY() - 1, getWidth(), 1);
        g.fillRect (0, control->getBottom() + 2, getWidth(), 1);
    }

    g.setColour (juce::Colours::white);
    g.setFont (getRightPaneCaptionFont());

    for (size_t row = 0; row < captions.size(); ++row)
        g.drawFittedText (juce::translate (captions[row]), 0, static_cast<int> (row) * 58, getWidth(), 28,
                          juce::Justification::centredLeft, 1);
}

//==============================================================================
PhrasorRightPane::PhrasorRightPane (int& page,
                                    QAPhrasor& phrasor,
                                    InterfaceSettings& settings,
                                    std::function<void()> afterHistoryJump,
                                    SortedSelectedElements& selection,
                                    MidiWidgets::Callbacks midiCallbacks,
                                    const int& positionTick)
    : pageIndex (page),
      historyButton (this, Resources::RiffSwitchHistory_png),
      historyPage (phrasor.getEditController(), std::move (afterHistoryJump)),
      midiButton (this, Resources::RiffSwitchMIDI_png),
      midiPage (phrasor, selection, std::move (midiCallbacks), positionTick),
      optionsButton (this, Resources::RiffSwitchSettings_png),
      optionsPage (phrasor, settings)
{
    const std::array<std::tuple<QAStateButton*, const char*, juce::Component*>, 3> pages { {
        { &historyButton, "__riffHistBtn", &historyPage },
        { &midiButton, "__riffMidiBtn", &midiPage },
        { &optionsButton, "__riffOptBtn", &optionsPage },
    } };

    for (const auto& [button, tooltip, content] : pages)
    {
        // The button flips its own state before its listeners hear of the click; buttonClicked
        // depends on that.
        button->setTooltip (juce::translate (tooltip));
        button->setClickingTogglesState (true);
        addAndMakeVisible (button);
        // Added hidden, so that no page shows until showPage picks one.
        addChildComponent (content);
    }

    // A page number out of range is brought back to the nearest page, 7 to 2 for example, and
    // showPage writes the corrected number back to its owner.
    showPage (juce::jlimit (0, 2, pageIndex));
    // An opaque component has to cover all its pixels: paint() fills everything but row 40, which
    // paintOverChildren() fills.
    setOpaque (true);
    // Clicks on the pane's bare background pass through it, while the switches and pages still get
    // theirs.
    setInterceptsMouseClicks (false, true);
}

PhrasorRightPane::~PhrasorRightPane() = default;

juce::Button& PhrasorRightPane::getPageButton (int page)
{
    // Page 0 is the history and 1 the MIDI tools; any other number gives the options switch.
    return page == 0 ? historyButton : (page == 1 ? static_cast<juce::Button&> (midiButton) : optionsButton);
}

// Expects 0 to 2; another number would hide all the pages. The switches change without
// notification, which would otherwise call buttonClicked again from here.
void PhrasorRightPane::showPage (int page)
{
    const std::array<juce::Component*, 3> pages { &historyPage, &midiPage, &optionsPage };

    for (int index = 0; index < 3; ++index)
    {
        getPageButton (index).setToggleState (index == page, juce::dontSendNotification);
        pages[static_cast<size_t> (index)]->setVisible (index == page);
    }

    pageIndex = page;
}

// Runs after the switch has flipped, so "off" means that the user clicked the page already
// showing. With page 1 open, a click on its switch turns it back on, while a click on the options
// switch calls showPage (2), which also turns the MIDI switch off.
void PhrasorRightPane::buttonClicked (juce::Button* button)
{
    // The switch of the page that shows stays on.
    if (! button->getToggleState())
    {
        button->setToggleState (true, juce::dontSendNotification);
        return;
    }

    for (int index = 0; index < 3; ++index)
        if (button == &getPageButton (index))
            showPage (index);
}

void PhrasorRightPane::resized()
{
    historyButton.setBounds (5, 7, 26, 26);
    midiButton.setBounds (historyButton.getRight() + 5, 7, 26, 26);
    optionsButton.setBounds (midiButton.getRight() + 5, 7, 26, 26);

    // Hidden pages get their bounds too, so changing the page needs no new layout. The area starts
    // below the 40 pixel header and its one pixel line.
    const juce::Rectangle<int> area (0, 41, getWidth(), getHeight() - 41);

    for (auto* page : std::initializer_list<juce::Component*> { &historyPage, &midiPage, &optionsPage })
        page->setBounds (area);
}

void PhrasorRightPane::paint (juce::Graphics& g)
{
    g.setColour (background);
    g.fillRect (0, 0, getWidth(), 40);
    g.fillRect (0, 41, getWidth(), getHeight() - 41);
}

void PhrasorRightPane::paintOverChildren (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    g.fillRect (0, 40, getWidth(), 1);
}

// Passes the wheel to the history or MIDI page, whichever shows. With the options open the
// movement is dropped.
void PhrasorRightPane::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (historyPage.isVisible())
        historyPage.mouseWheelMove (e, wheel);
    else if (midiPage.isVisible())
        midiPage.mouseWheelMove (e, wheel);
}

} // namespace zevrin
