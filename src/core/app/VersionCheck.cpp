/*
 * Fetches a version text from the first server that yields a stream and compares it with
 * productVersion; checkForUpdate keeps the result for the life of the process.
 */
#include "core/app/VersionCheck.h"

#include "core/app/LocalAppInfo.h"

namespace zevrin
{

namespace
{
constexpr int primaryTimeoutMs = 300, secondaryTimeoutMs = 500;

std::unique_ptr<juce::InputStream> request (const juce::String& server, int timeoutMs)
{
    if (server.isEmpty())
        return nullptr;

    return juce::URL (server + "/checkversion.php")
        .withParameter ("sheplays", getLocalAppInfo().getProductCode())
        .createInputStream (juce::URL::InputStreamOptions (juce::URL::ParameterHandling::inAddress)
                                .withConnectionTimeoutMs (timeoutMs));
}

juce::String serverFor (const juce::String& hostName)
{
    // An empty host stays empty, because request skips a server only when its whole text is empty.
    return hostName.isEmpty() ? hostName : "https://" + hostName;
}
} // namespace

bool askForUpdate (const juce::String& primaryServer, const juce::String& secondaryServer)
{
    auto stream = request (primaryServer, primaryTimeoutMs);

    if (stream == nullptr)
        stream = request (secondaryServer, secondaryTimeoutMs);

    const auto answer = stream != nullptr ? stream->readEntireStreamAsString() : juce::String();
    // The test is for a difference, not for a higher number. Without a stream the answer is empty,
    // which counts as no update.
    return answer.isNotEmpty() && answer != "Error" && answer != productVersion;
}

bool checkForUpdate()
{
    static const bool isAvailable =
        askForUpdate (serverFor (ZEVRIN_UPDATE_HOST), serverFor (ZEVRIN_UPDATE_FALLBACK_HOST));
    return isAvailable;
}

} // namespace zevrin
