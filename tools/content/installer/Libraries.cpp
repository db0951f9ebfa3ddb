/*
 * Installs the sample libraries by rendering catalogue entries in parallel and writing them in
 * catalogue order. A receipt beside each library decides first whether the one on disk stays. If
 * not, a bounded queue of render jobs feeds the writer one recording per entry. The old
 * configuration goes just before the writer finishes, and the receipt comes last, since it
 * describes the finished files. A library whose configuration is missing is made anew on the next
 * run.
 */
#include "content/installer/Libraries.h"

#include "GeneratorVersion.h"
#include "content/installer/Fingerprint.h"
#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "engine/samples/LibraryFormat.h"
#include "library-writer/LibraryWriter.h"

#include <deque>

namespace zevrin
{
namespace
{
/** A note beside a library that says which generator made it and what it looked like then. */
class Receipt
{
public:
    Receipt (const juce::File& folder, const juce::String& name)
        : file (folder.getChildFile (name + "_Receipt.xml")),
          configuration (folder.getChildFile (name + LibraryFormat::configurationSuffix))
    {
    }

    // True in two cases: the library is the user's own, or this generator made it and its
    // container still has the recorded size. Ownership is tested first, so a configuration edited
    // by hand is kept even when the generator has changed.
    bool isLibraryToBeKept() const
    {
        if (! configuration.exists())
            return false;

        // A receipt that yields no XML, or a configuration that cannot be read and so has an empty
        // fingerprint, also counts as the user's own: in doubt, nothing is overwritten.
        const auto xml = parseXmlSafely (file);
        const auto isUsersOwn =
            xml == nullptr || ! xml->compareAttribute ("Configuration", fingerprintOf (configuration));
        if (isUsersOwn)
            return true;

        // A missing container has size 0, which differs from the recorded size, so the library is
        // rebuilt.
        const auto container = file.getSiblingFile (xml->getStringAttribute ("Container"));
        return xml->compareAttribute ("Generator", generatorVersion)
               && xml->compareAttribute ("Bytes", juce::String (container.getSize()));
    }

    // Measures both files as they stand on disk, so call it only once they are complete.
    bool write (const juce::File& container) const
    {
        juce::XmlElement xml ("Receipt");
        xml.setAttribute ("Generator", generatorVersion);
        xml.setAttribute ("Configuration", fingerprintOf (configuration));
        xml.setAttribute ("Container", container.getFileName());
        xml.setAttribute ("Bytes", juce::String (container.getSize()));
        return writeXmlSafely (file, xml);
    }

private:
    juce::File file, configuration;
};

/** Renders entries on all cores and hands them out in order, so that a library's bytes never depend on timing. */
class RenderQueue
{
public:
    explicit RenderQueue (std::span<const bass::CatalogueEntry> entries) : waiting (entries) {}

    // Call at most once per entry: with none left, there is no front job to wait for. It tops up
    // the window, then waits for the oldest job even if later ones are done.
    std::vector<float> next()
    {
        // With 8 threads up to 32 jobs are held, finished ones included, which bounds the memory
        // their samples take. The pool keeps pointers to the jobs; a deque leaves these valid when
        // it grows at the back and shrinks at the front. The false leaves ownership with the
        // deque.
        for (; ! waiting.empty() && std::ssize (jobs) < jobsPerThread * pool.getNumThreads();
             waiting = waiting.subspan (1))
            pool.addJob (&jobs.emplace_back (waiting.front()), false);

        pool.waitForJobToFinish (&jobs.front(), -1);
        auto samples = std::move (jobs.front().samples);
        jobs.pop_front();
        return samples;
    }

private:
    struct Job : juce::ThreadPoolJob
    {
        explicit Job (const bass::CatalogueEntry& entryToRender) : ThreadPoolJob ({}), entry (entryToRender) {}

        JobStatus runJob() override
        {
            samples = entry.render();
            return jobHasFinished;
        }

        // A reference, so the catalogue entries must outlive the queue.
        const bass::CatalogueEntry& entry;
        std::vector<float> samples;
    };

    static constexpr int jobsPerThread = 4;

    std::span<const bass::CatalogueEntry> waiting;
    std::deque<Job> jobs;
    juce::ThreadPool pool; // last, so that it stops before the jobs go
};

/** A run that was killed outright leaves its temporary container behind. */
void removeLeftovers (const juce::File& folder, const juce::String& name)
{
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, name + "_1_temp*.dat"))
        file.deleteFile();
}
} // namespace

juce::Result installLibrary (const juce::File& folder,
                             const juce::String& name,
                             std::span<const bass::CatalogueEntry> entries,
                             const LibraryProgress& progress)
{
    const Receipt receipt (folder, name);
    if (receipt.isLibraryToBeKept())
        return juce::Result::ok();

    removeLeftovers (folder, name);
    LibraryWriter writer (folder, name);
    RenderQueue queue (entries);

    for (size_t done = 0; const auto& entry : entries)
    {
        writer.addGroup (entry.groupId, entry.groupName);
        // The queue walks the same span, so one next() per entry pairs each recording with its own
        // note and layer.
        writer.addEntry ({ .groupId = entry.groupId,
                           .rootNote = entry.root,
                           .layer = entry.layer,
                           .recording = writer.addRecording (queue.next()) });

        // Asked after each entry, so that a failed write ends the run at once instead of after all
        // the rendering.
        if (writer.getStatus().failed())
            return juce::Result::fail (writer.getStatus().getErrorMessage() + ". Is the disk full?");

        if (! progress (name, ++done, entries.size()))
            return juce::Result::fail ("Interrupted before the library " + name + " was complete");
    }

    // The configuration is what makes a library load, so it is absent whenever it might not match the container.
    const auto configuration = writer.getConfigurationFile();
    configuration.deleteFile();

    auto result = writer.finish();
    // Without a matching receipt the next run would take this library for the user's own and never
    // renew it, so a failure here fails the installation.
    if (result.wasOk() && ! receipt.write (writer.getContainerFile()))
        result = juce::Result::fail ("Cannot write in " + folder.getFullPathName());

    if (result.failed())
        configuration.deleteFile();
    return result;
}

// Stops at the first failure. Libraries finished before it keep their receipts, so a repeated run
// passes over them.
juce::Result installLibraries (const juce::File& folder, const LibraryProgress& progress)
{
    const auto& info = getLocalAppInfo();

    for (const auto& [library, name] : { std::pair { bass::Library::common, info.getCommonInstrumentName() },
                                         { bass::Library::fingers, info.getLibraryName (LocalAppInfo::fingerLibrary) },
                                         { bass::Library::pick, info.getLibraryName (LocalAppInfo::pickLibrary) } })
        if (auto result = installLibrary (folder, name, bass::catalogueOf (library), progress); result.failed())
            return result;

    return juce::Result::ok();
}
} // namespace zevrin
