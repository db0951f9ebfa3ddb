/*
 * Loads libraries and hands out shared handles to them, keeping only weak references itself, so a
 * library is deleted when its last handle goes. Look-ups go through getLoadedLibraries(), which
 * holds listLock just long enough to collect live handles; the libraries are then walked without a
 * lock. A load takes loadLock first and holds it throughout, and takes listLock only for short
 * moments within it.
 */
#include "engine/samples/SampleDatabase.h"

#include "platform/Memory.h"

namespace zevrin
{
namespace
{

// The next load runs on a new thread, often with a heap of its own, and would leave these megabytes lying unused.
void deleteLibrary (SampleLibrary* library)
{
    // As the handle's deleter, this runs on whichever thread drops the last handle.
    delete library;
    returnFreedMemory();
}

} // namespace

SampleDatabase::SampleDatabase()
{
    // Every container of every loaded library stays open.
    constexpr int openFileLimit = 8192;
    raiseOpenFileLimit (openFileLimit);
}

SampleDatabase& SampleDatabase::getInstance()
{
    static SampleDatabase instance;
    return instance;
}

SampleDatabase::LoadResult SampleDatabase::loadInstrument (const juce::File& sampleFolder,
                                                           const juce::String& libraryName,
                                                           const PreloadOptions& options)
{
    // Held for the whole load, so two callers cannot both read the same library: the second waits
    // here, then finds the first one's below.
    const std::scoped_lock loading (loadLock);

    if (auto loaded = findLibrary (libraryName))
        return { LoadStatus::loaded, std::move (loaded) };

    // The library is not listed until it has been read in full, so no look-up meets it half built.
    // After a failure this is its only handle, and returning deletes whatever was read.
    LibraryHandle library (new SampleLibrary (libraryName), deleteLibrary);
    // findFile() takes listLock, so that lock must not be held during this call: std::mutex is not
    // recursive, and the callback would deadlock.
    const auto status =
        readLibrary (*library, sampleFolder, options, std::bind_front (&SampleDatabase::findFile, this));

    if (status != LoadStatus::loaded)
        return { status, nullptr };

    const std::scoped_lock listing (listLock);
    // Entries of deleted libraries stay in the list until the next successful load; until then
    // getLoadedLibraries() skips them.
    std::erase_if (libraries, [] (const auto& entry) { return entry.expired(); });
    libraries.push_back (library);

    return { status, std::move (library) };
}

LibraryHandle SampleDatabase::findLibrary (const juce::String& libraryName) const
{
    const auto loaded = getLoadedLibraries();
    const auto found = std::ranges::find (loaded, libraryName, &SampleLibrary::getName);
    return found != loaded.end() ? *found : nullptr;
}

std::vector<LibraryHandle> SampleDatabase::getLoadedLibraries() const
{
    const std::scoped_lock listing (listLock);
    std::vector<LibraryHandle> loaded;

    for (const auto& entry : libraries)
        if (auto library = entry.lock())
            loaded.push_back (std::move (library));

    return loaded;
}

std::vector<QASample*> SampleDatabase::getSamplesOfInstruments (const juce::StringArray& libraryNames) const
{
    const auto loaded = getLoadedLibraries();
    std::vector<QASample*> samples;

    for (const auto& library : loaded)
        if (libraryNames.contains (library->getName()))
            std::ranges::copy (library->getSamples(), std::back_inserter (samples));

    std::ranges::stable_sort (samples, {},
                              [] (const QASample* sample)
                              {
                                  // Negating the group id puts the highest first: ids 5 and 12
                                  // become -5 and -12. It is widened beforehand because the lowest
                                  // int has no positive counterpart.
                                  return std::tuple (-std::int64_t { sample->getGroupId() }, sample->getRootNote(),
                                                     sample->getVelocityLayer(), sample->getCycleIndex());
                              });
    return samples;
}

void SampleDatabase::resetTunings (const juce::StringArray& libraryNames)
{
    for (const auto& library : getLoadedLibraries())
    {
        if (! libraryNames.contains (library->getName()))
            continue;

        for (auto* sample : library->getSamples())
        {
            sample->setTune (0);
            sample->setGain (1.0f);
        }
    }
}

ContainerHandle SampleDatabase::findFile (const juce::String& fileName) const
{
    for (const auto& library : getLoadedLibraries())
        if (auto container = library->findFile (fileName))
            return container;

    return nullptr;
}

} // namespace zevrin
