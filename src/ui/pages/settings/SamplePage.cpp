/*
 * Lays out the Sample page in its constructor and needs no handlers of its own. The switches are
 * bound to parameters and write through the page's writer, the reset button calls the engine
 * directly, and the envelope curve works on the processor and the parameters.
 */
#include "ui/pages/settings/SamplePage.h"

#include "resources/SharedImages.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/envelopes/EnvelopeCurves.h"

namespace zevrin
{

namespace
{
// The three mode captions start 21 to the right of their buttons: 77, 177 and 277 beside 56, 156
// and 256.
const PageDrawing drawing { .frames = { { 17.5f, 16.5f, 543.0f, 101.0f }, { 17.5f, 136.5f, 543.0f, 199.0f } },
                            .captions = { { "SampleCycle", { 33, 21, 100, 30 } },
                                          { "SeparateCycle", { 77, 52, 100, 30 } },
                                          { "RoundRobinCycle", { 177, 52, 100, 30 } },
                                          { "RandomCycle", { 277, 52, 100, 30 } },
                                          { "CycleX3", { 57, 82, 100, 30 } },
                                          { "GlobalEnvelope", { 33, 142, 200, 30 } } } };

/** Separate cycles, round robin and random, as the parameter counts them. */
struct CycleMode
{
    const char *titleKey, *tooltipKey;
};

// The position is the parameter's value, so round robin is 1; reordering the entries would change
// what each button sets.
constexpr CycleMode cycleModeButtons[] { { "SeparateCycle", "SeparateCycleC" },
                                         { "RoundRobinCycle", "RoundRobinC" },
                                         { "RandomCycle", "RandomC" } };
} // namespace

SamplePage::SamplePage (juce::Component& panel,
                        QAPluginExtAPI& owner,
                        QAParameterList& parameters,
                        QAInstrument& engine)
    : SettingsPage (panel, owner, drawing)
{
    add<FXStateButton> ({ 32, 89, 15, 15 }, "CycleX3C", &writer, Resources::WhiteControlCheckbox_png, &parameters,
                        Param::cyclePlus);

    auto& reset = add<FXClickTextButton> ({ 356, 56, 90, 20 }, nullptr, nullptr, Resources::WhiteControlButton01_png);
    // The engine is captured by reference and must outlive the page.
    styleSettingsButton (reset, "CycleReset").onClick = [&engine] { engine.resetCycles(); };

    for (int mode = 0; mode < static_cast<int> (std::size (cycleModeButtons)); ++mode)
    {
        const auto& button = cycleModeButtons[static_cast<size_t> (mode)];
        // The mode serves both as the button's value in the group and as its column.
        add<QARadioButton> ({ 56 + 100 * mode, 59, 15, 15 }, button.tooltipKey, &writer, &cycleModes, mode,
                            Resources::WhiteControlRatio_png, &parameters, Param::cycleMode)
            .setTitle (juce::translate (button.titleKey));
    }

    // Follows the loop, so that the group has its buttons when the parameter's present value is
    // selected.
    cycleModes.setSelectedValue (parameters.getInt (Param::cycleMode));

    add<QAADSRCurve> ({ 27, 174, 515, 140 }, nullptr, processor, parameters, Param::startTime, Param::releaseTime);
}

} // namespace zevrin
