/*
 * Places and paints the browser's parts. A resize lays out everything from fixed margins, whereas
 * dragging the tree's edge comes in through childBoundsChanged(), which limits the tree's width
 * and moves just what stands beside it. Both share `treeWidth`, which has to equal the tree's real
 * width when the table is placed.
 */
#include "ui/presets/PresetContent.h"

#include "ui/controls/common/ControlSizes.h"
#include "ui/controls/look/LookAndFeels.h"

namespace zevrin
{

// Rounded up, so that a caption of 30.2 pixels gets 31 and is not cut off.
int PresetContent::getCaptionWidth (const char* key)
{
    const auto text = juce::translate (key);
    return juce::roundToInt (std::ceil (withFaceFor (text, getLocalisedTextFont()).getStringWidthFloat (text)));
}

void PresetContent::placeBesideTree (int rootFolderButtonY)
{
    treeResizer.setBounds (tree.getRight(), tree.getY(), 1, tree.getHeight());
    // The 23 is the tree's left margin of 11, the resizer's 1 and a right margin of 11. In a
    // browser 1000 wide with a tree of 190, the table starts at 202, is 787 wide and ends at 989.
    table.setBounds (tree.getRight() + 1, tree.getY(), getWidth() - treeWidth - 23, tree.getHeight());
    rootFolderButton.setBounds (table.getX(), rootFolderButtonY, 660, 26);
    refreshButton.setBounds (rootFolderButton.getRight() + 10, rootFolderButton.getY(), 26, 26);
}

void PresetContent::layOutTreeAndTable (int rootFolderButtonY)
{
    const auto height = getHeight() - 122;

    // The tree is set only at first or when the height changes.
    if (tree.getWidth() <= 0 || tree.getHeight() != height)
        tree.setBounds (11, 61, treeWidth, height);

    placeBesideTree (rootFolderButtonY);
    icon.setBounds (22, 21, 27, 27);

    // Ids are the index plus 1, as setColumns() gave them. Widths are cut to whole pixels: a
    // quarter of 787 is 196.
    for (size_t index = 0; index < columns.size(); ++index)
        table.getHeader().setColumnWidth (
            static_cast<int> (index) + 1,
            static_cast<int> (static_cast<float> (table.getWidth()) * columns[index].widthFraction));
}

void PresetContent::resized()
{
    layOutTreeAndTable (23);
    layOutFilterRow ({ { &categoryBox, "Cat" } });
}

void PresetContent::layOutFilterRow (std::initializer_list<std::pair<juce::Component*, const char*>> boxesAndCaptions)
{
    // The items stand a gap apart, a caption a gap from its box (see paintBoxCaption()), and the search button two
    // gaps from the last box.
    constexpr int gap = 10, boxWidth = 100, fieldWidth = 200, fromBottom = 48;
    const auto y = getHeight() - fromBottom;

    // The row's width, with one gap more after the field.
    auto width = 2 * gap + ControlSize::row + gap + fieldWidth;

    for (const auto& [box, caption] : boxesAndCaptions)
        width += gap + getCaptionWidth (caption) + gap + boxWidth + gap;

    auto x = (getWidth() - width) / 2;

    for (const auto& [box, caption] : boxesAndCaptions)
    {
        // With a caption 30 wide, the box starts 50 after `x` and the next item's `x` is 160 after
        // it.
        x += gap + getCaptionWidth (caption) + gap;
        box->setBounds (x, y, boxWidth, ControlSize::row);
        x += boxWidth + gap;
    }

    searchButton.setBounds (x + gap, y, ControlSize::row, ControlSize::row);
    searchField.setBounds (searchButton.getRight() + gap, y, fieldWidth, ControlSize::row);
}

// In a browser 1000 wide, half is 490: a drag to 600 gives 490, one to 120 gives 190, and 300
// stays. If half is below the minimum, the minimum wins. Correcting the size calls this method
// again, now with a width that fits, and that second call places the table.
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
    // The 10 is the gap that layOutFilterRow() leaves between caption and box, so the two must
    // change together.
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

    // Only this caption is painted here; a subclass with more boxes paints theirs.
    paintBoxCaption (g, "Cat", categoryBox);
}

} // namespace zevrin
