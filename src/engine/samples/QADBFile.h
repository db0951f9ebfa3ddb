#pragma once

#include "platform/SharedFile.h"

namespace zevrin
{

/** A container of recordings. It stays open for as long as its library is loaded, so starting a note opens nothing,
    and any number of threads may read it at once.
*/
class QADBFile final : public SharedFile
{
public:
    /** The name is the one by which a configuration refers to it. */
    QADBFile (const juce::File& file, const juce::String& nameInConfiguration)
        : SharedFile (file),
          name (nameInConfiguration)
    {
    }

    const juce::String& getFileName() const noexcept { return name; }

private:
    juce::String name;
};

using ContainerHandle = std::shared_ptr<const QADBFile>;

} // namespace zevrin
