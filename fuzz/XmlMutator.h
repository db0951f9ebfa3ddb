#pragma once

#include <juce_core/juce_core.h>

namespace zevrin
{

/** On one line. JUCE's own single-line format crashes on an element that holds both text and elements. */
std::string toCompactText (const juce::XmlElement&);

/** Changes a document and keeps it well formed. Changes to its bytes would seldom get past the parser. */
class XmlMutator
{
public:
    /** The words become tags, attribute names and values. */
    XmlMutator (const juce::StringArray& words, unsigned int seed);

    void mutate (juce::XmlElement& root);

    /** Copies an element of the donor, if possible to below an element like the one that it came from. */
    void graft (juce::XmlElement& root, juce::XmlElement& donor);

private:
    struct Node
    {
        juce::XmlElement *element, *parent;
    };

    using Nodes = std::vector<Node>;

    static Nodes listNodes (juce::XmlElement& root);

    void changeContent (juce::XmlElement&);
    void changeStructure (Node, const Nodes&);
    juce::String changeValue (const juce::String&);
    juce::String changeNumber (const juce::String&);
    juce::String pickName();

    auto pick (const auto& items) { return std::begin (items)[random.nextInt (static_cast<int> (std::size (items)))]; }

    const juce::StringArray& words;
    juce::Random random;
};

} // namespace zevrin
