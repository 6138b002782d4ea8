#!/usr/bin/env python3
"""Writes data/Textures/PlayerThemes.dds, the players' emblems that data/Window/Standard.playerThemes and
Special.playerThemes cut out: for each theme the same emblem at four sizes, in rows of the themes from the left, as
the theme files place them: the entity icon's emblem (16 pixels), the emblem beside an icon (16), the picture of the
bottom bar (24) and the emblem of the empire window, the top bar and the planets (8). The standard themes are the
ten rows from the top; the special ones, unowned and unknown, the rows below.

Emblems are white, for the game tints them with the player's colour, over a dark rim that keeps them readable over
bright planets; the smallest have no rim, which would leave no room for the shape.
"""

import math

from artlib import data_path, smooth, write_dds
from cursors import disc, line, polygon, ring, star, union
from hudskin import box, regular

WIDTH, HEIGHT = 256, 128
UNIT = 32.0  # The emblems are drawn in a square of this many units, and scaled to each size.
RIM = (0.02, 0.04, 0.08)

# (top row, size) of each kind in a group of themes, as the theme files place them.
KINDS = [(0, 16), (16, 16), (32, 24), (56, 8)]
SPECIAL_TOP = 64


def crescent(cx, cy, radius):
    outer, inner = disc(cx, cy, radius), disc(cx + radius * 0.55, cy - radius * 0.2, radius * 0.8)
    return lambda x, y: max(outer(x, y), -inner(x, y))


def notched_square(cx, cy, half):
    body, notch = box(cx - half, cy - half, cx + half, cy + half), disc(cx, cy - half, half * 0.55)
    return lambda x, y: max(body(x, y), -notch(x, y))


def thick(shape, width):
    return lambda x, y: shape(x, y) - width


def standard_emblems():
    """Ten shapes that differ at 8 pixels as much as at 24."""
    c = UNIT / 2
    return [
        disc(c, c, 12),
        regular(c, c + 2, 14, 3, -math.pi / 2),
        regular(c, c, 14, 4, -math.pi / 2),
        star(c, c + 1, 15, 6.5),
        union(box(c - 4, 3, c + 4, 29), box(3, c - 4, 29, c + 4)),
        regular(c, c, 13, 6),
        union(thick(line(5, 12, c, 4), 3.5), thick(line(c, 4, 27, 12), 3.5),
              thick(line(5, 26, c, 18), 3.5), thick(line(c, 18, 27, 26), 3.5)),
        crescent(c, c, 13),
        notched_square(c, c + 2, 11),
        union(thick(ring(c, c, 10), 2.5), disc(c, c, 4)),
    ]


def special_emblems():
    """Unowned: an open ring. Unknown: a hollow diamond with a dot."""
    c = UNIT / 2
    diamond = regular(c, c, 13, 4, -math.pi / 2)
    return [
        thick(ring(c, c, 11), 2.5),
        union(lambda x, y: abs(diamond(x, y)) - 2.5, disc(c, c, 3)),
    ]


def draw(shape, size):
    """The emblem in white over its rim, on a square of `size` pixels."""
    scale = UNIT / size
    rim_width = 1.2 if size >= 16 else 0.0
    pixels = []
    for row in range(size):
        for column in range(size):
            d = shape((column + 0.5) * scale, (row + 0.5) * scale) / scale
            fill = 1.0 - smooth(d, -0.5, 0.5)
            rim = 1.0 - smooth(d - rim_width, -0.5, 0.5) if rim_width else 0.0
            alpha = max(fill, rim * 0.85)
            colour = tuple(fill + (1.0 - fill) * r for r in RIM) if alpha > 0.0 else (0.0, 0.0, 0.0)
            pixels.append(colour + (alpha,))
    return pixels


def place(atlas, pixels, left, top, size):
    for y in range(size):
        row = (top + y) * WIDTH + left
        atlas[row:row + size] = pixels[y * size:(y + 1) * size]


def main():
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (WIDTH * HEIGHT)
    for group_top, emblems in ((0, standard_emblems()), (SPECIAL_TOP, special_emblems())):
        for index, shape in enumerate(emblems):
            for top, size in KINDS:
                place(atlas, draw(shape, size), index * size, group_top + top, size)
    write_dds(data_path("Textures", "PlayerThemes.dds"), WIDTH, HEIGHT, atlas, with_alpha=True, mipmaps=False)


if __name__ == "__main__":
    main()
