"""The amp page's pictures: its frame, the three heads, the cabinets, the microphones and the mixer."""
import amp_cabinet
import amp_heads
import amp_parts
from svg import Picture

PAGE = [
    Picture("AmpBG01", 1280, 640, 1, amp_parts.page_background),
    Picture("AmpBottomBar", 1280, 50, 1, amp_parts.bottom_bar),
    Picture("AmpViewHead", 26, 26, 2, amp_parts.view_button(amp_parts.HEAD_ICON)),
    Picture("AmpViewCabinet", 26, 26, 2, amp_parts.view_button(amp_parts.CABINET_ICON)),
    Picture("AmpMeterH", 153, 12, 1, amp_parts.meter_ladder(vertical=False)),
    Picture("AmpArrowLeft", 22, 38, 2, amp_parts.arrow(-1)),
    Picture("AmpArrowRight", 22, 38, 2, amp_parts.arrow(1)),
]

HEADS = [
    *(Picture(f"AmpLamp{name}", 11, 11, 2, amp_parts.lamp(colour)) for name, colour in amp_parts.LAMP_COLOURS.items()),
    Picture("AmpEqThumb", 10, 18, 2, amp_parts.eq_thumb),
    Picture("AmpBassProFace", 1058, 529, 1, amp_heads.bass_pro_face),
    Picture("AmpBassProKnob", 45, 46, 31, amp_parts.knob_strip(14.5, "#18191b", skirt=(19.5, "#9ea4ab"),
                                                                cap_metal="#b8bec5")),
    Picture("AmpBassProButton", 36, 28, 2, amp_parts.push_button("#2b2d31", 0.25, "#596068", "#35b6f0")),
    Picture("AmpBassProPower", 69, 83, 2, amp_parts.rocker()),
    Picture("AmpBass500Face", 1058, 529, 1, amp_heads.bass_500_face),
    Picture("AmpBass500Knob", 45, 45, 31, amp_parts.knob_strip(12.5, "#1a1b1d", pointer="#f28a1e", knurls=32)),
    Picture("AmpBass500Button", 36, 28, 2, amp_parts.push_button("#e9e7e2", 0.3, "#8c8a84", "#f28a1e")),
    Picture("AmpBass500Power", 45, 51, 2, amp_parts.rocker(lit_colour="#f28a1e")),
    Picture("AmpVintageFace", 1058, 529, 1, amp_heads.vintage_face),
    Picture("AmpVintageKnob", 63, 64, 31, amp_parts.knob_strip(15.5, "#141414", skirt=(22, "#c9ced3"),
                                                               pointer="#111111", knurls=36)),
    Picture("AmpVintageToggle", 30, 30, 2, amp_parts.toggle),
    Picture("AmpVintageGlow", 333, 170, 1, amp_heads.vintage_glow),
    Picture("AmpVintagePlate66", 177, 13, 1, amp_heads.vintage_plate("1966")),
    Picture("AmpVintagePlate64", 177, 13, 1, amp_heads.vintage_plate("1964")),
]

CABINET = [
    *(Picture(f"AmpCab{name}", 572, 545, 1, amp_cabinet.cabinet(name)) for name in amp_cabinet.CABINETS),
    *(Picture(f"AmpCabItem{name}", 56, 56, 2, amp_cabinet.cabinet_item(name)) for name in amp_cabinet.CABINETS),
    *(Picture(f"AmpMic{name}{side_name}", 315, 360, 1, amp_cabinet.microphone(name, side))
      for name in amp_cabinet.MICROPHONES for side, side_name in enumerate("LR")),
    *(Picture(f"AmpMicItem{name}", 56, 56, 2, amp_cabinet.microphone_item(name)) for name in amp_cabinet.MICROPHONES),
    Picture("AmpMixer", 340, 380, 1, amp_cabinet.mixer),
    Picture("AmpRoomIcon", 56, 56, 1, amp_cabinet.room_icon),
    Picture("AmpDIIcon", 56, 56, 1, amp_cabinet.di_icon),
    Picture("AmpPanKnob", 52, 59, 31, amp_cabinet.pan_knob),
    Picture("AmpFader", 13, 142, 33, amp_cabinet.gain_fader),
    Picture("AmpMeterV", 3, 129, 1, amp_parts.meter_ladder(vertical=True)),
    Picture("AmpMute", 26, 26, 2, amp_cabinet.letter_button("M", "#f2c21a")),
    Picture("AmpSolo", 26, 26, 2, amp_cabinet.letter_button("S", "#e8452a")),
    Picture("AmpInvert", 26, 26, 2, amp_cabinet.letter_button("phase", "#2fd05a")),
    Picture("AmpLink", 26, 26, 2, amp_cabinet.letter_button("link", "#2f9cf0")),
]

SETS = {"SharedImages": [*PAGE, *HEADS, *CABINET]}
