/*
 * Feeds one input at a time to the code that reads settings: the host's state, presets, tuning
 * files and the two files of a sample library. A target's run() puts the input where its reader
 * looks for it, loads it, and plays notes only if the input was accepted. makeSeeds() returns
 * valid inputs to start from, made by the program's own writers and, for states and presets, also
 * collected from the given folders. createSettingsTarget() picks the target by name.
 */
#include "FuzzTarget.h"
#include "engine/Articulation.h"
#include "engine/samples/TuneFiles.h"
#include "library-writer/LibraryWriter.h"
#include "presets/PresetFiles.h"

// What shapes the sound: the host's state, presets, tunings and sample libraries.
namespace zevrin
{
namespace
{
using TabFiles::operator+;

class StateTarget final : public FuzzTarget
{
public:
    StateTarget() : FuzzTarget (fewSamples(), Sound::full) {}

    void run (const Bytes& input) override
    {
        // Bare XML gets the host's header here, so that it reaches the document reader. Other
        // bytes go in unchanged, which leaves the header itself open to mutation.
        const auto block = isXml (input) ? wrap (input) : input;

        if (StateDocument::readHostBlock ({ reinterpret_cast<const char*> (block.data()), block.size() }) == nullptr)
            return;

        processor.setStateInformation (block.data(), static_cast<int> (block.size()));
        // Controller 1 is the modulation wheel. It is moved after the state has been loaded, so
        // that it acts on the loaded settings.
        rig.send (juce::MidiMessage::controllerEvent (1, 1, 100));
        playKeys (256);
        playRiff();
        // Whatever the input has set, the processor must still be able to write a state that can
        // be read back.
        require (rig.saveState() != nullptr, "a saved state that can be read");
        deliverMessages();
    }

    std::vector<Bytes> makeSeeds (const juce::Array<juce::File>& folders) override
    {
        auto seeds = readAll (folders, "*.zvrstate");

        // The riff and the tab path are set before the state is saved, so that the seeds contain
        // them for mutations to work on.
        processor.getPhrasor().loadRiffFromXml (juce::parseXML (seedRiff).get());
        processor.getParameterList().tabFilePath.set ("~/Song.gp5");

        const auto state = rig.saveState();
        // The same state goes in twice, once as bare XML and once as a host block, because run()
        // takes both.
        seeds.insert (seeds.end(), { toBytes (*state), wrap (toBytes (*state)) });

        // Without the parameters, most mutations fall on the rest.
        state->deleteAllChildElementsWithTagName ("Parameter");
        seeds.push_back (toBytes (*state));
        return seeds;
    }

private:
    // The length counts the XML alone, not the tag or itself. It is worked out for each input, so
    // it still fits after a mutation has made the XML longer or shorter.
    static Bytes wrap (const Bytes& xml)
    {
        return TabFiles::bytesOf ("VC2!") + TabFiles::int32 (static_cast<int> (xml.size())) + xml;
    }

    // Saved while the target is constructed, so the tab is on disk before the first run(). The
    // seed state names a tab with the same file name.
    const juce::String tabPath = TabFiles::save (TabFiles::makeFunkLine().write(), "Song.gp5");
};

/** Offers the file as every kind of preset. */
class PresetTarget final : public FuzzTarget
{
public:
    PresetTarget() : FuzzTarget (fewSamples(), Sound::full) {}

    void run (const Bytes& input) override
    {
        using enum PresetKind;
        auto& globals = processor.getPresets().getGlobal();
        // The file goes into the global presets' own folder, so that the rescan below meets it
        // too.
        const auto file = write (globals.getRootFolder().getChildFile ("Preset.zvrstate"), input);
        auto isLoaded = loadFxPreset (processor.getState(), file, rack);

        globals.rescan();

        // The |= has no short circuit, so each kind tries the file even after another has accepted
        // it. Rack presets are missing from the list because loadFxPreset() has already tried that
        // kind.
        for (const auto kind : { global, compressor, equaliser, echo, reverb, amp })
            isLoaded |= processor.getPresets().getPresetManagerOfKind (kind)->loadPreset (file);

        if (isLoaded)
        {
            // Without this wait, what the notes play would depend on how far the loader had got.
            processor.getLoader().waitUntilLoaded();
            playKeys (512);
        }

        deliverMessages();
    }

    std::vector<Bytes> makeSeeds (const juce::Array<juce::File>& folders) override
    {
        auto seeds = readAll (folders, "*.fx*state;*.bamp;Default.zvrstate");
        const auto file = userFolders.root.getChildFile ("Rack");

        // The rack seed is the processor's current state, saved by the program's own writer and
        // read back as bytes.
        saveFxPreset (processor.getState(), file, PresetKind::rack, "Author", "Rock");
        seeds.push_back (read (file));
        return seeds;
    }
};

class TuningTarget final : public FuzzTarget
{
public:
    TuningTarget() : FuzzTarget (fewSamples(), Sound::full) {}

    void run (const Bytes& input) override
    {
        // The input is written afresh on every run, so what writeTuneFile() left at the same path
        // is not read again.
        if (readTuneFile (database, write (file, input)))
        {
            playKeys (512);
            // Saving after an accepted input also tries the writer with the values that the input
            // brought in.
            writeTuneFile (samples, file, "Author");
        }
    }

    std::vector<Bytes> makeSeeds (const juce::Array<juce::File>&) override
    {
        // Every sample gets a tune and a gain before the file is written, so that the seed has
        // numbers to mutate.
        for (auto* sample : samples)
        {
            sample->setTune (-12);
            sample->setGain (0.8f);
        }

        writeTuneFile (samples, file, "Author");
        return { read (file) };
    }

private:
    // The order of these members matters: file is initialised from library, and samples from both
    // database and library.
    SampleDatabase& database = SampleDatabase::getInstance();
    const juce::String library = getLocalAppInfo().getDefaultLibraryName();
    const juce::File file = getLocalAppInfo().getTuneFolder().getChildFile ("Tune_Input." + library);
    const std::vector<QASample*> samples =
        database.getSamplesOfInstruments ({ library, getLocalAppInfo().getCommonInstrumentName() });
};

/** Replaces one of a library's two files, and leaves the other as it was written. */
class LibraryTarget final : public FuzzTarget
{
public:
    enum class Part
    {
        configuration,
        container
    };

    explicit LibraryTarget (Part partToReplace) : FuzzTarget (fewSamples(), Sound::dry), part (partToReplace)
    {
        // Writes a complete library and sets file to the part that run() will overwrite.
        writeLibrary ({});
    }

    void run (const Bytes& input) override
    {
        // The configuration is stored as encoded text, so bare XML is encoded first. Anything
        // else, and every container input, is written as it is.
        write (file, part == Part::configuration && isXml (input) ? encode (input) : input);

        auto& loader = processor.getLoader();
        // The file has changed under the same name, so a reload is requested explicitly. Success
        // can be asked for only once the loader has finished.
        loader.reload();
        loader.waitUntilLoaded();

        if (loader.hasSucceeded())
            playKeys (2048);

        deliverMessages();
    }

    std::vector<Bytes> makeSeeds (const juce::Array<juce::File>&) override
    {
        std::vector<Bytes> seeds;

        // Each round writes the whole library again but keeps only the part under test. The { 2, 3
        // } library of the last round stays on disk.
        for (const auto format : { LibraryWriter::Format { 1, 2 }, { 1, 3 }, { 2, 2 }, { 2, 3 } })
        {
            writeLibrary (format);
            seeds.push_back (read (file));
        }

        // The decoded configuration is one more seed. As plain XML it can be mutated by element
        // and attribute, and run() encodes it again.
        if (juce::MemoryBlock xml; part == Part::configuration && xml.fromBase64Encoding (file.loadFileAsString()))
            seeds.push_back (toBytes (xml));

        return seeds;
    }

private:
    static Bytes encode (const Bytes& xml)
    {
        // This is JUCE's own variant of Base64, with the size in front, so a standard encoder's
        // text would not do.
        return TabFiles::bytesOf (juce::MemoryBlock (xml.data(), xml.size()).toBase64Encoding());
    }

    /** Every entry plays the first recording, so that a container of any length fits the configuration. */
    void writeLibrary (LibraryWriter::Format format)
    {
        constexpr auto group = Articulation::sustain.lowestString;
        // A constant signal of 3000 samples per channel, so two channels make 6000 values. The
        // loop from 100 to 1200 and the cue at 200 below both lie within it.
        const std::vector signal (static_cast<size_t> (3000 * format.numChannels), 0.25f);

        LibraryWriter writer (sampleFolder, getLocalAppInfo().getDefaultLibraryName());
        writer.addGroup (group, "Sustain");
        writer.addRecording (signal, format);
        // The four entries differ on purpose: a loop with given ends, a loop with default values,
        // no loop, and a second layer with a later start.
        writer.addEntry ({ .groupId = group, .rootNote = 40, .loop = LibraryWriter::Loop { 100, 1200 } });
        writer.addEntry ({ .groupId = group, .rootNote = 40, .loop = LibraryWriter::Loop {} });
        writer.addEntry ({ .groupId = group, .rootNote = 43 });
        writer.addEntry ({ .groupId = group, .rootNote = 43, .layer = 1, .cueStart = 200 });

        require (writer.finish().wasOk(), "a library to start from");

        file = part == Part::container ? writer.getContainerFile() : writer.getConfigurationFile();
    }

    const Part part;
    juce::File file;
};
} // namespace

// Names must match exactly, and an unknown one gives nullptr. The two library names share a class
// and differ only in the file they replace.
std::unique_ptr<FuzzTarget> createSettingsTarget (const juce::String& name)
{
    if (name == "state")
        return std::make_unique<StateTarget>();

    if (name == "preset")
        return std::make_unique<PresetTarget>();

    if (name == "tuning")
        return std::make_unique<TuningTarget>();

    if (name == "configuration")
        return std::make_unique<LibraryTarget> (LibraryTarget::Part::configuration);

    return name == "container" ? std::make_unique<LibraryTarget> (LibraryTarget::Part::container) : nullptr;
}

} // namespace zevrin
