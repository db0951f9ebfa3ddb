/*
 * Runs the real instrument on behalf of the fuzz targets: sets it up with small generated sample
 * libraries, plays keys or the loaded riff through it, and aborts as soon as a sample is not
 * finite. The members are built in the order of their declaration, so folders, samples and
 * settings are in place before the rig creates the processor. Both ways of playing end in
 * render(), where the output is checked. The rest turns files, XML and text into bytes and back,
 * for the seeds and for formats that are loaded from disk.
 */
#include "FuzzTarget.h"

#include "XmlMutator.h"
#include "engine/Articulation.h"

#include <fstream>

namespace zevrin
{

namespace
{
/** So that a few blocks cover many beats. */
constexpr double hostTempo = 900.0;

// Runs within the constructor's initialiser list. It needs userFolders, which is declared first,
// and has to finish before the rig is built.
juce::File install (const TestLibraries& libraries, const ScopedUserFolders& folders)
{
    const auto folder = libraries.install (folders);

    // A short head in memory leaves the rest of even a small recording to the disk thread.
    folders.setSettings ("info", { { "BufSize", "1024" } });
    return folder;
}
} // namespace

FuzzTarget::FuzzTarget (const TestLibraries& libraries, Sound sound)
    : sampleFolder (install (libraries, userFolders)),
      rig ({ .isDry = sound == Sound::dry })
{
    rig.transport.setBpm (hostTempo);
}

TestLibraries FuzzTarget::everySample()
{
    return { .sustainSeconds = 0.02, .otherSeconds = 0.01 };
}

// Only the listed groups, at two roots. The roots 40 and 43 are the very keys that playKeys()
// presses.
TestLibraries FuzzTarget::fewSamples()
{
    return { .groups { Articulation::bendNoise, Articulation::sustain.lowestString,
                       Articulation::release.lowestString },
             .roots { 40, 43 },
             .sustainSeconds = 0.1,
             .otherSeconds = 0.01,
             .numTakes = 2 };
}

// Aborts rather than throws: libFuzzer catches the signal and keeps the input that led to it, and
// no handler in between can swallow the failure.
void FuzzTarget::require (bool condition, const char* whatIsRequired)
{
    if (! condition)
    {
        std::cerr << "ERROR: the target requires " << whatIsRequired << "\n";
        std::abort();
    }
}

void FuzzTarget::render (int numSamples)
{
    const auto take = rig.renderSamples (numSamples);

    for (const auto channel : { take.left(), take.right() })
        require (std::ranges::all_of (channel, [] (float sample) { return std::isfinite (sample); }), "finite output");
}

// One hard and one soft key. Each is released after three quarters of its block, so 1,000 samples
// hold the key for 750 and leave 250 for what follows the release.
void FuzzTarget::playKeys (int samplesPerKey)
{
    for (const auto& [key, velocity] : { std::pair { 40, 100 }, { 43, 30 } })
    {
        rig.keyDown (key, velocity);
        rig.keyUp (key, samplesPerKey * 3 / 4);
        render (samplesPerKey);
    }
}

// Waits for the generated riff first, since playing would otherwise race with its generation. With
// a length of 1,920 ticks the three starts are 0, 640 and 1,280. The last short block lets the
// instrument run with playing switched off before the next input.
void FuzzTarget::playRiff()
{
    constexpr int numStarts = 3, samplesPerStart = 1024;
    auto& phrasor = processor.getPhrasor();

    phrasor.waitUntilGenerated();
    rig.set (Param::riffPlay, Param::on);

    for (int start = 0; start < numStarts; ++start)
    {
        phrasor.getPlayer().setPosition (phrasor.getLength() / numStarts * start);
        render (samplesPerStart);
    }

    rig.set (Param::riffPlay, Param::off);
    render (64);
}

void FuzzTarget::deliverMessages()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
}

//==============================================================================
juce::String FuzzTarget::toText (const Bytes& bytes)
{
    // JUCE looks at the byte order mark and the validity of the UTF-8, so UTF-16 input becomes
    // text as well.
    return juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size()));
}

FuzzTarget::Bytes FuzzTarget::toBytes (const juce::MemoryBlock& block)
{
    return { block.begin(), block.end() };
}

FuzzTarget::Bytes FuzzTarget::toBytes (const juce::XmlElement& xml)
{
    const auto text = toCompactText (xml);
    return { text.begin(), text.end() };
}

// A file that cannot be read gives empty bytes, not an error.
FuzzTarget::Bytes FuzzTarget::read (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return toBytes (block);
}

std::vector<FuzzTarget::Bytes> FuzzTarget::readAll (const juce::Array<juce::File>& folders,
                                                    const juce::String& wildcard)
{
    std::vector<Bytes> contents;

    for (const auto& folder : folders)
        for (const auto& file : folder.findChildFiles (juce::File::findFiles, true, wildcard))
            contents.push_back (read (file));

    return contents;
}

// The folder is made first, because a stream creates a file but no folder. The stream is a
// temporary that closes at the end of its statement, so the bytes can be read back as soon as this
// returns. An existing file is replaced.
juce::File FuzzTarget::write (const juce::File& file, const Bytes& bytes)
{
    file.getParentDirectory().createDirectory();
    std::ofstream (file.getFullPathName().toStdString(), std::ios::binary)
        .write (reinterpret_cast<const char*> (bytes.data()), std::ssize (bytes));
    return file;
}

} // namespace zevrin
