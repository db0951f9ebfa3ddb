#include "Scenes.h"
#include "core/app/Language.h"
#include "instrument/ProcessorRig.h"
#include "support/Gestures.h"
#include "ui/riff/DenseRiff.h"
#include "ui/riff/page/RiffPageFactory.h"

namespace zevrin
{

/** The riff page with its controller lane open: the notes' velocities behind a modulation swell under every note,
    with a few points of the swell selected.
*/
void shootRiffLanes (const Camera& camera)
{
    const ScopedUserFolders folders;
    const auto libraryFolder = TestLibraries { .groups = { 95, 96, 97 }, .roots = { 45, 52, 57 } }.install (folders);
    folders.setSettings ("info", { { "Language", getLanguage() == Language::chinese ? "Chinese" : "English" } });

    ProcessorRig host ({},
                       [] (Zvr2AudioProcessor& owner) -> std::unique_ptr<juce::AudioProcessorEditor>
                       { return std::make_unique<Zvr2AudioProcessorEditor> (owner, getPagesWithRiff()); });
    auto& processor = host.processor;
    auto& phrasor = processor.getPhrasor();
    writeGroove (phrasor, 16);
    phrasor.getRiff().name = "Funk in E";

    auto& edits = phrasor.getEditController();

    // A swell of the wheel over the first four bars, as the pencil leaves it, then the shape of the long notes.
    const std::vector<PointPosition> swell { { 0, 10.0f },     { 960, 24.0f },  { 1920, 70.0f },  { 2880, 52.0f },
                                             { 3840, 104.0f }, { 4800, 88.0f }, { 5760, 118.0f }, { 7200, 30.0f } };
    edits.addControlCurve (Lane::modulation, CurveType::curve, CurveType::hold, swell);

    for (size_t i = 0; i + 1 < swell.size(); ++i)
    {
        const auto& from = swell[i];
        const auto& to = swell[i + 1];
        const auto& points = phrasor.getRiff().getLane (Lane::modulation)->getPoints();
        edits.moveCurveAnchorPoint (Lane::modulation, points[i],
                                    { from.tick + (to.tick - from.tick) / 4, (i % 2 == 0) ? to.value : from.value });
    }

    const auto notes = phrasor.getRiff().collectNotes (false, true, true);
    edits.autoModulate (notes);

    // A bend that dips under the line and comes back, and a hold pedal down for the second bar.
    const std::vector<PointPosition> bend {
        { 0, 0.0f }, { 700, 0.0f }, { 960, -60.0f }, { 1400, 40.0f }, { 1900, 0.0f }
    };
    edits.addControlCurve (Lane::bend, CurveType::curve, CurveType::hold, bend);
    const std::vector<PointPosition> hold { { ticksPerWhole, 127.0f }, { 2 * ticksPerWhole - 60, 0.0f } };
    edits.addControlCurve (Lane::hold, CurveType::hold, CurveType::hold, hold);

    auto& view = phrasor.getRiff().laneView;
    view.selectedLaneSlot = 1; // the modulation lane, over the velocity lane of slot 2

    auto& settings = processor.getParameterList().getSettings();
    settings.riffStringView = true;
    settings.riffLanesVisible = true;
    settings.riffTopPanelVisible = false;
    processor.getParameterList().editorMemory.currentPage = "riff";

    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    auto* page = findRiffPanel (processor);

    if (page == nullptr)
        return;

    auto& viewer = page->getRiffViewer();
    page->refreshControls();
    auto& selection = viewer.getSelection();
    const auto& wheel = phrasor.getRiff().getLane (Lane::modulation)->getPoints();
    const auto from = std::ranges::find_if (wheel, [] (const PointPtr& p) { return p->tick >= 2 * ticksPerWhole; });
    selection.addPoints (Lane::modulation, std::vector<PointPtr> (from, std::min (from + 2, wheel.end())));
    selection.sendChangeMessage();
    deliverMessages(); // the detail bar shows the first of them
    viewer.getControllerMap().repaint();

    for (const auto isDark : { true, false })
    {
        viewer.setDarkMode (isDark);
        camera.save (isDark ? "riff-lanes" : "riff-lanes-light", *editor);
    }
}

} // namespace zevrin
