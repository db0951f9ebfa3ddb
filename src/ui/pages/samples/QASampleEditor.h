#pragma once

#include "engine/samples/QASample.h"
#include "engine/samples/SampleLibrary.h"
#include "instrument/ZVEParameterList.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/sliders/QATextSlider.h"
#include "ui/controls/text/ComboBoxes.h"
#include "ui/controls/views/QATableListBoxV1.h"
#include "ui/controls/windows/WhiteComponent.h"
#include "ui/pages/samples/SampleArticulation.h"
#include "ui/presets/SamplesComponent.h"

#include <unordered_map>

namespace zevrin
{

/** A cell of the Tune or Gain column: keeps its text slider at its own size, in the middle. */
class WrappedCellTextSlider final : public juce::Component
{
public:
    WrappedCellTextSlider (juce::Slider::Listener*, double interval);

    RowTextSlider& getSlider() noexcept { return slider; }
    void resized() override;

private:
    RowTextSlider slider;
};

/** Lists the samples of the loaded library, and sets the tune and gain of one or of many at once.

    An edit acts at once on the samples in memory, so the next notes sound with it, and on the samples of the
    library's companions that have the same articulation, root note, layer and cycle. Message thread only.
*/
class QASampleEditor final : public WhiteComponent,
                             public QATableListBoxModel,
                             public juce::Button::Listener,
                             public juce::ComboBox::Listener,
                             public juce::Slider::Listener,
                             public juce::ChangeListener
{
public:
    static constexpr int width = 916, height = 792;
    static constexpr int tuneColumn = 7, gainColumn = 8;

    /** Lists the library's samples, in the order that the database gives them. The library must stay loaded while
        the editor lasts. */
    QASampleEditor (juce::Component& window, Zvr2AudioProcessor&, const juce::String& libraryName);
    ~QASampleEditor() override;

    /** After a tuning file has been loaded: shows the new values, and every articulation again. */
    void tuningsReplaced();

    /** For a row at or beyond the row count, nothing. */
    void setSampleValue (double value, int row, int column);

    int getNumRows() override { return static_cast<int> (rows.size()); }
    QASample* getSampleOfRow (int row) const;

    QATableListBoxV1& getTable() noexcept { return table; }
    SamplesComponent& getTuneBar() noexcept { return tuneBar; }
    juce::ComboBox& getStringFilter() noexcept { return stringFilter; }
    juce::ComboBox& getArticulationFilter() noexcept { return articulationFilter; }
    juce::ComboBox& getPitchFilter() noexcept { return pitchFilter; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Row
    {
        int index;
        QASample* sample;
    };

    struct Range
    {
        double minimum, maximum, step;
    };

    void paintRowBackground (juce::Graphics&, int, int, int, bool) override {}
    void paintCell (juce::Graphics&, int, int, int, int, bool) override {}
    juce::Component* refreshComponentForCell (int row, int column, bool isSelected, juce::Component*) override;
    void sortOrderChanged (int column, bool isForwards) override;
    void rowDoubleClicked (int) override {}

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void keepLibraries (const juce::StringArray& names);
    void buildCompanions (const juce::String& libraryName);
    void fillArticulationFilter();
    void applyFilters();
    void sortRows();
    static Range rangeOf (int column) noexcept;
    static double valueOf (const QASample&, int column) noexcept;
    std::vector<QASample*>* findCompanions (const QASample&);
    std::array<int, 3> getCaptionPositions (std::array<int, 3>& widths) const;

    ZVEParameterList& parameters;
    std::vector<LibraryHandle> libraries; // which keep the samples below alive, whatever a load does meanwhile
    std::vector<QASample*> samples;

    FXImageButton titleIcon;
    QADStateButton selectAll, deselectAll;
    SamplesComponent tuneBar;
    std::vector<Row> rows; // before the table, which counts them as it is built
    QATableListBoxV1 table { "samples list", this };
    QASimpleComboBox stringFilter, articulationFilter, pitchFilter;

    juce::String stringFilterText, articulationFilterText, pitchFilterText;
    int sortColumn = 0;
    bool sortsForwards = true;

    struct DragStart
    {
        int row;
        double value;
    };

    std::vector<DragStart> dragStarts;

    /** By articulation code, then by root note, layer and cycle. */
    std::unordered_map<int, std::unordered_map<int, std::vector<QASample*>>> companions;
};

} // namespace zevrin
