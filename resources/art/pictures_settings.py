"""The pictures of the settings panel and the sample editor."""
import white_pages as w
from svg import Picture

SETS = {"SharedImages": [
    Picture("WhiteTitleSettings", 27, 27, 1, w.title(w.SLIDERS)),
    Picture("WhiteMenuSystem", 27, 27, 2, w.tab(w.SLIDERS)),
    Picture("WhiteMenuMIDI", 27, 27, 2, w.tab(w.MIDI_SOCKET)),
    Picture("WhiteMenuSample", 27, 27, 2, w.tab(w.WAVE)),
    Picture("WhiteMenuDisplay", 27, 27, 2, w.tab(w.SCREEN)),
    Picture("WhiteMenuAbout", 27, 27, 2, w.tab(w.INFORMATION)),
    Picture("WhiteIconFacebook", 26, 26, 2, w.button(w.PEOPLE)),
    Picture("WhiteIconSoundCloud", 26, 26, 2, w.button(w.SOUND)),
    Picture("WhiteIconYoutube", 26, 26, 2, w.button(w.PLAY)),
    Picture("WhiteIconTwitter", 26, 26, 2, w.button(w.SPEECH)),
    Picture("WhiteIconKVR", 26, 26, 2, w.button(w.FORUM)),
    Picture("WhiteIconLogo", 107, 31, 2, w.logo),
    Picture("WhiteTitleEdit", 27, 27, 1, w.title(w.WAVE)),
    Picture("WhiteIconSelectAll1", 26, 26, 2, w.button(w.ALL_ROWS)),
    Picture("WhiteIconSelectAll2", 26, 26, 2, w.button(w.NO_ROWS)),
]}
