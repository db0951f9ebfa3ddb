/*
 * Sets up the two preset browsers on top of PresetContent: their columns, filter boxes, icon and
 * size, and what happens when a file is chosen. The constructors describe the columns through
 * small functions that read one field of a PresetEntry, and the global browser pairs each filter
 * box with such a function too. Loading goes through the manager and ends either in onLoaded or in
 * a failure message. The global browser first asks for consent if the instrument has unsaved
 * changes.
 */
#include "ui/presets/PresetBrowsers.h"

#include "core/app/LocalAppInfo.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/presets/PresetCommon.h"

namespace zevrin
{

namespace
{
using Sort = PresetColumn::Sort;
using Search = PresetColumn::Search;

juce::String nameOf (const PresetEntry& entry)
{
    return entry.name;
}

juce::String authorOf (const PresetEntry& entry)
{
    return entry.author;
}

juce::String categoryOf (const PresetEntry& entry)
{
    return entry.category;
}

// Ids start at 1 because a combo box uses 0 for no selection. "All" takes 1 and the name at index
// n takes n + 2, so three names use ids 2 to 4. The first selection is made silently, so listeners
// hear nothing during construction.
void fillFilterBox (QASimpleComboBox& box, std::span<const char* const> names, const char* tooltipKey)
{
    box.addItem ("All", 1);

    for (size_t index = 0; index < names.size(); ++index)
        box.addItem (names[index], static_cast<int> (index) + 2);

    box.setSelectedId (1, juce::dontSendNotification);
    box.setLookAndFeel (&getSharedWhiteLookAndFeel());
    box.setTooltip (juce::translate (tooltipKey));
}

juce::String getKindWord (PresetKind kind)
{
    switch (kind)
    {
        case PresetKind::compressor: return "Compressor";
        case PresetKind::echo: return "Echo";
        case PresetKind::equaliser: return "EQ";
        case PresetKind::reverb: return "Reverb";
        default: return {};
    }
}
} // namespace

//==============================================================================
GlobalPresetContent::GlobalPresetContent (juce::Component* windowToDrag, Zvr2AudioProcessor& owner)
    : PresetContent (windowToDrag, owner, PresetKind::global, owner.getPresets().getGlobal()),
      typeBox (this, Resources::WhiteIconSelection_png, true),
      distBox (this, Resources::WhiteIconSelection_png, true),
      libraryBox (this, Resources::WhiteIconSelection_png, true)
{
    // The rating column has no text function, so it sorts by rating and is left out of the search.
    setColumns ({
        { "Name", "Preset Name", 130, 130, 0.18f, nameOf },
        { "LMTime", "Last Modified Time", 120, 120, 0.15f, formatPresetTime, Sort::byTime },
        { "Type", "Type", 80, 80, 0.15f, [] (const PresetEntry& entry) { return entry.type; } },
        { "Dist", "Distortion", 100, 85, 0.11f, [] (const PresetEntry& entry) { return entry.dist; } },
        { "Lib", "Library", 80, 80, 0.11f, [] (const PresetEntry& entry) { return entry.lib; } },
        { "Cat", "Category", 100, 40, 0.10f, categoryOf, Sort::byText, Search::whole },
        { "Author", "Author", 120, 40, 0.10f, authorOf },
        { "Rat", "Rating", 85, 85, 0.10f, nullptr, Sort::byRating, Search::none },
    });

    setIcon (getFrame (loadImage (Resources::MenuMain_png), Frame::ofTwo (true)));

    fillFilterBox (typeBox, presetTypeNames, "PLTypeBox");
    fillFilterBox (distBox, presetDistNames, "PLDistBox");

    // Only the libraries whose tags have names are offered, each under the id that its index gives.
    libraryBox.addItem ("All", 1);
    const auto& app = getLocalAppInfo();

    // A library without a tag name is left out but keeps its number: of three libraries with the
    // middle one unnamed, the ids are 2 and 4. The index is therefore the id less 2, whatever was
    // left out.
    for (int index = 0; index < app.getNumLibraries(); ++index)
        if (const auto name = getLibraryTagName (app.getLibraryName (index)); name.isNotEmpty())
            libraryBox.addItem (name, index + 2);

    libraryBox.setSelectedId (1, juce::dontSendNotification);
    libraryBox.setLookAndFeel (&getSharedWhiteLookAndFeel());
    libraryBox.setTooltip (juce::translate ("PLLibBox"));

    addFilterBox (typeBox, [] (const PresetEntry& entry) { return entry.type; });
    addFilterBox (libraryBox, [] (const PresetEntry& entry) { return entry.lib; });
    addFilterBox (distBox, [] (const PresetEntry& entry) { return entry.dist; });

    for (auto* box : { &typeBox, &distBox, &libraryBox })
        addAndMakeVisible (box);

    // Setting the size runs resized, which lays out the filter boxes.
    setSize (defaultWidth, defaultHeight);
    // The list is filled last, once the columns and the filter boxes are in place, from the folder
    // that the tree has selected.
    filterAndShow (manager.getEntriesUnder (juce::File (tree.getSelectedFolder())));
}

void GlobalPresetContent::loadPreset (const juce::File& file, std::function<void()> onLoaded)
{
    // The file and the callback are copied, because askThen returns before the user answers and
    // the caller's references may be gone by then. The bare `this` relies on askThen, which drops
    // the action if this component has been deleted.
    const auto load = [this, file, onLoaded]
    {
        if (manager.loadPreset (file))
            onLoaded();
        else
            showFailure (makeLoadFailedOptions (this, file));
    };

    // After Cancel neither the load nor onLoaded runs, so a caller must not count on being called
    // back.
    if (processor.getParameterList().isModified())
        askThen (makeUnsavedWarningOptions (this), *this, load);
    else
        load();
}

void GlobalPresetContent::resized()
{
    layOutTreeAndTable (21);

    // The row runs category, type, library, distortion, which differs from the order of the
    // members and of the columns.
    layOutFilterRow ({ { &categoryBox, "Cat" }, { &typeBox, "Type" }, { &libraryBox, "Lib" }, { &distBox, "Dist" } });
}

void GlobalPresetContent::paint (juce::Graphics& g)
{
    PresetContent::paint (g);
    // These captions repeat the words that resized gives to layOutFilterRow, so change them in
    // both places.
    paintBoxCaption (g, "Type", typeBox);
    paintBoxCaption (g, "Lib", libraryBox);
    paintBoxCaption (g, "Dist", distBox);
}

//==============================================================================
FXPresetContent::FXPresetContent (juce::Component* windowToDrag, Zvr2AudioProcessor& owner, PresetKind presetKind)
    : PresetContent (windowToDrag, owner, presetKind, *owner.getPresets().getPresetManagerOfKind (presetKind))
{
    setColumns ({
        { "Name", getKindWord (presetKind) + " preset name", 130, 130, 0.25f, nameOf },
        { "LMTime", "Last Modified Time", 120, 120, 0.20f, formatPresetTime, Sort::byTime },
        { "Author", "Author", 120, 40, 0.18f, authorOf },
        { "Rat", "Rating", 85, 85, 0.15f, nullptr, Sort::byRating, Search::none },
        { "Cat", "Category", 100, 40, 0.13f, categoryOf, Sort::byText, Search::whole },
    });

    setIcon (loadImage (presetKind == PresetKind::amp ? Resources::WhiteTitleAMP_png : Resources::WhiteTitleFX_png));
    setSize (defaultWidth, defaultHeight);
}

// Everything happens within the call: onLoaded has run by the time this returns, or a failure
// message has been requested. In the global browser it may come later, after an answer.
void FXPresetContent::loadPreset (const juce::File& file, std::function<void()> onLoaded)
{
    if (manager.loadPreset (file))
        onLoaded();
    else
        showFailure (makeLoadFailedOptions (this, file));
}

} // namespace zevrin
