#pragma once

#include "presets/QAPresetManager.h"
#include "ui/controls/buttons/FXButtons.h"

namespace zevrin
{

class PresetTreeItem;

/** A tree of folders that hears from its items when they are opened, closed or clicked. */
class PresetTreeComponentBase : public juce::TreeView
{
public:
    virtual void onItemOpennessChanged (PresetTreeItem&, bool isNowOpen) = 0;
    virtual void onItemClicked (PresetTreeItem&) = 0;
};

/** The folders of one kind of preset, root first, opened and closed with an arrow in each row.

    A click on a folder makes it the selected folder, whose presets the browser lists, and broadcasts a change. Preset
    files dropped on a row are moved into that folder through the manager, and dropped folders are copied in. Items
    exist only below open folders. Message thread only.
*/
class PresetTreeComponent final : public PresetTreeComponentBase, public juce::ChangeBroadcaster
{
public:
    static constexpr int rowHeight = 26;

    explicit PresetTreeComponent (QAPresetManager&);
    ~PresetTreeComponent() override;

    /** Builds the tree again from the manager's folders, after a rescan. */
    void rebuildTree (bool keepSelection);

    /** Selects the folder's row if its parents are open. A path that is not shown changes only the selected folder. */
    void selectFolder (const juce::String& path);

    /** Shows a folder that the manager has just added, below its parent if that is open. */
    void addFolderItem (const juce::String& path);

    const juce::String& getSelectedFolder() const noexcept { return selectedFolder; }
    QAPresetManager& getManager() const noexcept { return manager; }

    /** The drag highlight, while a drag that a row would accept is over the tree. */
    juce::Component* getDragHighlight() const noexcept;

    bool isInterestedInFileDrag (const juce::StringArray&) override { return true; }
    void fileDragEnter (const juce::StringArray&, int x, int y) override;
    void fileDragMove (const juce::StringArray&, int x, int y) override;
    void fileDragExit (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray&, int x, int y) override;

    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    friend class PresetTreeItem;
    class TargetGroupHighlight;

    void onItemOpennessChanged (PresetTreeItem&, bool isNowOpen) override;
    void onItemClicked (PresetTreeItem&) override;
    PresetTreeItem* findItemByRelativePath (PresetTreeItem&, const juce::String& relativePath) const;
    PresetTreeItem* findItemForFolder (const juce::String& path) const;
    PresetTreeItem* findDropTarget (juce::Point<int> position) const;
    void handleDrag (const juce::StringArray& files, const SourceDetails&);
    void handleDrop (const juce::StringArray& files, const SourceDetails&);
    void showDragHighlight (PresetTreeItem&);
    void setRoot();

    QAPresetManager& manager;
    juce::String selectedFolder;
    std::unique_ptr<PresetTreeItem> rootItem;
    std::unique_ptr<TargetGroupHighlight> highlight;
    PresetTreeItem* highlighted = nullptr;
};

/** A folder as a row of a tree: its name, its path and whether it has sub-folders. Its row covers the indent. */
class PresetTreeItemBase : public juce::TreeViewItem
{
public:
    explicit PresetTreeItemBase (const PresetFolder&);

    const juce::String& getPath() const noexcept { return path; }
    const juce::String& getFolderName() const noexcept { return name; }
    bool hasSubFolders() const noexcept { return subFoldersExist; }

protected:
    const juce::String name, path;
    bool subFoldersExist = false;
};

/** One folder of a preset tree, which builds its sub-folders' items when it opens. */
class PresetTreeItem final : public PresetTreeItemBase
{
public:
    PresetTreeItem (PresetTreeComponent&, const PresetFolder&);
    ~PresetTreeItem() override;

    /** Reads from the manager whether the folder has sub-folders now, and shows the arrow if so. */
    void updateExpandButton();

    bool isShownOpen() const { return isOpen(); }
    void toggleOpenness();

    bool mightContainSubItems() override { return true; }
    void itemOpennessChanged (bool isNowOpen) override;
    int getItemWidth() const override { return -1; }
    int getItemHeight() const override { return PresetTreeComponent::rowHeight; }
    bool canBeSelected() const override { return true; }
    std::unique_ptr<juce::Component> createItemComponent() override;
    void paintItem (juce::Graphics&, int width, int height) override;
    void itemClicked (const juce::MouseEvent&) override;
    void itemDoubleClicked (const juce::MouseEvent&) override;
    juce::String getAccessibilityName() override { return "Folder Name:" + name; }
    juce::var getDragSourceDescription() override { return {}; }
    bool isInterestedInFileDrag (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray&, int insertIndex) override;
    bool isInterestedInDragSource (const juce::DragAndDropTarget::SourceDetails&) override;
    void itemDropped (const juce::DragAndDropTarget::SourceDetails&, int insertIndex) override;

    PresetTreeItem* getSubFolderItem (int index) const { return static_cast<PresetTreeItem*> (getSubItem (index)); }

private:
    friend class PresetTreeComponent;

    PresetTreeComponent& tree;
};

} // namespace zevrin
