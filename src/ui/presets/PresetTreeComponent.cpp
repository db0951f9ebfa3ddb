/*
 * Shows a manager's preset folders as a tree that takes clicks and drops. A row's component passes
 * clicks to its item, the item passes them to the tree, and the tree records the folder's path and
 * broadcasts a change. Items are created from the manager's folders when a parent opens and
 * deleted when it closes, so lookups go by path and find just the folders whose parents are open.
 * Drags reach the tree itself, which finds the item under the pointer, frames it if it accepts,
 * and on a drop lets it hand the files to the manager.
 */
#include "ui/presets/PresetTreeComponent.h"

#include "resources/SharedImages.h"
#include "ui/controls/look/LookAndFeels.h"
#include "ui/controls/look/QAFontSpec.h"
#include "ui/presets/PresetCommon.h"

namespace zevrin
{

namespace
{
constexpr int treeIndent = 9, expandButtonSize = 26;

bool isInsideFolder (const juce::String& path, const juce::String& folder)
{
    return path.length() > folder.length() && path.startsWithIgnoreCase (folder);
}

// juce::File expects an absolute path, so anything else, an empty string included, becomes an
// empty file.
juce::File toFolder (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

/** A row of the tree: the arrow that opens the folder, its icon and its name. */
class TreeItemComponent final : public juce::Component, public juce::Button::Listener
{
public:
    explicit TreeItemComponent (PresetTreeItem& treeItem)
        : item (treeItem),
          folderIcon (loadImage (Resources::WhiteIconSFolder02_png))
    {
        expandButton.emplace (static_cast<juce::Button::Listener*> (this), loadImage (Resources::WhiteIconSArrow2_png),
                              loadImage (Resources::WhiteIconSArrow1_png));
        expandButton->setButtonText (juce::translate ("__expandOrCollapse"));
        expandButton->setToggleState (item.isShownOpen(), juce::dontSendNotification);
        // Added hidden, then shown if there are sub-folders, so a leaf folder has no arrow but
        // keeps the space for it.
        addChildComponent (*expandButton);
        expandButton->setVisible (item.hasSubFolders());

        setWantsKeyboardFocus (true);
        setAccessible (true);
    }

    void showExpandButton (bool shouldShow) { expandButton->setVisible (shouldShow); }
    void showOpenness (bool isOpen) { expandButton->setToggleState (isOpen, juce::dontSendNotification); }

    void resized() override { expandButton->setBounds (0, 0, expandButtonSize, expandButtonSize); }

    void paint (juce::Graphics& g) override
    {
        const auto iconLeft = expandButtonSize;
        // The 52 by 52 source is drawn at half size. Half the image's width also places the text:
        // 26 + 52 / 2 = 52 for an image 52 wide.
        g.drawImage (folderIcon, iconLeft, 0, 26, 26, 0, 0, 52, 52);

        const auto& name = item.getFolderName();
        const auto font = withFaceFor (name, getLocalisedTextFont());
        const auto textLeft = iconLeft + folderIcon.getWidth() / 2;
        g.setFont (font);
        g.setColour (juce::Colours::black);
        g.drawText (name, textLeft, 0, juce::roundToInt (std::ceil (font.getStringWidthFloat (name))), getHeight(),
                    juce::Justification::centredLeft, true);
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        // The arrow is a button of its own; a press beside it does nothing.
        if (e.x < expandButton->getWidth())
            return;

        // This component receives the press in place of the tree view, so it selects the item and
        // reports the click itself. Selecting is silent; the change goes out through itemClicked.
        item.setSelected (true, true, juce::dontSendNotification);
        item.itemClicked (e);
    }

    void mouseDrag (const juce::MouseEvent& e) override { passToParent (e, &juce::Component::mouseDrag); }
    void mouseUp (const juce::MouseEvent& e) override { passToParent (e, &juce::Component::mouseUp); }

    void mouseDoubleClick (const juce::MouseEvent& e) override
    {
        item.itemDoubleClicked (e);
        repaint();
    }

    void mouseEnter (const juce::MouseEvent&) override { logMouse ("mouse enter:"); }
    void mouseExit (const juce::MouseEvent&) override { logMouse ("mouse exit:"); }

private:
    class TreeItemAccessibilityHandler final : public juce::AccessibilityHandler
    {
    public:
        explicit TreeItemAccessibilityHandler (TreeItemComponent& row)
            : juce::AccessibilityHandler (
                row, juce::AccessibilityRole::label, {}, { std::make_unique<LabelValueInterface> (row.item) })
        {
        }

        juce::String getTitle() const override { return "Tree Item"; }

    private:
        class LabelValueInterface final : public juce::AccessibilityTextValueInterface
        {
        public:
            explicit LabelValueInterface (PresetTreeItem& treeItem) : item (treeItem) {}

            bool isReadOnly() const override { return true; }
            juce::String getCurrentValueAsString() const override { return "Folder:" + item.getFolderName(); }
            void setValueAsString (const juce::String&) override {}

        private:
            PresetTreeItem& item;
        };
    };

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return std::make_unique<TreeItemAccessibilityHandler> (*this);
    }

    void buttonClicked (juce::Button*) override
    {
        item.toggleOpenness();
        repaint();
    }

    void passToParent (const juce::MouseEvent& e, void (juce::Component::*handler) (const juce::MouseEvent&))
    {
        if (auto* parent = getParentComponent())
            (parent->*handler) (e.getEventRelativeTo (parent));
    }

    // Does more than log: paintItem chooses the hover colours, and the repaint here makes them
    // appear and vanish as the pointer enters and leaves.
    void logMouse (const char* what)
    {
        const auto position = item.getItemPosition (true).getPosition();
        juce::Logger::writeToLog (what + juce::String (position.x) + "," + juce::String (position.y));
        item.repaintItem();
    }

    PresetTreeItem& item;
    // Filled in the constructor body and not reset afterwards, so the other methods use it without
    // a check.
    std::optional<QADualStateButton> expandButton;
    const juce::Image folderIcon;
};

// The tree view wraps a row's component in one of its own, so the row is the wrapper's first
// child. The result is null if the item is in no tree or has no component at the moment, as when
// it is scrolled out of sight, and callers must allow for that.
TreeItemComponent* findRow (const juce::TreeView* tree, const juce::TreeViewItem& item)
{
    auto* wrapper = tree != nullptr ? tree->getItemComponent (&item) : nullptr;
    return wrapper != nullptr && wrapper->getNumChildComponents() > 0
               ? dynamic_cast<TreeItemComponent*> (wrapper->getChildComponent (0))
               : nullptr;
}
} // namespace

/** The frame around the row under a drag. */
class PresetTreeComponent::TargetGroupHighlight final : public juce::Component
{
public:
    TargetGroupHighlight()
    {
        setAlwaysOnTop (true);
        // Lets the mouse through, so the frame does not come between the pointer and the tree
        // while it lies over a row.
        setInterceptsMouseClicks (false, false);
    }

    void paint (juce::Graphics& g) override
    {
        g.setColour (findColour (juce::TreeView::dragAndDropIndicatorColourId, true));
        g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (1.0f), 3.0f, 2.0f);
    }
};

//==============================================================================
PresetTreeItemBase::PresetTreeItemBase (const PresetFolder& folder)
    : name (folder.getName()),
      path (folder.getDirectory().getFullPathName()),
      subFoldersExist (! folder.getSubFolders().empty())
{
    setDrawsInLeftMargin (true);
}

PresetTreeItem::PresetTreeItem (PresetTreeComponent& owner, const PresetFolder& folder)
    : PresetTreeItemBase (folder),
      tree (owner)
{
}

PresetTreeItem::~PresetTreeItem()
{
    clearSubItems();
}

void PresetTreeItem::updateExpandButton()
{
    // Read afresh: the folder may have gained its first sub-folder since this item was made.
    const auto* node = tree.manager.findFolderNode (toFolder (path));
    subFoldersExist = node != nullptr && ! node->getSubFolders().empty();

    // The flag is stored even when no row exists; one made later reads it through hasSubFolders.
    if (auto* row = findRow (getOwnerView(), *this))
        row->showExpandButton (subFoldersExist);
}

void PresetTreeItem::toggleOpenness()
{
    setOpen (! isOpen());
}

// Also runs when the keyboard opens or closes a folder, so the arrow is brought into line here and
// not in the button's handler. Setting it sends no notification, which would otherwise toggle the
// folder back.
void PresetTreeItem::itemOpennessChanged (bool isNowOpen)
{
    tree.onItemOpennessChanged (*this, isNowOpen);

    if (auto* row = findRow (getOwnerView(), *this))
        row->showOpenness (isNowOpen);
}

std::unique_ptr<juce::Component> PresetTreeItem::createItemComponent()
{
    return std::make_unique<TreeItemComponent> (*this);
}

void PresetTreeItem::paintItem (juce::Graphics& g, int, int)
{
    const auto* row = findRow (getOwnerView(), *this);
    // Includes the row's children, so resting on the arrow counts as being over the row.
    const auto isOver = row != nullptr && row->isMouseOver (true);

    auto colour = juce::Colours::white;

    if (isOver && isSelected())
        colour = juce::Colour (0xff66d0f4);
    else if (isOver)
        colour = juce::Colour (0xffd0f0fa);
    else if (isSelected())
        colour = juce::Colour (0xffa2e2f6);

    g.fillAll (colour);
}

void PresetTreeItem::itemClicked (const juce::MouseEvent&)
{
    tree.onItemClicked (*this);
}

void PresetTreeItem::itemDoubleClicked (const juce::MouseEvent&)
{
    toggleOpenness();
}

bool PresetTreeItem::isInterestedInFileDrag (const juce::StringArray& files)
{
    return tree.manager.isInterestedInAnyFile (files);
}

void PresetTreeItem::filesDropped (const juce::StringArray& files, int)
{
    tree.manager.addFilesToFolder (files, toFolder (path));
}

bool PresetTreeItem::isInterestedInDragSource (const juce::DragAndDropTarget::SourceDetails& details)
{
    return tree.manager.isInterestedInDragDescription (details.description);
}

void PresetTreeItem::itemDropped (const juce::DragAndDropTarget::SourceDetails& details, int)
{
    juce::StringArray paths;

    if (const auto* items = details.description.getArray())
        for (const auto& element : *items)
            paths.add (element.toString());

    // The first entry decides for the whole list: whichever way isExistingFile answers for it, the
    // rest take the same route.
    const auto first = paths.isEmpty() ? juce::String() : paths[0];

    if (! isExistingFile (first))
        tree.manager.importItems (paths, toFolder (path));
    else
        tree.manager.addFilesToFolder (paths, toFolder (path));
}

//==============================================================================
PresetTreeComponent::PresetTreeComponent (QAPresetManager& presetManager) : manager (presetManager)
{
    getViewport()->setScrollBarsShown (true, true, false, false);
    getViewport()->setLookAndFeel (&getSharedWhiteLookAndFeel());
    setMultiSelectEnabled (false);
    setRootItemVisible (true);
    setIndentSize (treeIndent);
    setOpenCloseButtonsVisible (false);

    setRoot();
    rootItem->setSelected (true, true, juce::dontSendNotification);
    selectedFolder = rootItem->getPath();
}

PresetTreeComponent::~PresetTreeComponent()
{
    getViewport()->setLookAndFeel (nullptr);
    // The tree view does not own its root. Detaching it here keeps the base destructor from
    // reaching an item that the members' destruction has already deleted.
    setRootItem (nullptr);
}

juce::Component* PresetTreeComponent::getDragHighlight() const noexcept
{
    return highlight.get();
}

void PresetTreeComponent::setRoot()
{
    // Detached before the assignment below deletes the old root, which the tree view still points
    // to. The new root starts closed, with no sub-items.
    setRootItem (nullptr);
    rootItem = std::make_unique<PresetTreeItem> (*this, manager.getRoot());
    setRootItem (rootItem.get());
}

// Replaces every item, so what must survive is kept as a path. With keepSelection that is the
// selected row's folder, or the current preset's folder if no row is selected; without it, the
// current preset's folder, or the root if there is none.
void PresetTreeComponent::rebuildTree (bool keepSelection)
{
    const auto* selected = getNumSelectedItems() > 0 ? dynamic_cast<PresetTreeItem*> (getSelectedItem (0)) : nullptr;
    const auto currentFolder = getFolderOfPath (manager.getCurrentEntry().file.getFullPathName());

    if (keepSelection)
        selectedFolder = selected != nullptr && selected->getPath().isNotEmpty() ? selected->getPath() : currentFolder;
    else
        selectedFolder = currentFolder.isNotEmpty() ? currentFolder : manager.getRootDirectory().getFullPathName();

    const auto folder = selectedFolder;
    highlight.reset();
    highlighted = nullptr;
    setRoot();
    // Creates the first level of rows. Deeper levels stay closed, so under a root /p the folder
    // /p/Bass can be selected again, while /p/Bass/Sub is recorded without a row or a broadcast.
    rootItem->setOpen (true);
    selectFolder (folder);
}

void PresetTreeComponent::selectFolder (const juce::String& path)
{
    selectedFolder = path;

    // Returns without a broadcast, so selecting the same folder twice does not make listeners work
    // twice.
    if (const auto* first = getNumSelectedItems() > 0 ? dynamic_cast<PresetTreeItem*> (getSelectedItem (0)) : nullptr;
        first != nullptr && first->getPath() == path)
        return;

    if (auto* target = findItemForFolder (path))
    {
        target->setSelected (true, true);
        sendChangeMessage();
    }
}

PresetTreeItem* PresetTreeComponent::findItemForFolder (const juce::String& path) const
{
    if (rootItem == nullptr)
        return nullptr;

    const auto& rootPath = rootItem->getPath();

    if (path == rootPath)
        return rootItem.get();

    const auto separator = juce::File::getSeparatorString();

    // The separator belongs to the prefix: with the root /p, the path /p2/Bass must not pass.
    if (! path.startsWith (rootPath + separator))
        return nullptr;

    return findItemByRelativePath (*rootItem, path.substring (rootPath.length() + 1));
}

// Descends one folder name per call. For Bass/Sub the split is 4: the item Bass is found and
// searched for Sub, where the split is -1 and the whole text has to match. Case matters in the
// comparison.
PresetTreeItem* PresetTreeComponent::findItemByRelativePath (PresetTreeItem& item, const juce::String& relative) const
{
    const auto split = relative.indexOf (juce::File::getSeparatorString());

    for (int index = 0; index < item.getNumSubItems(); ++index)
    {
        auto* sub = item.getSubFolderItem (index);

        if (split > 0 && sub->getFolderName() == relative.substring (0, split))
        {
            if (auto* found = findItemByRelativePath (*sub, relative.substring (split + 1)))
                return found;
        }
        else if (split <= 0 && sub->getFolderName() == relative)
        {
            return sub;
        }
    }

    return nullptr;
}

void PresetTreeComponent::onItemOpennessChanged (PresetTreeItem& item, bool isNowOpen)
{
    if (isNowOpen)
    {
        // Clearing first avoids doubled rows, and reading the manager now picks up folders added
        // or removed while this one was closed. The parent item takes ownership of the new ones.
        item.clearSubItems();

        if (const auto* node = manager.findFolderNode (toFolder (item.getPath())))
            for (const auto& sub : node->getSubFolders())
                item.addSubItem (new PresetTreeItem (*this, *sub));

        return;
    }

    // The selected folder is about to lose its row: its closed parent stands for it, without refiltering.
    const auto* first = getNumSelectedItems() > 0 ? dynamic_cast<PresetTreeItem*> (getSelectedItem (0)) : nullptr;

    if (first != nullptr && isInsideFolder (first->getPath(), item.getPath()) && ! item.isSelected())
        item.setSelected (true, true);

    // Has to come after the selection is moved, because first may be among the items deleted here.
    // The path in selectedFolder stays, as a selection made in code does not go through
    // onItemClicked.
    item.clearSubItems();
}

void PresetTreeComponent::onItemClicked (PresetTreeItem& item)
{
    selectedFolder = item.getPath();
    sendChangeMessage();
}

void PresetTreeComponent::addFolderItem (const juce::String& path)
{
    const auto* node = manager.findFolderNode (toFolder (path));
    auto* parent = findItemForFolder (getFolderOfPath (path));

    if (parent == nullptr)
        return;

    if (node != nullptr && parent->isOpen())
    {
        const auto* parentNode = node->getParent();
        const auto& siblings = parentNode->getSubFolders();
        // The new row takes the folder's place among the manager's siblings, the order that
        // opening the parent gives: between A and C, B goes in at 1.
        const auto position =
            std::ranges::find_if (siblings, [node] (const auto& sibling) { return sibling.get() == node; });
        // The parent may have been opened after the manager gained the folder, and then the row is
        // there already.
        const auto isShown = std::ranges::any_of (std::views::iota (0, parent->getNumSubItems()), [&] (int index)
                                                  { return parent->getSubFolderItem (index)->getPath() == path; });

        if (! isShown)
            parent->addSubItem (new PresetTreeItem (*this, *node), static_cast<int> (position - siblings.begin()));
    }

    // Done for a closed parent as well, whose arrow may have to appear with this first sub-folder.
    parent->updateExpandButton();
}

//==============================================================================
PresetTreeItem* PresetTreeComponent::findDropTarget (juce::Point<int> position) const
{
    // Only the height counts. Below the last row there is no item, so empty space stands for the
    // root folder.
    if (auto* item = dynamic_cast<PresetTreeItem*> (getItemAt (position.y)))
        return item;

    return rootItem.get();
}

// Serves both kinds of drag: an empty file list means that the details describe dragged items.
void PresetTreeComponent::handleDrag (const juce::StringArray& files, const SourceDetails& details)
{
    const auto scrolled = getViewport()->autoScroll (details.localPosition.x, details.localPosition.y, 20, 10);
    auto* target = findDropTarget (details.localPosition);

    if (target != nullptr)
    {
        // The frame can stay if the target is the same, but after scrolling the row has moved
        // under it and the bounds need working out again.
        if (! scrolled && highlight != nullptr && highlighted == target)
            return;

        if (files.isEmpty() ? target->isInterestedInDragSource (details) : target->isInterestedInFileDrag (files))
        {
            showDragHighlight (*target);
            return;
        }
    }

    highlight.reset();
    highlighted = nullptr;
}

void PresetTreeComponent::showDragHighlight (PresetTreeItem& target)
{
    // Repeats the drag events every 100 milliseconds, so scrolling near an edge goes on while the
    // pointer rests.
    juce::Desktop::getInstance().beginDragAutoRepeat (100);

    if (highlight == nullptr)
    {
        highlight = std::make_unique<TargetGroupHighlight>();
        addAndMakeVisible (*highlight);
    }

    const auto row = target.getItemPosition (true);
    const auto right = getViewport()->getViewWidth();
    // Runs from the row's left edge to the right edge of the view: a row at 18 in a view 200 wide
    // gives 182. The lower limit of 0 covers a row that starts beyond the view.
    highlight->setBounds (row.getX(), row.getY(), std::max (0, right - row.getX()), rowHeight);
    highlighted = &target;
}

void PresetTreeComponent::handleDrop (const juce::StringArray& files, const SourceDetails& details)
{
    highlight.reset();
    highlighted = nullptr;

    auto* target = findDropTarget (details.localPosition);

    if (target == nullptr)
        return;

    if (! files.isEmpty())
    {
        // The tree itself accepts any drag, so the item is asked again before it gets the files.
        if (target->isInterestedInFileDrag (files))
            target->filesDropped (files, 0);
    }
    else if (target->isInterestedInDragSource (details))
    {
        target->itemDropped (details, 0);
    }
}

void PresetTreeComponent::fileDragEnter (const juce::StringArray& files, int x, int y)
{
    fileDragMove (files, x, y);
}

void PresetTreeComponent::fileDragMove (const juce::StringArray& files, int x, int y)
{
    // The details carry the position; the description is left empty and goes unread while files
    // are present.
    handleDrag (files, SourceDetails ({}, this, { x, y }));
}

void PresetTreeComponent::fileDragExit (const juce::StringArray&)
{
    highlight.reset();
    highlighted = nullptr;
}

void PresetTreeComponent::filesDropped (const juce::StringArray& files, int x, int y)
{
    handleDrop (files, SourceDetails ({}, this, { x, y }));
}

void PresetTreeComponent::itemDragEnter (const SourceDetails& details)
{
    itemDragMove (details);
}

void PresetTreeComponent::itemDragMove (const SourceDetails& details)
{
    handleDrag ({}, details);
}

void PresetTreeComponent::itemDragExit (const SourceDetails&)
{
    highlight.reset();
    highlighted = nullptr;
}

void PresetTreeComponent::itemDropped (const SourceDetails& details)
{
    handleDrop ({}, details);
}

} // namespace zevrin
