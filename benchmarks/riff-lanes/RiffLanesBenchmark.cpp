// The controller lane under a crowded riff: a lane of 20,000 points and the velocities of 20,000 notes painted, a step
// of the velocity pencil with its repaint, and the detail bar following a selection that moves from note to note.
// Each figure is one frame's worth of work on the message thread.

#include "ui/riff/DenseRiff.h"
#include "ui/riff/page/QARiffPanel.h"

#include <benchmark/benchmark.h>

namespace zevrin
{
namespace
{
constexpr int numNotes = 20000, numPoints = 20000;

// Keeps the minimum height it is given and hands it back, ignores requests to resize, and has no
// other page to offer: findPage returns null for every id.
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

/** The page with its lanes open, over 256 bars of 20,000 notes and a modulation lane of 20,000 points. */
struct CrowdedLanes
{
    CrowdedLanes()
    {
        // The settings, the notes and the curve are all in place before the panel is constructed
        // below, and refreshAll comes last, once the page has its bounds.
        auto& settings = processor.getParameterList().getSettings();
        settings.riffTopPanelVisible = false;
        settings.riffLanesVisible = true;
        auto& phrasor = processor.getPhrasor();
        phrasor.setMeasures (maxRiffMeasures);
        writeCrowd (phrasor, numNotes);

        std::vector<PointPosition> wave;
        const auto spacing = phrasor.getLength() / numPoints;

        // The wave swings between 4 and 124, inside a MIDI controller's 0 to 127. One period takes
        // about 126 points (2 pi / 0.05), so the riff holds some 159 waves.
        for (auto i = 0; i < numPoints; ++i)
            wave.push_back ({ i * spacing, 64.0f + 60.0f * std::sin (static_cast<float> (i) * 0.05f) });

        phrasor.getEditController().addControlCurve (Lane::modulation, CurveType::curve, CurveType::hold, wave);

        page = std::make_unique<QARiffPanel> (processor, window);
        page->setBounds (0, 0, 1280, 748);
        page->getRiffViewer().refreshAll();
    }

    RiffViewer& viewer() { return page->getRiffViewer(); }
    ControllerMap& lanes() { return viewer().getControllerMap(); }
    LaneView& view() { return processor.getPhrasor().getRiff().laneView; }

    // True zooms out to the axis's minimum, false sets a zoom of 1. The axis changes first, then
    // the current map and the viewer are brought up to date with it.
    void setZoom (bool wholeRiff)
    {
        auto& axis = viewer().getContext().axis;
        axis.setZoom (wholeRiff ? axis.minZoom : 1.0f);
        viewer().getCurrentMap().updateZoom();
        viewer().resized();
    }

    /** The lane's part of the screen, as the system paints it after a repaint of the lane. */
    void paintLanes()
    {
        // Painting goes straight into the image, so the cost falls inside the timed loop instead
        // of waiting for the message loop. What lies beyond 1280 by 200 pixels is clipped.
        juce::Graphics g (canvas);
        viewer().getControllerViewport().paintEntireComponent (g, false);
    }

    // Builds an event in the lanes' own coordinates. The mouse-down position comes from
    // pressPoint, so set that before making the events of a gesture.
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
                 &lanes(),
                 &lanes(),
                 juce::Time::getCurrentTime(),
                 pressPoint.toFloat(),
                 juce::Time::getCurrentTime(),
                 1,
                 dragged };
    }

    // Declared first, so JUCE is running before the processor and the page are built and shuts
    // down after they are gone. The page, given references to the processor and the window, comes
    // after both and is destroyed before them.
    const juce::ScopedJuceInitialiser_GUI gui;
    Zvr2AudioProcessor processor;
    FakeWindow window;
    std::unique_ptr<QARiffPanel> page;
    juce::Image canvas { juce::Image::ARGB, 1280, 200, true };
    juce::Point<int> pressPoint;
};

// Built on the first call, which each benchmark makes before its timed loop. All of them share
// this one page, so a setting that one changes stays for the next unless it is put back.
CrowdedLanes& getLanes()
{
    static CrowdedLanes lanes;
    return lanes;
}

void paintPointLane (benchmark::State& state)
{
    auto& lanes = getLanes();
    lanes.view().selectedLaneSlot = 1; // the modulation lane alone
    lanes.view().laneVisible[2] = false;
    lanes.setZoom (state.range (0) == 1);

    for (auto _ : state)
        lanes.paintLanes();

    // Put back for the other benchmarks, which do not set this flag themselves.
    lanes.view().laneVisible[2] = true;

    state.SetLabel (state.range (0) == 0 ? "five bars in view" : "the whole riff in view");
}

void paintVelocityLane (benchmark::State& state)
{
    auto& lanes = getLanes();
    lanes.view().selectedLaneSlot = 2; // the velocities, with the modulation lane faint behind them
    lanes.setZoom (state.range (0) == 1);

    for (auto _ : state)
        lanes.paintLanes();

    state.SetLabel (state.range (0) == 0 ? "five bars in view" : "the whole riff in view");
}

void velocityPencilStep (benchmark::State& state)
{
    auto& lanes = getLanes();
    lanes.view().selectedLaneSlot = 2;
    lanes.setZoom (false);
    auto& map = lanes.lanes();
    lanes.viewer().setEditTool (drawTool);

    lanes.pressPoint = { 200, 60 };
    // One press before the loop and one release after it: all iterations are steps of a single
    // drag.
    map.mouseDown (lanes.mouseAt (lanes.pressPoint, juce::ModifierKeys::leftButtonModifier, false));
    auto step = 0;

    for (auto _ : state)
    {
        step = (step + 1) % 40;
        // Sweeps from 200 to 600 and back in steps of 20 pixels: step 10 gives 400, step 20 gives
        // 600, step 30 gives 400 again. No two successive steps share a position.
        const auto x = 200 + 20 * (step < 20 ? step : 40 - step);
        map.mouseDrag (lanes.mouseAt ({ x, 40 + step }, juce::ModifierKeys::leftButtonModifier, true));
        lanes.paintLanes();
    }

    map.mouseUp (lanes.mouseAt (lanes.pressPoint, {}, true));
    lanes.viewer().setEditTool (selectTool);
}

void detailBarFollowsSelection (benchmark::State& state)
{
    auto& lanes = getLanes();
    auto& selection = lanes.viewer().getSelection();
    const auto notes = lanes.processor.getPhrasor().getRiff().collectNotes (true, true, true);
    size_t next = 0;

    for (auto _ : state)
    {
        // The index wraps after the last note, which needs a list that is not empty. With more
        // than one note, each pass selects a different note from the pass before.
        selection.selectOnlyNote (notes[next++ % notes.size()]);
        lanes.page->updateDetailBar (true, false);
    }
}

// Argument 0 paints at a zoom of 1, argument 1 at the minimum zoom.
BENCHMARK (paintPointLane)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);
BENCHMARK (paintVelocityLane)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);
BENCHMARK (velocityPencilStep)->Unit (benchmark::kMillisecond);
BENCHMARK (detailBarFollowsSelection)->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace zevrin

// JUCE needs no set-up in main, as the shared page holds the initialiser.
BENCHMARK_MAIN();
