#!/usr/bin/env python3
"""Writes data/Textures/PlayerPictures.dds, the players' portraits that data/Window/Standard.playerPictures cuts out:
for each of the four portraits the same head and shoulders at four sizes, in rows of the portraits from the left, as
the picture file places them: the large picture of the screens (48 by 56 pixels), the small one (24 by 28), the
bottom bar's (32 by 24) and a button's icon (16 by 16).

Each portrait is a commander in a flight suit against the dark glass of the HUD, told apart by the colour of the
visor and the crest of the helmet, which stay distinct at the smallest size.
"""

import math

from artlib import data_path, mix, rgb, smooth, write_dds
from cursors import disc, line, polygon, union

WIDTH, HEIGHT = 256, 128
UNIT_WIDTH, UNIT_HEIGHT = 48.0, 56.0  # Every portrait is drawn in this box of units and scaled to each size.

# (top row, width, height) of each kind, as the picture file places them.
KINDS = [(0, 48, 56), (56, 24, 28), (84, 32, 24), (108, 16, 16)]

BACKDROP_TOP, BACKDROP_BOTTOM = rgb("0c1a2c"), rgb("04080f")
EDGE = rgb("3fc8d8")
SUIT, SUIT_TRIM = rgb("3a4a5e"), rgb("8fa3b8")
HELMET, HELMET_SHADE = rgb("c9d6e3"), rgb("6f8196")

# (visor, crest) of each portrait.
PORTRAITS = [
    (rgb("3fe0ff"), "ridge"),
    (rgb("ffb23f"), "fins"),
    (rgb("5cf08a"), "antenna"),
    (rgb("c07cff"), "band"),
]


def ellipse(cx, cy, rx, ry):
    """An approximate distance, exact enough at the edges that the shading smooths."""
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * min(rx, ry)


def crest(kind):
    cx = UNIT_WIDTH / 2
    if kind == "ridge":
        return polygon((cx - 2.5, 9), (cx + 2.5, 9), (cx + 1.5, 24), (cx - 1.5, 24))
    if kind == "fins":
        return union(polygon((cx - 12, 14), (cx - 17, 7), (cx - 8, 11)), polygon((cx + 12, 14), (cx + 17, 7), (cx + 8, 11)))
    if kind == "antenna":
        return union(lambda x, y: line(cx + 8, 12, cx + 13, 3)(x, y) - 1.2, disc(cx + 13, 3, 2.2))
    return polygon((cx - 14, 17), (cx + 14, 17), (cx + 14, 21), (cx - 14, 21))


def layers(visor_colour, crest_kind):
    """(shape, colour) from the back to the front; each shape is a distance, below 0 inside."""
    cx = UNIT_WIDTH / 2
    shoulders = union(ellipse(cx, 58, 24, 15), polygon((cx - 9, 36), (cx + 9, 36), (cx + 12, 48), (cx - 12, 48)))
    collar = polygon((cx - 8, 38), (cx + 8, 38), (cx + 5, 46), (cx - 5, 46))
    helmet = ellipse(cx, 25, 13, 15)
    visor = polygon((cx - 10, 22), (cx + 10, 22), (cx + 8, 31), (cx - 8, 31))
    return [
        (shoulders, SUIT),
        (lambda x, y: abs(shoulders(x, y) + 1.0) - 0.9, SUIT_TRIM),
        (collar, SUIT_TRIM),
        (helmet, HELMET),
        (lambda x, y: max(helmet(x, y), -(x - cx + 4)), HELMET_SHADE),
        (crest(crest_kind), visor_colour),
        (visor, visor_colour),
        (lambda x, y: max(visor(x, y), y - 24.5), mix(visor_colour, (1.0, 1.0, 1.0), 0.6)),
    ]


def draw(portrait, width, height):
    """The portrait on its backdrop, the head and shoulders as large as the height allows, centred across."""
    scale = UNIT_HEIGHT / height
    shift = (UNIT_WIDTH - width * scale) / 2
    shapes = layers(*portrait)
    pixels = []
    for row in range(height):
        for column in range(width):
            ux, uy = shift + (column + 0.5) * scale, (row + 0.5) * scale
            colour = mix(BACKDROP_TOP, BACKDROP_BOTTOM, row / max(height - 1, 1))
            for shape, tint in shapes:
                colour = mix(colour, tint, 1.0 - smooth(shape(ux, uy) / scale, -0.5, 0.5))
            edge = min(column, row, width - 1 - column, height - 1 - row)
            if edge == 0:
                colour = mix(colour, EDGE, 0.7)
            pixels.append(tuple(colour) + (1.0,))
    return pixels


def place(atlas, pixels, left, top, width, height):
    for y in range(height):
        row = (top + y) * WIDTH + left
        atlas[row:row + width] = pixels[y * width:(y + 1) * width]


def main():
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (WIDTH * HEIGHT)
    for index, portrait in enumerate(PORTRAITS):
        for top, width, height in KINDS:
            place(atlas, draw(portrait, width, height), index * width, top, width, height)
    write_dds(data_path("Textures", "PlayerPictures.dds"), WIDTH, HEIGHT, atlas, with_alpha=True, mipmaps=False)


if __name__ == "__main__":
    main()
