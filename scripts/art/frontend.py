#!/usr/bin/env python3
"""Writes the front end's art on one texture (data/Textures/FrontEndLogos.dds) with its brushes
(data/Window/FrontEnd.brushes): three logos, each an emblem over its name, shown on black where the opening movies
are not, in pale cyan light on transparency; the glass of the menus' buttons and the title's rule, in the look of
the interface; and the achievements' icon frame with the medal of an achievement not yet earned."""

import math

from artlib import TextFile, clamp, data_path, smooth, write_dds
from hudskin import blit, glass, write_brush

SIZE = 256  # Pixels of each logo, which lie side by side.
EMBLEM_CENTRE = (128, 92)  # Pixels of the emblem's centre in its logo.
SCALE = 256 / 180  # The emblems are drawn in the units of a 256-pixel emblem, 180 pixels across here.
CYAN = (0.55, 0.9, 1.0)
PALE = (0.85, 0.95, 1.0)
DARK = (0.02, 0.05, 0.09)

# (name, place, size, pixels) of the glass, below the logos; each is drawn at its own size, as the buttons draw them.
GLASS = [
    ("FrontEndButton", (0, SIZE), (240, 44), glass(240, 44, CYAN, DARK, 1, 6, 0.6)),
    ("FrontEndDialogButton", (240, SIZE), (120, 32), glass(120, 32, CYAN, DARK, 1, 5, 0.6)),
    ("FrontEndKindButton", (0, SIZE + 48), (200, 32), glass(200, 32, CYAN, DARK, 1, 5, 0.6)),
    ("FrontEndTitleRule", (0, SIZE + 84), (320, 4), glass(320, 4, CYAN, CYAN, 1, 2, 0.8)),
    # The buttons of the galaxy randomizer, the game-over dialog and the tutorial's window, at their sizes.
    ("FrontEndSmallButton", (368, SIZE), (92, 30), glass(92, 30, CYAN, DARK, 1, 5, 0.6)),
    ("FrontEndWideButton", (464, SIZE), (190, 30), glass(190, 30, CYAN, DARK, 1, 5, 0.6)),
    ("FrontEndNarrowButton", (368, SIZE + 36), (108, 30), glass(108, 30, CYAN, DARK, 1, 5, 0.6)),
    ("FrontEndCompactButton", (480, SIZE + 36), (120, 30), glass(120, 30, CYAN, DARK, 1, 5, 0.6)),
    # The frame of the selected achievement's icon, at the size of its area.
    ("FrontEndAchievementFrame", (0, SIZE + 92), (104, 104), glass(104, 104, CYAN, DARK, 1, 8, 0.6)),
]

MEDAL = 88  # Pixels of an achievement's icon.
MEDAL_PLACE = (112, SIZE + 100)


def star_points(radius):
    """The ten corners of a five-pointed star of the radius about the origin, a point upward."""
    corners = []
    for index in range(10):
        reach = radius if index % 2 == 0 else radius * 0.45
        angle = math.pi * index / 5.0
        corners.append((reach * math.sin(angle), -reach * math.cos(angle)))
    return corners


def is_inside(corners, x, y):
    inside = False
    for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


STAR = star_points(24.0)
SAMPLES = 4  # Along each side of a pixel, for the star's edge.


def unearned_medal_pixel(px, py):
    """A medal not yet earned: a dim ring round a faint star, as a shape to be filled."""
    x, y = px + 0.5 - MEDAL / 2, py + 0.5 - MEDAL / 2
    d = math.hypot(x, y)
    rim = ring(d, 36.0, 3.0)
    offsets = [(i + 0.5) / SAMPLES - 0.5 for i in range(SAMPLES)]
    star = sum(is_inside(STAR, x + dx, y + dy) for dx in offsets for dy in offsets) / SAMPLES**2
    alpha = max(0.55 * rim, 0.3 * star)
    return (*PALE, alpha)


def ring(d, radius, width):
    return 1.0 - smooth(abs(d - radius), width * 0.5, width * 0.5 + 1.5)


def publisher(x, y):
    """A ringed world."""
    d = math.hypot(x, y)
    body = 1.0 - smooth(d, 46.0, 48.0)
    lit = clamp(0.35 + 0.65 * (-(x + y) / 68.0 + 0.5))
    tilt = math.hypot(x, (y - x * 0.25) * 3.2)
    band = ring(tilt, 92.0, 6.0) * (1.0 if (y - x * 0.25) > 0 or d > 48.0 else 0.0)
    return body * lit, max(band, ring(d, 112.0, 2.0) * 0.6)


def developer(x, y):
    """A four-pointed star in a circle."""
    d = math.hypot(x, y)
    a = math.atan2(y, x)
    spike = 100.0 * abs(math.cos(2.0 * a)) ** 12 + 18.0
    star = 1.0 - smooth(d, spike - 1.5, spike + 1.5)
    return star, ring(d, 110.0, 4.0)


def game_logo(x, y):
    """A crescent before a lane of three stars."""
    d = math.hypot(x, y)
    inner = math.hypot(x - 26.0, y + 18.0)
    crescent = (1.0 - smooth(d, 78.0, 80.0)) * smooth(inner, 66.0, 68.0)
    dots = 0.0
    for k in range(3):
        cx, cy = -90.0 + 90.0 * k, 96.0 - 16.0 * k
        dots = max(dots, 1.0 - smooth(math.hypot(x - cx, y - cy), 7.0, 9.0))
    return crescent, dots


# --- The names under the emblems -------------------------------------------------------------------------------------

# Letters as strokes on a grid 4 wide and 6 high, y down; an arc is (centre, radii, first and last angle in degrees).
def arc(centre, radii, first, last, steps=12):
    return [(centre[0] + radii[0] * math.cos(math.radians(first + (last - first) * k / steps)),
             centre[1] - radii[1] * math.sin(math.radians(first + (last - first) * k / steps))) for k in range(steps + 1)]


LETTERS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "C": [arc((2.2, 3), (2.2, 3), 50, 310)],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 4)], [(1.5, 3), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [arc((2, 3), (2, 3), 0, 360, 24)],
    "R": [[(0, 6), (0, 0), (2.5, 0)] + arc((2.5, 1.6), (1.5, 1.6), 90, -90)[1:-1] + [(2.5, 3.2), (0, 3.2)],
          [(2, 3.2), (4, 6)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
}
LETTER_UNIT = 4.5  # Pixels of one step of the letters' grid.
LETTER_GAP = 2.4  # Steps between letters.
STROKE = 1.0  # Steps across a stroke.
NAME_TOP = 196  # Pixels from the logo's top to its name's.


def segment_distance(p, a, b):
    ab = (b[0] - a[0], b[1] - a[1])
    t = clamp(((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / max(ab[0] ** 2 + ab[1] ** 2, 1e-9))
    return math.hypot(p[0] - a[0] - ab[0] * t, p[1] - a[1] - ab[1] * t)


def name_segments(name):
    """The name's strokes in the steps of the grid, the whole name centred on x = 0."""
    width = len(name) * 4 + (len(name) - 1) * LETTER_GAP
    segments = []
    for index, letter in enumerate(name):
        left = index * (4 + LETTER_GAP) - width / 2
        for stroke in LETTERS[letter]:
            points = [(left + x, y) for x, y in stroke]
            segments += zip(points, points[1:])
    return segments


def name_coverage(segments, px, py):
    p = ((px + 0.5 - SIZE / 2) / LETTER_UNIT, (py + 0.5 - NAME_TOP) / LETTER_UNIT)
    if not -0.5 < p[1] < 6.5:
        return 0.0
    d = min(segment_distance(p, a, b) for a, b in segments)
    return 1.0 - smooth(d * LETTER_UNIT, STROKE * LETTER_UNIT / 2 - 0.5, STROKE * LETTER_UNIT / 2 + 0.5)


def emblem_pixel(shape, segments, px, py):
    fill, line = shape((px + 0.5 - EMBLEM_CENTRE[0]) * SCALE, (py + 0.5 - EMBLEM_CENTRE[1]) * SCALE)
    fill = max(fill, name_coverage(segments, px, py))
    a = clamp(max(fill, line))
    if a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    t = fill / a if a > 0 else 0.0
    c = [PALE[i] * t + CYAN[i] * (1.0 - t) for i in range(3)]
    return (c[0], c[1], c[2], a)


def main():
    shapes = [("HALVANELOGO", publisher, "HALVANE"), ("CORVATHLOGO", developer, "CORVATH"),
              ("GAMELOGO_OPENING", game_logo, "KELVORT")]
    width, height = SIZE * len(shapes), SIZE + 196
    pixels = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    for index, (_, shape, name) in enumerate(shapes):
        segments = name_segments(name)
        for py in range(SIZE):
            for px in range(SIZE):
                pixels[py * width + index * SIZE + px] = emblem_pixel(shape, segments, px, py)
    for _, place, size, pane in GLASS:
        blit(pixels, width, pane, place, size)
    medal = [unearned_medal_pixel(px, py) for py in range(MEDAL) for px in range(MEDAL)]
    blit(pixels, width, medal, MEDAL_PLACE, (MEDAL, MEDAL))
    write_dds(data_path("Textures", "FrontEndLogos.dds"), width, height, pixels, with_alpha=True, mipmaps=False)

    f = TextFile()
    f.value("onlyLoadOnDemand", False)
    f.value("brushCount", len(shapes) + len(GLASS) + 1)
    for index, (name, _, _) in enumerate(shapes):
        write_brush(f, name, "FrontEndLogos", (index * SIZE, 0), (SIZE, SIZE))
    for name, place, size, _ in GLASS:
        write_brush(f, name, "FrontEndLogos", place, size)
    write_brush(f, "FrontEndAchievementNotEarned", "FrontEndLogos", MEDAL_PLACE, (MEDAL, MEDAL))
    f.save(data_path("Window", "FrontEnd.brushes"))


if __name__ == "__main__":
    main()
