#!/usr/bin/env python3
"""Writes the glass of the portraits on the player and pirate pages and the panels of those pages: the brushes in
data/Window/ScreenPortraits.brushes and their pixels in data/Textures/ScreenPortraits.dds.

The pages paint each of these at its own size, centred on its area, so each is drawn at the size of the area that
data/Window/PlayerScreen.window and NPCScreen.window give it: the portrait's frame 200 by 200 pixels round a picture
area of 184 by 184, whose large portrait (140 by 164, scripts/art/playerpictures.py) the frame's corners hold, and the
backdrops of a player page's alliances, ranking, trade, quest and happiness, of the war countdown and of the pirates'
target. The glass is the empire window's: a dark pane with a cyan edge; what dark text is written on (the happiness
and the quest's time left) is a pale cyan fill, as the HUD's selected icons are.
"""

from artlib import data_path, mix, rgb, smooth, write_dds
from cursors import RED, line, union
from hudskin import blit, frame_only, glass, write_brush_set

TEXTURE = "ScreenPortraits"
ACCENT, TINT = rgb("5fe3ff"), rgb("0b1a2a")
DIMMED = rgb("7d8a99")

FRAME = 200
PORTRAIT_WIDTH, PORTRAIT_HEIGHT = 140, 164
BRACKET_GAP = 3.0  # Pixels between the portrait's edge and its frame's corners.
BRACKET_ARM = 18.0
ALLIANCES_WIDTH, ALLIANCES_HEIGHT = 552, 260
ATLAS_WIDTH = 768  # The widest panel, the quest's.

# name, size, and whether dark text stands on it; each as big as its area.
PANELS = [
    ("PlayerScreenQuestBackdrop", (768, 148), False),
    ("PlayerScreenRankingBackdrop", (552, 300), False),
    ("PlayerScreenHappinessBackdrop", (200, 84), True),
    ("PlayerScreenHappinessIndicator", (12, 20), True),
    ("PirateTargetBackdrop", (552, 120), False),
    ("PlayerScreenWarCountdownFrame", (180, 40), False),
    ("PlayerScreenTradeBackdrop", (552, 56), False),
    ("PlayerScreenQuestTimeBackdrop", (112, 28), True),
]


def brackets():
    """The four corners round the portrait, centred in the frame as the page centres the portrait."""
    left = (FRAME - PORTRAIT_WIDTH) / 2 - BRACKET_GAP
    top = (FRAME - PORTRAIT_HEIGHT) / 2 - BRACKET_GAP
    right, bottom = FRAME - left, FRAME - top
    arms = []
    for x, y, dx, dy in ((left, top, 1, 1), (right, top, -1, 1), (left, bottom, 1, -1), (right, bottom, -1, -1)):
        arms += [line(x, y, x + dx * BRACKET_ARM, y), line(x, y, x, y + dy * BRACKET_ARM)]
    return union(*arms)


def frame_overlay(rim, corner, veil=0.0):
    """The frame's edge and the portrait's corners over clear glass, and over the inside a dark veil of that alpha."""
    corners = brackets()
    edge = glass(FRAME, FRAME, rim, TINT, 2, 5, 0.0, frame_only)
    pixels = []
    for index, (r, g, b, a) in enumerate(edge):
        x, y = index % FRAME + 0.5, index // FRAME + 0.5
        stroke = 1.0 - smooth(corners(x, y) - 1.0, -0.5, 0.5)
        pixels.append(mix((r, g, b), corner, stroke) + (max(a, veil, stroke),))
    return pixels


def pieces():
    """name, size, pixels."""
    yield "ScreenPortraitUnderlay", (FRAME, FRAME), glass(FRAME, FRAME, ACCENT, TINT, 1.5, 5, 0.88)
    yield "ScreenPortraitOverlay", (FRAME, FRAME), frame_overlay(ACCENT, ACCENT)
    # A player who has lost, or pirates who raid no more: the edge dimmed, the corners red, the portrait veiled.
    yield "ScreenPortraitOverlayWhenDead", (FRAME, FRAME), frame_overlay(DIMMED, RED, veil=0.45)
    yield "PlayerScreenAlliancesBackdrop", (ALLIANCES_WIDTH, ALLIANCES_HEIGHT), glass(ALLIANCES_WIDTH, ALLIANCES_HEIGHT, ACCENT,
                                                                        TINT, 1.5, 5, 0.85)
    for name, (width, height), is_pale in PANELS:
        if is_pale:
            yield name, (width, height), glass(width, height, ACCENT, ACCENT, 1.0, 4, 0.25)
        else:
            yield name, (width, height), glass(width, height, ACCENT, TINT, 1.5, 5, 0.85)


def shelves(sizes):
    """The top-left corner of each size, left to right in rows as high as their highest, a new row where one is full;
    and the height of them all."""
    places, left, top, row_height = [], 0, 0, 0
    for width, height in sizes:
        if left + width > ATLAS_WIDTH:
            left, top, row_height = 0, top + row_height, 0
        row_height = max(row_height, height)
        places.append((left, top))
        left += width
    return places, top + row_height


def main():
    pieces_made = list(pieces())
    places, height = shelves(size for _, size, _ in pieces_made)
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (ATLAS_WIDTH * height)
    brushes = []
    for (name, size, pixels), place in zip(pieces_made, places):
        blit(atlas, ATLAS_WIDTH, pixels, place, size)
        brushes.append((name, TEXTURE, place, size, None, None))
    write_dds(data_path("Textures", TEXTURE + ".dds"), ATLAS_WIDTH, height, atlas, with_alpha=True, mipmaps=False)
    write_brush_set(TEXTURE, brushes)


if __name__ == "__main__":
    main()
