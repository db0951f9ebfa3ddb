/*
 * Makes random changes to an XML tree instead of to its text. mutate() lists the nodes once,
 * changes values and attributes in a loop, and makes at most one change to the tree's shape at the
 * end, because the list holds plain pointers that such a change can invalidate. graft() copies an
 * element over from a second document. toCompactText() turns a tree back into text without line
 * breaks or indents.
 */
#include "XmlMutator.h"

// Supplied by libFuzzer's runtime, hence the C linkage. It changes the bytes in place and returns
// the new size, which is at most maxSize.
extern "C" size_t LLVMFuzzerMutate (std::uint8_t* data, size_t size, size_t maxSize);

namespace zevrin
{

namespace
{
// Values at the edges of number types: 2147483647 is the largest 32-bit integer, 1e-40 is a
// denormal as a float, and 1e300 fits a double but not a float. The empty text is no number at
// all.
constexpr std::array awkwardNumbers { "0",
                                      "1",
                                      "-1",
                                      "2",
                                      "127",
                                      "128",
                                      "255",
                                      "256",
                                      "32767",
                                      "65536",
                                      "1000000",
                                      "-1000000",
                                      "1073741824",
                                      "2147483647",
                                      "-2147483648",
                                      "9223372036854775807",
                                      "0.5",
                                      "0.000001",
                                      "1e-40",
                                      "-9223372036854775808",
                                      "3e38",
                                      "1e300",
                                      "-1e300",
                                      "nan",
                                      "inf",
                                      "-inf",
                                      "" };
} // namespace

std::string toCompactText (const juce::XmlElement& xml)
{
    auto format = juce::XmlElement::TextFormat().withoutHeader();
    // With a limit, JUCE would wrap long attribute lists, and the loop below would remove the
    // break together with the only space between two attributes.
    format.lineWrapLength = std::numeric_limits<int>::max();
    format.newLineChars = "\n";

    std::string text;
    auto isIndent = false;

    // The flag turns on at a line break and stays on through the spaces after it, so "<A>\n  <B/>"
    // becomes "<A><B/>". Spaces elsewhere are kept, because no line break precedes them.
    for (const auto character : xml.toString (format).toStdString())
        if (isIndent = character == '\n' || (isIndent && character == ' '); ! isIndent)
            text += character;

    return text;
}

// The word list is kept by reference, so it must outlive the mutator. It must not be empty either,
// since pick() needs at least one item.
XmlMutator::XmlMutator (const juce::StringArray& wordsToUse, unsigned int seed)
    : words (wordsToUse),
      random (static_cast<juce::int64> (seed))
{
}

XmlMutator::Nodes XmlMutator::listNodes (juce::XmlElement& root)
{
    Nodes nodes { { &root, nullptr } };

    // The list grows while it is walked, so the loop uses an index: push_back() could invalidate
    // iterators. The root comes first, without a parent, then its children, then theirs.
    for (size_t index = 0; index < nodes.size(); ++index)
        for (auto* child : nodes[index].element->getChildIterator())
            nodes.push_back ({ child, nodes[index].element });

    return nodes;
}

void XmlMutator::mutate (juce::XmlElement& root)
{
    const auto nodes = listNodes (root);

    // A large document is slow to run, so it sometimes gets many changes at once.
    const auto maxChanges = 4 + (random.nextInt (4) == 0 ? static_cast<int> (nodes.size()) / 4 : 0);

    // The root often holds as many attributes as a dozen other elements.
    for (auto count = 1 + random.nextInt (maxChanges); count > 0; --count)
        changeContent (random.nextInt (10) == 0 ? root : *pick (nodes).element);

    // This comes last because a removal leaves dangling pointers in nodes. Text elements are left
    // out, as they have no tag, attributes or children to change.
    if (const auto node = pick (nodes); random.nextInt (3) == 0 && ! node.element->isTextElement())
        changeStructure (node, nodes);
}

void XmlMutator::graft (juce::XmlElement& root, juce::XmlElement& donor)
{
    // If the donor's root is picked, it has no parent to compare with, so every place is erased
    // and the copy goes directly below the root. The same happens if no tag matches.
    const auto scion = pick (listNodes (donor));
    auto places = listNodes (root);

    std::erase_if (places, [&] (Node place)
                   { return scion.parent == nullptr || place.element->getTagName() != scion.parent->getTagName(); });
    (places.empty() ? &root : pick (places).element)->prependChildElement (new juce::XmlElement (*scion.element));
}

// An element with neither text nor attributes stays as it is.
void XmlMutator::changeContent (juce::XmlElement& element)
{
    if (element.isTextElement())
    {
        element.setText (changeValue (element.getText()));
    }
    else if (element.getNumAttributes() > 0)
    {
        const auto name = element.getAttributeName (random.nextInt (element.getNumAttributes()));

        if (random.nextInt (12) == 0)
            element.removeAttribute (name);
        else
            element.setAttribute (name, changeValue (element.getStringAttribute (name)));
    }
}

void XmlMutator::changeStructure (Node node, const Nodes& nodes)
{
    auto& element = *node.element;

    // The root has no parent, so it draws only 0 or 1 and can gain an attribute or a child, but is
    // not renamed, removed or repeated.
    switch (random.nextInt (node.parent != nullptr ? 6 : 2))
    {
        case 0: element.setAttribute (pickName(), changeValue ("1")); break;
        case 1: element.createNewChildElement (pickName())->addTextElement (changeValue ("1")); break;
        case 2: element.setTagName (pickName()); break;
        // Deletes the element as well, so neither element nor its entry in nodes may be used
        // afterwards.
        case 3: node.parent->removeChildElement (&element, true); break;
        // The copy is complete before it is attached, so even an ancestor can be picked without
        // making a cycle.
        case 4: element.addChildElement (new juce::XmlElement (*pick (nodes).element)); break;

        // Puts 1, 2, 4 or 8 copies in front of the parent's children, to try duplicates.
        default:
            for (auto count = 1 << random.nextInt (4); count > 0; --count)
                node.parent->prependChildElement (new juce::XmlElement (element));
    }
}

juce::String XmlMutator::changeValue (const juce::String& value)
{
    // Seven times in eight, a value with a digit remains a number or a list of numbers. Otherwise
    // it is replaced or has its bytes mutated, like any other text.
    if (value.containsAnyOf ("0123456789") && random.nextInt (8) != 0)
        return changeNumber (value);

    if (random.nextBool())
        return random.nextInt (4) == 0 ? pick (awkwardNumbers) : pick (words);

    auto bytes = value.toStdString();
    const auto size = bytes.size();

    // Leaves room to grow by up to 16 bytes, so that even an empty value can become text.
    bytes.resize (size + 16);
    const auto newSize = LLVMFuzzerMutate (reinterpret_cast<std::uint8_t*> (bytes.data()), size, bytes.size());
    // The mutated bytes need not be valid UTF-8, and this function accepts other bytes too.
    return juce::String::createStringFromData (bytes.data(), static_cast<int> (newSize));
}

/** Changes one number of a text such as "4/4" or "28 33 38 43". */
juce::String XmlMutator::changeNumber (const juce::String& text)
{
    const auto* separator = text.containsChar ('/') ? "/" : " ";
    auto numbers = juce::StringArray::fromTokens (text, separator, {});
    // Only this one item is replaced, so "4/4" may become "4/-1". There is at least one item,
    // because the caller passes only text with a digit.
    auto& number = numbers.getReference (random.nextInt (numbers.size()));

    switch (random.nextInt (5))
    {
        // Adds -4 to 4, as the upper end of the range is excluded. The sum is 64-bit because
        // 2147483647 + 4 would overflow an int.
        case 0: number = juce::String (std::int64_t { number.getIntValue() } + random.nextInt ({ -4, 5 })); break;
        // The limit is itself a random power of two, from 2 to 1073741824, so small numbers are as
        // likely to come up as huge ones are rare.
        case 1: number = juce::String (random.nextInt (1 << random.nextInt ({ 1, 31 }))); break;
        case 2: number = juce::String (random.nextDouble()); break;
        default: number = pick (awkwardNumbers);
    }

    return numbers.joinIntoString (separator);
}

// Words also serve as values, so one may be no valid name, for example if it contains a space. The
// fallback keeps the document well formed.
juce::String XmlMutator::pickName()
{
    const auto word = pick (words);
    return juce::XmlElement::isValidXmlName (word) ? word : "Value";
}

} // namespace zevrin
