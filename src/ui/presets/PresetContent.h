#pragma once

#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/indicators/QAStarsV4.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/text/Labels.h"
#include "ui/controls/views/QATableListBoxV1.h"
#include "ui/controls/windows/WhiteComponent.h"
#include "ui/presets/PresetTreeComponent.h"

namespace zevrin
{

class Zvr2AudioProcessor;

/** One column of a browser's table: its header, its size, and how its cells are written, sorted and searched. */
struct PresetColumn
{
    enum class Sort
    {
        byText, // code point by code point, so "Zebra" comes before "apple"
        byTime,
        byRating,
        byNumber, // the cell's text read as a whole number
        none
    };

    enum class Search
    {
        contains, // the search text anywhere in the cell, ignoring case
        whole,    // the cell is the search text, ignoring case
        none
    };

    const char* titleKey;
    juce::String name; // what a screen reader calls the column's cells
    int width, minimumWidth;
    float widthFraction;
    std::function<juce::String (const PresetEntry&)> text; // null for the stars
    Sort sort = Sort::byText;
    Search search = Search::contains;
};

/** How the browsers write a preset's modification time, in their cells and for their search. */
juce::String formatPresetTime (const PresetEntry&);

/** What every browser of presets is: the folder tree beside a table of the selected folder's presets, above a category
    box and a search field. Rows are searched, filtered, sorted by any column, rated with stars, and loaded by a double
    click or Return.

    A subclass gives the columns and filter boxes, and how a preset loads. The browser keeps copies of the manager's
    entries and listens to its notices. Message thread only.
*/
class PresetContent : public WhiteComponent,
                      public QATableListBoxModel,
                      public juce::ComboBox::Listener,
                      public juce::ChangeListener,
                      public juce::Button::Listener,
                      public juce::Label::Listener,
                      public juce::ActionListener,
                      public juce::DragAndDropContainer
{
public:
    static constexpr int minimumTreeWidth = 190;

    PresetContent (juce::Component* windowToDrag, Zvr2AudioProcessor&, PresetKind, QAPresetManager&);
    ~PresetContent() override;

    //==============================================================================
    /** Loads the file, and calls `onLoaded` only if that worked. */
    virtual void loadPreset (const juce::File&, std::function<void()> onLoaded) = 0;

    /** Rebuilds the shown rows from these entries by the filter boxes and the search text, then sorts them. */
    virtual void filterAndShow (const std::vector<PresetEntry>&);

    /** Whether a search text finds the entry: by default, in any searchable column. */
    virtual bool matchesSearch (const PresetEntry&, const juce::String& searchText) const;

    virtual juce::String getCellText (int row, int columnId) const;
    virtual juce::String getColumnName (int columnId) const;
    virtual void sortRows();
    int ratingColumnId() const noexcept { return ratingColumn; }

    //==============================================================================
    /** Rescans, then shows the list and the tree again. */
    void refreshPresetList (bool keepTreeSelection);
    void applySearchFilter();
    bool isSearchActive() const { return searchField.getText().isNotEmpty(); }
    void selectCurrentPresetRow();
    void showCurrentPreset();

    const std::vector<PresetEntry>& getShownEntries() const noexcept { return shown; }
    QATableListBoxV1& getTable() noexcept { return table; }
    PresetTreeComponent& getTree() noexcept { return tree; }
    QAPresetManager& getManager() const noexcept { return manager; }

    /** What the browser is headed with, and its window is called. */
    const juce::String& getTitle() const noexcept { return title; }

    //==============================================================================
    int getNumRows() override { return static_cast<int> (shown.size()); }
    void paintRowBackground (juce::Graphics&, int, int, int, bool) override {}
    void paintCell (juce::Graphics&, int, int, int, int, bool) override {}
    juce::Component* refreshComponentForCell (int row, int columnId, bool, juce::Component* existing) override;
    void sortOrderChanged (int newSortColumnId, bool isForwards) override;
    void returnKeyPressed (int lastSelectedRow) override { rowDoubleClicked (lastSelectedRow); }
    juce::var getDragSourceDescription (const juce::SparseSet<int>&) override { return {}; }
    void rowDoubleClicked (int row) override;

    void comboBoxChanged (juce::ComboBox*) override { applySearchFilter(); }
    void labelTextChanged (juce::Label*) override { applySearchFilter(); }
    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void actionListenerCallback (const juce::String& message) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void childBoundsChanged (juce::Component*) override;

protected:
    /** Builds the table's columns, ids from 1, with the stars in the one without a text. */
    void setColumns (std::vector<PresetColumn>);

    /** A box whose choice other than "All" keeps only the entries whose field is that choice, ignoring case. */
    void addFilterBox (QASimpleComboBox&, std::function<juce::String (const PresetEntry&)> field);

    void setIcon (const juce::Image&);

    /** The tree, the table, the row above them and the table's columns. */
    void layOutTreeAndTable (int rootFolderButtonY);
    /** The resizer, the table, the root-folder button and the refresh button, after the tree's width. */
    void placeBesideTree (int rootFolderButtonY);

    /** The browsers' bottom row, centred: each filter box after its caption, then the search button and its field. */
    void layOutFilterRow (std::initializer_list<std::pair<juce::Component*, const char*>> boxesAndCaptions);

    /** The label of a box, in the browsers' bottom row, at its left. */
    void paintBoxCaption (juce::Graphics&, const char* key, const juce::Component& box) const;
    static int getCaptionWidth (const char* key);

    Zvr2AudioProcessor& processor;
    QAPresetManager& manager;
    const PresetKind kind;

    PresetTreeComponent tree;
    juce::ComponentBoundsConstrainer treeConstrainer;
    juce::String title;
    QATableListBoxV1 table;
    juce::ResizableEdgeComponent treeResizer { &tree, &treeConstrainer, juce::ResizableEdgeComponent::rightEdge };
    QASimpleComboBox categoryBox;
    FXImageButton icon { nullptr };
    FXClickButton searchButton, refreshButton;
    FXLabelWhite searchField;
    FXClickTextButton rootFolderButton;

    int sortColumn = -1;
    bool sortForwards = true;
    int treeWidth = minimumTreeWidth;

private:
    /** The root-folder button's text and the title. */
    static constexpr juce::uint32 titleColour = 0xff3c3c3c;

    struct FilterBox
    {
        QASimpleComboBox* box;
        std::function<juce::String (const PresetEntry&)> field;
    };

    bool passesFilters (const PresetEntry&, const juce::String& searchText) const;
    void showAfterFiltering();
    void selectRowsNamed (const juce::String& name, bool lastOnly);
    void rate (QAStarsV4&);
    void chooseRootFolder();
    void refilterSelectedFolder();

    std::vector<PresetColumn> columns;
    std::vector<FilterBox> filterBoxes;
    std::vector<PresetEntry> shown;
    int ratingColumn = -1;
    std::unique_ptr<juce::FileChooser> folderChooser;
};

} // namespace zevrin
