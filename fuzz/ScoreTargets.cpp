/*
 * Feeds tabs, riffs and MIDI files to the instrument, and plays whatever it accepts. A tab is
 * written to disk, loaded by the tab player, converted and played with jumps between its beats.
 * Riffs and MIDI files both end up in the phrasor and then share useRiff(), which exports the riff
 * and plays it by itself and along with the host. The instrument survives from one input to the
 * next, so each run switches playback off again. The seeds come from the given folders and from
 * the documents and writers used here, and createScoreTarget() picks the target by name.
 */
#include "FuzzTarget.h"
#include "core/app/SafeFiles.h"
#include "tab/play/TabMidiConverter.h"
#include "tab/readers/Containers.h"

#include <bitset>

// Music from outside: tabs, riffs and MIDI files.
namespace zevrin
{

// The header's extern declaration gives this external linkage; a const at namespace scope would
// otherwise be visible in this file only.
const char* const seedRiff = R"(<Riff Author="A" Category="Rock" Measures="1" Time-Signature="4/4" Quantize="1/16"
    Tempo="97.5" Type="Riff" Rating="0" numStr="5" Inst="ZVR" Ver="2.1" PPQBase="480" loopMode="true" loopStart="0"
    loopEnd="960" Key="E" ccName-0="Bend" ccVisibility-0="1" ccAtTop="Bend" Path="" Name="Seed" Ext=".ruvex">
  <Chord ChordType="5" RootNote="D" Extension="null" Alteration="null" Begin="0" End="960" BassNote="D">
    <Note ID="50"/><Note ID="57"/>
  </Chord>
  <String ID="4">
    <Note Velocity="100" Off-Velocity="64" Begin="0" End="120" Articulation="Sus" Fret="0" Legato="No Legato"/>
    <Note Velocity="90" Off-Velocity="64" Begin="120" End="700" Articulation="PM" Fret="3" NoteID="43" Muted="False"/>
  </String>
  <String ID="2"><Note Velocity="110" Begin="640" End="1800" Articulation="NH" Fret="5"/></String>
  <Note FX="1" Velocity="80" Begin="30" End="90" Articulation="String Slap" Muted="False"/>
  <Note Leg="1" Velocity="70" Begin="100" End="200" LegType="BZ" Muted="False"/>
  <cc-1.Mod>
    <p tick="5" value="64.0" curveType="curve" curvePointTickProp="0.5" curvePointValueProp="0.3"/>
    <p tick="200" value="10.0"/>
  </cc-1.Mod>
  <cc-Bend><p tick="0" value="0.5" curveType="curve"/><p tick="90" value="0"/></cc-Bend>
</Riff>)";

namespace
{
// The older layout: the notes lie within a Measure, and a bend belongs to its note, with positions
// from 0 to 1. In seedRiff the strings lie directly below the root and the curves have ticks of
// their own.
constexpr auto oldSeedRiff = R"(<Riff Measures="2" Time-Signature="4/4" Quantize="1/16" Tempo="120" Ver="1.0"><Measure>
  <String ID="4">
    <Note Velocity="100" Begin="1" End="4" Fret="3" Legato="Slide" Duration-Percentage="90" Bend-Type="Bend">
      <Point Position="0" Value="0"/><Point Position="0.5" Value="4"/><Point Position="1" Value="2"/>
    </Note>
    <Note Velocity="90" Begin="5" End="12" Fret="5" Legato="Slide Out" ExpPos="40" Vibrato-Percentage="50"/>
  </String>
  <Note Sus="1" Begin="0" End="400"/>
</Measure></Riff>)";

/** The tab's extension is the target's name. */
class TabTarget final : public FuzzTarget
{
public:
    explicit TabTarget (const juce::String& name) : FuzzTarget (everySample(), Sound::dry), extension (name) {}

    void run (const Bytes& input) override
    {
        // Bare XML is wrapped here, so a mutated score still arrives in a well-formed container.
        // Other input is written as it is, which tests the container's reader.
        const auto file = write (userFolders.root.getChildFile ("Song." + extension), wrap (input));

        if (! player.loadTabFile (file.getFullPathName()))
            return;

        // Of many tracks, the first playable one and the last are enough.
        playTrack (Param::on);

        // A song with a single track has that one selected already and is not played twice. The
        // second track runs with tabSync off, so that one song covers both settings.
        if (const auto last = static_cast<int> (player.getView().song->tracks.size()) - 1;
            last != player.getSelectedTrack())
        {
            rig.set (Param::tabTrack, static_cast<float> (last));
            playTrack (Param::off);
        }
    }

    std::vector<Bytes> makeSeeds (const juce::Array<juce::File>& folders) override
    {
        auto seeds = readAll (folders, "*." + extension);

        if (extension == "gpx" || extension == "gp")
        {
            // Goes through a copy, because addInnerLayers() appends to seeds and may move its
            // elements while the loop is reading them.
            for (const auto& file : std::vector (seeds))
                addInnerLayers (file, seeds);

            addScoreSeeds (seeds);
        }
        else
        {
            addBinarySeeds (seeds);
        }

        return seeds;
    }

private:
    // Only gpx and gp have a container around XML. For gp3, gp4 and gp5 even input that begins
    // with '<' goes through unchanged.
    Bytes wrap (const Bytes& input) const
    {
        if (isXml (input) && extension == "gpx")
            return TabFiles::container (input);

        return isXml (input) && extension == "gp" ? TabFiles::zip (input) : input;
    }

    void playTrack (float followsHostTempo)
    {
        constexpr int maxJumps = 24, samplesPerJump = 32, samplesPlayedOn = 4096;
        const auto view = player.getView();
        std::vector<TabPosition> beats;

        // The result is dropped: the conversion is run on the whole track for its own sake, apart
        // from what the player does.
        convertTabToMidi (*view.song, *view.track, processor.getParameterList());

        // Each bar is asked for beats until it has no more, so bars may differ in length, and one
        // without beats adds nothing.
        for (int bar = 0; bar < view.track->getNumBars(); ++bar)
            for (int beat = 0; view.track->findBeat ({ bar, beat }) != nullptr; ++beat)
                beats.push_back ({ bar, beat });

        rig.set (Param::tabSync, followsHostTempo);
        rig.set (Param::tabPlay, Param::on);
        render (samplesPlayedOn);

        // The step is at least 1 and keeps the jumps to maxJumps. With 23 beats each is visited;
        // 100 beats give a step of 5 and 20 jumps. Without beats there are none.
        for (size_t index = 0; index < beats.size(); index += beats.size() / maxJumps + 1)
        {
            player.jumpTo (beats[index].bar, beats[index].beat);
            render (samplesPerJump);
        }

        player.locateBarPosition (1.5);
        render (samplesPlayedOn);
        rig.set (Param::tabPlay, Param::off);
    }

    // Takes the file by value, since the gpx branch replaces it by its decompressed form. Each
    // layer found becomes a seed of its own, so mutations can start from the inside of a file.
    void addInnerLayers (Bytes file, std::vector<Bytes>& seeds) const
    {
        constexpr size_t magicSize = 4;
        // The stream refers to the bytes without copying them, so file must not change while the
        // archive is being read.
        juce::MemoryInputStream stream (file.data(), file.size(), false);
        juce::String score;

        if (extension == "gp")
        {
            juce::ZipFile archive (stream);

            if (const auto index = archive.getIndexOfFileName ("Content/score.gpif"); index >= 0)
                score = juce::rawToUniquePtr (archive.createStreamForEntry (index))->readEntireStreamAsString();
        }
        else if (toText (file).startsWith ("BCFZ"))
        {
            // The decompressed container is kept as a seed and then takes the place of file. It
            // has a magic of its own, which is why the next line skips four bytes again.
            file = seeds.emplace_back (decompressBcfz (TabBytes (file).subspan (magicSize)));
            score = toText (extractScore (TabBytes (file).subspan (magicSize)));
        }

        if (const auto xml = parseXmlSafely (score))
            seeds.push_back (toBytes (*xml));
    }

    // One bar of two beats, the second with two notes, one of them palm muted. It is added bare
    // and wrapped, to give both forms that wrap() lets through.
    void addScoreSeeds (std::vector<Bytes>& seeds) const
    {
        TabFiles::Score score;
        score.bar ({ { .notes { { 0, 3 } } }, { .notes { { 1, 5, score.property ("PalmMuted") }, { 2, 7 } } } });

        const auto xml = TabFiles::bytesOf (score.toXml());
        seeds.insert (seeds.end(), { xml, wrap (xml) });

        if (extension == "gpx")
        {
            // Runs of one literal each.
            std::string bits;

            // Every byte takes eleven bits: the prefix and then its eight bits, highest first. The
            // letter A, 65, becomes 01001000001.
            for (const auto byte : wrap (xml))
                bits += "010" + std::bitset<8> (byte).to_string();

            seeds.push_back (TabFiles::compressed (static_cast<int> (wrap (xml).size()), bits));
        }
    }

    void addBinarySeeds (std::vector<Bytes>& seeds) const
    {
        for (const auto version : { 300, 406, 500, 510 })
        {
            TabFiles::Binary file { .version = version };
            file.bar ({ file.note (4, 3), file.tie (4), file.note (2, 5, 1) }).bar ({ file.note (1, 0, -2) });

            // The version's hundreds are matched with the digit of the extension: 406 goes to gp4,
            // while gp5 gets both 500 and 510.
            if (extension.getTrailingIntValue() == version / 100)
                seeds.push_back (file.write());
        }
    }

    const juce::String extension;
    QATabPlayer& player = processor.getTabPlayer();
};

/** What is done with a riff, wherever it came from. */
class SequencerTarget : public FuzzTarget
{
protected:
    SequencerTarget() : FuzzTarget (everySample(), Sound::dry) {}

    // Plays the riff by the instrument's own play switch first, then by the host's transport from
    // its beginning. The settings are put back afterwards because the next input meets the same
    // instrument. Pending messages are delivered last, so that what they set off still counts
    // towards this input.
    void useRiff()
    {
        phrasor.applyRiffTiming();
        // Run for its own sake, as is the export below; neither result is needed here.
        phrasor.createStateXml();
        exportMidi();
        playRiff();

        rig.set (Param::riffFollowsHost, Param::on);
        rig.transport.setIsPlaying (true);
        rig.locate (0.0);
        render (4096);

        rig.transport.setIsPlaying (false);
        rig.set (Param::riffFollowsHost, Param::off);
        rig.set (Param::riffSync, Param::off);
        deliverMessages();
    }

    Bytes exportMidi()
    {
        const auto file = fileFromStoredPath (phrasor.exportToFile (QAFileExporter::Mode::midi));
        const auto bytes = read (file);
        // Deleted once it has been read, or the exports would pile up over a long run.
        file.deleteFile();
        return bytes;
    }

    ZVEPhrasor& phrasor = processor.getPhrasor();
};

class RiffTarget final : public SequencerTarget
{
public:
    void run (const Bytes& input) override
    {
        if (const auto xml = parseXmlSafely (toText (input)))
        {
            // The extension is taken from the document itself, so a mutation of Ext can change
            // which format the riff is read as. Without the attribute it counts as the
            // instrument's own.
            phrasor.loadRiffFromXml (xml.get(), xml->getStringAttribute ("Ext", RiffFileExtension));
            useRiff();
        }
    }

    std::vector<Bytes> makeSeeds (const juce::Array<juce::File>& folders) override
    {
        auto seeds = readAll (folders, "*.ruvex");

        // Four seeds: each text as it stands and altered. In seedRiff only the extension changes,
        // in oldSeedRiff only the version, from 1.0 to 2.0.
        for (const juce::String text : { seedRiff, oldSeedRiff })
            for (const auto& variant : { text, text.replace (".ruvex", ".tolq").replace ("\"1.0", "\"2.0") })
                seeds.push_back (TabFiles::bytesOf (variant));

        return seeds;
    }
};

class MidiTarget final : public SequencerTarget
{
public:
    void run (const Bytes& input) override
    {
        const auto file = write (userFolders.root.getChildFile ("Line.mid"), input);

        // A file that yields no riff ends the run here, with the former riff still in place.
        if (const auto riff = phrasor.createRiffFromMidi (file.getFullPathName()))
        {
            phrasor.getEditController().loadRiff (*riff);
            useRiff();
            // The riff came in through the edit controller, and without this the undo history
            // could grow from input to input.
            phrasor.getEditController().clearUndoHistory();
        }
    }

    // The riff has to be loaded before exportMidi(), which writes whatever the phrasor holds. Tabs
    // below the folders add their own MIDI exports; those that do not load are passed over.
    std::vector<Bytes> makeSeeds (const juce::Array<juce::File>& folders) override
    {
        auto& player = processor.getTabPlayer();
        phrasor.loadRiffFromXml (juce::parseXML (seedRiff).get());
        std::vector<Bytes> seeds { exportMidi() };

        for (const auto& folder : folders)
            for (const auto& tab : folder.findChildFiles (juce::File::findFiles, true, "*.gp;*.gp5"))
                if (player.loadTabFile (tab.getFullPathName()))
                    seeds.push_back (read (fileFromStoredPath (player.exportToFile (QAFileExporter::Mode::midi))));

        return seeds;
    }
};
} // namespace

// The TabTarget takes its name as the file extension, so the names in this list must be real
// extensions. Null for any other name lets the caller go on to the next factory.
std::unique_ptr<FuzzTarget> createScoreTarget (const juce::String& name)
{
    if (juce::StringArray { "gp3", "gp4", "gp5", "gpx", "gp" }.contains (name))
        return std::make_unique<TabTarget> (name);

    if (name == "riff")
        return std::make_unique<RiffTarget>();

    return name == "midi" ? std::make_unique<MidiTarget>() : nullptr;
}

} // namespace zevrin
