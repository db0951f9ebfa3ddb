/*
 * Loads riff files into the sequencer and supplies the windows for browsing and saving them. A
 * riff picked in the browser passes the question about unsaved changes and then goes to
 * loadRiffFile, which replaces the riff and tells the controller. The browser and the save dialog
 * add the riff's own parts, such as columns, searchable fields and a type box, to shared base
 * classes. Both type boxes list RiffTypeNames, but the browser's has "All" in front, which shifts
 * its ids by one.
 */
#include "ui/riff/panels/RiffBrowser.h"

#include "core/app/SafeFiles.h"
#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/pages/common/RiffImport.h"
#include "ui/presets/PresetCommon.h"

namespace zevrin
{

namespace
{
using Sort = PresetColumn::Sort;
using Search = PresetColumn::Search;

// Shared by the BPM column and the search, so that a search matches the tempo as the table shows
// it.
juce::String tempoOf (const PresetEntry& entry)
{
    return juce::String (entry.tempo);
}

void fillTypeBox (QASimpleComboBox& box, bool withAll, const char* tooltipKey)
{
    if (withAll)
        box.addItem ("All", 1);

    // Ids start at 1 and "All" takes the first if present: the type at index 0 gets id 2 in the
    // browser and id 1 in the save dialog.
    for (size_t index = 0; index < RiffTypeNames.size(); ++index)
        box.addItem (RiffTypeNames[index], static_cast<int> (index) + (withAll ? 2 : 1));

    // The look is shared and not owned by the box; the destructor of each class that calls this
    // function takes it off again.
    box.setLookAndFeel (&getSharedWhiteLookAndFeel());
    box.setTooltip (juce::translate (tooltipKey));
}
} // namespace

void loadRiffFile (Zvr2AudioProcessor& processor, const juce::File& file, const std::function<void()>& completion)
{
    const auto element = parseXmlSafely (file);

    if (element == nullptr)
        return;

    auto& phrasor = processor.getPhrasor();
    phrasor.loadRiffFromXml (element.get(), file.getFileExtension());

    phrasor.getEditController().nameAfterFile (file);
    // Comes after the load and the naming, so that the riff is marked as saved in its finished
    // state.
    phrasor.getRiff().markSaved();
    phrasor.applyRiffSettings();

    // The completion is optional, and calling an empty std::function would throw.
    if (completion != nullptr)
        completion();

    processor.getController().postCommand (UiCommand::riffSettingsChanged);
}

//==============================================================================
RiffPresetContent::RiffPresetContent (juce::Component* windowToDrag, Zvr2AudioProcessor& owner)
    : PresetContent (
        windowToDrag, owner, PresetKind::riff, *owner.getPresets().getPresetManagerOfKind (PresetKind::riff)),
      typeBox (this, Resources::WhiteIconSelection_png, true)
{
    // BPM asks for number order because as text 120 would come before 90. The rating has no text
    // getter and is kept out of the search.
    setColumns ({
        { "Name", "Riff Name", 130, 130, 0.2f, [] (const PresetEntry& entry) { return entry.name; } },
        { "LMTime", "Last Modified Time", 120, 120, 0.17f, formatPresetTime, Sort::byTime },
        { "Author", "Author", 120, 120, 0.12f, [] (const PresetEntry& entry) { return entry.author; } },
        { "Rat", "Rating", 85, 85, 0.1f, nullptr, Sort::byRating, Search::none },
        { "__Key", "Key", 50, 50, 0.05f, [] (const PresetEntry& entry) { return entry.key; } },
        { "RiffTS", "Time Signature", 60, 60, 0.05f, [] (const PresetEntry& entry) { return entry.timeSignature; } },
        { "RiffBpm", "BPM", 50, 50, 0.08f, tempoOf, Sort::byNumber },
        { "Type", "Type", 50, 50, 0.05f, [] (const PresetEntry& entry) { return entry.type; } },
        { "Cat", "Category", 80, 80, 0.09f, [] (const PresetEntry& entry) { return entry.category; } },
        { "Inst", "Instrument", 80, 80, 0.09f, [] (const PresetEntry& entry) { return entry.inst; } },
    });

    setIcon (loadImage (Resources::WhiteTitlePhrasor_png));

    fillTypeBox (typeBox, true, "PLTypeBox");
    // Id 1 is "All", so the first list is not narrowed by type.
    typeBox.setSelectedId (1, juce::dontSendNotification);
    addFilterBox (typeBox, [] (const PresetEntry& entry) { return entry.type; });
    addAndMakeVisible (typeBox);

    setSize (defaultWidth, defaultHeight);
    // Comes last, when the columns and the type filter that the list needs are in place.
    filterAndShow (manager.getEntriesUnder (juce::File (tree.getSelectedFolder())));
}

RiffPresetContent::~RiffPresetContent()
{
    typeBox.setLookAndFeel (nullptr);
}

// One matching field is enough, and case does not matter: "12" finds a tempo of 120 as well as a
// 12/8 metre. The quantize value is searched although it has no column.
bool RiffPresetContent::matchesSearch (const PresetEntry& entry, const juce::String& text) const
{
    for (const auto& field : { entry.author, entry.name, entry.quantize, entry.category, entry.timeSignature,
                               tempoOf (entry), entry.key, entry.type, entry.inst, formatPresetTime (entry) })
        if (field.containsIgnoreCase (text))
            return true;

    return false;
}

void RiffPresetContent::loadPreset (const juce::File& file, std::function<void()> onLoaded)
{
    // The answer may come after the browser is gone, hence the safe pointer, and after the
    // caller's arguments are gone, hence the copies of the file and the callback.
    askBeforeDiscarding (processor.getPhrasor().getRiff(), this, DiscardButtons::yesNo,
                         [safeThis = SafePointer (this), file, onLoaded]
                         {
                             if (safeThis != nullptr)
                                 loadRiffFile (safeThis->processor, file, onLoaded);
                         });
}

void RiffPresetContent::resized()
{
    layOutTreeAndTable (21);
    layOutFilterRow ({ { &categoryBox, "Cat" }, { &typeBox, "Type" } });
}

void RiffPresetContent::paint (juce::Graphics& g)
{
    PresetContent::paint (g);
    paintBoxCaption (g, "Type", typeBox);
}

//==============================================================================
QARiffLoadWindowV1::QARiffLoadWindowV1 (juce::ChangeListener* listener, Zvr2AudioProcessor& processor)
    : BrowserWindow (listener, processor.getParameterList().getSettings()),
      browser (this, processor)
{
    setAlwaysOnTop (true);
    showBrowser (browser, minimumWidth, minimumHeight);
}

QARiffLoadWindowV1::~QARiffLoadWindowV1()
{
    // The browser is a member and so is destroyed before the window's base class. It is detached
    // here while both still exist.
    clearContentComponent();
}

//==============================================================================
QARiffSaveWindowV1::QARiffSaveWindowV1 (Zvr2AudioProcessor& processor, const RiffHeader& riff)
    : PresetSaveDialog (nullptr, processor, PresetKind::riff),
      typeBox (nullptr, Resources::WhiteIconSelection_png, false)
{
    // A field that differs from the riff's name in case alone is left as it is. Otherwise it takes
    // the name without asterisks, so "Lead*" becomes "Lead".
    if (! getNameField().getText().equalsIgnoreCase (riff.name))
        getNameField().setText (riff.name.removeCharacters ("*"), juce::dontSendNotification);

    setIcon (loadImage (Resources::WhiteTitlePhrasor_png));

    fillTypeBox (typeBox, false, "PSTypeBox");
    // Category and type count from 0 and the ids from 1, so type 2 selects id 3. save() reads item
    // indices, which gives the numbers from 0 again.
    getCategoryBox().setSelectedId (riff.category + 1, juce::dontSendNotification);
    typeBox.setSelectedId (riff.type + 1, juce::dontSendNotification);
    addAndMakeVisible (typeBox);

    setSize (520, 300);
}

QARiffSaveWindowV1::~QARiffSaveWindowV1()
{
    typeBox.setLookAndFeel (nullptr);
}

bool QARiffSaveWindowV1::save (const juce::File& file)
{
    return manager.saveRiffPreset (file, getAuthor(), getCategoryIndex(), typeBox.getSelectedItemIndex());
}

void QARiffSaveWindowV1::resized()
{
    // The base goes first: the type box is placed from the category box, and the save button is
    // then moved to its place under the type box.
    PresetSaveDialog::resized();
    const auto& category = getCategoryBox();
    typeBox.setBounds (category.getRight() + 60, category.getY(), 100, 26);
    getSaveButton().setBounds (392, typeBox.getBottom() + 9, 90, 20);
}

void QARiffSaveWindowV1::paint (juce::Graphics& g)
{
    PresetSaveDialog::paint (g);
    const auto text = juce::translate ("Type");
    g.setFont (withFaceFor (text, getLocalisedTextFont()));
    g.setColour (juce::Colours::black);
    // The caption fills the 60 pixel gap that resized() leaves between the boxes. Six pixels above
    // and below its 14 centre it on the 26 high box.
    g.drawText (text, getCategoryBox().getRight(), typeBox.getY() + 6, 60, 14, juce::Justification::centred, true);
}

} // namespace zevrin
