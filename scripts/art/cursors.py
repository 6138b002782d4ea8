#!/usr/bin/env python3
"""Writes the cursor images of data/Textures/: the plain arrow and one image for each thing that a click can do in
the galaxy view, 32 by 32 pixels in uncompressed 32-bit TGA, the form that the cursor of the display takes.

Each image is a few shapes measured in pixels, drawn with a dark outline so that it reads over bright stars and dark
space alike. The hot spot of the arrow is at (10, 5); every other image points with the pixel (8, 1), so each draws
its marker hanging below and right of that pixel, with a small pointer at the tip.
"""

import math
import struct

from artlib import clamp, data_path, rgb, smooth

SIZE = 32
CYAN = rgb("5fe3ff")
RED = rgb("ff5a4a")
GREEN = rgb("6cff8a")
AMBER = rgb("ffc24a")
BLUE = rgb("6aa8ff")
PALE = rgb("e8f4ff")
OUTLINE = (0.02, 0.04, 0.08)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polygon_distance(px, py, points):
    """Negative inside."""
    inside = False
    best = 1e9
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        best = min(best, segment_distance(px, py, ax, ay, bx, by))
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -best if inside else best


def ring(cx, cy, radius):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - radius)


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def line(ax, ay, bx, by):
    return lambda x, y: segment_distance(x, y, ax, ay, bx, by)


def polygon(*points):
    return lambda x, y: polygon_distance(x, y, list(points))


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


# Strokes are lines of this half-width; filled shapes have a distance below 0 inside.
STROKE = 1.0
POINTER = polygon((8, 1), (8, 9), (10.5, 6.5), (13, 6))


def render(layers, size=SIZE):
    """Layers of (distance, colour, filled), drawn in order, each over a dark outline of its own, on a square of
    `size` pixels."""
    pixels = []
    for row in range(size):
        for column in range(size):
            x, y = column + 0.5, row + 0.5
            colour, alpha = (0.0, 0.0, 0.0), 0.0
            for distance, tint, filled in layers:
                d = distance(x, y) - (0.0 if filled else STROKE)
                edge = 1.0 - smooth(d, -0.5, 0.5)
                halo = 1.0 - smooth(d, 0.5, 1.7)
                colour = tuple(c * (1.0 - halo) + o * halo for c, o in zip(colour, OUTLINE))
                alpha = max(alpha, halo * 0.85)
                colour = tuple(c * (1.0 - edge) + t * edge for c, t in zip(colour, tint))
                alpha = max(alpha, edge)
            pixels.append(colour + (alpha,))
    return pixels


def write_tga(name, pixels):
    """Rows from the top, as the header's origin bit says, in blue, green, red and alpha order."""
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, SIZE, SIZE, 32, 0x28)
    body = bytearray()
    for r, g, b, a in pixels:
        body += bytes(int(round(clamp(c) * 255)) for c in (b, g, r, a))
    with open(data_path("Textures", name + ".tga"), "wb") as out:
        out.write(header + body)


def marked(tint, *marks, filled=False):
    """The small pointer at the hot spot, then the marks below and right of it."""
    return [(POINTER, tint, True)] + [(mark, tint, filled) for mark in marks]


def crosshair(cx, cy, radius):
    return union(ring(cx, cy, radius), line(cx - radius - 4, cy, cx - radius + 3, cy),
                 line(cx + radius - 3, cy, cx + radius + 4, cy), line(cx, cy - radius - 4, cx, cy - radius + 3),
                 line(cx, cy + radius - 3, cx, cy + radius + 4))


def chevrons(cx, cy):
    return union(line(cx - 6, cy - 5, cx, cy), line(cx, cy, cx - 6, cy + 5), line(cx, cy - 5, cx + 6, cy),
                 line(cx + 6, cy, cx, cy + 5))


def star(cx, cy, outer, inner):
    points = []
    for index in range(10):
        angle = -math.pi / 2 + index * math.pi / 5
        radius = outer if index % 2 == 0 else inner
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(*points)


def pings(cx, cy):
    return union(disc(cx, cy, 2.0), ring(cx, cy, 6.0), ring(cx, cy, 10.5))


def shield(cx, cy):
    return polygon((cx - 7, cy - 8), (cx + 7, cy - 8), (cx + 7, cy), (cx, cy + 8), (cx - 7, cy))


def images():
    arrow = polygon((10, 5), (10, 27), (15, 22), (19, 30), (22.5, 28.5), (18.5, 20.5), (25, 20.5))
    yield "Cursor", [(arrow, PALE, True)]
    yield "Cursor_Attack", marked(RED, crosshair(20, 20, 6.5))
    yield "Cursor_CapitalShip_Move", marked(GREEN, chevrons(20, 20))
    yield "Cursor_CapitalShip_UseAbility", marked(CYAN, star(20, 20, 9.0, 4.0), filled=True)
    yield "Cursor_ModulePlacement", marked(CYAN, polygon((20, 11), (29, 20), (20, 29), (11, 20)),
                                           line(14, 26, 26, 26))
    yield "Cursor_RightClickAttack", marked(RED, crosshair(21, 21, 4.5), disc(21, 21, 1.2))
    yield "Cursor_RightClickMove", marked(GREEN, line(14, 21, 28, 21), line(23, 16, 28, 21), line(23, 26, 28, 21))
    yield "Cursor_Focus", marked(PALE, ring(19, 18, 6.5), line(24, 23, 29, 28))
    yield "Cursor_SetRallyPoint", marked(AMBER, line(15, 11, 15, 30), polygon((15, 11), (28, 15), (15, 19)))
    yield "Cursor_Ping", marked(CYAN, pings(20, 20))
    yield "Cursor_AllyPingAttack", marked(RED, pings(20, 20))
    yield "Cursor_AllyPingDefend", marked(BLUE, shield(20, 20), filled=True)
    yield "Cursor_InvalidAction", marked(RED, ring(20, 20, 8.0), line(14.5, 25.5, 25.5, 14.5))


def main():
    for name, layers in images():
        write_tga(name, render(layers))


if __name__ == "__main__":
    main()
