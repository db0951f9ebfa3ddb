"""The keyboard's three skins. A key's colour tells its role; the second frame shows it pressed."""
from functools import partial

from style import ACCENT, BLACK, RECESS, WHITE, glow
from svg import Picture, blur, linear, mix

IVORY, EBONY, SLATE = "#f3f1ea", "#17181b", "#3a3e45"

# Playable notes are plain. Keys without a role are dull, and never go down.
PLAIN, UNUSED = "White", "Black"
ROLES = {"Blue": "#22a7e6", PLAIN: None, "Yellow": "#eeb62b", "Green": "#35b877", "Red": "#e5533a", UNUSED: None}

# Where the black keys on the left and on the right end and begin, for each shape of white key.
NEIGHBOURS = {"W1": (None, 12), "W2": (3, 16), "W3": (7, None), "W4": (None, None), "W5": (3, 14), "W6": (5, 16)}
BLACK_KEY_LENGTH = 65


def _face(body, role, strength):
    if role == UNUSED:
        return mix(body, "#33363b", 0.62)
    return mix(body, ROLES[role], strength) if ROLES[role] else body


def _lamp(canvas, x, y, width, colour, is_down):
    canvas.rect(x, y, width, 2.5, colour, 1.25, **glow(1.8, 1 if is_down else 0.55))
    canvas.rect(x, y, width, 2.5, mix(colour, WHITE, 0.6 if is_down else 0.1), 1.25)


def _white_key(canvas, face, shape, is_down):
    """Seen from above and a little in front: a key at rest shows its front, which sinks out of sight when pressed."""
    width, height = canvas.width, canvas.height
    length = height - (1.5 if is_down else 4.5)
    top = linear((0, mix(face, BLACK, 0.22)), (0.3, mix(face, BLACK, 0.06)), (0.9, face), (1, mix(face, WHITE, 0.08)))
    canvas.rect(0, 0, width, height, mix(face, BLACK, 0.55), 2)
    canvas.rect(0, -3, width, length + 3, top, 2.2)
    edges = linear((0, WHITE, 0.25), (0.07, WHITE, 0), (0.9, BLACK, 0), (1, BLACK, 0.22), end=(1, 0))
    canvas.rect(0, 0, width, length, edges, 2.2)

    left, right = NEIGHBOURS[shape]
    for x in ([left - 11] if left else []) + ([right] if right else []):
        reach = BLACK_KEY_LENGTH + (10 if is_down else 7.5)
        canvas.rect(x - 0.5, -5, 12, reach, BLACK, 2, opacity=0.55, filter=blur(1.3))

    if is_down:
        canvas.rect(0, 0, width, length, linear((0, BLACK, 0), (1, BLACK, 0.1)), 2.2)
        for x, reach in ((0, 2.5), (width, -2.5)):
            canvas.path(f"M{x} 0 V{height} h{reach} Z", BLACK, opacity=0.5, filter=blur(0.7))
    canvas.rect(0, 0, width, 7, linear((0, BLACK, 0.7), (1, BLACK, 0)))


def _black_key(canvas, face, is_down):
    """A tapered block: two sloping sides, a glossy top and a front slope that shortens as the key goes down."""
    width, height = canvas.width, canvas.height
    front = height - (4.5 if is_down else 9)
    shine = 0.08 if is_down else 0.22
    canvas.rect(0, -2, width, height + 2, mix(face, BLACK, 0.75), 1.5)
    canvas.path(f"M1.6 {front} H{width - 1.6} L{width - 0.6} {height - 0.8} H0.6 Z",
                linear(mix(face, WHITE, shine), mix(face, BLACK, 0.45)))
    canvas.rect(1.5, -2, width - 3, front + 2, linear(mix(face, BLACK, 0.45), face, mix(face, WHITE, shine * 0.7)), 1.3)
    canvas.rect(1.5, 0, 0.6, front - 1, linear((0, WHITE, 0.03), (1, WHITE, 0.3)))
    canvas.rect(2, front - 0.7, width - 4, 0.7, WHITE, 0.35, opacity=shine * 2.2)


def piano_white(role, shape, canvas, is_down):
    face = _face(IVORY, role, 0.85 if is_down else 0.24)
    _white_key(canvas, mix(face, ACCENT, 0.55) if is_down and role == PLAIN else face, shape, is_down)
    if ROLES[role]:
        bar = WHITE if is_down else mix(ROLES[role], BLACK, 0.1)
        canvas.rect(3, canvas.height - (9 if is_down else 12), canvas.width - 6, 3, bar, 1.5)


def piano_black(role, canvas, is_down):
    face = _face(EBONY, role, 0.7 if is_down else 0.16)
    _black_key(canvas, mix(face, ACCENT, 0.7) if is_down and role == PLAIN else face, is_down)
    if ROLES[role]:
        _lamp(canvas, 3, canvas.height - (11 if is_down else 15), canvas.width - 6, ROLES[role], is_down)


def _lit_colour(role, is_down):
    return ROLES[role] or (ACCENT if is_down else "#c9ced6")


def dark_white(role, shape, canvas, is_down):
    colour = _lit_colour(role, is_down)
    face = mix(SLATE, BLACK, 0.45) if role == UNUSED else mix(SLATE, colour, 0.6 if is_down else 0.1)
    _white_key(canvas, face, shape, is_down)
    if role != UNUSED:
        _lamp(canvas, 4, canvas.height - (9 if is_down else 12), canvas.width - 8, colour, is_down)


def dark_black(role, canvas, is_down):
    colour = _lit_colour(role, is_down)
    _black_key(canvas, mix(EBONY, colour, 0.55 if is_down else 0), is_down)
    if role != UNUSED:
        _lamp(canvas, 3, canvas.height - (11 if is_down else 15), canvas.width - 6, colour, is_down)


def _pad(canvas, x, width, height, face, is_down):
    """The flat skin's key: a matt pad with a round end."""
    canvas.rect(x, -6, width, height + 6, mix(face, BLACK, 0.45), 4.5)
    canvas.rect(x, -6, width, height + (5.5 if is_down else 3.5), linear(mix(face, BLACK, 0.2), face, face), 4.5)


def flat_white(role, _, canvas, is_down):
    face = _lit_colour(role, True) if is_down else _face("#e6e9ee", role, 0.6)
    _pad(canvas, 0.5, canvas.width - 0.5, canvas.height - 2.5, face, is_down)


def flat_black(role, canvas, is_down):
    face = _lit_colour(role, True) if is_down else _face("#272a30", role, 0.25)
    canvas.rect(2.5, -6, canvas.width - 4.5, canvas.height + 6, RECESS, 6)
    _pad(canvas, 4, canvas.width - 7.5, canvas.height - 1.5, face, is_down)
    if ROLES[role]:
        canvas.circle(canvas.width / 2 + 0.25, canvas.height - 10, 2, ROLES[role])


def skin(prefix, shapes, white_size, draw_white, black_size, draw_black):
    """The manifest's rows for one skin."""
    for role in ROLES:
        frames = 1 if role == UNUSED else 2
        yield Picture(f"{prefix}{role}B1", *black_size, frames, partial(draw_black, role))
        for shape in shapes:
            yield Picture(f"{prefix}{role}{shape}", *white_size, frames, partial(draw_white, role, shape))
