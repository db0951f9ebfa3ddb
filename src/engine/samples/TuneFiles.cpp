/*
 * Stores the tune and gain of single samples as XML and reads them back. Writing leaves out
 * samples with a tune of 0 and a gain of 1, so reading has to reset the libraries before it
 * applies the entries. An entry finds its sample by names, root note, layer and cycle; its ID is
 * not compared but given to the sample.
 */
#include "engine/samples/TuneFiles.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "engine/samples/SampleDatabase.h"

namespace zevrin
{
namespace
{

void applyEntry (const juce::XmlElement& entry, SampleLibrary& library)
{
    // A library's companions follow its tuning.
    const auto& libraryName = entry.getStringAttribute ("DBName");

    // An entry for "Foo" also applies to a library called "FooCom2".
    if (library.getName() != libraryName && ! library.getName().contains (libraryName + "Com"))
        return;

    if (auto* sample =
            library.findSample (entry.getStringAttribute ("Articulation"), entry.getIntAttribute ("RootNote"),
                                entry.getIntAttribute ("VelLayer"), entry.getIntAttribute ("Cycle")))
    {
        sample->setSampleId (entry.getIntAttribute ("ID"));
        sample->setTune (entry.getIntAttribute ("Tune"));
        sample->setGain (static_cast<float> (entry.getDoubleAttribute ("Gain")));
    }
}

// The attribute names must match those that applyEntry() reads, or a written file would not load
// back.
void describe (const QASample& sample, juce::XmlElement& entry)
{
    entry.setAttribute ("ID", sample.getSampleId());
    entry.setAttribute ("DBName", sample.getLibraryName());
    entry.setAttribute ("Articulation", sample.getGroupName());
    entry.setAttribute ("RootNote", sample.getRootNote());
    entry.setAttribute ("VelLayer", sample.getVelocityLayer());
    entry.setAttribute ("Cycle", sample.getCycleIndex());
    entry.setAttribute ("Tune", sample.getTune());
    entry.setAttribute ("Gain", static_cast<double> (sample.getGain()));
}

} // namespace

bool readTuneFile (SampleDatabase& database, const juce::File& file)
{
    const auto root = parseXmlSafely (file);

    if (root == nullptr || ! root->hasTagName ("Infos"))
        return false;

    // Must come before the entries are applied, or it would undo them. The substring drops the
    // dot: "my.Foo" resets the library "Foo".
    database.resetTunings ({ file.getFileExtension().substring (1), getLocalAppInfo().getCommonInstrumentName() });

    // The list of handles lives as long as the loop, and keeps the libraries in memory while their
    // samples are changed.
    if (const auto* entries = root->getChildByName ("SampleInfo"))
        for (const auto& library : database.getLoadedLibraries())
            for (const auto* entry : entries->getChildIterator())
                applyEntry (*entry, *library);

    return true;
}

bool writeTuneFile (std::vector<QASample*> samples, const juce::File& file, const juce::String& authorName)
{
    juce::XmlElement root ("Infos");
    root.createNewChildElement ("AuthorInfo")->setAttribute ("Name", authorName);
    auto& entries = *root.createNewChildElement ("SampleInfo");

    // The vector is the method's own copy, so the caller's order is unaffected.
    std::ranges::stable_sort (samples, {}, &QASample::getSampleId);

    // The exact comparison works because resetTunings() stores precisely these values.
    for (const auto* sample : samples)
        if (sample->getTune() != 0 || sample->getGain() != 1.0f)
            describe (*sample, *entries.createNewChildElement ("Sample"));

    juce::XmlElement::TextFormat oneEntryToALine;
    oneEntryToALine.lineWrapLength = 999;

    // The text is complete before writing starts. It goes out as UTF-8 with its line ends
    // unchanged.
    return writeFileSafely (file, [text = root.toString (oneEntryToALine)] (juce::OutputStream& stream)
                            { return stream.writeText (text, false, false, nullptr); });
}

} // namespace zevrin
