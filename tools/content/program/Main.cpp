/*
 * Runs the installation from the command line and turns its outcome into an exit code. The
 * arguments pick either the chain of steps or the libraries alone, and both paths hand back a
 * juce::Result whose error main prints. While libraries are generated, a callback draws the
 * progress and returns whether to go on, so a signal takes effect at the next callback and not at
 * once.
 */
#include "content/installer/Libraries.h"
#include "content/installer/UserFiles.h"
#include "core/app/LocalAppInfo.h"
#include "core/app/SafeFiles.h"
#include "core/app/Settings.h"
#include "platform/Console.h"

#include <csignal>
#include <iostream>

namespace zevrin
{
namespace
{
constexpr auto usage = R"(Installs Zevrin's sample libraries, settings and factory files under Documents.
Settings and files that you have changed are kept.

    zevrin-content                     install everything
    zevrin-content --no-libraries      install all but the libraries
    zevrin-content --libraries FOLDER  only generate the libraries, into FOLDER
)";

// The signal handler does no more than set this flag, whose type may be written at any moment. It
// is never cleared.
volatile std::sig_atomic_t isInterrupted = 0;
bool isProgressLineOpen = false;

bool showProgress (const juce::String& libraryName, size_t done, size_t total)
{
    const auto percent = 100 * done / total;
    // The total must not be zero. Text is written only when the whole percentage changes: of 250,
    // the fifth moves it from 1 to 2 and prints, the sixth leaves it at 2 and does not.
    if (percent != 100 * (done - 1) / total)
        std::cout << "\rGenerating " << libraryName << ": " << percent << '%' << std::flush;

    isProgressLineOpen = done < total;
    if (! isProgressLineOpen)
        std::cout << std::endl;

    return ! isInterrupted;
}

/** Beside the program in a package, and beside its folder in a build. */
juce::File findFactoryFolder()
{
    const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    const auto packaged = program.getSiblingFile ("content");
    const auto built = program.getParentDirectory().getSiblingFile ("content");
    // With neither folder there, the packaged path is returned all the same.
    return ! packaged.isDirectory() && built.isDirectory() ? built : packaged;
}

juce::Result install (bool withLibraries)
{
    auto result = installFoldersAndSettings();

    if (result.wasOk())
        result = installFactoryFiles (findFactoryFolder());

    if (result.wasOk() && withLibraries)
    {
        // Read after the first step, which may only just have added this setting.
        const auto setting = readInstSetting (getLocalAppInfo().getInstrumentFolderKey());
        const auto folder = fileFromStoredPath (setting);
        result = folder != juce::File() ? installLibraries (folder, showProgress)
                                        : juce::Result::fail ("The sample folder is not a full path: " + setting);
    }

    if (result.wasOk())
        std::cout << "Installed in " << getLocalAppInfo().getRootFolder().getFullPathName() << std::endl;
    return result;
}

juce::Result run (const juce::StringArray& arguments)
{
    if (arguments.isEmpty() || arguments == juce::StringArray ("--no-libraries"))
        return install (arguments.isEmpty());

    if (arguments.size() == 2 && arguments[0] == "--libraries")
        return installLibraries (juce::File::getCurrentWorkingDirectory().getChildFile (arguments[1]), showProgress);

    std::cout << usage;
    // The list cannot be empty here, as that case has already gone to install.
    return arguments[0] == "--help" ? juce::Result::ok() : juce::Result::fail ("Cannot understand the arguments");
}
} // namespace
} // namespace zevrin

int main (int argc, char** argv)
{
    for (const auto number : { SIGINT, SIGTERM })
        std::signal (number, [] (int) { zevrin::isInterrupted = 1; });

    const auto result = zevrin::run (zevrin::startConsoleProgram (argc, argv));
    if (result.failed())
        std::cerr << (zevrin::isProgressLineOpen ? "\n" : "") << "zevrin-content: " << result.getErrorMessage()
                  << std::endl;

    zevrin::holdConsoleOpen();
    return result.wasOk() ? EXIT_SUCCESS : EXIT_FAILURE;
}
