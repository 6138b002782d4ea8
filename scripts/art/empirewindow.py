#!/usr/bin/env python3
"""Writes the skin of the empire window: its toggles, the mark of a pinned entity, the icons of its options bar and of
the selection menu's hot-key buttons, and the glass of the bar, the menu and their buttons; and the top bar's icons
of its two switches that the HUD's skin has no picture for. The brushes go to data/Window/EmpireWindow.brushes and
their pixels to data/Textures/EmpireWindowIcons.dds, in the HUD's look: pale shapes with cyan accents on dark glass.
"""

from artlib import data_path, rgb, write_dds
from cursors import AMBER, CYAN, GREEN, PALE, RED, disc, line, polygon, render, ring
from hudskin import CELL, blit, box, chevron, glass, layers, plus, write_brush_set

ATLAS = 256
TEXTURE = "EmpireWindowIcons"
ACCENT, TINT = rgb("5fe3ff"), rgb("0b1a2a")


def frame(x0, y0, x1, y1):
    """The outline of a box, as a stroke."""
    inside = box(x0, y0, x1, y1)
    return lambda x, y: abs(inside(x, y))


def pin(cx, cy):
    """A map pin: a round head over a point."""
    return [(disc(cx, cy - 4, 5), AMBER, True), (polygon((cx - 3, cy - 2), (cx + 3, cy - 2), (cx, cy + 9)), AMBER, True)]


def digit_pips(count):
    """A hot-key group's mark: as many pips as the group's key, ten for the group of 0, in two rows of five."""
    count = count or 10
    marks = []
    for index in range(count):
        x, y = 6 + 5 * (index % 5), 12 + 8 * (index // 5)
        marks.append((disc(x, y, 1.8), CYAN if index < 5 else PALE, True))
    return marks


def corners(inset):
    """The four corners of a viewfinder."""
    a, b = inset, CELL - inset
    arms = [line(a, a, a + 6, a), line(a, a, a, a + 6), line(b, a, b - 6, a), line(b, a, b, a + 6),
            line(a, b, a + 6, b), line(a, b, a, b - 6), line(b, b, b - 6, b), line(b, b, b, b - 6)]
    return lambda x, y: min(arm(x, y) for arm in arms)


def top_bar_icons():
    c = CELL // 2
    struck = (line(6, 26, 26, 6), RED, False)
    yield "TopBarZoomToCursorOff", layers(ring(13, 13, 7), line(18, 18, 26, 26)) + [struck]
    yield "TopBarScreenShotModeOn", layers(corners(5), (disc(c, c, 4), CYAN, True))
    yield "TopBarScreenShotModeOff", layers(corners(5), ring(c, c, 4)) + [struck]


def icons():
    c = CELL // 2
    yield "ToggleOn", layers(frame(7, 7, 25, 25), (line(11, c, 21, c), CYAN, False))
    yield "ToggleOff", layers(frame(7, 7, 25, 25), (plus(c, c, 5), CYAN, False))
    yield "PinnedOverlay", pin(25, 9)
    yield "PinSelection", pin(c, 13)
    yield "SelectionMenuOpen", layers(frame(6, 6, 26, 26), (chevron(c, 13, 5), GREEN, False))
    yield "SelectionMenuClosed", layers(frame(6, 6, 26, 26), (lambda x, y: chevron(c, 19, 5)(x, 38 - y), CYAN, False))
    yield "SelectionMenuCard", layers(ring(14, 14, 7), line(19, 19, 26, 26))
    yield "Stacked", layers(frame(9, 5, 23, 12), frame(9, 13, 23, 20), frame(9, 21, 23, 28))
    yield "NotStacked", layers(frame(5, 9, 13, 23), frame(19, 9, 27, 23), (line(6, 26, 26, 6), RED, False))
    for group in range(10):
        yield "HotKeyGroup%d" % group, digit_pips(group)


def clear_above(rows, pixels, width):
    """Transparent rows above the pixels."""
    return [(0.0, 0.0, 0.0, 0.0)] * (rows * width) + pixels


def panels():
    yield "OptionsBackdrop", (0, 128), (64, 32), (8, 8, 8, 8), (4, 4, 4, 4), glass(64, 32, ACCENT, TINT, 1.5, 5, 0.85)
    # Only the strip of the buttons is glass: above it lies the top bar's large cap or, on a screen too narrow for the
    # caps, the bar itself, and the empire window names this backdrop in both forms.
    yield "OptionsHighResBackdrop", (0, 160), (64, 80), (8, 8, 54, 8), (4, 4, 4, 4), clear_above(
        46, glass(64, 34, ACCENT, TINT, 1.5, 5, 0.85), 64)
    yield "SelectionMenuBackdrop", (128, 128), (64, 64), (10, 10, 10, 10), (6, 6, 6, 6), glass(
        64, 64, ACCENT, TINT, 1.5, 6, 0.92)
    yield "ButtonUnderlay", (192, 128), (32, 32), (6, 6, 6, 6), (3, 3, 3, 3), glass(32, 32, ACCENT, TINT, 1, 4, 0.6)


def main():
    atlas = [(0.0, 0.0, 0.0, 0.0)] * (ATLAS * ATLAS)
    brushes = []
    columns = ATLAS // CELL
    named = [("EmpireWindow" + name, shapes) for name, shapes in icons()] + list(top_bar_icons())
    for index, (name, shapes) in enumerate(named):
        place = (index % columns * CELL, index // columns * CELL)
        blit(atlas, ATLAS, render(shapes, CELL), place, (CELL, CELL))
        brushes.append((name, TEXTURE, place, (CELL, CELL), None, None))
    for name, place, size, stretch, content, pixels in panels():
        blit(atlas, ATLAS, pixels, place, size)
        brushes.append(("EmpireWindow" + name, TEXTURE, place, size, stretch, content))
    write_dds(data_path("Textures", TEXTURE + ".dds"), ATLAS, ATLAS, atlas, with_alpha=True, mipmaps=False)

    write_brush_set("EmpireWindow", brushes)


if __name__ == "__main__":
    main()
