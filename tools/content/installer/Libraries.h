#pragma once

#include "bass-model/Catalogue.h"

#include <functional>
#include <span>

namespace zevrin
{
/** Told how many of a library's samples are done; returns false to give up. Called on the installing thread. */
using LibraryProgress = std::function<bool (const juce::String& libraryName, size_t done, size_t total)>;

/** Generates a library into a folder, on all cores.

    Nothing is done if it is there already from this version of the generator, or if one of that name is there that
    was not made here. A failure leaves the earlier library or none, never a part of one.
*/
juce::Result installLibrary (const juce::File& folder,
                             const juce::String& name,
                             std::span<const bass::CatalogueEntry>,
                             const LibraryProgress&);

/** Does so for all three libraries. */
juce::Result installLibraries (const juce::File& folder, const LibraryProgress&);
} // namespace zevrin
