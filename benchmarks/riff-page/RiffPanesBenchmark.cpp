// The time bar and the undo history of the riff page. The time bar's thumbnails of a riff of 256 bars and 20,000
// notes: what the thread takes to render them all, how often it takes the riff's lock for it, and what a repaint of
// the bar costs once they are rendered, which renders nothing. The history of 3,000 steps: what a repaint of the list
// costs, from the names it keeps, and what reading them again after a change costs.

#include "ui/riff/DenseRiff.h"
#include "ui/riff/page/QARiffPanel.h"

#include <benchmark/benchmark.h>

namespace zevrin
{
namespace
{
struct QuietWindow final : RiffPageHost
{
    juce::Point<int> getFullSize() const override { return { 1920, 1080 }; }
    int getMinimumHeight() const override { return defaultMinimumHeight; }
    void setMinimumHeight (int) override {}
    void resizeWindow (int, int) override {}
    PageId getCurrentPage() const override { return PageId::riff; }
    Page* findPage (PageId) const override { return nullptr; }
};

struct LongRiffPage
{
    LongRiffPage()
    {
        auto& settings = processor.getParameterList().getSettings();
        settings.riffTopPanelVisible = false;
        settings.riffRightPanelVisible = true;
        settings.riffRightPanelIndex = 0;

        auto& phrasor = processor.getPhrasor();
        phrasor.setMeasures (maxRiffMeasures);
        writeCrowd (phrasor, 20000);

        page = std::make_unique<QARiffPanel> (processor, window);
        page->setBounds (0, 0, 1280, 748);
        page->getRiffViewer().refreshAll();
        bar().requestFullRender();
        bar().waitUntilIdle (60'000);
    }

    RiffThumbnailScrollBar& bar() { return page->getRiffViewer().getTimeBar(); }

    const juce::ScopedJuceInitialiser_GUI gui;
    Zvr2AudioProcessor processor;
    QuietWindow window;
    std::unique_ptr<QARiffPanel> page;
};

LongRiffPage& getPage()
{
    static LongRiffPage page;
    return page;
}

void renderAllThumbnails (benchmark::State& state)
{
    auto& bar = getPage().bar();
    const auto blocksBefore = bar.getNumRendered();
    const auto locksBefore = bar.getNumRiffLocks();

    for (auto _ : state)
    {
        bar.requestFullRender();
        bar.waitUntilIdle (60'000);
    }

    const auto blocks = bar.getNumRendered() - blocksBefore;
    state.counters["blocks"] = static_cast<double> (bar.getNumThumbnails());
    state.counters["riff locks a block"] =
        blocks > 0 ? static_cast<double> (bar.getNumRiffLocks() - locksBefore) / blocks : 0.0;
}

void paintTimeBar (benchmark::State& state)
{
    auto& bar = getPage().bar();
    juce::Image canvas (juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
    const auto rendered = bar.getNumRendered();

    for (auto _ : state)
    {
        juce::Graphics g (canvas);
        bar.paintEntireComponent (g, false);
    }

    state.counters["renders while painting"] = bar.getNumRendered() - rendered;
}

/** A history of 3,000 steps, each one note added. */
struct LongHistory
{
    LongHistory()
    {
        auto& phrasor = getPage().processor.getPhrasor();
        auto& edits = phrasor.getEditController();
        edits.clearUndoHistory();

        for (int step = 0; step < 3000; ++step)
        {
            edits.beginNewTransaction ("Add Note");
            edits.insertNoteOnString (step % 5, step % 12, (step * 120) % phrasor.getLength());
        }

        list().refresh();
        list().setSize (UndoRedoEditor::width, 3001 * UndoRedoEditor::rowHeight);
    }

    UndoRedoEditor& list() { return getPage().page->getRiffViewer().getRightPane()->getHistoryPage().getList(); }
};

LongHistory& getHistory()
{
    static LongHistory history;
    return history;
}

void paintHistory (benchmark::State& state)
{
    auto& list = getHistory().list();
    juce::Image canvas (juce::Image::ARGB, UndoRedoEditor::width, 600, true);

    for (auto _ : state)
    {
        juce::Graphics g (canvas);
        list.paint (g);
    }

    state.counters["steps"] = list.getNames().size();
}

void readHistoryAfterAChange (benchmark::State& state)
{
    auto& list = getHistory().list();

    for (auto _ : state)
        list.refresh();

    state.counters["steps"] = list.getNames().size();
}
} // namespace

BENCHMARK (renderAllThumbnails)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (paintTimeBar)->Unit (benchmark::kMillisecond);
BENCHMARK (paintHistory)->Unit (benchmark::kMillisecond);
BENCHMARK (readHistoryAfterAChange)->Unit (benchmark::kMillisecond);

} // namespace zevrin
