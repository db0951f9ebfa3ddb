#pragma once

#include "engine/samples/DiskStreamingThread.h"
#include "engine/samples/LibraryReader.h"

namespace zevrin
{

/** The process's loaded libraries, shared by all instances of the plug-in, and the thread that streams from them.

    The database itself keeps no library alive: its users do, through their handles, so each gives back exactly what it
    took. Any thread but an audio thread may call anything here. Loads take turns, but never hold up a look-up.
*/
class SampleDatabase
{
public:
    struct LoadResult
    {
        int getCode() const noexcept { return static_cast<int> (status); }

        LoadStatus status;
        LibraryHandle library; // empty after a failure, which leaves nothing behind
    };

    static SampleDatabase& getInstance();

    /** Reads a library from the folder; or, if one of that name is loaded, hands out one more use of it. */
    [[nodiscard]] LoadResult
    loadInstrument (const juce::File& sampleFolder, const juce::String& libraryName, const PreloadOptions& = {});

    LibraryHandle findLibrary (const juce::String& libraryName) const;
    bool isLibraryLoaded (const juce::String& libraryName) const { return findLibrary (libraryName) != nullptr; }
    std::vector<LibraryHandle> getLoadedLibraries() const;

    /** By group id descending, then root note, layer and cycle. The pointers last while their libraries stay loaded. */
    std::vector<QASample*> getSamplesOfInstruments (const juce::StringArray& libraryNames) const;

    /** Gives every sample of these libraries a tune of 0 and a gain of 1. */
    void resetTunings (const juce::StringArray& libraryNames);

    DiskStreamingThread& getDiskThread() noexcept { return diskThread; }

private:
    SampleDatabase();

    ContainerHandle findFile (const juce::String& fileName) const;

    std::mutex loadLock;
    mutable std::mutex listLock;
    std::vector<std::weak_ptr<SampleLibrary>> libraries;

    DiskStreamingThread diskThread;
};

} // namespace zevrin
