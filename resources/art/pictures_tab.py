"""The tab page's pictures."""
import tab_page
from svg import Picture

SETS = {
    "SharedImages": [
        Picture("TabBG01", 1280, 310, 1, tab_page.background),
        *(Picture(name, 26, 26, 2, tab_page.key(outline)) for name, outline in tab_page.BUTTONS.items()),
        *(Picture(name, 26, 26, 1, tab_page.icon(outline)) for name, outline in tab_page.ICONS.items()),
    ],
}
