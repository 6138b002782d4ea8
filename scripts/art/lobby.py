#!/usr/bin/env python3
"""Writes the icons of the game lobbies' slot table and the glass of the theme buttons on one texture
(data/Textures/LobbyIcons.dds) with their brushes (data/Window/Lobby.brushes): the five slot statuses, the four
difficulties and five styles of computer players, the random race, the paces and fleet supplies of a game's options, the button of a player's online information, a theme button's pane, dark and lit, and the glass of the table's
buttons and of the profile's big icon. Icons are 32 pixels square in the look of the HUD's."""

from artlib import TextFile, data_path, write_dds
from cursors import AMBER, CYAN, GREEN, PALE, RED, disc, line, polygon, render, ring, star, union
from hudskin import VIOLET, blit, box, coin, cross, crosshair, glass, layers, write_brush

CELL = 32
PANE = 44
COLUMNS = 8
DARK = (0.02, 0.05, 0.09)
LIT = (0.10, 0.28, 0.36)


def person(cx, cy):
    return union(disc(cx, cy - 6, 4.5), polygon((cx - 9, cy + 10), (cx - 6, cy + 1), (cx + 6, cy + 1), (cx + 9, cy + 10)))


def chip(cx, cy):
    legs = [line(cx - 12, cy + d, cx - 8, cy + d) for d in (-5, 0, 5)] + \
           [line(cx + 8, cy + d, cx + 12, cy + d) for d in (-5, 0, 5)]
    return union(box(cx - 8, cy - 9, cx + 8, cy + 9), *legs)


def shield(cx, cy):
    return polygon((cx - 9, cy - 10), (cx + 9, cy - 10), (cx + 9, cy), (cx, cy + 11), (cx - 9, cy))


def atom(cx, cy):
    return union(ring(cx, cy, 10), disc(cx, cy, 3))


def chevron(cx, cy):
    return polygon((cx - 3, cy - 7), (cx + 3, cy), (cx - 3, cy + 7), (cx - 6, cy + 7), (cx, cy), (cx - 6, cy - 7))


def chevrons(count):
    """A game's pace: one chevron slow, three fast."""
    c = 16
    return layers(*[(chevron(c + 1 + 8 * (i - (count - 1) / 2), c), AMBER, True) for i in range(count)])


def pip_row(count):
    """Filled pips for the difficulty, of four."""
    return [(disc(7 + 6 * i, 16, 2.4), AMBER if i < count else PALE, i < count) for i in range(4)]


def icons():
    c = 16
    yield "LobbySlotAvailable", layers((ring(c, c, 9), CYAN, False))
    yield "LobbySlotAvailableForFriend", layers((ring(c, c, 9), CYAN, False), (star(c, c, 6, 2.5), GREEN, True))
    yield "LobbySlotHuman", layers((person(c, c), PALE, True))
    yield "LobbySlotAI", layers((chip(c, c), CYAN, False), (disc(c, c, 3), PALE, True))
    yield "LobbySlotClosed", layers((cross(c, c, 8), RED, False))
    for name, count in (("Easy", 1), ("Medium", 2), ("Hard", 3), ("Unfair", 4)):
        yield "LobbyDifficulty" + name, pip_row(count)
    yield "LobbyStyleRandom", layers((star(c, c, 11, 4.5), PALE, False))
    yield "LobbyStyleAggressive", layers((crosshair(c, c, 7), RED, False))
    yield "LobbyStyleDefensive", layers((shield(c, c), CYAN, False))
    yield "LobbyStyleResearch", layers((atom(c, c), VIOLET, False))
    yield "LobbyStyleEconomic", layers((coin(c, c, 9), AMBER, False))
    yield "LobbyRandomRace", layers((ring(c, c, 11), CYAN, False), (star(c, c, 7, 3), PALE, True))
    for name, count in (("Slow", 1), ("Normal", 2), ("Fast", 3)):
        yield "LobbyPace" + name, chevrons(count)
    for name, radius in (("Small", 4), ("Normal", 7), ("Large", 10)):
        yield "LobbySupply" + name, layers((disc(c, c, radius), CYAN, True))
    yield "LobbyPlayerInfo", layers((ring(c, c, 11), CYAN, False),
                                    (union(disc(c, c - 6, 2), box(c - 1.5, c - 2, c + 1.5, c + 7)), PALE, True))


# (name, size, pixels) of the glass under the theme buttons and the slot table's buttons, each at its own size.
PANES = [("LobbyThemeButtonOff", (PANE, PANE), glass(PANE, PANE, CYAN, DARK, 1, 5, 0.6)),
         ("LobbyThemeButtonOn", (PANE, PANE), glass(PANE, PANE, PALE, LIT, 2, 5, 0.8)),
         ("LobbySquareButton", (32, 32), glass(32, 32, CYAN, DARK, 1, 4, 0.6)),
         ("LobbyTeamButton", (84, 32), glass(84, 32, CYAN, DARK, 1, 4, 0.6)),
         ("LobbyRaceButton", (150, 32), glass(150, 32, CYAN, DARK, 1, 4, 0.6)),
         ("LobbyProfileBackdrop", (140, 140), glass(140, 140, CYAN, LIT, 2, 10, 0.7))]


def place_panes(top, width):
    """(name, place, size, pixels) of each pane, in rows below the icons."""
    x, y, row_height = 0, top, 0
    for name, size, pane in PANES:
        if x + size[0] > width:
            x, y, row_height = 0, y + row_height, 0
        yield name, (x, y), size, pane
        x += size[0]
        row_height = max(row_height, size[1])


def main():
    shapes = list(icons())
    rows = -(-len(shapes) // COLUMNS)
    width = COLUMNS * CELL
    panes = list(place_panes(rows * CELL, width))
    height = max(place[1] + size[1] for _, place, size, _ in panes)
    pixels = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    f = TextFile()
    f.value("onlyLoadOnDemand", False)
    f.value("brushCount", len(shapes) + len(PANES))
    for index, (name, shape) in enumerate(shapes):
        place = (index % COLUMNS * CELL, index // COLUMNS * CELL)
        blit(pixels, width, render(shape, CELL), place, (CELL, CELL))
        write_brush(f, name, "LobbyIcons", place, (CELL, CELL))
    for name, place, size, pane in panes:
        blit(pixels, width, pane, place, size)
        write_brush(f, name, "LobbyIcons", place, size)
    write_dds(data_path("Textures", "LobbyIcons.dds"), width, height, pixels, with_alpha=True, mipmaps=False)
    f.save(data_path("Window", "Lobby.brushes"))


if __name__ == "__main__":
    main()
