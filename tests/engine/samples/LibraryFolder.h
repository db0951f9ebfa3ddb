/*
 * Gives the sample and voice tests a folder of their own in which they write, load and cut short
 * libraries built from one recording. What write puts on disk, load reads through the single
 * shared SampleDatabase, so a handle still held from an earlier load decides whether the files are
 * read again. A failed assertion in write or cutContainer ends that method alone, and the calling
 * test goes on.
 */
#pragma once

#include "engine/samples/SampleDatabase.h"
#include "library-writer/LibraryWriter.h"
#include "support/UserFolders.h"

#include <gtest/gtest.h>

namespace zevrin
{

/** Noise that 16 bits hold exactly, so that every frame can be told from every other. */
inline std::vector<float> makeExactNoise (size_t numSamples)
{
    // The fixed seed gives every run the same noise, from -1 up to 32767/32768.
    juce::Random random (1);
    std::vector<float> noise (numSamples);
    std::ranges::generate (noise, [&] { return static_cast<float> (random.nextInt ({ -32768, 32768 })) / 32768.0f; });
    return noise;
}

/** A folder for libraries whose entries all play one given recording. Group n is named "Gn". */
struct LibraryFolder
{
    void write (const juce::String& name,
                std::span<const float> audio,
                std::vector<LibraryWriter::Entry> entries,
                LibraryWriter::Format format = {}) const
    {
        LibraryWriter writer (path, name);
        const auto recording = writer.addRecording (audio, format);

        for (auto& entry : entries)
        {
            entry.recording = recording;
            writer.addGroup (entry.groupId, "G" + juce::String (entry.groupId));
            writer.addEntry (entry);
        }

        ASSERT_TRUE (writer.finish().wasOk());
    }

    LibraryHandle load (const juce::String& name, const PreloadOptions& options = {}) const
    {
        return database.loadInstrument (path, name, options).library;
    }

    void cutContainer (const juce::String& name, std::int64_t numBytes) const
    {
        juce::FileOutputStream stream (path.getChildFile (name + "_1.dat"));
        stream.setPosition (numBytes);
        ASSERT_TRUE (stream.truncate().wasOk());
    }

    ScopedUserFolders userFolders;
    // Initialised from userFolders, which must therefore stay declared before it.
    const juce::File path = userFolders.root.getChildFile ("Samples");
    SampleDatabase& database = SampleDatabase::getInstance();
};

} // namespace zevrin
