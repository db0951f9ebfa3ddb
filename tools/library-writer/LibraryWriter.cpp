/*
 * Writes recordings one after another into a container and describes them in an encoded XML
 * configuration. Callers add groups, recordings and entries, using the offset that addRecording
 * returns in their entries, and then call finish, which checks the entries, closes the stream and
 * puts both files in place. Errors do not interrupt the caller: they go through fail into a shared
 * status, which keeps the first one and stops further recordings from being written.
 */
#include "library-writer/LibraryWriter.h"

#include "engine/samples/LibraryFormat.h"

namespace zevrin
{
namespace
{

// Precedes the PCM data of each recording. The length counts frames, so 8 interleaved stereo
// samples are entered as 4. JUCE writes the 64-bit number with its low byte first.
void writeHeader (juce::OutputStream& out, LibraryWriter::Format format, std::int64_t numFrames)
{
    out.write (LibraryFormat::magic.data(), LibraryFormat::magic.size());
    out.writeByte (static_cast<char> (format.numChannels));
    out.writeByte (static_cast<char> (format.bytesPerSample));
    out.writeInt64 (numFrames);
    out.write (LibraryFormat::tag.data(), LibraryFormat::tag.size());
}

std::vector<std::uint8_t> toPcm (std::span<const float> samples, int bytesPerSample)
{
    // This is 32768 for two bytes and 8388608 for three.
    const auto fullScale = static_cast<double> (1 << (8 * bytesPerSample - 1));

    std::vector<std::uint8_t> bytes;
    bytes.reserve (samples.size() * static_cast<size_t> (bytesPerSample));

    for (const auto sample : samples)
    {
        // The positive limit is one step lower, as in two's complement: with two bytes 1.0 becomes
        // 32767, -1.0 becomes -32768 and 0.5 becomes 16384.
        const auto value = juce::roundToInt (std::clamp (sample * fullScale, -fullScale, fullScale - 1.0));

        // The low byte goes first, so 16384, or 0x4000, is stored as 00 40.
        for (int byte = 0; byte < bytesPerSample; ++byte)
            bytes.push_back (static_cast<std::uint8_t> (value >> (8 * byte)));
    }

    return bytes;
}

void setPlaybackAttributes (juce::XmlElement& sample, const LibraryWriter::Entry& entry)
{
    // Without a loop both positions are written as 0, and UseLoop tells that apart from a real
    // loop over the whole recording.
    const auto loop = entry.loop.value_or (LibraryWriter::Loop {});

    sample.setAttribute ("UseLoop", entry.loop.has_value() ? 1 : 0);
    sample.setAttribute ("LoopStartPos", juce::String (loop.start));
    sample.setAttribute ("LoopEndPos", juce::String (loop.end));
    sample.setAttribute ("CueStartPos", juce::String (entry.cueStart));
    sample.setAttribute ("UseCue", entry.cueStart > 0 ? 1 : 0);
    sample.setAttribute ("Offset", juce::String (entry.recording.offset));
}

} // namespace

LibraryWriter::LibraryWriter (const juce::File& folder, const juce::String& libraryName)
    : name (libraryName),
      container (folder.getChildFile (libraryName + "_1.dat")),
      status (folder.createDirectory())
{
    // Opens the temporary file, not the target. If the folder could not be created, that earlier
    // error stays in the status.
    stream = std::make_unique<juce::FileOutputStream> (container.getFile());

    if (stream->failedToOpen())
        fail ("Cannot write in " + folder.getFullPathName());
}

void LibraryWriter::addGroup (int groupId, const juce::String& groupName)
{
    for (const auto& [otherId, otherName] : groupNames)
        if ((otherId == groupId) != (otherName == groupName))
            fail ("Group " + juce::String (groupId) + " \"" + groupName + "\" clashes with an earlier group");

    groupNames[groupId] = groupName;
}

LibraryWriter::Recording LibraryWriter::addRecording (std::span<const float> samples, Format format)
{
    const auto isKnownFormat = (format.numChannels == 1 || format.numChannels == 2)
                               && (format.bytesPerSample == 2 || format.bytesPerSample == 3);

    if (! isKnownFormat || samples.empty() || std::ssize (samples) % format.numChannels != 0)
        fail ("A recording needs whole frames of one or two channels, with two or three bytes to a sample");

    // After any failure the result is a placeholder with offset 0, so callers must look at the
    // status before they trust an offset.
    if (status.failed())
        return {};

    // Taken before the header is written, so an entry's offset points at the header and not at the
    // first sample.
    const Recording recording { stream->getPosition() };
    const auto pcm = toPcm (samples, format.bytesPerSample);

    writeHeader (*stream, format, std::ssize (samples) / format.numChannels);

    if (! stream->write (pcm.data(), pcm.size()))
        fail ("Cannot write " + getContainerFile().getFullPathName());

    return recording;
}

juce::Result LibraryWriter::finish()
{
    // createConfiguration looks names up with at(), which would throw for an unknown group.
    for (const auto& entry : entries)
        if (! groupNames.contains (entry.groupId))
            fail ("Group " + juce::String (entry.groupId) + " has entries but was never added");

    // The stream buffers, so an error may show only after this flush. The result has to be read
    // before the stream is closed, and the file closed before it can replace the target on every
    // platform.
    stream->flush();
    const auto isContainerComplete = stream->getStatus().wasOk();
    stream.reset();

    // The order matters: an earlier error leaves both targets untouched, and the configuration is
    // written only once the container it describes is in place.
    if (status.wasOk()
        && ! (isContainerComplete && container.overwriteTargetFileWithTemporary()
              && getConfigurationFile().replaceWithText (encodeConfiguration (createConfiguration()))))
        fail ("Cannot write the library " + name + " in " + getContainerFile().getParentDirectory().getFullPathName());

    return status;
}

juce::File LibraryWriter::getConfigurationFile() const
{
    return getContainerFile().getSiblingFile (name + LibraryFormat::configurationSuffix);
}

juce::String LibraryWriter::encodeConfiguration (const juce::XmlElement& document)
{
    const auto text = document.toString (juce::XmlElement::TextFormat().singleLine());
    // This is JUCE's own base64 variant, which begins with the number of bytes and a point; a
    // standard decoder cannot read it.
    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()).toBase64Encoding();
}

juce::XmlElement LibraryWriter::createConfiguration() const
{
    const auto containerName = getContainerFile().getFileName();

    juce::XmlElement root ("DBConfigs");
    root.setAttribute ("DBName", name);
    root.createNewChildElement ("CompactConfigs")->setAttribute ("CompactFileName1", containerName);

    auto& groupList = *root.createNewChildElement ("GroupConfigs");
    auto& cycleList = *root.createNewChildElement ("CycleConfigs");
    auto& sampleList = *root.createNewChildElement ("SampleConfigs");

    for (const auto& [groupId, groupName] : groupNames)
    {
        auto& group = *groupList.createNewChildElement ("Group");
        group.setAttribute ("GroupID", groupId);
        group.setAttribute ("Name", groupName);
    }

    // The key sorts zones by group, root and layer, while each vector keeps the order of adding.
    // The pointers hold because entries does not change here.
    std::map<std::tuple<int, int, int>, std::vector<const Entry*>> takesByZone;

    for (const auto& entry : entries)
        takesByZone[{ entry.groupId, entry.rootNote, entry.layer }].push_back (&entry);

    // Sample numbers run on through the library, but takes restart at 1 in each zone. Zones of two
    // takes and one take give cycle groups 0, 0, 1, samples 0, 1, 2 and takes 1, 2, 1.
    for (int cycleGroupId = 0, sampleId = 0; const auto& [zone, takes] : takesByZone)
    {
        const auto setZoneAttributes = [cycleGroupId, &first = *takes.front()] (juce::XmlElement& element)
        {
            element.setAttribute ("CycleGroupID", cycleGroupId);
            element.setAttribute ("RootNote", first.rootNote);
            element.setAttribute ("VelLayer", first.layer);
        };

        auto& cycle = *cycleList.createNewChildElement ("Cycle");
        cycle.setAttribute ("OwnerGroupID", takes.front()->groupId);
        setZoneAttributes (cycle);

        for (int takeNumber = 1; const auto* take : takes)
        {
            auto& sample = *sampleList.createNewChildElement ("Sample");
            sample.setAttribute ("SampleID", sampleId++);
            sample.setAttribute ("GroupName", groupNames.at (take->groupId));
            setZoneAttributes (sample);
            sample.setAttribute ("Cycle", takeNumber++);
            sample.setAttribute ("CompactFileName", containerName);
            setPlaybackAttributes (sample, *take);
        }

        ++cycleGroupId;
    }

    return root;
}

void LibraryWriter::fail (const juce::String& reason)
{
    if (status.wasOk())
        status = juce::Result::fail (reason);
}

} // namespace zevrin
