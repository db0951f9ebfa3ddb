// The riff page with 20,000 notes: what a screenful costs to paint, on the strings and on the piano roll with its
// string paths, what one step of dragging 500 notes costs with its repaint, what selecting everything costs, and what
// pasting, quantising and deleting 5,000 selected notes cost. Each figure is one frame's or one command's worth of work
// on the message thread.

#include "ui/riff/DenseRiff.h"
#include "ui/riff/page/QARiffPanel.h"

#include <benchmark/benchmark.h>

namespace zevrin
{
namespace
{
constexpr int numNotes = 20000;

/** A window that is only as large as the page asks. */
struct FakeWindow final : RiffPageHost
{
    juce::Point<int> getFullSize() const override { return { 1920, 1080 }; }
    int getMinimumHeight() const override { return minimumHeight; }
    void setMinimumHeight (int height) override { minimumHeight = height; }
    void resizeWindow (int, int) override {}
    PageId getCurrentPage() const override { return PageId::riff; }
    Page* findPage (PageId) const override { return nullptr; }

    int minimumHeight = defaultMinimumHeight;
};

/** The page, at its smallest size without the bass, over a riff of 20,000 notes. */
struct CrowdedPage
{
    CrowdedPage()
    {
        processor.getParameterList().getSettings().riffTopPanelVisible = false;
        processor.getParameterList().getSettings().riffStringView = true;
        auto& phrasor = processor.getPhrasor();
        phrasor.setMeasures (maxRiffMeasures);
        writeCrowd (phrasor, numNotes);

        page = std::make_unique<QARiffPanel> (processor, window);
        page->setBounds (0, 0, 1280, 748);
        page->getRiffViewer().refreshAll();
    }

    RiffViewer& viewer() { return page->getRiffViewer(); }
    StringMap& grid() { return viewer().getStringMap(); }

    /** What the screen shows of the lanes, painted as the system would after a repaint of all of them. */
    void paintScreenful()
    {
        juce::Graphics g (canvas);
        viewer().paintEntireComponent (g, false);
    }

    juce::MouseEvent mouseAt (juce::Point<int> position, juce::ModifierKeys mods, bool dragged)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        return { source,
                 position.toFloat(),
                 mods,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 &grid(),
                 &grid(),
                 juce::Time::getCurrentTime(),
                 pressPoint.toFloat(),
                 juce::Time::getCurrentTime(),
                 1,
                 dragged };
    }

    const juce::ScopedJuceInitialiser_GUI gui;
    Zvr2AudioProcessor processor;
    FakeWindow window;
    std::unique_ptr<QARiffPanel> page;
    juce::Image canvas { juce::Image::ARGB, 1280, 658, true };
    juce::Point<int> pressPoint;
};

CrowdedPage& getPage()
{
    static CrowdedPage page;
    return page;
}

void paintScreenful (benchmark::State& state)
{
    auto& page = getPage();
    auto& axis = page.viewer().getContext().axis;
    axis.setZoom (state.range (0) == 0 ? 1.0f : axis.minZoom);
    page.grid().updateZoom();
    page.viewer().getSelection().deselectAll();

    for (auto _ : state)
        page.paintScreenful();

    state.SetLabel (state.range (0) == 0 ? "five bars in view" : "the whole riff in view");
}

void paintPianoRoll (benchmark::State& state)
{
    auto& page = getPage();
    auto& viewer = page.viewer();
    auto& settings = page.processor.getParameterList().getSettings();
    settings.riffConnectNotesOfSameString = true;
    viewer.setViewMode (true);
    viewer.getPianoRoll().setDisplayFlag (true);

    auto& axis = viewer.getContext().axis;
    axis.setZoom (state.range (0) == 0 ? 1.0f : axis.minZoom);
    viewer.getPianoRoll().updateZoom();
    viewer.getSelection().deselectAll();

    // The grid alone, as much of it as its viewport shows: the lanes around it are measured above.
    auto& roll = viewer.getPianoRoll();
    const auto* viewport = roll.getViewport();

    for (auto _ : state)
    {
        juce::Graphics g (page.canvas);
        g.reduceClipRegion (viewport->getLocalBounds());
        g.setOrigin (roll.getPosition());
        roll.paintEntireComponent (g, false);
    }

    viewer.setViewMode (false);
    state.SetLabel (state.range (0) == 0 ? "five bars in view" : "the whole riff in view");
}

void dragFiveHundredNotes (benchmark::State& state)
{
    auto& page = getPage();
    auto& grid = page.grid();
    auto& axis = page.viewer().getContext().axis;
    axis.setZoom (1.0f);
    grid.updateZoom();

    auto& selection = page.viewer().getSelection();
    selection.deselectAll();
    const auto notes = page.processor.getPhrasor().getRiff().collectNotes (true, true, true);
    selection.addNotes (std::span (notes).subspan (2000, 500));

    // Pressed in the middle of the first selected note, well away from its edges.
    const auto& anchor = *selection.getNotes().front();
    const auto band = grid.getRowBounds (anchor.string);
    page.pressPoint = { juce::roundToInt (axis.tickToX ((anchor.begin + anchor.end) / 2)), band.getStart() + 7 };
    grid.mouseMove (page.mouseAt (page.pressPoint, {}, false));
    grid.mouseDown (page.mouseAt (page.pressPoint, juce::ModifierKeys::leftButtonModifier, false));

    auto step = 0;

    for (auto _ : state)
    {
        step = (step + 1) % 8;
        const auto to = page.pressPoint + juce::Point<int> (7 * (step < 4 ? step : 8 - step), 0);
        grid.mouseDrag (page.mouseAt (to, juce::ModifierKeys::leftButtonModifier, true));
        page.paintScreenful();
    }

    grid.mouseUp (page.mouseAt (page.pressPoint, {}, true));
}

void selectAll (benchmark::State& state)
{
    auto& page = getPage();

    for (auto _ : state)
        page.viewer().runCommand (RiffCommand::selectAll);

    state.SetItemsProcessed (state.iterations() * numNotes);
}

/** A quarter of the riff, from its middle, as the selection. */
RiffNoteList selectFiveThousand (CrowdedPage& page)
{
    auto& selection = page.viewer().getSelection();
    selection.deselectAll();
    const auto notes = page.processor.getPhrasor().getRiff().collectNotes (true, true, true);
    const auto chosen = std::span (notes).subspan (8000, numNotes / 4);
    selection.addNotes (chosen);
    return { chosen.begin(), chosen.end() };
}

/** Times one command over 5,000 selected notes; the undo that puts the riff back is not timed. */
template <typename Command>
void timeCommandOnFiveThousand (benchmark::State& state, Command&& command)
{
    auto& page = getPage();
    const auto chosen = selectFiveThousand (page);

    for (auto _ : state)
    {
        command (page);

        state.PauseTiming();
        page.viewer().runCommand (RiffCommand::undo);
        page.viewer().getSelection().deselectAll();
        page.viewer().getSelection().addNotes (chosen);
        state.ResumeTiming();
    }

    page.viewer().getSelection().deselectAll();
    state.SetItemsProcessed (state.iterations() * numNotes / 4);
}

void pasteFiveThousandNotes (benchmark::State& state)
{
    timeCommandOnFiveThousand (state,
                               [] (CrowdedPage& page)
                               {
                                   auto& viewer = page.viewer();
                                   viewer.runCommand (RiffCommand::copy);
                                   viewer.getContext().positionTick = 1920 * 40;
                                   viewer.runCommand (RiffCommand::paste);
                               });
}

void quantiseFiveThousandNotes (benchmark::State& state)
{
    timeCommandOnFiveThousand (state, [] (CrowdedPage& page) { page.viewer().quantizeSelection(); });
}

void deleteFiveThousandNotes (benchmark::State& state)
{
    timeCommandOnFiveThousand (state,
                               [] (CrowdedPage& page) { page.viewer().runCommand (RiffCommand::deleteSelection); });
}

BENCHMARK (paintScreenful)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);
BENCHMARK (paintPianoRoll)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);
BENCHMARK (dragFiveHundredNotes)->Unit (benchmark::kMillisecond);
BENCHMARK (selectAll)->Unit (benchmark::kMillisecond);
BENCHMARK (pasteFiveThousandNotes)->Unit (benchmark::kMillisecond);
BENCHMARK (quantiseFiveThousandNotes)->Unit (benchmark::kMillisecond);
BENCHMARK (deleteFiveThousandNotes)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace zevrin

BENCHMARK_MAIN();
