#pragma once

#include "host/player/OfflineHost.h"

#include <bitset>

namespace zevrin
{

/** Holds one instance of a built module, and calls it in ways that a well-behaved host would not.

    One thread at a time may prepare and render. Any thread may automate, save and restore meanwhile.
*/
class CarelessHost : private juce::AudioPlayHead
{
public:
    struct Setup
    {
        double sampleRate = 44100.0;
        int announcedBlockSize = 256;
        int numChannels = 2;
        bool isOffline = false; // an offline instance waits for its library and for the disk
    };

    /** Who plays while the transport runs. */
    enum class Player
    {
        nobody,
        riff,
        tab
    };

    explicit CarelessHost (const juce::File& module);

    void prepare (const Setup&);

    /** Returns the block's peak, and fails the test if any sample is not finite. */
    double renderBlock (int numSamples, bool isBypassed = false);

    /** The same over blocks of the announced size. */
    double render (double seconds);

    /** Sends a message with the next block. */
    void send (const juce::MidiMessage& message, int atSample = 0) { midi.addEvent (message, atSample); }

    /** Starts the transport from the top, or stops it. */
    void setPlaying (bool);

    /** A block of any size, with any keys, wheels and pedals, and now and then a jump of the transport or a bypass. */
    void renderAtRandom (juce::Random&);

    void automateAtRandom (juce::Random&);

    /** Stops the transport and lets go of the pedal and every key, as a host does, and switches off the echo, whose
        feedback may keep it going for ever. Then listens for as long as the longest release and reverb that the
        parameters allow, and returns the peak of the last quarter of a second.
    */
    double letGoAndListen();

    /** Saves the state, and restores it with this library and player. */
    void restoreWith (const juce::String& libraryName, Player);

    /** Message thread. Shows the editor in a window for a moment, if the module has one. */
    void openAndCloseEditor();

private:
    juce::Optional<PositionInfo> getPosition() const override { return position; }
    void automate (int index, float normalisedValue);
    void locate (double quarterNotes);

    Setup setup;
    PositionInfo position;
    juce::MidiBuffer midi;
    std::bitset<128> keysDown;

    OfflineHost host;
    juce::AudioProcessor& plugin = host.getPlugin();
    std::map<int, juce::AudioProcessorParameter*> parameters; // by their index in Param
};

} // namespace zevrin
