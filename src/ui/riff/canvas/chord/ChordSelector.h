#pragma once

#include "riff/play/QAPhrasor.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/windows/WhiteComponent.h"
#include "ui/riff/canvas/chord/ChordKeyboard.h"

namespace zevrin
{

/** The five columns in which a chord is chosen: their headings, and the labels of their buttons. */
namespace ChordColumns
{
inline constexpr std::array headingKeys { "__Root", "__ChordType", "__ChordExtension", "__ChordAlteration",
                                          "__ChordBass" };
inline constexpr std::array<const char*, 9> typeLabels {
    "Maj", "min", "sus2", "sus4", "aug", "dim", "5", "oct", "user"
};
inline constexpr std::array<const char*, 4> extensionLabels { "7", "Maj7", "add9", "6" };
inline constexpr std::array<const char*, 8> alterationLabels {
    "b5", "b9", "9", "#9", "11", "add11", "add#11", "add13"
};

/** Which extensions a type allows, and which alterations a type and an extension allow: exactly the combinations
    that the chord table has a row for.
*/
bool isExtensionAllowed (int basicType, int extension) noexcept;
bool isAlterationAllowed (int basicType, int extension, int alteration) noexcept;
} // namespace ChordColumns

/** One toggle of a column. */
class SelectorButton final : public juce::Component
{
public:
    SelectorButton (int index, juce::String label, std::function<void (SelectorButton&)> onClick);

    void setSelected (bool shouldBeSelected);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    const int buttonIndex;
    const juce::String buttonLabel;
    bool isSelected = false;

private:
    const std::function<void (SelectorButton&)> clickCallback;
};

/** The window in which the chord of one block is chosen. It edits a copy; OK and Transpose hand the copy over, and
    the viewer applies it as one step. Message thread.
*/
class ChordSelector final : public DraggableComponent, private juce::Button::Listener, private juce::ChangeListener
{
public:
    using BlockCallback = std::function<void (const ChordBlockPtr&)>;

    ChordSelector (QAPhrasor&, ChordBlockPtr, BlockCallback onApply, BlockCallback onTranspose);
    ~ChordSelector() override;

    /** Edits another block. */
    void setChordBlock (ChordBlockPtr);
    void loadChordFromBlock();

    /** Whether OK would change the block: its root, bass or notes differ. */
    bool isChordChanged() const;

    const ChordBlockPtr& getBlock() const noexcept { return currentBlock; }
    const Chord& getWorkingChord() const noexcept { return workingChord; }
    ChordKeyboard& getKeyboard() noexcept { return chordKeyboard; }

    /** column 0..4: root, type, extension, alteration, bass. */
    SelectorButton& getButton (int column, int index);
    juce::Button& getOkButton() noexcept { return okButton; }
    juce::Button& getTransposeButton() noexcept { return transposeButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    using Column = juce::OwnedArray<SelectorButton>;

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void onRootClicked (SelectorButton&);
    void onTypeClicked (SelectorButton&);
    void onExtensionClicked (SelectorButton&);
    void onAlterationClicked (SelectorButton&);
    void onBassClicked (SelectorButton&);

    /** A click in a column where at most one button is chosen, as the extensions and the alterations are: the one
        chosen before lets go, and the choice is the clicked button, or `none` when the click let it go.
    */
    static int chooseAtMostOne (Column&, int chosen, int none, const SelectorButton& clicked);

    /** Enables the buttons of the column that the chord allows, and lets go of the chosen one if it is not allowed:
        returns what is chosen then.
    */
    static int offerAllowed (Column&, int chosen, int none, const std::function<bool (int index)>& isAllowed);

    /** The columns and the keys show the working chord, its type, extension and alteration chosen. */
    void showWorkingChord();

    void recomputeChord();
    void updateExtensionAvailability();
    void updateAlterationAvailability();
    void refreshButtons();
    void afterChordChanged();
    void setWorking (int root, int chordType, int bass, std::vector<int> notes);

    ChordBlockPtr currentBlock;
    juce::DropShadow windowShadow { juce::Colours::black, 20, {} };
    const BlockCallback onApply, onTranspose;

    Chord workingChord;
    Chord* workingChordRef = &workingChord;
    int basicType = 0, extension = noExtension, alteration = noAlteration;

    ChordKeyboard chordKeyboard { workingChordRef };
    Column rootButtons, typeButtons, extensionButtons, alterationButtons, bassButtons;
    const std::array<Column*, 5> columns { &rootButtons, &typeButtons, &extensionButtons, &alterationButtons,
                                           &bassButtons };
    FXClickTextButton transposeButton, okButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE (ChordSelector)
};

} // namespace zevrin
