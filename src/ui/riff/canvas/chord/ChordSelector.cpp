/*
 * Lets a chord be chosen in five columns of toggles or on a keyboard, working on a copy of the
 * block's chord. A column click changes one part of the choice, sets the working chord and has the
 * keyboard reload from it. A keyboard click runs the other way: the keyboard changes the same
 * working chord in place, and its change message makes the columns follow. setSelected does not
 * call the click callback, so refreshing the buttons starts no new round.
 */
#include "ui/riff/canvas/chord/ChordSelector.h"

#include "core/app/Language.h"
#include "resources/SharedImages.h"
#include "riff/vocab/RiffNames.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
enum ColumnIndex
{
    rootColumn,
    typeColumn,
    extensionColumn,
    alterationColumn,
    bassColumn
};

// A value is also the index of its button and of its label in typeLabels. user has to stay last,
// because recomputeChord looks up a chord row for the values up to octave.
enum BasicType
{
    major,
    minor,
    sus2,
    sus4,
    augmented,
    diminished,
    power,
    octave,
    user
};

constexpr int bassOctave = 36;
constexpr int buttonWidth = 60, buttonHeight = 25, firstButtonY = 134, buttonStep = 24;
constexpr std::array columnX { 32, 95, 158, 221, 284 };

/** The transpose, OK and cancel buttons: one row under the columns, from the left, a gap apart. */
constexpr int actionRowX = 43, actionRowY = 433, actionWidth = 90, actionHeight = 20, actionGap = 10;

juce::Font getSelectorFont (float height)
{
    return QAFontSpec ("DINPro", "Regular", height).getFont();
}
} // namespace

//==============================================================================
bool ChordColumns::isExtensionAllowed (int type, int ext) noexcept
{
    switch (type)
    {
        // Major and minor take the four extensions, 0 to 3; the next four types take 0, the "7",
        // alone. A power, octave or user chord takes none.
        case major:
        case minor: return ext >= 0 && ext < static_cast<int> (extensionLabels.size());
        case sus2:
        case sus4:
        case augmented:
        case diminished: return ext == 0;
        default: return false;
    }
}

bool ChordColumns::isAlterationAllowed (int type, int ext, int alt) noexcept
{
    const auto isOneOf = [alt] (std::initializer_list<int> allowed)
    { return std::find (allowed.begin(), allowed.end(), alt) != allowed.end(); };

    // The numbers are positions in alterationLabels. A major chord with "7" takes b5, b9, 9, #9,
    // add11 and add13, so 4, the "11", is refused here but accepted for minor below.
    if (ext == 0 && type == major)
        return isOneOf ({ 0, 1, 2, 3, 5, 7 });

    if (ext == 0 && type == minor)
        return isOneOf ({ 0, 2, 4, 5 });

    if (ext == 1 && type == major)
        return isOneOf ({ 0, 2, 6, 7 });

    if ((ext == 2 || ext == noExtension) && (type == major || type == minor))
        return alt == 5;

    if (ext == noExtension && type == sus2)
        return alt == 5;

    if (ext == 3 && type == major)
        return isOneOf ({ 2, 5 });

    return false;
}

//==============================================================================
SelectorButton::SelectorButton (int index, juce::String label, std::function<void (SelectorButton&)> onClick)
    : buttonIndex (index),
      buttonLabel (std::move (label)),
      clickCallback (std::move (onClick))
{
    setSize (buttonWidth, buttonHeight);
}

void SelectorButton::setSelected (bool shouldBeSelected)
{
    if (std::exchange (isSelected, shouldBeSelected) != shouldBeSelected)
        repaint();
}

void SelectorButton::mouseDown (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    // The state flips first so that the handler sees the result of the click. A handler may flip
    // it back, as those of the root and type columns do.
    isSelected = ! isSelected;
    clickCallback (*this);
    repaint();
}

void SelectorButton::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colour (isSelected ? 0xffa4e8ff : 0xff282828));
    g.fillRoundedRectangle (bounds, 3.0f);
    g.setColour (juce::Colour (0xff787878));
    g.drawRoundedRectangle (0.5f, 0.5f, std::max (bounds.getWidth() - 1.0f, 0.0f),
                            std::max (bounds.getHeight() - 1.0f, 0.0f), 3.0f, 1.0f);
    g.setColour (! isEnabled() ? juce::Colour (0xff787878) : isSelected ? juce::Colours::black : juce::Colours::white);
    g.setFont (getSelectorFont (14.0f));
    g.drawText (buttonLabel, getLocalBounds(), juce::Justification::centred, true);
}

//==============================================================================
ChordSelector::ChordSelector (QAPhrasor&,
                              ChordBlockPtr block,
                              BlockCallback applyCallback,
                              BlockCallback transposeCallback)
    : onApply (std::move (applyCallback)),
      onTranspose (std::move (transposeCallback)),
      transposeButton (this, Resources::BlackControlButton01_png),
      okButton (this, Resources::BlackControlButton01_png),
      cancelButton (this, Resources::BlackControlButton01_png)
{
    addAndMakeVisible (chordKeyboard);
    chordKeyboard.addChangeListener (this);

    const std::array<std::function<void (SelectorButton&)>, 5> handlers {
        [this] (SelectorButton& b) { onRootClicked (b); }, [this] (SelectorButton& b) { onTypeClicked (b); },
        [this] (SelectorButton& b) { onExtensionClicked (b); }, [this] (SelectorButton& b) { onAlterationClicked (b); },
        [this] (SelectorButton& b) { onBassClicked (b); }
    };
    const auto fill = [&] (int column, auto labels)
    {
        // A label's position becomes buttonIndex, the number that the handlers and the rules work
        // with. The button stores its own copy of the handler, so the local array may go.
        for (size_t i = 0; i < labels.size(); ++i)
            addAndMakeVisible (columns[static_cast<size_t> (column)]->add (
                new SelectorButton (static_cast<int> (i), labels[i], handlers[static_cast<size_t> (column)])));
    };

    fill (rootColumn, NoteNames);
    fill (typeColumn, ChordColumns::typeLabels);
    fill (extensionColumn, ChordColumns::extensionLabels);
    fill (alterationColumn, ChordColumns::alterationLabels);
    fill (bassColumn, NoteNames);
    // Hidden but kept, so that index 8 still finds a button when basicType is user.
    typeButtons[user]->setVisible (false);

    // The columns must be filled by now, since loading a block sets the state of their buttons.
    setChordBlock (std::move (block));

    for (auto& [button, text] :
         { std::pair { &transposeButton, "__ChordTranspose" }, { &okButton, "OK" }, { &cancelButton, "Cancel" } })
    {
        button->setLookAndFeel (&getSharedLookAndFeelV1());
        button->setButtonText (TRANS (text));
        addAndMakeVisible (*button);
    }

    setWantsKeyboardFocus (true);
    setSize (376, 490);
}

ChordSelector::~ChordSelector()
{
    for (auto* button : { &transposeButton, &okButton, &cancelButton })
        button->setLookAndFeel (nullptr);
}

SelectorButton& ChordSelector::getButton (int column, int index)
{
    return *(*columns[static_cast<size_t> (column)])[index];
}

void ChordSelector::setChordBlock (ChordBlockPtr block)
{
    currentBlock = std::move (block);
    loadChordFromBlock();
}

// Without a block, the working chord and the buttons stay as they were. The chord is copied into
// the same object, which the keyboard keeps pointing at, and this has to happen before the keys
// are updated from it.
void ChordSelector::loadChordFromBlock()
{
    if (currentBlock == nullptr)
        return;

    workingChord = currentBlock->chord;
    chordKeyboard.updateFromChord();
    showWorkingChord();
}

void ChordSelector::showWorkingChord()
{
    const auto selectors = workingChord.getSelectors();
    basicType = selectors.basicType;
    extension = selectors.extension;
    alteration = selectors.alteration;
    refreshButtons();
    chordKeyboard.repaint();
    repaint();
}

// The type is not compared, so a chord that differs in type alone counts as unchanged. Without a
// block the answer is false, which also keeps buttonClicked from calling back.
bool ChordSelector::isChordChanged() const
{
    if (currentBlock == nullptr)
        return false;

    const auto& chord = currentBlock->chord;
    return workingChord.getRoot() != chord.getRoot() || workingChord.getBass() != chord.getBass()
           || workingChord.getNotes() != chord.getNotes();
}

void ChordSelector::setWorking (int root, int chordType, int bass, std::vector<int> notes)
{
    workingChord.set (root, chordType, bass, std::move (notes));
}

void ChordSelector::afterChordChanged()
{
    chordKeyboard.updateFromChord();
    chordKeyboard.repaint();
    repaint();
}

//==============================================================================
void ChordSelector::onRootClicked (SelectorButton& button)
{
    auto& roots = rootButtons;
    auto& basses = bassButtons;

    if (! button.isSelected)
    {
        button.setSelected (true); // a root is always chosen
        return;
    }

    // The old bass goes dark before the new one is lit, because they may be the same button: with
    // root 0 and bass 7, a click on root 7 would otherwise leave bass 7 dark.
    roots[workingChord.getRoot()]->setSelected (false);
    basses[workingChord.getBass()]->setSelected (false);
    const auto root = button.buttonIndex;
    basses[root]->setSelected (true);
    setWorking (root, workingChord.getType(), root, Chord (root, workingChord.getType()).buildNotes());
    afterChordChanged();
}

void ChordSelector::onTypeClicked (SelectorButton& button)
{
    if (! button.isSelected)
    {
        button.setSelected (true);
        return;
    }

    typeButtons[basicType]->setSelected (false);
    basicType = button.buttonIndex;
    // Must run before recomputeChord, so that choices the new type does not allow are gone before
    // the row is looked up: coming from major with Maj7 and 9, sus4 drops both.
    updateExtensionAvailability();
    recomputeChord();
}

// With 0 chosen, a click on 2 turns 0 off and returns 2. A second click on 2 finds that button
// already flipped off and returns none.
int ChordSelector::chooseAtMostOne (Column& column, int chosen, int none, const SelectorButton& clicked)
{
    if (chosen != none && chosen != clicked.buttonIndex)
        column[chosen]->setSelected (false);

    return clicked.isSelected ? clicked.buttonIndex : none;
}

// The caller has to store the result, as the chosen number is passed by value. With alteration 4
// chosen on a minor chord with "7", a switch to major disables button 4, turns it off and returns
// none.
int ChordSelector::offerAllowed (Column& column, int chosen, int none, const std::function<bool (int)>& isAllowed)
{
    for (auto* button : column)
        button->setEnabled (isAllowed (button->buttonIndex));

    if (chosen == none || isAllowed (chosen))
        return chosen;

    column[chosen]->setSelected (false);
    return none;
}

void ChordSelector::onExtensionClicked (SelectorButton& button)
{
    extension = chooseAtMostOne (extensionButtons, extension, noExtension, button);
    updateAlterationAvailability();
    recomputeChord();
}

void ChordSelector::onAlterationClicked (SelectorButton& button)
{
    alteration = chooseAtMostOne (alterationButtons, alteration, noAlteration, button);
    recomputeChord();
}

void ChordSelector::onBassClicked (SelectorButton& button)
{
    const auto root = workingChord.getRoot(), oldBass = workingChord.getBass();

    if (button.buttonIndex != oldBass)
        bassButtons[oldBass]->setSelected (false);

    // Letting go of the bass puts the root back: with root 0 and bass 4, a second click on 4 gives
    // 0.
    const auto newBass = button.isSelected ? button.buttonIndex : root;

    if (newBass == oldBass)
        return;

    setWorking (root, workingChord.getType(), newBass,
                voiceNewBass (workingChord.getNotes(), root, oldBass, newBass, bassOctave));
    afterChordChanged();
}

void ChordSelector::recomputeChord()
{
    const auto type = basicType <= octave ? findChordRow (basicType, extension, alteration) : userChordType;
    const auto root = workingChord.getRoot();
    setWorking (root, type, workingChord.getBass(), Chord (root, type).buildNotes());
    afterChordChanged();
}

void ChordSelector::updateExtensionAvailability()
{
    extension = offerAllowed (extensionButtons, extension, noExtension,
                              [this] (int index) { return ChordColumns::isExtensionAllowed (basicType, index); });

    // These are the types for which isAlterationAllowed can say yes; for the others the whole
    // column is switched off. A type that gains alterations there has to be added here too.
    if (basicType == major || basicType == minor || basicType == sus2)
    {
        updateAlterationAvailability();
        return;
    }

    for (auto* button : alterationButtons)
    {
        button->setEnabled (false);
        button->setSelected (false);
    }

    alteration = noAlteration;
}

void ChordSelector::updateAlterationAvailability()
{
    alteration =
        offerAllowed (alterationButtons, alteration, noAlteration,
                      [this] (int index) { return ChordColumns::isAlterationAllowed (basicType, extension, index); });
}

void ChordSelector::refreshButtons()
{
    updateExtensionAvailability();
    // Read after the call above, which may have dropped the extension or the alteration. A none
    // value has to match no button index, so that its column goes dark.
    const std::array values { workingChord.getRoot(), basicType, extension, alteration, workingChord.getBass() };

    for (size_t column = 0; column < columns.size(); ++column)
        for (auto* button : *columns[column])
            button->setSelected (button->buttonIndex == values[column]);
}

// The keyboard has changed the working chord already. The keys are not reloaded from it, so they
// keep what was clicked, even when the last one is let go and the chord stays as it was.
void ChordSelector::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The keys played a chord of their own.
    if (source == &chordKeyboard)
        showWorkingChord();
}

//==============================================================================
void ChordSelector::buttonClicked (juce::Button* button)
{
    // The callbacks get the block, whose chord this class never writes; the chosen one is in
    // getWorkingChord. Whichever button was clicked, the window is then hidden, not destroyed, and
    // the working copy keeps its edits until a block is loaded again.
    if (button == &transposeButton && isChordChanged() && onTranspose != nullptr)
        onTranspose (currentBlock);
    else if (button == &okButton && isChordChanged() && onApply != nullptr)
        onApply (currentBlock);

    setVisible (false);
}

// Both keys go through the buttons, so Return has the same effect as a click on OK, with the same
// check for a change.
bool ChordSelector::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        cancelButton.triggerClick();
        return true;
    }

    if (key == juce::KeyPress::returnKey)
    {
        okButton.triggerClick();
        return true;
    }

    return false;
}

void ChordSelector::resized()
{
    chordKeyboard.setTopLeftPosition (32, 50);

    // Buttons are 25 high but 24 apart, so neighbours share a border line: index 0 covers rows 134
    // to 158, and index 1 starts at 158.
    for (size_t column = 0; column < columns.size(); ++column)
        for (auto* button : *columns[column])
            button->setBounds (columnX[column], firstButtonY + buttonStep * button->buttonIndex, buttonWidth,
                               buttonHeight);

    transposeButton.setBounds (actionRowX, actionRowY, actionWidth, actionHeight);
    okButton.setBounds (transposeButton.getRight() + actionGap, actionRowY, actionWidth, actionHeight);
    cancelButton.setBounds (okButton.getRight() + actionGap, actionRowY, actionWidth, actionHeight);
}

void ChordSelector::paint (juce::Graphics& g)
{
    const auto w = getWidth(), h = getHeight();
    const juce::Rectangle<int> panel (20, 20, std::max (0, w - 40), std::max (0, h - 40));
    windowShadow.drawForRectangle (g, panel);
    g.setColour (juce::Colour (0xff1e1e1e));
    g.fillRoundedRectangle (panel.toFloat(), 6.0f);
    g.setColour (juce::Colour (0xff787878));
    g.drawRoundedRectangle (21.0f, 21.0f, static_cast<float> (std::max (w - 42, 0)),
                            static_cast<float> (std::max (h - 42, 0)), 6.0f, 2.0f);

    const auto language = getLanguage();
    g.setFont (language == Language::chinese ? QAFontSpec ("FZHei-B01S", "Regular", 14.0f).getFont()
                                             : getSelectorFont (14.0f));
    g.setColour (juce::Colours::white);

    for (size_t i = 0; i < ChordColumns::headingKeys.size(); ++i)
        g.drawText (TRANS (ChordColumns::headingKeys[i]), 32 + 63 * static_cast<int> (i), 114, 60, 20,
                    juce::Justification::centred, false);

    juce::StringArray names;

    for (const auto note : workingChord.getNotes())
        names.add (NoteNames[static_cast<size_t> (pitchClassOf (note))]);

    g.setFont (getSelectorFont (14.0f));
    // The notes and the chord's name sit beside root buttons 11 and 10, between the root and bass
    // columns. The three columns in between have nine buttons at most and end above them.
    g.drawText (names.joinIntoString (" "), 112, rootButtons.getLast()->getY(), 152, 25, juce::Justification::centred,
                true);
    g.setFont (getSelectorFont (22.0f));
    g.drawText (workingChord.getName(), 112, rootButtons[10]->getY(), 152, 25, juce::Justification::centred, true);
}

} // namespace zevrin
