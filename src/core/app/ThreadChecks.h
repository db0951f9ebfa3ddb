#pragma once

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstdlib>
#include <source_location>

/** Builds that check threads: debug builds, and any built with ZEVRIN_CHECK_THREADS=1. */
#if ! defined(ZEVRIN_CHECK_THREADS) && JUCE_DEBUG
    #define ZEVRIN_CHECK_THREADS 1
#endif

namespace zevrin
{

/** Where a header says that an entry point belongs to a thread, the entry point says so too, and a build that checks
    stops at once when it is called on another: a misplaced call then fails a test, not a user's session.

    The audio thread is whichever runs a block of the processor's: an AudioThreadScope marks it while it does.
*/
namespace ThreadChecks
{
#if ZEVRIN_CHECK_THREADS
inline thread_local int audioDepth = 0;

[[noreturn]] inline void fail (const char* threadName, const std::source_location& where)
{
    std::fprintf (stderr, "%s:%u: %s belongs to the %s\n", where.file_name(), static_cast<unsigned> (where.line()),
                  where.function_name(), threadName);
    std::fflush (stderr);
    std::abort();
}
#endif
} // namespace ThreadChecks

/** Marks the current thread as the audio thread for as long as it lives. */
class AudioThreadScope
{
public:
    AudioThreadScope() noexcept
    {
#if ZEVRIN_CHECK_THREADS
        ++ThreadChecks::audioDepth;
#endif
    }

    ~AudioThreadScope()
    {
#if ZEVRIN_CHECK_THREADS
        --ThreadChecks::audioDepth;
#endif
    }

    AudioThreadScope (const AudioThreadScope&) = delete;
    AudioThreadScope& operator= (const AudioThreadScope&) = delete;
};

/** Only where a message thread exists: a program without one has no such thread to keep to. A thread that holds the
    message manager's lock counts as the message thread, as it does for JUCE.
*/
inline void expectMessageThread ([[maybe_unused]] std::source_location where = std::source_location::current())
{
#if ZEVRIN_CHECK_THREADS
    if (auto* messages = juce::MessageManager::getInstanceWithoutCreating();
        messages != nullptr && ! messages->currentThreadHasLockedMessageManager())
        ThreadChecks::fail ("message thread", where);
#endif
}

inline void expectAudioThread ([[maybe_unused]] std::source_location where = std::source_location::current())
{
#if ZEVRIN_CHECK_THREADS
    if (ThreadChecks::audioDepth == 0)
        ThreadChecks::fail ("audio thread", where);
#endif
}

inline void expectThread ([[maybe_unused]] const juce::Thread& thread,
                          [[maybe_unused]] std::source_location where = std::source_location::current())
{
#if ZEVRIN_CHECK_THREADS
    if (juce::Thread::getCurrentThread() != &thread)
        ThreadChecks::fail (thread.getThreadName().toRawUTF8(), where);
#endif
}

} // namespace zevrin
