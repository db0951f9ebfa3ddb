#pragma once

#include "instrument/ProcessorRig.h"
#include "support/TabFiles.h"

namespace zevrin
{

/** One kind of input from outside, and a real instrument that loads and then plays it.

    The instrument lives on from one input to the next, as it does in a host. Where a format wraps XML in an archive or
    an encoding, a target takes the bare XML too and wraps it itself, so that mutations reach both layers.
*/
class FuzzTarget
{
public:
    using Bytes = TabFiles::Bytes;

    virtual ~FuzzTarget() = default;

    virtual void run (const Bytes& input) = 0;

    /** Good inputs: from our own writers, and from whatever files of this kind lie below the folders. */
    virtual std::vector<Bytes> makeSeeds (const juce::Array<juce::File>& folders) = 0;

protected:
    /** Whether the amp and the effects are on to begin with. */
    enum class Sound
    {
        dry,
        full
    };

    FuzzTarget (const TestLibraries&, Sound);

    /** A short recording for every note and technique, and a library that is quick to load again and again. */
    static TestLibraries everySample();
    static TestLibraries fewSamples();

    /** A failure counts as a crash. */
    static void require (bool condition, const char* whatIsRequired);

    /** Each of these requires finite output. */
    void render (int numSamples);
    void playKeys (int samplesPerKey);
    void playRiff();
    void deliverMessages();

    static bool isXml (const Bytes& input) { return ! input.empty() && input.front() == '<'; }
    static juce::String toText (const Bytes&);
    static Bytes toBytes (const juce::MemoryBlock&);
    static Bytes toBytes (const juce::XmlElement&);
    static Bytes read (const juce::File&);
    static std::vector<Bytes> readAll (const juce::Array<juce::File>& folders, const juce::String& wildcard);

    /** Without waiting for the disk, as JUCE's own file streams would. */
    static juce::File write (const juce::File&, const Bytes&);

    const ScopedUserFolders userFolders;
    const juce::File sampleFolder;
    ProcessorRig rig;
    Zvr2AudioProcessor& processor = rig.processor;
};

/** Each is null for a name that is not one of its own. */
std::unique_ptr<FuzzTarget> createScoreTarget (const juce::String& name);
std::unique_ptr<FuzzTarget> createSettingsTarget (const juce::String& name);

/** A riff with one element of every kind. */
extern const char* const seedRiff;

} // namespace zevrin
