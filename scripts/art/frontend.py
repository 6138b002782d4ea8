#!/usr/bin/env python3
"""Writes the front end's art on one texture (data/Textures/FrontEndLogos.dds) with its brushes
(data/Window/FrontEnd.brushes): three logos, shown on black while the opening movies are off, in pale cyan light on
transparency; and the glass of the menus' buttons and the title's rule, in the look of the interface."""

import math

from artlib import TextFile, clamp, data_path, smooth, write_dds
from hudskin import blit, glass, write_brush

SIZE = 128  # Pixels of each emblem, which lie side by side.
SCALE = 256 / SIZE  # The shapes are drawn in the units of a 256-pixel emblem.
CYAN = (0.55, 0.9, 1.0)
PALE = (0.85, 0.95, 1.0)
DARK = (0.02, 0.05, 0.09)

# (name, place, size, pixels) of the glass, below the logos; each is drawn at its own size, as the buttons draw them.
GLASS = [
    ("FrontEndButton", (0, SIZE), (240, 44), glass(240, 44, CYAN, DARK, 1, 6, 0.6)),
    ("FrontEndDialogButton", (240, SIZE), (120, 32), glass(120, 32, CYAN, DARK, 1, 5, 0.6)),
    ("FrontEndKindButton", (0, SIZE + 48), (200, 32), glass(200, 32, CYAN, DARK, 1, 5, 0.6)),
    ("FrontEndTitleRule", (0, SIZE + 84), (320, 4), glass(320, 4, CYAN, CYAN, 1, 2, 0.8)),
]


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


def emblem_pixel(shape, px, py):
    fill, line = shape((px + 0.5 - SIZE / 2) * SCALE, (py + 0.5 - SIZE / 2) * SCALE)
    a = clamp(max(fill, line))
    if a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    t = fill / a if a > 0 else 0.0
    c = [PALE[i] * t + CYAN[i] * (1.0 - t) for i in range(3)]
    return (c[0], c[1], c[2], a)


def main():
    shapes = [("HALVANELOGO", publisher), ("CORVATHLOGO", developer), ("GAMELOGO_OPENING", game_logo)]
    width, height = SIZE * len(shapes), SIZE + 88
    pixels = [(0.0, 0.0, 0.0, 0.0)] * (width * height)
    for py in range(SIZE):
        for px in range(width):
            pixels[py * width + px] = emblem_pixel(shapes[px // SIZE][1], px % SIZE, py)
    for _, place, size, pane in GLASS:
        blit(pixels, width, pane, place, size)
    write_dds(data_path("Textures", "FrontEndLogos.dds"), width, height, pixels, with_alpha=True, mipmaps=False)

    f = TextFile()
    f.value("onlyLoadOnDemand", False)
    f.value("brushCount", len(shapes) + len(GLASS))
    for index, (name, _) in enumerate(shapes):
        write_brush(f, name, "FrontEndLogos", (index * SIZE, 0), (SIZE, SIZE))
    for name, place, size, _ in GLASS:
        write_brush(f, name, "FrontEndLogos", place, size)
    f.save(data_path("Window", "FrontEnd.brushes"))


if __name__ == "__main__":
    main()
