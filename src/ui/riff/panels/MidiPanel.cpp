/*
 * Builds the scrolling page of riff tools: dice generation, humanizing, time stretch and swing
 * quantizing. The dice choices live in the phrasor's tools, which fill the controls at
 * construction and are written back as the user changes them, while the sliders hold one-off
 * amounts that return to zero once used. The root follows the chord at the edit position when
 * there is one, and otherwise the riff's key or the user's choice. The action buttons hand the
 * work to the edit controller or to callbacks, and the outer panel scrolls the fixed-size tools
 * with its own bar.
 */
#include "ui/riff/panels/MidiPanel.h"

#include "core/app/Language.h"
#include "resources/SharedImages.h"
#include "riff/edit/RiffStepNames.h"
#include "riff/vocab/RiffNames.h"
#include "ui/controls/common/ControlSizes.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/riff/common/RiffCanvasHost.h"

namespace zevrin
{

namespace
{
const juce::Colour background (0xff282828);

// The texts are data as well as labels: the dice reads its velocity variation back from the chosen
// text as a number.
constexpr std::array velocityVariations { "0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50" };
constexpr std::array stretchFactors { "0.5", "0.75", "2/3", "4/3", "3/2", "2" };
// Runs parallel to the labels above, so both must keep the same order and length: index 3 shows
// 4/3 and stretches by { 4, 3 }.
constexpr std::array<std::pair<int, int>, 6> stretchRatios {
    { { 1, 2 }, { 3, 4 }, { 2, 3 }, { 4, 3 }, { 3, 2 }, { 2, 1 } }
};
constexpr int firstScale = 34; // the rows before it are chord shapes

/** The tools stand in rows of one height under the key circle, the first at this y; a rule lies a pixel above each of
    the rows, filled or left empty, down to the last.
*/
constexpr int firstRowY = 157, rowStep = 29, numRows = 17;

// Item ids start at 1 because a JUCE combo box keeps id 0 for no selection; an item's index is
// thus its id less one. The first selection is made silently, so filling a box does not write back
// to the tools.
void fillBox (QASimpleCustomComboBox& box, std::span<const char* const> items, int selectedIndex, const char* tooltip)
{
    for (size_t index = 0; index < items.size(); ++index)
        box.addItem (items[index], static_cast<int> (index) + 1);

    box.setSelectedItemIndex (selectedIndex, juce::dontSendNotification);
    box.setTooltip (juce::translate (tooltip));
}

void setUpSlider (QATextSlider& slider, double maximum, const char* tooltip, const juce::String& suffix = {})
{
    // The interval of 1 keeps the values whole, so the casts to int made when they are read lose
    // nothing.
    slider.setRange (0.0, maximum, 1.0);
    slider.setValue (0.0, juce::dontSendNotification);
    slider.setTextValueSuffix (suffix);
    slider.setTooltip (juce::translate (tooltip));
}
} // namespace

// Chooses the caption font by the interface language; a language without a case of its own gets
// JUCE's default typeface at the same height.
juce::Font getRightPaneCaptionFont()
{
    switch (getLanguage())
    {
        case Language::english: return QAFontSpec ("DINPro", "Medium", 14.0f).getFont();
        case Language::chinese: return QAFontSpec ("FZHei-B01S", "Regular", 14.0f).getFont();
        default: return juce::Font (14.0f);
    }
}

//==============================================================================
MidiWidgets::MidiWidgets (QAPhrasor& sequencer,
                          SortedSelectedElements& selected,
                          Callbacks widgetCallbacks,
                          const int& editPosition)
    : phrasor (sequencer),
      selection (selected),
      callbacks (std::move (widgetCallbacks)),
      positionTick (editPosition),
      timeIcon (loadImage (Resources::RiffIconTimeHum_png)),
      velocityIcon (loadImage (Resources::RiffIconVelHum_png)),
      keyIcon (loadImage (Resources::RiffIconKey_png)),
      densityIcon (loadImage (Resources::RiffIconDensity_png)),
      styleIcon (loadImage (Resources::RiffIconStyle_png)),
      scaleIcon (loadImage (Resources::RiffIconScale_png)),
      timeSwingSlider (nullptr, 1.0, {}, nullptr, Param::none, "timeSwing"),
      velocitySwingSlider (nullptr, 1.0, {}, nullptr, Param::none, "velSwing"),
      humanizeButton (nullptr, Resources::BlackControlButton01_png),
      stretchBox (nullptr, Resources::IconSelection_png),
      stretchButton (nullptr, Resources::BlackControlButton01_png),
      gridSwingSlider (nullptr, 1.0, {}, nullptr, Param::none, "gridSwing"),
      quantizeButton (nullptr, Resources::BlackControlButton01_png),
      rootBox (this, Resources::IconSelection_png),
      styleBox (this, Resources::IconSelection_png),
      scaleBox (this, Resources::IconSelection_png),
      velocityVariationBox (this, Resources::IconSelection_png),
      noteNumberBox (this, Resources::IconSelection_png),
      keyCircle (loadImage (Resources::RiffDiceChordBG_png),
                 loadImage (Resources::RiffDiceNote_png),
                 sequencer.getTools().scale.getMask(),
                 sequencer.getTools().scale.getRoot()),
      diceButton (nullptr, Resources::PhrasorDiceDice_png)
{
    auto& tools = phrasor.getTools();

    // The chord shapes in one column, the scales in the next, and the user's own set apart.
    for (int row = 0; row < DiceScale::userScale; ++row)
    {
        // The break goes in before row 34 is added, so the first scale heads the second column.
        if (row == firstScale)
            scaleBox.getRootMenu()->addColumnBreak();

        // Each id is the table row plus one, so the box's item index can serve directly as the
        // scale index elsewhere.
        scaleBox.getRootMenu()->addItem (row + 1, scaleDefinitions[row].name, true, row == tools.scale.getScaleIndex());
    }

    scaleBox.getRootMenu()->addSeparator();
    scaleBox.addItem (scaleDefinitions[DiceScale::userScale].name, DiceScale::userScale + 1);
    scaleBox.setSelectedItemIndex (tools.scale.getScaleIndex(), juce::dontSendNotification);
    scaleBox.setTooltip (juce::translate ("__RiffScale"));

    for (size_t index = 0; index < NoteNames.size(); ++index)
        rootBox.addItem (NoteNames[index], static_cast<int> (index) + 1);

    rootBox.setTooltip (juce::translate ("__RiffRootNote"));
    rootBox.onChange = [this]
    {
        // An index of -1 means that nothing is selected, and the scale then keeps its root. This
        // box is handled here, as comboBoxChanged has no branch for it.
        if (rootBox.getSelectedItemIndex() >= 0)
            applyRoot();
    };

    juce::StringArray counts;

    for (int count = 1; count <= DiceSettings::maxNoteCount; ++count)
        counts.add (juce::String (count));

    // Here the id is the note count itself: the item "4" has index 3 and id 4. The dice therefore
    // reads the id, while the tools store the index.
    for (int index = 0; index < counts.size(); ++index)
        noteNumberBox.addItem (counts[index], index + 1);

    noteNumberBox.addItem ("Random", DiceSettings::randomNoteCount);
    noteNumberBox.setSelectedItemIndex (tools.diceNoteNumber, juce::dontSendNotification);
    noteNumberBox.setTooltip (juce::translate ("__RiffNoteNumber"));
    fillBox (styleBox, DiceStyleNames, tools.diceStyle, "__RiffStyle");
    fillBox (velocityVariationBox, velocityVariations, tools.diceVelocityVariation, "__RiffVelVar");

    for (auto* box : { &scaleBox, &noteNumberBox, &styleBox, &velocityVariationBox })
    {
        box->setJustificationType (juce::Justification::centredLeft);
        box->setTextInset (12);
    }

    // Changes made on the circle arrive in changeListenerCallback, which brings the scale box into
    // line.
    keyCircle.addChangeListener (this);
    diceButton.setHoverOverlay (false);
    diceButton.onClick = [this] { generateDiceRiff(); };

    setUpSlider (timeSwingSlider, 100.0, "__riffTimeSwing", " ticks");
    setUpSlider (velocitySwingSlider, 50.0, "__riffVelSwing");
    setUpSlider (gridSwingSlider, 100.0, "Swing");
    fillBox (stretchBox, stretchFactors, 2, "__RiffTimeStretchFactor");

    // The stretch button gets no tooltip; a null entry is skipped in the loop below.
    const std::array<std::tuple<FXClickTextButton*, const char*, const char*>, 3> buttons { {
        { &humanizeButton, "__riffGen", "__riffGenC" },
        { &stretchButton, "__riffTimeStretch", nullptr },
        { &quantizeButton, "Quantize", "__RiffQuanSwing" },
    } };

    for (const auto& [button, text, tooltip] : buttons)
    {
        button->setButtonText (juce::translate (text));
        // This look is shared and not owned here, and the destructor takes it off the buttons
        // again.
        button->setLookAndFeel (&getSharedLookAndFeelV1());

        if (tooltip != nullptr)
            button->setTooltip (juce::translate (tooltip));
    }

    humanizeButton.onClick = [this] { humanizeSelection(); };
    stretchButton.onClick = [this] { timeStretchRiff(); };
    quantizeButton.onClick = [this] { quantizeWithSwing(); };

    for (auto* child : std::initializer_list<juce::Component*> {
             &scaleBox, &rootBox, &noteNumberBox, &styleBox, &velocityVariationBox, &keyCircle, &diceButton,
             &timeSwingSlider, &velocitySwingSlider, &humanizeButton, &stretchBox, &stretchButton, &gridSwingSlider,
             &quantizeButton })
        addAndMakeVisible (child);

    // Has to follow the filling of the root box, whose items it selects. Passing false makes it
    // set the root even when no chord is found.
    refreshRootNote (false);
    setOpaque (true);

    // The blank strips between the tools take the wheel, which the panel turns into a scroll: a component that took no
    // mouse events would let it pass on to the pane behind, and the tools below the fold could not be reached.
    setInterceptsMouseClicks (true, true);
    // The size is fixed whatever the panel's own size is. Setting it triggers resized, which lays
    // out the tools made above.
    setSize (width, height);
}

MidiWidgets::~MidiWidgets()
{
    // The timer stops first, so that no tick reaches the tools while they are being taken down.
    stopTimer();
    keyCircle.removeChangeListener (this);

    for (auto* button : { &humanizeButton, &stretchButton, &quantizeButton })
        button->setLookAndFeel (nullptr);
}

//==============================================================================
void MidiWidgets::refreshRootNote (bool fromTimer)
{
    // A missing callback counts as no chord at the position.
    auto found = callbacks.getChordAtPosition != nullptr ? callbacks.getChordAtPosition() : nullptr;

    // With no chord before and none now, a timer tick changes nothing. Without this return each
    // tick would put the riff's key back over a root that the user has picked.
    if (fromTimer && ! chordFound && found == nullptr)
        return;

    chordFound = found != nullptr;

    if (found != nullptr)
    {
        // While a chord is found its root rules and the box is locked. The name is set as custom
        // text as well, and is left blank for a root outside the table of note names.
        const auto root = found->chord.getRoot();
        rootBox.setSelectedItemIndex (root, juce::dontSendNotification);
        rootBox.setCustomText (juce::isPositiveAndBelow (root, NoteNames.size()) ? NoteNames[static_cast<size_t> (root)]
                                                                                 : "");
        rootBox.setEnabled (false);
    }
    else
    {
        // The key is reduced to a place within the octave: 62 % 12 gives index 2. This runs when a
        // chord has just gone, so the box falls back to the riff's key and can be used again.
        rootBox.setSelectedItemIndex (phrasor.getRiff().key % 12, juce::dontSendNotification);
        rootBox.setEnabled (true);
    }

    // The pointer is moved last, after its final use above, and keeps the block that was found
    // until the next refresh.
    chordBlock = std::move (found);
    // The box was set without a notification, so its onChange does not run and the root has to be
    // applied here.
    applyRoot();
}

void MidiWidgets::applyRoot()
{
    auto& scale = phrasor.getTools().scale;

    // The scale is written only when the root really differs. The circle takes its root from the
    // scale and not from the box, so an empty selection still shows the root in force.
    if (const auto root = rootBox.getSelectedItemIndex(); root >= 0 && root != scale.getRoot())
        scale.setRoot (root);

    keyCircle.setRoot (scale.getRoot());
    keyCircle.repaint();
}

void MidiWidgets::comboBoxChanged (juce::ComboBox* box)
{
    auto& tools = phrasor.getTools();

    if (box == &scaleBox)
    {
        // An empty selection is ignored, as is the scale already set, so picking the same entry
        // again does not set the scale anew.
        if (const auto index = scaleBox.getSelectedItemIndex(); index >= 0 && index != tools.scale.getScaleIndex())
            tools.scale.setScale (index);

        // The circle was built from this scale's mask, so it is redrawn along with the scale.
        keyCircle.repaint();
    }
    else if (box == &styleBox)
        tools.diceStyle = styleBox.getSelectedItemIndex();
    else if (box == &velocityVariationBox)
        tools.diceVelocityVariation = velocityVariationBox.getSelectedItemIndex();
    else if (box == &noteNumberBox)
        tools.diceNoteNumber = noteNumberBox.getSelectedItemIndex();
}

void MidiWidgets::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &keyCircle)
        return;

    auto& scale = phrasor.getTools().scale;
    // The scale works out its index from its notes first, and the box then shows the result. The
    // box is set silently, so that comboBoxChanged does not apply the scale again on top of the
    // user's change.
    scale.identifyScale();
    scaleBox.setSelectedItemIndex (scale.getScaleIndex(), juce::dontSendNotification);
}

//==============================================================================
void MidiWidgets::generateDiceRiff()
{
    DiceSettings settings;
    // Takes the id and not the index, since the ids are the counts, with one of their own for
    // "Random".
    settings.noteCount = noteNumberBox.getSelectedId();
    // No selection gives -1, which becomes the first entry here and in the root below.
    settings.style = static_cast<DiceStyle> (std::max (0, styleBox.getSelectedItemIndex()));
    settings.root = std::max (0, rootBox.getSelectedItemIndex());
    // The number comes from the text: the entry at index 3 reads "15" and gives 15.
    settings.velocityVariation = velocityVariationBox.getText().getIntValue();
    settings.position = positionTick;

    // The qualifier is needed because this method hides the free function of the same name.
    zevrin::generateDiceRiff (phrasor.getEditController(), settings);
    phrasor.requestFullRegeneration();

    if (callbacks.onDiceGenerated != nullptr)
        callbacks.onDiceGenerated();
}

// Shifts the positions and velocities of the selected notes by the two slider amounts. An amount
// of zero leaves that side alone.
void MidiWidgets::humanizeSelection()
{
    const auto& notes = selection.getNotes();

    if (notes.empty())
        return;

    const auto positions = static_cast<int> (timeSwingSlider.getValue());
    const auto velocities = static_cast<int> (velocitySwingSlider.getValue());

    // Leaving before the transaction begins keeps a press that would do nothing out of the undo
    // history.
    if (positions == 0 && velocities == 0)
        return;

    auto& edits = phrasor.getEditController();
    // One transaction covers both changes, so a single undo takes them back together. Its name
    // tells which were made: 20 ticks with a velocity amount of 0 uses the name for positions
    // alone.
    edits.beginNewTransaction (positions > 0 && velocities > 0 ? RiffStep::humanize
                               : positions > 0                 ? RiffStep::humanizePositions
                                                               : RiffStep::humanizeVelocities);

    if (positions > 0)
    {
        edits.humanizeNotePositions (notes, positions);
        // An amount is used once: back at zero, a second press does not shift the notes again
        // unless the slider is set anew.
        timeSwingSlider.setValue (0.0, juce::dontSendNotification);
    }

    if (velocities > 0)
    {
        edits.humanizeNoteVelocities (notes, velocities);
        velocitySwingSlider.setValue (0.0, juce::dontSendNotification);
    }

    if (callbacks.onRiffEdited != nullptr)
        callbacks.onRiffEdited();
}

void MidiWidgets::timeStretchRiff()
{
    const auto index = stretchBox.getSelectedItemIndex();

    // Turns away an empty selection, index -1, before a transaction is begun, and guards the array
    // access below.
    if (! juce::isPositiveAndBelow (index, stretchRatios.size()))
        return;

    auto& edits = phrasor.getEditController();
    edits.beginNewTransaction (RiffStep::timeStretch);
    const auto [numerator, denominator] = stretchRatios[static_cast<size_t> (index)];
    // The factor goes over as a fraction of whole numbers, so 2/3 is passed as 2 and 3 without
    // rounding. The callback for changed measures is handed on to the edit.
    edits.timeStretch (numerator, denominator, callbacks.onMeasuresChanged);

    // The stretch has its own callback, which runs before the general one for an edited riff.
    if (callbacks.onStretched != nullptr)
        callbacks.onStretched();

    if (callbacks.onRiffEdited != nullptr)
        callbacks.onRiffEdited();
}

// Passes the swing amount to the callback even when it is 0, in which case the press asks for
// quantizing with no swing. The slider returns to zero afterwards, as the humanize amounts do.
void MidiWidgets::quantizeWithSwing()
{
    if (callbacks.onQuantize != nullptr)
        callbacks.onQuantize (static_cast<int> (gridSwingSlider.getValue()));

    gridSwingSlider.setValue (0.0, juce::dontSendNotification);
}

//==============================================================================
void MidiWidgets::resized()
{
    // The key circle, with the dice at its middle, stands over the rows. A group of tools leaves two rows empty before
    // the next, and the action of a group sits under its last row, at the panel's right.
    constexpr int boxX = 27, step = rowStep, gap = 3 * rowStep;
    constexpr int circleX = -6, circleY = 4, circleSize = 148, diceSize = 46;
    constexpr int wideBoxWidth = 90, scaleBoxWidth = 120;
    constexpr int actionFromRight = 92, actionBelowRow = 6, actionWidth = 90, actionHeight = 20;
    // Places a button by the fixed width of the tools, 92 pixels in from the right and 6 below the
    // control that ends its group.
    const auto placeAction = [] (juce::Component& button, const juce::Component& lastRow)
    { button.setBounds (width - actionFromRight, lastRow.getBottom() + actionBelowRow, actionWidth, actionHeight); };

    keyCircle.setBounds (circleX, circleY, circleSize, circleSize);
    // Centred on the circle's bounds, so these must be set first.
    diceButton.setBounds (juce::Rectangle<int> (diceSize, diceSize).withCentre (keyCircle.getBounds().getCentre()));
    // Each control is placed from the one before, so the order of these lines matters. The first
    // five rows stand at 157, 186, 215, 244 and 273.
    rootBox.setBounds (boxX, firstRowY, ControlSize::valueWidth, ControlSize::row);
    velocityVariationBox.setBounds (boxX, rootBox.getY() + step, ControlSize::valueWidth, ControlSize::row);
    noteNumberBox.setBounds (boxX, velocityVariationBox.getY() + step, wideBoxWidth, ControlSize::row);
    styleBox.setBounds (boxX, noteNumberBox.getY() + step, wideBoxWidth, ControlSize::row);
    scaleBox.setBounds (boxX, styleBox.getY() + step, scaleBoxWidth, ControlSize::row);
    // A gap is three row steps, 87 pixels: the scale box at 273 puts this slider at 360, with the
    // rows at 302 and 331 left empty. The lower one takes the group's caption.
    timeSwingSlider.setBounds (boxX, scaleBox.getY() + gap, ControlSize::valueWidth, ControlSize::row);
    velocitySwingSlider.setBounds (boxX, timeSwingSlider.getY() + step, ControlSize::valueWidth, ControlSize::row);
    placeAction (humanizeButton, velocitySwingSlider);
    stretchBox.setBounds (boxX, velocitySwingSlider.getY() + gap, ControlSize::valueWidth, ControlSize::row);
    placeAction (stretchButton, stretchBox);
    gridSwingSlider.setBounds (boxX, stretchBox.getY() + gap, ControlSize::valueWidth, ControlSize::row);
    placeAction (quantizeButton, gridSwingSlider);
}

void MidiWidgets::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (juce::Colours::black);

    // The rules are drawn at 156, 185 and so on down to 156 + 16 * 29 = 620, the empty rows
    // included.
    for (int row = 0; row < numRows; ++row)
        g.fillRect (0, firstRowY - 1 + row * rowStep, getWidth(), 1);

    // Each icon takes its y from its control, so it follows any change made in resized. The
    // velocity icon serves two rows.
    const std::array<std::pair<const juce::Image*, const juce::Component*>, 7> icons { {
        { &keyIcon, &rootBox },
        { &velocityIcon, &velocityVariationBox },
        { &densityIcon, &noteNumberBox },
        { &styleIcon, &styleBox },
        { &scaleIcon, &scaleBox },
        { &timeIcon, &timeSwingSlider },
        { &velocityIcon, &velocitySwingSlider },
    } };

    for (const auto& [icon, row] : icons)
        g.drawImage (*icon, juce::Rectangle<float> (0.0f, static_cast<float> (row->getY()), 26.0f, 26.0f),
                     juce::RectanglePlacement::stretchToFit);

    g.setColour (juce::Colours::white);
    g.setFont (getRightPaneCaptionFont());

    // A caption fills the empty row above its control: for the slider at 360 it spans 330 to 359,
    // between two rules.
    for (const auto& [key, control] :
         { std::pair<const char*, const juce::Component*> { "__RiffMidiHum", &timeSwingSlider },
           { "__RiffMidiTimeStretch", &stretchBox },
           { "__RiffGridSwing", &gridSwingSlider } })
        g.drawFittedText (juce::translate (key), 6, control->getY() - 30, getWidth() - 6, 29,
                          juce::Justification::centredLeft, 1);
}

//==============================================================================
MidiPanel::MidiPanel (QAPhrasor& phrasor,
                      SortedSelectedElements& selection,
                      MidiWidgets::Callbacks callbacks,
                      const int& positionTick)
    : widgets (phrasor, selection, std::move (callbacks), positionTick)
{
    addAndMakeVisible (viewport);
    addAndMakeVisible (scrollBar);
    // The bar reports its moves to this panel, which passes them to the viewport; the destructor
    // ends the listening before the bar goes.
    scrollBar.addListener (this);
    // The panel's own surface takes no mouse events, while its children still do.
    setInterceptsMouseClicks (false, true);
}

MidiPanel::~MidiPanel()
{
    scrollBar.removeListener (this);
}

void MidiPanel::resized()
{
    viewport.setBounds (0, 0, getWidth() - 20, getHeight());
    scrollBar.setBounds (getWidth() - 13, 0, 6, getHeight());
    // The limits are set before the visible range is read, because JUCE fits the current range
    // into new limits.
    scrollBar.setRangeLimits (0.0, MidiWidgets::height, juce::sendNotificationSync);

    const auto visible = scrollBar.getCurrentRange();

    if (visible.getEnd() > MidiWidgets::height)
    {
        // The lowest start that still fills the panel with tools, or 0 when the panel is taller
        // than they are.
        const auto start = std::max (0.0, static_cast<double> (MidiWidgets::height - getHeight()));

        if (start != visible.getStart())
            scrollBar.setCurrentRange (start, visible.getLength(), juce::sendNotificationSync);
    }
    else
    {
        // The visible length follows the panel's height, so the thumb shows what share of the
        // tools is in view.
        scrollBar.setCurrentRange (visible.getStart(), getHeight(), juce::sendNotificationSync);
    }
}

void MidiPanel::paint (juce::Graphics& g)
{
    // Also covers the strip at the right, where the 6 pixel bar stands clear of the viewport.
    g.fillAll (background);
}

void MidiPanel::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The wheel moves the bar and not the viewport directly, so the two stay in step through
    // scrollBarMoved.
    scrollBar.mouseWheelMove (e, wheel);
}

void MidiPanel::scrollBarMoved (juce::ScrollBar* bar, double start)
{
    if (bar == &scrollBar)
        viewport.scrollBarMoved (bar, start);
}

} // namespace zevrin
