#pragma once

#include "platform/Resource.h"
#include "ui/pages/common/Page.h"

namespace zevrin
{

class Zvr2AudioProcessorEditor;

/** In the order of the tabs. */
enum class PageId
{
    main,
    riff,
    tab,
    amp,
    fx
};

inline constexpr std::array allPages { PageId::main, PageId::riff, PageId::tab, PageId::amp, PageId::fx };

/** How much of the window a page takes. */
enum class PageLayout
{
    belowInstrument,
    wholeWindow,
    resizableWindow // the whole window, which then has the size that the user last gave it
};

struct PageInfo
{
    const char* name; // by which the parameter list remembers the current page
    PageLayout layout;
    const Resource& tabPicture;
    const char* tooltipKey;
};

const PageInfo& getPageInfo (PageId);

/** What builds each page. The tab of a page that has no factory is disabled. */
using PageFactories = std::map<PageId, std::function<std::unique_ptr<Page> (Zvr2AudioProcessorEditor&)>>;

/** The pages of this library. */
PageFactories getStandardPages();

} // namespace zevrin
