/*
 * Lists the samples of an instrument in a table and lets the user change their tune and gain. The
 * constructor collects the samples; applyFilters picks those to show into rows, sortRows orders
 * them, and the table then asks refreshComponentForCell for its cells. Edits come back through the
 * slider callbacks, which carry the other selected rows along and write by way of setSampleValue,
 * to the sample and its companions alike. Row numbers count in rows, not in samples, and change
 * with each filter or sort, so a row is turned into a sample through getSampleOfRow.
 */
#include "ui/pages/samples/QASampleEditor.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/Settings.h"
#include "engine/samples/SampleDatabase.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "riff/tools/NoteNames.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/controls/text/Labels.h"

#include <variant>

namespace zevrin
{

using namespace SampleArticulation;

namespace
{
constexpr int firstPitch = 35, lastPitch = 77, sliderWidth = 45, sliderHeight = 26;
constexpr int filterWidth = 100, filterHeight = 26, captionGap = 130, allItemId = 1;
// Shares of the table's width for the first seven columns; resized gives the last column the rest.
constexpr float columnShares[] { 0.1814f, 0.12442f, 0.107f, 0.10116f, 0.1174f, 0.1058f, 0.115f };

struct Column
{
    const char* header;
    int width;
    const char* accessibleTitle;
};

// A column's id is its place here plus one, so Pitch has id 2. sortRows, refreshComponentForCell
// and columnShares count on this order. The last two columns hold sliders and need no accessible
// title.
constexpr Column columns[] { { "Articulation", 100, "Articulation" },
                             { "Pitch", 100, "Pitch" },
                             { "String", 80, "String" },
                             { "Fret", 80, "Fret" },
                             { "VelLayer", 100, "Velocity Layer" },
                             { "Cycle", 92, "Cycle" },
                             { "Tune", 102, nullptr },
                             { "Gain", 102, nullptr } };

constexpr const char* captionKeys[] { "String", "Articulation", "Pitch" };

// Knows "All" in English alone. A translated "All" would pass as a filter, which is why
// comboBoxChanged turns that item into an empty text.
bool isNoFilter (const juce::String& text)
{
    return text.isEmpty() || text.equalsIgnoreCase ("All");
}

/** A layer and cycle, with the root note, which on its own tells apart the samples of one articulation. */
int companionKey (const QASample& sample) noexcept
{
    // Root note 40, layer 2 and cycle 3 give 40 * 65536 + 2 * 256 + 3 = 2621955. Layer and cycle
    // have to stay below 256, or they would run into the bits of their neighbours.
    return (sample.getRootNote() << 16) | (sample.getVelocityLayer() << 8) | sample.getCycleIndex();
}

/** The libraries whose samples the tuning bar keeps: the playing one, and the common one where there is one. */
juce::StringArray getTunedLibraries (const juce::String& libraryName)
{
    juce::StringArray names { libraryName };

    if (readInfoSetting ("HasCmInst") == "1")
        names.add (getLocalAppInfo().getCommonInstrumentName());

    return names;
}

void setUpFilter (QASimpleComboBox& box, const char* tooltipKey)
{
    box.setLookAndFeel (&getSharedWhiteLookAndFeel());
    box.setTooltip (juce::translate (tooltipKey));
}
} // namespace

//==============================================================================
WrappedCellTextSlider::WrappedCellTextSlider (juce::Slider::Listener* listener, double interval)
    : slider (listener, interval, Resource {}, nullptr, -1)
{
    slider.setFont (dinProMedium16.getFont());
    slider.setLookAndFeel (&getSharedWhiteLookAndFeel());
    slider.setSize (sliderWidth, sliderHeight);
    addAndMakeVisible (slider);
}

// The slider keeps its fixed size and is centred across the cell: in a cell 102 wide, a slider of
// 45 begins at 28.
void WrappedCellTextSlider::resized()
{
    slider.setBounds ((getWidth() - slider.getWidth()) / 2, 0, slider.getWidth(), slider.getHeight());
}

//==============================================================================
QASampleEditor::QASampleEditor (juce::Component& window, Zvr2AudioProcessor& processor, const juce::String& libraryName)
    : WhiteComponent (&window, true),
      parameters (processor.getParameterList()),
      titleIcon (nullptr, Resources::WhiteTitleEdit_png),
      selectAll (this, Resources::WhiteIconSelectAll1_png),
      deselectAll (this, Resources::WhiteIconSelectAll2_png),
      tuneBar (processor, libraryName, this),
      stringFilter (this, Resources::WhiteIconSelection_png, true),
      articulationFilter (this, Resources::WhiteIconSelection_png, true),
      pitchFilter (this, Resources::WhiteIconSelection_png, true)
{
    addAndMakeVisible (titleIcon);
    titleIcon.setBounds (22, 21, 27, 27);

    selectAll.setTooltip (juce::translate ("SelAll"));
    deselectAll.setTooltip (juce::translate ("DeselAll"));
    addAndMakeVisible (selectAll);
    addAndMakeVisible (deselectAll);
    selectAll.setBounds (77, 22, 26, 26);
    deselectAll.setBounds (107, 22, 26, 26);

    // The libraries are looked up and kept before raw pointers to their samples are collected,
    // here and in buildCompanions.
    keepLibraries (getTunedLibraries (libraryName));
    samples = SampleDatabase::getInstance().getSamplesOfInstruments (getTunedLibraries (libraryName));

    buildCompanions (libraryName);
    addAndMakeVisible (tuneBar);
    addAndMakeVisible (table);
    constexpr int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable
                          | juce::TableHeaderComponent::sortable;

    // Ids begin at 1, because JUCE does not allow a column id of 0. The narrowest width is 40, and
    // -1 sets no upper limit.
    for (int id = 1; id <= static_cast<int> (std::size (columns)); ++id)
        table.getHeader().addColumn (juce::translate (columns[id - 1].header), id, columns[id - 1].width, 40, -1,
                                     flags);

    table.setMultipleSelectionEnabled (true);
    // Without the header's menu the user cannot hide columns, so all eight stay in place for the
    // layout in resized.
    table.getHeader().setPopupMenuActive (false);

    setUpFilter (stringFilter, "TableStrFilter");
    stringFilter.addItem (juce::translate ("All"), allItemId);

    // Id 1 belongs to "All", so strings 1 to 4 have the ids 2 to 5.
    for (int string = 1; string <= 4; ++string)
        stringFilter.addItem (juce::String (string), string + 1);

    stringFilter.setSelectedId (allItemId, juce::dontSendNotification);

    setUpFilter (articulationFilter, "TableArtFilter");
    fillArticulationFilter();

    setUpFilter (pitchFilter, "TablePitchFilter");
    pitchFilter.addItem (juce::translate ("All"), allItemId);

    // Note 35 gets id 2 and note 77 gets id 44. The ids just have to differ, as applyFilters reads
    // the pitch back from the item's text.
    for (int note = firstPitch; note <= lastPitch; ++note)
        pitchFilter.addItem (getPitchItemText (note), note - firstPitch + 2);

    pitchFilter.setSelectedId (allItemId, juce::dontSendNotification);

    for (auto* box : { &stringFilter, &articulationFilter, &pitchFilter })
        addAndMakeVisible (box);

    applyFilters();
    setLookAndFeel (&getSharedWhiteLookAndFeel());
    // Comes last, because it leads to resized, which needs the columns and the filters to be
    // there.
    setSize (width, height);
}

QASampleEditor::~QASampleEditor()
{
    // The rows ask the model about themselves as they go, and the model is this.
    table.setModel (nullptr);
}

void QASampleEditor::keepLibraries (const juce::StringArray& names)
{
    // A name for which no library is found is passed over.
    for (const auto& name : names)
        if (auto library = SampleDatabase::getInstance().findLibrary (name))
            libraries.push_back (std::move (library));
}

void QASampleEditor::buildCompanions (const juce::String& libraryName)
{
    const auto setting = readInfoSetting ("NumComs");

    if (isMissingSetting (setting))
        return;

    auto& database = SampleDatabase::getInstance();

    // For a library called X and a setting of 2, the companions come from XCom1 and XCom2. A
    // setting that is not a number reads as 0 and gives none.
    for (int number = 1; number <= setting.getIntValue(); ++number)
    {
        const auto name = libraryName + "Com" + juce::String (number);
        keepLibraries ({ name });

        for (auto* sample : database.getSamplesOfInstruments ({ name }))
            companions[sample->getGroupId()][companionKey (*sample)].push_back (sample);
    }
}

std::vector<QASample*>* QASampleEditor::findCompanions (const QASample& sample)
{
    // Uses find and not the index operator, so that looking up a sample without companions adds no
    // empty entry to the map. The returned pointer leads into the map itself.
    const auto code = companions.find (sample.getGroupId());

    if (code == companions.end())
        return nullptr;

    const auto found = code->second.find (companionKey (sample));
    return found != code->second.end() ? &found->second : nullptr;
}

void QASampleEditor::fillArticulationFilter()
{
    articulationFilter.clear (juce::dontSendNotification);
    articulationFilter.addItem (juce::translate ("All"), allItemId);

    std::array<bool, 3> present {};

    for (const auto* sample : samples)
        if (const auto group = groupOf (sample->getGroupId()); group >= 0)
            present[static_cast<size_t> (group)] = true;

    // Groups without samples are left out and the ids stay consecutive, so an id does not tell the
    // group: if group 2 alone is present, it has id 2. This is why the filter goes by the item's
    // text.
    for (int group = 0; group < 3; ++group)
        if (present[static_cast<size_t> (group)])
            articulationFilter.addItem (juce::translate (nameOf (group)), articulationFilter.getNumItems() + 1);

    articulationFilter.setSelectedId (allItemId, juce::dontSendNotification);
}

void QASampleEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &tuneBar)
        tuningsReplaced();
}

// Rebuilding the rows also makes the table refresh its cells, which puts the new values into the
// sliders. The string and pitch filters stay as they were.
void QASampleEditor::tuningsReplaced()
{
    // The list shows "All" again, and so must the rows.
    fillArticulationFilter();
    articulationFilterText.clear();
    applyFilters();
}

void QASampleEditor::applyFilters()
{
    // An empty optional lets everything through; "3" becomes 3. The three filters are combined, so
    // a sample has to pass all of them.
    const auto stringWanted = isNoFilter (stringFilterText) ? std::optional<int>() : stringFilterText.getIntValue();
    const auto pitchWanted = isNoFilter (pitchFilterText) ? std::optional<int>() : parsePitchItemText (pitchFilterText);
    std::optional<int> groupWanted;

    if (! isNoFilter (articulationFilterText))
    {
        // No row has group -1, since the loop below drops samples without a group. A name that
        // matches nothing therefore gives an empty table, not a full one.
        groupWanted = -1;

        // The box shows the names translated.
        for (int group = 0; group < 3; ++group)
            if (articulationFilterText.equalsIgnoreCase (nameOf (group))
                || articulationFilterText == juce::translate (nameOf (group)))
                groupWanted = group;
    }

    rows.clear();

    for (int index = 0; index < static_cast<int> (samples.size()); ++index)
    {
        auto* sample = samples[static_cast<size_t> (index)];
        const auto code = sample->getGroupId();

        if (groupOf (code) < 0 || (groupWanted && groupOf (code) != *groupWanted)
            || (pitchWanted && sample->getRootNote() != *pitchWanted)
            || (stringWanted && stringOf (code) != *stringWanted))
            continue;

        rows.push_back ({ index, sample });
    }

    // The rows have to be in their final order before the table refreshes its cells. The selection
    // is dropped because its row numbers would now stand for other samples.
    sortRows();
    table.updateContent();
    table.deselectAllRows();
    table.repaint();
}

double QASampleEditor::valueOf (const QASample& sample, int column) noexcept
{
    return column == tuneColumn ? sample.getTune() : sample.getGain();
}

void QASampleEditor::sortRows()
{
    // Column 0 means that no sorting is chosen, and the rows keep the order of samples.
    if (sortColumn == 0)
        return;

    // The articulation gives a text and the other columns give a number. Both keys of a comparison
    // come from the same column, so they hold the same type and std::get finds what it expects.
    const auto keyOf = [column = sortColumn] (const Row& row) -> std::variant<double, juce::String>
    {
        const auto& sample = *row.sample;
        const auto code = sample.getGroupId();

        switch (column)
        {
            case 1: return juce::String (sample.getGroupName());
            case 2: return static_cast<double> (sample.getRootNote());
            case 3: return static_cast<double> (stringOf (code));
            case 4: return static_cast<double> (getSampleFret (code, sample.getRootNote()));
            case 5: return static_cast<double> (sample.getVelocityLayer());
            case 6: return static_cast<double> (sample.getCycleIndex());
            default: return valueOf (sample, column);
        }
    };

    // Equal rows keep the order they had. Sorting by pitch and then by string leaves the rows of
    // each string in order of pitch. Descending order uses a strict greater-than and not a negated
    // less-than, so that equal rows do not each count as coming before the other.
    std::ranges::stable_sort (rows,
                              [&] (const Row& a, const Row& b)
                              {
                                  const auto keyA = keyOf (a), keyB = keyOf (b);

                                  if (const auto* text = std::get_if<juce::String> (&keyA))
                                  {
                                      const auto order = text->compare (std::get<juce::String> (keyB));
                                      return sortsForwards ? order < 0 : order > 0;
                                  }

                                  return sortsForwards ? std::get<double> (keyA) < std::get<double> (keyB)
                                                       : std::get<double> (keyA) > std::get<double> (keyB);
                              });
}

// Reorders the rows that have passed the filters, without filtering again. The order is
// remembered, so applyFilters can use it for the next set of rows.
void QASampleEditor::sortOrderChanged (int column, bool isForwards)
{
    sortColumn = column;
    sortsForwards = isForwards;
    sortRows();
    table.updateContent();
    table.repaint();
}

// Gives null for a row outside the list, which the callers check before they use the sample.
QASample* QASampleEditor::getSampleOfRow (int row) const
{
    return juce::isPositiveAndBelow (row, static_cast<int> (rows.size())) ? rows[static_cast<size_t> (row)].sample
                                                                          : nullptr;
}

QASampleEditor::Range QASampleEditor::rangeOf (int column) noexcept
{
    // The sliders and the clamping of the other selected rows in sliderValueChanged use the same
    // limits. Any column but the tune is taken for the gain.
    return column == tuneColumn ? Range { -100.0, 100.0, 1.0 } : Range { 0.0, 2.0, 0.1 };
}

// The table offers the component that the cell had before and owns the one returned. An old
// component that is not returned has to be deleted here, or it would leak. When a cell of the
// wrong kind is offered, the cast gives null and a new one takes its place.
juce::Component* QASampleEditor::refreshComponentForCell (int row, int column, bool, juce::Component* existing)
{
    const auto* sample = getSampleOfRow (row);

    if (sample == nullptr || column < 1 || column > gainColumn)
    {
        delete existing;
        return nullptr;
    }

    const auto code = sample->getGroupId();

    if (column < tuneColumn)
    {
        auto* label = dynamic_cast<ReadonlyLabelAccessible*> (existing);

        if (label == nullptr)
        {
            delete existing;
            label = new ReadonlyLabelAccessible (helveticaRegular14.getFont(), juce::Colours::black,
                                                 juce::Justification::centred);
        }

        // All six texts are made and one is chosen by the column's place. Layer and cycle are
        // stored from 0 and shown from 1, so cycle 0 reads "1".
        const juce::String texts[] { juce::translate (nameOf (groupOf (code))),
                                     getNoteNameWithNumber (sample->getRootNote()),
                                     juce::String (stringOf (code)),
                                     juce::String (getSampleFret (code, sample->getRootNote())),
                                     juce::String (sample->getVelocityLayer() + 1),
                                     juce::String (sample->getCycleIndex() + 1) };

        label->setText (juce::translate (columns[column - 1].accessibleTitle), texts[column - 1]);
        return label;
    }

    const auto range = rangeOf (column);
    auto* cell = dynamic_cast<WrappedCellTextSlider*> (existing);

    if (cell == nullptr)
    {
        delete existing;
        // The editor itself is the listener, and the cell's slider is bound to no parameter, so
        // the callbacks below have to write the sample.
        cell = new WrappedCellTextSlider (this, range.step);
    }

    auto& slider = cell->getSlider();
    // The range has to be set before the value, because a slider limits its value to the range it
    // has at that moment.
    slider.setRange (range.minimum, range.maximum, range.step);
    // The table reuses cells for other rows as it scrolls, so the row is set at every refresh. The
    // slider callbacks find their sample through it.
    slider.setCell (row, column, juce::translate (columns[column - 1].header));
    slider.setName (juce::translate (columns[column - 1].header));
    // Without a notification, since showing a value must not come back to sliderValueChanged as an
    // edit.
    slider.setValue (valueOf (*sample, column), juce::dontSendNotification);
    return cell;
}

// Writes one value to the sample, to its companions and to the slider on show, so that the three
// agree. It does not clamp; the caller sees to the range.
void QASampleEditor::setSampleValue (double value, int row, int column)
{
    auto* sample = getSampleOfRow (row);

    if (sample == nullptr)
        return;

    auto* others = findCompanions (*sample);
    const auto set = [column, value] (QASample& target)
    {
        // The tune is a whole number, and the cast drops any fraction: 12.7 is stored as 12.
        if (column == tuneColumn)
            target.setTune (static_cast<int> (value));
        else
            target.setGain (static_cast<float> (value));
    };

    set (*sample);

    if (others != nullptr)
        for (auto* companion : *others)
            set (*companion);

    // A row scrolled out of view has no cell, and gets its value when the table next refreshes it.
    // The slider is set quietly, as a notification would lead back to sliderValueChanged and move
    // the selected rows again.
    if (auto* cell = dynamic_cast<WrappedCellTextSlider*> (table.getCellComponent (column, row)))
        cell->getSlider().setValue (value, juce::dontSendNotification);
}

// Notes the values that the other selected rows have at the start, so that the whole drag can be
// counted from them. The row under the mouse is left out, as it takes its value from its own
// slider.
void QASampleEditor::sliderDragStarted (juce::Slider* slider)
{
    const auto& cell = dynamic_cast<RowTextSlider&> (*slider);
    dragStarts.clear();

    const auto selected = table.getSelectedRows();

    for (int index = 0; index < selected.size(); ++index)
        if (const auto row = selected[index]; row != cell.getRow())
            if (const auto* sample = getSampleOfRow (row))
                dragStarts.push_back ({ row, valueOf (*sample, cell.getColumn()) });
}

void QASampleEditor::sliderValueChanged (juce::Slider* slider)
{
    const auto& cell = dynamic_cast<RowTextSlider&> (*slider);
    const auto row = cell.getRow(), column = cell.getColumn();
    const auto* sample = getSampleOfRow (row);

    if (sample == nullptr)
        return;

    const auto range = rangeOf (column);
    const auto clamp = [&range] (double value) { return std::clamp (value, range.minimum, range.maximum); };

    // The others follow just when the edited row is itself selected. Editing a row outside the
    // selection changes that row alone.
    if (table.isRowSelected (row))
    {
        if (! dragStarts.empty())
        {
            // Adding to the starting value, and not to the current one, keeps the distances
            // between rows when one meets its limit: a tune of 98 moved by 5 stops at 100, and
            // when the movement goes back to 1 it becomes 99.
            for (const auto& start : dragStarts)
                setSampleValue (clamp (start.value + cell.getSnappedValue()), start.row, column);
        }
        else
        {
            // A step of the wheel comes without a drag: the others move as far as this one has just moved.
            const auto step = slider->getValue() - valueOf (*sample, column);

            // Here the step is added to the current value, so a row at its limit does move closer
            // to the others. A gain of 1.95 with a step of 0.1 becomes 2.
            const auto selected = table.getSelectedRows();

            for (int index = 0; index < selected.size(); ++index)
                if (const auto other = selected[index]; other != row)
                    if (const auto* otherSample = getSampleOfRow (other))
                        setSampleValue (clamp (valueOf (*otherSample, column) + step), other, column);
        }
    }

    // This row comes last: the step above is measured against the value that its sample held
    // before the edit, and writing it first would make that step 0.
    setSampleValue (slider->getValue(), row, column);

    // The bar marks its name once, at the first edit since the tunings were saved or loaded.
    if (parameters.editorMemory.tuneSaved.exchange (false))
        tuneBar.updateTuneName();
}

void QASampleEditor::sliderDragEnded (juce::Slider*)
{
    // An empty list is how sliderValueChanged tells a step of the wheel from a drag, so old starts
    // must not stay behind.
    dragStarts.clear();
}

void QASampleEditor::buttonClicked (juce::Button* button)
{
    if (button == &selectAll)
        table.selectRangeOfRows (0, getNumRows() - 1);
    else if (button == &deselectAll)
        table.deselectAllRows();
}

void QASampleEditor::comboBoxChanged (juce::ComboBox* box)
{
    // The first item of every filter is "All" in the user's language, which is no filter at all.
    const auto text = box->getSelectedId() == allItemId ? juce::String() : box->getText();

    // Only the text of the changed box is replaced; the other two filters keep theirs and go on
    // applying.
    if (box == &stringFilter)
        stringFilterText = text;
    else if (box == &articulationFilter)
        articulationFilterText = text;
    else if (box == &pitchFilter)
        pitchFilterText = text;

    applyFilters();
}

//==============================================================================
std::array<int, 3> QASampleEditor::getCaptionPositions (std::array<int, 3>& widths) const
{
    const auto font = getLocalisedTextFont();

    // Hands the widths back to the caller. They are measured in the font that paint draws with, so
    // the filters placed in resized stand beside their captions.
    for (size_t index = 0; index < widths.size(); ++index)
        widths[index] = static_cast<int> (std::ceil (font.getStringWidthFloat (juce::translate (captionKeys[index]))));

    // The 390 is three gaps of 130, each made of 10 pixels, a box of 100 and 20 more. With widths
    // of 40, 70 and 30 in a window 800 wide, the captions begin at 145, 315 and 515.
    const auto x = ((getWidth() - widths[0] - widths[1] - widths[2] - 390) >> 1) + 10;
    return { x, x + widths[0] + captionGap, x + widths[0] + widths[1] + 2 * captionGap };
}

void QASampleEditor::resized()
{
    std::array<int, 3> widths {};
    const auto captions = getCaptionPositions (widths);
    const auto filterY = getHeight() - 49;

    stringFilter.setBounds (captions[0] + widths[0] + 10, filterY, filterWidth, filterHeight);
    articulationFilter.setBounds (captions[1] + widths[1] + 10, filterY, filterWidth, filterHeight);
    pitchFilter.setBounds (captions[2] + widths[2] + 10, filterY, filterWidth, filterHeight);

    tuneBar.setTopLeftPosition ((getWidth() - 310) / 2 + 10, 22);
    table.setBounds (11, 60, getWidth() - 22, getHeight() - 120);

    auto& header = table.getHeader();
    const auto tableWidth = table.getWidth();
    int taken = 0;

    // Rounds each width down. A table 900 wide gives 163, 111, 96, 91, 105, 95 and 103, which take
    // 764 together.
    for (int id = 1; id <= 7; ++id)
    {
        const auto columnWidth = static_cast<int> (static_cast<float> (tableWidth) * columnShares[id - 1]);
        header.setColumnWidth (id, columnWidth);
        taken += columnWidth;
    }

    // Takes what the rounding has left over, less 20 pixels: 900 - 764 - 20 = 116.
    header.setColumnWidth (gainColumn, tableWidth - taken - 20);
}

void QASampleEditor::paint (juce::Graphics& g)
{
    // The base class paints first, so that the captions lie on top of what it draws.
    WhiteComponent::paint (g);

    std::array<int, 3> widths {};
    const auto captions = getCaptionPositions (widths);

    g.setColour (juce::Colours::black);
    g.setFont (getLocalisedTextFont());

    for (size_t index = 0; index < captions.size(); ++index)
        g.drawText (juce::translate (captionKeys[index]), captions[index], getHeight() - 46, widths[index], 26,
                    juce::Justification::centred, false);
}

} // namespace zevrin
