/*
 * Loads the sample libraries and their tune files on a thread of its own. A request warns the
 * processor, waits for any load still running and calls start(), which marks the load as begun and
 * launches run(); that empties the voice pool, loads, and hands over the new libraries.
 * requestLock lets one request through at a time, textLock guards the names and the status, and
 * endLock guards the `loading` flag that a bounce waits on. Requests can therefore block their
 * caller for the length of a load.
 */
#include "instrument/LibraryLoader.h"

#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/app/Settings.h"
#include "core/app/Trace.h"
#include "engine/samples/LibraryFormat.h"
#include "engine/samples/TuneFiles.h"
#include "instrument/Zvr2AudioProcessor.h"

namespace zevrin
{

namespace
{
/** With less than this in memory, loading again costs so little that it is not worth avoiding. */
constexpr float reloadLimitMB = 50.0f;
} // namespace

LibraryLoader::LibraryLoader (Zvr2AudioProcessor& owner, int instanceNumber)
    : juce::Thread (getLocalAppInfo().getProductCode() + " Loading Thread " + juce::String (instanceNumber)),
      processor (owner),
      preloadOptions { .headLength = owner.getEngine().getVoiceContext().streamBufferSize,
                       .purgeAtStart = readInfoSetting ("PurgeAtStart") == "1" }
{
}

LibraryLoader::~LibraryLoader()
{
    // run() uses this object's members and the processor, so it must have ended before they go.
    waitUntilLoaded();
}

void LibraryLoader::load (const juce::String& name)
{
    request (name, std::nullopt);
}

void LibraryLoader::loadForState (const juce::String& name)
{
    if (isInstalled (name))
        return request (name, std::nullopt);

    // Another library could only fail, and with it the bass would fall silent but for the common noises.
    const auto current = getLibraryName();
    // Keeps the current library if it loaded well and is still installed, and otherwise takes the
    // default one. request() remembers the name that was wanted, for getLibraryStoodInFor().
    const auto playing = hasSucceeded() && isInstalled (current) ? current : getLocalAppInfo().getDefaultLibraryName();
    request (playing, name);
}

void LibraryLoader::request (const juce::String& name, std::optional<juce::String> standsInFor)
{
    // Before the lock, since the message thread may be waiting for it.
    processor.libraryAboutToGo();

    // Held until start() has returned, so that no other request can launch the thread between the
    // wait and the launch.
    const std::scoped_lock request (requestLock);
    waitForThreadToExit (-1);
    // Only after the wait, since a running load reads tune files into the same database.
    chooseTuningFile (name);

    {
        const juce::ScopedLock lock (textLock);
        libraryStoodInFor = std::move (standsInFor);
    }

    // The same library is loaded again only if its last load failed or it takes up no more than
    // the limit: at 30 MB it is reloaded, at 200 MB it is left alone.
    if (name != getLibraryName() || ! hasSucceeded() || sampleMemoryMB() <= reloadLimitMB)
        start (name, true);
}

bool LibraryLoader::isInstalled (const juce::String& name)
{
    const auto& app = getLocalAppInfo();
    const auto folder = fileFromStoredPath (readInstSetting (app.getInstrumentFolderKey()));
    const auto isOurs = [&]
    {
        for (int index = 0; index < app.getNumLibraries(); ++index)
            if (app.getLibraryName (index) == name)
                return true;

        return false;
    };

    // The name must be one of the product's own, and its configuration file must be in the
    // instrument folder.
    return isOurs() && folder.getChildFile (name + LibraryFormat::configurationSuffix).existsAsFile();
}

std::optional<juce::String> LibraryLoader::getLibraryStoodInFor() const
{
    const juce::ScopedLock lock (textLock);
    return libraryStoodInFor;
}

void LibraryLoader::reload()
{
    processor.libraryAboutToGo();

    const std::scoped_lock request (requestLock);
    waitForThreadToExit (-1);
    // Unlike request(), this lets go of the common library too.
    start (getLibraryName(), false);
}

void LibraryLoader::waitUntilLoaded()
{
    // The lock also waits for a request that has not launched its thread yet.
    const std::scoped_lock request (requestLock);
    waitForThreadToExit (-1);
}

juce::String LibraryLoader::getStatus() const
{
    const juce::ScopedLock lock (textLock);
    return status;
}

juce::String LibraryLoader::getLibraryName() const
{
    const juce::ScopedLock lock (textLock);
    return libraryName;
}

bool LibraryLoader::waitDuringBounce()
{
    std::unique_lock lock (endLock);

    // After one wait has run out, further calls during the same load return at once, or each would
    // cost the whole limit again. start() clears the flag for the next load.
    if (gaveUpWaiting)
        return ! loading;

    // The condition covers a load that ended before the wait began, as well as spurious wake-ups.
    if (ended.wait_for (lock, bounceWaitLimit, [this] { return ! loading; }))
        return true;

    gaveUpWaiting = true;
    trace ("The library took more than " + juce::String (bounceWaitLimit.count())
           + " s to load: the bounce goes on without its samples");
    return false;
}

void LibraryLoader::start (const juce::String& name, bool keepsCommonLibrary)
{
    {
        // With the callback lock held, the flag cannot go up in the middle of a block.
        const juce::ScopedLock suspension (processor.getCallbackLock());
        const std::scoped_lock lock (endLock);
        loading = true;
        gaveUpWaiting = false;
    }

    {
        const juce::ScopedLock lock (textLock);
        libraryName = name;
        status.clear();
    }

    // The keys that go up during the load are never heard of, so let go of them now.
    processor.getEngine().handleNoteCommand ({ .type = NoteCommand::Type::allNotesOff });

    if (! keepsCommonLibrary)
        commonLibrary = nullptr;

    processor.sendChangeMessage();

    // If no thread can be launched, the load runs on the caller's; otherwise `loading` would stay
    // set and a bounce would wait in vain.
    if (! startThread (Priority::high))
        run();
}

void LibraryLoader::run()
{
    auto& voicePool = processor.getEngine().getVoicePool();

    // The old library goes first, so that the two are never in memory together.
    voicePool.setLibraries ({});

    EngineLibraries libraries;
    const auto result = loadLibraries (libraries);
    // Copied before the move below. This reference keeps the common library in memory when the
    // next load empties the voice pool.
    commonLibrary = libraries.common;
    voicePool.setLibraries (std::move (libraries));

    if (result == successStatus)
    {
        // The samples and their tune files have just been read afresh: no edit is left to lose.
        loadTuningFiles();
        processor.getParameterList().editorMemory.tuneSaved = true;
        processor.getAmp().libraryChanged (getLibraryName()
                                           == getLocalAppInfo().getLibraryName (LocalAppInfo::fingerLibrary));
    }

    {
        const juce::ScopedLock lock (textLock);
        // Stored before `loading` goes down, so that whoever wakes up finds the result in place.
        status = result;
    }

    {
        const std::scoped_lock lock (endLock);
        // Changed under endLock, so that a waiter cannot miss it between testing the flag and
        // falling asleep.
        loading = false;
    }

    ended.notify_all();
    processor.getController().postCommand (UiCommand::libraryChanged);
    processor.sendChangeMessage();
}

juce::String LibraryLoader::loadLibraries (EngineLibraries& libraries) const
{
    const auto& app = getLocalAppInfo();
    const auto folderText = readInstSetting (app.getInstrumentFolderKey());

    juce::String report;
    int sumOfCodes = 0;

    if (isMissingSetting (folderText))
    {
        trace ("Get Inst Dir Error");
        report << "InstDir Read Error; ";
    }

    const auto loadOne = [&] (const juce::String& name)
    {
        auto result = database.loadInstrument (fileFromStoredPath (folderText), name, preloadOptions);
        // Reports the running sum, not each code: codes 2 and 3 appear as "2; 5; ".
        report << (sumOfCodes += result.getCode()) << "; ";
        return result.library;
    };

    if (readInfoSetting ("HasCmInst").getIntValue() != 0)
        libraries.common = loadOne (app.getCommonInstrumentName());

    libraries.playing = loadOne (getLibraryName());
    return sumOfCodes == 0 ? successStatus : report;
}

void LibraryLoader::chooseTuningFile (const juce::String& name)
{
    auto& path = processor.getParameterList().tunePath;
    const auto file = fileFromStoredPath (path.get());

    // Keeps the chosen file if it exists and has the library's name as its extension. For a
    // library X, an existing Mine.X stays, while Mine.Y gives way to Tune_Default.X.
    if (isPlainFileName (name) && ! (file.existsAsFile() && file.getFileExtension() == "." + name))
        path.set (getLocalAppInfo().getTuneFolder().getChildFile ("Tune_Default." + name).getFullPathName());

    readTuneFile (database, fileFromStoredPath (path.get()));
}

// Reads the common library's tune files, found by their extension, and then the chosen file.
// chooseTuningFile() has read that one before, but the samples have been loaded since.
void LibraryLoader::loadTuningFiles()
{
    const auto& app = getLocalAppInfo();

    for (const auto& file :
         app.getTuneFolder().findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false, "Tune*"))
        if (file.getFileExtension() == "." + app.getCommonInstrumentName())
            readTuneFile (database, file);

    readTuneFile (database, fileFromStoredPath (processor.getParameterList().tunePath.get()));
}

} // namespace zevrin
