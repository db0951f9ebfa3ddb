#pragma once

#include "ui/pages/editor/Zvr2AudioProcessorEditor.h"
#include "ui/riff/page/QARiffPanel.h"

namespace zevrin
{

/** The editor's pages: those of the pages library, and the riff page, which is built on top of it. */
inline PageFactories getPagesWithRiff()
{
    auto pages = getStandardPages();
    pages[PageId::riff] = [] (Zvr2AudioProcessorEditor& editor)
    { return std::make_unique<QARiffPanel> (editor.getProcessor(), editor); };
    return pages;
}

} // namespace zevrin
