/*
 * Turns one instance into an XML tree and puts such a tree back into the processor. A restore
 * applies the child elements in document order, but collects the riff, library, tuning and
 * metronome in a Remembered and applies them once every child has been read. The library request
 * comes near the end, after the values and the tuning path are in place. Saving, restoring and
 * bulk loading of presets each hold the same lock for their whole length, and the private helpers
 * rely on their caller for it.
 */
#include "instrument/StateDocument.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/params/ParameterText.h"
#include "instrument/Zvr2AudioProcessor.h"

namespace zevrin
{

namespace
{
constexpr int defaultMetronomeVelocity = 100;

void addValueElement (juce::XmlElement& root, const char* tag, const juce::String& value)
{
    root.createNewChildElement (tag)->setAttribute ("Value", value);
}

/** An element's "ID", which counts from 1, as an index. */
int indexOf (const juce::XmlElement& element)
{
    // An "ID" of 1 gives 0. A missing, zero or negative one gives -1, which callers must treat as
    // no index; raising it to 0 first also keeps the subtraction from overflowing at the lowest
    // integer.
    return std::max (element.getIntAttribute ("ID"), 0) - 1;
}
} // namespace

/** What the children of a document say that takes effect only after all of them have been read. */
struct StateDocument::Remembered
{
    // Points into the document being restored, which must outlive this; null without a "Riff"
    // child, and the last one where there are several.
    const juce::XmlElement* riff = nullptr;
    juce::String libraryName, tunePath;
    int metronomeSound = 0, metronomeVelocity = defaultMetronomeVelocity;
    // One bit for each parameter whose value was read and applied, so that a missing parameter can
    // be told from one that was given its default.
    std::bitset<Param::count> named;
};

StateDocument::StateDocument (Zvr2AudioProcessor& owner) : processor (owner) {}

QAParameterList& StateDocument::getParameterList() noexcept
{
    return processor.getParameterList();
}

std::unique_ptr<juce::XmlElement> StateDocument::readHostBlock (std::span<const char> block)
{
    constexpr size_t headerSize = 8;

    // The header is a four-byte mark and a four-byte length. A block of exactly 8 bytes is turned
    // away too, since it has no text.
    if (block.size() <= headerSize || std::string_view (block.data(), 4) != "VC2!")
        return nullptr;

    // A stored length above the range of int comes out negative, as 0xFFFFFFFF becomes -1, and is
    // refused below together with 0.
    const auto length = static_cast<int> (juce::ByteOrder::littleEndianInt (block.data() + 4));
    const auto text = block.subspan (headerSize);

    if (length <= 0)
        return nullptr;

    // The shorter of the two lengths counts: a header that claims 500 bytes before only 300 bytes
    // of text yields 300, so the read stays inside the block.
    auto root = parseXmlSafely (
        juce::String::createStringFromData (text.data(), std::min (length, static_cast<int> (text.size()))));
    return root != nullptr && root->hasTagName (stateTag) ? std::move (root) : nullptr;
}

//==============================================================================
std::unique_ptr<juce::XmlElement> StateDocument::createStateXml()
{
    const juce::ScopedLock scopedLock (lock);
    const auto& parameters = processor.getParameterList();
    const auto& player = processor.getPhrasor().getPlayer();
    auto root = std::make_unique<juce::XmlElement> (stateTag);

    root->setAttribute ("Name", presets.getGlobal().getCurrentName());
    root->setAttribute ("Ver", productVersion);
    // Saved by name rather than number; restoreValues() compares it with the second entry of the
    // same table.
    root->setAttribute ("riffMetronomeSound", SlapFxNames[static_cast<size_t> (player.getMetronomeSound())]);
    root->setAttribute ("riffMetronomeVel", player.getMetronomeVelocity());

    addValueElement (*root, "Riff-Path", parameters.riffFolder.get());
    // The parent element takes ownership of the released child.
    root->addChildElement (processor.getPhrasor().createStateXml().release());
    addValueElement (*root, "Tab-Path", parameters.tabFilePath.get());
    addLayers (*root);
    addAssignments (*root);
    addParameters (*root);
    addValueElement (*root, "DBName", processor.getLoader().getLibraryName());
    addValueElement (*root, "Tune-Path", parameters.tunePath.get());
    root->createNewChildElement ("PresetDirectory")
        ->setAttribute ("PresetDir", presets.getGlobal().getRootDirectory().getFullPathName());

    return root;
}

void StateDocument::addLayers (juce::XmlElement& root) const
{
    const auto& layers = processor.getEngine().getVelocityLayers();

    for (int layer = 0; layer < layers.size(); ++layer)
    {
        // Layers count from 1 in the document, so layer 0 is written with the ID 1, which
        // indexOf() undoes.
        auto* element = root.createNewChildElement ("Layer");
        element->setAttribute ("ID", layer + 1);
        element->setAttribute ("Value", layers.get (layer));
    }
}

void StateDocument::addAssignments (juce::XmlElement& root) const
{
    const auto& parameters = processor.getParameterList();

    for (int source = 0; source < MidiSource::count; ++source)
    {
        // A source without a parameter leaves no element. That is enough to keep it unassigned,
        // because a restore clears the map before it reads the assignments.
        if (const auto* param = parameters.findParam (parameters.getMidiMap().getParameterFor (source)))
        {
            auto* element = root.createNewChildElement ("Control");
            element->setAttribute ("ID", source + 1);
            element->setAttribute ("Parameter", param->getShortName());
        }
    }
}

void StateDocument::addParameters (juce::XmlElement& root) const
{
    const auto& parameters = processor.getParameterList();

    // The value comes from getValueToSave() because a playing riff or tab borrows some settings;
    // the document gets the user's own.
    for (int index = 0; index < Param::count; ++index)
        if (const auto& param = parameters.getParam (index); param.isSavedInState())
            addParameterElement (root, param, parameters.getValueToSave (index));
}

//==============================================================================
void StateDocument::restoreState (const juce::XmlElement& root)
{
    const juce::ScopedLock scopedLock (lock);
    auto& parameters = processor.getParameterList();
    Remembered remembered;

    // Lets a load already under way finish before any setting changes.
    processor.getLoader().waitUntilLoaded();
    presets.getGlobal().setCurrentNameFromState (root.getStringAttribute ("Name"));
    restoreValues (root, remembered);
    restoreRiff (remembered);
    // Follows both the values and the riff, so that it covers whatever either of them has marked.
    parameters.clearModifiedState();

    // Set before the library is asked for, so that the path is in place when the loading starts.
    // Where the file no longer exists, the present path stays.
    if (fileFromStoredPath (remembered.tunePath).existsAsFile())
        parameters.tunePath.set (remembered.tunePath);

    processor.getLoader().loadForState (remembered.libraryName);
    processor.getController().postCommand (UiCommand::libraryChanged);
    restoreAuthors (root);
}

void StateDocument::restoreValues (const juce::XmlElement& root, Remembered& remembered)
{
    auto& parameters = processor.getParameterList();
    // Lasts to the end of the function, so the corrections after the loop count as part of the
    // restore as well.
    const ZVEParameterList::ScopedRestore restoring (parameters);

    // The players stop first, or they would hand the settings that they borrowed back over the restored ones.
    processor.getTabPlayer().setPlaying (false);
    setAndShow (Param::tabPlay, Param::off);
    setAndShow (Param::riffPlay, Param::off);

    processor.getFx().beginRestore();
    // Only a starting value: a document that says nothing about it gets the sync switched on, and
    // one that names it replaces this in the loop below.
    setAndShow (Param::echoBpmSync, Param::on);
    // Emptied first, or assignments that the document lacks would survive and mix with the
    // restored ones.
    parameters.getMidiMap().clear();
    processor.getControlModule().resetHandAndArticulation();

    // A missing or unknown name selects sound 0. Both metronome values must be set before the
    // loop, since older documents override them with "Parameter" children.
    remembered.metronomeSound = root.getStringAttribute ("riffMetronomeSound") == SlapFxNames[1] ? 1 : 0;
    remembered.metronomeVelocity = root.getIntAttribute ("riffMetronomeVel", defaultMetronomeVelocity);

    for (const auto* child : root.getChildIterator())
        restoreChild (*child, remembered);

    // Documents from before the tone control must not inherit the present setting.
    if (! remembered.named[Param::tone])
        setAndShow (Param::tone, parameters.getParam (Param::tone).getDefault());

    // Following the host brings its tempo with it, unless the document says otherwise.
    if (remembered.named[Param::riffFollowsHost] && ! remembered.named[Param::riffSync])
        setAndShow (Param::riffSync, parameters.getParameterValue (Param::riffFollowsHost));

    parameters.getMidiMap().markAsSaved();
    // Waits until all solo and mute switches are in, so that the result does not hang on their
    // order in the document.
    parameters.applyCabinetSoloMute();
    // The bend starts centred whatever the document says, which is why this follows the loop.
    setAndShow (Param::pitchBend, 0.0f);
    processor.getFx().endRestore();
}

void StateDocument::restoreChild (const juce::XmlElement& child, Remembered& remembered)
{
    const auto& tag = child.getTagName();
    const auto& value = child.getStringAttribute ("Value");

    // Unknown tags are passed over, among them "PresetDirectory", which createStateXml() writes
    // but nothing here reads. A "Riff-Path" that does not exist fails its test, matches none of
    // the later tags, and so leaves the present folder alone.
    if (tag == "Parameter")
        restoreParameter (child, remembered);
    else if (tag == "Control")
        restoreAssignment (child);
    else if (tag == "Layer")
        processor.getEngine().getVelocityLayers().set (indexOf (child), value.getIntValue());
    else if (tag == "Riff-Path" && fileFromStoredPath (value).exists())
        processor.getParameterList().riffFolder.set (value);
    else if (tag == "Tab-Path")
        restoreTab (value);
    else if (tag == "Riff")
        remembered.riff = &child;
    else if (tag == "DBName")
        remembered.libraryName = value;
    else if (tag == "Tune-Path")
        remembered.tunePath = value;
}

// Must run after the children have been read, as the metronome settings may come from the root's
// attributes or from old parameters among the children.
void StateDocument::restoreRiff (const Remembered& remembered)
{
    auto& phrasor = processor.getPhrasor();

    phrasor.getPlayer().setMetronomeSound (remembered.metronomeSound);
    phrasor.getPlayer().setMetronomeVelocity (remembered.metronomeVelocity);
    phrasor.loadRiffFromXml (remembered.riff);
    phrasor.applyRiffTiming();
}

void StateDocument::restoreTab (const juce::String& path)
{
    // The path is recorded only once the file has loaded, so a missing or unreadable tab leaves
    // the previous path in the list.
    if (processor.getTabPlayer().loadTabFile (path))
    {
        processor.getParameterList().tabFilePath.set (path);
        processor.getController().postCommand (UiCommand::tabLoaded);
    }
}

void StateDocument::restoreAssignment (const juce::XmlElement& element)
{
    auto& parameters = processor.getParameterList();
    const auto source = indexOf (element);
    const auto index = parameters.findParameterIndex (element.getStringAttribute ("Parameter"));

    // Drops an unknown parameter name, a parameter that cannot be automated, and a source out of
    // range, including the -1 that indexOf() returns for a missing ID.
    if (index && parameters.getParam (*index).isAutomatable() && juce::isPositiveAndBelow (source, MidiSource::count))
        parameters.getMidiMap().assign (source, *index);
}

void StateDocument::restoreParameter (const juce::XmlElement& element, Remembered& remembered)
{
    const auto& name = element.getStringAttribute ("Name");

    if (const auto index = QAParameterList::findParameterIndex (name))
    {
        const auto& param = processor.getParameterList().getParam (*index);

        // An unreadable value is not marked as named. An unreadable tone therefore counts as
        // absent, and restoreValues() gives it the default.
        if (const auto value = readParameterElement (element, param); value && param.isSavedInState())
        {
            setAndShow (*index, *value);
            remembered.named.set (static_cast<size_t> (*index));
        }

        // A known name ends here even when its value was rejected, so it never reaches the old
        // metronome names below.
        return;
    }

    // The metronome's settings were once parameters.
    const auto number = element.getIntAttribute ("Value");

    // A number outside the table of sounds is ignored, which keeps createStateXml() from later
    // indexing past its end.
    if (name == "R-Metronome Snd" && juce::isPositiveAndBelow (number, std::ssize (SlapFxNames)))
        remembered.metronomeSound = number;
    else if (name == "R-Metronome Vel")
        remembered.metronomeVelocity = number;
}

void StateDocument::restoreAuthors (const juce::XmlElement& root)
{
    using enum PresetKind;
    presets.getPresetManagerOfKind (riff)->setCurrentAuthor (root.getStringAttribute ("Author"));

    // The state has replaced what their presets set, so the effect and amp bars name none.
    for (const auto kind : { compressor, equaliser, echo, reverb, amp })
        presets.getPresetManagerOfKind (kind)->forgetCurrent();
}

void StateDocument::setAndShow (int index, float value)
{
    processor.setParameterValue (index, value, false);
}

//==============================================================================
void StateDocument::loadInBulk (PresetKind kind, const std::function<void()>& setValues)
{
    const juce::ScopedLock scopedLock (lock);

    // For the amp, equaliser and reverb, the work that a change sets off is held back while
    // setValues() runs and done once afterwards: ten new equaliser values lead to one init(), not
    // ten rebuilds. Other kinds need no such step.
    if (kind == PresetKind::amp)
    {
        const ZVEParameterList::ScopedRestore restoring (processor.getParameterList());
        setValues();
        processor.getParameterList().applyCabinetSoloMute();
    }
    else if (kind == PresetKind::equaliser)
    {
        auto& equaliser = processor.getFx().getEqualiser();
        equaliser.setRebuildOnChange (false);
        setValues();
        equaliser.init();
    }
    else if (kind == PresetKind::reverb)
    {
        auto& reverb = processor.getFx().getReverb();
        reverb.setReloadOnChange (false);
        setValues();
        reverb.reloadImpulseResponse();
    }
    else
    {
        setValues();
    }
}

juce::String StateDocument::getUserImpulseResponsePath()
{
    return processor.getFx().getReverb().getUserImpulseResponsePath();
}

void StateDocument::setUserImpulseResponsePath (const juce::String& path)
{
    processor.getFx().getReverb().loadUserImpulseResponse (path);
}

bool StateDocument::saveRiff (const juce::File& file, const juce::String& author, int genreIndex, int typeIndex)
{
    auto& phrasor = processor.getPhrasor();
    auto& riff = phrasor.getRiff();

    // A copy of the header fields alone, kept for putting them back if the write fails.
    const RiffHeader before = riff;
    // Both the new header and the old one go in through here, so that either replaces the other as
    // a whole under the riff's lock.
    const auto setHeader = [&riff] (const RiffHeader& header)
    {
        const juce::ScopedLock riffLock (riff.getLock());
        riff.path = header.path;
        riff.name = header.name;
        riff.author = header.author;
        riff.category = header.category;
        riff.type = header.type;
    };

    // For a file "Funk/Slap.xml" the path becomes the folder "Funk" and the name "Slap".
    auto saved = before;
    saved.path = file.getParentDirectory();
    saved.name = file.getFileNameWithoutExtension();
    saved.author = author;
    saved.category = genreIndex;
    saved.type = typeIndex;
    // Must come before the save: saveRiffFile() is given no destination, so the riff itself has to
    // carry it.
    setHeader (saved);

    // A riff that could not be written keeps the name and the place that it had.
    if (! phrasor.saveRiffFile())
    {
        setHeader (before);
        return false;
    }

    // The riff folder follows only a successful save.
    processor.getParameterList().riffFolder.set (file.getParentDirectory().getFullPathName());
    return true;
}

void StateDocument::ask (Question question)
{
    processor.showMessage (juce::MessageBoxIconType::InfoIcon, std::move (question));
}

} // namespace zevrin
