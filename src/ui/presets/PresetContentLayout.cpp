#include "ui/presets/PresetContent.h"

#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

int PresetContent::getCaptionWidth (const char* key)
{
    const auto text = juce::translate (key);
    return juce::roundToInt (std::ceil (withFaceFor (text, getLocalisedTextFont()).getStringWidthFloat (text)));
}

void PresetContent::placeBesideTree (int rootFolderButtonY)
{
    treeResizer.setBounds (tree.getRight(), tree.getY(), 1, tree.getHeight());
    table.setBounds (tree.getRight() + 1, tree.getY(), getWidth() - treeWidth - 23, tree.getHeight());
    rootFolderButton.setBounds (table.getX(), rootFolderButtonY, 660, 26);
    refreshButton.setBounds (rootFolderButton.getRight() + 10, rootFolderButton.getY(), 26, 26);
}

void PresetContent::layOutTreeAndTable (int rootFolderButtonY)
{
    const auto height = getHeight() - 122;

    if (tree.getWidth() <= 0 || tree.getHeight() != height)
        tree.setBounds (11, 61, treeWidth, height);

    placeBesideTree (rootFolderButtonY);
    icon.setBounds (22, 21, 27, 27);

    for (size_t index = 0; index < columns.size(); ++index)
        table.getHeader().setColumnWidth (
            static_cast<int> (index) + 1,
            static_cast<int> (static_cast<float> (table.getWidth()) * columns[index].widthFraction));
}

void PresetContent::resized()
{
    layOutTreeAndTable (23);

    // The caption, the box, the search button and the field, centred as one row.
    const auto captionWidth = getCaptionWidth ("Cat");
    const auto x = captionWidth + (getWidth() - captionWidth - 386) / 2;
    categoryBox.setBounds (x + 20, getHeight() - 48, 100, 26);
    searchButton.setBounds (x + 140, getHeight() - 48, 26, 26);
    searchField.setBounds (x + 176, getHeight() - 48, 200, 26);
}

void PresetContent::childBoundsChanged (juce::Component* child)
{
    if (child != &tree)
        return;

    // The resizer may take the tree as far as half the browser's width, and no narrower than its minimum.
    const auto dragged = tree.getWidth(), half = (getWidth() - 20) / 2;
    treeWidth = dragged > half ? std::max (half, minimumTreeWidth) : std::max (dragged, minimumTreeWidth);

    // The columns keep their widths until the browser itself is resized.
    if (treeWidth != dragged)
        tree.setSize (treeWidth, tree.getHeight());
    else
        placeBesideTree (21);
}

void PresetContent::paintBoxCaption (juce::Graphics& g, const char* key, const juce::Component& box) const
{
    const auto text = juce::translate (key);
    const auto width = getCaptionWidth (key);
    g.setFont (withFaceFor (text, getLocalisedTextFont()));
    g.setColour (juce::Colours::black);
    g.drawText (text, box.getX() - width - 10, box.getY(), width, 26, juce::Justification::centred, false);
}

void PresetContent::paint (juce::Graphics& g)
{
    WhiteComponent::paint (g);

    const auto font = withFaceFor (title, getLocalisedTitleFont());
    g.setFont (font);
    g.setColour (juce::Colour (titleColour));
    g.drawText (title, 58, 25, juce::roundToInt (std::ceil (font.getStringWidthFloat (title))), 18,
                juce::Justification::centred, true);

    paintBoxCaption (g, "Cat", categoryBox);
}

} // namespace zevrin
