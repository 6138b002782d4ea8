#!/usr/bin/env python3
"""Writes the axes and the grid that the market's price graph lays over its lines: the brush "MarketGraphOverlay" in
data/Window/MarketGraph.brushes and its pixels in data/Textures/MarketGraph.dds.

The graph paints its overlay over the whole window that data/Window/NPCScreen.window gives it, 768 by 248 pixels,
whose lines run in the area 12 pixels in from each edge. A price's shift runs from 0 at the area's bottom to 1 at its
top, so the grid marks each quarter of it; the graph spans the market's last 50 samples, taken five seconds apart, so
the time axis is marked every ten samples, 50 seconds.
"""

from artlib import data_path, rgb, write_dds
from hudskin import write_brush_set

TEXTURE = "MarketGraph"
WIDTH, HEIGHT = 768, 248
LEFT, TOP, RIGHT, BOTTOM = 12, 12, WIDTH - 12, HEIGHT - 12
ACCENT = rgb("5fe3ff")

AXIS = 2  # Pixels across each axis.
TICK = 6  # Pixels that a time mark stands above the time axis.
GRID_ALPHA = 0.22
QUARTERS = 4
TIME_MARKS = 5


def alpha_at(x, y):
    """How much of the accent the pixel takes: the axes along the left and the bottom, then the marks and the grid."""
    if LEFT <= x < LEFT + AXIS and TOP <= y < BOTTOM:
        return 1.0
    if LEFT <= x < RIGHT and BOTTOM - AXIS <= y < BOTTOM:
        return 1.0
    across = [round(LEFT + (RIGHT - LEFT) * k / TIME_MARKS) for k in range(1, TIME_MARKS + 1)]
    if any(mark - 1 <= x < mark + 1 for mark in across) and BOTTOM - AXIS - TICK <= y < BOTTOM:
        return 1.0
    heights = [round(BOTTOM - (BOTTOM - TOP) * k / QUARTERS) for k in range(1, QUARTERS + 1)]
    if LEFT <= x < RIGHT and any(y == height for height in heights):
        return GRID_ALPHA
    if TOP <= y < BOTTOM and any(x == mark for mark in across):
        return GRID_ALPHA * 0.5
    return 0.0


def main():
    pixels = [(*ACCENT, alpha_at(x, y)) for y in range(HEIGHT) for x in range(WIDTH)]
    write_dds(data_path("Textures", TEXTURE + ".dds"), WIDTH, HEIGHT, pixels, with_alpha=True, mipmaps=False)
    write_brush_set(TEXTURE, [("MarketGraphOverlay", TEXTURE, (0, 0), (WIDTH, HEIGHT), None, None)])


if __name__ == "__main__":
    main()
