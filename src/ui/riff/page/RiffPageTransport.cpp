// The part of QARiffPanel that answers its controls: the transport, the tools and the riff's timing and key.

#include "riff/edit/RiffStepNames.h"
#include "riff/tools/RiffTransposer.h"
#include "ui/controls/common/ControlSizes.h"
#include "ui/riff/page/QARiffPanel.h"

namespace zevrin
{

namespace
{
constexpr int highestTypedNumerator = 99;
} // namespace

// Cuts the typed text at its first slash, so " 7/8 " gives 7 and 8. Text that can't be read as a
// meter gives an empty result, which changeTimeSignature answers by putting the current meter back
// in the label.
std::optional<TimeSignature> parseTypedTimeSignature (const juce::String& text)
{
    const auto trimmed = text.trim();

    // The index is -1 without a slash and 0 with nothing before it, so "34" and "/4" both end
    // here.
    if (! trimmed.containsOnly ("0123456789/") || trimmed.indexOfChar ('/') <= 0)
        return {};

    const auto numeratorText = trimmed.upToFirstOccurrenceOf ("/", false, false);
    const auto denominatorText = trimmed.fromFirstOccurrenceOf ("/", false, false);

    // Long digit strings would overflow before they could be judged.
    if (numeratorText.length() > 3 || denominatorText.isEmpty() || denominatorText.length() > 3)
        return {};

    const TimeSignature meter { numeratorText.getIntValue(), denominatorText.getIntValue() };

    // Three digits pass the length test above, so "100/4" is turned away here by the limit of 99.
    if (meter.numerator > highestTypedNumerator || ! isValidTimeSignature (meter.numerator, meter.denominator))
        return {};

    return meter;
}

//==============================================================================
void QARiffPanel::buttonClicked (juce::Button* button)
{
    for (size_t i = 0; i < toolButtons.size(); ++i)
        if (button == toolButtons[i].get())
            return onToolButton (static_cast<int> (i));

    // Feedback and metronome go out through the writer as whole gestures, while snap is a plain
    // flag in the phrasor's tools. A button with no branch of its own falls through to
    // onViewToggle, so a new button needs its branch before that last else.
    if (button == playButton.get())
        onPlayButton();
    else if (button == loopButton.get())
        onLoopButton();
    else if (button == hostPlaybackButton.get())
        onHostPlaybackButton();
    else if (button == syncButton.get())
        onSyncButton();
    else if (button == feedbackButton.get() || button == metronomeButton.get())
        writer.writeAsGesture (*button);
    else if (button == snapButton.get())
        phrasor.getTools().snapEnabled = button->getToggleState();
    else
        onViewToggle (*button);
}

void QARiffPanel::onToolButton (int index)
{
    // A click that leaves the button off picks no tool; the tool changes through the button that
    // is now on.
    if (! toolButtons[static_cast<size_t> (index)]->getToggleState())
        return;

    viewer.setEditToolQuiet (toolIdForButton (index));
    syncToolButtons();
}

void QARiffPanel::onPlayButton()
{
    // The flag is set before the viewer is told anything, so that it already holds the new state
    // when the position line is updated.
    playing = playButton->getToggleState();

    if (playing)
    {
        follow.set (true);
        viewer.setFollowTimerRunning (true);
    }
    else
    {
        // The follow timer is left running here; changeListenerCallback stops it when the play
        // button broadcasts its change.
        viewer.updatePositionLine(); // the notes under the line go out at once
    }

    writer.writeAsGesture (*playButton);
}

void QARiffPanel::onLoopButton()
{
    const auto isOn = loopButton->getToggleState();
    phrasor.setLoopEnabled (isOn);

    // Looping needs at least one tick, so an empty range is replaced by the whole riff: a length
    // of 1920 gives 0 to 1920. The viewer and the phrasor each hold a range, and both must be set
    // or the loop shown would differ from the one played.
    if (isOn && viewer.getLoopRange().getLength() < 1)
    {
        const TickRange whole { 0, std::max (0, phrasor.getLength()) };
        viewer.setLoopRange (whole);
        phrasor.setLoopRange (whole);
    }

    viewer.repaintHead();
}

void QARiffPanel::onHostPlaybackButton()
{
    const auto isOn = hostPlaybackButton->getToggleState();
    writer.writeAsGesture (*hostPlaybackButton);
    // Sync can't be switched while the host drives playback. changeListenerCallback sets the same
    // two states, for changes that don't come from a click here.
    syncButton->setEnabled (! isOn);
    viewer.setHostSyncTimerRunning (isOn);
    updateTempoDisplay();
}

void QARiffPanel::onSyncButton()
{
    const auto isOn = syncButton->getToggleState();
    auto& edits = phrasor.getEditController();
    edits.beginNewTransaction (RiffStep::syncState (isOn), true);
    // The callback is what applies the state, on undo and redo as well. It therefore holds the
    // processor and looks the page up each time instead of capturing this.
    edits.changeSyncState (isOn,
                           [&owner = processor] (bool synced)
                           {
                               // Undone or redone after the page has gone, it writes through a writer of its own.
                               ParameterWriter (owner).writeAsGesture (Param::riffSync, synced ? 1.0f : 0.0f);

                               if (auto* page = findRiffPanel (owner))
                                   page->updateTempoDisplay();
                           });
}

//==============================================================================
void QARiffPanel::sliderDragStarted (juce::Slider* slider)
{
    // A tempo drag starts its undo step here, before the first value arrives. The insert velocity
    // is a parameter instead: its gesture opens here, sliderValueChanged writes inside it and
    // sliderDragEnded closes it.
    if (slider == tempoSlider.get())
        phrasor.getEditController().beginNewTransaction (RiffStep::tempo, true);
    else if (slider == insertVelocitySlider.get())
        writer.beginGesture (*slider);
}

void QARiffPanel::sliderDragEnded (juce::Slider* slider)
{
    if (slider == insertVelocitySlider.get())
    {
        writer.endGesture (*slider);
        // The slider took the focus with the drag; the page takes it back so that its shortcut
        // keys go on working.
        grabKeyboardFocus();
        return;
    }

    updateTitle();
    viewer.repaintNoteMap();
}

void QARiffPanel::sliderValueChanged (juce::Slider* slider)
{
    if (slider == insertVelocitySlider.get())
        writer.write (*slider);
    else if (slider == tempoSlider.get())
        onTempoValue (static_cast<float> (slider->getValue()));
    else if (slider == measuresSlider.get())
        onMeasuresValue (juce::roundToInt (slider->getValue()));
}

void QARiffPanel::onTempoValue (float bpm)
{
    auto& edits = phrasor.getEditController();
    // This runs for each value of a drag and passes false, where the start of the drag passed
    // true.
    edits.beginNewTransaction (RiffStep::tempo, false);
    edits.changeTempo (bpm,
                       [&owner = processor] (float tempo)
                       {
                           owner.getPhrasor().setTempo (tempo, true);

                           if (auto* page = findRiffPanel (owner))
                           {
                               page->updateTitle();
                               // The slider shows whole beats while the phrasor keeps the exact
                               // tempo: 120.4 is played but shown as 120. Without
                               // dontSendNotification the rounded value would come back through
                               // sliderValueChanged as another tempo change.
                               page->tempoSlider->setValue (std::round (tempo), juce::dontSendNotification);
                           }
                       });
}

void QARiffPanel::onMeasuresValue (int bars)
{
    auto& edits = phrasor.getEditController();
    edits.beginNewTransaction (RiffStep::bars, false);
    edits.setMeasures (bars, measuresChangedCallback);
    updateTitle();
}

//==============================================================================
void QARiffPanel::comboBoxChanged (juce::ComboBox* box)
{
    if (box == quantizeBox.get())
        onQuantizeChosen (box->getSelectedItemIndex());
    else if (box == keyBox.get())
        askForKeyChange (box->getSelectedItemIndex());
}

void QARiffPanel::onQuantizeChosen (int index)
{
    // The index is -1 when the box has no selected item.
    if (index < 0)
        return;

    // The new step is set first, because the title and the grid are refreshed after it.
    phrasor.setQuantize (index);
    updateTitle();
    viewer.refreshGrid();
}

void QARiffPanel::askForKeyChange (int key)
{
    // Choosing the key the riff already has asks nothing and adds no undo step.
    if (key < 0 || key == phrasor.getRiff().key)
        return;

    // A question that is closed without an answer counts as No.
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::QuestionIcon)
                                      .withTitle (TRANS ("Info"))
                                      .withMessage (TRANS ("RiffKeyChange"))
                                      .withButton (TRANS ("Yes"))
                                      .withButton (TRANS ("No"))
                                      .withAssociatedComponent (this),
                                  [&owner = processor, key] (int answer) { applyKeyChange (owner, key, answer == 1); });
}

// Runs after the question is answered, when the page may be gone, so it works from the processor
// and uses no member of a page directly. Either answer changes the key; Yes also moves the notes.
void QARiffPanel::applyKeyChange (Zvr2AudioProcessor& owner, int key, bool transpose)
{
    auto& sequencer = owner.getPhrasor();
    auto& edits = sequencer.getEditController();
    // Read before changeKey, because the transposer needs both keys. Going from key 0 to 7, a
    // later read could give 7 for both and leave nothing to transpose.
    const auto oldKey = sequencer.getRiff().key;

    edits.beginNewTransaction (transpose ? RiffStep::transposeKey : RiffStep::key, true);
    edits.changeKey (key,
                     [&owner] (int newKey)
                     {
                         if (auto* page = findRiffPanel (owner))
                         {
                             // Silent, since a notification would reach comboBoxChanged and could
                             // ask the question again.
                             page->keyBox->setSelectedItemIndex (newKey, juce::dontSendNotification);
                             page->onKeyApplied();
                         }
                     });

    // The notes move even when the page has gone; only what it shows waits for it.
    if (transpose)
        RiffTransposer (edits).transposeNotesToKey (oldKey, key);

    if (auto* page = findRiffPanel (owner))
    {
        // The notes may have moved by now, so the selection is checked against them before
        // anything is repainted.
        page->viewer.revalidateSelection();
        page->viewer.repaintNoteViews();
        page->updateTitle();

        if (transpose)
            page->viewer.notifyEdited();

        // The callback above serves undo and redo too; this call comes after the transposition,
        // when the notes are in place.
        page->onKeyApplied();
    }
}

void QARiffPanel::onKeyApplied()
{
    // The MIDI tools' root follows the key wherever no chord block says otherwise, and so does the next dice roll.
    if (auto* pane = viewer.getRightPane())
        pane->getMidiPage().getWidgets().refreshRootNote (false);

    detailBar->updateArticulationEnabled();
}

void QARiffPanel::changeTimeSignature()
{
    // Bad text is replaced by the meter in use, and a meter equal to the current one returns
    // before a transaction is begun. Only a real change becomes an undo step.
    const auto meter = parseTypedTimeSignature (timeSignatureLabel->getText());

    if (! meter.has_value())
    {
        timeSignatureLabel->setText (phrasor.getTimeSignatureText(), juce::dontSendNotification);
        return;
    }

    if (*meter == phrasor.getTimeSignature())
        return;

    auto& edits = phrasor.getEditController();
    edits.beginNewTransaction (RiffStep::timeSignature (meter->toString()), true);
    edits.changeTimeSignature (*meter,
                               [&owner = processor] (TimeSignature newMeter)
                               {
                                   auto& sequencer = owner.getPhrasor();
                                   // The sequencer takes the meter before the page is refreshed,
                                   // as the label's text is read back from it. This part runs even
                                   // with no page open.
                                   sequencer.setTimeSignature (newMeter, true);

                                   if (auto* page = findRiffPanel (owner))
                                   {
                                       page->updateTitle();
                                       page->detailBar->refreshPositions();
                                       page->viewer.updateLength();
                                       page->timeSignatureLabel->setText (sequencer.getTimeSignatureText(),
                                                                          juce::dontSendNotification);
                                   }
                               });
}

//==============================================================================
void QARiffPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Selection changes are frequent and touch only the details, the title and the controller map,
    // so they are dealt with first and leave.
    if (source == &viewer.getSelection())
    {
        updateDetailBar (viewer.areNotesActive(), false);
        updateTitle();
        viewer.repaintControllerMap();
        return;
    }

    // A button is a broadcaster through one of its base classes, whose address can differ from the
    // button's own, so the comparison is made on that base. These branches bring the page in line
    // with a button's state and write no parameter; the click handlers do that.
    if (source == static_cast<juce::ChangeBroadcaster*> (playButton.get()))
    {
        playing = playButton->getToggleState();

        if (playing)
            follow.set (true);

        viewer.setFollowTimerRunning (playing);
    }
    else if (source == static_cast<juce::ChangeBroadcaster*> (syncButton.get()))
    {
        updateTempoDisplay();
        viewer.updateLength();
    }
    else if (source == static_cast<juce::ChangeBroadcaster*> (hostPlaybackButton.get()))
    {
        viewer.setHostSyncTimerRunning (hostPlaybackButton->getToggleState());
        syncButton->setEnabled (! hostPlaybackButton->getToggleState());
    }
}

bool QARiffPanel::keyPressed (const juce::KeyPress& key)
{
    // Upper case makes the letter tests below independent of Shift and Caps Lock; where Shift
    // matters, the modifiers are asked.
    const auto letter = juce::CharacterFunctions::toUpperCase (static_cast<juce::juce_wchar> (key.getKeyCode()));

    if (letter == 'F')
    {
        follow.set (! follow.isOn);
        return true;
    }

    if (letter == 'J')
        snapButton->triggerClick();

    const auto mods = key.getModifiers();

    if (letter == 'N' && mods.isCommandDown() && mods.isShiftDown())
    {
        files.newRiffWithCheck();
        return true;
    }

    if (letter == 'O' && mods.isCommandDown())
    {
        files.showLoadWindow();
        return true;
    }

    if (letter == 'V' && key.getModifiers().isShiftDown() && ! key.getModifiers().isCommandDown())
    {
        detailBar->setFixedVelocity();
        return true;
    }

    if (key.getKeyCode() == juce::KeyPress::spaceKey)
    {
        // Going through the button's own click keeps its toggle state right and ends in
        // onPlayButton, as a mouse click does.
        playButton->triggerClick();
        return true;
    }

    // Keys not used up above belong to the viewer, whose answer tells whether the key was taken.
    return viewer.keyPressed (key);
}

void QARiffPanel::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    viewer.modifierKeysChanged (modifiers);
}

void QARiffPanel::visibilityChanged()
{
    // The tool keys and the space bar work as soon as the page is opened, before anything on it is clicked.
    if (isVisible())
        juce::MessageManager::callAsync (
            [page = juce::Component::SafePointer<QARiffPanel> (this)]
            {
                // The call comes in a later message, by which time the page may have been deleted,
                // which empties the safe pointer, or hidden again.
                if (page != nullptr && page->isShowing())
                    page->viewer.grabKeyboardFocus();
            });
}

//==============================================================================
void QARiffPanel::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto full = host.getFullSize();
    const auto isFull = w == full.x && h == full.y;

    // Set silently, so that a resize doesn't act as a click on the button. The setting follows the
    // real size, and both sides must match the host's full size.
    fullsizeButton->setToggleState (isFull, juce::dontSendNotification);
    settings.riffFullSize = isFull;

    // Under the page's own buttons, the riff's name, with the detail bar and the key box over it at their right; then
    // the viewer, down to the foot that holds the transport and the tools.
    constexpr int nameY = 50, nameHeight = 40, detailY = 57, keyRoom = 80, keyFromRight = 70, footHeight = 50;
    // The viewer begins at 90 and stops 50 above the bottom: a page 700 high gives it 560. paint
    // fills its bands with the same heights as plain numbers, so the two must change together.
    constexpr int viewerY = nameY + nameHeight;

    riffNameLabel->setBounds (0, nameY, w, nameHeight);
    detailBar->setBounds (0, detailY, w - keyRoom, ControlSize::row);
    viewer.setBounds (0, viewerY, w, h - viewerY - footHeight);
    keyBox->setBounds (w - keyFromRight, detailY, ControlSize::valueWidth, ControlSize::row);

    // The page's own buttons, right to left from its top right corner.
    constexpr int topRowY = 12, buttonStep = 36;
    const auto placeTopButton = [w] (juce::Component& button, int fromRight)
    { button.setBounds (w - buttonStep * fromRight, topRowY, ControlSize::row, ControlSize::row); };

    placeTopButton (*fullsizeButton, 1);
    placeTopButton (*lanesButton, 2);
    placeTopButton (*rightPaneButton, 3);
    placeTopButton (*topPaneButton, 4);
    placeTopButton (*themeButton, 5);
    placeTopButton (*viewModeButton, 6);
    // Over the viewer's foot, the riff's length at the left and the auto-scroll at the grid's right end, which moves
    // on by the right pane's room while the pane is hidden.
    constexpr int leftMargin = 19, lengthRowFromBottom = 81, autoScrollFromRight = 190;
    const auto paneRoom = settings.riffRightPanelVisible ? 0 : RiffViewer::rightPaneRoom;
    autoScrollButton->setBounds (w - autoScrollFromRight + paneRoom, h - lengthRowFromBottom, ControlSize::row,
                                 ControlSize::row);
    measuresSlider->setBounds (leftMargin, h - lengthRowFromBottom, ControlSize::valueWidth, ControlSize::row);

    // The foot's row: the export at the left; the files, the tools and the transport centred, this wide in all.
    constexpr int footRowFromBottom = 38, footRowWidth = 1048, toolsFromFiles = 119, toolStep = 29;
    const auto y = h - footRowFromBottom;
    exportButton->setBounds (leftMargin, y, ControlSize::row, ControlSize::row);
    // On a page 1248 wide the row starts at 100, the file buttons stand at 100, 136 and 172, and
    // the first tool at 219.
    const auto m = (w - footRowWidth) >> 1;
    files.getFileButton().setBounds (m, y, ControlSize::row, ControlSize::row);
    files.getPreviousButton().setBounds (m + buttonStep, y, ControlSize::row, ControlSize::row);
    files.getNextButton().setBounds (m + 2 * buttonStep, y, ControlSize::row, ControlSize::row);

    for (size_t i = 0; i < toolButtons.size(); ++i)
        toolButtons[i]->setBounds (m + toolsFromFiles + toolStep * static_cast<int> (i), y, ControlSize::row,
                                   ControlSize::row);

    // The rest of the row, each control at its distance from the last tool button.
    struct Place
    {
        juce::Component* control;
        int offset, width;
    };

    constexpr int row = ControlSize::row, value = ControlSize::valueWidth, quantizeWidth = 80;
    // Everything after the tools hangs on the last tool button. With six tools it stands at m +
    // 264, and the quantize box ends 784 further on, at m + 1048, which is footRowWidth. Another
    // tool shifts all of this by 29, so the width must grow with it to keep the row centred.
    const auto o = toolButtons.back()->getX();
    const Place places[] {
        { feedbackButton.get(), 47, row },
        { insertVelocitySlider.get(), 110, value },
        { fixedVelocityButton.get(), 171, row },
        { quantizeStartsButton.get(), 207, row },
        { quantizeEndsButton.get(), 243, row },
        { firstBarButton.get(), 300, row },
        { playButton.get(), 346, row },
        { loopButton.get(), 392, row },
        { hostPlaybackButton.get(), 438, row },
        { syncButton.get(), 495, row },
        { tempoSlider.get(), 522, value },
        { metronomeButton.get(), 585, row },
        { timeSignatureLabel.get(), 612, value },
        { snapButton.get(), 675, row },
        { quantizeBox.get(), 704, quantizeWidth },
    };

    for (const auto& [control, offset, width] : places)
        control->setBounds (o + offset, y, width, row);

    insertVelocityIcon->setTopLeftPosition (o + 83, y);
}

void QARiffPanel::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    g.setGradientFill (
        juce::ColourGradient (juce::Colour (0xff101010), 0.0f, 50.0f, juce::Colour (0xff191919), 0.0f, 58.0f, false));
    // The gradient is laid down to 58 and then covered down to 50, which leaves a fade of 8 pixels
    // between the header and the detail strip.
    g.fillRect (0, 0, w, 58);
    g.setColour (juce::Colour (0xff1e1e1e));
    g.fillRect (0, 0, w, 50);
    g.setColour (juce::Colour (0xff191919));
    g.fillRect (0, 58, w, 32);
    g.setColour (juce::Colour (0xff0f0f0f));
    g.fillRect (0, h - 50, w, 50);

    g.setColour (juce::Colours::white.withAlpha (0.25f));

    // The separators take their places from the buttons, so they follow the row that resized has
    // laid out. The one after the tools stands 36 from the last tool, 11 before the feedback
    // button at 47.
    for (const auto x : { toolButtons.front()->getX() - 11, toolButtons.back()->getX() + 36,
                          quantizeEndsButton->getX() + 36, hostPlaybackButton->getX() + 46 })
        g.fillRect (x, h - 40, 1, 30);
}

void QARiffPanel::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children, or the key box would cover its own outline. The half pixel puts
    // the line on whole pixels, and the limit at 0 keeps a box without size from giving a negative
    // width.
    const auto box = keyBox->getBounds().toFloat();
    g.setColour (juce::Colour (0xff006088));
    g.drawRoundedRectangle (box.getX() + 0.5f, box.getY() + 0.5f, std::max (box.getWidth() - 1.0f, 0.0f),
                            std::max (box.getHeight() - 1.0f, 0.0f), 3.0f, 1.0f);
}

} // namespace zevrin
