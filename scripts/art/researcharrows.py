#!/usr/bin/env python3
"""Writes the arrows of the research screen's trees, which lead from a prerequisite's button toward the subject that
needs it: a cyan stroke with a pale head. Each arrow starts where the tree anchors it on the prerequisite's button and
is as large as the step to the subject over the buttons of data/Window/ResearchScreen.window, 36 pixels square with 3
between columns. The brushes go to data/Window/ResearchScreen.brushes and their pixels to
data/Textures/ResearchArrows.dds.
"""

from artlib import data_path, write_dds
from cursors import CYAN, PALE, line, polygon, render
from hudskin import blit, write_brush_set

ATLAS = 256
TEXTURE = "ResearchArrows"
BUTTON, PITCH = 36, 39  # pixels of a button, and from one column to the next
HEAD = 5  # pixels from an arrow's tip back to its head's base


def head_right(x, y):
    return (polygon((x, y), (x - HEAD, y - HEAD + 1), (x - HEAD, y + HEAD - 1)), PALE, True)


def head_down(x, y):
    return (polygon((x, y), (x - HEAD + 1, y - HEAD), (x + HEAD - 1, y - HEAD)), PALE, True)


def head_up(x, y):
    return (polygon((x, y), (x - HEAD + 1, y + HEAD), (x + HEAD - 1, y + HEAD)), PALE, True)


def stroke(*points):
    """A path through the points, as one shape."""
    segments = [line(ax, ay, bx, by) for (ax, ay), (bx, by) in zip(points, points[1:])]
    return (lambda x, y: min(segment(x, y) for segment in segments), CYAN, False)


def arrows():
    """Each (key, width, height, shapes), in the order of the arrow kinds; the tip ends 6 pixels inside the subject."""
    middle = BUTTON // 2
    for columns in range(1, 5):
        # From the prerequisite's right edge, across the buttons between, into the subject's left edge.
        width = (columns - 1) * PITCH + (PITCH - BUTTON) + 6
        yield "Right%d" % columns, width, BUTTON, [stroke((0, middle), (width - 1, middle)), head_right(width, middle)]
    # One column right and one row down: along the gap, then into the subject's left edge.
    yield "Right1Down1", 12, BUTTON + middle + 2, [stroke((0, middle), (2, middle), (2, BUTTON + middle), (11, BUTTON + middle)),
                                                   head_right(12, BUTTON + middle)]
    yield "Right1BlockDown1", 12, 40, [stroke((0, middle), (2, middle), (2, 34)), head_down(2, 40)]
    # Straight down into the subject's top edge, which the prerequisite's bottom edge touches.
    yield "Down1", BUTTON, 10, [stroke((middle, 0), (middle, 9)), head_down(middle, 10)]
    for columns in (1, 2):
        # Up from the prerequisite's top edge to the height of the subject's middle, then into its left edge.
        width = (columns - 1) * PITCH + PITCH + 6
        yield "Up%dRight%d" % (1, columns), width, 20, [stroke((middle, 19), (middle, 2), (width - 1, 2)),
                                                        head_right(width, 2)]
    yield "BlockDown1", BUTTON, 24, [stroke((middle, 0), (middle, 23)), head_down(middle, 24)]
    yield "BlockUp1", BUTTON, 24, [stroke((middle, 24), (middle, 1)), head_up(middle, 0)]


def crop(pixels, size, width, height):
    return [pixels[row * size + column] for row in range(height) for column in range(width)]


def main():
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (ATLAS * ATLAS)
    brushes = []
    x = y = row_height = 0
    for key, width, height, shapes in arrows():
        if x + width > ATLAS:
            x, y, row_height = 0, y + row_height, 0
        size = max(width, height)
        blit(atlas, ATLAS, crop(render(shapes, size), size, width, height), (x, y), (width, height))
        brushes.append(("ResearchArrow" + key, TEXTURE, (x, y), (width, height), None, None))
        x, row_height = x + width, max(row_height, height)
    write_dds(data_path("Textures", TEXTURE + ".dds"), ATLAS, ATLAS, atlas, with_alpha=True, mipmaps=False)
    write_brush_set("ResearchScreen", brushes)


if __name__ == "__main__":
    main()
