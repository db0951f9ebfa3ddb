#include "FuzzTarget.h"
#include "XmlMutator.h"
#include "core/app/SafeFiles.h"
#include "support/TemporaryHome.h"

// libFuzzer's entry points. It leaves the arguments that begin with two dashes to us; scripts/fuzz supplies them.
//
//     zevrin-fuzzer --target=NAME [libFuzzer's arguments]
//     zevrin-fuzzer --target=NAME --write-seeds=FOLDER [folders to take files from]

extern "C" size_t LLVMFuzzerMutate (std::uint8_t* data, size_t size, size_t maxSize);

namespace zevrin
{
namespace
{

FuzzTarget* target = nullptr;
juce::StringArray words { "Value" };

juce::String getOption (const juce::StringArray& arguments, const juce::String& prefix)
{
    for (const auto& argument : arguments)
        if (argument.startsWith (prefix))
            return argument.substring (prefix.length());

    return {};
}

juce::File toFile (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

void writeSeeds (const juce::File& destination, const juce::StringArray& arguments)
{
    juce::Array<juce::File> folders;

    for (const auto& argument : arguments)
        if (! argument.startsWith ("-"))
            folders.add (toFile (argument));

    for (int number = 0; const auto& seed : target->makeSeeds (folders))
        destination.getChildFile ("seed-" + juce::String (++number)).replaceWithData (seed.data(), seed.size());
}

void initialise (const juce::StringArray& arguments)
{
    static const TemporaryHome home;

    // Neither is ever destroyed: libFuzzer ends the process from wherever it is.
    juce::initialiseJuce_GUI();
    const auto name = getOption (arguments, "--target=");

    for (const auto create : { createScoreTarget, createSettingsTarget })
        if (target == nullptr)
            target = create (name).release();

    if (target == nullptr)
    {
        std::cerr << "There is no target " << name.quoted() << "\n";
        std::exit (EXIT_FAILURE);
    }

    if (const auto folder = getOption (arguments, "--write-seeds="); folder.isNotEmpty())
    {
        writeSeeds (toFile (folder), arguments);
        std::exit (EXIT_SUCCESS);
    }

    for (const auto& line : juce::StringArray::fromLines (toFile (getOption (arguments, "-dict=")).loadFileAsString()))
        words.add (line.unquoted());
}

std::unique_ptr<juce::XmlElement> parse (const std::uint8_t* data, size_t size)
{
    if (size == 0 || data[0] != '<')
        return nullptr;

    return parseXmlSafely (juce::String::createStringFromData (data, static_cast<int> (size)));
}

/** Returns the size, or 0 if the document does not fit. */
size_t store (const juce::XmlElement& xml, std::uint8_t* data, size_t maxSize)
{
    const auto text = toCompactText (xml);

    if (text.size() > maxSize)
        return 0;

    std::ranges::copy (text, data);
    return text.size();
}

/** Overwrites a stretch of the first input by the same stretch of the second, which keeps binary fields aligned. */
size_t splice (std::span<const std::uint8_t> first, std::span<const std::uint8_t> second, std::uint8_t* out, int seed)
{
    juce::Random random (seed);
    const auto end = random.nextInt (static_cast<int> (std::min (first.size(), second.size())) + 1);
    const auto start = random.nextInt (end + 1);

    std::ranges::copy (first, out);
    std::copy (second.begin() + start, second.begin() + end, out + start);
    return first.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    initialise ({ *argv + 1, *argc - 1 });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    target->run ({ data, data + size });
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator (std::uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    // One time in eight even XML is taken for mere bytes, to try the parser itself.
    if (const auto xml = seed % 8 != 0 ? parse (data, size) : nullptr)
    {
        XmlMutator (words, seed).mutate (*xml);

        if (const auto newSize = store (*xml, data, maxSize); newSize > 0)
            return newSize;
    }

    return LLVMFuzzerMutate (data, size, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver (const std::uint8_t* first,
                                             size_t firstSize,
                                             const std::uint8_t* second,
                                             size_t secondSize,
                                             std::uint8_t* out,
                                             size_t maxSize,
                                             unsigned int seed)
{
    const auto xml = parse (first, firstSize), donor = parse (second, secondSize);

    if (xml == nullptr || donor == nullptr)
        return splice ({ first, std::min (firstSize, maxSize) }, { second, secondSize }, out, static_cast<int> (seed));

    XmlMutator mutator (words, seed);
    mutator.graft (*xml, *donor);
    mutator.mutate (*xml);
    return store (*xml, out, maxSize);
}

} // namespace zevrin
