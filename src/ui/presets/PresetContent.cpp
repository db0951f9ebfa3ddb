/*
 * Fills and drives a preset browser: the manager's entries become filtered, sorted table rows, and
 * actions on those rows become loads and ratings. Entries come from the folder selected in the
 * tree or, while a search text stands, from the manager's whole list. filterAndShow() copies those
 * that pass into `shown`, sorts them and refreshes the table. Row numbers are indices into
 * `shown`, so they hold only until it is next rebuilt or sorted. The tree, the stars and the
 * manager report back through the listener callbacks, several of which end in another filtering. A
 * subclass has to call setColumns() before cells can show anything.
 */
#include "ui/presets/PresetContent.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetCommon.h"

namespace zevrin
{

namespace
{
// The id of "All" in the filter boxes. passesFilters() takes a box on this id as no filter, so a
// subclass's own box needs its "All" under the same id.
constexpr int allItemId = 1;
// Without the draggable and menu flags, the user can resize and sort columns but not reorder or
// hide them.
constexpr int columnFlags =
    juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable | juce::TableHeaderComponent::sortable;
// canSelectFiles is left out, so the dialog accepts folders only.
constexpr int folderChooserFlags = juce::FileBrowserComponent::openMode
                                   | juce::FileBrowserComponent::canSelectDirectories
                                   | juce::FileBrowserComponent::filenameBoxIsReadOnly;
// The property in which a stars component carries its row, from refreshComponentForCell() to
// rate().
constexpr const char* rowProperty = "row";

// A strict "less than", as the sort requires: equal entries give false both ways. By number, "9"
// comes before "10", which by text would be the other way round. Sorting by text or by number
// calls `column.text`, so the stars' column, which has none, needs another order.
bool sortsBefore (const PresetColumn& column, const PresetEntry& a, const PresetEntry& b)
{
    switch (column.sort)
    {
        case PresetColumn::Sort::byText: return column.text (a).compare (column.text (b)) < 0;
        case PresetColumn::Sort::byTime: return a.modificationTime < b.modificationTime;
        case PresetColumn::Sort::byRating: return a.rating < b.rating;
        case PresetColumn::Sort::byNumber: return column.text (a).getIntValue() < column.text (b).getIntValue();
        case PresetColumn::Sort::none: break;
    }

    return false;
}

// juce::File expects an absolute path, so an empty or relative one becomes the null File instead.
juce::File toFolder (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}
} // namespace

// The month is written first, so sorting these texts would put a January before the December of
// the year before. Sort::byTime compares the times themselves.
juce::String formatPresetTime (const PresetEntry& entry)
{
    return entry.modificationTime.formatted ("%m/%d/%Y %H:%M");
}

PresetContent::PresetContent (juce::Component* windowToDrag,
                              Zvr2AudioProcessor& owner,
                              PresetKind presetKind,
                              QAPresetManager& presetManager)
    : WhiteComponent (windowToDrag, /* hasFooter */ true),
      processor (owner),
      manager (presetManager),
      kind (presetKind),
      tree (presetManager),
      table ("Presets", this),
      categoryBox (this, Resources::WhiteIconSelection_png, true),
      searchButton (this, Resources::WhiteIconSearch_png),
      refreshButton (this, Resources::WhiteIconRefresh_png),
      searchField (this, {}, true),
      rootFolderButton (this, {})
{
    manager.addActionListener (this);

    rootFolderButton.setBackgroundStyle (FXClickTextButton::BackgroundStyle::field);
    rootFolderButton.setButtonText (manager.getRootDirectory().getFullPathName());
    rootFolderButton.setTextColour (juce::Colour (titleColour));
    rootFolderButton.setName ("url");

    searchButton.setButtonText (juce::translate ("__search"));
    refreshButton.setButtonText (juce::translate ("__refresh"));

    searchField.setEditable (true, false, false);
    searchField.setTooltip (juce::translate ("SearchLbl"));

    // Id 0 means "nothing selected" to a juce::ComboBox, so "All" has 1 and the genres follow from
    // 2: the third genre, at index 2, gets 4.
    categoryBox.addItem ("All", allItemId);

    for (size_t index = 0; index < genreNames.size(); ++index)
        categoryBox.addItem (genreNames[index], static_cast<int> (index) + 2);

    // No notification, since comboBoxChanged() would start a filtering before the subclass has set
    // its columns.
    categoryBox.setSelectedId (allItemId, juce::dontSendNotification);
    categoryBox.setLookAndFeel (&getSharedWhiteLookAndFeel());
    categoryBox.setTooltip (juce::translate ("PLCatBox"));
    addFilterBox (categoryBox, [] (const PresetEntry& entry) { return entry.category; });

    for (auto* child : std::initializer_list<juce::Component*> { &rootFolderButton, &searchButton, &refreshButton,
                                                                 &searchField, &categoryBox })
        addAndMakeVisible (child);

    // The icon's title and the table's rows come from the subclass.
    table.setRowSelectedOnMouseDown (true);
    table.getHeader().setName ("CenterLeft");
    addAndMakeVisible (table);
    addAndMakeVisible (icon);

    addAndMakeVisible (tree);
    tree.addChangeListener (this);
    // The drag may go below the tree's real minimum: childBoundsChanged() then widens the tree
    // again, so that 100 becomes 190.
    treeConstrainer.setMinimumWidth (60);
    treeResizer.setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    treeResizer.setRepaintsOnMouseActivity (true);
    addAndMakeVisible (treeResizer);

    title = manager.getFolderName();
}

PresetContent::~PresetContent()
{
    table.setAccessible (false);
    // The manager is only referred to, not owned, so it must not keep a pointer to a browser that
    // is gone.
    manager.removeActionListener (this);
    tree.removeChangeListener (this);
    categoryBox.setLookAndFeel (nullptr);
}

// A column's id is its index plus 1, as the header does not accept 0: the third column has id 3.
// The column without a text becomes the stars' column. Columns are added to those in the header,
// which is not cleared, so call this once.
void PresetContent::setColumns (std::vector<PresetColumn> newColumns)
{
    columns = std::move (newColumns);

    for (size_t index = 0; index < columns.size(); ++index)
    {
        const auto& column = columns[index];
        const auto id = static_cast<int> (index) + 1;
        // The -1 sets no maximum width.
        table.getHeader().addColumn (column.titleKey, id, column.width, column.minimumWidth, -1, columnFlags);

        if (column.text == nullptr)
            ratingColumn = id;
    }
}

// The box is kept by pointer, so it has to exist whenever the browser filters. Boxes add up: an
// entry must pass each of them.
void PresetContent::addFilterBox (QASimpleComboBox& box, std::function<juce::String (const PresetEntry&)> field)
{
    filterBoxes.push_back ({ &box, std::move (field) });
}

void PresetContent::setIcon (const juce::Image& image)
{
    icon.setImage (image);
}

//==============================================================================
juce::String PresetContent::getCellText (int row, int columnId) const
{
    // isPositiveAndNotGreaterThan() lets 0 through, but ids start at 1 and 0 would give the index
    // -1, hence the extra test.
    if (! juce::isPositiveAndBelow (row, shown.size()) || ! juce::isPositiveAndNotGreaterThan (columnId, columns.size())
        || columnId == 0)
        return {};

    const auto& column = columns[static_cast<size_t> (columnId - 1)];
    return column.text != nullptr ? column.text (shown[static_cast<size_t> (row)]) : juce::String();
}

juce::String PresetContent::getColumnName (int columnId) const
{
    return columnId >= 1 && columnId <= static_cast<int> (columns.size())
               ? columns[static_cast<size_t> (columnId - 1)].name
               : juce::String();
}

void PresetContent::sortRows()
{
    // Until a header is clicked the column is -1, and the rows stay in the manager's order.
    if (sortColumn <= 0 || sortColumn > static_cast<int> (columns.size()))
        return;

    const auto& column = columns[static_cast<size_t> (sortColumn - 1)];

    // Stable, so that rows which compare equal keep the manager's order.
    std::ranges::stable_sort (shown, [&] (const PresetEntry& a, const PresetEntry& b)
                              { return sortForwards ? sortsBefore (column, a, b) : sortsBefore (column, b, a); });
}

// "*" passes as an empty text does, but it still counts as an active search. Typing it therefore
// lists the presets of the whole list, not just the selected folder's, with the filter boxes still
// applied.
bool PresetContent::passesFilters (const PresetEntry& entry, const juce::String& searchText) const
{
    for (const auto& [box, field] : filterBoxes)
        if (box->getSelectedId() != allItemId && ! box->getText().equalsIgnoreCase (field (entry)))
            return false;

    return searchText.isEmpty() || searchText == "*" || matchesSearch (entry, searchText);
}

// One matching column is enough. Searching "lead" finds "Lead Solo" in a column searched by
// `contains`, but in a `whole` column only a cell such as "Lead" or "LEAD".
bool PresetContent::matchesSearch (const PresetEntry& entry, const juce::String& searchText) const
{
    return std::ranges::any_of (columns,
                                [&] (const PresetColumn& column)
                                {
                                    if (column.text == nullptr || column.search == PresetColumn::Search::none)
                                        return false;

                                    const auto text = column.text (entry);
                                    return column.search == PresetColumn::Search::whole
                                               ? text.equalsIgnoreCase (searchText)
                                               : text.containsIgnoreCase (searchText);
                                });
}

void PresetContent::filterAndShow (const std::vector<PresetEntry>& entries)
{
    juce::Logger::writeToLog ("start to filtering preset files");
    // `entries` must not be `shown` itself, for instance through getShownEntries(), since it would
    // be emptied here before it is read.
    shown.clear();

    const auto searchText = searchField.getText();

    for (const auto& entry : entries)
        if (passesFilters (entry, searchText))
            shown.push_back (entry);

    showAfterFiltering();
    juce::Logger::writeToLog ("finishing filtering preset files:" + juce::String (shown.size()));
}

// The order matters. Rows are sorted before the table asks for their cells, and the old selection
// goes first because it is held by row number and would pass to whatever preset now stands there.
// Only then can the current preset's row be found and marked.
void PresetContent::showAfterFiltering()
{
    sortRows();
    table.deselectAllRows();
    table.updateContent();
    selectCurrentPresetRow();
    table.repaint();
}

void PresetContent::refilterSelectedFolder()
{
    filterAndShow (manager.getEntriesUnder (toFolder (tree.getSelectedFolder())));
}

// An active search covers the manager's whole list; without one, only the folder selected in the
// tree is shown.
void PresetContent::applySearchFilter()
{
    if (isSearchActive())
        filterAndShow (manager.getEntries());
    else
        refilterSelectedFolder();
}

void PresetContent::refreshPresetList (bool keepTreeSelection)
{
    // The rescan comes first, so that the filtering works on what is on the disk now.
    manager.rescan();
    applySearchFilter();
    tree.rebuildTree (keepTreeSelection);
}

//==============================================================================
void PresetContent::selectRowsNamed (const juce::String& name, bool lastOnly)
{
    for (int row = 0; row < static_cast<int> (shown.size()); ++row)
    {
        if (! shown[static_cast<size_t> (row)].name.equalsIgnoreCase (name))
            continue;

        // Each selection replaces the one before. With matches in rows 2 and 5, `lastOnly` ends on
        // row 5, and otherwise the search stops at row 2.
        table.selectRow (row);

        if (! lastOnly)
            return;
    }
}

// Marks nothing unless the current preset lies in the tree's selected folder, since the name alone
// could match a preset of another folder.
void PresetContent::selectCurrentPresetRow()
{
    const auto entry = manager.getCurrentEntry();

    if (entry.file != juce::File()
        && getFolderOfPath (entry.file.getFullPathName()).equalsIgnoreCase (tree.getSelectedFolder()))
        selectRowsNamed (entry.name, true);
}

void PresetContent::showCurrentPreset()
{
    const auto entry = manager.getCurrentEntry();

    // The null File means that there is no current preset, and the view stays as it is.
    if (entry.file == juce::File())
        return;

    const auto folder = getFolderOfPath (entry.file.getFullPathName());

    // A change of folder refilters, which marks the row.
    if (! folder.equalsIgnoreCase (tree.getSelectedFolder()))
        tree.selectFolder (folder);
    else
        selectRowsNamed (entry.name, false);
}

//==============================================================================
juce::Component* PresetContent::refreshComponentForCell (int row, int columnId, bool, juce::Component* existing)
{
    if (! juce::isPositiveAndBelow (row, shown.size()))
    {
        delete existing;
        return nullptr;
    }

    const auto& entry = shown[static_cast<size_t> (row)];

    if (columnId == ratingColumn)
    {
        auto* stars = dynamic_cast<QAStarsV4*> (existing);

        if (stars == nullptr)
        {
            delete existing;
            stars = new QAStarsV4 (this);
        }

        // An entry's rating may lie outside what the stars can show, so it is clamped. An
        // unchanged rating costs no repaint.
        if (const auto rating = std::clamp (entry.rating, 0, QAStarsV4::maximumRating); rating != stars->getRating())
        {
            stars->setRating (rating);
            stars->repaint();
        }

        // Set on each call, because a reused component may now stand for another row.
        stars->getProperties().set (rowProperty, row);
        return stars;
    }

    auto* label = dynamic_cast<ReadonlyLabelAccessible*> (existing);

    if (label == nullptr)
    {
        delete existing;
        label = new ReadonlyLabelAccessible (helveticaRegular14.getFont(), juce::Colours::black,
                                             juce::Justification::centredLeft);
    }

    label->setText (getColumnName (columnId), getCellText (row, columnId));
    return label;
}

void PresetContent::sortOrderChanged (int newSortColumnId, bool isForwards)
{
    sortColumn = newSortColumnId;
    sortForwards = isForwards;
    sortRows();
    table.deselectAllRows();
    table.updateContent();
    // Sorting moves the rows, so the current preset is marked afresh, here by its name alone,
    // whatever folder the tree shows.
    selectRowsNamed (manager.getCurrentEntry().name, true);
    table.repaint();
}

void PresetContent::rowDoubleClicked (int row)
{
    if (! juce::isPositiveAndBelow (row, shown.size()))
        return;

    // A copy, because `shown` may be rebuilt before the load reports back.
    const auto file = shown[static_cast<size_t> (row)].file;

    loadPreset (file,
                [safeThis = SafePointer (this), file]
                {
                    // The browser may have been closed by the time the load is done.
                    if (safeThis == nullptr)
                        return;

                    if (safeThis->kind == PresetKind::riff)
                        safeThis->manager.setCurrentPreset (file, true);

                    // Tells the window's listeners of the load, if the parent is a window that can
                    // broadcast.
                    if (auto* window = dynamic_cast<juce::ChangeBroadcaster*> (safeThis->getParentComponent()))
                        window->sendChangeMessage();
                });
}

// The stars already show the new rating when this is called. The file is written first, and the
// row and the manager follow only if that worked.
void PresetContent::rate (QAStarsV4& stars)
{
    const auto row = static_cast<int> (stars.getProperties()[rowProperty]);

    if (! juce::isPositiveAndBelow (row, shown.size()))
        return;

    auto& entry = shown[static_cast<size_t> (row)];
    const auto rating = stars.getRating();
    juce::Logger::writeToLog ("row:" + juce::String (row) + ", change rating:" + juce::String (rating));

    if (! setPresetRating (entry.file, rating))
    {
        // The file is as it was, so the stars are too.
        stars.setRating (std::clamp (entry.rating, 0, QAStarsV4::maximumRating));
        stars.repaint();
        return;
    }

    // The manager reads the file again, so that the next filter shows the new rating as well.
    entry.rating = rating;
    manager.addFile (entry.file);
}

void PresetContent::chooseRootFolder()
{
    // Kept as a member because the dialog runs asynchronously and needs its chooser until the
    // callback.
    folderChooser = std::make_unique<juce::FileChooser> ("Select a folder where the presets are stored",
                                                         manager.getRootDirectory(), juce::String());
    folderChooser->launchAsync (folderChooserFlags,
                                [safeThis = SafePointer (this)] (const juce::FileChooser& chooser)
                                {
                                    const auto folder = chooser.getResult();

                                    // A cancelled dialog gives the null File, which leaves the
                                    // root as it was.
                                    if (safeThis == nullptr || folder == juce::File())
                                        return;

                                    // The manager takes the new root first, since the tree and
                                    // then the rows are built from it.
                                    safeThis->manager.setRootFolder (folder);
                                    safeThis->rootFolderButton.setButtonText (folder.getFullPathName());
                                    safeThis->tree.rebuildTree (false);
                                    safeThis->refilterSelectedFolder();
                                });
}

//==============================================================================
void PresetContent::buttonClicked (juce::Button* button)
{
    if (button == &searchButton)
        applySearchFilter();
    else if (button == &refreshButton)
        refreshPresetList (true);
    else if (button == &rootFolderButton)
        chooseRootFolder();
}

// Selecting a folder during a search narrows the search to that folder: the rows come from the
// folder, but the search text still applies to them.
void PresetContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &tree)
        refilterSelectedFolder();
    else if (auto* stars = dynamic_cast<QAStarsV4*> (source))
        rate (*stars);
}

void PresetContent::actionListenerCallback (const juce::String& message)
{
    // Notices read "code:argument". Only the first colon divides them, so "1:C:\Presets\Solo"
    // gives the code "1" and the path "C:\Presets\Solo" with its own colon. Codes 1 and 3 carry a
    // file's path, 4 and 5 a folder's. Codes not handled below are ignored.
    const auto code = message.upToFirstOccurrenceOf (":", false, false);
    const auto argument = message.fromFirstOccurrenceOf (":", false, false);
    const auto isSameFolder = [this] (const juce::String& folder)
    { return folder.equalsIgnoreCase (tree.getSelectedFolder()); };

    if (code == "0")
    {
        showCurrentPreset();
    }
    else if (code == "1")
    {
        if (isSearchActive())
            filterAndShow (manager.getEntries());
        else if (isSameFolder (getFolderOfPath (argument)))
            refilterSelectedFolder();
    }
    else if (code == "3")
    {
        if (isSameFolder (getFolderOfPath (argument)))
            refilterSelectedFolder();
        else if (isSearchActive())
            filterAndShow (manager.getEntries());
    }
    else if (code == "4")
    {
        if (! isSearchActive() && isSameFolder (argument))
            refilterSelectedFolder();
    }
    else if (code == "5")
    {
        tree.addFolderItem (argument);
    }
}

} // namespace zevrin
