#pragma once

#include "ui/presets/PresetContent.h"

namespace zevrin
{

/** The browser of whole-instrument presets, with boxes for the type, the distortion and the library beside the
    category. It asks before a load throws unsaved changes away.
*/
class GlobalPresetContent final : public PresetContent
{
public:
    static constexpr int defaultWidth = 1320, defaultHeight = 420;

    GlobalPresetContent (juce::Component* windowToDrag, Zvr2AudioProcessor&);

    void loadPreset (const juce::File&, std::function<void()> onLoaded) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    QASimpleComboBox& getTypeBox() noexcept { return typeBox; }
    QASimpleComboBox& getDistBox() noexcept { return distBox; }
    QASimpleComboBox& getLibraryBox() noexcept { return libraryBox; }

private:
    QASimpleComboBox typeBox, distBox, libraryBox;
};

/** The browser of the compressor, echo, equaliser, reverb and amp presets. Those replace only their own settings, so
    it loads without asking.
*/
class FXPresetContent final : public PresetContent
{
public:
    // Wider than the effect pages alone would need, since the window that holds it is never narrower.
    static constexpr int defaultWidth = 1000, defaultHeight = 420;

    FXPresetContent (juce::Component* windowToDrag, Zvr2AudioProcessor&, PresetKind);

    void loadPreset (const juce::File&, std::function<void()> onLoaded) override;
};

} // namespace zevrin
