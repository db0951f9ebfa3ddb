/*
 * Builds the System page and keeps its readouts current. The sliders, fields and switches write
 * their parameters through the writer. A new sample folder travels from browse through the
 * asynchronous dialog to folderChosen, which asks the processor to take it before the label
 * changes. A timer refreshes the voice and memory readouts and locks the controls of the voice
 * limit while voices sound.
 */
#include "ui/pages/settings/SystemPage.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/Settings.h"
#include "resources/SharedImages.h"
#include "ui/controls/buttons/BoundButtons.h"
#include "ui/controls/buttons/FXButtons.h"
#include "ui/controls/envelopes/EnvelopeCurves.h"
#include "ui/controls/look/QAFontSpec.h"

namespace zevrin
{

namespace
{
// The readouts are refreshed twice a second; the drag length equals the width of the bars.
constexpr int readoutPeriodMs = 500, sliderDragLength = 290;

// The captions of the two readouts are aligned right so that they end beside their values: 42 + 50
// = 92 with the value at 93, and 133 + 50 = 183 with the value at 184.
const PageDrawing drawing {
    .frames = { { 17.5f, 16.5f, 543.0f, 131.0f }, { 17.5f, 166.5f, 543.0f, 71.0f }, { 17.5f, 256.5f, 543.0f, 221.0f } },
    .captions = { { "Path", { 32, 22, 30, 30 } },
                  { "MasterTune", { 32, 52, 100, 30 } },
                  { "MaxVoices", { 32, 82, 100, 30 } },
                  { "Voices", { 42, 112, 50, 30 }, juce::Justification::centredRight },
                  { "Memory", { 133, 112, 50, 30 }, juce::Justification::centredRight },
                  { "BendRange", { 32, 172, 100, 30 } },
                  { "PolyBend", { 56, 202, 100, 30 } },
                  { "Modulation", { 33, 270, 100, 15 } },
                  { "AutoMod", { 481, 270, 100, 15 } },
                  { "ModTime", { 33, 442, 100, 30 } },
                  { "ModGain", { 205, 442, 100, 30 } },
                  { "ModPitch", { 376, 442, 100, 30 } } }
};

/** A bar and its value, side by side, both bound to one parameter. */
struct SliderRow
{
    int parameter, y;
    const char *valueName, *titleKey;
};

// Each y is 2 below that of its caption, which centres the controls, 26 high, on the caption's 30.
constexpr SliderRow sliderRows[] { { Param::masterTune, 54, "Master Tune", "__masterTune" },
                                   { Param::maxVoices, 84, "Max Voices", "__maxVoices" },
                                   { Param::bendRange, 174, "Bend Range", "__bendRng" } };

/** The three values under the modulation envelope. */
struct ValueField
{
    int parameter;
    juce::Rectangle<int> bounds;
    const char *name, *suffix, *titleKey;
};

// The order is not that on screen: by x, the volume range stands between the time and the pitch
// range.
const ValueField modulationFields[] { { Param::modTime, { 99, 443, 60, 26 }, "Mod Time", "ms", "__modTime" },
                                      { Param::modPitchRange, { 442, 443, 60, 26 }, "", "cents", "__modPitchRng" },
                                      { Param::modVolumeRange, { 271, 443, 60, 26 }, "", "dB", "__modVolRng" } };

QASimpleLabel& styleReadout (QASimpleLabel& label, const char* titleKey)
{
    label.setJustificationType (juce::Justification::centredLeft);
    label.setFont (helveticaRegular14.getFont());
    label.setColour (juce::Label::textColourId, juce::Colours::black);
    // The title is what screen readers are told, as the label's text is only a value.
    label.setTitle (juce::translate (titleKey));
    return label;
}
} // namespace

juce::String formatMegabytes (float megabytes)
{
    // Two decimals always show, so 12.5 gives 12.50 before the unit.
    return juce::String (megabytes, 2) + unitAfterNumber ("MB");
}

// The parameters and the engine are kept by reference, and the timer reads the engine on each
// tick, so both must outlive the page.
SystemPage::SystemPage (juce::Component& panel, QAPluginExtAPI& owner, QAParameterList& list, QAInstrument& instrument)
    : SettingsPage (panel, owner, drawing),
      parameters (list),
      engine (instrument)
{
    auto& browseButton =
        add<FXClickTextButton> ({ 390, 27, 90, 20 }, "instPathBrowseC", nullptr, Resources::WhiteControlButton01_png);
    styleSettingsButton (browseButton, "Browse").onClick = [this] { browse(); };

    pathLabel = &styleReadout (add<QASimpleLabel> ({ 62, 24, 300, 26 }, nullptr), "__libPath");

    // A store without the setting answers with a word of its own, which is no folder.
    const auto folder = readInstSetting (getLocalAppInfo().getInstrumentFolderKey());
    // With no folder known the label stays empty, which getBrowseStart takes as the sign to begin
    // elsewhere.
    pathLabel->setText (isMissingSetting (folder) ? juce::String() : folder, juce::dontSendNotification);

    for (const auto& row : sliderRows)
    {
        // The bar and the text field of a row get the same parameter, so either can edit it.
        auto& bar = add<QASliderH> ({ 111, row.y, 290, 26 }, nullptr, &writer, 1.0, &parameters, row.parameter);
        bar.setMouseDragSensitivity (sliderDragLength);
        bar.setTooltip ({});
        bar.setTitle (juce::translate (row.titleKey));

        auto& value = add<QATextSlider> ({ 410, row.y, 30, 26 }, nullptr, &writer, 1.0, Resource {}, &parameters,
                                         row.parameter, row.valueName);
        value.setTooltip ({});
        value.setTitle (juce::translate (row.titleKey));

        // Both controls are kept for the timer to lock. It dereferences the first without a check,
        // so the table must keep its row for the voice limit.
        if (row.parameter == Param::maxVoices)
            voiceLimit = { &bar, &value };
    }

    // Both readouts are empty until the first tick, half a second after the page is built.
    voicesReadout = &styleReadout (add<QASimpleLabel> ({ 93, 119, 25, 16 }, nullptr), "__curVoices");
    memoryReadout = &styleReadout (add<QASimpleLabel> ({ 184, 119, 80, 16 }, nullptr), "__curMem");

    add<FXStateButton> ({ 32, 209, 15, 15 }, "PolyBendC", &writer, Resources::WhiteControlCheckbox_png, &parameters,
                        Param::polyBender);
    add<QAAHDSCurve> ({ 27, 294, 515, 140 }, nullptr, processor, parameters, Param::modStartTime, Param::modSustain);

    for (const auto& field : modulationFields)
    {
        auto& value = add<QATextSlider> (field.bounds, nullptr, &writer, 1.0, Resource {}, &parameters, field.parameter,
                                         field.name);
        value.setTextValueSuffix (field.suffix);
        value.setTooltip ({});
        value.setTitle (juce::translate (field.titleKey));
    }

    add<FXStateButton> ({ 458, 270, 15, 15 }, "AutoModC", &writer, Resources::WhiteControlCheckbox_png, &parameters,
                        Param::autoMod);

    // Started last, when the labels and the voice limit that the callback uses are set. It runs on
    // while the page is hidden.
    startTimer (readoutPeriodMs);
}

juce::File SystemPage::getBrowseStart() const
{
    // A text that is no absolute path, such as an empty one, becomes an empty file, since a File
    // must not be built from a relative path.
    const juce::File shown (juce::File::isAbsolutePath (pathLabel->getText()) ? pathLabel->getText() : juce::String());

    // Where the installer puts the samples, when no folder is known.
    return shown != juce::File() ? shown : getLocalAppInfo().getProductFolder().getChildFile ("Samples");
}

void SystemPage::browse()
{
    // Directories can be selected but files cannot, as no flag allows them.
    constexpr int flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories
                          | juce::FileBrowserComponent::filenameBoxIsReadOnly;

    // Kept in a member because launchAsync returns at once, and the chooser must live until the
    // user has answered. Browsing again replaces the earlier one.
    chooser = std::make_unique<juce::FileChooser> ("Select New Path", getBrowseStart(), "*", true);
    // The panel may be closed while the dialog is open. The pointer is then null and the answer is
    // dropped.
    chooser->launchAsync (flags,
                          [page = juce::Component::SafePointer (this)] (const juce::FileChooser& finished)
                          {
                              if (page != nullptr)
                                  page->folderChosen (finished.getResult());
                          });
}

void SystemPage::folderChosen (const juce::File& folder)
{
    // Cancelling the dialog yields an empty file, which leaves the folder as it is.
    if (folder == juce::File() || folder.getFullPathName().isEmpty())
        return;

    // A refusal has been explained to the user already.
    if (processor.setInstrumentFolder (folder))
        pathLabel->setText (folder.getFullPathName(), juce::dontSendNotification);
}

void SystemPage::timerCallback()
{
    // Read once, so that the number shown and the decision to lock rest on the same count.
    const auto voices = engine.getActiveVoiceCount();

    // The total joins the memory of the samples with that of the voice pool.
    memoryReadout->setText (formatMegabytes (sampleMemoryMB() + engine.getVoicePool().getMemoryMB()),
                            juce::dontSendNotification);
    voicesReadout->setText (juce::String (voices), juce::dontSendNotification);

    // Changing the limit rebuilds the voices, which only silence allows.
    const auto isUnlocked = voiceLimit[0]->isEnabled(); // which its parents are too

    // The controls' own enabled state remembers the lock, so they are switched only on a change.
    // Going from 0 to 3 voices disables both, further ticks with voices do nothing, and the first
    // tick at 0 enables them again.
    if (isUnlocked && voices > 0)
        for (auto* control : voiceLimit)
            control->setEnabled (false);
    else if (! isUnlocked && voices == 0)
        for (auto* control : voiceLimit)
            control->setEnabled (true);
}

} // namespace zevrin
