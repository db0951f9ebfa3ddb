"""What the bass is made of: each function gives the unlit colours of a Surface."""
import numpy as np

from relief import blend, ease, noise, ramp


def flamed_maple(surface, seam, depth):
    """Two book-matched halves that meet at y = `seam`, in a sunburst. `depth` is 0 at the rim and 1 in the middle."""
    x, y = surface.x, np.abs(surface.y - seam)
    half = np.tanh((surface.y - seam) * 2)
    curl = x - 0.13 * y + 4 * noise(x / 60, y / 48, 3) + 0.9 * noise(x / 12, y / 7, 5, 2)

    # The flame is a ripple in the fibres, so its mirror image catches the light a little further along.
    flame = sum(weight * noise((curl + half) / width, y / length + noise(curl / 9, y / 90, seed + 1), seed)
                for weight, width, length, seed in ((0.7, 3.3, 30, 11), (0.55, 6.5, 46, 17), (0.25, 1.7, 16, 19)))
    flame = np.tanh(1.25 * flame) * (0.9 + 0.3 * noise(x / 70, y / 50, 23))
    rings = noise(x / 260, (y + 9 * noise(x / 150, y / 60, 29)) / 1.3, 31)
    pores = noise(x / 2.5, y / 0.55, 37)

    # Stain soaks into the curl, which shifts its hue as well as its brightness.
    stained = depth * (0.83 + 0.13 * flame + 0.015 * rings)
    burst = ramp(stained, (0, "#180705"), (0.14, "#300c06"), (0.33, "#661908"), (0.52, "#9c3d0c"), (0.72, "#c16c18"),
                 (0.88, "#da942c"), (1, "#eeb84e"))
    return burst * (0.92 + 0.24 * flame + 0.05 * rings + 0.07 * pores)[..., None]


def rosewood(surface):
    x, y = surface.x, surface.y + 3 * noise(surface.x / 120, surface.y / 25, 41, 2)
    streaks = 0.6 * noise(x / 170, y / 3.2, 43, 3) + 0.3 * noise(x / 60, y / 0.9, 47)
    pores = ease(noise(x / 4, y / 0.5, 53), 0.35, 0.9)
    return ramp(streaks, (-0.8, "#130a07"), (0, "#362015"), (0.9, "#653d25")) * (1 - 0.4 * pores)[..., None]


def pearl(surface):
    x, y = surface.x, surface.y
    ripple = noise(x / 7 + 1.5 * noise(x / 9, y / 9, 59), y / 4 + x / 9, 61, 3)
    sheen = ramp(noise(x / 8, y / 11, 67, 2), (-1, "#cfe2e2"), (0, "#ece8dc"), (1, "#ecdad8"))
    return sheen * (0.58 + 0.26 * ripple)[..., None]


def tortoiseshell(surface):
    """A mottled top on white and black plies, which show where the edge is bevelled."""
    x, y = (axis + 3 * noise(surface.x / 8, surface.y / 8, seed) for axis, seed in ((surface.x, 73), (surface.y, 79)))
    mottle = 0.8 * noise((x + 0.5 * y) / 10, (y - 0.3 * x) / 5.5, 83, 3) + 0.25 * noise(x / 30, y / 30, 89)
    shell = ramp(mottle, (-0.5, "#0b0505"), (0.1, "#1a0806"), (0.55, "#37100a"), (1.1, "#5e200c"))
    plies = ramp(surface.inset, (0.2, "#101010"), (0.6, "#d8d0bc"), (1.1, "#d8d0bc"), (1.4, "#101010"),
                 (1.8, "#101010"), (2.1, "#c8c0ac"))
    return blend(plies, shell, ease(surface.inset, 2.3, 2.7))
