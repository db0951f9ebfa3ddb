/*
 * Moves preferences between the settings file and the fields of InterfaceSettings. Tables pair
 * each key with a pointer to its field, so one loop can serve many settings. load() treats the
 * values already in the fields as defaults, and mostly keeps them where the stored text is
 * unusable. saveRiffLayout() walks the same layout tables, so both directions agree on the keys.
 */
#include "core/app/InterfaceSettings.h"

#include "core/app/Settings.h"

namespace zevrin
{

namespace
{
struct Switch
{
    const char* key;
    bool InterfaceSettings::*field;
};

// A stored size below `minimum` is ignored, not raised to it.
struct Size
{
    const char* key;
    int InterfaceSettings::*field;
    int minimum;
};

constexpr Switch optionSwitches[] {
    { "DlgAlwaysOnTop", &InterfaceSettings::dialogsAlwaysOnTop },
    { "AnimationEnabled", &InterfaceSettings::animationsEnabled },
    { "TooltipEnabled", &InterfaceSettings::tooltipsEnabled },
    { "riffInDark", &InterfaceSettings::riffInDark },
    { "riffAutoBackToStart", &InterfaceSettings::riffAutoBackToStart },
    { "riffInfoBarFeedbackEnabled", &InterfaceSettings::riffInfoBarFeedback },
};

// Read by load() and written by saveRiffLayout(), so an entry added here is both restored and
// saved.
constexpr Switch layoutSwitches[] {
    { "riffFullsize", &InterfaceSettings::riffFullSize },
    { "riffCCVisible", &InterfaceSettings::riffLanesVisible },
    { "riffRightPanelVisible", &InterfaceSettings::riffRightPanelVisible },
    { "riffTopPanelVisible", &InterfaceSettings::riffTopPanelVisible },
    { "riffStringView", &InterfaceSettings::riffStringView },
    { "riffConnectNotesOfSameString", &InterfaceSettings::riffConnectNotesOfSameString },
    { "riffNoteInStringColour", &InterfaceSettings::riffNoteInStringColour },
};

constexpr int maximumSize = 4999;

constexpr Size layoutSizes[] {
    { "riffCCHeight", &InterfaceSettings::riffLanesHeight, 160 },
    { "riffTabHeight", &InterfaceSettings::riffTabHeight, 222 },
    { "riffPianoHeight", &InterfaceSettings::riffPianoHeight, 222 },
    { "riffPanelHeight", &InterfaceSettings::riffPanelHeight, 748 },
    { "riffPanelWidth", &InterfaceSettings::riffPanelWidth, 1280 },
};

// Only the exact texts "true" and "false" count. Anything else, such as the text for a missing
// key, leaves the field as it was.
void readSwitches (InterfaceSettings& settings, std::span<const Switch> switches)
{
    for (const auto& [key, field] : switches)
        if (const auto text = readInfoSetting (key); text == "true" || text == "false")
            settings.*field = text == "true";
}

// Text without a leading number reads as 0, which is below every minimum passed here and so gives
// the fallback. A tab height of 100 is under 222 and also keeps the old value.
int readInRange (const juce::String& key, int minimum, int maximum, int fallback)
{
    const auto number = readInfoSetting (key).getIntValue();
    return number >= minimum && number <= maximum ? number : fallback;
}

// The position of the first match: 125 in scalePercentages gives 3, while 110 gives the fallback.
int indexIn (const auto& choices, const auto& wanted, int fallback)
{
    const auto found = std::ranges::find_if (choices, [&] (const auto& choice) { return wanted == choice; });
    return found != choices.end() ? static_cast<int> (found - choices.begin()) : fallback;
}

int readRiffExportMode()
{
    const auto text = readInfoSetting ("riffExportMode");

    // Earlier versions only knew whether to export the string assignment.
    if (text == "KeyNotFound")
        return readInfoSetting ("riffDoesExportStrF") == "false" ? 0 : 1;

    // A mode that is present but unknown becomes -1, unlike a missing one, which is derived from
    // the older key.
    return indexIn (InterfaceSettings::riffExportModeNames, text, -1);
}
} // namespace

void InterfaceSettings::load()
{
    readSwitches (*this, optionSwitches);
    readSwitches (*this, layoutSwitches);

    for (const auto& [key, field, minimum] : layoutSizes)
        this->*field = readInRange (key, minimum, maximumSize, this->*field);

    keyboardSkin = indexIn (keyboardSkinNames, readInfoSetting ("KBSkin"), keyboardSkin);
    scaleIndex = indexIn (scalePercentages, readInfoSetting ("ScalingFactor").getIntValue(), scaleIndex);
    riffNoteLabel = indexIn (riffNoteLabelNames, readInfoSetting ("riffNoteDisp"), riffNoteLabel);
    riffExportMode = readRiffExportMode();
    // Clamped instead of falling back: 7 becomes 2, and text that is not a number becomes 0.
    riffRightPanelIndex = std::clamp (readInfoSetting ("riffRightPanelIndex").getIntValue(), 0, 2);

    // Unlike in readSwitches(), anything but the expected text turns these options off, whatever
    // they were before.
    midiOut = readInfoSetting ("midiOut") == "true";
    midiGuitarMode = readInfoSetting ("midiGuitarMode") == "true";
    perStringChannels = readInfoSetting ("midiExportMode") == "channel";

    // The keys count down while the array runs from the lowest string up, so the first element
    // reads the key numbered numStrings. Files hold channels 1 to 16 and the fields 0 to 15: a
    // stored 4 becomes 3. The fallback is raised by 1 so that the subtraction restores the old
    // channel.
    for (int number = numStrings; auto& channel : stringChannels)
        channel = readInRange ("midiGuitarChannel" + juce::String (number--), 1, 16, channel + 1) - 1;
}

void InterfaceSettings::saveRiffLayout() const
{
    for (const auto& [key, field] : layoutSwitches)
        writeInfoSetting (key, this->*field ? "true" : "false");

    for (const auto& size : layoutSizes)
        writeInfoSetting (size.key, juce::String (this->*size.field));

    writeInfoSetting ("riffRightPanelIndex", juce::String (riffRightPanelIndex));
}

} // namespace zevrin
