/*
 * Holds what the editor needs to know of each page: a fixed table of names, layouts, tab pictures
 * and tooltip keys, and the functions that build the pages. The factories run only when called
 * with an editor, so filling the map builds no page.
 */
#include "ui/pages/editor/PageTable.h"

#include "instrument/Zvr2AudioProcessor.h"
#include "resources/SharedImages.h"
#include "ui/pages/amp/QAAmpPanel.h"
#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"
#include "ui/pages/fx/QAFXPanelV1.h"
#include "ui/pages/main/ZVEMainPanel.h"
#include "ui/pages/tab/QATabPanelV1.h"

namespace zevrin
{

const PageInfo& getPageInfo (PageId id)
{
    using enum PageLayout;

    // The rows must stay in the order of PageId, whose value is the index: PageId::amp is 3 and
    // picks the fourth row.
    static constexpr PageInfo pages[allPages.size()] {
        { "main", belowInstrument, Resources::MenuMain_png, "Main" },
        { "riff", resizableWindow, Resources::MenuPhrasor_png, "Phrasor" },
        { "tab", belowInstrument, Resources::MenuTab_png, "Tab" },
        { "amp", wholeWindow, Resources::MenuAMP_png, "Amp" },
        { "fx", belowInstrument, Resources::MenuFX_png, "FX" },
    };

    return pages[static_cast<size_t> (id)];
}

PageFactories getStandardPages()
{
    // The riff page has no entry here, so its tab is disabled and switching to it is refused.
    return { { PageId::main, [] (Zvr2AudioProcessorEditor& editor)
               { return std::make_unique<ZVEMainPanel> (editor.getProcessor()); } },
             { PageId::tab, [] (Zvr2AudioProcessorEditor& editor) { return std::make_unique<QATabPanelV1> (editor); } },
             { PageId::amp, [] (Zvr2AudioProcessorEditor& editor)
               { return std::make_unique<QAAmpPanel> (editor.getProcessor(), loadImage (Resources::AmpBG01_png)); } },
             { PageId::fx, [] (Zvr2AudioProcessorEditor& editor)
               {
                   return std::make_unique<FXPanelWrapped> (editor.getProcessor(), FXPanelWrapped::composeSkin(),
                                                            FXPanelWrapped::isOpenGLAllowed());
               } } };
}

} // namespace zevrin
