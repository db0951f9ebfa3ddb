#pragma once

#include "engine/samples/SampleDatabase.h"
#include "engine/voices/VoiceContext.h"

#include <chrono>
#include <condition_variable>

namespace zevrin
{

class Zvr2AudioProcessor;

/** The loading thread: brings a sample library, with the common one and their tunings, into one processor.

    Processing is suspended from a request to the end of its load, and the processor broadcasts a change at both. Any
    thread but the audio thread may make a request; it first waits for the previous one.

    The suspension is a flag of its own, set under the host's callback lock so that a block runs whole or not at all,
    and cleared without it: a bounce waits for the load inside that lock, which some hosts hold around the whole block.
*/
class LibraryLoader final : private juce::Thread
{
public:
    LibraryLoader (Zvr2AudioProcessor&, int instanceNumber);
    ~LibraryLoader() override;

    /** Returns at once for a library of some size that this processor already plays. */
    void load (const juce::String& libraryName);

    /** What a restored state asks for. A state that names no library, or one that is not installed, keeps the library
        that plays, or gets the default one where none does; the loader then remembers what the state asked for, until
        the next request.
    */
    void loadForState (const juce::String& libraryName);

    /** Whether the library is one of this instrument's and its configuration is in the sample folder. */
    static bool isInstalled (const juce::String& libraryName);

    /** The library that the last restored state asked for, where another plays in its place; empty where it named
        none. Nothing while the state's own library plays.
    */
    std::optional<juce::String> getLibraryStoodInFor() const;

    /** Lets go of both libraries and loads them afresh, after the sample folder has changed. */
    void reload();

    void waitUntilLoaded();

    /** Audio thread, during a bounce. Waits for a load under way to end, for at most `bounceWaitLimit` over the whole
        load, and returns whether it has. The first wait that gives up says so in the trace.
    */
    bool waitDuringBounce();

    static constexpr std::chrono::seconds bounceWaitLimit { 30 };

    /** These are safe from any thread. */
    bool isLoading() const noexcept { return loading; }
    bool hasSucceeded() const { return getStatus() == successStatus; }

    /** "Success", or the codes of what went wrong; empty while loading. */
    juce::String getStatus() const;

    /** The library that was last asked for, whether or not it could be loaded. */
    juce::String getLibraryName() const;

private:
    static constexpr const char* successStatus = "Success";

    void run() override;
    void request (const juce::String& name, std::optional<juce::String> standsInFor);
    void start (const juce::String& name, bool keepsCommonLibrary);
    juce::String loadLibraries (EngineLibraries&) const;
    void chooseTuningFile (const juce::String& name);
    void loadTuningFiles();

    Zvr2AudioProcessor& processor;
    SampleDatabase& database = SampleDatabase::getInstance();
    const PreloadOptions preloadOptions;

    std::mutex requestLock;
    LibraryHandle commonLibrary; // the loading thread's while it runs, otherwise under requestLock
    std::atomic<bool> loading { false };

    std::mutex endLock;
    std::condition_variable ended;
    bool gaveUpWaiting = false; // for this load; under endLock

    juce::CriticalSection textLock;
    juce::String libraryName, status;
    std::optional<juce::String> libraryStoodInFor;
};

} // namespace zevrin
