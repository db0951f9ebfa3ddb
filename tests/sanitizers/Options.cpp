#include <dlfcn.h>

#include <initializer_list>

/** JUCE unloads the window system's libraries before the search for leaks, which would then find all their caches.
    OpenGL's driver is unloaded the same way, and would leave its caches with no name to suppress them by.
*/
[[gnu::constructor]] static void keepWindowSystemLoaded()
{
    for (const auto* name :
         { "libX11.so.6", "libXcursor.so.1", "libXext.so.6", "libXinerama.so.1", "libXrandr.so.2", "libXrender.so.1",
           "libGLX_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so" })
        dlopen (name, RTLD_LAZY);
}

// The sanitizers ask for these as the program starts. Every finding fails its test.

#pragma GCC visibility push(default)

extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0 suppressions='" ZEVRIN_SUPPRESSIONS "/leaks.txt'";
}

extern "C" const char* __tsan_default_options()
{
    return "second_deadlock_stack=1 suppressions='" ZEVRIN_SUPPRESSIONS "/threads.txt'";
}

#if __has_feature(undefined_behavior_sanitizer)
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1 print_stacktrace=1 suppressions='" ZEVRIN_SUPPRESSIONS "/undefined.txt'";
}
#endif

#pragma GCC visibility pop
