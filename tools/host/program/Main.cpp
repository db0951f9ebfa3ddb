/*
 * Turns the command line into one offline rendering. Arguments checks the words and throws on the
 * first mistake; run then reads the song, loads the plug-in, restores a state if asked, plays, and
 * writes the audio and the optional MIDI and state files. Failures travel as exceptions up to
 * main, which prints the message to the error stream and returns a failure code.
 */
#include "demo-line/DemoLine.h"
#include "host/player/HostError.h"
#include "host/player/HostFiles.h"
#include "host/player/OfflineHost.h"
#include "platform/Console.h"

#include <iostream>
#include <map>

namespace zevrin
{
namespace
{
// The defaults in brackets repeat those of HostSettings and of the tail in run, so they must be
// changed together.
constexpr auto usage = R"(Plays a MIDI file, or without one the demo line, through a plug-in and writes a WAV file.

    zevrin-host [OPTION VALUE]... MODULE [SONG.mid] OUT.wav

    MODULE            a VST3 bundle or a VST 2.4 library
    --rate HERTZ      sample rate (44100)
    --block FRAMES    block size (512)
    --tail SECONDS    how long to go on after the last event (2)
    --state FILE      a saved state or a preset to load first
    --state-out FILE  where to save the state afterwards
    --midi-out FILE   where to write the MIDI that the plug-in sends
)";

/** The command line, sorted into options and files. */
class Arguments
{
public:
    explicit Arguments (const juce::StringArray& words)
    {
        const juce::StringArray known { "--rate", "--block", "--tail", "--state", "--state-out", "--midi-out" };

        for (auto i = 0; i < words.size(); ++i)
        {
            // An option takes the next word as its value whatever that looks like, and the extra
            // increment keeps the loop from sorting it again. If an option is repeated, its last
            // value counts.
            if (const auto& word = words[i]; ! word.startsWith ("--"))
                files.push_back (toFile (word));
            else if (! known.contains (word))
                throw HostError ("there is no option " + word);
            else if (++i < words.size())
                options[word] = words[i];
            else
                throw HostError (word + " needs a value");
        }

        // With two files the demo line is played. The count comes before the check on the
        // extension because getModule and getOutput need a list that is not empty.
        if (files.size() != 2 && files.size() != 3)
            throw HostError ("expected MODULE [SONG.mid] OUT.wav; see --help");

        // Guards the song of someone who forgets the last argument.
        if (! getOutput().hasFileExtension ("wav"))
            throw HostError ("the last argument must be the .wav file to write");
    }

    juce::File getModule() const { return files.front(); }
    juce::File getOutput() const { return files.back(); }
    std::optional<juce::File> getSong() const { return files.size() == 3 ? std::optional (files[1]) : std::nullopt; }

    std::optional<juce::File> getFile (const juce::String& option) const
    {
        return options.contains (option) ? std::optional (toFile (options.at (option))) : std::nullopt;
    }

    // The bounds are inclusive, and the fallback is returned unchecked. Only digits and points may
    // occur, because getDoubleValue would read "12abc" as 12 and a plain word as 0; this also
    // rules out signs and exponents. The empty text needs its own test, as containsOnly accepts
    // it.
    double getNumber (const juce::String& option, double fallback, int lowest, int highest) const
    {
        if (! options.contains (option))
            return fallback;

        const auto& text = options.at (option);
        const auto value = text.getDoubleValue();
        if (text.isEmpty() || ! text.containsOnly ("0123456789.") || value < lowest || value > highest)
            throw HostError (option + " needs a number from " + juce::String (lowest) + " to "
                             + juce::String (highest));
        return value;
    }

private:
    static juce::File toFile (const juce::String& path)
    {
        // A relative path starts at the working directory; getChildFile returns an absolute one as
        // it is.
        return juce::File::getCurrentWorkingDirectory().getChildFile (path);
    }

    std::vector<juce::File> files;
    std::map<juce::String, juce::String> options;
};

/** Keeps JUCE's running commentary on loading out of the program's output. */
struct ScopedSilence : juce::Logger
{
    // JUCE keeps a bare pointer to the current logger, so the destructor must withdraw it before
    // this object is gone.
    ScopedSilence() { setCurrentLogger (this); }
    ~ScopedSilence() override { setCurrentLogger (nullptr); }

    void logMessage (const juce::String&) override {}
};

void run (const Arguments& arguments)
{
    HostSettings settings;
    settings.sampleRate = arguments.getNumber ("--rate", settings.sampleRate, 8000, 384000);
    // The cast drops any fraction, so 512.9 gives blocks of 512.
    settings.blockSize = (int) arguments.getNumber ("--block", settings.blockSize, 1, 65536);

    const auto tailSeconds = arguments.getNumber ("--tail", 2.0, 0, 3600);
    const Song song (arguments.getSong() ? readMidiFile (*arguments.getSong()) : createDemoLine());

    // Locals are destroyed in reverse, so the plug-in goes first, while JUCE is still running and
    // the log still silent. Keep these three in this order.
    const ScopedSilence silence;
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    OfflineHost host (arguments.getModule(), settings);

    if (const auto file = arguments.getFile ("--state"))
        host.setState (readStateFile (*file));

    const auto rendering = host.play (song, tailSeconds);
    writeWavFile (arguments.getOutput(), rendering.audio, settings.sampleRate);

    if (const auto file = arguments.getFile ("--midi-out"))
        writeMidiFile (*file, song.withEvents (rendering.midi));

    // Taken after playing, so it includes what the song changed in the plug-in.
    if (const auto file = arguments.getFile ("--state-out"))
        writeStateFile (*file, host.getState());

    // The peak is taken over all channels. Full scale gives 0 dB, and silence is shown as minus
    // infinity.
    const auto peak =
        juce::Decibels::gainToDecibels (rendering.audio.getMagnitude (0, rendering.audio.getNumSamples()));
    std::cout << "Wrote " << arguments.getOutput().getFullPathName() << ": "
              << juce::String (rendering.audio.getNumSamples() / settings.sampleRate, 1) << " s, peak "
              << juce::Decibels::toString (peak, 1) << std::endl;
}
} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    const auto words = zevrin::startConsoleProgram (argc, argv);

    try
    {
        // Looked for before the words are parsed, so that help needs no files.
        if (words.contains ("--help"))
            std::cout << zevrin::usage;
        else
            zevrin::run (zevrin::Arguments (words));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "zevrin-host: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
