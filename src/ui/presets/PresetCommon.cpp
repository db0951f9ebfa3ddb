/*
 * Holds what the preset bars, browsers and dialogs share: message boxes, the stepping from one
 * preset to the next, and small helpers for names and paths. The boxes are asynchronous, so
 * showing one returns at once and askThen carries on in a callback. stepThroughPresets uses
 * wrapStep to walk round the manager's list until a preset loads, and returns the names it had to
 * skip.
 */
#include "ui/presets/PresetCommon.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "ui/controls/windows/WarningOptions.h"

namespace zevrin
{

juce::String getLibraryTagName (const juce::String& libraryName)
{
    // Cuts as many characters as the product code has, without comparing them, and lower-cases the
    // rest: after a four-letter code, "ABCDRock" gives "rock". The table's keys must therefore be
    // lower case. A tag that is not in the table gives an empty string, by which callers can leave
    // the library out.
    const auto tag = libraryName.substring (getLocalAppInfo().getProductCode().length()).toLowerCase();
    const auto found =
        std::ranges::find (libraryTagNames, tag, [] (const auto& row) { return juce::String (row.first); });
    return found != libraryTagNames.end() ? juce::String (found->second) : juce::String();
}

//==============================================================================
juce::MessageBoxOptions makeUnsavedWarningOptions (juce::Component* associatedComponent)
{
    return makeWarningOptions ("PresetUnsavedWarning", { "OK", "Cancel" }, associatedComponent);
}

juce::MessageBoxOptions makeFileExistsWarningOptions (juce::Component* associatedComponent)
{
    return makeWarningOptions ("FileAlreadyExisted", { "OK", "Cancel" }, associatedComponent);
}

juce::MessageBoxOptions makeSaveFailedOptions (juce::Component* associatedComponent, const juce::File& target)
{
    const auto options = makeWarningOptions ("Failed2SavePreset", { "OK" }, associatedComponent);
    // withMessage returns a changed copy, so the translated text stays as the first line and the
    // reason for this file follows it.
    return options.withMessage (options.getMessage() + "\n" + explainWriteFailure (target));
}

juce::MessageBoxOptions makeLoadFailedOptions (juce::Component* associatedComponent, const juce::File& file)
{
    const auto options = makeWarningOptions ("Failed2LoadPreset", { "OK" }, associatedComponent);
    return options.withMessage (options.getMessage() + "\n" + explainReadFailure (file));
}

void showFailure (const juce::MessageBoxOptions& options)
{
    juce::AlertWindow::showAsync (options, nullptr);
}

void askThen (const juce::MessageBoxOptions& options, juce::Component& owner, std::function<void()> onOK)
{
    juce::AlertWindow::showAsync (
        options,
        [safeOwner = juce::Component::SafePointer (&owner), onOK = std::move (onOK)] (int answer)
        {
            // With two buttons the first, OK, answers 1 and Cancel answers 0. The safe pointer
            // turns null if the owner is deleted while the box is open; onOK may hold a bare
            // pointer to that owner, so it must not run then.
            if (answer == 1 && safeOwner != nullptr)
                onOK();
        });
}

void showInformation (const juce::String& messageKey, juce::Component* associatedComponent)
{
    juce::AlertWindow::showAsync (juce::MessageBoxOptions()
                                      .withIconType (juce::MessageBoxIconType::InfoIcon)
                                      .withTitle (juce::translate ("Info"))
                                      .withMessage (juce::translate (messageKey))
                                      .withButton (juce::translate ("OK"))
                                      .withAssociatedComponent (associatedComponent),
                                  nullptr);
}

//==============================================================================
juce::String withModifiedMark (const juce::String& name, bool isModified, ModifiedMark mark)
{
    if (! isModified)
        return name;

    return mark == ModifiedMark::after ? name + "*" : "*" + name;
}

// Returns the neighbouring index, wrapping at both ends: with five entries, forwards from 4 gives
// 0 and backwards from 0 gives 4. An index of -1 leads to the first entry forwards and the last
// backwards, and one far past the end, such as 9, gives 0 either way. An empty list gives -1.
int wrapStep (int index, int count, bool forwards) noexcept
{
    if (count <= 0)
        return -1;

    if (forwards)
        return index + 1 >= count || index + 1 < 0 ? 0 : index + 1;

    return index - 1 >= count ? 0 : (index - 1 < 0 ? count - 1 : index - 1);
}

PresetStep stepThroughPresets (QAPresetManager& manager, bool forwards)
{
    PresetStep step;
    const auto entries = manager.getEntries(); // a copy: loading may rescan
    const auto count = static_cast<int> (entries.size());
    auto index = manager.getCurrentIndex();

    // At most one full round, so a list in which no file loads still ends. From index 1 of three,
    // forwards, the order is 2, 0, 1, which puts the current preset last.
    for (int tries = 0; tries < count; ++tries)
    {
        index = wrapStep (index, count, forwards);
        const auto& entry = entries[static_cast<size_t> (index)];

        // An entry without a file ends the walk; it is neither loaded nor listed as skipped.
        if (entry.file == juce::File())
            break;

        if (manager.loadPreset (entry.file))
        {
            step.loaded = true;
            break;
        }

        step.skipped.add (entry.name);
    }

    return step;
}

//==============================================================================
juce::String getFolderOfPath (const juce::String& path)
{
    const auto separator = juce::File::getSeparatorString();
    // Only the last part is cut, so with "/" as the separator "a/b/c" gives "a/b". A path without
    // a separator comes back whole.
    return path.contains (separator) ? path.upToLastOccurrenceOf (separator, false, false) : path;
}

juce::String joinPath (const juce::String& folder, const juce::String& name)
{
    const auto separator = juce::File::getSeparatorString();
    return folder.endsWith (separator) ? folder + name : folder + separator + name;
}

bool isExistingFile (const juce::String& path)
{
    // The path is tested first because juce::File expects an absolute one and asserts on others. A
    // folder gives false.
    return juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile();
}

} // namespace zevrin
