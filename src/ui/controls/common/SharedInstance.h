#pragma once

#include <juce_events/juce_events.h>

#include <mutex>

namespace zevrin
{

/** The process's one object of a type, built on first use from any thread.

    It is destroyed when JUCE shuts down, which a static would outlive, and built again if a host starts JUCE anew.
*/
template <typename Type>
class SharedInstance final : private juce::DeletedAtShutdown
{
public:
    static Type& get()
    {
        const std::scoped_lock lock (mutex);

        if (instance == nullptr)
            instance = new SharedInstance;

        return instance->object;
    }

private:
    ~SharedInstance() override
    {
        const std::scoped_lock lock (mutex);
        instance = nullptr;
    }

    Type object;

    static inline std::mutex mutex;
    static inline SharedInstance* instance = nullptr;
};

} // namespace zevrin
