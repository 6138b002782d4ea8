#!/usr/bin/env python3
"""Writes the players' portraits, a group of four for each race and the standard group that the pirates wear:
data/Textures/PlayerPictures.dds and PlayerPictures-<race>.dds, each cut out by its picture file,
data/Window/<group>.playerPictures. Each texture holds its group's four portraits at four sizes, in rows of the
portraits from the left: the large picture of the screens (140 by 164 pixels), the small one (84 by 96), the bottom
bar's (32 by 24) and a button's icon (16 by 16). The screens paint the large picture at its own size, centred on its
area: it fills the width of the profile's race pictures (140 by 180) and sits inside the portrait frames of the player
and pirate pages (184 by 184). The small one stands likewise in the pirates' target window (112 by 104), and the
bottom bar's buttons of game events shrink it to their size. Every row starts on a multiple of 4, so that no block of
the compressed texture mixes two kinds.

Each portrait is a commander in a flight suit against the dark glass of the HUD. A race's commanders wear its colours
and its helmet (the Tech's plated and square, the Psi's a tall dome, the Phase's narrow and bladed); the four of a
group are told apart by the colour of the visor and the crest of the helmet, which stay distinct at the smallest size.
"""

import math
import re

from artlib import TextFile, data_path, mix, rgb, smooth, write_dds
from cursors import disc, line, polygon, union

UNIT_WIDTH, UNIT_HEIGHT = 48.0, 56.0  # Every portrait is drawn in this box of units and scaled to each size.

# (top row, width, height) of each kind, as the picture file places them.
KINDS = [(0, 140, 164), (164, 84, 96), (260, 32, 24), (284, 16, 16)]

BACKDROP_TOP, BACKDROP_BOTTOM = rgb("0c1a2c"), rgb("04080f")
EDGE = rgb("3fc8d8")


class Look:
    """A group's colours and helmet: suit, suit's trim, helmet, helmet's shaded side, helmet's shape."""

    def __init__(self, suit, trim, helmet, shade, shape):
        self.suit, self.trim, self.helmet, self.shade, self.shape = rgb(suit), rgb(trim), rgb(helmet), rgb(shade), shape


# (group, texture, look): the standard group, which the pirates wear, and a group for each race that can be played.
GROUPS = [
    ("Standard", "PlayerPictures", Look("3a4a5e", "8fa3b8", "c9d6e3", "6f8196", "round")),
    ("Tech", "PlayerPictures-Tech", Look("46525e", "9fb4c8", "b8c4d0", "5c6a78", "square")),
    ("Psi", "PlayerPictures-Psi", Look("4a3a5e", "c0a0e0", "e4d8f0", "8a70a8", "dome")),
    ("Phase", "PlayerPictures-Phase", Look("264a48", "80d8c0", "a8d8d0", "3c6a66", "blade")),
]

# (visor, crest) of each portrait of a group.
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


def helmet_and_visor(shape):
    cx = UNIT_WIDTH / 2
    if shape == "square":
        return (polygon((cx - 13, 12), (cx + 13, 12), (cx + 14, 34), (cx + 9, 40), (cx - 9, 40), (cx - 14, 34)),
                polygon((cx - 11, 23), (cx + 11, 23), (cx + 11, 28), (cx - 11, 28)))
    if shape == "dome":
        return (ellipse(cx, 22, 12, 18), ellipse(cx, 28, 8, 3.5))
    if shape == "blade":
        return (polygon((cx, 4), (cx + 11, 20), (cx + 10, 36), (cx, 41), (cx - 10, 36), (cx - 11, 20)),
                union(polygon((cx - 9, 24), (cx - 1.5, 27), (cx - 1.5, 30), (cx - 8, 28)),
                      polygon((cx + 9, 24), (cx + 1.5, 27), (cx + 1.5, 30), (cx + 8, 28))))
    return (ellipse(cx, 25, 13, 15), polygon((cx - 10, 22), (cx + 10, 22), (cx + 8, 31), (cx - 8, 31)))


def layers(look, visor_colour, crest_kind):
    """(shape, colour) from the back to the front; each shape is a distance, below 0 inside."""
    cx = UNIT_WIDTH / 2
    shoulders = union(ellipse(cx, 58, 24, 15), polygon((cx - 9, 36), (cx + 9, 36), (cx + 12, 48), (cx - 12, 48)))
    collar = polygon((cx - 8, 38), (cx + 8, 38), (cx + 5, 46), (cx - 5, 46))
    helmet, visor = helmet_and_visor(look.shape)
    return [
        (shoulders, look.suit),
        (lambda x, y: abs(shoulders(x, y) + 1.0) - 0.9, look.trim),
        (collar, look.trim),
        (helmet, look.helmet),
        (lambda x, y: max(helmet(x, y), -(x - cx + 4)), look.shade),
        (crest(crest_kind), visor_colour),
        (visor, visor_colour),
        (lambda x, y: max(visor(x, y), y - 24.5 if look.shape == "round" else y - 26.0),
         mix(visor_colour, (1.0, 1.0, 1.0), 0.6)),
    ]


def draw(look, portrait, width, height):
    """The portrait on its backdrop, the head and shoulders as large as the height allows, centred across."""
    scale = UNIT_HEIGHT / height
    shift = (UNIT_WIDTH - width * scale) / 2
    shapes = layers(look, *portrait)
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


# The rows of the kinds, each as wide as its four portraits.
WIDTH = len(PORTRAITS) * max(width for _, width, _ in KINDS)
HEIGHT = KINDS[-1][0] + KINDS[-1][2]


def place(atlas, pixels, left, top, width, height):
    for y in range(height):
        row = (top + y) * WIDTH + left
        atlas[row:row + width] = pixels[y * width:(y + 1) * width]


def write_group(name, texture, look):
    atlas = [(0.0, 0.0, 0.0, 1.0)] * (WIDTH * HEIGHT)
    for index, portrait in enumerate(PORTRAITS):
        for top, width, height in KINDS:
            place(atlas, draw(look, portrait, width, height), index * width, top, width, height)
    # Every portrait is opaque.
    write_dds(data_path("Textures", texture + ".dds"), WIDTH, HEIGHT, atlas, mipmaps=False)

    f = TextFile()
    f.value("pictureCount", len(PORTRAITS))
    for kind, (top, width, height) in zip(("LargeScreenPicture", "SmallScreenPicture", "BottomBarPicture", "ButtonIcon"),
                                          KINDS):
        with f.record(kind):
            f.value("textureName", texture)
            f.lines.append("\t" * f.depth + "startTopLeft [ 0 , %d ]" % top)
            f.values([("width", width), ("height", height), ("rowItemCount", len(PORTRAITS)),
                      ("horizontalStride", width), ("verticalStride", height)])
    f.save(data_path("Window", name + ".playerPictures"))


def name_group(race, group):
    """In the race's definition, which the players of the race take their pictures from."""
    path = data_path("GameInfo", "Player%s.entity" % race)
    text = open(path, encoding="utf-8").read()
    text = re.sub(r'(?m)^playerPictureGroupName ".*"$', 'playerPictureGroupName "%s"' % group, text)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main():
    for group in GROUPS:
        write_group(*group)
    for race in ("Tech", "Psi", "Phase"):
        name_group(race, race)


if __name__ == "__main__":
    main()
